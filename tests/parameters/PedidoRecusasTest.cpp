// The order tab's refusals as its user meets them: the window of an order-hour exception typed in
// its dialog and saved, while the company's hour rule is on (minutes count, not only hours), and
// the removal of an exception by a user without the delete right.

#include <gtest/gtest.h>

#include <QAbstractButton>

#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoesHorario.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using erp::test::TelaParametros;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

const QString kMaria = QStringLiteral(
    "SELECT COUNT(*) FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO WHERE USUARIO = 'MARIA.SILVA'");

TEST(PedidoRecusas, AnHourExceptionWindowIsHeldToItsRules) {
  struct Case {
    const char* inicial;
    const char* final_;
    MessageKind kind;
    const char* message;  // null: stored
  };
  const Case cases[] = {
      {"10:30", "10:15", MessageKind::Error,
       "Hora inicial não pode ser maior que hora final. Por favor verifique!"},
      {"10:15", "10:15", MessageKind::Error,
       "Horário Inicial e Horário Final não podem ser iguais. Por favor verifique!"},
      {"", "10:15", MessageKind::Warning,
       "Foi ativado a regra de horário para digitação de pedidos, e o Horário Inicial não foi "
       "configurado, por favor verifique!"},
      {"10:15", "", MessageKind::Warning,
       "Foi ativado a regra de horário para digitação de pedidos, e o Horário Final não foi "
       "configurado, por favor verifique!"},
      {"10:15", "10:30", MessageKind::Error, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.inicial) + "-" + c.final_);
    TelaParametros tela;
    tela.Grava(1, QStringLiteral("ATIVA_HORARIO_PEDIDOS = 1"));
    bool aberto = false;
    tela.Altera(1, [&](Editor& e) {
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheExcecoesHorario&>(dialog);
        erp::ui::EditBinding::Of(d.edtUsuario)->SetText(QStringLiteral("MARIA.SILVA"));
        erp::ui::EditBinding::Of(d.cxdbHoraInicial)->SetText(QString::fromLatin1(c.inicial));
        erp::ui::EditBinding::Of(d.cxdbHoraFinal)->SetText(QString::fromLatin1(c.final_));
        tela.messages.Clear();
        d.B_Grava->click();
        aberto = d.isVisible();
        if (aberto) {
          erp::ui::ScriptedMessages closing;
          closing.Answers({Answer::No});
          d.B_Sair->click();
        }
      });
      e.ControleAs<QAbstractButton>(QStringLiteral("btnAdicionarHorarioPedido"))->click();
      EXPECT_EQ(hook.Count(), 1);
    });
    if (c.message) {
      EXPECT_EQ(tela.messages.Texts(c.kind), std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_TRUE(aberto) << "the dialog stays open on the row as typed";
      EXPECT_EQ(tela.Conta(kMaria), 0);
    } else {
      EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});
      EXPECT_FALSE(aberto);
      EXPECT_EQ(tela.Conta(kMaria), 1);
    }
  }
}

// A user without the delete right removes no exception through the dialog's button.
TEST(PedidoRecusas, RemovingAnHourExceptionNeedsTheDeleteRight) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("ATIVA_HORARIO_PEDIDOS = 1"));
  erp::db::ParamList p;
  p.Set(QStringLiteral("U"), tela.database.User());
  tela.module.Exec(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_DELETE = 1 WHERE USUARIO = :U"), p);
  const QString todas = QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO");
  const int antes = tela.Conta(todas);
  ASSERT_GT(antes, 0);
  tela.Altera(1, [&](Editor& e) {
    tela.messages.Answers({Answer::Yes, Answer::Yes});
    auto* exclui = e.ControleAs<QAbstractButton>(QStringLiteral("btnExcluirHorarioPedido"));
    if (!exclui->isEnabled()) return;
    exclui->click();
    EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
              std::vector<QString>{TCF_DetailGridXE::DeleteDeniedText()});
  });
  EXPECT_EQ(tela.Conta(todas), antes);
  EXPECT_EQ(tela.messages.Texts(MessageKind::Question), std::vector<QString>{});
}

}  // namespace
