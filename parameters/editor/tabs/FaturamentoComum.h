#pragma once

// What the files of the "Faturamento" tab share, internal to the tab: the global search dialog
// opened on a list, and the controls of the Fundeinfra title (wired with the tab's controls,
// enabled and emptied with the title).

#include <QString>

#include "platform/db/Value.h"

namespace erp::db {
class Connection;
}

namespace erp::parameters::tabs::faturamento {

// The global search over `sql`: the value of column `resultado` of the row picked (null when
// none is).
erp::db::Value Pesquisa(erp::db::Connection* conexao, const QString& sql, int resultado, int coluna,
                        int operador);

// The code edits of the Fundeinfra title, their search buttons, their description labels and
// their columns, in the same order.
inline const char* const kCodigosFundeinfra[] = {"dbeEmpresaLocal", "dbeEspecie",
                                                 "dbeFornecedor",   "dbeContaContabil",
                                                 "dbeObjetoCusto",  "dbeTipoImpostoFundeinfra"};
inline const char* const kBotoesFundeinfra[] = {
    "btnEmpresaLocalFundeinfra",  "btnEspecieFundeinfra",     "btnFornecedorFundeinfra",
    "btnContaContabilFundeinfra", "btnObjetoCustoFundeinfra", "btPesquisaImpostoFundeinfra"};
inline const char* const kRotulosFundeinfra[] = {
    "lblDescricaoEmpresaLocal",  "lblDescricaoEspecie",     "lblDescricaoFornecedor",
    "lblDescricaoContaContabil", "lblDescricaoObjetoCusto", "lblDescricaoImpostoFundeinfra"};
inline const char* const kColunasFundeinfra[] = {
    "EMPRESA_LOCAL_FUNDEINFRA",  "ESPECIE_FUNDEINFRA",      "FORNECEDOR_FUNDEINFRA",
    "CONTA_CONTABIL_FUNDEINFRA", "OBJETO_CUSTO_FUNDEINFRA", "TIPO_IMPOSTO_FUNDEINFRA"};

}  // namespace erp::parameters::tabs::faturamento
