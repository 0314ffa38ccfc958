// The NF-e freight modalities, a table every company shares, through the real editor on a copy of
// the demo database: a code is a whole number on every path that writes one, and a row stored by
// another program with a code that is no number neither breaks the editor of any company nor stays
// out of reach.

#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>

#include "parameters/dialogs/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Errors.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

const QString kLista = QStringLiteral("Q_ModalidadeFrete");
const QString kCodigo = QStringLiteral("CODIGO_MODALIDADE_FRETE");

QStringList Codigos(Query& q) {
  QStringList out;
  for (q.First(); !q.Eof(); q.Next()) out << q.FieldByName(kCodigo).AsString();
  return out;
}

class ModalidadeFreteTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  int Gravadas(const QString& codigo) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("C"), Value(codigo));
    return static_cast<int>(
        module
            .Scalar(QStringLiteral("SELECT COUNT(*) FROM VORTA_FIS.MODALIDADE_FRETE_NFE WHERE "
                                   "CODIGO_MODALIDADE_FRETE = :C"),
                    p)
            .AsFloat());
  }

  // A row as another program (or a database older than the column's check) leaves it: written
  // past the database's own check of the code.
  void GravaPorFora(const QString& codigo) {
    const auto insere = [&](const QString& tabela) {
      return QStringLiteral(
                 "INSERT INTO %1 (CODIGO_MODALIDADE_FRETE, DESCRICAO, TIPO_TRANSPORTE) VALUES "
                 "('%2', 'Modalidade de outro sistema', 'P')")
          .arg(tabela, codigo);
    };
    if (module.postgres) {
      const QString banco = module.postgres->Server().database;
      ASSERT_TRUE(module.postgres->AdminExec(
          banco, QStringLiteral("ALTER TABLE VORTA_FIS.MODALIDADE_FRETE_NFE DROP CONSTRAINT "
                                "CK_MODALIDADE_FRETE_CODIGO")));
      ASSERT_TRUE(module.postgres->AdminExec(
          banco, insere(QStringLiteral("VORTA_FIS.MODALIDADE_FRETE_NFE"))));
      return;
    }
    const QString nome = QStringLiteral("modalidade-por-fora");
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
      db.setDatabaseName(database.Path());
      ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON")));
      ASSERT_TRUE(q.exec(insere(QStringLiteral("VORTA_FIS__MODALIDADE_FRETE_NFE"))))
          << q.lastError().text().toStdString();
      db.close();
    }
    QSqlDatabase::removeDatabase(nome);
  }
};

QString Recusa(const QString& codigo) {
  return QStringLiteral(
             "Atenção! O Código da Modalidade do Frete deve ser um número inteiro de 0 a 99 "
             "(informado: \"%1\").")
      .arg(codigo);
}

// The code is checked before every post of the list, whichever path posts: the dialog's Grava
// (the dialog stays open) and a post of the list's rows by any other control or routine. A code
// that is refused is not stored; a whole number is.
TEST_F(ModalidadeFreteTest, TheCodeIsAWholeNumberOnEveryPath) {
  struct Case {
    const char* codigo;
    bool gravado;
    bool soPelaLista = false;  // wider than the dialog's edit takes
  };
  const Case cases[] = {{"ab", false}, {"1.", false}, {"1.5", false, true},
                        {"-", false},  {"-1", false}, {"a", false},
                        {"7", true},   {"10", true},  {"100", false, true}};
  enum class Caminho { Dialogo, Lista };
  Altera(1, [&](Editor& e) {
    Query& lista = *e.Consulta(kLista);
    ASSERT_TRUE(lista.Active());
    auto* nova = e.ControleAs<QToolButton>(QStringLiteral("btnNovaModalidadeFrete"));
    ASSERT_NE(nova, nullptr);
    for (Caminho caminho : {Caminho::Dialogo, Caminho::Lista}) {
      for (const Case& c : cases) {
        if (caminho == Caminho::Dialogo && c.soPelaLista) continue;
        const QString codigo = QString::fromLatin1(c.codigo);
        SCOPED_TRACE(codigo.toStdString() +
                     (caminho == Caminho::Dialogo ? " pelo diálogo" : " pela lista"));
        messages.Clear();
        if (caminho == Caminho::Dialogo) {
          bool ficouAberto = false;
          erp::ui::ModalHookScope hook([&](QDialog& dialog) {
            auto& d = static_cast<TF_ParametrosVendaDetalheModalidadeFrete&>(dialog);
            erp::ui::EditBinding::Of(d.DBEdit18)->SetText(codigo);
            erp::ui::EditBinding::Of(d.DBEdit1)->SetText(QStringLiteral("Frete de teste"));
            static_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(d.cxDBRadioGroup1))
                ->Button(1)
                ->click();
            d.B_Grava->click();
            ficouAberto = d.isVisible();
          });
          nova->click();
          EXPECT_EQ(ficouAberto, !c.gravado);
        } else {
          lista.Append();
          // A code wider than the column is refused as it is set, a narrower one at the post.
          EXPECT_EQ(erp::ui::Guarded([&] {
                      lista.FieldByName(kCodigo).SetValue(Value(codigo));
                      lista.FieldByName(QStringLiteral("DESCRICAO"))
                          .SetValue(Value(QStringLiteral("Outra")));
                      lista.FieldByName(QStringLiteral("TIPO_TRANSPORTE"))
                          .SetValue(Value(QStringLiteral("P")));
                      lista.Post();
                    }),
                    c.gravado);
          if (lista.IsEditing()) lista.Cancel();
        }
        EXPECT_EQ(Gravadas(codigo), c.gravado ? 1 : 0);
        if (c.gravado) {
          EXPECT_TRUE(messages.Shown().empty());
          // Removed again, so that the other path meets the same table.
          module.Exec(QStringLiteral("DELETE FROM VORTA_FIS.MODALIDADE_FRETE_NFE WHERE "
                                     "CODIGO_MODALIDADE_FRETE = '%1'")
                          .arg(codigo));
          e.Listas().Lista(kLista)->Reabre();
        } else if (c.soPelaLista) {
          // Wider than the column: the row refuses it as it is set.
          EXPECT_EQ(messages.Texts(MessageKind::Error),
                    std::vector<QString>{QStringLiteral("O texto tem 3 caracteres; o campo guarda "
                                                        "até 2.")});
        } else {
          EXPECT_EQ(messages.Texts(MessageKind::Error), std::vector<QString>{Recusa(codigo)});
        }
      }
    }
  });
  EXPECT_EQ(messages.Unanswered(), 0);
}

// A code that is no number, stored past the program: every company's editor opens, tells which
// row it is and shows it after the others (the good rows as before, in code order), the default
// modality's list leaves it out, and the list's delete removes it.
TEST_F(ModalidadeFreteTest, AStoredCodeThatIsNoNumberIsShownNamedAndRemovable) {
  GravaPorFora(QStringLiteral("ab"));
  ASSERT_EQ(Gravadas(QStringLiteral("ab")), 1);
  const QStringList boas = {"0", "1", "2", "3", "4", "9"};
  const std::vector<QString> aviso = {QStringLiteral(
      "Atenção! Modalidade do Frete com código que não é um número inteiro de 0 a 99: \"ab\". Ela "
      "é mostrada no fim da lista: exclua-a e cadastre-a novamente com um código válido.")};

  for (int empresa : {2, 1}) {
    SCOPED_TRACE(empresa);
    messages.Clear();
    EXPECT_EQ(
        Altera(empresa,
               [&](Editor& e) {
                 Query& lista = *e.Consulta(kLista);
                 ASSERT_TRUE(lista.Active());
                 EXPECT_EQ(Codigos(lista), boas + QStringList{"ab"});
                 Query* padrao = e.Consulta(QStringLiteral("Q_ModalidadePadrao"));
                 ASSERT_NE(padrao, nullptr);
                 ASSERT_TRUE(padrao->Active());
                 EXPECT_EQ(Codigos(*padrao), boas);
                 if (empresa != 1) return;
                 // The user removes it with the list's own button.
                 ASSERT_TRUE(lista.Locate(kCodigo, {Value(QStringLiteral("ab"))}));
                 messages.Answers({Answer::Yes});
                 e.ControleAs<QToolButton>(QStringLiteral("btnExcluirModalidadeFrete"))->click();
                 EXPECT_EQ(Codigos(lista), boas);
               }),
        1);
    EXPECT_EQ(messages.Texts(MessageKind::Warning), aviso);
    EXPECT_TRUE(messages.Texts(MessageKind::Error).empty());
  }
  EXPECT_EQ(Gravadas(QStringLiteral("ab")), 0);
  EXPECT_EQ(messages.Unanswered(), 0);

  // Gone: the next editor says nothing.
  messages.Clear();
  Altera(1, [&](Editor& e) { EXPECT_EQ(Codigos(*e.Consulta(kLista)), boas); });
  EXPECT_TRUE(messages.Shown().empty());
}

}  // namespace
