// The starting values of a new parameter row. They are set when the row enters insert state,
// before the editor shows it; nothing is read from the database and nothing is asked, so a row
// can be started even while the database is out of reach. The values are declared with their
// columns in the catalogue (ColumnInfo::newRowDefault); every column without one starts empty,
// the company too: the user chooses it in the editor.

#include <QStringView>

#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/record/ParametrosCatalogo.h"

namespace {

// A value as the field holds it: the text for a text column, the number otherwise.
void SetStartingValue(erp::db::Query& row, QStringView column, QStringView value) {
  erp::db::Field& field = row.FieldByName(column.toString());
  bool isNumber = false;
  const double number = value.toDouble(&isNumber);
  if (isNumber && field.DataType() != erp::db::FieldType::Text) {
    field.SetValue(number);
  } else {
    field.SetAsString(value.toString());
  }
}

}  // namespace

void TF_ParametrosVenda::MainTableAfterInsert(erp::db::Query& dataSet) {
  for (const erp::parameters::ColumnInfo& c : erp::parameters::AllColumns()) {
    if (!c.newRowDefault.isEmpty()) SetStartingValue(dataSet, c.name, c.newRowDefault);
  }
  // The price-release notification is not stored: the query derives it from whether the row has
  // an auto text for it, and a new row has none.
  SetStartingValue(dataSet, u"UTILIZA_NOTIFICACAO_LIB_PRECO", u"0");
}
