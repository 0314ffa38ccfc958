// The order tab's refusals as its user meets them: the window of an order-hour exception typed in
// its dialog and saved, while the company's hour rule is on (minutes count, not only hours), and
// the removal of an exception by a user without the delete right; unticking the price-table filter
// by company while tables of different companies share a number.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>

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

// Unticking "Filtrar Tabelas de Preço por Empresa" counts the numbers over every company's tables:
// 10 is both a table of company 1 and of company 2 in the demo, and the click is refused with both
// tables named; once company 2's table has a number of its own, the box clears and is saved so.
TEST(PedidoRecusas, UntickingThePriceTableFilterChecksEveryCompanysNumbers) {
  struct Case {
    const char* nome;
    const char* numeroDaSegunda;  // NUMERO_TABELA of company 2's table 10
    const char* message;          // null: accepted
  };
  const Case cases[] = {
      {"shared number", "10",
       "As Tabelas à seguir estão com número idênticos:\r-> 10 - Tabela varejo Goiás\r-> 10 - "
       "Tabela varejo Triângulo Mineiro\r\rVocê não pode ter \"Tabelas de Preço\" com mesmo "
       "número desmarcando a opção \"Filtrar Tabela de Preço por Empresa\"."},
      {"numbers of their own", "30", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nome);
    TelaParametros tela;
    tela.module.Exec(QStringLiteral("UPDATE VORTA_VEN.TABELA_PRECO SET NUMERO_TABELA = %1 WHERE "
                                    "CODIGO_EMPRESA = 2 AND NUMERO_TABELA = 10")
                         .arg(QString::fromLatin1(c.numeroDaSegunda)));
    tela.Grava(1, QStringLiteral("TABELA_PRECO_DESCENTRALIZADA = 1"));
    tela.Altera(1, [&](Editor& e) {
      auto* filtro = e.ControleAs<QCheckBox>(QStringLiteral("chkTabelaPrecoDescentralizada"));
      TelaParametros::OlhaPara(e, QStringLiteral("chkTabelaPrecoDescentralizada"));
      ASSERT_TRUE(filtro->isChecked());
      filtro->setFocus(Qt::MouseFocusReason);
      filtro->click();
      if (c.message) {
        ASSERT_EQ(tela.messages.Shown().size(), 1u);
        EXPECT_EQ(tela.messages.Shown()[0].kind, MessageKind::Warning);
        EXPECT_EQ(tela.messages.Shown()[0].caption, QStringLiteral(".:: Advertência ::."));
        EXPECT_EQ(tela.messages.Shown()[0].text, QString::fromUtf8(c.message));
        return;
      }
      EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});
      EXPECT_FALSE(filtro->isChecked());
      e.B_Grava->click();
      EXPECT_FALSE(e.isVisible());
    });
    if (!c.message) {
      EXPECT_EQ(tela.Gravado(1, QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")), "0");
    }
  }
}

}  // namespace
