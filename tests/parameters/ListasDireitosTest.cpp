// The rights of the child lists, one at a time, for a user the ERP denies that one right only:
// removing a row needs the delete right (the update right is not enough), adding one the insert
// right; the refusal is the editor's message, before any question, and the table keeps its rows.

#include <gtest/gtest.h>

#include <map>

#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "tests/support/TelaParametros.h"

namespace {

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

}  // namespace
