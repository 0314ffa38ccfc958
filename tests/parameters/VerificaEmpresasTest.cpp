// "Verificar Empresas" from the browse screen, on the demo database: every listed company's stored
// row goes through the save's checks (the real editor's and the record's) without anything being
// stored, and the companies a save would refuse are listed with the message, the tab and the
// setting; a double click opens that company's editor at the setting.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include "parameters/dialogs/U_ParametrosVendaDetalheVerificaEmpresas.h"
#include "parameters/editor/IndiceParametros.h"
#include "platform/ui/Containers.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using Dialogo = TF_ParametrosVendaDetalheVerificaEmpresas;
using Editor = TF_ParametrosVendaDetalhe;

class VerificaEmpresasTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  // Each company listed: code, tab, setting, message.
  static std::vector<QStringList> Recusadas(const Dialogo& d) {
    std::vector<QStringList> out;
    for (int i = 0; i < d.grdRecusas->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = d.grdRecusas->topLevelItem(i);
      out.push_back({item->text(0), item->text(2), item->text(3), item->toolTip(4)});
    }
    return out;
  }
  // "Verificar Empresas" clicked; what it lists. `drive` gets the dialog once the check is done,
  // `editor` any editor the dialog opens.
  std::vector<QStringList> Verifica(const std::function<void(Dialogo&)>& drive = {},
                                    const std::function<void(Editor&)>& editor = {}) {
    std::vector<QStringList> out;
    erp::ui::ModalHookScope hook([&](QDialog& dialog) {
      if (auto* d = qobject_cast<Dialogo*>(&dialog)) {
        d->Executa();
        EXPECT_EQ(d->pbProgresso->value(), d->pbProgresso->maximum());
        EXPECT_EQ(d->Verificadas(), Linha().RecordCount());
        out = Recusadas(*d);
        if (drive) drive(*d);
      } else if (auto* e = qobject_cast<Editor*>(&dialog)) {
        if (editor) editor(*e);
        if (e->isVisible()) {
          erp::ui::ScriptedMessages closing;
          closing.Answers({erp::ui::Answer::No});
          e->B_Sair->click();
        }
      }
    });
    screen->btnVerificaEmpresas->click();
    return out;
  }
  void SemDireitoDeAlterar() {
    Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :U"), [&] {
      erp::db::ParamList p;
      p.Set(QStringLiteral("U"), database.User());
      return p;
    }());
  }
  QString Jobs() {
    QStringList jobs;
    auto cursor = Db().OpenCursor(
        QStringLiteral("SELECT JOB, WHAT, INTERVAL, NEXT_DATE FROM DBA_JOBS ORDER BY JOB"));
    std::vector<erp::db::Value> linha;
    while (cursor->Next(linha)) {
      QStringList l;
      for (const auto& v : linha) l << v.AsString();
      jobs << l.join(u'|');
    }
    return jobs.join(u'\n');
  }
};

// A master-data change makes a company's stored settings refusable: before it nothing is listed,
// after it exactly that company, with the step's own message and the setting it points at; the
// check writes nothing (no statement but reads, the database and the job queue as they were),
// also for a user who may only read; a double click opens the company's editor at the setting.
TEST_F(VerificaEmpresasTest, AMasterDataChangeIsFoundAndNothingIsWritten) {
  struct Caso {
    const char* nome;
    int empresa;
    QStringList prepara;  // master data and the company's setting, still valid
    QString muda;         // the master-data change
    QString volta;        // and its undoing
    QString mensagem;
    const char* alvo;  // the setting the refusal points at; null: none
  };
  const Caso casos[] = {
      {"transportadora inativada",
       2,
       {QStringLiteral("INSERT INTO VORTA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA, "
                       "TIPO_ENTIDADE, CPF_CNPJ) VALUES (80, 1080, 'Transportes Teste Ltda.', 1, "
                       "'J', '55666777000145')"),
        QStringLiteral("INSERT INTO VORTA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, "
                       "RAZAO_SOCIAL, ID_ENTIDADE, GERAR_CONHECIMENTO_TRANSPORTE) VALUES (80, "
                       "'Transportes Teste Ltda.', 80, 0)"),
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET SEQUENCIAL_TRANSPORTADORA = 80 WHERE "
                       "CODIGO_EMPRESA = 2")},
       QStringLiteral("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 80"),
       QStringLiteral("UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 1 WHERE ID_ENTIDADE = 80"),
       QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada "
                      "no Sistema. Verificar o Cadastro de Entidades! "),
       nullptr},
      {"layout de testeira inativado",
       3,
       {QStringLiteral("INSERT INTO VORTA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO, "
                       "NOVO_LAYOUT) VALUES (80, 'Testeira de teste', 1, 1)"),
        QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET ID_LAYOUT_TESTEIRA_RECEPCAO = 80 WHERE "
                       "CODIGO_EMPRESA = 3")},
       QStringLiteral("UPDATE VORTA_VEN.LAYOUT_EXP SET ATIVO = 0 WHERE ID_LAYOUT_EXP = 80"),
       QStringLiteral("UPDATE VORTA_VEN.LAYOUT_EXP SET ATIVO = 1 WHERE ID_LAYOUT_EXP = 80"),
       QStringLiteral("O \"Layout Testeira\" (80) da aba \"Recepção de Produtos\" encontra-se "
                      "inativo! Por favor, verifique! "),
       "dbLayoutTesteira"},
  };
  // A job kind switched on whose save renews its job every time: a check that ran the job steps
  // would write.
  module.Exec(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET PROCESSA_MAIOR_EXPOSICAO = 1, "
                     "HR_EXECUCAO_MAIOR_EXPOSICAO = 2.0 / 24 WHERE CODIGO_EMPRESA = 1"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    for (const QString& sql : c.prepara) module.Exec(sql);
    screen->btnLocalizaClick();
    EXPECT_EQ(Verifica(), std::vector<QStringList>{});

    module.Exec(c.muda);
    QStringList tabela = {QString::number(c.empresa), QString(), QString(), c.mensagem};
    if (c.alvo) {
      const auto* p =
          erp::parameters::IndiceParametros::Editor().DoAlvo(QString::fromLatin1(c.alvo));
      ASSERT_NE(p, nullptr);
      tabela[1] =
          p->pagina.isEmpty() ? p->abaLegenda : p->abaLegenda + QStringLiteral(" / ") + p->pagina;
      tabela[2] = p->legenda;
    }
    for (bool somenteLeitura : {false, true}) {
      SCOPED_TRACE(somenteLeitura ? "sem direito de alterar" : "com todos os direitos");
      if (somenteLeitura) SemDireitoDeAlterar();
      const QString antes = database.Dump();
      const QString jobsAntes = Jobs();
      QStringList escritas;
      Db().OnStatement = [&](const QString& sql, const erp::db::ParamList&) {
        const QString s = sql.trimmed().toUpper();
        for (const char* leitura :
             {"SELECT", "WITH", "BEGIN", "ROLLBACK", "SAVEPOINT", "RELEASE"}) {
          if (s.startsWith(QLatin1String(leitura))) return;
        }
        escritas << sql;
      };
      messages.Clear();
      EXPECT_EQ(Verifica(), std::vector<QStringList>{tabela});
      Db().OnStatement = nullptr;
      EXPECT_EQ(escritas, QStringList{});
      EXPECT_EQ(Jobs(), jobsAntes);
      EXPECT_EQ(database.Dump(), antes);
      // No message box for any company.
      EXPECT_TRUE(messages.Shown().empty()) << messages.Shown().front().text.toStdString();
    }
    module.Exec(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 0"));

    // The double click opens the refused company's editor, at the setting when there is one.
    int aberta = -1;
    QString pagina;
    Verifica(
        [&](Dialogo& d) {
          ASSERT_EQ(d.grdRecusas->topLevelItemCount(), 1);
          EXPECT_EQ(erp::test::LayoutFaults(&d), QStringList());
          QTreeWidgetItem* item = d.grdRecusas->topLevelItem(0);
          emit d.grdRecusas->itemDoubleClicked(item, 0);
        },
        [&](Editor& e) {
          aberta = static_cast<int>(
              e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
          if (c.alvo) {
            QWidget* w = e.Controle(QString::fromLatin1(c.alvo));
            pagina = w && erp::ui::CanFocus(w) ? w->objectName() : QString();
          }
        });
    EXPECT_EQ(aberta, c.empresa);
    EXPECT_EQ(pagina, QString::fromLatin1(c.alvo ? c.alvo : ""));
    module.Exec(c.volta);
  }
}

}  // namespace
