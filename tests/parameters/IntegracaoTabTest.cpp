// The "Integração" tab on the real editor and a demo database: the panels and monitoring page of
// the chosen layouts, the Safe Trace and Multi CT-e switches, the sales channel of a client type
// and service type, and the user's view of an agent's regions.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <string_view>

#include "parameters/editor/tabs/Integracao.h"
#include "platform/db/Errors.h"
#include "platform/ui/Colors.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/Modal.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;
using erp::db::Value;
using erp::test::TelaParametros;

// The routing layout decides the panels of "Sistema de Roteirização"; the monitoring layout the
// one page of "Sistema Monitoramento", and with Ravex 1.0 whether the import path shows.
TEST(IntegracaoTab, TheLayoutsShowTheirPanelsAndTheirPage) {
  struct Case {
    int routing;
    const char* monitoring;
    const char* shown;   // panels (and pages) visible
    const char* hidden;  // panels (and pages) hidden
  };
  const Case cases[] = {
      {1, "R", "pnlRotaPedido pnlExportacao pnlCaminhoImportacao tbsRavex",
       "pnlWebservice pnlDespesaPedagio pnlApiRavex pnlAtualizaCoordenadasCliente "
       "pnlRoteirizacaoCrossdocking tbsPathFind tbsTrafegus tbsRavex2"},
      {2, "P", "pnlRotaPedido pnlWebservice pnlExportacao tbsPathFind",
       "pnlDespesaPedagio pnlApiRavex pnlRoteirizacaoCrossdocking tbsRavex tbsTrafegus"},
      {3, "T",
       "pnlRotaPedido pnlDespesaPedagio pnlExportacao pnlAtualizaCoordenadasCliente tbsTrafegus",
       "pnlWebservice pnlApiRavex pnlRoteirizacaoCrossdocking tbsRavex tbsPathFind"},
      {4, "X", "pnlRotaPedido pnlApiRavex tbsRavex2",
       "pnlWebservice pnlDespesaPedagio pnlExportacao pnlAtualizaCoordenadasCliente "
       "pnlRoteirizacaoCrossdocking tbsRavex"},
      {5, "R", "pnlRotaPedido pnlExportacao pnlRoteirizacaoCrossdocking tbsRavex",
       "pnlAtualizaCoordenadasCliente pnlDespesaPedagio pnlCaminhoImportacao"},
  };
  TelaParametros tela;
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          auto* pages =
                              e.ControleAs<QTabWidget>(QStringLiteral("pgcLayoutIntegracao"));
                          for (const Case& c : cases) {
                            SCOPED_TRACE(c.routing);
                            TelaParametros::Define(e, QStringLiteral("LAYOUT_EXPORTACAO_DADOS"),
                                                   Value(c.routing));
                            TelaParametros::Define(e, QStringLiteral("LAYOUT_INTEGRACAO"),
                                                   Value(QString::fromLatin1(c.monitoring)));
                            const auto visible = [&](const QString& name) {
                              QWidget* w = e.Controle(name);
                              if (w && pages->indexOf(w) >= 0) {
                                return erp::ui::IsPageVisible(pages, w);
                              }
                              return w && !w->isHidden();
                            };
                            for (const QString& n :
                                 QString::fromLatin1(c.shown).split(u' ', Qt::SkipEmptyParts)) {
                              EXPECT_TRUE(visible(n)) << n.toStdString();
                            }
                            for (const QString& n :
                                 QString::fromLatin1(c.hidden).split(u' ', Qt::SkipEmptyParts)) {
                              EXPECT_FALSE(visible(n)) << n.toStdString();
                            }
                          }
                        }),
            1);
}

// Turning Safe Trace off makes its settings read-only and empties the client list; on again, the
// list is back and the buttons work.
TEST(IntegracaoTab, SafeTraceSwitchLocksItsSettingsAndItsClientList) {
  TelaParametros tela;
  tela.Db().Execute(
      QStringLiteral("UPDATE VORTA_FIN.CLIENTE SET ATIVO_SAFE_TRACE = 1 WHERE CODIGO_CLIENTE = "
                     "(SELECT MIN(CODIGO_CLIENTE) FROM VORTA_FIN.CLIENTE)"));
  ASSERT_EQ(
      tela.Altera(1,
                  [&](Editor& e) {
                    auto* box =
                        e.ControleAs<QCheckBox>(QStringLiteral("ckbRealizaIntegracaoSafeTrace"));
                    auto* host = e.ControleAs<QLineEdit>(QStringLiteral("edtHostSafeTrace"));
                    auto* add =
                        e.ControleAs<QToolButton>(QStringLiteral("btnIncluirClienteSafeTrace"));
                    auto* text = e.ControleAs<QToolButton>(QStringLiteral("btnAutoTextoSafeTrace"));
                    erp::db::Query* list = e.Consulta(QStringLiteral("Q_ClientesSafeTrace"));
                    for (bool on : {true, false, true}) {
                      SCOPED_TRACE(on);
                      if (box->isChecked() != on) box->click();
                      EXPECT_EQ(TelaParametros::Coluna(e, "INTEGRA_SAFE_TRACE"), on ? "1" : "0");
                      EXPECT_EQ(erp::ui::IsReadOnlyControl(host), !on);
                      EXPECT_EQ(add->isEnabled(), on);
                      EXPECT_EQ(text->isEnabled(), on);
                      EXPECT_EQ(list->Active() && list->RecordCount() >= 1, on);
                    }
                  }),
      1);
}

// Unticking Multi CT-e while editing disables its settings and empties them with their
// descriptions; ticking again enables them, empty.
TEST(IntegracaoTab, MultiCteSwitchOffEmptiesItsSettings) {
  TelaParametros tela;
  const char* const columns[] = {"CODIGO_FILIAL_INTEG_MULTI_CTE",
                                 "ID_INTEGRACAO_API_MULTI_CTE",
                                 "MULTICTE_CATEGORIA",
                                 "MULTICTE_COMP_CATEGORIA",
                                 "MULTICTE_CONTA_CONTABIL",
                                 "MULTICTE_OBJETO_CUSTO",
                                 "DESCR_CATEGORIA_CTE"};
  ASSERT_EQ(tela.Altera(
                1,
                [&](Editor& e) {
                  auto* box =
                      e.ControleAs<QCheckBox>(QStringLiteral("ckbAtivarIntegracaoMultiCTe"));
                  if (!box->isChecked()) box->click();
                  for (const char* c : columns) {
                    TelaParametros::Define(e, QString::fromLatin1(c), Value(7));
                  }
                  EXPECT_TRUE(e.Controle(QStringLiteral("dbeCategoriaCTe"))->isEnabled());
                  box->click();
                  EXPECT_FALSE(e.Controle(QStringLiteral("dbeCategoriaCTe"))->isEnabled());
                  EXPECT_FALSE(e.Controle(QStringLiteral("btnAPIIntegracaoMultiCTe"))->isEnabled());
                  for (const char* c : columns) {
                    EXPECT_TRUE(e.MainTable->FieldByName(QString::fromLatin1(c)).IsNull()) << c;
                  }
                  box->click();
                  EXPECT_TRUE(e.Controle(QStringLiteral("dbeCategoriaCTe"))->isEnabled());
                }),
            1);
}

// The sales channel follows the client type and service type: the type's entry for the service
// type, its entry for any service type, or nothing when it has neither.
TEST(IntegracaoTab, ClientTypeAndServiceTypeSetTheSalesChannel) {
  struct Case {
    const char* clientType;
    const char* serviceType;
    const char* channel;  // empty: none
  };
  const Case cases[] = {
      {"3", "2", "3"},  // the entry of Restaurante for Televendas
      {"3", "1", "4"},  // Restaurante has an entry for any service type
      {"1", "1", "1"},
      {"1", "2", ""},  // Supermercado has no entry for Televendas
  };
  TelaParametros tela;
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          for (const Case& c : cases) {
                            SCOPED_TRACE(std::string(c.clientType) + "/" + c.serviceType);
                            TelaParametros::DigitaESai(e, "edtTipoCliente", c.clientType);
                            TelaParametros::DigitaESai(e, "edtTipoAtendimento", c.serviceType);
                            EXPECT_EQ(TelaParametros::Coluna(e, "ID_CANAL_VENDAS"),
                                      QString::fromLatin1(c.channel));
                            EXPECT_EQ(TelaParametros::Coluna(e, "DESCRICAO_CANAL_VENDAS").isEmpty(),
                                      *c.channel == '\0');
                          }
                        }),
            1);
}

// The level, measurement and employee range belong to a service type: without one each edit
// refuses any code with the same words and keeps the focus (nothing described, nothing filled),
// and the check that imports, copies and saves use refuses it alike; with a service type the code
// is judged as usual.
TEST(IntegracaoTab, ClientItemsAreRefusedUntilAServiceTypeIsGiven) {
  struct Case {
    const char* edit;
    const char* code;
    const char* column;
    const char* description;
    const char* shownWithService;  // the description once the service type is 1
  };
  const Case cases[] = {
      {"edtNivel", "2", "ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS", "Prata"},
      {"edtMetragem", "2", "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", "De 101 a 500 m²"},
      {"edtFuncionarios", "2", "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO",
       "De 11 a 50 funcionários"},
  };
  const QString need = QStringLiteral("É Necessário Informar o Tipo de Atendimento!");
  TelaParametros tela;
  ASSERT_EQ(
      tela.Altera(
          1,
          [&](Editor& e) {
            for (const Case& c : cases) {
              SCOPED_TRACE(c.edit);
              const QString column = QString::fromLatin1(c.column);
              TelaParametros::Define(e, QStringLiteral("ID_TIPO_ATENDIMENTO"), Value());
              TelaParametros::Define(e, QString::fromUtf8(c.description), Value());
              tela.messages.Clear();
              TelaParametros::Digita(e, QString::fromLatin1(c.edit), QString::fromLatin1(c.code));
              EXPECT_THROW(
                  erp::ui::EditBinding::Of(e.Controle(QString::fromLatin1(c.edit)))->RunExit(),
                  erp::db::SilentAbort);
              EXPECT_EQ(tela.messages.Texts(), std::vector<QString>{need});
              EXPECT_EQ(TelaParametros::Coluna(e, c.description), QString());
              EXPECT_EQ(e.Verificacao().Recusa(column, Value(QString::fromLatin1(c.code))), need);

              TelaParametros::Define(e, QStringLiteral("ID_TIPO_ATENDIMENTO"), Value(1));
              tela.messages.Clear();
              erp::ui::EditBinding::Of(e.Controle(QString::fromLatin1(c.edit)))->RunExit();
              EXPECT_TRUE(tela.messages.Texts().empty());
              EXPECT_EQ(TelaParametros::Coluna(e, c.description),
                        QString::fromUtf8(c.shownWithService));
              EXPECT_EQ(e.Verificacao().Recusa(column, Value(QString::fromLatin1(c.code))),
                        QString());
            }
          }),
      1);
}

// The three folder buttons of the tab pick in the folder dialog, shown as every modal form: it
// starts from the folder the setting names (or the nearest one above it that exists; the home
// folder for none), and the confirmed folder is stored, the row put in edit state as typing
// would. Any character typed in the Ravex export path opens the same pick.
TEST(IntegracaoTab, FolderButtonsPickFromTheSettingsFolder) {
  struct Case {
    const char* button;
    const char* edit;
    const char* column;
  };
  const Case cases[] = {
      {"btnCaminhoArquivoExportacao", "edtCaminhoArquivoExportacao",
       "CAMINHO_GRAVACAO_ARQUIVO_EXP"},
      {"btnCaminhoArquivoImportacao", "edtCaminhoArquivoImportacao",
       "CAMINHO_IMP_PED_ROTEIRIZADOR"},
      {"SpeedButton5", "edtCaminhoExportacao", "CAMINHO_EXPORTACAO_XML"},
  };
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("atual")));
  ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("escolhida")));
  const QString atual = QDir(dir.filePath(QStringLiteral("atual"))).canonicalPath();
  const QString escolhida = QDir(dir.filePath(QStringLiteral("escolhida"))).canonicalPath();
  TelaParametros tela;
  ASSERT_EQ(
      tela.Altera(
          1,
          [&](Editor& e) {
            for (const Case& c : cases) {
              SCOPED_TRACE(c.button);
              const QString column = QString::fromLatin1(c.column);
              QString inicio;
              bool aceita = true;
              erp::ui::ModalHookScope hook([&](QDialog& dialog) {
                auto* files = dynamic_cast<QFileDialog*>(&dialog);
                ASSERT_NE(files, nullptr);
                inicio = files->directory().canonicalPath();
                files->setDirectory(escolhida);
                if (aceita) {
                  dialog.accept();
                } else {
                  dialog.reject();
                }
              });
              auto* button = e.ControleAs<QToolButton>(QString::fromLatin1(c.button));
              ASSERT_NE(button, nullptr);
              // From a folder below the current one that is gone; cancelled: nothing changes.
              TelaParametros::Define(e, column, Value(atual + QStringLiteral("/removida/x")));
              aceita = false;
              button->click();
              EXPECT_EQ(hook.Count(), 1);
              EXPECT_EQ(inicio, atual);
              EXPECT_EQ(TelaParametros::Coluna(e, c.column), atual + QStringLiteral("/removida/x"));
              // From the home folder when there is none; the row in browse state is put in edit.
              TelaParametros::Define(e, column, Value());
              e.MainTable->Post();
              ASSERT_FALSE(e.MainTable->IsEditing());
              aceita = true;
              button->click();
              EXPECT_EQ(hook.Count(), 2);
              EXPECT_EQ(inicio, QDir::home().canonicalPath());
              EXPECT_TRUE(e.MainTable->IsEditing());
              EXPECT_EQ(QDir(TelaParametros::Coluna(e, c.column)).canonicalPath(), escolhida);
              // A character typed into the export path of Ravex 1.0 is its button's click; moving
              // on is not.
              auto* edit = e.ControleAs<QLineEdit>(QString::fromLatin1(c.edit));
              QKeyEvent letra(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
              QApplication::sendEvent(edit, &letra);
              QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
              QApplication::sendEvent(edit, &tab);
              EXPECT_EQ(hook.Count(), std::string_view(c.button) == "SpeedButton5" ? 3 : 2);
            }
          }),
      1);
  EXPECT_TRUE(tela.messages.Texts().empty());
}

// The region search and check see every region of the agent only for a user whose employee row
// says so; no employee row is the narrow view.
TEST(IntegracaoTab, TheEmployeeRowDecidesWhetherTheUserSeesEveryRegionOfAnAgent) {
  for (int view : {1, 0, -1}) {
    SCOPED_TRACE(view);
    TelaParametros tela;
    if (view >= 0) {
      tela.Db().Execute(QStringLiteral("INSERT INTO VORTA_RH.FUNCIONARIO (MATRICULA, USERNAME, "
                                       "NOME, VISUALIZAR_REGIOES) VALUES (99, USER, 'Teste', %1)")
                            .arg(view));
    }
    ASSERT_EQ(tela.Altera(1,
                          [&](Editor& e) {
                            erp::parameters::tabs::Integracao* tab = nullptr;
                            for (auto* t : e.Abas()) {
                              if (auto* i = dynamic_cast<erp::parameters::tabs::Integracao*>(t)) {
                                tab = i;
                              }
                            }
                            ASSERT_NE(tab, nullptr);
                            EXPECT_EQ(tab->VisualizaTodasRegioes(), view == 1);
                          }),
              1);
  }
}

}  // namespace
