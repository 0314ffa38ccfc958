// The integration tab's refusals as its user meets them: codes typed into the Safe Trace,
// pre-registration and Multi CT-e edits and left (the message, whether the focus stays, what the
// row keeps), the cost-object search without an account, and the Multi CT-e save checks with the
// control they send the user to.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>

#include "platform/db/Errors.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using erp::test::TelaParametros;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

void LigaMultiCte(Editor& e) {
  auto* box = e.ControleAs<QCheckBox>(QStringLiteral("ckbAtivarIntegracaoMultiCTe"));
  TelaParametros::OlhaPara(e, QStringLiteral("ckbAtivarIntegracaoMultiCTe"));
  if (!box->isChecked()) box->click();
}

struct Coluna_ {
  const char* nome;
  const char* valor;  // "" for null
};

// Each code typed and left: whether the exit is allowed, the message, where the focus is then
// (where a refusal sends the user to the edit that must be filled first) and the
// columns afterwards.
TEST(IntegracaoRecusas, TypedCodesAreCheckedOnExit) {
  struct Caso {
    const char* edit;
    std::vector<std::pair<const char*, const char*>> antes;  // edits typed and left first
    const char* codigo;
    bool sai;
    MessageKind kind;
    const char* mensagem;  // null: none
    const char* foco;      // null: not checked
    std::vector<Coluna_> colunas;
  };
  const Caso casos[] = {
      // Auto-text 2 belongs to another notification process.
      {"edtAutoTextoSafeTrace",
       {},
       "2",
       false,
       MessageKind::Warning,
       "ATENÇÃO! Auto Texto não localizado. Por favor verifique.",
       nullptr,
       {{"ID_AUTO_TEXTO_SAFE_TRACE", "2"}, {"DESC_AUTO_TEXTO_SAFE_TRACE", ""}}},
      {"edtAutoTextoSafeTrace",
       {},
       "7",
       true,
       MessageKind::Warning,
       nullptr,
       nullptr,
       {{"DESC_AUTO_TEXTO_SAFE_TRACE", "Liberação de preço"}}},
      // The agent and region checks tell the user and let the exit go.
      {"DBEditagente",
       {},
       "99",
       true,
       MessageKind::Error,
       "ATENÇÃO! Agente não localizado. Por favor verifique.",
       nullptr,
       {{"CODIGO_REPRESENTANTE", "99"}, {"NOME_FANTASIA_AGENTE", ""}}},
      {"DBEditagente",
       {},
       "2",
       true,
       MessageKind::Error,
       nullptr,
       nullptr,
       {{"NOME_FANTASIA_AGENTE", "Araguaia"}}},
      // Region 3 is not one of agent 1's.
      {"dbregiaovendaprecad",
       {{"DBEditagente", "1"}},
       "3",
       true,
       MessageKind::Error,
       "ATENÇÃO! Região de Venda não localizado. Por favor verifique.",
       nullptr,
       {{"SEQUENCIAL_REGIAO_VENDA", "3"}, {"DESCRICAO_REGIAO_VENDA", ""}}},
      {"dbregiaovendaprecad",
       {{"DBEditagente", "1"}},
       "2",
       true,
       MessageKind::Error,
       nullptr,
       nullptr,
       {{"DESCRICAO_REGIAO_VENDA", "Anápolis"}}},
      {"edtTipoCliente",
       {},
       "9",
       false,
       MessageKind::Warning,
       "Tipo Cliente não Cadastrado!",
       nullptr,
       {{"CODIGO_TIPO_CLIENTE", "9"}}},
      // A service type before any client type.
      {"edtTipoAtendimento",
       {{"edtTipoCliente", ""}},
       "1",
       false,
       MessageKind::Warning,
       "É Necessário informar o Tipo de Cliente!",
       "edtTipoCliente",
       {{"CODIGO_TIPO_CLIENTE", ""}, {"ID_TIPO_ATENDIMENTO", "1"}}},
      // Service type 4 has no items.
      {"edtTipoAtendimento",
       {{"edtTipoCliente", "1"}},
       "4",
       false,
       MessageKind::Warning,
       "Itens do Tipo de Atendimento não Cadastrado!",
       nullptr,
       {{"ID_TIPO_ATENDIMENTO", "4"}, {"ID_CLIENTE_METRAGEM", ""}}},
      {"edtTipoAtendimento",
       {{"edtTipoCliente", "1"}},
       "2",
       true,
       MessageKind::Warning,
       nullptr,
       nullptr,
       {{"DESCRICAO_TIPO_ATENDIMENTO", "Televendas"},
        {"ID_CLIENTE_METRAGEM", "1"},
        {"DESCRICAO_NIVEIS", "Bronze"}}},
      {"edtAPIIntegracaoMultiCTe",
       {},
       "99",
       true,
       MessageKind::Error,
       "ATENÇÃO! API Integração não localizad. Por favor verifique.",
       nullptr,
       {{"ID_INTEGRACAO_API_MULTI_CTE", "99"}, {"DESC_INTEGRACAO_API_MULTI_CTE", ""}}},
      {"edtAPIIntegracaoMultiCTe",
       {},
       "3",
       true,
       MessageKind::Error,
       nullptr,
       nullptr,
       {{"DESC_INTEGRACAO_API_MULTI_CTE", "Multi CT-e"}}},
      {"dbeCategoriaCTe",
       {},
       "99",
       false,
       MessageKind::Warning,
       "Categoria CTe não encontrada, por favor, verifique",
       nullptr,
       {{"MULTICTE_CATEGORIA", "99"}, {"DESCR_CATEGORIA_CTE", ""}}},
      {"dbeCategoriaCTeComplementar",
       {},
       "99",
       false,
       MessageKind::Warning,
       "Categoria CTe Complementar não encontrada, por favor, verifique",
       nullptr,
       {{"MULTICTE_COMP_CATEGORIA", "99"}, {"DESCR_CATEGORIA_CTE_COMPL", ""}}},
      {"dbeCategoriaCTeComplementar",
       {},
       "5",
       true,
       MessageKind::Warning,
       nullptr,
       nullptr,
       {{"DESCR_CATEGORIA_CTE_COMPL", "CT-e complementar"}}},
      {"dbeContaContabilMultiCteDistribuicaoFinanceira",
       {},
       "987654",
       false,
       MessageKind::Warning,
       "Conta Contábil não encontrada, por favor, verifique",
       nullptr,
       {{"MULTICTE_CONTA_CONTABIL", "987654"}, {"DESCR_CONTA_CONTABIL_MC", ""}}},
      // Account 2104 accepts only cost object 3: another object is refused and cleared.
      {"dbeObjetoCustoMultiCteDistribuicaoFinanceira",
       {{"dbeContaContabilMultiCteDistribuicaoFinanceira", "2104"}},
       "1",
       false,
       MessageKind::Warning,
       "O \"Objeto Custo\" informado não pode ser usado para a \"Conta Contábil\" informada.",
       nullptr,
       {{"MULTICTE_OBJETO_CUSTO", ""}, {"DESCR_OBJETO_CUSTO_MC", ""}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.codigo);
    TelaParametros tela;
    tela.module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1"));
    tela.module.Exec(QStringLiteral(
        "INSERT INTO VORTA_VEN.TIPO_ATENDIMENTO (ID_TIPO_ATENDIMENTO, DESCRICAO) VALUES (4, "
        "'Sem itens')"));
    tela.module.Exec(QStringLiteral(
        "INSERT INTO VORTA_RH.FUNCIONARIO (MATRICULA, USERNAME, NOME, VISUALIZAR_REGIOES) "
        "VALUES (99, USER, 'Teste', 1)"));
    tela.Grava(1, QStringLiteral("INTEGRA_SAFE_TRACE = 1"));
    ASSERT_EQ(
        tela.Altera(1,
                    [&](Editor& e) {
                      LigaMultiCte(e);
                      for (const auto& [edit, texto] : c.antes) {
                        ASSERT_TRUE(TelaParametros::DigitaESai(e, edit, texto)) << edit;
                      }
                      tela.messages.Clear();
                      EXPECT_EQ(TelaParametros::DigitaESai(e, c.edit, c.codigo), c.sai);
                      if (c.mensagem) {
                        EXPECT_EQ(tela.messages.Texts(c.kind),
                                  std::vector<QString>{QString::fromUtf8(c.mensagem)});
                      } else {
                        EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{});
                      }
                      if (c.foco) {
                        EXPECT_EQ(TelaParametros::Focado(e), QString::fromLatin1(c.foco));
                      }
                      for (const Coluna_& col : c.colunas) {
                        EXPECT_EQ(TelaParametros::Coluna(e, col.nome), QString::fromUtf8(col.valor))
                            << col.nome;
                      }
                    }),
        1);
  }
}

// A client type that does not exist is refused each time the edit is left, not only the first.
TEST(IntegracaoRecusas, AnUnknownClientTypeIsRefusedEveryTime) {
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    for (int vez = 0; vez < 2; ++vez) {
      SCOPED_TRACE(vez);
      tela.messages.Clear();
      EXPECT_FALSE(TelaParametros::DigitaESai(e, "edtTipoCliente", "9"));
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QStringLiteral("Tipo Cliente não Cadastrado!")});
    }
  });
}

// The cost-object search needs an account first: it says so and opens no list.
TEST(IntegracaoRecusas, TheCostObjectSearchNeedsAnAccount) {
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    LigaMultiCte(e);
    TelaParametros::Define(e, QStringLiteral("MULTICTE_CONTA_CONTABIL"), Value());
    tela.messages.Clear();
    const QStringList offered = TelaParametros::EscolheNaPesquisa(
        [&] {
          e.ControleAs<QAbstractButton>(
               QStringLiteral("sbObjetoCustoMultiCteDistribuicaoFinanceira"))
              ->click();
        },
        QStringLiteral("Código"), Value());
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
              std::vector<QString>{QStringLiteral("Informe o campo \"Conta Contábil\".")});
  });
}

// With Multi CT-e on, the save needs both categories (and sends the user to the first one
// missing), then the account, then a cost object for an account with cost centres.
TEST(IntegracaoRecusas, SavingMultiCteNeedsCategoriesAccountAndCostObject) {
  struct Caso {
    const char* gravado;
    const char* mensagem;
    const char* foco;  // null: not checked
  };
  const char* kCategorias =
      "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar os campos "
      "\"Categoria CTe\" e \"Categoria CTe Complementar\".";
  const Caso casos[] = {
      {"MULTICTE_CATEGORIA = NULL, MULTICTE_COMP_CATEGORIA = NULL", kCategorias, "dbeCategoriaCTe"},
      {"MULTICTE_CATEGORIA = 3, MULTICTE_COMP_CATEGORIA = NULL", kCategorias,
       "dbeCategoriaCTeComplementar"},
      {"MULTICTE_CATEGORIA = 3, MULTICTE_COMP_CATEGORIA = 5, MULTICTE_CONTA_CONTABIL = NULL",
       "Ao marcar o parâmetro \"Ativar Integração Multi CTe\" é obrigatório informar o campo "
       "\"Conta Contábil\".",
       nullptr},
      {"MULTICTE_CATEGORIA = 3, MULTICTE_COMP_CATEGORIA = 5, MULTICTE_CONTA_CONTABIL = 2104, "
       "MULTICTE_OBJETO_CUSTO = NULL",
       "É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" informada na aba "
       "\"Integração -> Multi CTe\".",
       nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.gravado);
    TelaParametros tela;
    tela.Grava(1, QStringLiteral("ATIVAR_INTEGRACAO_MULTI_CTE = 1, ID_INTEGRACAO_API_MULTI_CTE = "
                                 "3, CODIGO_FILIAL_INTEG_MULTI_CTE = '10', %1")
                      .arg(QString::fromLatin1(c.gravado)));
    tela.Altera(1, [&](Editor& e) {
      ASSERT_TRUE(
          e.ControleAs<QCheckBox>(QStringLiteral("ckbAtivarIntegracaoMultiCTe"))->isChecked());
      TelaParametros::OlhaPara(e, QString());
      tela.messages.Clear();
      e.B_Grava->click();
      EXPECT_TRUE(e.isVisible());
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QString::fromUtf8(c.mensagem)});
      if (c.foco) {
        EXPECT_EQ(TelaParametros::Focado(e), QString::fromLatin1(c.foco));
      }
    });
  }
}

}  // namespace
