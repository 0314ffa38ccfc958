#pragma once

// Storing an accepted parameter row (the after-post step of MainTable): the additional DANFE text
// goes through its own statement, then the cached row is applied to VORTA_VEN.PARAMETROS. Nothing
// here commits: the editor's save commits once, at its end, so a failure anywhere in the save
// leaves the database as it was.

#include <QString>

#include "parameters/record/EditorAccess.h"
#include "platform/db/Query.h"

namespace erp::parameters {

// The text of the editor's mmDados, its lines joined with CR LF; without an editor (or memo), the
// row's DADOS_ADICIONAIS_DANFE.
QString TextoDadosAdicionaisDanfe(erp::db::Query& mainTable, const EditorAccess* editor);

// Writes the DANFE text into the stored row of the company. For a new row there is no row yet:
// the insert of AplicaParametros stores it.
void GravaDadosAdicionaisDanfe(erp::db::Query& mainTable, const QString& texto);

// Applies the cached change of the row (insert, or update of its changed stored columns located by
// CODIGO_EMPRESA). A row the database refuses is an error carrying the database's message; the
// change stays in the cache, so that the save can roll back and keep the row being edited.
void AplicaParametros(erp::db::Query& mainTable);

}  // namespace erp::parameters
