/*
 * Rebuilds the values before and after each logged change of one parameter and lets the user hand
 * one of them back. Le fills the tree and can be called without showing; Mostra is Le followed by
 * the modal loop. The items hold raw values under kBrutoRole beside the formatted texts, and
 * B_RestaurarClick sends a raw one to Restaura. HabilitaRestaurar decides whether that is offered,
 * from Restaura, senha_, the current item and the radio buttons, so Restaura has to be set before
 * Le.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoParametro.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <vector>

#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/Modal.h"

namespace {

// Le depends on the ascending order to derive the value before each change. The password query
// below returns the same column names, so Le reads either one alike.
const char kHistoricoSql[] =
    "SELECT /*PRG 8883*/ USUARIO, DATA_ALTERACAO, VALOR_ATUAL\n"
    "  FROM VORTA.PARAMETRO_LOG\n"
    " WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n"
    "   AND NOME_CAMPO   = :CAMPO\n"
    "   AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n"
    " ORDER BY DATA_ALTERACAO";

// A password's value stays in the database: only whether one was set comes back.
const char kHistoricoSenhaSql[] =
    "SELECT /*PRG 8883*/ USUARIO, DATA_ALTERACAO,\n"
    "       CASE WHEN VALOR_ATUAL IS NULL THEN NULL ELSE '********' END VALOR_ATUAL\n"
    "  FROM VORTA.PARAMETRO_LOG\n"
    " WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n"
    "   AND NOME_CAMPO   = :CAMPO\n"
    "   AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n"
    " ORDER BY DATA_ALTERACAO";

// The values as the log keeps them, beside the texts shown: column 2 the value before, 3 after.
constexpr int kBrutoRole = Qt::UserRole;

// A null stays an invalid QVariant, so that it can be told from an empty text when it is restored.
QVariant Bruto(const erp::db::Value& v) {
  return v.IsNull() ? QVariant() : QVariant(v.AsString());
}

}  // namespace

TF_ParametrosVendaDetalheHistoricoParametro::TF_ParametrosVendaDetalheHistoricoParametro(
    QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheHistoricoParametro"));
  setWindowTitle(QStringLiteral("Histórico do Parâmetro"));
  auto* layout = new QVBoxLayout(this);
  lblParametro = new QLabel(this);
  lblParametro->setObjectName(QStringLiteral("lblParametro"));
  lblParametro->setWordWrap(true);
  layout->addWidget(lblParametro);
  grdHistorico = new QTreeWidget(this);
  grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
  grdHistorico->setRootIsDecorated(false);
  grdHistorico->setAlternatingRowColors(true);
  grdHistorico->setHeaderLabels({QStringLiteral("Data Alteração"), QStringLiteral("Usuário"),
                                 QStringLiteral("Valor Anterior"), QStringLiteral("Valor Novo")});
  grdHistorico->header()->setStretchLastSection(true);
  layout->addWidget(grdHistorico, 1);
  auto* rodape = new QHBoxLayout;
  rbValorAnterior = new QRadioButton(QStringLiteral("Valor Anterior"), this);
  rbValorAnterior->setObjectName(QStringLiteral("rbValorAnterior"));
  rbValorNovo = new QRadioButton(QStringLiteral("Valor Novo"), this);
  rbValorNovo->setObjectName(QStringLiteral("rbValorNovo"));
  rbValorNovo->setChecked(true);
  B_Restaurar = new QPushButton(QStringLiteral("&Restaurar Valor"), this);
  B_Restaurar->setObjectName(QStringLiteral("B_Restaurar"));
  B_Restaurar->setToolTip(QStringLiteral(
      "Colocar o valor escolhido da alteração nos parâmetros em edição (gravado com Grava)"));
  B_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
  rodape->addWidget(rbValorAnterior);
  rodape->addWidget(rbValorNovo);
  rodape->addWidget(B_Restaurar);
  rodape->addStretch(1);
  rodape->addWidget(B_Fechar);
  layout->addLayout(rodape);
  connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
  connect(B_Restaurar, &QPushButton::clicked, this,
          erp::ui::GuardedSlot([this] { B_RestaurarClick(); }));
  connect(grdHistorico, &QTreeWidget::currentItemChanged, this, [this] { HabilitaRestaurar(); });
  // The two radio buttons share a parent and exclude each other, so this one's toggled signal
  // covers a switch in either direction.
  connect(rbValorAnterior, &QRadioButton::toggled, this, [this] { HabilitaRestaurar(); });
  resize(820, 380);
  // Restaura is still empty here, so the restore controls start hidden.
  HabilitaRestaurar();
}

void TF_ParametrosVendaDetalheHistoricoParametro::Le(
    erp::db::Connection& conexao, const QString& empresa, const QString& coluna,
    const QString& legenda, const std::function<QString(const erp::db::Value&)>& formata) {
  lblParametro->setText(QStringLiteral("%1 (%2)").arg(legenda, coluna));
  grdHistorico->clear();
  erp::db::Query q(&conexao);
  // Whether the column is a password is the catalogue's to say, not the caller's: no caller can
  // have the value read back.
  const erp::parameters::ColumnInfo* info = erp::parameters::FindColumn(coluna);
  const bool senha = info && info->kind == erp::parameters::ColumnKind::Password;
  // Stored before the tree is filled, because selecting an item below runs HabilitaRestaurar,
  // which reads it.
  senha_ = senha;
  q.SetSQL(QString::fromLatin1(senha ? kHistoricoSenhaSql : kHistoricoSql));
  q.ParamByName(QStringLiteral("CAMPO")) = erp::db::Value(coluna);
  q.ParamByName(QStringLiteral("EMPRESA")) = erp::db::Value(empresa);
  q.Open();
  // Oldest first, to know what each change replaced; shown newest first.
  std::vector<QTreeWidgetItem*> itens;
  // The value left by one change is carried on as the value before the next. For logged values A
  // and then B, the first item gets an empty text and A, the second gets A and B, and the tree
  // shows the second on top.
  QString anterior;
  QVariant anteriorBruto;
  bool primeira = true;
  for (q.First(); !q.Eof(); q.Next()) {
    const erp::db::Value valor = q.FieldByName(QStringLiteral("VALOR_ATUAL")).AsValue();
    const QString novo = formata ? formata(valor) : valor.AsString();
    const QDateTime quando = q.FieldByName(QStringLiteral("DATA_ALTERACAO")).AsDateTime();
    auto* item =
        new QTreeWidgetItem({quando.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")),
                             q.FieldByName(QStringLiteral("USUARIO")).AsString(), anterior, novo});
    for (int c = 2; c < 4; ++c) item->setToolTip(c, item->text(c));
    // The oldest change tells nothing of the value before it: there is none to restore.
    if (!primeira) item->setData(2, kBrutoRole, anteriorBruto);
    item->setData(3, kBrutoRole, Bruto(valor));
    // A null under kBrutoRole may be a real earlier value, so this separate flag says whether the
    // value before is known; it is false just for the oldest change.
    item->setData(2, kBrutoRole + 1, !primeira);
    itens.push_back(item);
    anterior = novo;
    anteriorBruto = Bruto(valor);
    primeira = false;
  }
  // The items were created without a tree; adding them hands their ownership to it, in reverse
  // order.
  for (auto it = itens.rbegin(); it != itens.rend(); ++it) grdHistorico->addTopLevelItem(*it);
  if (itens.empty()) {
    auto* vazio = new QTreeWidgetItem(
        {QString(), QString(), QString(), QStringLiteral("Nenhuma alteração registrada.")});
    // Without flags the placeholder is not enabled, and HabilitaRestaurar relies on that to refuse
    // it.
    vazio->setFlags(Qt::NoItemFlags);
    grdHistorico->addTopLevelItem(vazio);
  } else {
    grdHistorico->setCurrentItem(grdHistorico->topLevelItem(0));
  }
  for (int c = 0; c < 3; ++c) grdHistorico->resizeColumnToContents(c);
  // Called once more because Restaura may have been set since the last call, and an empty list may
  // raise no change of item.
  HabilitaRestaurar();
}

void TF_ParametrosVendaDetalheHistoricoParametro::HabilitaRestaurar() {
  const bool oferecido = Restaura && !senha_;
  for (QWidget* w : std::initializer_list<QWidget*>{rbValorAnterior, rbValorNovo, B_Restaurar}) {
    w->setVisible(oferecido);
  }
  const QTreeWidgetItem* item = grdHistorico->currentItem();
  // With a single logged change, Valor Novo can be restored but Valor Anterior cannot, as its flag
  // is false.
  const bool temValor = item && (item->flags() & Qt::ItemIsEnabled) &&
                        (!rbValorAnterior->isChecked() || item->data(2, kBrutoRole + 1).toBool());
  B_Restaurar->setEnabled(oferecido && temValor);
}

void TF_ParametrosVendaDetalheHistoricoParametro::B_RestaurarClick() {
  // The state is worked out again, since this method can be called directly and Restaura may have
  // changed. Past the test below, Restaura is set and a current item exists, which the remaining
  // lines need.
  HabilitaRestaurar();
  if (!B_Restaurar->isEnabled()) return;
  const QVariant bruto =
      grdHistorico->currentItem()->data(rbValorAnterior->isChecked() ? 2 : 3, kBrutoRole);
  // A null goes back as a null Value, not as an empty text.
  const erp::db::Value valor = bruto.isNull() ? erp::db::Value() : erp::db::Value(bruto.toString());
  if (Restaura(valor)) accept();
}

void TF_ParametrosVendaDetalheHistoricoParametro::Mostra(
    erp::db::Connection& conexao, const QString& empresa, const QString& coluna,
    const QString& legenda, const std::function<QString(const erp::db::Value&)>& formata) {
  Le(conexao, empresa, coluna, legenda, formata);
  erp::ui::ShowModal(*this);
}
