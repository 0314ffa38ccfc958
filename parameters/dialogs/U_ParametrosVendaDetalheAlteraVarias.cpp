/*
 * Runs a bulk change of settings over many companies, through callbacks that the caller must set.
 * A search fills the list of settings found; adding one creates its control and a row in the
 * values panel; the preview reads the entered values and pairs them with each ticked company's
 * stored one. Applying repeats the preview, then stores company by company, letting events through
 * in between so the run can be cancelled. The chosen keys, their details and the form rows share
 * one index and must change together. The running flag locks the controls and guards the methods
 * that would alter the choice.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheAlteraVarias.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"

namespace {

// Shared set-up of the three flat lists. Uniform row heights let Qt measure one row instead of
// each, which matters when the preview holds companies times settings.
QTreeWidget* Lista(QWidget* parent, const QString& name, const QStringList& colunas) {
  auto* lista = new QTreeWidget(parent);
  lista->setObjectName(name);
  lista->setRootIsDecorated(false);
  lista->setUniformRowHeights(true);
  lista->setAlternatingRowColors(true);
  lista->setHeaderLabels(colunas);
  lista->header()->setStretchLastSection(true);
  return lista;
}

QPushButton* Botao(QWidget* parent, const QString& name, const QString& texto) {
  auto* b = new QPushButton(texto, parent);
  b->setObjectName(name);
  // In a QDialog push buttons are auto-default, so Enter typed in the search field or a value
  // control would otherwise press one of them.
  b->setAutoDefault(false);
  return b;
}

const char* const kAlvo = "alvo";

}  // namespace

TF_ParametrosVendaDetalheAlteraVarias::TF_ParametrosVendaDetalheAlteraVarias(QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheAlteraVarias"));
  setWindowTitle(QStringLiteral("Alterar Várias"));

  auto* layout = new QVBoxLayout(this);
  auto* cima = new QHBoxLayout;
  layout->addLayout(cima, 3);

  // The settings: found as in "Localizar Parâmetro", then added to those chosen.
  auto* gbParametros = new QGroupBox(QStringLiteral("Parâmetros"), this);
  gbParametros->setObjectName(QStringLiteral("gbParametros"));
  auto* lp = new QVBoxLayout(gbParametros);
  edtProcura = CampoProcuraParametro(gbParametros, lp);
  grdParametros =
      Lista(gbParametros, QStringLiteral("grdParametros"),
            {QStringLiteral("Aba"), QStringLiteral("Página / Grade"), QStringLiteral("Parâmetro")});
  grdParametros->setColumnWidth(0, 120);
  grdParametros->setColumnWidth(1, 170);
  lp->addWidget(grdParametros, 1);
  B_Adicionar = Botao(gbParametros, QStringLiteral("B_Adicionar"), QStringLiteral("A&dicionar"));
  lp->addWidget(B_Adicionar, 0, Qt::AlignRight);
  cima->addWidget(gbParametros, 1);

  // The chosen settings, each with the control that enters its value.
  auto* gbValores = new QGroupBox(QStringLiteral("Novos Valores"), this);
  gbValores->setObjectName(QStringLiteral("gbValores"));
  auto* lv = new QVBoxLayout(gbValores);
  auto* rolagem = new QScrollArea(gbValores);
  rolagem->setWidgetResizable(true);
  pnlValores = new QWidget(rolagem);
  pnlValores->setObjectName(QStringLiteral("pnlValores"));
  valores_ = new QFormLayout(pnlValores);
  rolagem->setWidget(pnlValores);
  lv->addWidget(rolagem);
  cima->addWidget(gbValores, 1);

  auto* meio = new QHBoxLayout;
  layout->addLayout(meio, 3);
  auto* gbEmpresas = new QGroupBox(QStringLiteral("Empresas"), this);
  gbEmpresas->setObjectName(QStringLiteral("gbEmpresas"));
  auto* le = new QVBoxLayout(gbEmpresas);
  chkTodas = new QCheckBox(QStringLiteral("&Todas"), gbEmpresas);
  chkTodas->setObjectName(QStringLiteral("chkTodas"));
  le->addWidget(chkTodas);
  lstEmpresas = new QListWidget(gbEmpresas);
  lstEmpresas->setObjectName(QStringLiteral("lstEmpresas"));
  lstEmpresas->setUniformItemSizes(true);
  le->addWidget(lstEmpresas, 1);
  meio->addWidget(gbEmpresas, 1);

  auto* gbPrevia = new QGroupBox(QStringLiteral("Prévia"), this);
  gbPrevia->setObjectName(QStringLiteral("gbPrevia"));
  auto* lpv = new QVBoxLayout(gbPrevia);
  grdPrevia = Lista(gbPrevia, QStringLiteral("grdPrevia"),
                    {QStringLiteral("Empresa"), QStringLiteral("Parâmetro"),
                     QStringLiteral("Valor Atual"), QStringLiteral("Valor Novo")});
  grdPrevia->setColumnWidth(0, 200);
  grdPrevia->setColumnWidth(1, 220);
  grdPrevia->setColumnWidth(2, 140);
  lpv->addWidget(grdPrevia);
  meio->addWidget(gbPrevia, 2);

  auto* gbResultado = new QGroupBox(QStringLiteral("Resultado"), this);
  gbResultado->setObjectName(QStringLiteral("gbResultado"));
  auto* lr = new QVBoxLayout(gbResultado);
  grdResultado = Lista(gbResultado, QStringLiteral("grdResultado"),
                       {QStringLiteral("Empresa"), QStringLiteral("Situação"),
                        QStringLiteral("Aba"), QStringLiteral("Mensagem")});
  grdResultado->setColumnWidth(0, 200);
  grdResultado->setColumnWidth(1, 90);
  grdResultado->setColumnWidth(2, 140);
  lr->addWidget(grdResultado);
  layout->addWidget(gbResultado, 2);

  auto* rodape = new QHBoxLayout;
  pbProgresso = new QProgressBar(this);
  pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
  pbProgresso->setValue(0);
  lblSituacao = new QLabel(this);
  lblSituacao->setObjectName(QStringLiteral("lblSituacao"));
  B_Visualizar = Botao(this, QStringLiteral("B_Visualizar"), QStringLiteral("&Visualizar"));
  B_Aplicar = Botao(this, QStringLiteral("B_Aplicar"), QStringLiteral("&Aplicar"));
  B_Cancelar = Botao(this, QStringLiteral("B_Cancelar"), QStringLiteral("Cancelar"));
  B_Fechar = Botao(this, QStringLiteral("B_Fechar"), QStringLiteral("&Fechar"));
  rodape->addWidget(pbProgresso, 1);
  rodape->addWidget(lblSituacao, 2);
  rodape->addWidget(B_Visualizar);
  rodape->addWidget(B_Aplicar);
  rodape->addWidget(B_Cancelar);
  rodape->addWidget(B_Fechar);
  layout->addLayout(rodape);

  // Each keystroke searches again, so Procura has to be quick enough to run while the user types.
  connect(edtProcura, &QLineEdit::textChanged, this, erp::ui::GuardedSlot([this] { Atualiza(); }));
  connect(grdParametros, &QTreeWidget::itemActivated, this,
          erp::ui::GuardedSlot([this] { Adiciona(); }));
  connect(B_Adicionar, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { Adiciona(); }));
  // The clicked signal comes from the user alone. The setChecked calls elsewhere do not raise it,
  // so updating this box from the list never ticks or clears companies in return.
  connect(chkTodas, &QCheckBox::clicked, this,
          erp::ui::GuardedSlot([this] { MarcaTodas(chkTodas->isChecked()); }));
  // Keeps "Todas" in step with the single ticks: 3 of 3 ticked sets it, 2 of 3 clears it, and an
  // empty list leaves it clear because of the test for more than zero.
  connect(lstEmpresas, &QListWidget::itemChanged, this, [this] {
    const std::size_t marcadas = EmpresasMarcadas().size();
    const QSignalBlocker bloqueio(chkTodas);
    chkTodas->setChecked(marcadas > 0 && marcadas == empresas_.size());
    HabilitaBotoes();
  });
  connect(B_Visualizar, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { Visualiza(); }));
  connect(B_Aplicar, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { Aplicar(); }));
  connect(B_Cancelar, &QPushButton::clicked, this, [this] { Cancela(); });
  connect(B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
  resize(1180, 720);
  // The callbacks are not assigned yet at this point, so this first call lists nothing and just
  // puts the buttons in their starting state.
  Atualiza();
}

// This body runs before Qt deletes the child widgets, so the controls still exist when they are
// released.
TF_ParametrosVendaDetalheAlteraVarias::~TF_ParametrosVendaDetalheAlteraVarias() {
  // The controls were made by the caller over its data: it releases them while it still has it.
  if (LiberaControle) {
    for (const QString& alvo : escolhidos_) LiberaControle(alvo);
  }
}

// Replaces the companies offered and starts with none ticked. The chosen settings and their values
// are kept.
void TF_ParametrosVendaDetalheAlteraVarias::DefineEmpresas(
    const std::vector<EmpresaAlteravel>& empresas) {
  empresas_ = empresas;
  // With the list's signals held, its itemChanged handler cannot update "Todas" and the buttons,
  // so both are set by hand at the end.
  const QSignalBlocker bloqueio(lstEmpresas);
  lstEmpresas->clear();
  for (const EmpresaAlteravel& e : empresas_) {
    auto* item = new QListWidgetItem(QStringLiteral("%1 - %2").arg(e.codigo).arg(e.nome));
    // The code travels with the item, so reading the ticks back does not depend on the text shown.
    item->setData(Qt::UserRole, e.codigo);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    lstEmpresas->addItem(item);
  }
  chkTodas->setChecked(false);
  HabilitaBotoes();
}

// Rebuilds the list of settings found. A blank text, or no Procura, empties it; otherwise the text
// goes to the search as typed, untrimmed.
void TF_ParametrosVendaDetalheAlteraVarias::Atualiza() {
  const QString texto = edtProcura->text();
  std::vector<ParametroAchado> achados;
  if (Procura && !texto.trimmed().isEmpty()) achados = Procura(texto);
  grdParametros->setUpdatesEnabled(false);
  grdParametros->clear();
  QList<QTreeWidgetItem*> itens;
  for (const ParametroAchado& a : achados) {
    auto* item = new QTreeWidgetItem({a.aba, a.pagina, a.legenda});
    // The key sits under column 0 and the plain caption under column 1; Adiciona reads both back
    // from these places.
    item->setData(0, Qt::UserRole, a.alvo);
    item->setData(1, Qt::UserRole, a.legenda);
    item->setToolTip(2, a.legenda);
    itens.append(item);
  }
  grdParametros->addTopLevelItems(itens);
  // The first match becomes current, so "Adicionar" works at once without a click in the list.
  if (!itens.isEmpty()) grdParametros->setCurrentItem(itens.front());
  grdParametros->setUpdatesEnabled(true);
  HabilitaBotoes();
}

// Turns the current search result into a chosen setting. It does nothing during a run, without a
// current item, for a setting already chosen, or when no control can be made for it.
void TF_ParametrosVendaDetalheAlteraVarias::Adiciona() {
  if (aplicando_) return;
  QTreeWidgetItem* item = grdParametros->currentItem();
  if (!item) return;
  const QString alvo = item->data(0, Qt::UserRole).toString();
  if (std::find(escolhidos_.begin(), escolhidos_.end(), alvo) != escolhidos_.end()) return;
  // The control is made before anything else, so a null result leaves neither a half-built row nor
  // an entry in the vectors to undo.
  QWidget* controle = CriaControle ? CriaControle(alvo, pnlValores) : nullptr;
  if (!controle) return;
  auto* linha = new QWidget(pnlValores);
  linha->setProperty(kAlvo, alvo);
  auto* l = new QHBoxLayout(linha);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(controle, 1);
  auto* remover = Botao(linha, QStringLiteral("B_Remover_") + alvo, QStringLiteral("Remover"));
  remover->setToolTip(QStringLiteral("Não alterar este parâmetro"));
  l->addWidget(remover);
  const QString legenda = item->data(1, Qt::UserRole).toString();
  auto* rotulo = new QLabel(QStringLiteral("%1 (%2)").arg(legenda, item->text(0)), pnlValores);
  rotulo->setBuddy(controle);
  // The new row goes last, as do the two entries pushed below. Its row number therefore equals its
  // index in escolhidos_, which Remove relies on.
  valores_->addRow(rotulo, linha);
  connect(remover, &QPushButton::clicked, this,
          erp::ui::GuardedSlot([this, alvo] { Remove(alvo); }));
  escolhidos_.push_back(alvo);
  achadosEscolhidos_.push_back({alvo, item->text(0), item->text(1), legenda, {}, false});
  // A preview made for the former choice no longer matches, so it is emptied here and in Remove.
  grdPrevia->clear();
  HabilitaBotoes();
}

// Takes one setting out of the form and both vectors by its shared index. With A, B and C chosen,
// removing B gives row 1: form row 1 and entry 1 of each vector go, and C moves up to 1 in all
// three.
void TF_ParametrosVendaDetalheAlteraVarias::Remove(const QString& alvo) {
  if (aplicando_) return;
  const auto at = std::find(escolhidos_.begin(), escolhidos_.end(), alvo);
  if (at == escolhidos_.end()) return;
  const int row = static_cast<int>(at - escolhidos_.begin());
  // The release must come before removeRow, which deletes the row's widgets and the control with
  // them.
  if (LiberaControle) LiberaControle(alvo);
  valores_->removeRow(row);
  achadosEscolhidos_.erase(achadosEscolhidos_.begin() + row);
  escolhidos_.erase(at);
  grdPrevia->clear();
  HabilitaBotoes();
}

// Each tick that changes raises itemChanged, whose handler recounts the list and refreshes the
// buttons.
void TF_ParametrosVendaDetalheAlteraVarias::MarcaTodas(bool marcadas) {
  for (int i = 0; i < lstEmpresas->count(); ++i) {
    lstEmpresas->item(i)->setCheckState(marcadas ? Qt::Checked : Qt::Unchecked);
  }
  // Settles the box after those recounts. With no companies listed, a click on "Todas" is undone
  // here.
  chkTodas->setChecked(marcadas && lstEmpresas->count() > 0);
}

// Returns the ticked codes in list order, which is also the order in which companies are previewed
// and stored.
std::vector<int> TF_ParametrosVendaDetalheAlteraVarias::EmpresasMarcadas() const {
  std::vector<int> out;
  for (int i = 0; i < lstEmpresas->count(); ++i) {
    const QListWidgetItem* item = lstEmpresas->item(i);
    if (item->checkState() == Qt::Checked) out.push_back(item->data(Qt::UserRole).toInt());
  }
  return out;
}

// Gives the same "code - name" text as the company list, or the bare code when the company is not
// among those offered.
QString TF_ParametrosVendaDetalheAlteraVarias::NomeDaEmpresa(int codigo) const {
  for (const EmpresaAlteravel& e : empresas_) {
    if (e.codigo == codigo) return QStringLiteral("%1 - %2").arg(codigo).arg(e.nome);
  }
  return QString::number(codigo);
}

// Falls back to the key itself when the setting is not among those chosen.
QString TF_ParametrosVendaDetalheAlteraVarias::LegendaDe(const QString& alvo) const {
  for (const ParametroAchado& a : achadosEscolhidos_) {
    if (a.alvo == alvo) return a.legenda;
  }
  return alvo;
}

bool TF_ParametrosVendaDetalheAlteraVarias::Visualiza() {
  // The old preview goes first, so an attempt that stops below leaves the grid empty instead of
  // showing outdated values.
  grdPrevia->clear();
  if (escolhidos_.empty()) {
    erp::ui::Messages().Warning(QStringLiteral("Escolha ao menos um parâmetro."));
    return false;
  }
  const std::vector<int> empresas = EmpresasMarcadas();
  if (empresas.empty()) {
    erp::ui::Messages().Warning(QStringLiteral("Marque ao menos uma empresa."));
    return false;
  }
  // Every value is read first: a value its control refuses stops here, after its message.
  std::vector<QString> novos;
  // The values are gathered in the order of escolhidos_, so novos[i] belongs to escolhidos_[i]
  // below. Each is read once and repeated for each company.
  for (const QString& alvo : escolhidos_)
    novos.push_back(ValorEscolhido ? ValorEscolhido(alvo) : QString());
  grdPrevia->setUpdatesEnabled(false);
  QList<QTreeWidgetItem*> itens;
  // One row per pair, grouped by company: 3 companies and 2 settings give 6 rows.
  for (int empresa : empresas) {
    for (std::size_t i = 0; i < escolhidos_.size(); ++i) {
      const QString antes = ValorNaEmpresa ? ValorNaEmpresa(empresa, escolhidos_[i]) : QString();
      auto* item =
          new QTreeWidgetItem({NomeDaEmpresa(empresa), LegendaDe(escolhidos_[i]), antes, novos[i]});
      item->setData(0, Qt::UserRole, empresa);
      itens.append(item);
    }
  }
  grdPrevia->addTopLevelItems(itens);
  grdPrevia->setUpdatesEnabled(true);
  return true;
}

// Stores the chosen values in the ticked companies. A refusal is listed and the run goes on to the
// next company; an exception ends the run and is passed on.
void TF_ParametrosVendaDetalheAlteraVarias::Aplicar() {
  if (aplicando_ || !Aplica) return;
  // Running the preview again, even right after "Visualizar", checks the values as they stand now
  // and makes the grid show what is about to be stored.
  if (!Visualiza()) return;
  const std::vector<int> empresas = EmpresasMarcadas();
  grdResultado->clear();
  aplicando_ = true;
  cancelado_ = false;
  // Must follow the setting of aplicando_: it locks the controls and enables "Cancelar" before
  // processEvents lets the user's clicks in.
  HabilitaBotoes();
  pbProgresso->setRange(0, static_cast<int>(empresas.size()));
  pbProgresso->setValue(0);
  lblSituacao->setText(QStringLiteral("Gravando..."));
  int gravadas = 0;
  int recusadas = 0;
  int feitas = 0;
  // Ends the run on both the normal and the failing path. Leaving the flag set would keep the
  // dialog locked, and reject would refuse to close it.
  const auto termina = [&] {
    aplicando_ = false;
    if (FimDaAplicacao) FimDaAplicacao();
  };
  try {
    // It stands inside the try, so FimDaAplicacao is called even when the start itself throws.
    if (InicioDaAplicacao) InicioDaAplicacao();
    for (int empresa : empresas) {
      const ResultadoEmpresa r = Aplica(empresa, escolhidos_);
      r.gravada ? ++gravadas : ++recusadas;
      auto* item = new QTreeWidgetItem(
          {NomeDaEmpresa(empresa),
           r.gravada ? QStringLiteral("Gravada") : QStringLiteral("Recusada"), r.aba, r.mensagem});
      item->setData(0, Qt::UserRole, empresa);
      item->setToolTip(3, r.mensagem);
      grdResultado->addTopLevelItem(item);
      pbProgresso->setValue(++feitas);
      // The user may press Cancelar between two companies.
      QCoreApplication::processEvents();
      // Tested after the company has been counted and listed, so a cancelled run still reports the
      // last one it finished.
      if (cancelado_) break;
    }
  } catch (...) {
    termina();
    HabilitaBotoes();
    throw;
  }
  termina();
  QString situacao =
      QStringLiteral("%1 empresa(s) gravada(s), %2 recusada(s).").arg(gravadas).arg(recusadas);
  // A cancel that arrives during the last company stopped nothing, so the plain summary is kept.
  // Stopping after 2 of 5 with one refusal reads "Cancelado após 2 de 5 empresas. 1 empresa(s)
  // gravada(s), 1 recusada(s)."
  if (cancelado_ && feitas < static_cast<int>(empresas.size())) {
    situacao =
        QStringLiteral("Cancelado após %1 de %2 empresas. ").arg(feitas).arg(empresas.size()) +
        situacao;
  }
  lblSituacao->setText(situacao);
  HabilitaBotoes();
}

// Just raises a flag, which Aplicar reads after the current company; outside a run it has no
// effect.
void TF_ParametrosVendaDetalheAlteraVarias::Cancela() {
  if (aplicando_) cancelado_ = true;
}

// "Fechar", Esc and the window's close button come through here. During a run the request becomes
// a cancel and the dialog stays open, so the user has to close it again afterwards.
void TF_ParametrosVendaDetalheAlteraVarias::reject() {
  // Closing while a run goes on stops it first.
  if (aplicando_) {
    Cancela();
    return;
  }
  QDialog::reject();
}

// Works out the state of the controls afresh from the choice, the ticks and the running flag, so
// it has to be called after any of them changes. The search field and its list stay enabled during
// a run, which is why Adiciona tests the flag itself.
void TF_ParametrosVendaDetalheAlteraVarias::HabilitaBotoes() {
  const bool pronto = !aplicando_ && !escolhidos_.empty() && !EmpresasMarcadas().empty();
  B_Adicionar->setEnabled(!aplicando_ && grdParametros->currentItem() != nullptr);
  B_Visualizar->setEnabled(pronto);
  B_Aplicar->setEnabled(pronto);
  B_Cancelar->setEnabled(aplicando_);
  B_Fechar->setEnabled(!aplicando_);
  lstEmpresas->setEnabled(!aplicando_);
  chkTodas->setEnabled(!aplicando_);
  // Disabling the panel also disables the value controls and the "Remover" buttons inside it.
  pnlValores->setEnabled(!aplicando_);
}
