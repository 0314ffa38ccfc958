/*
 * Lists the settings that differ between two chosen companies, grouped under a heading per tab,
 * and opens the editor on one of them in either company. DefineEmpresas fills both boxes and
 * starts the first comparison; from then on a change in either box compares again through the
 * Compara callback. Each difference row carries its setting's key, which drives the buttons, the
 * opening of the editor and the return to the same row after a refresh. The callbacks should be
 * set before DefineEmpresas, since without Compara the list stays empty.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheComparaEmpresas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/ListCombo.h"

namespace {

// Pads the code with zeros to two digits: 7 gives "(07)", while 123 stays "(123)".
QString NomeDaEmpresa(const EmpresaComparavel& e) {
  return QStringLiteral("(%1) %2").arg(e.codigo, 2, 10, QChar(u'0')).arg(e.nome);
}

}  // namespace

TF_ParametrosVendaDetalheComparaEmpresas::TF_ParametrosVendaDetalheComparaEmpresas(QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheComparaEmpresas"));
  setWindowTitle(QStringLiteral("Comparar Parâmetros entre Empresas"));
  auto* layout = new QVBoxLayout(this);
  auto* escolha = new QGridLayout;
  cbxEmpresaA = new QComboBox(this);
  cbxEmpresaA->setObjectName(QStringLiteral("cbxEmpresaA"));
  cbxEmpresaB = new QComboBox(this);
  cbxEmpresaB->setObjectName(QStringLiteral("cbxEmpresaB"));
  auto* legendaA = new QLabel(QStringLiteral("Empresa &A:"), this);
  legendaA->setBuddy(cbxEmpresaA);
  auto* legendaB = new QLabel(QStringLiteral("Empresa &B:"), this);
  legendaB->setBuddy(cbxEmpresaB);
  escolha->addWidget(legendaA, 0, 0);
  escolha->addWidget(cbxEmpresaA, 0, 1);
  escolha->addWidget(legendaB, 1, 0);
  escolha->addWidget(cbxEmpresaB, 1, 1);
  escolha->setColumnStretch(1, 1);
  layout->addLayout(escolha);

  grdDiferencas = new QTreeWidget(this);
  grdDiferencas->setObjectName(QStringLiteral("grdDiferencas"));
  grdDiferencas->setAlternatingRowColors(true);
  grdDiferencas->setUniformRowHeights(true);
  grdDiferencas->setHeaderLabels({QStringLiteral("Parâmetro"), QStringLiteral("Página / Grade"),
                                  QStringLiteral("Empresa A"), QStringLiteral("Empresa B")});
  grdDiferencas->setColumnWidth(0, 360);
  grdDiferencas->setColumnWidth(1, 250);
  grdDiferencas->setColumnWidth(2, 270);
  grdDiferencas->header()->setStretchLastSection(true);
  layout->addWidget(grdDiferencas, 1);

  auto* rodape = new QHBoxLayout;
  lblDiferencas = new QLabel(this);
  lblDiferencas->setObjectName(QStringLiteral("lblDiferencas"));
  B_AbreA = new QPushButton(QStringLiteral("Abrir na Empresa A"), this);
  B_AbreA->setObjectName(QStringLiteral("B_AbreA"));
  B_AbreB = new QPushButton(QStringLiteral("Abrir na Empresa B"), this);
  B_AbreB->setObjectName(QStringLiteral("B_AbreB"));
  B_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
  B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
  // Without this, Enter pressed in the dialog could trigger one of these buttons through QDialog's
  // auto-default handling.
  for (QPushButton* b : {B_AbreA, B_AbreB, B_Fechar}) b->setAutoDefault(false);
  rodape->addWidget(lblDiferencas, 1);
  rodape->addWidget(B_AbreA);
  rodape->addWidget(B_AbreB);
  rodape->addWidget(B_Fechar);
  layout->addLayout(rodape);

  for (QComboBox* c : {cbxEmpresaA, cbxEmpresaB}) {
    connect(c, &QComboBox::currentIndexChanged, this, erp::ui::GuardedSlot([this] { Atualiza(); }));
  }
  connect(grdDiferencas, &QTreeWidget::currentItemChanged, this, [this] { HabilitaBotoes(); });
  // Activating a row, by double click or Enter for instance, opens it in company A. On a tab
  // heading nothing happens, because a heading has no key.
  connect(grdDiferencas, &QTreeWidget::itemActivated, this,
          erp::ui::GuardedSlot([this] { AbreA(); }));
  connect(B_AbreA, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { AbreA(); }));
  connect(B_AbreB, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { AbreB(); }));
  connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
  resize(1200, 600);
  HabilitaBotoes();
}

void TF_ParametrosVendaDetalheComparaEmpresas::DefineEmpresas(
    const std::vector<EmpresaComparavel>& empresas, int a, int b) {
  QStringList nomes;
  QList<QVariant> codigos;
  nomes.reserve(static_cast<qsizetype>(empresas.size()));
  codigos.reserve(static_cast<qsizetype>(empresas.size()));
  for (const EmpresaComparavel& e : empresas) {
    nomes << NomeDaEmpresa(e);
    codigos << e.codigo;
  }
  for (QComboBox* c : {cbxEmpresaA, cbxEmpresaB}) {
    // Filling a combo changes its index; with signals held, no comparison runs on half-prepared
    // boxes. The single Atualiza at the end does the work.
    const QSignalBlocker bloqueio(c);
    erp::ui::FillListCombo(*c, nomes, codigos);
  }
  {
    const QSignalBlocker ba(cbxEmpresaA);
    const QSignalBlocker bb(cbxEmpresaB);
    // findData returns -1 for a code that is not listed, and max turns that into the first
    // company. With an empty list there is no index 0 to select, so EmpresaA and EmpresaB return
    // -1.
    cbxEmpresaA->setCurrentIndex(std::max(0, cbxEmpresaA->findData(a)));
    cbxEmpresaB->setCurrentIndex(std::max(0, cbxEmpresaB->findData(b)));
  }
  Atualiza();
}

int TF_ParametrosVendaDetalheComparaEmpresas::EmpresaA() const {
  return cbxEmpresaA->currentData().isValid() ? cbxEmpresaA->currentData().toInt() : -1;
}

int TF_ParametrosVendaDetalheComparaEmpresas::EmpresaB() const {
  return cbxEmpresaB->currentData().isValid() ? cbxEmpresaB->currentData().toInt() : -1;
}

// The key of the selected difference. It is empty when nothing is selected and also on a tab
// heading, which stores no key under column 0.
QString TF_ParametrosVendaDetalheComparaEmpresas::AlvoAtual() const {
  const QTreeWidgetItem* item = grdDiferencas->currentItem();
  return item ? item->data(0, Qt::UserRole).toString() : QString();
}

// Compares the two companies again and rebuilds the tree. With a company or Compara missing, or
// the same company in both boxes, it leaves the tree empty and returns early.
void TF_ParametrosVendaDetalheComparaEmpresas::Atualiza() {
  // Read before clear() destroys the items, so that the same setting can be selected again
  // afterwards.
  const QString alvo = AlvoAtual();
  grdDiferencas->clear();
  grdDiferencas->headerItem()->setText(2, cbxEmpresaA->currentText());
  grdDiferencas->headerItem()->setText(3, cbxEmpresaB->currentText());
  const int a = EmpresaA();
  const int b = EmpresaB();
  if (a < 0 || b < 0 || !Compara) {
    lblDiferencas->clear();
    HabilitaBotoes();
    return;
  }
  if (a == b) {
    lblDiferencas->setText(QStringLiteral("Escolha duas empresas diferentes."));
    HabilitaBotoes();
    return;
  }
  const std::vector<DiferencaMostrada> diferencas = Compara(a, b);
  QTreeWidgetItem* aba = nullptr;
  QTreeWidgetItem* atual = nullptr;
  int naAba = 0;
  // Writes a heading's text once its rows have been counted: a tab "Geral" with 3 differences
  // becomes "Geral (3)". It does nothing before the first heading exists.
  const auto fechaAba = [&] {
    if (aba)
      aba->setText(0,
                   QStringLiteral("%1 (%2)").arg(aba->data(1, Qt::UserRole).toString()).arg(naAba));
  };
  for (const DiferencaMostrada& d : diferencas) {
    // A heading starts whenever the tab differs from that of the row before, so Compara has to
    // return a tab's differences together. The order X, X, Y, X would give two headings for X.
    if (!aba || aba->data(1, Qt::UserRole).toString() != d.aba) {
      fechaAba();
      // Created directly in the tree, because the spanning and expanding below act on the view and
      // need an item that already belongs to it.
      aba = new QTreeWidgetItem(grdDiferencas);
      // The plain tab name is kept apart from the displayed text, which later gains the count and
      // would no longer compare equal.
      aba->setData(1, Qt::UserRole, d.aba);
      aba->setFirstColumnSpanned(true);
      QFont negrito = aba->font(0);
      negrito.setBold(true);
      aba->setFont(0, negrito);
      aba->setExpanded(true);
      naAba = 0;
    }
    auto* item = new QTreeWidgetItem(aba, {d.legenda, d.pagina, d.valorA, d.valorB});
    item->setData(0, Qt::UserRole, d.alvo);
    for (int c = 0; c < 4; ++c) item->setToolTip(c, item->text(c));
    if (d.alvo == alvo) atual = item;
    ++naAba;
  }
  // The loop closes a heading when the next one starts, so the last heading is closed here.
  fechaAba();
  if (diferencas.empty()) {
    lblDiferencas->setText(QStringLiteral("Os parâmetros das duas empresas são iguais."));
  } else if (diferencas.size() == 1) {
    lblDiferencas->setText(QStringLiteral("1 parâmetro diferente."));
  } else {
    lblDiferencas->setText(QStringLiteral("%1 parâmetros diferentes.").arg(diferencas.size()));
  }
  // Goes back to the setting selected before, if it still differs; otherwise to the first
  // difference. A heading is created together with its first row, so child(0) exists whenever aba
  // is set.
  if (atual) {
    grdDiferencas->setCurrentItem(atual);
  } else if (aba) {
    grdDiferencas->setCurrentItem(grdDiferencas->topLevelItem(0)->child(0));
  }
  HabilitaBotoes();
}

void TF_ParametrosVendaDetalheComparaEmpresas::HabilitaBotoes() {
  const bool temAlvo = !AlvoAtual().isEmpty();
  B_AbreA->setEnabled(temAlvo);
  B_AbreB->setEnabled(temAlvo);
}

// Opens the editor on the selected setting and compares again once AbreEditor returns, so a
// setting made equal there drops out of the list. Nothing happens without a key, a valid company
// or the callback.
void TF_ParametrosVendaDetalheComparaEmpresas::Abre(int empresa) {
  const QString alvo = AlvoAtual();
  if (alvo.isEmpty() || empresa < 0 || !AbreEditor) return;
  AbreEditor(empresa, alvo);
  Atualiza();
}

void TF_ParametrosVendaDetalheComparaEmpresas::AbreA() {
  Abre(EmpresaA());
}

void TF_ParametrosVendaDetalheComparaEmpresas::AbreB() {
  Abre(EmpresaB());
}
