/*
 * Lays out two edits and a radio group and ties each to one field of the data source it receives,
 * so values pass between controls and row without handlers here. The controls must exist before
 * their bindings, and the destructor releases the bindings while controls and data source are both
 * still alive.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheModalidadeFrete.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>

#include "platform/ui/EditBinding.h"
#include "platform/ui/RadioGroupBinding.h"

using erp::db::Value;

TF_ParametrosVendaDetalheModalidadeFrete::TF_ParametrosVendaDetalheModalidadeFrete(
    erp::db::DataSource* fonte, QWidget* parent)
    : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheModalidadeFrete"));
  setWindowTitle(QStringLiteral("Detalhes Modalidade Frete"));

  auto* form = new QFormLayout(ClientArea());
  DBEdit18 = new QLineEdit(ClientArea());
  DBEdit18->setObjectName(QStringLiteral("DBEdit18"));
  DBEdit1 = new QLineEdit(ClientArea());
  DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
  cxDBRadioGroup1 = new QGroupBox(ClientArea());
  cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
  // Without frame: the three choices sit on the line of their caption.
  cxDBRadioGroup1->setFlat(true);
  // The selector uses the object name set above; renaming the box without changing this text would
  // bring its frame back.
  cxDBRadioGroup1->setStyleSheet(
      QStringLiteral("QGroupBox#cxDBRadioGroup1 { border: none; margin: 0; padding: 0; }"));
  // Captions beside their field, right-aligned; a code is short, its description takes the line.
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Room for eight digits plus 16 pixels: with a digit 7 pixels wide, the limit is 7 * 8 + 16 =
  // 72.
  DBEdit18->setMaximumWidth(DBEdit18->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 8 + 16);
  form->addRow(QStringLiteral("Código"), DBEdit18);
  form->addRow(QStringLiteral("Descrição"), DBEdit1);
  form->addRow(QStringLiteral("Tipo Transporte"), cxDBRadioGroup1);

  new erp::ui::EditBinding(DBEdit18, fonte, QStringLiteral("CODIGO_MODALIDADE_FRETE"));
  new erp::ui::EditBinding(DBEdit1, fonte, QStringLiteral("DESCRICAO"));
  // Captions and stored values are paired by position: "Próprio" is P, "Terceiro" is T and "-" is
  // X. Reordering one list alone would store the wrong code.
  new erp::ui::RadioGroupBinding(
      cxDBRadioGroup1, fonte, QStringLiteral("TIPO_TRANSPORTE"),
      {QStringLiteral("Próprio"), QStringLiteral("Terceiro"), QStringLiteral("-")},
      {Value(QStringLiteral("P")), Value(QStringLiteral("T")), Value(QStringLiteral("X"))}, 3);

  // This class sets no layout on the box itself, so the lookup comes after the binding is made and
  // tolerates finding none.
  if (QLayout* escolhas = cxDBRadioGroup1->layout()) escolhas->setContentsMargins(0, 0, 0, 0);

  SetActiveControl(DBEdit18);
  resize(460, 180);
}

TF_ParametrosVendaDetalheModalidadeFrete::~TF_ParametrosVendaDetalheModalidadeFrete() {
  // The bindings talk to the list's data source, which outlives the dialog: they go first.
  erp::ui::ReleaseBindings(this);
}
