/*
 * Takes the DANFE text from the editor's memo or the row, stores it by direct UPDATE, and applies
 * the cached row, turning a refusal into an exception.
 */
#include "parameters/record/U_ParametrosVendaGravacao.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/db/Errors.h"

using erp::db::Query;
using erp::db::Value;

namespace erp::parameters {

QString TextoDadosAdicionaisDanfe(Query& mainTable, const EditorAccess* editor) {
  QWidget* memo = editor ? editor->Controle(QStringLiteral("mmDados")) : nullptr;
  QString texto;
  if (auto* m = qobject_cast<QPlainTextEdit*>(memo)) {
    texto = m->toPlainText();
  } else if (auto* t = qobject_cast<QTextEdit*>(memo)) {
    texto = t->toPlainText();
  } else {
    return mainTable.FieldByName(QStringLiteral("DADOS_ADICIONAIS_DANFE")).AsString();
  }
  // One trailing CR is cut from each line before joining, so text that already has CR LF does not
  // come out as CR CR LF.
  QStringList linhas = texto.split(QLatin1Char('\n'));
  for (QString& l : linhas) {
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  }
  return linhas.join(QStringLiteral("\r\n"));
}

void GravaDadosAdicionaisDanfe(Query& mainTable, const QString& texto) {
  erp::db::Connection* c = mainTable.GetConnection();
  erp::db::ParamList p;
  p.Set(QStringLiteral("DADOS_ADICIONAIS_DANFE"), Value(texto));
  p.Set(QStringLiteral("CODIGO_EMPRESA"),
        mainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue());
  // The number of rows updated is not checked, so a company without a stored row passes through
  // without an error.
  c->Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = "
                            ":DADOS_ADICIONAIS_DANFE WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"),
             p);
}

void AplicaParametros(Query& mainTable) {
  // A non-zero result is thrown, which stops the save before its commit.
  if (mainTable.ApplyUpdates() == 0) return;
  throw mainTable.UpdateError(QStringLiteral("Os parâmetros não puderam ser gravados."));
}

}  // namespace erp::parameters
