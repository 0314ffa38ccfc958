// The product-reception, ICMS, sanitary-certificate and outbound-return tabs through the real
// editor opened by the real browse screen on a copy of the demo database: their enabling rules,
// what their switches empty or fill, the ledger-account rule of the ICMS tab, the reception
// permission list and the certificate notes checked in the database, and the two dialogs
// (certificate notes, suppliers by state).

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheCertificadoInspecao.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheFornecedorUF.h"
#include "parameters/editor/tabs/RecepcaoProdutos.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/LookupComboBinding.h"
#include "platform/ui/MemoBinding.h"
#include "tests/parameters/NovaLinhaAceitavel.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

class RecepcaoIcmsCertificadoTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  static Value Col(Editor& e, const char* column) {
    return e.MainTable->FieldByName(QString::fromLatin1(column)).AsValue();
  }
  static QString Texto(Editor& e, const char* column) {
    return e.MainTable->FieldByName(QString::fromLatin1(column)).AsString();
  }
  static void Clica(Editor& e, const char* box) {
    OlhaPara(e, QString::fromLatin1(box));
    e.ControleAs<QAbstractButton>(QString::fromLatin1(box))->click();
  }
  // Types into the look-up code edit and leaves it; false when leaving was refused.
  static bool DigitaESai(Editor& e, const char* edit, const QString& text) {
    auto* b = erp::ui::EditBinding::Of(e.Controle(QString::fromLatin1(edit)));
    b->SetText(text);
    try {
      b->RunExit();
      return true;
    } catch (const erp::db::SilentAbort&) {
      return false;
    }
  }
  static bool Habilitado(Editor& e, const char* nome) {
    QWidget* w = e.Controle(QString::fromLatin1(nome));
    if (!w) {
      ADD_FAILURE() << "sem controle " << nome;
      return false;
    }
    // An edit shows its state in its colour too.
    if (qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(erp::ui::EditColourOf(w) == erp::ui::EditColour::Window, w->isEnabled()) << nome;
    }
    return w->isEnabled();
  }
  static bool Visivel(Editor& e, const char* nome) {
    QWidget* w = e.Controle(QString::fromLatin1(nome));
    if (!w) ADD_FAILURE() << "sem controle " << nome;
    return w && !w->isHidden();
  }
};

// --- Rules that follow the row ------------------------------------------------------------------

enum class Estado { Habilitado, Visivel };

struct CasoRegra {
  const char* linha;   // the row as stored
  const char* coluna;  // the column then changed (a click, or code setting it)
  double para;
  std::vector<const char*> controles;
  Estado estado;
  bool aoMostrar;
  bool depois;
};

TEST_F(RecepcaoIcmsCertificadoTest, RulesFollowTheRowShownAndEveryChange) {
  const CasoRegra casos[] = {
      {"PALLETIZA_AUTOMATICO_RECEPCAO = 0",
       "PALLETIZA_AUTOMATICO_RECEPCAO",
       1,
       {"lblPallet", "dbPalletRecepcaoPrd", "btnPsqPallet"},
       Estado::Habilitado,
       false,
       true},
      {"UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 1",
       "UTILIZA_ALMOX_PADRAO_RECEPCAO",
       0,
       {"lblAlmoxarifadoPadrao", "edtAlmoxarifadoPadrao", "btnAlmoxarifadoPadrao"},
       Estado::Habilitado,
       true,
       false},
      {"FORMA_DEVOLUCAO_PALLET = 0",
       "FORMA_DEVOLUCAO_PALLET",
       1,
       {"rdgFormaDevolucao"},
       Estado::Habilitado,
       false,
       true},
      // A row whose blocking is on opens sector, reason and note without a click.
      {"ATIVA_BLOQUEIO_DEVOLUCAO = 1",
       "ATIVA_BLOQUEIO_DEVOLUCAO",
       0,
       {"Edit_CodigoSetor", "Edt_CodigoMotivoBloqueio", "SpB_SetorResponsavel",
        "SpB_MotivoBloqueio"},
       Estado::Habilitado,
       true,
       false},
      {"INCLUI_ICMS_ANTECIPADO_RECEBER = 0",
       "INCLUI_ICMS_ANTECIPADO_RECEBER",
       1,
       {"DBCheckBox68"},
       Estado::Habilitado,
       false,
       true},
      {"GERAR_TITULO_RECEBER_SEPARADO = 1, DIA_VENCIMENTO_TITULO = 10",
       "GERAR_TITULO_RECEBER_SEPARADO",
       0,
       {"Label106", "DBEdit98"},
       Estado::Visivel,
       true,
       false},
      {"ABATIMENTO_TITULO_DEVOLUCAO = 0",
       "ABATIMENTO_TITULO_DEVOLUCAO",
       1,
       {"lblTipoBaixa", "DBEdit23", "b_BaixaDev", "DBText14"},
       Estado::Visivel,
       false,
       true},
  };
  for (const CasoRegra& c : casos) {
    SCOPED_TRACE(c.linha);
    Grava(1, QString::fromLatin1(c.linha));
    Altera(1, [&](Editor& e) {
      const auto estado = [&](const char* nome) {
        return c.estado == Estado::Visivel ? Visivel(e, nome) : Habilitado(e, nome);
      };
      for (const char* nome : c.controles) {
        EXPECT_EQ(estado(nome), c.aoMostrar) << nome << " ao mostrar";
      }
      Define(e, QString::fromLatin1(c.coluna), Value(c.para));
      for (const char* nome : c.controles) {
        EXPECT_EQ(estado(nome), c.depois) << nome << " depois";
      }
    });
  }
  // The note of the blocking is read-only while the blocking is off.
  Grava(1, QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO = 0"));
  Altera(1, [&](Editor& e) {
    auto* memo = e.ControleAs<QPlainTextEdit>(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"));
    EXPECT_TRUE(memo->isReadOnly());
    Clica(e, "CkB_AtivaBloqueioAutomaticoEtiquetas");
    EXPECT_FALSE(memo->isReadOnly());
  });
}

// --- What the switches empty, keep or fill -------------------------------------------------------

TEST_F(RecepcaoIcmsCertificadoTest, SwitchesKeepOrEmptyWhatDependsOnThem) {
  // Palletizing off keeps the pallet number; a click on a box sharing its rule stores a null flag
  // as off.
  Grava(1, QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO = 1, ID_PALLET_RECEPCAO_PRODUTO = 7"));
  Altera(1, [&](Editor& e) {
    Clica(e, "DbCbPalletizaAutomatico");
    EXPECT_EQ(Col(e, "PALLETIZA_AUTOMATICO_RECEPCAO"), Value(0));
    EXPECT_EQ(Col(e, "ID_PALLET_RECEPCAO_PRODUTO").AsInteger(), 7);
    EXPECT_FALSE(Habilitado(e, "dbPalletRecepcaoPrd"));
  });
  Grava(1, QStringLiteral("PALLETIZA_AUTOMATICO_RECEPCAO = NULL"));
  Altera(1, [&](Editor& e) {
    EXPECT_TRUE(Col(e, "PALLETIZA_AUTOMATICO_RECEPCAO").IsNull());
    Clica(e, "chkUtilizarDataAtualBO");
    EXPECT_EQ(Col(e, "PALLETIZA_AUTOMATICO_RECEPCAO"), Value(0));
  });

  // The default warehouse switched off empties it; on again, it stays empty. A row shown with
  // the switch off and a warehouse left in it loses the warehouse.
  Grava(1, QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, ALMOXARIFADO_PADRAO_RECEPCAO = 1"));
  Altera(1, [&](Editor& e) {
    EXPECT_FALSE(Texto(e, "DESCRICAO_ALMOX_DEFAULT").isEmpty());
    Clica(e, "ckbUtilizaAlmoxarifadoPadrao");
    EXPECT_TRUE(Col(e, "ALMOXARIFADO_PADRAO_RECEPCAO").IsNull());
    EXPECT_TRUE(Col(e, "DESCRICAO_ALMOX_DEFAULT").IsNull());
    Clica(e, "ckbUtilizaAlmoxarifadoPadrao");
    EXPECT_EQ(Col(e, "UTILIZA_ALMOX_PADRAO_RECEPCAO"), Value(1));
    EXPECT_TRUE(Col(e, "ALMOXARIFADO_PADRAO_RECEPCAO").IsNull());
    EXPECT_TRUE(Habilitado(e, "edtAlmoxarifadoPadrao"));
  });
  Grava(1, QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO = 0, ALMOXARIFADO_PADRAO_RECEPCAO = 1"));
  Altera(1, [&](Editor& e) { EXPECT_TRUE(Col(e, "ALMOXARIFADO_PADRAO_RECEPCAO").IsNull()); });

  // The return pallet form keeps its value while it is not in use.
  Grava(1, QStringLiteral("FORMA_DEVOLUCAO_PALLET = 1, MONTAR_PALLET_DEVOLUCAO = 1"));
  Altera(1, [&](Editor& e) {
    Clica(e, "chbFormaDevolucao");
    EXPECT_FALSE(Habilitado(e, "rdgFormaDevolucao"));
    EXPECT_EQ(Col(e, "MONTAR_PALLET_DEVOLUCAO").AsInteger(), 1);
  });

  // The receivable title: "Incluir" off on screen switches the separate title off and empties its
  // due days; the separate title off empties them too; the settlement type hidden keeps its code.
  Grava(1, QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER = 1, GERAR_TITULO_RECEBER_SEPARADO = 1, "
                          "DIA_VENCIMENTO_TITULO = 10, ABATIMENTO_TITULO_DEVOLUCAO = 1"));
  Altera(1, [&](Editor& e) {
    EXPECT_TRUE(Visivel(e, "DBEdit98"));
    Clica(e, "DBcheckIncluiICMSAntecipado");
    EXPECT_EQ(Col(e, "GERAR_TITULO_RECEBER_SEPARADO"), Value(0));
    EXPECT_TRUE(Col(e, "DIA_VENCIMENTO_TITULO").IsNull());
    EXPECT_FALSE(Visivel(e, "DBEdit98"));
    EXPECT_FALSE(Habilitado(e, "DBCheckBox68"));
    const Value baixa = Col(e, "CODIGO_BAIXA_DEVOLUCAO");
    EXPECT_FALSE(baixa.IsNull());
    Clica(e, "DBCheckBox16");
    EXPECT_FALSE(Visivel(e, "DBEdit23"));
    EXPECT_EQ(Col(e, "CODIGO_BAIXA_DEVOLUCAO"), baixa);
  });
  Grava(1, QStringLiteral("INCLUI_ICMS_ANTECIPADO_RECEBER = 1, GERAR_TITULO_RECEBER_SEPARADO = 1, "
                          "DIA_VENCIMENTO_TITULO = 10"));
  Altera(1, [&](Editor& e) {
    Clica(e, "DBCheckBox68");
    EXPECT_TRUE(Col(e, "DIA_VENCIMENTO_TITULO").IsNull());
    EXPECT_FALSE(Visivel(e, "Label106"));
  });
}

// Switching the blocking of returned labels on fills an empty or blank note with the default
// text; a note already written, or one being typed, stays.
TEST_F(RecepcaoIcmsCertificadoTest, BlockingStartsWithTheDefaultNote) {
  const QString padrao = QString::fromUtf16(erp::parameters::tabs::kObservacaoBloqueioPadrao);
  struct Caso {
    const char* guardada;  // the note as stored (null: none)
    QString esperada;
  };
  const Caso casos[] = {
      {nullptr, padrao},
      {"   ", padrao},
      {"Conferir lote", QStringLiteral("Conferir lote")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.guardada ? c.guardada : "null");
    Grava(1, QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO = 0, OBSERVACAO = %1")
                 .arg(c.guardada ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.guardada))
                                 : QStringLiteral("NULL")));
    Altera(1, [&](Editor& e) {
      Clica(e, "CkB_AtivaBloqueioAutomaticoEtiquetas");
      EXPECT_EQ(
          e.Q_ObservacaoBloqueioDevolucao->FieldByName(QStringLiteral("OBSERVACAO")).AsString(),
          c.esperada);
    });
  }
  // The note holds at most 400 characters.
  Grava(1, QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO = 1"));
  Altera(1, [&](Editor& e) {
    Digita(e, QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"), QString(450, QLatin1Char('a')));
    EXPECT_EQ(e.ControleAs<QPlainTextEdit>(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"))
                  ->toPlainText()
                  .size(),
              400);
  });
  // A note being typed is never replaced: the box off, the note emptied by typing, on again.
  Grava(1, QStringLiteral("ATIVA_BLOQUEIO_DEVOLUCAO = 1, OBSERVACAO = 'Texto'"));
  Altera(1, [&](Editor& e) {
    Digita(e, QStringLiteral("Memo_ObservacaoBloqueioEtiquetas"), QString());
    erp::ui::FieldBinding::Of(e.Controle(QStringLiteral("Memo_ObservacaoBloqueioEtiquetas")))
        ->RunExit();
    Clica(e, "CkB_AtivaBloqueioAutomaticoEtiquetas");
    Clica(e, "CkB_AtivaBloqueioAutomaticoEtiquetas");
    EXPECT_TRUE(e.Q_ObservacaoBloqueioDevolucao->FieldByName(QStringLiteral("OBSERVACAO"))
                    .AsString()
                    .isEmpty());
  });
}

// --- The ledger-account rule of the ICMS tab ----------------------------------------------------

// With the unified chart of accounts the account behind the commitment decides the cost object:
// commitment 2 (account with cost centres and one cost object) fills it and locks it; 1 (several
// objects) opens it keeping the value; 5 (no cost centre) empties and locks it. Without the
// unified chart nothing is filled or locked.
TEST_F(RecepcaoIcmsCertificadoTest, TheCommitmentsAccountDecidesTheCostObject) {
  struct Caso {
    const char* empenho;
    double objetoEsperado;  // 0: empty
    bool aberto;
  };
  const Caso casos[] = {{"2", 3, false}, {"1", 3, true}, {"5", 0, false}};
  module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1"));
  Grava(1, QStringLiteral("EMPENHO_ICMS = 1, OBJETO_CUSTO_ICMS = 1"));
  Altera(1, [&](Editor& e) {
    EXPECT_EQ(e.ControleAs<QLabel>(QStringLiteral("Label18"))->text(),
              QStringLiteral("Conta Contábil"));
    OlhaPara(e, QStringLiteral("DBEdit14"));
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.empenho);
      EXPECT_TRUE(DigitaESai(e, "DBEdit14", QString::fromLatin1(c.empenho)));
      if (c.objetoEsperado == 0) {
        EXPECT_TRUE(Col(e, "OBJETO_CUSTO_ICMS").IsNull());
        EXPECT_TRUE(Col(e, "DESCRICAO_OBJETO_ICMS").IsNull());
      } else {
        EXPECT_EQ(Col(e, "OBJETO_CUSTO_ICMS").AsFloat(), c.objetoEsperado);
      }
      EXPECT_EQ(Habilitado(e, "DBEdit15"), c.aberto);
      EXPECT_EQ(Habilitado(e, "SpeedButton6"), c.aberto);
    }
    EXPECT_EQ(Texto(e, "DESCRICAO_OBJETO_ICMS"), QString());
  });
  module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 0"));
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    EXPECT_EQ(e.ControleAs<QLabel>(QStringLiteral("Label18"))->text(), QStringLiteral("Empenho"));
    EXPECT_TRUE(DigitaESai(e, "DBEdit14", QStringLiteral("2")));
    EXPECT_EQ(Col(e, "OBJETO_CUSTO_ICMS").AsInteger(), 1);
    EXPECT_TRUE(Habilitado(e, "DBEdit15"));
  });
}

// The advance ICMS-ST account: 2103 (one cost object) fills the object and the stored account;
// an empty text empties the object but keeps the stored account; a number no company has, and an
// inactive account, are refused with "Conta Desativada!!".
TEST_F(RecepcaoIcmsCertificadoTest, TheAdvanceAccountDecidesItsCostObject) {
  module.Exec(QStringLiteral(
      "UPDATE VORTA.CONFIG_VORTA SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_ICMS_ST_ANTECIPADO = 1"));
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    EXPECT_TRUE(Visivel(e, "GroupBox20"));
    OlhaPara(e, QStringLiteral("DBEdit85"));
    EXPECT_TRUE(DigitaESai(e, "DBEdit85", QStringLiteral("2103")));
    EXPECT_EQ(Col(e, "OBJETO_CUSTO_ICMSST_ANT").AsInteger(), 1);
    EXPECT_EQ(Col(e, "CONTA_CONTABIL_ICMSST_ANT").AsInteger(), 113);
    EXPECT_EQ(Texto(e, "NOME_CONTA_ICMS_ANT"), QStringLiteral("ICMS ST antecipado a recolher"));
    EXPECT_FALSE(Habilitado(e, "DBEdit86"));

    EXPECT_TRUE(DigitaESai(e, "DBEdit85", QString()));
    EXPECT_TRUE(Col(e, "OBJETO_CUSTO_ICMSST_ANT").IsNull());
    EXPECT_TRUE(Col(e, "NOME_CONTA_ICMS_ANT").IsNull());
    EXPECT_EQ(Col(e, "CONTA_CONTABIL_ICMSST_ANT").AsInteger(), 113);

    for (const char* conta : {"987654", "2106"}) {
      SCOPED_TRACE(conta);
      messages.Clear();
      EXPECT_FALSE(DigitaESai(e, "DBEdit85", QString::fromLatin1(conta)));
      EXPECT_EQ(messages.Texts(MessageKind::Warning),
                std::vector<QString>{QStringLiteral("Conta Desativada!!")});
    }
  });
}

// --- Exit checks of these tabs' look-up code fields ---------------------------------------------

// Each code typed and left: whether leaving is allowed, the message shown, and the columns then.
TEST_F(RecepcaoIcmsCertificadoTest, TypedCodesAreCheckedOnExit) {
  struct Caso {
    const char* edit;
    const char* codigo;
    bool sai;
    const char* mensagem;                                      // empty: none
    std::vector<std::pair<const char*, const char*>> colunas;  // "" for null
  };
  const Caso casos[] = {
      // A supplier without an entity reads as inactive; a supplier not active is unknown.
      {"DBEdit12",
       "1",
       false,
       "Atenção! Esse Fornecedor (Guia ICMS) encontra-se inativado no Sistema. Verificar o "
       "Cadastro de Entidades! ",
       {{"FORNECEDOR_ICMS", "1"}}},
      {"DBEdit12",
       "5",
       true,
       "Fornecedor inexistente ou inativo!",
       {{"FORNECEDOR_ICMS", ""}, {"RAZAO_SOCIAL_FORNECEDOR_ICMS", ""}}},
      {"DBEdit95",
       "1",
       false,
       "Essa instrução esta configurada para gerar estorno na comissão do agente. Favor "
       "Verifique!",
       {{"INSTRUCAO_COB_CANCELAMENTO", ""}, {"DESC_CANC_COBRANCA_TITULO", ""}}},
      {"DBEdit95",
       "2",
       false,
       "Instrução de cobrança inválida ou não cadastrada como abatimento!",
       {{"INSTRUCAO_COB_CANCELAMENTO", ""}}},
      {"DBEdit95", "3", true, "", {{"DESC_CANC_COBRANCA_TITULO", "Protestar"}}},
      {"DBEdit96",
       "1",
       false,
       "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!",
       {{"OCORRENCIA_PAGAR_CANCELAMENTO", ""}}},
      // An invalid commission kind keeps the typed code, but not the stored kind.
      {"DBEdit97",
       "DC",
       false,
       "Espédie inválida ou não cadastrada como crédito!",
       {{"CODIGO_ESPECIE_CREDITO", "DC"}, {"ESPECIE_COMISSAO_CANCELAMENTO", ""}}},
      // Another company's account is refused; an inactive one of the company's is not.
      {"DBEDT_Conta",
       "0054321",
       false,
       "Conta Corrente não localizada ou não cadastrada!",
       {{"CONTA_COMPENSACAO_DEV", ""}, {"CONTA_BANCARIA", ""}}},
      {"DBEDT_Conta",
       "0000001",
       true,
       "",
       {{"CONTA_COMPENSACAO_DEV", "4"}, {"DESCRICAO_CONTA", "Conta encerrada"}}},
      // An unknown pallet is only warned about: the number stays.
      {"dbPalletRecepcaoPrd", "2", true, "", {{"ID_PALLET_RECEPCAO_PRODUTO", "2"}}},
      {"dbPalletRecepcaoPrd",
       "99",
       true,
       "Pallet informado \"99\" não encontrado!",
       {{"ID_PALLET_RECEPCAO_PRODUTO", "99"}}},
      {"DBEDT_BaixaPagar",
       "4",
       false,
       "Tipo de Baixa Pagar não localizado ou não permitido para operação!",
       {{"TIPO_BAIXA_COMPEN_DEV_PAGAR", ""}}},
  };
  Grava(1,
        QStringLiteral("INSTRUCAO_COB_CANCELAMENTO = NULL, OCORRENCIA_PAGAR_CANCELAMENTO = NULL, "
                       "ESPECIE_COMISSAO_CANCELAMENTO = NULL, PALLETIZA_AUTOMATICO_RECEPCAO = 1"));
  Altera(1, [&](Editor& e) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.edit) + " " + c.codigo);
      messages.Clear();
      OlhaPara(e, QString::fromLatin1(c.edit));
      EXPECT_EQ(DigitaESai(e, c.edit, QString::fromUtf8(c.codigo)), c.sai);
      const QString mensagem = QString::fromUtf8(c.mensagem);
      EXPECT_EQ(messages.Texts(),
                mensagem.isEmpty() ? std::vector<QString>{} : std::vector<QString>{mensagem});
      for (const auto& [coluna, valor] : c.colunas) {
        EXPECT_EQ(Texto(e, coluna), QString::fromUtf8(valor)) << coluna;
      }
    }
  });
}

// A cancellation code, once saved, is shown locked with its search button on the next opening;
// an empty one stays open.
TEST_F(RecepcaoIcmsCertificadoTest, CancellationCodesAreSetOnce) {
  Grava(1,
        QStringLiteral("INSTRUCAO_COB_CANCELAMENTO = NULL, OCORRENCIA_PAGAR_CANCELAMENTO = NULL, "
                       "ESPECIE_COMISSAO_CANCELAMENTO = NULL"));
  Altera(1, [&](Editor& e) {
    EXPECT_TRUE(Habilitado(e, "DBEdit95"));
    OlhaPara(e, QStringLiteral("DBEdit95"));
    EXPECT_TRUE(DigitaESai(e, "DBEdit95", QStringLiteral("3")));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  for (const QString& m : messages.Texts()) ADD_FAILURE() << m.toStdString();
  Altera(1, [&](Editor& e) {
    EXPECT_FALSE(Habilitado(e, "DBEdit95"));
    EXPECT_FALSE(Habilitado(e, "SpeedButton44"));
    EXPECT_TRUE(Habilitado(e, "DBEdit96"));
    EXPECT_TRUE(Habilitado(e, "b_OcorrenciaPagar"));
  });
}

// The local company picked in its list is stored and described.
TEST_F(RecepcaoIcmsCertificadoTest, TheLocalCompanyPickedIsStored) {
  module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ICMS_ST_ANTECIPADO = 1"));
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    OlhaPara(e, QStringLiteral("DBEdit88"));
    EscolheNaPesquisa(
        [&] { e.ControleAs<QAbstractButton>(QStringLiteral("b_empresaLocal"))->click(); },
        QStringLiteral("Código Empresa"), Value(3));
    EXPECT_EQ(Col(e, "EMPRESA_LOCAL_ICMSST_ANT").AsInteger(), 3);
    EXPECT_FALSE(Texto(e, "EMPRESA_ICMS_ANT").isEmpty());
  });
}

// --- The reception permission list -------------------------------------------------------------

TEST_F(RecepcaoIcmsCertificadoTest, ReceptionPermissionsAreStoredAtOnce) {
  const auto conta = [&](const char* usuario) {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP "
                                "WHERE CODIGO_EMPRESA = 1 AND USUARIO = '%1'")
                     .arg(QString::fromLatin1(usuario)));
  };
  Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_PermissoesControleVida"));
    ASSERT_EQ(q.RecordCount(), 1);  // JOAO.SOUZA
    auto* adiciona = e.ControleAs<QToolButton>(QStringLiteral("btnUsuarioPermissaoPedido"));
    auto* exclui = e.ControleAs<QToolButton>(QStringLiteral("btnExcluiUsuarioRecep"));
    // A user already listed is not offered; the pick is stored at once for the row's company.
    const QStringList oferecidos = EscolheNaPesquisa([&] { adiciona->click(); },
                                                     QStringLiteral("Usuário"), Value("ANA.COSTA"));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("JOAO.SOUZA")));
    EXPECT_TRUE(oferecidos.contains(QStringLiteral("MARIA.SILVA")));
    EXPECT_EQ(conta("ANA.COSTA"), 1);
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_GT(Conta(QStringLiteral("SELECT ID_PERMIS_CONTROLE_VIDA_RECEP FROM "
                                   "VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP WHERE USUARIO = "
                                   "'ANA.COSTA'")),
              1);
    // A cancelled search adds nothing.
    EscolheNaPesquisa([&] { adiciona->click(); }, QStringLiteral("Usuário"), Value());
    EXPECT_EQ(q.RecordCount(), 2);

    // The question, No keeps the row; Yes removes it in the database.
    ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value("ANA.COSTA")}));
    messages.Answers({Answer::No});
    exclui->click();
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{QStringLiteral("Deseja excluir registro?")});
    EXPECT_EQ(conta("ANA.COSTA"), 1);
    messages.Answers({Answer::Yes, Answer::Yes});
    exclui->click();
    EXPECT_EQ(conta("ANA.COSTA"), 0);
    // The only user removed leaves the grid empty; removing from it does nothing.
    exclui->click();
    EXPECT_EQ(conta("JOAO.SOUZA"), 0);
    EXPECT_EQ(q.RecordCount(), 0);
    messages.Clear();
    exclui->click();
    EXPECT_TRUE(messages.Shown().empty());
  });
  // Cancelling the editor does not undo the list's writes.
  EXPECT_EQ(conta("ANA.COSTA"), 0);
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP")),
            0);
}

// A user whom the ERP denies changes cannot add to or remove from the reception list.
TEST_F(RecepcaoIcmsCertificadoTest, TheListsRefuseAUserWithoutTheRight) {
  erp::db::ParamList p;
  p.Set(QStringLiteral("USUARIO"), database.User());
  Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :USUARIO"),
               p);
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    for (const char* botao :
         {"btnUsuarioPermissaoPedido", "btnExcluiUsuarioRecep", "b_AdicionaObs", "b_ExcluiObs"}) {
      EXPECT_FALSE(e.Controle(QString::fromLatin1(botao))->isEnabled()) << botao;
    }
    // Got past the button, the list still refuses.
    messages.Clear();
    EXPECT_THROW(e.Consulta(QStringLiteral("Q_PermissoesControleVida"))->Delete(),
                 erp::db::SilentAbort);
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{TCF_DetailGridXE::UpdateDeniedText()});
    // The suppliers-by-state dialog writes at once: it refuses too, before any search.
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheFornecedorUF&>(d);
      messages.Clear();
      int pesquisas = 0;
      erp::ui::ModalHookScope pesquisa([&](QDialog&) { ++pesquisas; });
      dialogo.btnAdiciona->click();
      dialogo.btnExcluir->click();
      EXPECT_EQ(pesquisas, 0);
      EXPECT_EQ(messages.Texts(MessageKind::Warning),
                std::vector<QString>(2, TCF_DetailGridXE::UpdateDeniedText()));
    });
    e.ControleAs<QAbstractButton>(QStringLiteral("b_configurarUF"))->click();
  });
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF")), 2);
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_CONTROLE_VIDA_RECEP")),
            1);
}

// --- The certificate notes and their dialog -----------------------------------------------------

// "Adiciona" opens the dialog on a new row whose code comes from the sequence, with the focus in
// "Observação Geral"; Grava stores it; "Sair" after typing stores nothing; "Modifica" (or a
// double-click) edits the current row; "Exclui" asks, and No keeps the row.
TEST_F(RecepcaoIcmsCertificadoTest, CertificateNotesRoundTripThroughTheirDialog) {
  const auto notas = [&] {
    return Conta(
        QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE "
                       "CODIGO_EMPRESA = 1"));
  };
  ASSERT_EQ(notas(), 1);
  Altera(1, [&](Editor& e) {
    OlhaPara(e, QStringLiteral("DBGrid3"));
    Query& q = *e.Consulta(QStringLiteral("Q_Certificado_Inspecao"));
    int mostrado = 0;
    {
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        ++mostrado;
        auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(d);
        EXPECT_EQ(dialogo.windowTitle(),
                  QStringLiteral("Detalhes Observação Certificado Inspeção Sanitária"));
        EXPECT_GE(dialogo.DBText1->text().toInt(), 1000);  // from the sequence
        EXPECT_EQ(dialogo.focusWidget(), dialogo.DBMemo1);
        d.show();
        QApplication::processEvents();
        d.show();
        QApplication::processEvents();
        for (const QString& f : erp::test::LayoutFaults(&d)) ADD_FAILURE() << f.toStdString();
        static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
            ->SetText(QStringLiteral("Geral nova"));
        static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo2))
            ->SetText(QStringLiteral("Corpo novo"));
        dialogo.B_Grava->click();
      });
      e.ControleAs<QToolButton>(QStringLiteral("b_AdicionaObs"))->click();
    }
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(notas(), 2);
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO "
                                   "WHERE OBSERVACAO_GERAL = 'Geral nova' AND OBSERVACAO_CORPO = "
                                   "'Corpo novo' AND CODIGO_EMPRESA = 1")),
              1);
    EXPECT_EQ(q.RecordCount(), 2);

    // Sair after typing stores nothing.
    {
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(d);
        static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
            ->SetText(QStringLiteral("Descartada"));
        dialogo.B_Sair->click();
      });
      e.ControleAs<QToolButton>(QStringLiteral("b_AdicionaObs"))->click();
    }
    EXPECT_TRUE(messages.Shown().empty()) << "Sair asks nothing";
    EXPECT_EQ(notas(), 2);
    EXPECT_EQ(q.RecordCount(), 2);

    // A double-click edits the current row.
    ASSERT_TRUE(q.Locate(QStringLiteral("OBSERVACAO_GERAL"), {Value("Geral nova")}));
    {
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(d);
        EXPECT_EQ(dialogo.DBMemo2->toPlainText(), QStringLiteral("Corpo novo"));
        static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
            ->SetText(QStringLiteral("Geral alterada"));
        dialogo.B_Grava->click();
      });
      auto* grade = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("DBGrid3"));
      emit grade->doubleClicked(grade->currentIndex());
    }
    EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO "
                                   "WHERE OBSERVACAO_GERAL = 'Geral alterada'")),
              1);

    // Exclui: No keeps the row, Yes removes it.
    ASSERT_TRUE(q.Locate(QStringLiteral("OBSERVACAO_GERAL"), {Value("Geral alterada")}));
    messages.Answers({Answer::No});
    e.ControleAs<QToolButton>(QStringLiteral("b_ExcluiObs"))->click();
    EXPECT_EQ(notas(), 2);
    ASSERT_TRUE(q.Locate(QStringLiteral("OBSERVACAO_GERAL"), {Value("Geral alterada")}));
    messages.Answers({Answer::Yes});
    e.ControleAs<QToolButton>(QStringLiteral("b_ExcluiObs"))->click();
    EXPECT_EQ(notas(), 1);
    EXPECT_EQ(q.RecordCount(), 1);
  });
}

// "&Novo" in the dialog saves the row typed and goes on with a fresh row of its own number.
TEST_F(RecepcaoIcmsCertificadoTest, NovoInTheCertificateDialogSavesAndStartsAnother) {
  Altera(1, [&](Editor& e) {
    QStringList codigos;
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(d);
      codigos << dialogo.DBText1->text();
      static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
          ->SetText(QStringLiteral("Primeira"));
      dialogo.B_Novo->click();
      codigos << dialogo.DBText1->text();
      EXPECT_EQ(dialogo.focusWidget(), dialogo.DBMemo1);
      EXPECT_TRUE(dialogo.DBMemo1->toPlainText().isEmpty());
      static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
          ->SetText(QStringLiteral("Segunda"));
      dialogo.B_Grava->click();
    });
    OlhaPara(e, QStringLiteral("DBGrid3"));
    e.ControleAs<QToolButton>(QStringLiteral("b_AdicionaObs"))->click();
    ASSERT_EQ(codigos.size(), 2);
    EXPECT_NE(codigos[0], codigos[1]);
    EXPECT_EQ(e.Consulta(QStringLiteral("Q_Certificado_Inspecao"))->RecordCount(), 3);
  });
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO "
                                 "WHERE OBSERVACAO_GERAL IN ('Primeira', 'Segunda') AND "
                                 "CODIGO_EMPRESA = 1")),
            2);
}

// A body longer than the grid shows is edited and stored whole: changing only "Observação Geral"
// keeps it, and a changed body round-trips in full. The grid shows its beginning.
TEST_F(RecepcaoIcmsCertificadoTest, ALongBodyIsNeverCut) {
  const QString longo = QString(600, QLatin1Char('x')) + QStringLiteral("fim");
  erp::db::ParamList p;
  p.Set(QStringLiteral("C"), Value(longo));
  module.Db().Execute(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS_OBS_CERTIFICADO SET OBSERVACAO_CORPO = :C"), p);
  const auto corpo = [&] {
    return module
        .Scalar(QStringLiteral("SELECT OBSERVACAO_CORPO FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO "
                               "WHERE ID_PARAMETROS_OBS_CERTIFICADO = 1"))
        .AsString();
  };
  const auto modifica =
      [&](Editor& e,
          const std::function<void(TF_ParametrosVendaDetalheCertificadoInspecao&)>& edita) {
        erp::ui::ModalHookScope hook([&](QDialog& d) {
          auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(d);
          EXPECT_EQ(dialogo.DBMemo2->toPlainText().size(), corpo().size());
          edita(dialogo);
          dialogo.B_Grava->click();
        });
        OlhaPara(e, QStringLiteral("DBGrid3"));
        e.ControleAs<QToolButton>(QStringLiteral("b_ModificaObs"))->click();
      };
  Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_Certificado_Inspecao"));
    EXPECT_EQ(q.FieldByName(QStringLiteral("RESUMO_CORPO")).AsString().size(), 250);
    modifica(e, [](auto& dialogo) {
      static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
          ->SetText(QStringLiteral("Só a geral"));
    });
    EXPECT_EQ(corpo(), longo);
    modifica(e, [&](auto& dialogo) {
      static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo2))
          ->SetText(longo + QStringLiteral("!"));
    });
    EXPECT_EQ(corpo(), longo + QStringLiteral("!"));
  });
}

// A click on a column title orders the list by that column; the grid's menu acts as the buttons.
TEST_F(RecepcaoIcmsCertificadoTest, TheCertificateGridOrdersByTitleAndHasAMenu) {
  module.Exec(
      QStringLiteral("INSERT INTO VORTA_VEN.PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_"
                     "CERTIFICADO, CODIGO_EMPRESA, OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES "
                     "(2, 1, 'A primeira', 'Corpo')"));
  Altera(1, [&](Editor& e) {
    Query& q = *e.Consulta(QStringLiteral("Q_Certificado_Inspecao"));
    auto* grade = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("DBGrid3"));
    emit grade->TitleClicked(QStringLiteral("OBSERVACAO_GERAL"));
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("OBSERVACAO_GERAL")).AsString(),
              QStringLiteral("A primeira"));
    emit grade->TitleClicked(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO"));
    q.First();
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")).AsInteger(), 1);

    auto* menu = grade->findChild<QMenu*>(QStringLiteral("PopupMenuCertificado"));
    ASSERT_NE(menu, nullptr);
    QStringList itens;
    for (QAction* a : menu->actions()) itens << a->text();
    EXPECT_EQ(itens, (QStringList{QStringLiteral("Ad&iciona"), QStringLiteral("Modi&fica"),
                                  QStringLiteral("Excl&ui")}));
    int mostrado = 0;
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      ++mostrado;
      d.close();
    });
    menu->findChild<QAction*>(QStringLiteral("Modifica1"))->trigger();
    EXPECT_EQ(mostrado, 1);
  });
}

// "Adiciona" on a new company's row saves the row first, so that the notes can refer to it.
TEST_F(RecepcaoIcmsCertificadoTest, ANewCompanySavesItsRowBeforeItsFirstNote) {
  ASSERT_TRUE(Coluna(4, QStringLiteral("CODIGO_EMPRESA")).IsNull());
  Novo([&](Editor& e) {
    auto* combo =
        static_cast<erp::ui::LookupComboBinding*>(erp::ui::FieldBinding::Of(e.DBLookupComboBox1));
    combo->SetCurrentKey(Value(4));
    e.DBLookupComboBox1CloseUp();
    erp::test::AjustaLinhaNova(*e.MainTable);
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheCertificadoInspecao&>(d);
      EXPECT_EQ(Coluna(4, QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 4);
      static_cast<erp::ui::MemoBinding*>(erp::ui::FieldBinding::Of(dialogo.DBMemo1))
          ->SetText(QStringLiteral("Nota da empresa 4"));
      dialogo.B_Grava->click();
    });
    e.ControleAs<QToolButton>(QStringLiteral("b_AdicionaObs"))->click();
    EXPECT_TRUE(e.MainTable->IsEditing());
  });
  for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_OBS_CERTIFICADO "
                                 "WHERE CODIGO_EMPRESA = 4")),
            1);
}

// --- Suppliers by state --------------------------------------------------------------------------

// Opened from "&Configurar por UF...", the dialog lists the company's suppliers by state; its
// search offers neither a listed supplier nor one of a state already served; a pick is stored at
// once; an inactive supplier is refused; No to the removal keeps the row. Another company may have
// its own supplier for a state.
TEST_F(RecepcaoIcmsCertificadoTest, SuppliersByStateRoundTrip) {
  // Supplier 6 of Goiás with an entity; 7 of Paraná whose entity is inactive.
  module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, FANTASIA, ATIVA, "
      "TIPO_ENTIDADE, CPF_CNPJ) VALUES (90, 90, 'Inativa', 'Inativa', 0, 'J', '1')"));
  module.Exec(QStringLiteral(
      "INSERT INTO VORTA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE, SITUACAO, "
      "UF) VALUES (6, 'Fornecedor Goiano', 1, 'A', 'GO'), (7, 'Fornecedor Inativo', 90, 'A', "
      "'SC')"));
  const auto linhas = [&](int empresa) {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF WHERE "
                                "CODIGO_EMPRESA = %1")
                     .arg(empresa));
  };
  module.Exec(QStringLiteral("UPDATE VORTA.CONFIG_VORTA SET UTILIZA_ICMS_ST_ANTECIPADO = 1"));
  screen->btnLocalizaClick();
  Altera(1, [&](Editor& e) {
    int mostrado = 0;
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      ++mostrado;
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheFornecedorUF&>(d);
      EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Fornecedores por UF"));
      d.show();
      QApplication::processEvents();
      for (const QString& f : erp::test::LayoutFaults(&d)) ADD_FAILURE() << f.toStdString();
      // Enter goes to the next control, as from every control of the dialog, instead of moving
      // along the list's columns (the list is the only control that takes the focus, so it keeps
      // it).
      d.activateWindow();
      dialogo.grdFornecedorUF->setFocus(Qt::OtherFocusReason);
      QApplication::processEvents();
      const int coluna = dialogo.grdFornecedorUF->currentIndex().column();
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(dialogo.grdFornecedorUF, &enter);
      EXPECT_EQ(dialogo.grdFornecedorUF->currentIndex().column(), coluna);
      Query& q = dialogo.Q_parametros_uf;
      ASSERT_EQ(q.RecordCount(), 1);  // GO, supplier 1
      EXPECT_EQ(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                QStringLiteral("Secretaria da Economia do Estado de Goiás"));
      // Supplier 2 and 6 are of Goiás, already served: only 3 (PR) and 7 (SC) are offered.
      const QStringList oferecidos = EscolheNaPesquisa([&] { dialogo.btnAdiciona->click(); },
                                                       QStringLiteral("Código"), Value(3));
      EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("3"), QStringLiteral("7")}));
      EXPECT_EQ(linhas(1), 2);
      EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF "
                                     "WHERE CODIGO_EMPRESA = 1 AND UF = 'PR' AND "
                                     "CODIGO_FORNECEDOR = 3")),
                1);
      // The inactive supplier is refused and nothing is added.
      messages.Clear();
      EscolheNaPesquisa([&] { dialogo.btnAdiciona->click(); }, QStringLiteral("Código"), Value(7));
      EXPECT_EQ(messages.Texts(MessageKind::Error),
                std::vector<QString>{QStringLiteral(
                    "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o "
                    "Cadastro de Entidades! ")});
      EXPECT_EQ(linhas(1), 2);
      // A state served twice, or a supplier listed for a state not its own, is refused.
      messages.Clear();
      q.Append();
      q.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(Value(6));
      q.FieldByName(QStringLiteral("UF")).SetValue(Value("GO"));
      EXPECT_THROW(q.Post(), erp::db::SilentAbort);
      q.FieldByName(QStringLiteral("UF")).SetValue(Value("MT"));
      EXPECT_THROW(q.Post(), erp::db::SilentAbort);
      q.Cancel();
      EXPECT_EQ(messages.Texts(MessageKind::Error),
                (std::vector<QString>{
                    QStringLiteral("Atenção! Já existe um fornecedor cadastrado com esta UF, por "
                                   "favor Verifique!"),
                    QStringLiteral("UF escolhida MT é diferente da UF GO do Fornecedor! Por Favor "
                                   "Verifique!")}));
      // No keeps the row; Yes removes it.
      ASSERT_TRUE(q.Locate(QStringLiteral("CODIGO_FORNECEDOR"), {Value(3)}));
      messages.Clear();
      messages.Answers({Answer::No});
      dialogo.btnExcluir->click();
      EXPECT_EQ(messages.Texts(MessageKind::Question),
                std::vector<QString>{QStringLiteral("Deseja Realmente excluir este fornecedor?")});
      EXPECT_EQ(linhas(1), 2);
      messages.Answers({Answer::Yes});
      dialogo.btnExcluir->click();
      EXPECT_EQ(linhas(1), 1);
      dialogo.B_Sair->click();
    });
    OlhaPara(e, QStringLiteral("b_configurarUF"));
    e.ControleAs<QAbstractButton>(QStringLiteral("b_configurarUF"))->click();
    EXPECT_EQ(mostrado, 1);
  });
  // Company 2 (MG) may take a supplier of Goiás, served for company 1.
  Altera(2, [&](Editor& e) {
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheFornecedorUF&>(d);
      EXPECT_EQ(dialogo.Q_parametros_uf.RecordCount(), 1);
      EscolheNaPesquisa([&] { dialogo.btnAdiciona->click(); }, QStringLiteral("Código"), Value(6));
      dialogo.B_Sair->click();
    });
    e.ControleAs<QAbstractButton>(QStringLiteral("b_configurarUF"))->click();
  });
  EXPECT_EQ(linhas(2), 2);
  EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_FORNECEDOR_UF WHERE "
                                 "UF = 'GO'")),
            2);
}

}  // namespace
