#pragma once
// The ERP's stored routines as the embedded database knows them. The translator maps every dotted
// routine name found in SQL to its flat SQLite function name from this table, and the database
// services register exactly these names; a routine missing here is refused by the translator.

#include <string_view>

namespace erp::sql {

// The ten schemas of the ERP. In the embedded database `SCHEMA.OBJECT` is the table
// `SCHEMA__OBJECT`.
inline constexpr std::string_view kErpSchemas[] = {
    "VORTA",     "VORTA_VEN", "VORTA_FIS", "VORTA_FIN", "VORTA_MAT",
    "VORTA_PCP", "VORTA_GER", "VORTA_FRO", "VORTA_NFE", "VORTA_RH",
};

// A function called inside SQL: the upper-case dotted name and the flat name registered on the
// SQLite handle (upper case, each dot replaced by one underscore). `arguments` is the number of
// arguments the function takes.
struct SqlRoutine {
  std::string_view oracleName;
  std::string_view sqliteName;
  int arguments;
};

inline constexpr SqlRoutine kSqlFunctions[] = {
    {"VORTA.PKG_VORTA.GET_EMPRESA", "VORTA_PKG_VORTA_GET_EMPRESA", 0},
    {"VORTA.PKG_VORTA.GET_NO_INSERT", "VORTA_PKG_VORTA_GET_NO_INSERT", 0},
    {"VORTA.PKG_VORTA.GET_NO_UPDATE", "VORTA_PKG_VORTA_GET_NO_UPDATE", 0},
    {"VORTA.PKG_VORTA.GET_NO_DELETE", "VORTA_PKG_VORTA_GET_NO_DELETE", 0},
    {"VORTA.PERMISSAO_EMPRESA", "VORTA_PERMISSAO_EMPRESA", 1},
    {"VORTA.CONVERTE_NUMERO_EM_HORAS", "VORTA_CONVERTE_NUMERO_EM_HORAS", 1},
    {"VORTA.FORMATA_CPF", "VORTA_FORMATA_CPF", 1},
    {"VORTA.FORMATA_CNPJ", "VORTA_FORMATA_CNPJ", 1},
    {"VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS", "VORTA_FIS_PKG_CONTA_CONTABIL_POSSUI_FILHOS", 1},
};

// The pipelined table function, served by a seeded table: `TABLE(name)` becomes `tableName`.
struct TableRoutine {
  std::string_view oracleName;
  std::string_view tableName;
};

inline constexpr TableRoutine kTableFunctions[] = {
    {"VORTA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL",
     "VORTA_NFE__PPL_VARIAVEIS_DADOS_INFCPL"},
};

// Procedures called from anonymous blocks (`BEGIN name(args); END;`), run by the block runner.
struct BlockProcedure {
  std::string_view oracleName;
  int arguments;
};

inline constexpr BlockProcedure kBlockProcedures[] = {
    {"VORTA.PKG_VORTA.SET_EMPRESA", 1},
    {"VORTA.SET_NLS_PARAMETERS", 0},
    {"VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO", 4},
    {"VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO", 1},
    {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CRIAR_JOB_MAIOR_EXPOSICAO", 4},
    {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO", 1},
    {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE", 3},
    {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO", 2},
    {"VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO", 4},
};

}  // namespace erp::sql
