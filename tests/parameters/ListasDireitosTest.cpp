// The rights of the child lists, one at a time, for a user the ERP denies that one right only:
// removing a row needs the delete right (the update right is not enough), adding one the insert
// right; the refusal is the editor's message, before any question, and the table keeps its rows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <map>

#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::parameters::ListaFilha;
using erp::test::TelaParametros;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

void Nega(TelaParametros& tela, const char* direito) {
  erp::db::ParamList p;
  p.Set(QStringLiteral("U"), tela.database.User());
  tela.module.Exec(
      QStringLiteral("UPDATE ERPDB_USUARIO SET %1 = 1 WHERE USUARIO = :U").arg(direito), p);
}

// Every list that shows rows of company 1 and removes them itself (not through a sub-dialog or a
// routine of its tab): a removal without the delete right is refused with its message and no
// question, and nothing leaves its table.
TEST(ListasDireitos, RemovingARowNeedsTheDeleteRight) {
  TelaParametros tela;
  Nega(tela, "NO_DELETE");
  const QString antes = tela.database.Dump();
  int tentadas = 0;
  tela.Altera(1, [&](Editor& e) {
    ASSERT_TRUE(e.NO_Delete);
    ASSERT_FALSE(e.NO_Update);
    for (const auto& l : e.Listas().Todas()) {
      if (l->AoExcluir || l->Decl().adicao == erp::parameters::ModoAdicao::Dialogo ||
          !l->BotaoExclui()) {
        continue;
      }
      erp::db::Query& q = l->Consulta();
      if (!q.Active()) l->Abre(nullptr);
      if (!q.Active() || q.IsEmpty()) continue;
      SCOPED_TRACE(l->Nome().toStdString());
      q.First();
      ++tentadas;
      tela.messages.Clear();
      tela.messages.Answers({Answer::Yes, Answer::Yes});
      erp::ui::ModalHookScope nenhum([](QDialog& d) {
        ADD_FAILURE() << "no dialog for a removal refused: " << d.objectName().toStdString();
      });
      EXPECT_THROW(l->Exclui(), erp::db::SilentAbort);
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{TCF_DetailGridXE::DeleteDeniedText()});
      EXPECT_EQ(tela.messages.Texts(MessageKind::Question), std::vector<QString>{});
    }
  });
  EXPECT_GE(tentadas, 5);
  EXPECT_EQ(tela.database.Dump(), antes);
}

// The lists that add rows themselves, for a user without the insert right: adding is refused
// before the search opens.
TEST(ListasDireitos, AddingARowNeedsTheInsertRight) {
  TelaParametros tela;
  Nega(tela, "NO_INSERT");
  const QString antes = tela.database.Dump();
  int tentadas = 0;
  tela.Altera(1, [&](Editor& e) {
    ASSERT_TRUE(e.NO_Insert);
    for (const auto& l : e.Listas().Todas()) {
      if (l->AoAdicionar || l->Decl().adicao == erp::parameters::ModoAdicao::Nenhum ||
          l->Decl().adicao == erp::parameters::ModoAdicao::Dialogo) {
        continue;
      }
      erp::db::Query& q = l->Consulta();
      if (!q.Active()) l->Abre(nullptr);
      if (!q.Active()) continue;
      SCOPED_TRACE(l->Nome().toStdString());
      ++tentadas;
      tela.messages.Clear();
      erp::ui::ModalHookScope nenhum([](QDialog& d) {
        ADD_FAILURE() << "no search or dialog for an add refused: " << d.objectName().toStdString();
      });
      EXPECT_THROW(l->Adiciona(), erp::db::SilentAbort);
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{TCF_DetailGridXE::InsertDeniedText()});
      if (q.IsEditing()) q.Cancel();
    }
  });
  EXPECT_GE(tentadas, 5);
  EXPECT_EQ(tela.database.Dump(), antes);
}

// --- The band users, the import's group marks and the product volumes
// -----------------------------

// Bands 0–1000 (with JOAO.SOUZA) and 1000.01–5000 in use on company 1; the import takes stock, so
// that the group list and its buttons are on for a user with every right.
void PreparaFaixasEGrupos(TelaParametros& tela) {
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
  tela.module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO"));
  tela.module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, "
      "VALOR_FINAL) VALUES (1, 0, 1000)"));
  tela.module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_CREDITO, VALOR_INICIAL, "
      "VALOR_FINAL) VALUES (2, 1000.01, 5000)"));
  tela.module.Exec(QStringLiteral(
      "INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO (ID_ALCADA_LIMITE_CREDITO_USUAR, "
      "ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO) VALUES (1, 1, 'JOAO.SOUZA', 'A')"));
  tela.Grava(1,
             QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1, "
                            "ALCADA_APROVAR_AVFINANCEIRA = 1, GERA_ESTOQUE_IMPORTACAO_NOTA = '1'"));
}

// Brings an inner page to the front as the user does (its page-change steps run).
void MostraPagina(Editor& e, const char* aba, const char* paginas, const char* pagina) {
  e.PageControl1->setCurrentWidget(e.Controle(QString::fromLatin1(aba)));
  e.ControleAs<QTabWidget>(QString::fromLatin1(paginas))
      ->setCurrentWidget(e.Controle(QString::fromLatin1(pagina)));
}
void MostraFaixas(Editor& e) {
  MostraPagina(e, "TabSheet9", "pgCreditoCobranca", "tabAnaliseCredito");
}

QAction* Item(Editor& e, const char* menu, const char* item) {
  auto* m = e.findChild<QMenu*>(QString::fromLatin1(menu));
  return m ? m->findChild<QAction*>(QString::fromLatin1(item)) : nullptr;
}

// Lets the editor become the active window, so that its activation handler (read-only mode) ran.
void Ativa(Editor& e) {
  e.activateWindow();
  for (int i = 0; i < 20 && QApplication::activeWindow() != &e; ++i) {
    QApplication::processEvents();
  }
  QApplication::processEvents();
}

// For a user who may not change the company's data, each entry that writes a band user, a group
// mark or a product volume is off; reached anyway, it is refused with the editor's message before
// any search or question, and the database is left as it was.
TEST(ListasDireitos, WithoutTheUpdateRightBandUsersGroupMarksAndVolumesAreOffAndRefused) {
  TelaParametros tela;
  PreparaFaixasEGrupos(tela);
  Nega(tela, "NO_UPDATE");
  const QString antes = tela.database.Dump();
  struct Caso {
    const char* nome;
    const char* lista;
    std::function<void(Editor&)> mostra;
    // Whether the entry is on, and the entry used anyway.
    std::function<bool(Editor&)> ligada;
    std::function<void(Editor&)> usa;
  };
  const auto menu = [](const char* m, const char* item) {
    return Caso{item, "Qr_Alcada_Limite_Credito_Usuario", MostraFaixas,
                [=](Editor& e) { return Item(e, m, item)->isEnabled(); },
                [=](Editor& e) {
                  // The read-only mode holds the item off: its signal is sent as a key would.
                  emit Item(e, m, item)->triggered(false);
                }};
  };
  const auto botao = [](const char* nome, const char* lista, const char* pagina) {
    return Caso{nome, lista,
                [=](Editor& e) { MostraPagina(e, "TabSheet5", "PageControl4", pagina); },
                [=](Editor& e) {
                  return e.ControleAs<QAbstractButton>(QString::fromLatin1(nome))->isEnabled();
                },
                [=](Editor& e) {
                  emit e.ControleAs<QAbstractButton>(QString::fromLatin1(nome))->clicked(false);
                }};
  };
  const Caso casos[] = {
      menu("PopupMenuUsuarios", "Adiciona2"),
      menu("PopupMenuUsuarios", "Exclui2"),
      // The user cell's search button shows only in a cell being edited.
      {"Grid_UsuarioAutorizados", "Qr_Alcada_Limite_Credito_Usuario", MostraFaixas,
       [](Editor& e) {
         return !e.ControleAs<erp::ui::DataGrid>(QStringLiteral("Grid_UsuarioAutorizados"))
                     ->ReadOnly();
       },
       [](Editor& e) {
         Query& q = *e.Consulta(QStringLiteral("Qr_Alcada_Limite_Credito_Usuario"));
         q.Edit();
         q.FieldByName(QStringLiteral("USUARIO")).SetValue(Value("MARIA.SILVA"));
         q.Post();
       }},
      botao("b_SelecionarTodosEtqOV", "Q_GeraSaidaEstoque", "TabSheet23"),
      botao("b_DesmarcarTodosEtqOv", "Q_GeraSaidaEstoque", "TabSheet23"),
      botao("b_InverterSelecaoEtqOV", "Q_GeraSaidaEstoque", "TabSheet23"),
      botao("btnAdicionaVolume", "Q_VolumeProduto", "tsVolumeProduto"),
      botao("btnExcluirVolume", "Q_VolumeProduto", "tsVolumeProduto"),
  };
  tela.Altera(1, [&](Editor& e) {
    ASSERT_TRUE(e.NO_Update);
    Ativa(e);
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nome);
      c.mostra(e);
      // The list shows rows that the entry would write.
      Query* q = e.Consulta(QString::fromLatin1(c.lista));
      ASSERT_TRUE(q && q->Active() && !q->IsEmpty());
      EXPECT_FALSE(c.ligada(e));
      tela.messages.Clear();
      tela.messages.Answers({Answer::Yes});
      {
        erp::ui::ModalHookScope nenhum([](QDialog& d) {
          ADD_FAILURE() << "no search or dialog for a refused write: "
                        << d.objectName().toStdString();
        });
        erp::ui::Guarded([&] { c.usa(e); });
      }
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{TCF_DetailGridXE::UpdateDeniedText()});
      EXPECT_EQ(tela.messages.Texts(MessageKind::Question), std::vector<QString>{});
      for (const char* lista :
           {"Qr_Alcada_Limite_Credito_Usuario", "Q_GeraSaidaEstoque", "Q_VolumeProduto"}) {
        Query* q = e.Consulta(QString::fromLatin1(lista));
        if (q && q->IsEditing()) q->Cancel();
      }
    }
  });
  EXPECT_EQ(tela.database.Dump(), antes);
}

// The band users' own entries hold to the right each needs, before any search or question:
// adding (the menu's "Ad&iciona", or the search button of the "Usuário" cell) the insert right,
// removing the delete right.
TEST(ListasDireitos, TheBandUsersAddAndRemoveNeedTheirRights) {
  struct Caso {
    const char* nome;
    const char* direito;
    QString mensagem;
    std::function<void(Editor&)> usa;
  };
  const Caso casos[] = {
      {"menu Adiciona", "NO_INSERT", TCF_DetailGridXE::InsertDeniedText(),
       [](Editor& e) { Item(e, "PopupMenuUsuarios", "Adiciona2")->trigger(); }},
      {"the cell's search", "NO_INSERT", TCF_DetailGridXE::InsertDeniedText(),
       [](Editor& e) {
         auto* grid = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("Grid_UsuarioAutorizados"));
         const QModelIndex cell =
             grid->Model()->index(0, grid->Model()->ColumnOf(QStringLiteral("USUARIO")));
         grid->setCurrentIndex(cell);
         grid->edit(cell);
         auto* busca = grid->findChild<QToolButton*>(QStringLiteral("btnUsuarioAlcada"));
         ASSERT_NE(busca, nullptr);
         busca->click();
       }},
      {"menu Exclui", "NO_DELETE", TCF_DetailGridXE::DeleteDeniedText(),
       [](Editor& e) { Item(e, "PopupMenuUsuarios", "Exclui2")->trigger(); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    TelaParametros tela;
    PreparaFaixasEGrupos(tela);
    Nega(tela, c.direito);
    const QString antes = tela.database.Dump();
    tela.Altera(1, [&](Editor& e) {
      ASSERT_FALSE(e.NO_Update);
      MostraFaixas(e);
      Query& usuarios = *e.Consulta(QStringLiteral("Qr_Alcada_Limite_Credito_Usuario"));
      ASSERT_EQ(usuarios.RecordCount(), 1);
      tela.messages.Clear();
      tela.messages.Answers({Answer::Yes});
      {
        erp::ui::ModalHookScope nenhum([](QDialog& d) {
          ADD_FAILURE() << "no search for a refused add: " << d.objectName().toStdString();
        });
        c.usa(e);
      }
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning), std::vector<QString>{c.mensagem});
      EXPECT_EQ(tela.messages.Texts(MessageKind::Question), std::vector<QString>{});
      EXPECT_FALSE(usuarios.IsEditing());
      EXPECT_EQ(usuarios.RecordCount(), 1);
    });
    EXPECT_EQ(tela.database.Dump(), antes);
  }
}

}  // namespace
