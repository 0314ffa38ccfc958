// The Oracle -> SQLite rewrite, on the module's own statements.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/sql/Translator.h"

using erp::sql::BlockStep;
using erp::sql::ClearTranslationCache;
using erp::sql::TranslateForSqlite;
using erp::sql::Translation;
using erp::sql::TranslationError;

namespace {

// Checks what the translator makes of Oracle text for SQLite: rewritten statements, blocks split
// into ordered steps, and errors for what it refuses. Tables of cases drive these three, matched
// by exact text or, for errors, by a fragment of the message. The remaining tests cover properties
// no single rewrite shows: the identity of cached results, also under several threads, the limit
// on nesting, long operator chains, and the length and position given in error messages. No
// database is opened; only the returned text, steps and messages are examined.
struct Rewrite {
  const char* rule;
  const char* oracle;
  const char* sqlite;
};

// One row per rule; where the module has a statement that shows the rule, that is the input.
const Rewrite kRewrites[] = {
    {"routine without parentheses, DUAL kept",
     "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual",
     "SELECT VORTA_PKG_VORTA_GET_EMPRESA() EMPRESA FROM DUAL"},
    {"USER pseudo-column, quoted alias kept", "select user \"USER\" from dual",
     "SELECT ORA_USER() \"USER\" FROM DUAL"},
    {"sequence NEXTVAL",
     "SELECT VORTA_VEN.SQ_parametro_estacao_expedicao.NEXTVAL SEQUENCIAL FROM DUAL",
     "SELECT NEXTVAL('VORTA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO') SEQUENCIAL FROM DUAL"},
    {"SYSDATE", "SELECT SYSDATE \"Data\" FROM DUAL", "SELECT SYSDATE() \"Data\" FROM DUAL"},
    {"rights functions inside NVL",
     "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
     "NO_UPDATE, NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL",
     "SELECT NVL(VORTA_PKG_VORTA_GET_NO_INSERT(),0) NO_INSERT, "
     "NVL(VORTA_PKG_VORTA_GET_NO_UPDATE(),0) "
     "NO_UPDATE, NVL(VORTA_PKG_VORTA_GET_NO_DELETE(),0) NO_DELETE FROM DUAL"},
    {"concatenation, analytic function, DECODE, wrapper without alias",
     "SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) tabela, "
     "COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM "
     "vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
     "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE qtd_tabelas > 1",
     "SELECT * FROM (SELECT TB.CODIGO_EMPRESA, (ORA_CONCAT(TB.NUMERO_TABELA, ' - ', TB.DESCRICAO)) "
     "TABELA, COUNT(TB.NUMERO_TABELA) OVER(PARTITION BY TB.NUMERO_TABELA) QTD_TABELAS FROM "
     "VORTA_VEN__TABELA_PRECO TB WHERE TB.CODIGO_EMPRESA = "
     "DECODE(:DESCENTRALIZADA,1,:CODIGO_EMPRESA,TB.CODIGO_EMPRESA)) WHERE QTD_TABELAS > 1"},
    {"company list: concatenation around TO_CHAR, the permitted companies read once, ORDER BY",
     "SELECT codigo_empresa, '('||to_char(codigo_empresa,'09')||') '||razao_social nome FROM "
     "vorta_fis.empresa WHERE VORTA.PERMISSAO_EMPRESA(codigo_empresa) = 1 ORDER BY razao_social",
     "SELECT CODIGO_EMPRESA, ORA_CONCAT('(', TO_CHAR(CODIGO_EMPRESA,'09'), ') ', RAZAO_SOCIAL) "
     "NOME "
     "FROM VORTA_FIS__EMPRESA WHERE (CASE WHEN (CODIGO_EMPRESA) IN (SELECT "
     "ORA_PERMITIDA.CODIGO_EMPRESA FROM VORTA__EMPRESAS_PERMITIDAS ORA_PERMITIDA) THEN 1 ELSE 0 "
     "END) = 1 ORDER BY RAZAO_SOCIAL NULLS LAST"},
    {"permitted companies: a call inside another's argument, a concatenated argument",
     "SELECT VORTA.PERMISSAO_EMPRESA(VORTA.PERMISSAO_EMPRESA(:a || 1)) FROM DUAL",
     "SELECT (CASE WHEN ((CASE WHEN (ORA_CONCAT(:A, 1)) IN (SELECT ORA_PERMITIDA.CODIGO_EMPRESA "
     "FROM VORTA__EMPRESAS_PERMITIDAS ORA_PERMITIDA) THEN 1 ELSE 0 END)) IN (SELECT "
     "ORA_PERMITIDA.CODIGO_EMPRESA FROM VORTA__EMPRESAS_PERMITIDAS ORA_PERMITIDA) THEN 1 ELSE 0 "
     "END) FROM DUAL"},
    {"permitted companies: a call with two arguments is left to the database",
     "SELECT VORTA.PERMISSAO_EMPRESA(1, 2) FROM DUAL",
     "SELECT VORTA_PERMISSAO_EMPRESA(1, 2) FROM DUAL"},
    {"schema function inside SUBSTR",
     "SELECT substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO),1,10) "
     "DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN.PARAMETROS P",
     "SELECT SUBSTR(VORTA_CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO),1,10) "
     "DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN__PARAMETROS P"},
    {"package function of another schema",
     "select conta from vorta_fis.conta_contabil c where "
     "VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0",
     "SELECT CONTA FROM VORTA_FIS__CONTA_CONTABIL C WHERE "
     "VORTA_FIS_PKG_CONTA_CONTABIL_POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"},
    {"DELETE with a bare alias gets AS",
     "Delete from vorta_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
     ":id_param_nfe_contingencia",
     "DELETE FROM VORTA_VEN__PARAMETROS_NFE_CONTINGENCIA AS P WHERE P.ID_PARAM_NFE_CONTINGENCIA = "
     ":ID_PARAM_NFE_CONTINGENCIA"},
    {"UPDATE with a bare alias gets AS",
     "update vorta_ven.parametros p set ativo = 1 where p.x = 2",
     "UPDATE VORTA_VEN__PARAMETROS AS P SET ATIVO = 1 WHERE P.X = 2"},
    {"UPDATE without alias unchanged",
     "UPDATE VORTA_FIS.EMPRESA SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA WHERE "
     "CODIGO_EMPRESA = :CODIGO_EMPRESA",
     "UPDATE VORTA_FIS__EMPRESA SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA WHERE "
     "CODIGO_EMPRESA = :CODIGO_EMPRESA"},
    {"change log: comment, colon inside a literal, parameter in a concatenation, DESC",
     " SELECT /*PRG 8882*/ \n               USUARIO, \n               DATA_ALTERACAO,\n"
     "               SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n               VALOR_ATUAL VERSAO\n"
     "   FROM VORTA.PARAMETRO_LOG\n WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n"
     "      AND NOME_CAMPO   = 'DADOS_ADICIONAIS_DANFE'\n"
     "      AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n  ORDER BY DATA_ALTERACAO DESC",
     " SELECT /*PRG 8882*/ \n               USUARIO, \n               DATA_ALTERACAO,\n"
     "               SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n               VALOR_ATUAL VERSAO\n"
     "   FROM VORTA__PARAMETRO_LOG\n WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n"
     "      AND NOME_CAMPO   = 'DADOS_ADICIONAIS_DANFE'\n"
     "      AND CHAVE_TABELA = ORA_CONCAT('CODIGO_EMPRESA: ', :EMPRESA)\n"
     "  ORDER BY DATA_ALTERACAO DESC NULLS FIRST"},
    {"mixed-case schemas and parameter names",
     "Select T.codigo From Vorta_Fin.tipo_cadastro_usuario U , Vorta_fin.Tipo_Cadastro T WHERE "
     "T.id_tipo_cadastro = U.id_tipo_cadastro AND T.codigo = :Codigo",
     "SELECT T.CODIGO FROM VORTA_FIN__TIPO_CADASTRO_USUARIO U , VORTA_FIN__TIPO_CADASTRO T WHERE "
     "T.ID_TIPO_CADASTRO = U.ID_TIPO_CADASTRO AND T.CODIGO = :CODIGO"},
    {"accented quoted aliases and program tag kept",
     "select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" from "
     "VORTA_VEN.LAYOUT_EXP "
     "WHERE ativo = 1",
     "SELECT /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" FROM "
     "VORTA_VEN__LAYOUT_EXP "
     "WHERE ATIVO = 1"},
    {"alias glued to NVL, positional parameter",
     "SELECT T.DESCRICAO, NVL(ATIVO,0)ATIVO FROM VORTA_PCP.SETOR_INDUSTRIA T WHERE T.CODIGO = :1",
     "SELECT T.DESCRICAO, NVL(ATIVO,0)ATIVO FROM VORTA_PCP__SETOR_INDUSTRIA T WHERE T.CODIGO = :1"},
    {"search dialog wrapper: inner and outer ORDER BY",
     "SELECT * FROM (select cl.codigo_cliente \"Código\", cl.razao_social \"Razão Social\" from "
     "vorta_fin.cliente cl order by cl.razao_social)\n/* Clausula WHERE */\nWHERE Upper(\"Razão "
     "Social\") LIKE :VALOR\n/* Clausula ORDER BY */\nORDER BY \"Código\" DESC",
     "SELECT * FROM (SELECT CL.CODIGO_CLIENTE \"Código\", CL.RAZAO_SOCIAL \"Razão Social\" FROM "
     "VORTA_FIN__CLIENTE CL ORDER BY CL.RAZAO_SOCIAL NULLS LAST)\n/* Clausula WHERE */\nWHERE "
     "UPPER(\"Razão Social\") LIKE :VALOR\n/* Clausula ORDER BY */\nORDER BY \"Código\" DESC NULLS "
     "FIRST"},
    {"ASC key",
     "SELECT cl.codigo_cliente, cl.cgc, cl.razao_social FROM vorta_fin.cliente cl WHERE "
     "cl.ativo_safe_trace =  1 ORDER BY cl.razao_social ASC",
     "SELECT CL.CODIGO_CLIENTE, CL.CGC, CL.RAZAO_SOCIAL FROM VORTA_FIN__CLIENTE CL WHERE "
     "CL.ATIVO_SAFE_TRACE =  1 ORDER BY CL.RAZAO_SOCIAL ASC NULLS LAST"},
    {"several keys; an explicit NULLS kept",
     "SELECT A FROM T ORDER BY A, UPPER(B) DESC, C NULLS FIRST, 2",
     "SELECT A FROM T ORDER BY A NULLS LAST, UPPER(B) DESC NULLS FIRST, C NULLS FIRST, 2 NULLS "
     "LAST"},
    {"window ORDER BY",
     "SELECT ROW_NUMBER() OVER (ORDER BY NOME) INDICE FROM VORTA_VEN.REGIAO_VENDA",
     "SELECT ROW_NUMBER() OVER (ORDER BY NOME NULLS LAST) INDICE FROM VORTA_VEN__REGIAO_VENDA"},
    {"repeated parameters; colons inside literals are not parameters",
     "select 1 from vorta_ven.parametro_estacao_expedicao pexped where ((:filtra_carne_osso = 0) "
     "or "
     "((:filtra_carne_osso = 1) and (pexped.permite_carne_com_osso = :permite_carne_com_osso))) "
     "and to_char(pexped.hora,'HH24:MI') <> ':mi'",
     "SELECT 1 FROM VORTA_VEN__PARAMETRO_ESTACAO_EXPEDICAO PEXPED WHERE ((:FILTRA_CARNE_OSSO = 0) "
     "OR "
     "((:FILTRA_CARNE_OSSO = 1) AND (PEXPED.PERMITE_CARNE_COM_OSSO = :PERMITE_CARNE_COM_OSSO))) "
     "AND TO_CHAR(PEXPED.HORA,'HH24:MI') <> ':mi'"},
    {"pipelined table function",
     "SELECT CAMPO \"Campo\", SIGNIFICADO \"Significado\" FROM "
     "TABLE(VORTA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL)",
     "SELECT CAMPO \"Campo\", SIGNIFICADO \"Significado\" FROM "
     "VORTA_NFE__PPL_VARIAVEIS_DADOS_INFCPL"},
    {"schema.table.column", "select vorta_ven.parametros.codigo_empresa from vorta_ven.parametros",
     "SELECT VORTA_VEN__PARAMETROS.CODIGO_EMPRESA FROM VORTA_VEN__PARAMETROS"},
    {"|| has the precedence of + and -", "SELECT A + 1 || 'x' || B - 2, 'n' || A * 2 FROM DUAL",
     "SELECT ORA_CONCAT(A + 1, 'x', B) - 2, ORA_CONCAT('n', A * 2) FROM DUAL"},
    {"|| inside CASE and function arguments",
     "SELECT CASE WHEN A IS NULL THEN 'x' || B ELSE UPPER(C || D) END E FROM T",
     "SELECT CASE WHEN A IS NULL THEN ORA_CONCAT('x', B) ELSE UPPER(ORA_CONCAT(C, D)) END E FROM "
     "T"},
    {"MINUS", "SELECT A FROM T MINUS SELECT A FROM U", "SELECT A FROM T EXCEPT SELECT A FROM U"},
    {"INSERT into a qualified table with a sequence",
     "INSERT INTO vorta_ven.parametros_fornecedor_uf (id, uf) VALUES "
     "(vorta_ven.seq_parametros_fornecedor_uf.nextval, :uf)",
     "INSERT INTO VORTA_VEN__PARAMETROS_FORNECEDOR_UF (ID, UF) VALUES "
     "(NEXTVAL('VORTA_VEN.SEQ_PARAMETROS_FORNECEDOR_UF'), :UF)"},
    {"job queue view; closing semicolon dropped", "SELECT max(JOB) maior_job FROM DBA_JOBS;",
     "SELECT MAX(JOB) MAIOR_JOB FROM DBA_JOBS"},
    {"quoted names stay as written, ROWID as a quoted alias",
     "select \"codigo\" \"ROWID\" from \"Tabela\"", "SELECT \"codigo\" \"ROWID\" FROM \"Tabela\""},
    {"line comment kept", "select a -- the key\nfrom t", "SELECT A -- the key\nFROM T"},
    {"SQLite's own transaction statement passes", "BEGIN IMMEDIATE", "BEGIN IMMEDIATE"},
    {"star, COUNT(*), LIMIT ends the key list",
     "select t.*, count(*) from vorta_ven.x t group by t.a order by 1 limit 1",
     "SELECT T.*, COUNT(*) FROM VORTA_VEN__X T GROUP BY T.A ORDER BY 1 NULLS LAST LIMIT 1"},
    {"DDL on a qualified table", "create table vorta_ven.x (a number(4), b varchar2(10))",
     "CREATE TABLE VORTA_VEN__X (A NUMBER(4), B VARCHAR2(10))"},
};

// Compares the whole text, so what the translator leaves alone is checked as well: line breaks,
// double blanks as in '=  1', comments and string literals come back unchanged, while names and
// keywords outside quotes go to upper case. A row of another kind stops the test at ASSERT_EQ; a
// text mismatch is reported and the loop goes on.
TEST(Translator, RewritesEachRule) {
  for (const Rewrite& row : kRewrites) {
    SCOPED_TRACE(row.rule);
    const auto t = TranslateForSqlite(QString::fromUtf8(row.oracle));
    ASSERT_EQ(t->kind, Translation::Kind::Statement);
    EXPECT_EQ(t->sql.toStdString(), std::string(row.sqlite));
  }
}

// Writes each step of a block as one line so that a whole block can be compared at once.
// Statements and procedure calls get different shapes, which makes a step of the wrong kind show
// up as a text difference.
QStringList Describe(const Translation& t) {
  QStringList steps;
  for (const BlockStep& s : t.steps) {
    if (s.kind == BlockStep::Kind::Procedure) {
      // The bar between arguments shows where the translator split them. A comma would hide that,
      // since an argument such as ORA_CONCAT('trunc(SYSDATE) + 1 + ', :HORA) has one of its own. A
      // call written without parentheses has no arguments and prints as
      // VORTA.SET_NLS_PARAMETERS().
      steps << s.procedure + u'(' + s.arguments.join(u" | ") + u')';
    } else {
      steps << QStringLiteral("SQL ") + s.sql;
    }
  }
  return steps;
}

// A block and the steps expected from it, in running order and in the form Describe writes.
struct BlockCase {
  const char* oracle;
  std::vector<const char*> steps;
};

// Every block the module runs; COMMIT is dropped, the caller's transaction commits.
const BlockCase kBlocks[] = {
    {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;",
     {"VORTA.PKG_VORTA.SET_EMPRESA(:EMPRESA)"}},
    {"BEGIN VORTA.SET_NLS_PARAMETERS; END;", {"VORTA.SET_NLS_PARAMETERS()"}},
    {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); END;",
     {"VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001)"}},
    {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job); END;",
     {"VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:NUMERO_JOB)"}},
    {"BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(12); END;",
     {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(12)"}},
    {"BEGIN UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE ATIVO_SAFE_TRACE = 1 AND NOT "
     "EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
     "INTEGRA_SAFE_TRACE = 1); END;",
     {"SQL UPDATE VORTA_FIN__CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE ATIVO_SAFE_TRACE = 1 AND NOT "
      "EXISTS (SELECT 1 FROM VORTA_VEN__PARAMETROS WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
      "INTEGRA_SAFE_TRACE = 1)"}},
    {"begin UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE WHERE "
     "CODIGO_EMPRESA = :CODIGO_EMPRESA ; commit; end ;",
     {"SQL UPDATE VORTA_VEN__PARAMETROS SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE WHERE "
      "CODIGO_EMPRESA = :CODIGO_EMPRESA"}},
    {"BEGIN VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,:P_"
     "ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,:P_APROVAR_DESBLOQ_INADIMPLENTE);"
     " "
     "COMMIT; END;",
     {"VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA | "
      ":P_ALCADA_APROVAR_AVFINANCEIRA | :P_APROVAR_DESBLOQUEIO_INATIVOS | "
      ":P_APROVAR_DESBLOQ_INADIMPLENTE)"}},
    {"BEGIN\n  UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE "
     "CODIGO_CLIENTE = :CODIGO_CLIENTE;\n  COMMIT;\nEND;",
     {"SQL UPDATE VORTA_FIN__CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE CODIGO_CLIENTE "
      "= :CODIGO_CLIENTE"}},
    {" BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, :DATA_INICIO, "
     ":DATA_FIM);\n  COMMIT; end;",
     {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE | :DATA_INICIO | "
      ":DATA_FIM)"}},
    {" BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, :DATA_BASE);\n"
     "  COMMIT; end;",
     {"VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE | :DATA_BASE)"}},
    {"BEGIN vorta.pkg_notificacao.criar_job_notificacao(200001, SYSDATE, 'trunc(SYSDATE) + 1 + ' "
     "|| :hora, :what); END;",
     {"VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(200001 | SYSDATE() | ORA_CONCAT('trunc(SYSDATE) "
      "+ 1 + ', :HORA) | :WHAT)"}},
    {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1); DELETE FROM VORTA_VEN.PARAMETROS P WHERE P.X = 1; END;",
     {"VORTA.PKG_VORTA.SET_EMPRESA(1)",
      "SQL DELETE FROM VORTA_VEN__PARAMETROS AS P WHERE P.X = 1"}},
};

// Procedure calls stay apart from SQL here: a step carries the routine's name, still with its
// dots, and a list of translated arguments, instead of a SELECT. The last row shows both kinds:
// SET_EMPRESA(1) comes first as a call, then the DELETE with its table renamed and AS added before
// P.
TEST(Translator, SplitsBlocksIntoSteps) {
  for (const BlockCase& row : kBlocks) {
    SCOPED_TRACE(row.oracle);
    const auto t = TranslateForSqlite(QString::fromUtf8(row.oracle));
    ASSERT_EQ(t->kind, Translation::Kind::Block);
    QStringList expected;
    for (const char* s : row.steps) expected << QString::fromUtf8(s);
    // Joined into one string, the lists differ if a step is missing, added, out of order or
    // changed.
    EXPECT_EQ(Describe(*t).join(u'\n').toStdString(), expected.join(u'\n').toStdString());
  }
}

// The empty sql and steps matter as much as the kind: the input ends with a password, and nothing
// of it may travel on in the result.
TEST(Translator, SetRoleIsANoOpThatKeepsNoText) {
  const auto t = TranslateForSqlite("SET ROLE VORTA_USER IDENTIFIED BY SECRET0123456789");
  EXPECT_EQ(t->kind, Translation::Kind::NoOp);
  EXPECT_TRUE(t->sql.isEmpty());
  EXPECT_TRUE(t->steps.empty());
  // The text holds the role's password: it is translated each time, never kept in the cache.
  const auto again = TranslateForSqlite("SET ROLE VORTA_USER IDENTIFIED BY SECRET0123456789");
  // Different objects for equal text show that the first result was not reused. The comparison
  // holds because t still keeps the first object, so its address cannot be taken by the second.
  EXPECT_NE(t.get(), again.get());
}

struct Refusal {
  const char* oracle;
  const char* named;
};

// Names are reported in upper case however they were typed, so vorta.calcula_algo is named
// VORTA.CALCULA_ALGO and P.rowid as ROWID. The place of a routine matters too: SET_EMPRESA(1) is
// accepted as a step of a block, refused inside a SELECT because it is a procedure, and refused in
// a block with two arguments because it takes one. ROWID is refused as a column, while the quoted
// alias "ROWID" among the rewrites passes.
const Refusal kRefusals[] = {
    {"SELECT A FROM T1, T2 WHERE T1.X = T2.X (+)", "(+)"},
    {"SELECT A FROM T WHERE ROWNUM = 1", "ROWNUM"},
    {"SELECT ROWID, A FROM VORTA_VEN.PARAMETROS", "ROWID"},
    {"SELECT P.rowid FROM VORTA_VEN.PARAMETROS P", "ROWID"},
    {"SELECT ID FROM T START WITH PAI IS NULL CONNECT BY PRIOR ID = PAI", "CONNECT BY"},
    {"MERGE INTO T USING S ON (T.A = S.A) WHEN MATCHED THEN UPDATE SET B = 1", "MERGE"},
    {"SELECT LISTAGG(APELIDO, ';') WITHIN GROUP (ORDER BY APELIDO) FROM T", "LISTAGG"},
    {"SELECT VORTA.PKG_VORTA.GET_FILIAL FROM DUAL", "unknown routine VORTA.PKG_VORTA.GET_FILIAL"},
    {"SELECT vorta.calcula_algo(1) FROM DUAL", "unknown routine VORTA.CALCULA_ALGO"},
    {"SELECT X FROM TABLE(VORTA_NFE.PKG_NOTA_FISCAL.OUTRA)", "unknown table function"},
    {"SELECT VORTA.PKG_VORTA.SET_EMPRESA(1) FROM DUAL", "procedure VORTA.PKG_VORTA.SET_EMPRESA"},
    {"SELECT SQ_X.CURRVAL FROM DUAL", "CURRVAL"},
    {"DECLARE N NUMBER; BEGIN NULL; END;", "DECLARE"},
    {"BEGIN FOR R IN (SELECT 1 FROM DUAL) LOOP NULL; END LOOP; END;", "FOR inside a block"},
    {"BEGIN IF :A = 1 THEN NULL; END IF; END;", "IF inside a block"},
    {"BEGIN SELECT 1 INTO :X FROM DUAL; END;", "SELECT ... INTO"},
    {"BEGIN VORTA.PKG_VORTA.OUTRA(1); END;", "unknown procedure VORTA.PKG_VORTA.OUTRA"},
    {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1, 2); END;", "takes 1 argument"},
    {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(1);", "block without END"},
    {"BEGIN NULL; END; SELECT 1 FROM DUAL", "after the END"},
    {"SELECT 1 FROM DUAL; DELETE FROM T", "several statements"},
    {"SELECT 'abc FROM DUAL", "unterminated string"},
    {"SELECT (A || B FROM T", "unbalanced parentheses"},
};

// A refusal has to come as a TranslationError; an exception of another type is not caught here and
// fails the test. The fragment is searched for anywhere in the message, so the words around it may
// change without touching the table.
TEST(Translator, RefusesWhatItCannotTranslateNamingIt) {
  for (const Refusal& row : kRefusals) {
    SCOPED_TRACE(row.oracle);
    try {
      TranslateForSqlite(QString::fromUtf8(row.oracle));
      // Reached only when the call above returned, that is, when the text was translated after
      // all.
      ADD_FAILURE() << "no error";
    } catch (const TranslationError& e) {
      EXPECT_NE(std::string(e.what()).find(row.named), std::string::npos) << e.what();
    }
  }
}

// The exact text is the key. A copy of the string finds the same object, while one trailing blank,
// which changes nothing in the meaning, gives another.
TEST(Translator, CacheReturnsTheSameObjectForTheSameText) {
  const QString text = "select codigo_empresa from vorta_ven.parametros";
  const auto first = TranslateForSqlite(text);
  EXPECT_EQ(first.get(), TranslateForSqlite(QString(text)).get());
  EXPECT_NE(first.get(), TranslateForSqlite(text + u' ').get());
  // Clearing must not invalidate results already handed out: first is still read below. Because it
  // keeps its object alive, the new translation cannot sit at the same address, and the pointer
  // comparison proves a fresh one was made.
  ClearTranslationCache();
  const auto again = TranslateForSqlite(text);
  EXPECT_NE(first.get(), again.get());
  EXPECT_EQ(first->sql, again->sql);
}

TEST(Translator, ConcurrentTranslationsAgree) {
  // Starting empty makes the four threads meet on texts not yet in the cache, which is where two
  // of them may work on the same one at once.
  ClearTranslationCache();
  std::vector<QString> texts;
  for (int i = 0; i < 200; ++i) {
    // arg fills both markers with the same number: i = 7 gives select a || '7' from vorta_ven.t7
    // order by b, whose translation is SELECT ORA_CONCAT(A, '7') FROM VORTA_VEN__T7 ORDER BY B
    // NULLS LAST.
    texts.push_back(QStringLiteral("select a || '%1' from vorta_ven.t%1 order by b").arg(i));
  }
  // The workers only count mismatches; the one assertion is made on the main thread after they
  // have ended.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int k = 0; k < 4; ++k) {
    // The lambda refers to texts and wrong in the enclosing scope, so both have to outlive the
    // threads. The joins below see to that, and texts is only read meanwhile.
    threads.emplace_back([&] {
      for (int i = 0; i < 200; ++i) {
        const auto t = TranslateForSqlite(texts[static_cast<size_t>(i)]);
        const QString expected = QStringLiteral(
                                     "SELECT ORA_CONCAT(A, '%1') FROM VORTA_VEN__T%1 ORDER BY B "
                                     "NULLS LAST")
                                     .arg(i);
        // Two conditions per text: the SQL is right, and asking again gives the same object. The
        // second fails if a thread that finishes late replaces an entry another thread has already
        // been given.
        if (t->sql != expected ||
            t.get() != TranslateForSqlite(texts[static_cast<size_t>(i)]).get()) {
          ++wrong;
        }
      }
    });
  }
  // Each thread has to be joined before the vector is destroyed, since destroying a joinable
  // std::thread ends the program. After the joins the count is final.
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace

namespace {

// Puts open in front of inner and close behind it, levels times each. Two levels of "(" and " ||
// 'x')" around 'a' give (('a' || 'x') || 'x'); with levels 0 only inner is left.
QString Nested(int levels, const QString& open, const QString& inner, const QString& close) {
  QString s;
  for (int i = 0; i < levels; ++i) s += open;
  s += inner;
  for (int i = 0; i < levels; ++i) s += close;
  return s;
}

// Deep nesting is refused with the construct and its position before the rewrite recurses into
// it; nesting up to the limit translates, concatenations inside included.
TEST(Translator, RefusesNestingDeeperThanTheLimit) {
  struct Case {
    // Both the trace label and the word searched for in the message, as in "levels of CASE", so it
    // has to follow the translator's wording.
    const char* what;
    int levels;
    QString open, inner, close;
    bool accepted;
  };
  const QString parenOpen = QStringLiteral("(");
  // The concatenation sits in the closing part, so every level has one of its own and the rewrite
  // has to work at each depth.
  const QString parenClose = QStringLiteral(" || 'x')");
  const QString caseOpen = QStringLiteral("CASE WHEN 1 = 1 THEN ");
  const QString caseClose = QStringLiteral(" || 'x' END");
  // 255 levels are the deepest that pass and 256 the first refused, for parentheses and CASE
  // alike. A rewrite that recursed before checking could run out of stack on the very deep rows,
  // which ends the whole test program and not just this case.
  const Case cases[] = {
      {"parentheses", 255, parenOpen, QStringLiteral("'a'"), parenClose, true},
      {"parentheses", 256, parenOpen, QStringLiteral("'a'"), parenClose, false},
      {"parentheses", 30000, parenOpen, QStringLiteral("'a'"), parenClose, false},
      {"CASE", 255, caseOpen, QStringLiteral("'a'"), caseClose, true},
      {"CASE", 256, caseOpen, QStringLiteral("'a'"), caseClose, false},
      {"CASE", 20000, caseOpen, QStringLiteral("'a'"), caseClose, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.levels));
    const QString sql =
        QStringLiteral("SELECT ") + Nested(c.levels, c.open, c.inner, c.close) + " FROM DUAL";
    if (c.accepted) {
      const auto t = TranslateForSqlite(sql);
      EXPECT_TRUE(t->sql.contains(QStringLiteral("ORA_CONCAT")));
      // Finding no || left means that the concatenation was rewritten at each of the 255 levels,
      // not just the outermost.
      EXPECT_FALSE(t->sql.contains(QStringLiteral("||")));
    } else {
      try {
        TranslateForSqlite(sql);
        ADD_FAILURE() << "translated";
      } catch (const TranslationError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(std::string("levels of ") + c.what), std::string::npos) << message;
        EXPECT_NE(message.find("at position"), std::string::npos) << message;
      }
    }
  }
}

// A long chain of operators without `||` is left as written, and one with `||` at its end is
// still one concatenation with the arithmetic before it.
TEST(Translator, LongOperatorChainsKeepTheirMeaning) {
  QString chain = QStringLiteral("1");
  // Gives 1 + 1 * 2 + 1 * 2 and so on, 4000 operators at a single nesting level, so the nesting
  // limit does not come into play and the length alone is tested.
  for (int i = 0; i < 2000; ++i) chain += QStringLiteral(" + 1 * 2");
  const auto plain = TranslateForSqlite(QStringLiteral("SELECT ") + chain + " FROM DUAL");
  EXPECT_FALSE(plain->sql.contains(QStringLiteral("ORA_CONCAT")));
  const auto mixed = TranslateForSqlite(QStringLiteral("SELECT ") + chain + " || 'x' FROM DUAL");
  // || ranks with + and - in Oracle, so the whole sum to its left is one operand and the call has
  // to open before the first 1. SQLite binds || tighter than *, and under that reading only the
  // last 2 would be joined with 'x'.
  EXPECT_TRUE(mixed->sql.contains(QStringLiteral("ORA_CONCAT(1 + 1 * 2")));
  EXPECT_TRUE(mixed->sql.contains(QStringLiteral(", 'x')")));
}

}  // namespace

namespace {

// An error names what it refuses by the beginning of its name only, however long the name.
TEST(Translator, ErrorsQuoteLongNamesByTheirBeginning) {
  // 100001 characters, far more than the 200 bytes the message has to stay under.
  const QString longName = QStringLiteral("X") + QString(100000, u'Y');
  // The two texts reach different refusals, an unknown routine in an expression and an unknown
  // procedure in a block, so the length is checked for both wordings.
  for (const QString& sql : {QStringLiteral("SELECT VORTA.%1(1) FROM DUAL").arg(longName),
                             QStringLiteral("BEGIN VORTA.%1(1); END;").arg(longName)}) {
    try {
      TranslateForSqlite(sql);
      ADD_FAILURE() << "translated";
    } catch (const TranslationError& e) {
      // The excerpt is cut to 200 as well, so a failure does not print the whole name.
      EXPECT_LT(std::string(e.what()).size(), 200u) << std::string(e.what()).substr(0, 200);
    }
  }
}

}  // namespace

namespace {

// A refusal names the construct and where it stands in the text (1-based).
TEST(Translator, RefusalsSayWhereTheConstructStands) {
  // A text and the construct with its position, as the message has to give them.
  struct Case {
    const char* sql;
    const char* says;
  };
  // Positions count blanks too: in the first text SELECT fills 1 to 6, A is 8, WHERE starts at 17
  // and ROWNUM at 23. For (+) the position is that of the operand carrying it, T2.X at 35, and not
  // of the mark itself at 40. Unclosed strings, comments and parentheses are reported where they
  // open, a stray closing parenthesis and the separating semicolon where they stand.
  const Case cases[] = {
      {"SELECT A FROM T WHERE ROWNUM = 1", "ROWNUM at position 23"},
      {"SELECT A FROM T1, T2 WHERE T1.X = T2.X (+)", "(+) at position 35"},
      {"SELECT 'abc FROM DUAL", "unterminated string literal at position 8"},
      {"SELECT 1 /* open", "unterminated comment /* at position 10"},
      {"SELECT ('a' || 'b' FROM DUAL", "( at position 8"},
      {"SELECT 'a' || 'b') FROM DUAL", ") at position 18"},
      {"SELECT 1 FROM DUAL; SELECT 2 FROM DUAL", "(;) at position 19"},
  };
  for (const Case& c : cases) {
    try {
      // The cases are plain ASCII, so bytes and characters agree and the positions can be counted
      // in the literals above.
      TranslateForSqlite(QString::fromLatin1(c.sql));
      ADD_FAILURE() << "translated: " << c.sql;
    } catch (const TranslationError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.sql << ": " << e.what();
    }
  }
}

}  // namespace
