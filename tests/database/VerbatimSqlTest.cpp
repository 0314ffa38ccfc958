// Every SQL text that the screens send as written, translated for the embedded database and run on
// a fresh demo database with plausible parameter values. A failure here means that the schema
// lacks an object or column the screens use, or that the translation is wrong.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QStringList>
#include <map>
#include <vector>

#include "DemoDatabase.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/sql/Translator.h"

using erp::testing::DemoDatabase;

namespace {

using Params = std::map<QString, QVariant>;

class ScreenSql : public DemoDatabase {
 protected:
  // Translates and runs one Oracle text; returns the rows of a query.
  std::vector<std::vector<QVariant>> Run(const QString& oracle, const Params& params) {
    std::shared_ptr<const erp::sql::Translation> t;
    try {
      t = erp::sql::TranslateForSqlite(oracle);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "translation failed: " << e.what() << "\n" << oracle.toStdString();
      return {};
    }
    const auto reader = [&params](const QString& name) {
      const auto it = params.find(name);
      return it == params.end() ? QVariant() : it->second;
    };
    switch (t->kind) {
      case erp::sql::Translation::Kind::NoOp:
        return {};
      case erp::sql::Translation::Kind::Block:
        try {
          erp::sql::EmbeddedServices::RunBlock(db_, *t, reader);
        } catch (const std::exception& e) {
          ADD_FAILURE() << e.what() << "\n" << oracle.toStdString();
        }
        return {};
      case erp::sql::Translation::Kind::Statement:
        break;
    }
    sqlite3_stmt* stmt = nullptr;
    const QByteArray sql = t->sql.toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sqlite3_errmsg(db_) << "\n"
                    << oracle.toStdString() << "\n--> " << sql.constData();
      return {};
    }
    for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
      const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i)).mid(1).toUpper();
      const QVariant v = reader(name);
      if (!params.count(name)) {
        ADD_FAILURE() << "no value for :" << name.toStdString();
      }
      if (v.isNull()) {
        sqlite3_bind_null(stmt, i);
      } else if (v.typeId() == QMetaType::Double) {
        sqlite3_bind_double(stmt, i, v.toDouble());
      } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
        sqlite3_bind_int64(stmt, i, v.toLongLong());
      } else {
        const QByteArray text = v.toString().toUtf8();
        sqlite3_bind_text(stmt, i, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
    }
    std::vector<std::vector<QVariant>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
      std::vector<QVariant> row;
      for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
        row.push_back(sqlite3_column_type(stmt, c) == SQLITE_NULL
                          ? QVariant()
                          : QVariant(QString::fromUtf8(
                                reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)))));
      }
      rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
      ADD_FAILURE() << sqlite3_errmsg(db_) << "\n" << oracle.toStdString();
    }
    sqlite3_finalize(stmt);
    return rows;
  }
};

struct Case {
  const char* sql;
  Params params;
  int expectedRows = -1;  // -1: any
};

TEST_F(ScreenSql, EveryVerbatimTextRunsOnTheDemoDatabase) {
  const QDateTime day(QDate(2025, 3, 10), QTime(0, 0));
  const std::vector<Case> cases = {
      {"BEGIN VORTA.PKG_VORTA.SET_EMPRESA(:empresa); END;", {{"EMPRESA", 1.0}}},
      {"SET ROLE VORTA_USER IDENTIFIED BY ABCDEFGHIJKLMNOPQRSTUVWXYZ012", {}},
      {"BEGIN VORTA.SET_NLS_PARAMETERS; END;", {}},
      {"SELECT TR.RAZAO_SOCIAL FROM VORTA_VEN.ENTIDADE E, VORTA_VEN.TRANSPORTADORA TR WHERE "
       "TR.SEQUENCIAL_TRANSPORTADORA = :1\nAND (E.ID_ENTIDADE = TR.ID_ENTIDADE)",
       {{"1", 1.0}},
       1},
      {"SELECT DESCRICAO FROM VORTA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :1",
       {{"1", 3.0}},
       1},
      {"SELECT UTILIZA_ICMS_ST_ANTECIPADO FROM VORTA.CONFIG_VORTA", {}, 1},
      {"SELECT PLANO_CONTAS_UNIFICADO FROM VORTA.CONFIG_VORTA", {}, 1},
      {"select VORTA.PKG_VORTA.Get_Empresa EMPRESA from dual", {}, 1},
      {"select user \"USER\" from dual", {}, 1},
      {"SELECT VORTA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO.NEXTVAL SEQUENCIAL FROM DUAL", {}, 1},
      {"SELECT VORTA_VEN.SQ_parametro_estacao_expedicao.NEXTVAL SEQUENCIAL FROM DUAL", {}, 1},
      {"SELECT vorta_ven.seq_parametros_fornecedor_uf.NEXTVAL SEQUENCIAL FROM DUAL", {}, 1},
      {"SELECT SYSDATE \"Data\" FROM DUAL", {}, 1},
      {" select ativa \n   from vorta_ven.entidade \n  where id_entidade = :id_entidade ",
       {{"ID_ENTIDADE", 1.0}},
       1},
      {"SELECT ativo FROM vorta_ven.layout_exp WHERE id_layout_exp = :id_layout_exp",
       {{"ID_LAYOUT_EXP", 2.0}},
       1},
      {"SELECT NVL(vorta.pkg_vorta.get_NO_INSERT,0) NO_INSERT, "
       "NVL(vorta.pkg_vorta.get_NO_UPDATE,0) "
       "NO_UPDATE, NVL(vorta.pkg_vorta.get_NO_DELETE,0) NO_DELETE from DUAL",
       {},
       1},
      // The search dialog wraps a list's statement, then adds its WHERE and ORDER BY lines.
      {"SELECT * FROM (\nselect /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" "
       "from VORTA_VEN.LAYOUT_EXP WHERE ativo = 1\n)\n/* Clausula WHERE */\nWHERE "
       "Upper(\"Descrição\") LIKE :VALOR\n/* Clausula ORDER BY */\nORDER BY \"Código\"",
       {{"VALOR", "%ETIQUETA DE C%"}},
       4},
      {"SELECT * FROM (\nSELECT codigo_despesa \"Código\",        descricao \"Descrição\"      "
       "FROM vorta_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa        "
       " "
       "\n)\n/* Clausula WHERE */\nWHERE Lower(\"Descrição\") LIKE :VALOR\n/* Clausula ORDER BY "
       "*/\nORDER BY \"Descrição\"",
       {{"VALOR", "%frete%"}},
       1},
      {"SELECT P.CODIGO_EMPRESA, P.ID_SETOR_INDUSTRIA, P.ID_MOTIVO_BLOQUEIO, P.OBSERVACAO FROM "
       "VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"CODIGO_EMPRESA", 1.0}},
       1},
      {"SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"CÓDIGO\" FROM VORTA_VEN.CATEGORIA_PEDIDO C WHERE "
       "C.OPERACAO = 'R' AND C.SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO",
       {{"SEQUENCIAL_CATEGORIA_PEDIDO", 3.0}},
       1},
      {"SELECT E.CODIGO_EMPENHO FROM VORTA_GER.EMPENHO E WHERE E.ATIVO = 1 AND "
       "E.TIPO_EMPENHO_FINANCEIRO = 1 AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO",
       {{"CODIGO_EMPENHO", 1.0}},
       1},
      {"SELECT ATIVA FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = "
       ":SEQUENCIAL_CATEGORIA_ENTRADA",
       {{"SEQUENCIAL_CATEGORIA_ENTRADA", 2.0}},
       1},
      {"SELECT T.SEQUENCIAL_TIPO_DESPESA, T.DESCRICAO, T.TIPO_DESPESA FROM VORTA_FRO.TIPO_DESPESA "
       "T "
       "WHERE T.CODIGO_DESPESA = :CODIGO_DESPESA",
       {{"CODIGO_DESPESA", "001"}},
       1},
      {"SELECT * FROM (SELECT tb.codigo_empresa, (tb.numero_tabela||' - '||tb.descricao) tabela, "
       "COUNT(tb.numero_tabela) over(PARTITION BY tb.numero_tabela) qtd_tabelas FROM "
       "vorta_ven.tabela_preco tb WHERE tb.codigo_empresa = "
       "decode(:descentralizada,1,:codigo_empresa,tb.codigo_empresa)) WHERE qtd_tabelas > 1",
       {{"DESCENTRALIZADA", 0.0}, {"CODIGO_EMPRESA", 1.0}},
       2},
      {"SELECT T.CODIGO_TIPO_MOVIMENTACAO, T.DESCRICAO FROM VORTA_MAT.TIPO_MOVIMENTACAO T, "
       "VORTA_MAT.ESPECIE E WHERE T.CODIGO_ESPECIE = E.CODIGO_ESPECIE AND "
       "T.CODIGO_TIPO_MOVIMENTACAO = :CODIGO_TIPO_MOVIMENTACAO AND T.OPERACAO = 'E' AND "
       "E.INCIDE_VALOR_CUSTO = 0 AND E.SOBREPOR_VALOR_CUSTO = 0",
       {{"CODIGO_TIPO_MOVIMENTACAO", 1.0}},
       1},
      {"SELECT CODIGO_CLIENTE FROM VORTA_VEN.CONDICAO_DESCONTO WHERE CODIGO_EMPRESA = "
       ":CODIGO_EMPRESA GROUP BY CODIGO_CLIENTE HAVING COUNT(CODIGO_CLIENTE) > 1",
       {{"CODIGO_EMPRESA", 1.0}},
       0},
      // Q_ValidaJob: the other companies that use a job, with their time.
      {"SELECT 1 HORARIO_JOB, '' DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN.PARAMETROS P WHERE "
       "P.CODIGO_EMPRESA <> :CODIGO_EMPRESA AND P.NOTIFICAR_TITULO_VENCENDO = 1 AND :TIPO = 'N' "
       "UNION SELECT P.HR_EXECUCAO_JOB_CANCEL_PEDIDO HORARIO_JOB, "
       "substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.HR_EXECUCAO_JOB_CANCEL_PEDIDO),1,10) "
       "DESC_HR_EXECUCAO_CANCEL_PED FROM VORTA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA <> "
       ":CODIGO_EMPRESA AND P.CANCELAR_AUT_PEDIDOS = 1 AND :TIPO = 'P'",
       {{"CODIGO_EMPRESA", 1.0}, {"TIPO", "P"}}},
      {"SELECT 1 FROM DBA_JOBS WHERE JOB = 200001", {}, 1},
      {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(200001); END;", {}},
      {"SELECT JOB JOB FROM DBA_JOBS , VORTA_VEN.PARAMETROS P WHERE JOB = "
       "P.NUMERO_JOB_INADIMPLENCIA",
       {},
       1},
      {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:numero_job); END;",
       {{"NUMERO_JOB", 300.0}}},
      {"SELECT max(JOB) maior_job FROM DBA_JOBS", {}, 1},
      {"BEGIN VORTA.PKG_NOTIFICACAO.DROP_JOB_NOTIFICACAO(:JOB); END;", {{"JOB", 301.0}}},
      {"BEGIN UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 0 WHERE ATIVO_SAFE_TRACE = 1 AND NOT "
       "EXISTS (SELECT 1 FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA <> :CODIGO_EMPRESA AND "
       "INTEGRA_SAFE_TRACE = 1); END;",
       {{"CODIGO_EMPRESA", 1.0}}},
      {"SELECT JOB JOB FROM DBA_JOBS , VORTA_VEN.PARAMETROS P WHERE JOB = "
       "P.NUMERO_JOB_MAIOR_EXPOSICAO AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"CODIGO_EMPRESA", 2.0}},
       1},
      {"SELECT 1 QTDE FROM DBA_JOBS WHERE JOB = :JOB", {{"JOB", 302.0}}, 1},
      {"BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.DROP_JOB_MAIOR_EXPOSICAO(:JOB); END;",
       {{"JOB", 302.0}}},
      {"BEGIN VORTA.PKG_NOTIFICACAO.CRIAR_JOB_NOTIFICACAO(:JOB, :NEXT_DATE, :INTERVALO, :WHAT); "
       "END;",
       {{"JOB", 303.0},
        {"NEXT_DATE", day},
        {"INTERVALO", "trunc(SYSDATE) + 1 +  0.25"},
        {"WHAT",
         " begin      VORTA.PKG_NOTIFICACAO.NOTIFICA_TITULOS_VENCENDO_DIA;     COMMIT;  "
         "      end;             "}}},
      {"select calculo_faturamento from vorta.config_vorta t where calculo_faturamento = "
       "'METODO_M'",
       {},
       0},
      {"Select T.codigo From Vorta_Fin.tipo_cadastro_usuario U , Vorta_fin.Tipo_Cadastro T WHERE "
       "T.id_tipo_cadastro = U.id_tipo_cadastro AND T.codigo = :Codigo AND U.usuario = USER",
       {{"CODIGO", "PJ"}},
       1},
      {"SELECT 1 FROM VORTA.AUTO_TEXTO AT WHERE AT.ID_PROCESSO_NOTIFICACAO = 7 AND "
       "AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO",
       {{"ID_AUTO_TEXTO", 7.0}},
       1},
      {"SELECT T.NOME, T.ID_AUTO_TEXTO, T.ID_PROCESSO_NOTIFICACAO FROM VORTA.AUTO_TEXTO T WHERE "
       "T.ID_AUTO_TEXTO = :ID_AUTO_TEXTO",
       {{"ID_AUTO_TEXTO", 2.0}},
       1},
      {"SELECT CODIGO_SETOR, DESCRICAO, ID_SETOR_INDUSTRIA, NVL(ATIVO,0)ATIVO FROM "
       "VORTA_PCP.SETOR_INDUSTRIA T WHERE CODIGO_SETOR = :CODIGO_SETOR",
       {{"CODIGO_SETOR", "01"}},
       1},
      {"SELECT ID_MOTIVO_BLOQUEIO, DESCRICAO, TIPO, NVL(ATIVO,0)ATIVO FROM "
       "VORTA_PCP.MOTIVO_BLOQUEIO T WHERE CODIGO_MOTIVO_BLOQUEIO = :CODIGO_MOTIVO_BLOQUEIO",
       {{"CODIGO_MOTIVO_BLOQUEIO", "02"}},
       1},
      {"SELECT 1 FROM VORTA_MAT.INTEGRACAO_API IA WHERE IA.ID_INTEGRACAO_API = :ID_INTEGRACAO_API",
       {{"ID_INTEGRACAO_API", 3.0}},
       1},
      {"begin UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :DADOS_ADICIONAIS_DANFE "
       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA ; commit; end ;",
       {{"DADOS_ADICIONAIS_DANFE", "Pedido <numero_pedido>"}, {"CODIGO_EMPRESA", 1.0}}},
      {"SELECT CODIGO_EMPRESA, '('||to_char(codigo_empresa,'09')||') '||razao_social NOME FROM "
       "VORTA_FIS.EMPRESA WHERE VORTA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1 ORDER BY RAZAO_SOCIAL",
       {},
       4},
      {"BEGIN VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO(:P_CODIGO_EMPRESA,"
       ":P_ALCADA_APROVAR_AVFINANCEIRA,:P_APROVAR_DESBLOQUEIO_INATIVOS,"
       ":P_APROVAR_DESBLOQ_INADIMPLENTE); COMMIT; END;",
       {{"P_CODIGO_EMPRESA", 1.0},
        {"P_ALCADA_APROVAR_AVFINANCEIRA", 1.0},
        {"P_APROVAR_DESBLOQUEIO_INATIVOS", 0.0},
        {"P_APROVAR_DESBLOQ_INADIMPLENTE", 2.0}}},
      {"Delete from vorta_ven.parametros_nfe_contingencia p where p.id_param_nfe_contingencia = "
       ":id_param_nfe_contingencia",
       {{"ID_PARAM_NFE_CONTINGENCIA", 1.0}}},
      {"SELECT (CODIGO_ESPECIE||' - '||DESCRICAO) FROM VORTA_FIN.ESPECIE_TITULO WHERE "
       "SEQUENCIAL_ESPECIE_TITULO = :1",
       {{"1", 6.0}},
       1},
      {"SELECT (DESCRICAO) FROM VORTA_FIS.TIPO_IMPOSTO WHERE CODIGO_TIPO_IMPOSTO = :1",
       {{"1", 4.0}},
       1},
      {"select /*PRG#4512*/ ID_LAYOUT_EXP \"Código\", DESCRICAO \"Descrição\" from "
       "VORTA_VEN.LAYOUT_EXP WHERE ativo = 1",
       {},
       7},
      {"SELECT codigo_despesa \"Código\",        descricao \"Descrição\"      FROM "
       "vorta_fro.tipo_despesa    WHERE tipo_despesa = 'C'     ORDER BY codigo_despesa         ",
       {},
       2},
      {"SELECT ID_INTEGRACAO_API \"Código\", NOME \"Nome\" FROM VORTA_MAT.INTEGRACAO_API  ORDER BY "
       "NOME ",
       {},
       5},
      {"SELECT cl.codigo_cliente, cl.cgc, cl.razao_social\n  FROM vorta_fin.cliente cl\n WHERE "
       "cl.ativo_safe_trace =  1\n ORDER BY cl.razao_social ASC",
       {},
       -1},
      {"SELECT ATXT.ID_AUTO_TEXTO \"Código\",        ATXT.NOME  \"Descrição\",                   "
       "        ATXT.ASSUNTO \"Assunto\"                       FROM VORTA.AUTO_TEXTO ATXT        "
       "               WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 7            ORDER BY "
       "ATXT.ID_AUTO_TEXTO ASC                  ",
       {},
       1},
      {"SELECT RS.CODIGO_REPRESENTANTE \"Código\",        RS.NOME_FANTASIA \"Fantasia\",        "
       "RS.CGC_CPF \"CPF/CNPJ\"   FROM VORTA_FIN.REPRESENTANTE RS ",
       {},
       3},
      {"SELECT TC.CODIGO_TIPO_CLIENTE \"Código\" ,         TC.DESCRICAO \"Descrição\"             "
       "FROM VORTA_FIN.TIPO_CLIENTE TC           order by tc.codigo_tipo_cliente          ",
       {},
       3},
      {"SELECT T.ID_CLIENTE_TAMANHO \"Código\" ,          T.DESCRICAO \"Descrição\"             "
       "FROM VORTA_FIN.CLIENTE_TAMANHO T        order by T.ID_CLIENTE_TAMANHO           ",
       {},
       3},
      {"SELECT C.ID_TIPO_ATENDIMENTO \"Código\",                C.DESCRICAO  \"Descrição\"        "
       "          FROM VORTA_VEN.TIPO_ATENDIMENTO C             ORDER BY C.ID_TIPO_ATENDIMENTO    "
       "            ",
       {},
       3},
      {"SELECT C.ID_CLIENTE_NIVEIS \"Código\",                C.DESCRICAO  \"Descrição\"          "
       "         FROM VORTA_FIN.CLIENTE_NIVEIS C            ORDER BY C.ID_CLIENTE_NIVEIS          "
       "     ",
       {},
       3},
      {"SELECT P.ID_PUBLICO_VENDAS \"Código\",                P.DESCRICAO  \"Descrição\"          "
       "      FROM VORTA_VEN.PUBLICO_VENDAS P             ORDER BY P.ID_PUBLICO_VENDAS          "
       "      ",
       {},
       4},
      {"SELECT IA.ID_INTEGRACAO_API \"Código\",        IA.NOME \"Descrição\"   FROM "
       "VORTA_MAT.INTEGRACAO_API IA ",
       {},
       5},
      {"SELECT cl.codigo_cliente \"Código\", cl.cgc \"CNPJ\", cl.razao_social \"Razão Social\"  "
       "FROM vorta_fin.cliente cl  WHERE cl.ativo_safe_trace = 0  ORDER BY cl.razao_social ASC",
       {},
       -1},
      {"BEGIN\n  UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = :ATIVO_SAFE_TRACE WHERE "
       "CODIGO_CLIENTE = :CODIGO_CLIENTE;\n  COMMIT;\nEND;",
       {{"ATIVO_SAFE_TRACE", 1.0}, {"CODIGO_CLIENTE", 2.0}}},
      {"Select /*PRG# 5998*/ ativa, visivel_financeiro from vorta_fis.conta_contabil \n Where "
       "conta = :conta ",
       {{"CONTA", "2102"}},
       1},
      {"SELECT SEQUENCIAL_CONTA_CORRENTE  \n  FROM VORTA_FIN.CONTA_CORRENTE   \n WHERE "
       "NUMERO_CONTA    = :CONTA   \n   AND CODIGO_EMPRESA  = :EMPRESA ",
       {{"CONTA", "0012345"}, {"EMPRESA", 1.0}},
       1},
      {"SELECT F.USERNAME \"Usuário\" FROM VORTA_RH.FUNCIONARIO F WHERE F.USERNAME IS NOT NULL AND "
       "F.CODIGO_EMPRESA = :CODIGO_EMPRESA  AND NOT EXISTS(SELECT 1 FROM "
       "VORTA_VEN.USUARIO_EXCECAO_HORARIO UE WHERE UE.USUARIO = F.USERNAME)",
       {{"CODIGO_EMPRESA", 1.0}},
       1},
      {"UPDATE VORTA_FIS.EMPRESA \n SET PARTICIPA_CREDITO_COBRANCA = :PARTICIPA_CREDITO_COBRANCA\n "
       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"PARTICIPA_CREDITO_COBRANCA", 0.0}, {"CODIGO_EMPRESA", 2.0}}},
      {" BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_ACUMULO_CLIENTE(:CLIENTE, "
       ":DATA_INICIO, :DATA_FIM);\n  COMMIT; end;",
       {{"CLIENTE", 0.0}, {"DATA_INICIO", day.addDays(-30)}, {"DATA_FIM", day}}},
      {" BEGIN VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.CALCULA_MAIOR_EXPOSICAO(:CLIENTE, "
       ":DATA_BASE);\n  COMMIT; end;",
       {{"CLIENTE", 3.0}, {"DATA_BASE", day}}},
      {"SELECT pexped.ID_PARAMETRO_ESTACAO_EXPEDICAO, pexped.PERMITE_CARNE_COM_OSSO, "
       "pexped.PERMITE_CAIXARIA, bal.estacao, bal.nome_alias FROM "
       "VORTA_VEN.PARAMETROS_ESTACAO_EXPEDICAO pexped, VORTA_PCP.PARAMETRO_BALANCA bal WHERE "
       "bal.ID_PARAMETRO_BALANCA = pexped.ID_PARAMETRO_BALANCA and pexped.codigo_empresa = "
       ":codigo_empresa and ((:filtra_carne_osso = 0) or ((:filtra_carne_osso = 1) and "
       "(pexped.permite_carne_com_osso = :permite_carne_com_osso))) and ((:filtra_caixaria = 0) or "
       "((:filtra_caixaria = 1) and (pexped.permite_caixaria = :permite_caixaria))) ORDER BY "
       "bal.estacao",
       {{"CODIGO_EMPRESA", 1.0},
        {"FILTRA_CARNE_OSSO", 1.0},
        {"PERMITE_CARNE_COM_OSSO", 1.0},
        {"FILTRA_CAIXARIA", 0.0},
        {"PERMITE_CAIXARIA", 0.0}},
       1},
      {"SELECT PR.CODIGO_PRODUTO \n      , PR.DESCRICAO\n      , P.CODIGO_EMPRESA\n      , "
       "P.SEQUENCIAL_PRODUTO\n      , P.ID_PARAMETRO_EXPEDICAO_TENDAL\n  FROM "
       "VORTA_VEN.PARAMETRO_EXPEDICAO_TENDAL  P ,\n             VORTA_VEN.PRODUTO PR \nWHERE "
       "P.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO \n AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
       {{"CODIGO_EMPRESA", 1.0}},
       1},
      {" SELECT /*PRG 8882*/ \n               USUARIO, \n               DATA_ALTERACAO,\n          "
       "     SUBSTR(VALOR_ATUAL,1,255) VALOR_ANTERIOR,\n               VALOR_ATUAL VERSAO\n   FROM "
       "VORTA.PARAMETRO_LOG\n WHERE NOME_TABELA  = 'VORTA_VEN.PARAMETROS'\n      AND NOME_CAMPO   "
       "= "
       "'DADOS_ADICIONAIS_DANFE'\n      AND CHAVE_TABELA = 'CODIGO_EMPRESA: '||:EMPRESA\n  ORDER "
       "BY "
       "DATA_ALTERACAO DESC",
       {{"EMPRESA", 1.0}},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sql);
    // Jobs that the drop steps find (the job of company 2's largest-exposure and delinquency).
    Exec(db_,
         "INSERT OR IGNORE INTO DBA_JOBS (JOB, WHAT, INTERVAL, NEXT_DATE) VALUES "
         "(200001, 'begin null; end;', 'SYSDATE + 1', '2025-03-11 06:00:00'), "
         "(300, 'x', 'y', NULL), (301, 'x', 'y', NULL), (302, 'x', 'y', NULL)");
    Exec(db_,
         "UPDATE VORTA_VEN__PARAMETROS SET NUMERO_JOB_MAIOR_EXPOSICAO = 302, "
         "NUMERO_JOB_INADIMPLENCIA = 300 WHERE CODIGO_EMPRESA = 2 AND NUMERO_JOB_INADIMPLENCIA IS "
         "NULL");
    const auto rows = Run(QString::fromUtf8(c.sql), c.params);
    if (c.expectedRows >= 0) {
      EXPECT_EQ(static_cast<int>(rows.size()), c.expectedRows);
    }
  }
  // The side effects that later screens rely on.
  EXPECT_EQ(Scalar(db_, "SELECT VORTA_PKG_VORTA_GET_EMPRESA()").toInt(), 1);
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM DBA_JOBS WHERE JOB = 303").toInt(), 1);
  EXPECT_EQ(Scalar(db_,
                   "SELECT COUNT(*) FROM VORTA_VEN__PARAMETROS_NFE_CONTINGENCIA "
                   "WHERE ID_PARAM_NFE_CONTINGENCIA = 1")
                .toInt(),
            0);
  EXPECT_EQ(Scalar(db_, "SELECT COUNT(*) FROM ERPDB_CHAMADA_ROTINA").toInt(), 3);
}

// The browse screen's query: every stored column, the look-ups, the job dates and the derived
// columns, restricted to the permitted companies. SQLite joins at most 64 tables in one SELECT and
// the row has 128 look-ups, so each look-up is a scalar subquery (an outer join by another name).
TEST_F(ScreenSql, BrowseQueryOpensWithEveryLookup) {
  QStringList select{QStringLiteral("P.CODIGO_EMPRESA"), QStringLiteral("E.RAZAO_SOCIAL")};
  const auto columns = Rows(db_,
                            "SELECT name FROM pragma_table_info('VORTA_VEN__PARAMETROS') "
                            "WHERE name NOT IN ('CODIGO_EMPRESA', 'OBSERVACAO')");
  EXPECT_EQ(columns.size(), 518u);
  // Starting values and look-ups come from the column catalogue that the browse screen uses.
  std::map<QString, QString> starting;
  for (const auto& d : erp::parameters::ParametrosVendaReadDefaults()) {
    starting[d.column] = d.text ? QStringLiteral("'%1'").arg(d.value) : d.value;
  }
  for (const auto& row : columns) {
    const QString column = row[0].toString();
    const auto start = starting.find(column);
    select << (start == starting.end()
                   ? QStringLiteral("P.") + column
                   : QStringLiteral("NVL(P.%1, %2) %1").arg(column, start->second));
  }
  for (const auto& l : erp::parameters::AllLookups()) {
    if (l.innerJoin) continue;
    QString condition = QStringLiteral("L.%1 = P.%2").arg(l.key, l.column);
    if (l.column == u"MULTICTE_CONTA_CONTABIL") {
      condition += QStringLiteral(
          " AND (L.CODIGO_EMPRESA = P.CODIGO_EMPRESA OR L.CODIGO_EMPRESA IN (SELECT "
          "F.CODIGO_EMPRESA FROM VORTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = "
          "P.CODIGO_EMPRESA) OR NVL(P.MULTICTE_CONTA_CONTABIL,0) = 0)");
    }
    for (const auto& shown : l.shown) {
      select << QStringLiteral("(SELECT L.%1 FROM %2 L WHERE %3) %4")
                    .arg(shown.source, l.table, condition, shown.name);
    }
  }
  select << QStringLiteral(
      "CASE WHEN P.ID_AUTO_TEXTO_LIBERACAO_PRECO IS NULL THEN 0 ELSE 1 END "
      "UTILIZA_NOTIFICACAO_LIB_PRECO");
  for (const char* time : {"HORA_NOTIFICACAO_LEMBRETE_TIT", "HR_EXECUCAO_JOB_CANCEL_PEDIDO",
                           "HORA_BLOQUEIO_INADIMPLENCIA", "HR_EXECUCAO_MAIOR_EXPOSICAO"}) {
    select << QStringLiteral("substr(VORTA.CONVERTE_NUMERO_EM_HORAS(P.%1),1,10) DESC_%1").arg(time);
  }
  select << QStringLiteral(
      "(SELECT NVL(U.DBLINK, 'DBLink não cadastrado!') FROM VORTA_MAT.ALMOXARIFADO A LEFT JOIN "
      "VORTA.UNIDADE U ON U.CODIGO_EMPRESA = A.CODIGO_EMPRESA WHERE A.CODIGO_ALMOXARIFADO = "
      "P.ALMOXARIFADO_PRODUTO_1) DESCRICAO_DBLINK01");
  const QString sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(",\n  ")) +
                      QStringLiteral(
                          "\nFROM VORTA_VEN.PARAMETROS P\nINNER JOIN VORTA_FIS.EMPRESA E ON "
                          "P.CODIGO_EMPRESA = E.CODIGO_EMPRESA") +
                      QStringLiteral(
                          "\nWHERE P.CODIGO_EMPRESA IN (SELECT X.CODIGO_EMPRESA FROM "
                          "VORTA.EMPRESAS_PERMITIDAS X)\nORDER BY P.CODIGO_EMPRESA");
  const auto rows = Run(sql, {});
  ASSERT_EQ(rows.size(), 3u);
  // Company 1 reads its names and warehouse link through the look-ups.
  const int lookupsBefore = 2 + 518;
  EXPECT_EQ(rows[0][0].toString(), "1");
  EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Frigorífico Serra Azul Ltda."));
  EXPECT_EQ(rows[0].back().toString(), QStringLiteral("DBL_SERRA_AZUL_GYN"));
  EXPECT_GT(static_cast<int>(rows[0].size()), lookupsBefore + 128);
  // A user without company 3 does not see it.
  Exec(db_, "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 3");
  EXPECT_EQ(Run(sql, {}).size(), 2u);
}

}  // namespace
