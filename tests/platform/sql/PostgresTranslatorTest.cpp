// The Oracle -> PostgreSQL rewrite: the same translator with the PostgreSQL target, on the
// module's own statements. These check the text it makes; the PostgreSQL runs of the database
// tests check that the server gives Oracle's answers for it.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/sql/Translator.h"

using erp::sql::BlockStep;
using erp::sql::PostgresRoutineName;
using erp::sql::TranslateForSqlite;
using erp::sql::TranslatePostgres;
using erp::sql::Translation;
using erp::sql::TranslationError;

namespace {

// Checks the PostgreSQL output of the translator by exact text. Plain statements are driven from a
// table of input and expected output, a block is translated into an ordered list of steps, and
// refused constructs must raise an error that names them. One test also translates the same text
// for SQLite, to show that the two targets keep separate cached results. Nothing is sent to a
// server.
struct Rewrite {
  const char* rule;
  const char* oracle;
  const char* postgres;
};

// Some expected forms carry Oracle's handling of NULL. DECODE matches NULL with NULL, so each pair
// compares with IS NOT DISTINCT FROM rather than =. CONCAT skips nulls but yields '' when every
// operand is null, so NULLIF turns that into NULL. A literal '' becomes NULL, and A = NULL is then
// never true, just as A = '' is never true in Oracle. The numeric casts are there because
// PostgreSQL does not compare a text column with integers; the list ('A', 'B') gets none.
const Rewrite kRewrites[] = {
    {"package function without parentheses; DUAL kept (orafce's)",
     "select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual",
     "SELECT VORTA.PKG_VORTA__GET_EMPRESA() EMPRESA FROM DUAL"},
    {"USER is the login in upper case; a quoted upper-case name is the folded name",
     "select user \"USER\" from dual order by \"USER\", \"Código\"",
     "SELECT UPPER(SESSION_USER) \"user\" FROM DUAL ORDER BY \"user\" NULLS LAST, \"Código\" "
     "NULLS LAST"},
    {"the permitted companies are read once for the statement, not once per row",
     "SELECT codigo_empresa FROM vorta_fis.empresa WHERE VORTA.PERMISSAO_EMPRESA(codigo_empresa) "
     "= 1",
     "SELECT CODIGO_EMPRESA FROM VORTA_FIS.EMPRESA WHERE (CASE WHEN (CODIGO_EMPRESA) IN (SELECT "
     "ORA_PERMITIDA.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS ORA_PERMITIDA) THEN 1 ELSE 0 "
     "END) = 1"},
    {"SYSDATE is local time to the second", "SELECT SYSDATE \"Data\" FROM DUAL",
     "SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL"},
    {"sequence NEXTVAL on the schema's own sequence",
     "SELECT VORTA_VEN.SQ_parametro_estacao_expedicao.NEXTVAL SEQUENCIAL FROM DUAL",
     "SELECT NEXTVAL('VORTA_VEN.SQ_PARAMETRO_ESTACAO_EXPEDICAO') SEQUENCIAL FROM DUAL"},
    {"NVL becomes COALESCE around the rights functions",
     "SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
     "NO_UPDATE from DUAL",
     "SELECT COALESCE(VORTA.PKG_VORTA__GET_NO_INSERT(),0) NO_INSERT, "
     "COALESCE(VORTA.PKG_VORTA__GET_NO_UPDATE(),0) NO_UPDATE FROM DUAL"},
    {"concatenation skipping nulls, DECODE as CASE, alias given to the wrapped subquery",
     "SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) tabela "
     "FROM vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
     "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE 1 = 1",
     "SELECT * FROM (SELECT TB.CODIGO_EMPRESA, (NULLIF(CONCAT(TB.NUMERO_TABELA, ' - ', "
     "TB.DESCRICAO), '')) TABELA FROM VORTA_VEN.TABELA_PRECO TB WHERE TB.CODIGO_EMPRESA = (CASE "
     "WHEN (:DESCENTRALIZADA) IS NOT DISTINCT FROM (1) THEN (:CODIGO_EMPRESA) ELSE "
     "(TB.CODIGO_EMPRESA) END)) ORA_SUBCONSULTA_1 WHERE 1 = 1"},
    {"DECODE with several pairs and no default; nested DECODE",
     "SELECT DECODE(TIPO, 'M', 'Misto', DECODE(TIPO, 'N', 'Normal')) D FROM VORTA_PCP.PALLET",
     "SELECT (CASE WHEN (TIPO) IS NOT DISTINCT FROM ('M') THEN ('Misto') ELSE ((CASE WHEN (TIPO) "
     "IS NOT DISTINCT FROM ('N') THEN ('Normal') END)) END) D FROM VORTA_PCP.PALLET"},
    {"schema function inside SUBSTR; schemas stay schemas",
     "SELECT substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO),1,10) D "
     "FROM VORTA_VEN.PARAMETROS P",
     "SELECT SUBSTR(VORTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO),1,10) D "
     "FROM VORTA_VEN.PARAMETROS P"},
    {"package function of another schema",
     "select conta from vorta_fis.conta_contabil c where "
     "VORTA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0",
     "SELECT CONTA FROM VORTA_FIS.CONTA_CONTABIL C WHERE "
     "VORTA_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0"},
    {"'' is null", "SELECT NVL(NOME, '') N FROM T WHERE A = '' OR B <> 'x'",
     "SELECT COALESCE(NOME, NULL) N FROM T WHERE A = NULL OR B <> 'x'"},
    {"NULL ordering made explicit", "SELECT A FROM T ORDER BY A, B DESC",
     "SELECT A FROM T ORDER BY A NULLS LAST, B DESC NULLS FIRST"},
    {"pipelined table function is the seeded table of its schema",
     "SELECT CAMPO FROM TABLE(VORTA_NFE.PKG_NOTA_FISCAL.PPL_VARIAVEIS_DADOS_INFCPL)",
     "SELECT CAMPO FROM VORTA_NFE.PPL_VARIAVEIS_DADOS_INFCPL"},
    {"an aliased subquery keeps its alias; a subquery in WHERE gets none",
     "SELECT X.A FROM (SELECT A FROM T) X WHERE X.A IN (SELECT A FROM U)",
     "SELECT X.A FROM (SELECT A FROM T) X WHERE X.A IN (SELECT A FROM U)"},
    {"quoted accented aliases and the program tag kept",
     "select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\" from VORTA_VEN.LAYOUT_EXP WHERE ativo = 1",
     "SELECT /*PRG#4512*/ ID_LAYOUT_EXP \"Código\" FROM VORTA_VEN.LAYOUT_EXP WHERE ATIVO = 1"},
    {"a column listed against numbers compares as a number; TO_CHAR without format",
     "SELECT TO_CHAR(M.CODIGO) C FROM VORTA_FIS.M M WHERE M.CODIGO IN (0, 1, 9) AND TIPO NOT IN "
     "(-1) AND X IN ('A', 'B') AND Y IN (SELECT 1 FROM DUAL)",
     "SELECT CAST(M.CODIGO AS TEXT) C FROM VORTA_FIS.M M WHERE CAST(M.CODIGO AS NUMERIC) IN (0, "
     "1, 9) AND CAST(TIPO AS NUMERIC) NOT IN (-1) AND X IN ('A', 'B') AND Y IN (SELECT 1 FROM "
     "DUAL)"},
    {"DELETE with an alias", "Delete from vorta_ven.x p where p.id = :id",
     "DELETE FROM VORTA_VEN.X AS P WHERE P.ID = :ID"},
};

// The whole text must match, blanks and kept comments included. A row of the wrong kind ends the
// test through ASSERT_EQ; a wrong text is reported and the next row still runs.
TEST(PostgresTranslator, RewritesEachRule) {
  for (const Rewrite& row : kRewrites) {
    SCOPED_TRACE(row.rule);
    const auto t = TranslatePostgres(QString::fromUtf8(row.oracle));
    ASSERT_EQ(t->kind, Translation::Kind::Statement);
    EXPECT_EQ(t->sql.toStdString(), std::string(row.postgres));
  }
}

// Here a procedure call turns into SELECT routine(...), a plain statement, so no step has the
// Procedure kind the SQLite target uses. Five statements go in and four steps come out, because
// COMMIT yields none. SYSDATE is rewritten as an argument but left alone inside the string
// literal. The parameter :hora is cast to text because CONCAT accepts values of any type and gives
// PostgreSQL nothing to infer the type from.
TEST(PostgresTranslator, BlocksCallTheRoutinesAsFunctions) {
  const auto t = TranslatePostgres(
      "BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); vorta.pkg_notificacao.criar_job_notificacao("
      "200001, SYSDATE, 'trunc(SYSDATE) + 1 + ' || :hora, :what); DELETE FROM VORTA_VEN.X P WHERE "
      "P.A = ''; VORTA.SET_NLS_PARAMETERS; COMMIT; END;");
  ASSERT_EQ(t->kind, Translation::Kind::Block);
  QStringList steps;
  for (const BlockStep& s : t->steps) {
    EXPECT_EQ(s.kind, BlockStep::Kind::Statement);
    steps << s.sql;
  }
  // Joining with line breaks compares the count, order and text of the steps at once.
  EXPECT_EQ(steps.join(u'\n').toStdString(),
            "SELECT VORTA.PKG_VORTA__SET_EMPRESA(:EMPRESA)\n"
            "SELECT VORTA.PKG_NOTIFICACAO__CRIAR_JOB_NOTIFICACAO(200001, LOCALTIMESTAMP(0), "
            "NULLIF(CONCAT('trunc(SYSDATE) + 1 + ', CAST(:HORA AS TEXT)), ''), :WHAT)\n"
            "DELETE FROM VORTA_VEN.X AS P WHERE P.A = NULL\n"
            "SELECT VORTA.SET_NLS_PARAMETERS()");
}

TEST(PostgresTranslator, OneTranslatorTwoTargets) {
  const QString sql = QStringLiteral("SELECT A || B FROM VORTA_VEN.PARAMETROS");
  // Each target has its own cached result, and the embedded target's is unchanged by the other.
  const auto pg = TranslatePostgres(sql);
  // The other target is asked between the two PostgreSQL calls, so a cache keyed by the text alone
  // would return the wrong dialect here.
  const auto lite = TranslateForSqlite(sql);
  EXPECT_EQ(lite->sql.toStdString(), "SELECT ORA_CONCAT(A, B) FROM VORTA_VEN__PARAMETROS");
  EXPECT_EQ(pg->sql.toStdString(), "SELECT NULLIF(CONCAT(A, B), '') FROM VORTA_VEN.PARAMETROS");
  // The same pointer means the second call was served from the cache; equal text would not prove
  // that.
  EXPECT_EQ(TranslatePostgres(sql).get(), pg.get());
  // Only the last dot, between package and routine, becomes two underscores; the schema's dot
  // stays. The result is in upper case.
  EXPECT_EQ(PostgresRoutineName(u"vorta_fin.pkg_cliente_acumulo_debito.drop_job_maior_exposicao")
                .toStdString(),
            "VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO__DROP_JOB_MAIOR_EXPOSICAO");
}

// Each pair is a statement and a fragment its error message must contain. The two unknown names
// differ in wording by where they stand: in an expression a routine, in a block a procedure.
TEST(PostgresTranslator, RefusesLoudlyWhatItCannotTranslate) {
  const char* refused[][2] = {
      {"SELECT A FROM T1, T2 WHERE T1.X = T2.X (+)", "(+)"},
      {"SELECT A FROM T WHERE ROWNUM = 1", "ROWNUM"},
      {"SELECT ID FROM T START WITH PAI IS NULL CONNECT BY PRIOR ID = PAI", "CONNECT BY"},
      {"SELECT VORTA.PKG_VORTA.GET_FILIAL FROM DUAL", "unknown routine"},
      {"BEGIN VORTA.PKG_VORTA.OUTRA(1); END;", "unknown procedure"},
      {"SELECT DECODE(A, 1) FROM T", "DECODE with fewer than 3 arguments"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row[0]);
    try {
      // The result is not needed: reaching the next line means the text was accepted, which is the
      // failure.
      TranslatePostgres(QString::fromUtf8(row[0]));
      ADD_FAILURE() << "accepted";
    } catch (const TranslationError& e) {
      EXPECT_NE(std::string(e.what()).find(row[1]), std::string::npos) << e.what();
    }
  }
}

}  // namespace
