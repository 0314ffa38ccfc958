// Finding a setting and reading its history, on the real editor opened by the browse screen on the
// demo database: "Localizar parâmetro" (Ctrl+F) lists what matches the text typed with the tab,
// page, caption and value shown, and brings the chosen control or grid row into view;
// "Histórico do parâmetro" (Ctrl+H or the context menu) lists the change log of the focused
// setting with its values as the screen shows them, passwords never.

#include <gtest/gtest.h>

#include <QAction>
#include <QGraphicsEffect>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTreeWidget>

#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoParametro.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheLocalizaParametro.h"
#include "parameters/editor/FerramentasParametros.h"
#include "parameters/editor/IndiceParametros.h"
#include "parameters/editor/PropertyGrids.h"
#include "platform/ui/PropertyGrid.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;
using Localiza = TF_ParametrosVendaDetalheLocalizaParametro;
using Historico = TF_ParametrosVendaDetalheHistoricoParametro;
using erp::db::Value;
using erp::test::TelaParametros;

// True when every page on the way to the widget is the one in front of its page control.
bool NaFrente(QWidget* w) {
  for (; w && w->parentWidget(); w = w->parentWidget()) {
    auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget());
    if (pilha && pilha->currentWidget() != w) return false;
  }
  return w != nullptr;
}

QStringList Linha(const QTreeWidget* grid, int row) {
  QStringList out;
  const QTreeWidgetItem* item = grid->topLevelItem(row);
  for (int c = 0; item && c < item->columnCount(); ++c) out << item->text(c);
  return out;
}

// Ctrl+F in the editor; `drive` types and chooses in the dialog.
void LocalizaNoEditor(Editor& e, const std::function<void(Localiza&)>& drive) {
  erp::ui::ModalHookScope hook([&](QDialog& d) { drive(static_cast<Localiza&>(d)); });
  e.Ferramentas().LocalizaParametro1->trigger();
  ASSERT_EQ(hook.Count(), 1);
}

// A typed text lists the settings whose caption (accents and case ignored) or column holds it,
// each with its tab, its page or grid, its caption and its value; choosing one shows its tab and
// nested page and focuses its control, or focuses the grid row.
TEST(LocalizaParametro, ListsWhatMatchesAndShowsTheOneChosen) {
  struct Case {
    const char* typed;
    const char* target;  // control or grid row
    const char* tab;
    const char* page;
    const char* caption;
    const char* value;  // as the screen shows it for company 1
    bool gridRow;
  };
  const Case cases[] = {
      {"limite troca", "DBEdit4", "Parâmetros Gerais", "", "Limite Troca", "5", false},
      {"CATEGORIA SAIDA", "DBEdit57", "Parâmetros Gerais", "Transferência", "Categoria Saída",
       "3 - Transferência entre filiais", false},
      {"validar cota", "rgValidarCota", "Estoque", "Cota de Estoque Comercial", "Validar Cota",
       "Última Cota Informada", false},
      {"tipo_monitoramento", "cmbDistribuicao", "Integração", "Sistema Monitoramento / Ravex 1.0",
       "Tipo Monitoramento", "Distribuição com gerenciamento de risco", false},
      {"horário notificação", "edtHoraLembreteTitulo", "Crédito e Cobrança", "Lembrete Vencimento",
       "Horário Notificaçao", "06:00", false},
      {"ambiente cte", "cxDBRadioGroup5", "Frete", "Frete CTRC / CT-e", "Identificação Ambiente",
       "2 - Homologação", false},
      {"modalidade de frete", "dblkModalidadeFrete", "Faturamento", "Frete / Geral",
       "Modalidade de Frete Padrão", "0 - Contratação do frete por conta do remetente (CIF)",
       false},
      {"selo fiscal", "DBVerticalGrid_FaturamentoUTILIZA_SELO_FISCAL", "Faturamento",
       "Parâmetros Faturamento", "Utiliza Selo Fiscal", "Não", true},
      {"peso_minimo_expedicao", "cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", "Expedição", "Peso",
       "Mínimo (%)", "60", true},
  };
  TelaParametros tela;
  ASSERT_EQ(tela.Altera(
                1,
                [&](Editor& e) {
                  for (const Case& c : cases) {
                    SCOPED_TRACE(c.typed);
                    TelaParametros::OlhaPara(e, QStringLiteral("DBEdit4"));
                    QStringList achado;
                    LocalizaNoEditor(e, [&](Localiza& d) {
                      d.edtProcura->setText(QString::fromUtf8(c.typed));
                      for (int i = 0; i < d.grdParametros->topLevelItemCount(); ++i) {
                        QTreeWidgetItem* item = d.grdParametros->topLevelItem(i);
                        if (item->data(0, Qt::UserRole).toString() == QString::fromUtf8(c.target)) {
                          achado = Linha(d.grdParametros, i);
                          d.grdParametros->setCurrentItem(item);
                        }
                      }
                      d.Escolhe();
                    });
                    EXPECT_EQ(
                        achado,
                        (QStringList{QString::fromUtf8(c.tab), QString::fromUtf8(c.page),
                                     QString::fromUtf8(c.caption), QString::fromUtf8(c.value)}));
                    if (c.gridRow) {
                      const auto* row = erp::parameters::FindGridRow(QString::fromUtf8(c.target));
                      ASSERT_NE(row, nullptr);
                      auto* grid = e.ControleAs<erp::ui::PropertyGrid>(row->grid.toString());
                      EXPECT_TRUE(NaFrente(grid));
                      EXPECT_EQ(grid->FocusedRowName(), QString::fromUtf8(c.target));
                    } else {
                      QWidget* w = e.Controle(QString::fromUtf8(c.target));
                      EXPECT_TRUE(NaFrente(w));
                      // A control that its rule leaves disabled is shown, not focused.
                      if (!w->isEnabled()) continue;
                      QWidget* f = e.focusWidget();
                      EXPECT_TRUE(f && (f == w || w->isAncestorOf(f)))
                          << TelaParametros::Focado(e).toStdString();
                    }
                  }
                }),
            1);
}

// The list follows the text: every word must match, accents and case never count, a blank text
// lists nothing, and choosing from an empty list keeps the dialog open and moves nowhere.
TEST(LocalizaParametro, TheListFollowsTheText) {
  struct Case {
    const char* typed;
    int atLeast;  // matches, at least
    int atMost;
    const char* status;
  };
  const Case cases[] = {
      {"", 0, 0, "Digite parte da legenda ou o nome da coluna."},
      {"   ", 0, 0, "Digite parte da legenda ou o nome da coluna."},
      {"xyzzy", 0, 0, "Nenhum parâmetro encontrado."},
      {"PERCENTUAL_LIMITE_TROCA", 1, 1, "1 parâmetro encontrado."},
      {"ALMOXARIFADO PADRÃO venda", 1, 1, "1 parâmetro encontrado."},
      {"almoxarifado padrao venda", 1, 1, "1 parâmetro encontrado."},
      {"senha", 3, 10, nullptr},
      {"a", 300, 600, nullptr},
  };
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      bool aberto = false;
      LocalizaNoEditor(e, [&](Localiza& d) {
        d.edtProcura->setText(QString::fromUtf8(c.typed));
        const int n = d.grdParametros->topLevelItemCount();
        EXPECT_GE(n, c.atLeast);
        EXPECT_LE(n, c.atMost);
        if (c.status) {
          EXPECT_EQ(d.lblAchados->text(), QString::fromUtf8(c.status));
        }
        EXPECT_EQ(d.B_Ir->isEnabled(), n > 0);
        EXPECT_EQ(erp::test::LayoutFaults(&d), QStringList());
        if (n == 0) {
          d.Escolhe();
          aberto = d.result() != QDialog::Accepted && d.Escolhido().isEmpty();
          d.reject();
        } else {
          aberto = true;
          d.reject();
        }
      });
      EXPECT_TRUE(aberto);
    }
    // The last text looked for comes back selected.
    LocalizaNoEditor(e, [&](Localiza& d) {
      EXPECT_EQ(d.edtProcura->text(), QStringLiteral("a"));
      EXPECT_EQ(d.edtProcura->selectedText(), QStringLiteral("a"));
      d.reject();
    });
    // Closing without a choice leaves the editor where it was.
    EXPECT_EQ(TelaParametros::Pagina(e, QStringLiteral("PageControl1")),
              QStringLiteral("TabSheet2"));
  });
}

// A setting that the row's other settings hide (a panel or page of another layout) is listed
// greyed with the reason as its hint; a shown one is not.
TEST(LocalizaParametro, WhatTheRowHidesIsGreyed) {
  struct Case {
    int routing;
    const char* monitoring;
    const char* target;
    const char* typed;
    bool hidden;
  };
  const Case cases[] = {
      {1, "R", "DBEdit34", "SENHA_WS_VISILOG", true},
      {2, "R", "DBEdit34", "SENHA_WS_VISILOG", false},
      {1, "R", "cmbDistribuicao", "TIPO_MONITORAMENTO", false},
      {1, "P", "cmbDistribuicao", "TIPO_MONITORAMENTO", true},
      {1, "P", "DBEdit4", "PERCENTUAL_LIMITE_TROCA", false},
  };
  TelaParametros tela;
  tela.Altera(1, [&](Editor& e) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.target);
      TelaParametros::Define(e, QStringLiteral("LAYOUT_EXPORTACAO_DADOS"), Value(c.routing));
      TelaParametros::Define(e, QStringLiteral("LAYOUT_INTEGRACAO"),
                             Value(QString::fromLatin1(c.monitoring)));
      EXPECT_EQ(e.Ferramentas().OcultoPorRegra(QString::fromLatin1(c.target)), c.hidden);
      LocalizaNoEditor(e, [&](Localiza& d) {
        d.edtProcura->setText(QString::fromLatin1(c.typed));
        ASSERT_EQ(d.grdParametros->topLevelItemCount(), 1);
        EXPECT_EQ(d.grdParametros->topLevelItem(0)->toolTip(0).isEmpty(), !c.hidden);
        d.reject();
      });
    }
  });
}

// No two settings read alike in the lists of find and compare (tab, place and caption): the job
// hours of the blocking groups name the switch that heads their group, the kind of the maximum
// delivery days names its items.
TEST(LocalizaParametro, EverySettingReadsApart) {
  const auto& indice = erp::parameters::IndiceParametros::Editor();
  QHash<QString, QString> vistos;
  for (const erp::parameters::Parametro& p : indice.Todos()) {
    const QString leitura = p.abaLegenda + u'\n' + p.pagina + u'\n' + p.legenda;
    EXPECT_FALSE(vistos.contains(leitura)) << leitura.toStdString() << " " << p.alvo.toStdString()
                                           << " / " << vistos.value(leitura).toStdString();
    vistos.insert(leitura, p.alvo);
  }
  const struct {
    const char* alvo;
    const char* pagina;
    const char* legenda;
  } cases[] = {
      {"edtHoraPontualidade",
       "Bloqueio / Desbloqueio Cliente / Ativar Controle de Política Pontualidade / Serviço",
       "Horário Execução"},
      {"edtHoraInadimplencia",
       "Bloqueio / Desbloqueio Cliente / Ativar Bloqueio por Inadimplência / Serviço",
       "Horário Execução"},
      {"edtHoraInatividade",
       "Bloqueio / Desbloqueio Cliente / Ativar Bloqueio por Inatividade / Serviço",
       "Horário Execução"},
      {"dbMaximoDiasEntrega", "Data Entrega", "Dias Máximo Entrega"},
      {"rgMaximoDiasEntrega", "Data Entrega", "Dias Máximo Entrega (Dias Corridos ou Dias Úteis)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alvo);
    const erp::parameters::Parametro* p = indice.DoAlvo(QString::fromLatin1(c.alvo));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pagina, QString::fromUtf8(c.pagina));
    EXPECT_EQ(p->legenda, QString::fromUtf8(c.legenda));
  }
}

// "Ir para o Parâmetro" on a control its rule disabled: the page is shown, the control scrolled
// into view and tinted for a moment, since it cannot take the focus.
TEST(LocalizaParametro, ADisabledSettingIsPointedAt) {
  TelaParametros tela;
  tela.Grava(1, QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE = 0"));
  ASSERT_EQ(tela.Altera(1,
                        [&](Editor& e) {
                          TelaParametros::OlhaPara(e, QStringLiteral("DBEdit4"));
                          QWidget* w = e.Controle(QStringLiteral("edtQtdDiasDesbloqueado"));
                          ASSERT_NE(w, nullptr);
                          ASSERT_FALSE(w->isEnabled());
                          LocalizaNoEditor(e, [&](Localiza& d) {
                            d.edtProcura->setText(QStringLiteral("QUANTIDADE_DIAS_DESBLOQUEADO"));
                            ASSERT_EQ(d.grdParametros->topLevelItemCount(), 1);
                            d.grdParametros->setCurrentItem(d.grdParametros->topLevelItem(0));
                            d.Escolhe();
                          });
                          EXPECT_TRUE(NaFrente(w));
                          ASSERT_NE(w->graphicsEffect(), nullptr);
                          EXPECT_EQ(w->graphicsEffect()->objectName(),
                                    QStringLiteral("destaqueParametro"));
                          QScrollArea* area = nullptr;
                          for (QWidget* p = w->parentWidget(); p && !area; p = p->parentWidget()) {
                            area = qobject_cast<QScrollArea*>(p);
                          }
                          ASSERT_NE(area, nullptr);
                          const QRect onde(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
                          EXPECT_TRUE(area->viewport()->rect().intersects(onde));
                        }),
            1);
}

// A password is listed by its caption but its value is never shown.
TEST(LocalizaParametro, APasswordIsNeverShown) {
  TelaParametros tela;
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET SENHA_SAFE_TRACE = 'segredo' WHERE "
                     "CODIGO_EMPRESA = 1"));
  tela.screen->btnLocalizaClick();
  tela.Altera(1, [&](Editor& e) {
    LocalizaNoEditor(e, [&](Localiza& d) {
      d.edtProcura->setText(QStringLiteral("SENHA_SAFE_TRACE"));
      ASSERT_EQ(d.grdParametros->topLevelItemCount(), 1);
      EXPECT_EQ(Linha(d.grdParametros, 0).value(3), QStringLiteral("********"));
      d.reject();
    });
  });
}

// ---------------------------------------------------------------------------------------------
// History

// The log's rows of one column of company 1, oldest first, each a value and a time.
void Registra(TelaParametros& tela, const char* coluna,
              std::initializer_list<std::pair<const char*, const char*>> alteracoes) {
  for (const auto& [valor, quando] : alteracoes) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("CAMPO"), Value(QString::fromLatin1(coluna)));
    p.Set(QStringLiteral("VALOR"), valor ? Value(QString::fromUtf8(valor)) : Value());
    p.Set(QStringLiteral("QUANDO"), Value(QString::fromLatin1(quando)));
    tela.module.Exec(QStringLiteral("INSERT INTO VORTA.PARAMETRO_LOG (USUARIO, DATA_ALTERACAO, "
                                    "NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, VALOR_ATUAL) VALUES "
                                    "('ANA', :QUANDO, 'VORTA_VEN.PARAMETROS', :CAMPO, "
                                    "'CODIGO_EMPRESA: 1', :VALOR)"),
                     p);
  }
}

// The dialog's rows (date, user, before, after), newest first, for the focused setting.
std::vector<QStringList> HistoricoDoFocado(Editor& e) {
  std::vector<QStringList> rows;
  erp::ui::ModalHookScope hook([&](QDialog& d) {
    auto& h = static_cast<Historico&>(d);
    for (int i = 0; i < h.grdHistorico->topLevelItemCount(); ++i) {
      rows.push_back(Linha(h.grdHistorico, i));
    }
    EXPECT_EQ(erp::test::LayoutFaults(&h), QStringList());
    h.B_Fechar->click();
  });
  e.Ferramentas().HistoricoParametro1->trigger();
  EXPECT_EQ(hook.Count(), 1);
  return rows;
}

// Each change of the column for the row's company, newest first: when, who, the value before (the
// one the change before it left) and after, as the screen shows them.
TEST(HistoricoParametro, ListsTheChangesAsTheScreenShowsValues) {
  struct Case {
    const char* target;
    const char* column;
    const char* first;  // logged values, oldest first
    const char* second;
    const char* shownFirst;
    const char* shownSecond;
  };
  const Case cases[] = {
      {"DBEdit4", "PERCENTUAL_LIMITE_TROCA", "5", "7.5", "5", "7,5"},
      {"AdrockDBCheckBox1", "UTILIZA_CUSTO_TABELA", "0", "1", "Não", "Sim"},
      {"rgValidarCota", "TIPO_VALIDACAO_COTA", "U", "D", "Última Cota Informada", "Cota do Dia"},
      {"cmbDistribuicao", "TIPO_MONITORAMENTO", "DIS", "DRI", "Distribuição",
       "Distribuição com gerenciamento de risco"},
      {"DBEdit12", "FORNECEDOR_ICMS", nullptr, "2", "",
       "2 - Transportes Rodoviários Cerrado Ltda."},
      {"DBVerticalGrid_FaturamentoUTILIZA_SELO_FISCAL", "UTILIZA_SELO_FISCAL", "1", "0", "Sim",
       "Não"},
      {"cxDBVerticalGrid1PESO_MINIMO_EXPEDICAO", "PESO_MINIMO_EXPEDICAO", "60", "65", "60", "65"},
  };
  TelaParametros tela;
  for (const Case& c : cases) {
    Registra(tela, c.column, {{c.first, "2026-03-01 08:15:00"}, {c.second, "2026-04-02 17:40:00"}});
  }
  tela.Altera(1, [&](Editor& e) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.target);
      TelaParametros::OlhaPara(e, QString::fromLatin1(c.target));
      e.MostraControle(QString::fromLatin1(c.target));
      ASSERT_EQ(e.Ferramentas().ParametroFocado(), QString::fromLatin1(c.target));
      const auto rows = HistoricoDoFocado(e);
      ASSERT_EQ(rows.size(), 2u);
      EXPECT_EQ(rows[0],
                (QStringList{QStringLiteral("02/04/2026 17:40:00"), QStringLiteral("ANA"),
                             QString::fromUtf8(c.shownFirst), QString::fromUtf8(c.shownSecond)}));
      EXPECT_EQ(rows[1], (QStringList{QStringLiteral("01/03/2026 08:15:00"), QStringLiteral("ANA"),
                                      QString(), QString::fromUtf8(c.shownFirst)}));
    }
  });
}

// A save of the editor reaches the history through the database's change log; another company's
// changes and other columns are not listed; a setting never changed says so.
TEST(HistoricoParametro, ASaveIsListedForItsCompanyOnly) {
  TelaParametros tela;
  for (int company : {1, 2}) {
    tela.Altera(company, [&](Editor& e) {
      TelaParametros::Digita(e, QStringLiteral("DBEdit4"),
                             company == 1 ? QStringLiteral("9") : QStringLiteral("4"));
      e.B_Grava->click();
    });
  }
  ASSERT_EQ(tela.Gravado(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")), QStringLiteral("9"));
  tela.Altera(1, [&](Editor& e) {
    e.MostraControle(QStringLiteral("DBEdit4"));
    const auto rows = HistoricoDoFocado(e);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(2), QString());
    EXPECT_EQ(rows[0].value(3), QStringLiteral("9"));
    EXPECT_FALSE(rows[0].value(1).isEmpty());
    e.MostraControle(QStringLiteral("AdrockDBCheckBox1"));
    const auto never = HistoricoDoFocado(e);
    ASSERT_EQ(never.size(), 1u);
    EXPECT_EQ(never[0].value(3), QStringLiteral("Nenhuma alteração registrada."));
  });
}

// A password's history tells when it changed and by whom, never its value, even one the log
// holds in the clear.
TEST(HistoricoParametro, APasswordIsNeverShown) {
  TelaParametros tela;
  Registra(tela, "SENHA_SAFE_TRACE",
           {{"antiga", "2026-01-01 10:00:00"},
            {nullptr, "2026-01-02 10:00:00"},
            {"********", "2026-01-03 10:00:00"}});
  tela.Altera(1, [&](Editor& e) {
    e.MostraControle(QStringLiteral("edtSenhaSafeTrace"));
    const auto rows = HistoricoDoFocado(e);
    ASSERT_EQ(rows.size(), 3u);
    for (const QStringList& row : rows) {
      for (const QString& cell : row) EXPECT_FALSE(cell.contains(QStringLiteral("antiga")));
    }
    EXPECT_EQ(rows[0].mid(2), (QStringList{QString(), QStringLiteral("********")}));
    EXPECT_EQ(rows[1].mid(2), (QStringList{QStringLiteral("********"), QString()}));
    EXPECT_EQ(rows[2].mid(2), (QStringList{QString(), QStringLiteral("********")}));
  });
}

// The context menu of a setting's control and of a grid row offers the history of that setting;
// a place that is no setting offers none, and Ctrl+H there says what to do.
TEST(HistoricoParametro, FromTheContextMenuAndWithoutASetting) {
  TelaParametros tela;
  Registra(tela, "UTILIZA_SELO_FISCAL", {{"1", "2026-03-01 08:15:00"}});
  tela.Altera(1, [&](Editor& e) {
    auto& f = e.Ferramentas();
    std::unique_ptr<QMenu> menu(f.MenuDoParametro(e.Controle(QStringLiteral("DBEdit4")), {}));
    ASSERT_TRUE(menu);
    // The edit's own entries stay (copy, paste, ...), the history comes after them.
    EXPECT_GT(menu->actions().size(), 3);
    EXPECT_TRUE(menu->findChild<QAction*>(QStringLiteral("HistoricoParametroMenu")));

    e.MostraControle(QStringLiteral("DBVerticalGrid_FaturamentoUTILIZA_SELO_FISCAL"));
    auto* grid = e.ControleAs<erp::ui::PropertyGrid>(QStringLiteral("DBVerticalGrid_Faturamento"));
    const QRect rect = grid->visualRect(
        grid->Model().IndexOf(QStringLiteral("DBVerticalGrid_FaturamentoUTILIZA_SELO_FISCAL")));
    std::unique_ptr<QMenu> doGrid(f.MenuDoParametro(grid->viewport(), rect.center()));
    ASSERT_TRUE(doGrid);
    QAction* historico = doGrid->findChild<QAction*>(QStringLiteral("HistoricoParametroMenu"));
    ASSERT_TRUE(historico);
    std::vector<QStringList> rows;
    {
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        auto& h = static_cast<Historico&>(d);
        EXPECT_TRUE(h.lblParametro->text().contains(QStringLiteral("Utiliza Selo Fiscal")));
        for (int i = 0; i < h.grdHistorico->topLevelItemCount(); ++i) {
          rows.push_back(Linha(h.grdHistorico, i));
        }
      });
      historico->trigger();
      EXPECT_EQ(hook.Count(), 1);
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(3), QStringLiteral("Sim"));

    // A control that its rule disables is reached through the point clicked on its container.
    Registra(tela, "HORA_NOTIFICACAO_LEMBRETE_TIT",
             {{"0.25", "2026-03-01 08:15:00"}, {"0.75", "2026-03-02 08:15:00"}});
    e.MostraControle(QStringLiteral("edtHoraLembreteTitulo"));
    QWidget* hora = e.Controle(QStringLiteral("edtHoraLembreteTitulo"));
    ASSERT_FALSE(hora->isEnabled());
    std::unique_ptr<QMenu> doDesabilitado(
        f.MenuDoParametro(hora->parentWidget(), hora->geometry().center()));
    ASSERT_TRUE(doDesabilitado);
    rows.clear();
    {
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        auto& h = static_cast<Historico&>(d);
        for (int i = 0; i < h.grdHistorico->topLevelItemCount(); ++i) {
          rows.push_back(Linha(h.grdHistorico, i));
        }
      });
      doDesabilitado->findChild<QAction*>(QStringLiteral("HistoricoParametroMenu"))->trigger();
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].mid(2), (QStringList{QStringLiteral("06:00"), QStringLiteral("18:00")}));

    EXPECT_FALSE(f.MenuDoParametro(e.PageControl1, {}));
    EXPECT_FALSE(f.MenuDoParametro(hora->parentWidget(), QPoint(-5, -5)));
    TelaParametros::OlhaPara(e, {});
    tela.messages.Answers({erp::ui::Answer::Ok});
    erp::ui::ModalHookScope none([](QDialog&) { ADD_FAILURE() << "no dialog without a setting"; });
    f.HistoricoParametro1->trigger();
    EXPECT_EQ(tela.messages.Texts().back(),
              QStringLiteral("Posicione o cursor em um parâmetro para ver o seu histórico."));
  });
}

}  // namespace
