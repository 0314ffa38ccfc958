/*
 * Lets the user pick one company from a combo and keeps its code for the caller. DefineEmpresas
 * has to fill the combo before the dialog is of use; Copia then takes the code stored behind the
 * current entry into escolhida_ and accepts the dialog. "Cancelar" goes straight to reject and
 * does not touch escolhida_. No settings are read or written here.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheCopiaEmpresa.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/ListCombo.h"

namespace {

// The company list is at least this wide, in characters, whatever names it holds.
constexpr int kCaracteresDaEmpresa = 40;

}  // namespace

TF_ParametrosVendaDetalheCopiaEmpresa::TF_ParametrosVendaDetalheCopiaEmpresa(QWidget* parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheCopiaEmpresa"));
  setWindowTitle(QStringLiteral("Copiar Parâmetros de Outra Empresa"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  cbxEmpresa = new QComboBox(this);
  cbxEmpresa->setObjectName(QStringLiteral("cbxEmpresa"));
  cbxEmpresa->setMinimumContentsLength(kCaracteresDaEmpresa);
  form->addRow(QStringLiteral("Copiar da &Empresa:"), cbxEmpresa);
  layout->addLayout(form);
  lblAviso = new QLabel(
      QStringLiteral("Os parâmetros da empresa escolhida substituem os valores iniciais do "
                     "registro novo. Não são copiados a empresa, os números dos serviços "
                     "agendados, as senhas, os códigos que indicam uma empresa nem as listas "
                     "(permissões, exceções, autorizações). A gravação valida o registro como "
                     "sempre."),
      this);
  lblAviso->setObjectName(QStringLiteral("lblAviso"));
  lblAviso->setWordWrap(true);
  layout->addWidget(lblAviso);
  auto* botoes = new QHBoxLayout;
  B_Copia = new QPushButton(QStringLiteral("&Copiar"), this);
  B_Copia->setObjectName(QStringLiteral("B_Copia"));
  B_Cancela = new QPushButton(QStringLiteral("C&ancelar"), this);
  B_Cancela->setObjectName(QStringLiteral("B_Cancela"));
  botoes->addStretch(1);
  botoes->addWidget(B_Copia);
  botoes->addWidget(B_Cancela);
  layout->addLayout(botoes);
  connect(B_Copia, &QPushButton::clicked, this, erp::ui::GuardedSlot([this] { Copia(); }));
  connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
  resize(560, sizeHint().height());
}

void TF_ParametrosVendaDetalheCopiaEmpresa::DefineEmpresas(
    const std::vector<EmpresaDeOrigem>& empresas) {
  QStringList nomes;
  QList<QVariant> codigos;
  nomes.reserve(static_cast<qsizetype>(empresas.size()));
  codigos.reserve(static_cast<qsizetype>(empresas.size()));
  for (const EmpresaDeOrigem& e : empresas) {
    // The code is padded with zeros to at least two digits: 7 with the name "Sul" shows as "(07)
    // Sul", while 123 stays "(123)".
    nomes << QStringLiteral("(%1) %2").arg(e.codigo, 2, 10, QChar(u'0')).arg(e.nome);
    // Names and codes are added in the same pass, so an index means the same company in both
    // lists; Copia relies on that pairing.
    codigos << e.codigo;
  }
  erp::ui::FillListCombo(*cbxEmpresa, nomes, codigos, kCaracteresDaEmpresa);
  B_Copia->setEnabled(!empresas.empty());
}

void TF_ParametrosVendaDetalheCopiaEmpresa::Copia() {
  // Without a valid entry, as in an empty combo, the dialog stays open and escolhida_ is left as
  // it was.
  if (!cbxEmpresa->currentData().isValid()) return;
  // Stored before accept(), so that the code is already there when the caller gets control back.
  escolhida_ = cbxEmpresa->currentData().toInt();
  accept();
}
