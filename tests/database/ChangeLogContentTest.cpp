// What the parameter change log holds after each kind of change, on the embedded file and on the
// shared server alike: one row per column whose value a change altered (numbers, texts, codes,
// dates, times, passwords masked, a value cleared or set from nothing, several columns at once, a
// new row's filled columns), with the user, the time, the table and the row's key; and every
// stored column of the row is recorded when it alone changes, and when all change at once.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/RegraDaColuna.h"
#include "platform/db/Connection.h"
#include "tests/support/PostgresTestServer.h"
#include "tests/support/TempDatabase.h"

namespace {

using erp::db::Connection;
using erp::db::ParamList;
using erp::db::Value;
using erp::parameters::ColumnInfo;
using erp::parameters::ColumnKind;

enum class Banco { Arquivo, Servidor };

std::vector<std::vector<Value>> Rows(Connection& c, const QString& sql) {
  std::vector<std::vector<Value>> rows;
  auto cursor = c.OpenCursor(sql);
  std::vector<Value> row;
  while (cursor->Next(row)) rows.push_back(row);
  return rows;
}

QString Texto(const Value& v) {
  return v.IsNull() ? QStringLiteral("<null>") : v.AsString();
}

const QDateTime kData(QDate(2024, 5, 6), QTime(7, 8, 9));

// The log's rows, "CAMPO=valor" in the order of the column names; every row checked for who,
// when, which table and which row.
QStringList Registro(Connection& c, const QString& usuario, int empresa) {
  const auto rows =
      Rows(c, QStringLiteral("SELECT NOME_CAMPO, VALOR_ATUAL, USUARIO, DATA_ALTERACAO, "
                             "NOME_TABELA, CHAVE_TABELA FROM VORTA.PARAMETRO_LOG "
                             "ORDER BY NOME_CAMPO, VALOR_ATUAL"));
  QStringList out;
  for (const auto& r : rows) {
    SCOPED_TRACE(Texto(r[0]).toStdString());
    EXPECT_EQ(Texto(r[2]).toStdString(), usuario.toUpper().toStdString());
    EXPECT_LE(std::abs(r[3].AsDateTime().secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(Texto(r[4]).toStdString(), "VORTA_VEN.PARAMETROS");
    EXPECT_EQ(Texto(r[5]).toStdString(),
              QStringLiteral("CODIGO_EMPRESA: %1").arg(empresa).toStdString());
    out << Texto(r[0]) + u'=' + Texto(r[1]);
  }
  return out;
}

struct Alteracao {
  const char* what;
  const char* sql;
  std::vector<std::pair<const char*, Value>> params;
  int empresa;
  std::vector<const char*> registro;  // "CAMPO=valor" in the order of the column names
  // Where the server writes a value otherwise (its NUMBER(p,s) keeps its decimals): the rows.
  std::vector<const char*> registroNoServidor = {};
};

// Each change runs on the demo row of company 1 (a new row of company 4 at the end), in order:
// a step starts from what the steps before it left.
const std::vector<Alteracao>& Alteracoes() {
  static const std::vector<Alteracao> cases = {
      {"a number",
       "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", 7.5}},
       1,
       {"PERCENTUAL_LIMITE_TROCA=7.5"}},
      {"the same number again is no change",
       "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", 7.5}},
       1,
       {}},
      {"a whole number",
       "UPDATE VORTA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", 1234}},
       1,
       {"SEQUENCIAL_TRANSPORTADORA=1234"}},
      {"a number of two decimals",
       "UPDATE VORTA_VEN.PARAMETROS SET VALOR_MINIMO_BOLETO = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", 1.5}},
       1,
       {"VALOR_MINIMO_BOLETO=1.5"},
       {"VALOR_MINIMO_BOLETO=1.50"}},
      {"a time of day kept as a fraction of the day",
       "UPDATE VORTA_VEN.PARAMETROS SET HR_EXECUCAO_JOB_PONTUALIDADE = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", 0.25}},
       1,
       {"HR_EXECUCAO_JOB_PONTUALIDADE=0.25"}},
      {"a text with accents and a quote",
       "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_NOTA_PAUTA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", "Frete d'água à vista"}},
       1,
       {"OBSERVACAO_NOTA_PAUTA=Frete d'água à vista"}},
      {"a code keeps its leading zero",
       "UPDATE VORTA_VEN.PARAMETROS SET TIPO_CARGA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", "03"}},
       1,
       {"TIPO_CARGA=03"}},
      {"a long text of several lines",
       "UPDATE VORTA_VEN.PARAMETROS SET DADOS_ADICIONAIS_DANFE = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", "Linha 1\r\nLinha 2"}},
       1,
       {"DADOS_ADICIONAIS_DANFE=Linha 1\r\nLinha 2"}},
      {"a date and time",
       "UPDATE VORTA_VEN.PARAMETROS SET DATA_INICIO_CONTROLE_FAT = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", kData}},
       1,
       {"DATA_INICIO_CONTROLE_FAT=2024-05-06 07:08:09"}},
      {"a value cleared",
       "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_NOTA_PAUTA = NULL WHERE CODIGO_EMPRESA = 1",
       {},
       1,
       {"OBSERVACAO_NOTA_PAUTA=<null>"}},
      {"a value set where there was none",
       "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_NOTA_PAUTA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", "De volta"}},
       1,
       {"OBSERVACAO_NOTA_PAUTA=De volta"}},
      {"an empty text is stored, and logged, as a cleared value",
       "UPDATE VORTA_VEN.PARAMETROS SET OBSERVACAO_NOTA_PAUTA = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", ""}},
       1,
       {"OBSERVACAO_NOTA_PAUTA=<null>"}},
      {"a password is logged masked, and its clearing as null",
       "UPDATE VORTA_VEN.PARAMETROS SET SENHA_SAFE_TRACE = :V WHERE CODIGO_EMPRESA = 1",
       {{"V", "s3nh@"}},
       1,
       {"SENHA_SAFE_TRACE=********"}},
      {"several columns in one change: the changed ones only",
       "UPDATE VORTA_VEN.PARAMETROS SET PERCENTUAL_LIMITE_TROCA = :P, SENHA_SAFE_TRACE = NULL, "
       "SEQUENCIAL_TRANSPORTADORA = SEQUENCIAL_TRANSPORTADORA, OBSERVACAO = :O, "
       "DATA_INICIO_CONTROLE_FAT = NULL, TIPO_CARGA = '03' WHERE CODIGO_EMPRESA = 1",
       {{"P", 12.25}, {"O", "Observação"}},
       1,
       {"DATA_INICIO_CONTROLE_FAT=<null>", "OBSERVACAO=Observação", "PERCENTUAL_LIMITE_TROCA=12.25",
        "SENHA_SAFE_TRACE=<null>"}},
      {"a new row records its filled columns",
       "INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_LIMITE_TROCA, "
       "OBSERVACAO_NOTA_PAUTA, DATA_INICIO_CONTROLE_FAT, SENHA_SAFE_TRACE, SERIE, TIPO_CARGA, "
       "VALOR_MINIMO_BOLETO) VALUES (4, :P, :T, :D, :S, NULL, '03', 2)",
       {{"P", 2.5}, {"T", "Nova"}, {"D", kData}, {"S", "segredo"}},
       4,
       {"CODIGO_EMPRESA=4", "DATA_INICIO_CONTROLE_FAT=2024-05-06 07:08:09",
        "OBSERVACAO_NOTA_PAUTA=Nova", "PERCENTUAL_LIMITE_TROCA=2.5", "SENHA_SAFE_TRACE=********",
        "TIPO_CARGA=03", "VALOR_MINIMO_BOLETO=2"},
       {"CODIGO_EMPRESA=4", "DATA_INICIO_CONTROLE_FAT=2024-05-06 07:08:09",
        "OBSERVACAO_NOTA_PAUTA=Nova", "PERCENTUAL_LIMITE_TROCA=2.5", "SENHA_SAFE_TRACE=********",
        "TIPO_CARGA=03", "VALOR_MINIMO_BOLETO=2.00"}},
  };
  return cases;
}

void CadaAlteracaoRegistraOQueMudou(Connection& c, const QString& usuario, Banco banco) {
  for (const Alteracao& k : Alteracoes()) {
    SCOPED_TRACE(k.what);
    c.Execute(QStringLiteral("DELETE FROM VORTA.PARAMETRO_LOG"));
    ParamList p;
    for (const auto& [name, value] : k.params) p.Set(QString::fromLatin1(name), value);
    EXPECT_EQ(c.Execute(QString::fromUtf8(k.sql), p), 1);
    const auto& esperado = banco == Banco::Servidor && !k.registroNoServidor.empty()
                               ? k.registroNoServidor
                               : k.registro;
    QStringList want;
    for (const char* row : esperado) want << QString::fromUtf8(row);
    EXPECT_EQ(Registro(c, usuario, k.empresa).join(u'\n').toStdString(),
              want.join(u'\n').toStdString());
  }
}

// A value the column's own rule takes, other than null.
Value UmValorAceito(const ColumnInfo& c) {
  const bool numero = c.sqlType.startsWith(u"NUMBER");
  auto tipado = [&](QStringView v) { return numero ? Value(v.toDouble()) : Value(v.toString()); };
  switch (c.kind) {
    case ColumnKind::Flag:
    case ColumnKind::FlagValues:
      return tipado(c.checkedValue);
    case ColumnKind::Choice:
    case ColumnKind::List:
      if (!c.values.empty()) return tipado(c.values.front().value);
      break;
    case ColumnKind::DayFraction:
      return 0.5;
    default:
      break;
  }
  if (c.valueType == erp::parameters::ValueType::DateTime) return kData;
  if (!numero) return Value("1");
  return std::min(std::max(1.0, c.least), c.greatest);
}

// Every stored column, set alone and all at once: each change names its column, and only it.
void CadaColunaRegistrada(Connection& c) {
  QStringList colunas, marcas;
  ParamList valores;
  for (const ColumnInfo& col : erp::parameters::AllColumns()) {
    if (col.name == u"CODIGO_EMPRESA") continue;
    const Value v = UmValorAceito(col);
    ASSERT_TRUE(erp::parameters::RecusaDoValor(col, v).isEmpty())
        << col.name.toString().toStdString();
    colunas << col.name.toString();
    marcas << u':' + col.name.toString();
    valores.Set(col.name.toString(), v);
  }
  ASSERT_GT(colunas.size(), 0);
  c.Execute(QStringLiteral("DELETE FROM VORTA.PARAMETRO_LOG"));
  // A new row with every column filled, each column then cleared alone, then all set at once.
  c.Execute(QStringLiteral("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, %1) VALUES (4, %2)")
                .arg(colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", "))),
            valores);
  for (const QString& coluna : colunas) {
    c.Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 = NULL WHERE CODIGO_EMPRESA = 4")
                  .arg(coluna));
  }
  QStringList todas;
  for (const QString& coluna : colunas) todas << coluna + QStringLiteral(" = :") + coluna;
  c.Execute(QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET %1 WHERE CODIGO_EMPRESA = 4")
                .arg(todas.join(QStringLiteral(", "))),
            valores);
  // Per column: set, cleared, set again.
  std::map<QString, QString> got;
  for (const auto& r :
       Rows(c, QStringLiteral("SELECT NOME_CAMPO, VALOR_ATUAL FROM VORTA.PARAMETRO_LOG WHERE "
                              "CHAVE_TABELA = 'CODIGO_EMPRESA: 4'"))) {
    got[Texto(r[0])] += r[1].IsNull() ? u'0' : u'1';
  }
  EXPECT_EQ(got[QStringLiteral("CODIGO_EMPRESA")], QStringLiteral("1"));
  got.erase(QStringLiteral("CODIGO_EMPRESA"));
  EXPECT_EQ(got.size(), static_cast<size_t>(colunas.size()));  // no other name
  for (const QString& coluna : colunas) {
    QString& marks = got[coluna];
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks.toStdString(), "011") << coluna.toStdString();
  }
}

TEST(ChangeLogContent, EachChangeRecordsWhatItChangedOnTheEmbeddedFile) {
  erp::test::TempDatabase banco;
  auto c = banco.Connect();
  CadaAlteracaoRegistraOQueMudou(*c, banco.User(), Banco::Arquivo);
}

TEST(ChangeLogContent, EachChangeRecordsWhatItChangedOnTheSharedServer) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server(/*loginAdministersRights=*/true);
  auto c = server.Connect();
  CadaAlteracaoRegistraOQueMudou(*c, server.User(), Banco::Servidor);
}

TEST(ChangeLogContent, EveryColumnIsRecordedOnTheEmbeddedFile) {
  erp::test::TempDatabase banco;
  auto c = banco.Connect();
  CadaColunaRegistrada(*c);
}

TEST(ChangeLogContent, EveryColumnIsRecordedOnTheSharedServer) {
  ERP_REQUIRE_POSTGRES();
  erp::testing::PostgresTestServer server(/*loginAdministersRights=*/true);
  auto c = server.Connect();
  CadaColunaRegistrada(*c);
}

}  // namespace
