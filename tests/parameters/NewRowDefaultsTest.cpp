// The starting values of a new parameter row, set when MainTable enters insert state: the values
// themselves, no database access, and a new row saved through the browse screen's New.

#include <gtest/gtest.h>

#include <QToolButton>
#include <memory>
#include <optional>

#include "globals/Global_Library.h"
#include "parameters/browse/U_ParametrosVenda.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "parameters/record/RegraDaColuna.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/Modal.h"
#include "tests/parameters/NovaLinhaAceitavel.h"
#include "tests/support/ConnectedModule.h"

namespace {

using erp::db::Value;

class NewRowDefaultsTest : public ::testing::Test {
 protected:
  Value Stored(int company, const char* column) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("c"), company);
    auto cursor = Db().OpenCursor(QStringLiteral("SELECT %1 FROM VORTA_VEN.PARAMETROS WHERE "
                                                 "CODIGO_EMPRESA = :c")
                                      .arg(QString::fromUtf8(column)),
                                  p);
    std::vector<Value> row;
    return cursor->Next(row) ? row[0] : Value();
  }

  erp::test::ConnectedModule module;
  erp::test::TempDatabase& database = module.database;
  erp::db::Connection& Db() { return module.Db(); }
  erp::ui::ScriptedMessages messages;
};

// Expected value as text; nullopt for an empty column.
struct Expected {
  const char* column;
  std::optional<const char*> value;
};

// One of each kind, the values the ERP's users see first on a new company.
const Expected kStartingValues[] = {
    {"CODIGO_EMPRESA", std::nullopt},  // chosen in the editor
    {"BLOQUEIO_CLIENTE_NOVO", "0"},
    {"PERCENTUAL_LIMITE_TROCA", "0"},
    {"IMPRIME_TIPO_NOTA", "0"},
    {"INTEGRACAO_CLIENTE_JCOM", "0"},  // a text column: neither "E" nor "P" is chosen
    {"HORA_SAIDA_FATURAMENTO", "0"},
    {"UTILIZA_NOTIFICACAO_LIB_PRECO", "0"},
    {"ROTEIRIZACAO_CROSSDOCKING", "0"},
    {"EXIBE_OPCAO_NAO_ACEITA_ENCERRA", "1"},
    {"IDENTIFICACAO_AMBIENTE_NFE", "1"},  // production
    {"FORMATO_IMPRESSAO_DANFE", "1"},     // portrait
    {"LAYOUT_EXPORTACAO_DADOS", "1"},
    {"PERMITE_CONTIGENCIA_FSDA", "1"},
    {"IDENTIFICACAO_AMBIENTE_CTE", "2"},  // homologation
    {"PESO_MINIMO_EXPEDICAO", "60"},
    {"PESO_MAXIMO_EXPEDICAO", "40"},
    {"PESO_LIMITE_EXPEDICAO", "100"},
    {"FILTRO_CATEGORIA_PEDIDO", "2"},
    {"CASA_DECIMAL_PESO_NFE", "2"},
    {"CASA_DECIMAL_QUANTIDADE_NFE", "4"},
    {"HORA_NOTIFICACAO_LEMBRETE_TIT", "0.25"},  // 06:00
    {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", "0.25"},
    {"HORA_BLOQUEIO_INATIVIDADE", std::nullopt},  // the other job hours start empty
    {"HR_EXECUCAO_MAIOR_EXPOSICAO", std::nullopt},
    {"NUMERO_JOB_CANCEL_PEDIDO", std::nullopt},
    {"DISTRIBUICAO_MARCHANT", "D"},
    {"ESPECIE_NOTA_FRETE", "CTRC"},
    {"SERIE", "1"},
    {"SERIE_NFE_SAI_PRODUTOR_RURAL", "1"},
    {"TARA_RECEPCAO", "B"},
    {"FRETE_PADRAO", "C"},
    {"TIPO_MONITORAMENTO", "DRI"},
    {"TIPO_VALIDACAO_DATA_ENTREGA", "R"},
    {"TIPO_DIAS_MAXIMO_ENTREGA", "C"},
    {"RECOLHIMENTO_FUNDEINFRA", "A"},
    {"VALIDAR_DUPLICIDADE_PEDIDO", "1"},
    {"RETENCAO_ICMS_FRETE_ALIQUOTA", std::nullopt},
    {"RETENCAO_ICMS_FRETE_CFOP", std::nullopt},
    {"EXPEDICAO_MANUAL_SIMPLIFICADA", std::nullopt},   // read with a start value, not started
    {"SITUACAO_CLIENTE_AUTO_BLOQUEIO", std::nullopt},  // no look-up key
    {"ROTINA_BLOQUEIO_INADIMPLENCIA", std::nullopt},   // no other text
};

TEST_F(NewRowDefaultsTest, ANewRowStartsWithItsStartingValuesAndNothingElse) {
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::db::Query& t = screen.MainTable;
  t.Insert();
  for (const Expected& e : kStartingValues) {
    SCOPED_TRACE(e.column);
    const Value v = t.FieldByName(QString::fromUtf8(e.column)).AsValue();
    if (e.value) {
      EXPECT_EQ(v.AsString(), QString::fromUtf8(*e.value));
    } else {
      EXPECT_TRUE(v.IsNull()) << v.AsString().toStdString();
    }
  }
  // The columns the catalogue gives a starting value, and the derived notification flag; every
  // other column of the row starts empty.
  int declared = 0;
  for (const auto& c : erp::parameters::AllColumns()) declared += c.newRowDefault.isEmpty() ? 0 : 1;
  int filled = 0;
  for (const auto& f : t.Fields()) filled += f->IsNull() ? 0 : 1;
  EXPECT_EQ(filled, declared + 1);
  t.Cancel();
}

// Each starting value is one its column can hold, as the row holds it, but the one the design
// starts outside its choices.
TEST_F(NewRowDefaultsTest, StartingValuesAreValuesTheirColumnsHold) {
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::db::Query& t = screen.MainTable;
  t.Insert();
  for (const auto& c : erp::parameters::AllColumns()) {
    if (c.newRowDefault.isEmpty()) continue;
    SCOPED_TRACE(c.name.toString().toStdString());
    const QString refusal =
        erp::parameters::RecusaDoValor(c, t.FieldByName(c.name.toString()).AsValue());
    if (c.name == u"INTEGRACAO_CLIENTE_JCOM") {
      EXPECT_FALSE(refusal.isEmpty());  // 0, neither "E" nor "P": no choice shown
    } else {
      EXPECT_EQ(refusal, QString());
    }
  }
  t.Cancel();
}

// Starting a row reads and writes nothing, so it works while the database is out of reach.
TEST_F(NewRowDefaultsTest, StartingARowTouchesNoDatabase) {
  TF_ParametrosVenda screen;
  screen.btnLocalizaClick();
  erp::db::Query& t = screen.MainTable;
  Db().ResetStatementCount();
  Db().FailStatement(1);
  t.Insert();
  EXPECT_EQ(Db().StatementCount(), 0);
  EXPECT_EQ(t.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE")).AsFloat(), 1);
  t.Cancel();
  Db().FailStatement(0);

  Db().Close();
  t.Insert();
  EXPECT_EQ(t.FieldByName(QStringLiteral("FRETE_PADRAO")).AsString(), QStringLiteral("C"));
  t.Cancel();
}

// New through the screen: the editor shows the new row with its starting values; saved for a
// company, the row is stored with them and the list is read again.
TEST_F(NewRowDefaultsTest, NewRowSavedThroughTheScreenStoresTheStartingValues) {
  TF_ParametrosVenda screen;
  screen.show();
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    erp::db::Query& t = screen.MainTable;
    EXPECT_EQ(t.State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Detalhes Parâmetros Módulo de Vendas"));
    t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(4);
    erp::test::AjustaLinhaNova(t);
    static_cast<TF_ParametrosVendaDetalhe&>(dialog).Grava();
    dialog.done(QDialog::Accepted);
  });
  screen.btnNovoClick();
  EXPECT_TRUE(screen.F_ParametrosVendaDetalhe.isNull());

  for (const Expected& e : kStartingValues) {
    const QString column = QString::fromUtf8(e.column);
    if (column == QLatin1String("CODIGO_EMPRESA") ||
        column == QLatin1String("UTILIZA_NOTIFICACAO_LIB_PRECO") ||
        erp::test::AjustadaNaLinhaNova(column) ||
        column == QLatin1String("HR_EXECUCAO_MAIOR_ACUMULO") ||
        column == QLatin1String("HORA_BLOQUEIO_INATIVIDADE")) {
      // The key was chosen; the notification flag is derived, not stored; the test filled what
      // the save refuses; the save's checks turn the two null hours into 0.
      continue;
    }
    SCOPED_TRACE(e.column);
    const Value v = Stored(4, e.column);
    if (e.value) {
      EXPECT_EQ(v.AsString(), QString::fromUtf8(*e.value));
    } else {
      EXPECT_TRUE(v.IsNull()) << v.AsString().toStdString();
    }
  }
  // The list was read again and holds the new company with its name.
  ASSERT_TRUE(screen.MainTable.Locate(QStringLiteral("CODIGO_EMPRESA"), {Value(4)}));
  EXPECT_EQ(screen.MainTable.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
            QStringLiteral("Comercial Paineiras de Carnes Ltda."));
  EXPECT_EQ(screen.MainTable.RecordCount(), 4);
  screen.close();
}

// Closing the editor of a new row without saving: the question, No, nothing stored.
TEST_F(NewRowDefaultsTest, NewRowClosedWithoutSavingStoresNothing) {
  TF_ParametrosVenda screen;
  screen.show();
  const QString before = database.Dump();
  messages.Answers({erp::ui::Answer::No});
  erp::ui::ModalHookScope hook([](QDialog& dialog) { dialog.close(); });
  screen.btnNovoClick();
  EXPECT_EQ(messages.Texts().back(), QStringLiteral("Dados alterados. Deseja gravar o registro?"));
  EXPECT_EQ(database.Dump(), before);
  EXPECT_FALSE(screen.MainTable.IsEditing());
  EXPECT_EQ(screen.MainTable.RecordCount(), 3);
  screen.close();
}

// On an empty list the computed columns have no first row to take their kind from; the new
// row's values must still be stored as the columns' own types.
TEST_F(NewRowDefaultsTest, NewRowFromAnEmptyListIsStoredWithItsValues) {
  Db().Execute(QStringLiteral(
      "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = 'TESTE' AND CODIGO_EMPRESA <> 4"));
  TF_ParametrosVenda screen;
  screen.show();
  ASSERT_TRUE(screen.MainTable.IsEmpty());
  erp::ui::ModalHookScope hook([&](QDialog& dialog) {
    screen.MainTable.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(4);
    erp::test::AjustaLinhaNova(screen.MainTable);
    static_cast<TF_ParametrosVendaDetalhe&>(dialog).Grava();
    dialog.done(QDialog::Accepted);
  });
  screen.btnNovoClick();
  EXPECT_EQ(Stored(4, "HORA_SAIDA_FATURAMENTO").AsString(), QStringLiteral("0"));
  EXPECT_EQ(Stored(4, "CASA_DECIMAL_QUANTIDADE_NFE").AsString(), QStringLiteral("4"));
  EXPECT_EQ(Stored(4, "TIPO_VALIDACAO_DATA_ENTREGA").AsString(), QStringLiteral("R"));
  EXPECT_EQ(screen.MainTable.RecordCount(), 1);
  EXPECT_TRUE(screen.btnAltera->isEnabled());
  screen.close();
}

}  // namespace
