// Refusals of two look-ups outside the billing tab that guard billing accounts and settlements:
// the anticipated-ICMS account of the ICMS tab and the receivable settlement type of the
// outbound-return tab, typed and saved with Grava. The exit is refused, the focus stays in the
// edit, and the row keeps its stored values.

#include <gtest/gtest.h>

#include "tests/support/TelaParametros.h"

namespace {

using erp::test::TelaParametros;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

TEST(IcmsDevolucaoRecusas, CodesTypedAndSavedAreHeldToTheirChecks) {
  struct Case {
    const char* edit;
    const char* texto;
    const char* message;
    const char* stored;  // the stored column that must keep its value
  };
  // Account 2 is active but hidden from the financial module; settlement type 5 compensates
  // payables only.
  const Case cases[] = {
      {"DBEdit85", "2", "Conta não permitida para Financeiro!!", "CONTA_CONTABIL_ICMSST_ANT"},
      {"DBEDT_BaixaReceber", "5",
       "Tipo de Baixa Receber não localizado ou não permitido para a Operação!",
       "TIPO_BAIXA_COMPEN_DEV_RECEBER"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    TelaParametros tela;
    const QString stored = QString::fromLatin1(c.stored);
    const QString antes = tela.Gravado(1, stored);
    const QString nome = QString::fromLatin1(c.edit);
    tela.Altera(1, [&](Editor& e) {
      TelaParametros::OlhaPara(e, nome);
      QWidget* edit = e.Controle(nome);
      ASSERT_TRUE(edit->isEnabled());
      edit->setFocus(Qt::OtherFocusReason);
      erp::ui::EditBinding::Of(edit)->SetText(QString::fromLatin1(c.texto));
      tela.messages.Clear();
      e.B_Grava->click();
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_EQ(tela.messages.Texts().size(), 1u);
      EXPECT_TRUE(e.isVisible()) << "the save stops";
      EXPECT_EQ(TelaParametros::Focado(e), nome);
    });
    EXPECT_EQ(tela.Gravado(1, stored), antes);
  }
}

}  // namespace
