// The SQL the screens send, as they send it: every statement of a session that opens the browse
// screen, saves companies through the editor (jobs created, shared, renewed and released, the DANFE
// text, the observation), inserts and deletes a row, is taken from the connection while it runs,
// then sent again, in the same order and with the same values, to a fresh copy of the database
// through the translation for the embedded database. A failure here means that the schema lacks
// an object or column the screens use, or that the translation is wrong.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDateTime>
#include <QElapsedTimer>
#include <QStringList>
#include <iostream>
#include <map>
#include <vector>

#include "DemoDatabase.h"
#include "parameters/browse/ParametrosConsulta.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/sql/Translator.h"
#include "platform/ui/LookupComboBinding.h"
#include "tests/parameters/NovaLinhaAceitavel.h"
#include "tests/support/PostgresTestServer.h"
#include "tests/support/TelaParametros.h"

using erp::testing::DemoDatabase;

namespace {

using Params = std::map<QString, QVariant>;

// Translates and runs one Oracle text on the handle; returns the rows of a query.
std::vector<std::vector<QVariant>> RunOracle(sqlite3* db, const QString& oracle,
                                             const Params& params) {
  std::shared_ptr<const erp::sql::Translation> t;
  try {
    t = erp::sql::TranslateForSqlite(oracle);
  } catch (const std::exception& e) {
    ADD_FAILURE() << "translation failed: " << e.what() << "\n" << oracle.toStdString();
    return {};
  }
  const auto reader = [&params](const QString& name) {
    const auto it = params.find(name.toUpper());
    return it == params.end() ? QVariant() : it->second;
  };
  switch (t->kind) {
    case erp::sql::Translation::Kind::NoOp:
      return {};
    case erp::sql::Translation::Kind::Block:
      try {
        erp::sql::EmbeddedServices::RunBlock(db, *t, reader);
      } catch (const std::exception& e) {
        ADD_FAILURE() << e.what() << "\n" << oracle.toStdString();
      }
      return {};
    case erp::sql::Translation::Kind::Statement:
      break;
  }
  sqlite3_stmt* stmt = nullptr;
  const QByteArray sql = t->sql.toUtf8();
  if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << "\n"
                  << oracle.toStdString() << "\n--> " << sql.constData();
    return {};
  }
  for (int i = 1; i <= sqlite3_bind_parameter_count(stmt); ++i) {
    const QString name = QString::fromUtf8(sqlite3_bind_parameter_name(stmt, i)).mid(1).toUpper();
    const QVariant v = reader(name);
    if (!params.count(name)) {
      ADD_FAILURE() << "no value for :" << name.toStdString() << "\n" << oracle.toStdString();
    }
    if (v.isNull()) {
      sqlite3_bind_null(stmt, i);
    } else if (v.typeId() == QMetaType::Double) {
      sqlite3_bind_double(stmt, i, v.toDouble());
    } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
      sqlite3_bind_int64(stmt, i, v.toLongLong());
    } else {
      const QByteArray text = v.toString().toUtf8();
      sqlite3_bind_text(stmt, i, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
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
    ADD_FAILURE() << sqlite3_errmsg(db) << "\n" << oracle.toStdString();
  }
  sqlite3_finalize(stmt);
  return rows;
}

// One statement as the connection received it.
struct Enviada {
  QString sql;
  Params params;
};

// The parameters as the connection binds them: names without case, empty text as null, dates as
// local ISO text.
Params Valores(const erp::db::ParamList& list) {
  Params out;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    QVariant v = list.At(i).value.ToVariant();
    if (v.typeId() == QMetaType::QDateTime) {
      v = v.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    } else if (v.typeId() == QMetaType::QString && v.toString().isEmpty()) {
      v = QVariant();
    }
    out[list.At(i).name.toUpper()] = v;
  }
  return out;
}

using Editor = TF_ParametrosVendaDetalhe;

TEST(ScreenSqlTest, EveryStatementTheScreensSendRunsOnAFreshDatabase) {
  std::vector<Enviada> enviadas;
  erp::test::TelaParametros tela(1, [&](erp::db::Connection& c) {
    c.OnStatement = [&](const QString& sql, const erp::db::ParamList& params) {
      enviadas.push_back({sql, Valores(params)});
    };
  });
  auto& messages = tela.messages;
  const auto define = [](Editor& e, const char* column, const erp::db::Value& value) {
    erp::test::TelaParametros::Define(e, QString::fromLatin1(column), value);
  };

  // Company 1: jobs of several kinds, the DANFE text and the observation.
  tela.Altera(1, [&](Editor& e) {
    define(e, "CANCELAR_AUT_PEDIDOS", 1);
    define(e, "DESC_HR_EXECUCAO_CANCEL_PED", "06:00");
    define(e, "PROCESSA_MAIOR_EXPOSICAO", 1);
    define(e, "DESC_HR_EXECUCAO_MEC", "02:00");
    define(e, "NOTIFICAR_TITULO_VENCENDO", 1);
    define(e, "ID_AUTO_TEXTO", 1);
    define(e, "DESC_HORA_NOTIF_LEMBRETE_TIT", "07:00");
    define(e, "PROCESSA_BLOQUEIO_AUTOMATICO", 1);
    define(e, "DESC_HR_EXECUCAO_INADIMPLE", "05:00");
    erp::test::TelaParametros::Digita(e, QStringLiteral("mmDados"), QStringLiteral("A\nB"));
    // The note is typed only while the automatic blocking is on (company 1 names its sector and
    // reason).
    define(e, "ATIVA_BLOQUEIO_DEVOLUCAO", 1);
    erp::test::TelaParametros::Digita(e, QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"),
                                      QStringLiteral("Observação"));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  // Company 2: the shared cancellation job at another time (renewed and propagated), and the
  // other shared kinds.
  messages.Answers({erp::ui::Answer::Yes, erp::ui::Answer::Yes});
  tela.screen->btnLocalizaClick();
  tela.Altera(2, [&](Editor& e) {
    define(e, "CANCELAR_AUT_PEDIDOS", 1);
    define(e, "DESC_HR_EXECUCAO_CANCEL_PED", "08:00");
    define(e, "ATIVA_POLITICA_PONTUALIDADE", 1);
    define(e, "DESC_HR_EXECUCAO_PONTUALIDADE", "09:00");
    define(e, "PROCESSA_BLOQUEIO_INATIVIDADE", 1);
    define(e, "QUANTIDADE_DIAS_DESBLOQUEADO", 30);
    define(e, "ULTIMA_COMPRA_REALIZADA", 90);
    define(e, "DESC_HR_EXECUCAO_INATIVIDADE", "10:00");
    define(e, "PROCESSA_MAIOR_ACUMULO", 1);
    define(e, "DESC_HR_EXECUCAO_MAC", "11:00");
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  // Company 1 again: the kinds turned off, their jobs released.
  tela.screen->btnLocalizaClick();
  tela.Altera(1, [&](Editor& e) {
    define(e, "CANCELAR_AUT_PEDIDOS", 0);
    define(e, "PROCESSA_MAIOR_EXPOSICAO", 0);
    define(e, "NOTIFICAR_TITULO_VENCENDO", 0);
    define(e, "PROCESSA_BLOQUEIO_AUTOMATICO", 0);
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  // A new row for company 4, then its deletion.
  tela.Novo([&](Editor& e) {
    auto* combo =
        static_cast<erp::ui::LookupComboBinding*>(erp::ui::FieldBinding::Of(e.DBLookupComboBox1));
    ASSERT_NE(combo, nullptr);
    combo->SetCurrentKey(erp::db::Value(4));
    e.DBLookupComboBox1CloseUp();
    erp::test::AjustaLinhaNova(*e.MainTable);
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  ASSERT_TRUE(tela.Linha().Locate(QStringLiteral("CODIGO_EMPRESA"), {erp::db::Value(4)}));
  messages.Answers({erp::ui::Answer::Yes});
  tela.screen->btnExcluiClick();
  EXPECT_TRUE(tela.Coluna(4, QStringLiteral("CODIGO_EMPRESA")).IsNull());
  for (const auto& m : messages.Shown()) {
    if (m.kind != erp::ui::MessageKind::Question) ADD_FAILURE() << m.text.toStdString();
  }

  // The session did what it is meant to show: each kind of statement was sent.
  QStringList textos;
  for (const Enviada& e : enviadas) textos << e.sql;
  for (const char* parte :
       {"SET_EMPRESA", "get_NO_UPDATE", "FROM VORTA.CONFIG_VORTA", "PERMISSAO_EMPRESA",
        "FROM VORTA_VEN.PARAMETROS P", "CRIAR_JOB_NOTIFICACAO", "DROP_JOB_NOTIFICACAO",
        "CRIAR_JOB_MAIOR_EXPOSICAO", "max(JOB)", "ATIVO_SAFE_TRACE", "SET DADOS_ADICIONAIS_DANFE",
        "SET OBSERVACAO", "INSERT INTO", "DELETE FROM", "VORTA.AUTO_TEXTO"}) {
    EXPECT_FALSE(textos.filter(QString::fromLatin1(parte), Qt::CaseInsensitive).isEmpty()) << parte;
  }

  // Sent again, in order, to a fresh copy of the database under the same login.
  erp::test::TempDatabase fresca;
  sqlite3* db = nullptr;
  ASSERT_EQ(
      sqlite3_open_v2(fresca.Path().toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
      SQLITE_OK);
  erp::sql::EmbeddedServices::Install(db, fresca.User(), fresca.Password());
  QElapsedTimer embedded;
  embedded.start();
  for (const Enviada& e : enviadas) {
    // The shared server's own routines (the jobs kept in step across companies a login cannot
    // read) are sent only when the screens run there.
    if (e.sql.contains(QLatin1String("ERPDB_"))) continue;
    SCOPED_TRACE(e.sql.toStdString());
    RunOracle(db, e.sql, e.params);
    if (HasFailure()) break;
  }
  const qint64 embeddedMs = embedded.elapsed();
  RecordProperty("statements_sent", static_cast<int>(enviadas.size()));
  RecordProperty("embedded_replay_ms", static_cast<int>(embeddedMs));
  sqlite3_close(db);

  // And to a fresh database on the PostgreSQL server, when one is given, through the module's
  // connection and the translation for PostgreSQL.
  if (erp::testing::PostgresTestServer::Address().isEmpty()) return;
  erp::testing::PostgresTestServer servidor;
  auto pg = servidor.Connect();
  QElapsedTimer postgres;
  postgres.start();
  for (const Enviada& e : enviadas) {
    SCOPED_TRACE(e.sql.toStdString());
    erp::db::ParamList params;
    for (const auto& [name, value] : e.params) params.Set(name, erp::db::Value::FromVariant(value));
    try {
      const auto t = erp::sql::TranslatePostgres(e.sql);
      const QString head = t->sql.trimmed().left(6).toUpper();
      if (t->kind == erp::sql::Translation::Kind::Statement && head == u"SELECT") {
        auto cursor = pg->OpenCursor(e.sql, params);
        std::vector<erp::db::Value> row;
        while (cursor->Next(row)) {
        }
      } else {
        pg->Execute(e.sql, params);
      }
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
  }
  const qint64 postgresMs = postgres.elapsed();
  RecordProperty("postgres_replay_ms", static_cast<int>(postgresMs));
  std::cout << "[ replay   ] " << enviadas.size() << " statements: embedded file " << embeddedMs
            << " ms, PostgreSQL " << postgresMs << " ms\n";
}

class ScreenSql : public DemoDatabase {
 protected:
  std::vector<std::vector<QVariant>> Run(const QString& oracle, const Params& params) {
    return RunOracle(db_, oracle, params);
  }
};

// The browse screen's query: every stored column, the look-ups, the job dates and the derived
// columns, restricted to the permitted companies. SQLite joins at most 64 tables in one SELECT and
// the row has well over a hundred look-ups, so each look-up is a scalar subquery (an outer join by
// another name).
TEST_F(ScreenSql, BrowseQueryOpensWithEveryLookup) {
  QStringList select{QStringLiteral("P.CODIGO_EMPRESA"), QStringLiteral("E.RAZAO_SOCIAL")};
  const auto columns = Rows(db_,
                            "SELECT name FROM pragma_table_info('VORTA_VEN__PARAMETROS') "
                            "WHERE name NOT IN ('CODIGO_EMPRESA', 'OBSERVACAO')");
  // Every catalogued column but the key, selected first.
  EXPECT_EQ(columns.size(), erp::parameters::AllColumns().size() - 1);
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
  const int lookupsBefore = 2 + static_cast<int>(columns.size());
  int outerLookups = 0;
  for (const auto& l : erp::parameters::AllLookups()) outerLookups += l.innerJoin ? 0 : 1;
  EXPECT_EQ(rows[0][0].toString(), "1");
  EXPECT_EQ(rows[0][1].toString(), QStringLiteral("Frigorífico Serra Azul Ltda."));
  EXPECT_EQ(rows[0].back().toString(), QStringLiteral("DBL_SERRA_AZUL_GYN"));
  EXPECT_GT(static_cast<int>(rows[0].size()), lookupsBefore + outerLookups);
  // A user without company 3 does not see it.
  Exec(db_, "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE CODIGO_EMPRESA = 3");
  EXPECT_EQ(Run(sql, {}).size(), 2u);
}

}  // namespace
