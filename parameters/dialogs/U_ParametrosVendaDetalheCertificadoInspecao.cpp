/*
 * Builds a form of one read-only code and two text memos and binds each to a column of the data
 * source it is given. Loading and storing go through those bindings, so the dialog keeps no copy
 * of the row. The source must stay alive until the destructor has released the bindings.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheCertificadoInspecao.h"

#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "platform/ui/LabelBinding.h"
#include "platform/ui/MemoBinding.h"

TF_ParametrosVendaDetalheCertificadoInspecao::TF_ParametrosVendaDetalheCertificadoInspecao(
    erp::db::DataSource* fonte, QWidget* parent)
    : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheCertificadoInspecao"));
  setWindowTitle(QStringLiteral("Detalhes Observação Certificado Inspeção Sanitária"));

  auto* form = new QFormLayout(ClientArea());
  form->setLabelAlignment(Qt::AlignLeft | Qt::AlignTop);
  DBText1 = new QLabel(ClientArea());
  DBText1->setObjectName(QStringLiteral("DBText1"));
  // The code is shown, never typed: bold navy text.
  QFont negrito = DBText1->font();
  negrito.setBold(true);
  DBText1->setFont(negrito);
  DBText1->setStyleSheet(QStringLiteral("color: navy;"));
  DBMemo1 = new QPlainTextEdit(ClientArea());
  DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
  DBMemo2 = new QPlainTextEdit(ClientArea());
  DBMemo2->setObjectName(QStringLiteral("DBMemo2"));
  for (QPlainTextEdit* memo : {DBMemo1, DBMemo2}) {
    // Tab moves on to the next control instead of being typed into the text.
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(90);
  }
  form->addRow(QStringLiteral("Código"), DBText1);
  form->addRow(QStringLiteral("Observação Geral"), DBMemo1);
  form->addRow(QStringLiteral("Observação Corpo"), DBMemo2);

  // No pointer to the bindings is kept here; the destructor releases them through the dialog.
  new erp::ui::LabelBinding(DBText1, fonte, QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"));
  new erp::ui::MemoBinding(DBMemo1, fonte, QStringLiteral("OBSERVACAO_GERAL"));
  new erp::ui::MemoBinding(DBMemo2, fonte, QStringLiteral("OBSERVACAO_CORPO"));

  SetActiveControl(DBMemo1);
  AttachHandlers(hShow);
  resize(620, 360);
}

// This body runs before the child widgets are deleted, so the bindings are released while both
// their controls and the source still exist.
TF_ParametrosVendaDetalheCertificadoInspecao::~TF_ParametrosVendaDetalheCertificadoInspecao() {
  // The bindings talk to the list's data source, which outlives the dialog: they go first.
  erp::ui::ReleaseBindings(this);
}

void TF_ParametrosVendaDetalheCertificadoInspecao::FormShow() {
  // Set before the base FormShow runs, so that the base finds the first field already chosen.
  FirstTabField = DBMemo1;
  TCF_DetailGridXE::FormShow();
}
