// The column rules on the real editor: every bound edit holds no more than its column, and a value
// that reached the row by any path other than typing (set by code here, as an import, a copy, a
// grid or a dialog would set it) is refused by the save with its setting and reason, storing
// nothing.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include "parameters/editor/PropertyGrids.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "platform/db/Errors.h"
#include "platform/ui/FieldBinding.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/support/TelaParametros.h"

namespace erp::parameters {
namespace {

using erp::db::Value;
using erp::test::TelaParametros;
using Editor = TelaParametros::Editor;

TEST(ValoresNasRegras, EveryBoundEditHoldsNoMoreThanItsColumn) {
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    int conferidos = 0;
    for (QLineEdit* edit : e.findChildren<QLineEdit*>()) {
      const auto* b = erp::ui::FieldBinding::Of(edit);
      if (!b || b->Source() != &e.dsMainTable) continue;
      const ColumnInfo* c = FindColumn(b->FieldName());
      if (!c || c->width == 0) continue;
      EXPECT_EQ(edit->maxLength(), c->width) << qPrintable(edit->objectName());
      ++conferidos;
    }
    EXPECT_GT(conferidos, 40);
  });
}

TEST(ValoresNasRegras, TheSaveRefusesAValueNoControlWouldTakeAndStoresNothing) {
  struct Caso {
    const char* coluna;
    Value valor;
    QString mensagem;
  };
  const QString comNul = QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b");
  const Caso casos[] = {
      {"PERCENTUAL_LIMITE_TROCA", Value(-50),
       QStringLiteral("Limite Troca: O valor deve estar entre 0 e 100.")},
      {"PERCENTUAL_LIMITE_TROCA", Value(123456789012345678.0),
       QStringLiteral("Limite Troca: '123456789012345680' tem mais algarismos do que o campo "
                      "guarda (até 15 antes da vírgula).")},
      {"CONDICAO_DESCONTO", Value("Z"),
       QStringLiteral("Condição Desconto: 'Z' não é uma das opções: D (Detalhado), C (Por "
                      "Cliente).")},
      {"PEDIDO_TROCA_ROMANEIO", Value(7),
       QStringLiteral("Disponibilizar Pedidos de Troca no Romaneio: '7' não é um valor da "
                      "marcação: marcada grava 1, desmarcada 0.")},
      {"ALMOXARIFADO_PADRAO", Value(987654),
       QStringLiteral("Almoxarifado Padrão Venda: Atenção! Almoxarifado não cadastrado ou "
                      "inativo no sistema!")},
      {"HR_EXECUCAO_JOB_PONTUALIDADE", Value(5.75),
       QStringLiteral("Horário Execução: Atenção! Hora Inválida. Por favor verifique.")},
      // A text is held to its width and refused its NUL by the row itself, before anything else.
      {"LINK_BASE_CAMPANHA_VENDA", Value(QString(5000, QChar(u'x'))),
       QStringLiteral("O texto tem 5000 caracteres; o campo guarda até 255.")},
      {"LINK_BASE_CAMPANHA_VENDA", Value(comNul),
       QStringLiteral("O texto contém um caractere nulo, que não pode ser gravado.")},
      {"FRETE_PADRAO", Value("ab"),
       QStringLiteral("Modalidade de Frete Padrão: Código ab não cadastrado.")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.coluna);
    TelaParametros tela;
    const QString coluna = QString::fromLatin1(c.coluna);
    const QString antes = tela.Gravado(1, coluna);
    tela.Altera(1, [&](Editor& e) {
      QString recusa;
      try {
        TelaParametros::Define(e, coluna, c.valor);
        e.B_Grava->click();
        if (!tela.messages.Texts().empty()) recusa = tela.messages.Texts().front();
      } catch (const erp::db::ConversionError& erro) {
        recusa = erro.Message();
      }
      EXPECT_EQ(recusa, c.mensagem);
      EXPECT_TRUE(e.isVisible());
      EXPECT_TRUE(e.MainTable->IsEditing());
    });
    EXPECT_EQ(tela.Gravado(1, coluna), antes);
  }
}

// A row of a property grid obeys its column's rule before the value is written.
TEST(ValoresNasRegras, AGridRowRefusesWhatItsColumnCannotHold) {
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    auto* grade = e.ControleAs<erp::ui::PropertyGrid>(kExpeditionGrid.toString());
    ASSERT_NE(grade, nullptr);
    const QString linha = kExpeditionGrid.toString() + QStringLiteral("PESO_MINIMO_EXPEDICAO");
    ASSERT_NE(grade->Model().Row(linha), nullptr);
    const Value antes = e.MainTable->FieldByName(QStringLiteral("PESO_MINIMO_EXPEDICAO")).AsValue();
    EXPECT_FALSE(grade->Model().SetValueText(linha, QStringLiteral("150")));
    EXPECT_EQ(tela.messages.Texts(),
              std::vector<QString>{QStringLiteral("O valor deve estar entre 0 e 100.")});
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PESO_MINIMO_EXPEDICAO")).AsValue(), antes);
  });
}

}  // namespace
}  // namespace erp::parameters
