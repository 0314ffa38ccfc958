// Refusals of two look-ups outside the billing tab that guard billing accounts and settlements:
// the anticipated-ICMS account of the ICMS tab and the receivable settlement type of the
// outbound-return tab, typed and left. The exit is refused, the focus stays in the edit (the
// settlement type is emptied, the account kept for correction), and nothing is stored.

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
    const char* coluna;  // the code column of the edit
    const char* depois;  // what the refusal leaves in it
  };
  // Account 2 is active but hidden from the financial module; settlement type 5 compensates
  // payables only.
  const Case cases[] = {
      {"DBEdit85", "2", "Conta não permitida para Financeiro!!", "CONTA_CONTABIL_ICMSST_ANT",
       "CONTA", "2"},
      {"DBEDT_BaixaReceber", "5",
       "Tipo de Baixa Receber não localizado ou não permitido para a Operação!",
       "TIPO_BAIXA_COMPEN_DEV_RECEBER", "TIPO_BAIXA_COMPEN_DEV_RECEBER", ""},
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
      // Leaves the edit for the tab bar: the exit check refuses and keeps the focus.
      TelaParametros::OlhaPara(e, {});
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_EQ(tela.messages.Texts().size(), 1u);
      EXPECT_EQ(TelaParametros::Focado(e), nome);
      EXPECT_EQ(e.MainTable->FieldByName(QString::fromLatin1(c.coluna)).AsString(),
                QString::fromLatin1(c.depois));
    });
    EXPECT_EQ(tela.Gravado(1, stored), antes);
  }
}

}  // namespace
