// The freight tab's refusals as its user meets them: a code typed into a look-up and saved with
// Grava, where the code's entity is inactive or the expense does not exist. The exit is refused,
// the focus stays in the edit, and the row keeps its stored values.

#include <gtest/gtest.h>

#include "tests/support/TelaParametros.h"

namespace {

using erp::test::TelaParametros;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

QString Inativo(const char* who) {
  return QStringLiteral(
             "Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o Cadastro de "
             "Entidades! ")
      .arg(QString::fromUtf8(who));
}

TEST(FreteRecusas, CodesTypedAndSavedAreHeldToTheirChecks) {
  struct Case {
    const char* edit;
    const char* texto;
    const char* preparo;  // SQL run on the demo database first (null: none)
    const char* linha;    // assignments of the company's row first (null: none)
    MessageKind kind;
    QString message;
    const char* coluna;  // the code column of the edit
    const char* stored;  // the stored column that must keep its value
  };
  // Supplier 3 belongs to entity 2, agent 1 to entity 7, issuer 1001 is entity 1 (a carrier that
  // issues freight bills).
  const Case cases[] = {
      {"DBEdit33", "3", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2", nullptr,
       MessageKind::Error, Inativo("Fornecedor Nota/Título"), "FORNECEDOR_TITULO_FRETE",
       "FORNECEDOR_TITULO_FRETE"},
      {"DBEdit53", "3", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 2", nullptr,
       MessageKind::Error, Inativo("Fornecedor para Importação"), "FORNECEDOR_IMPORT_FRETE",
       "FORNECEDOR_IMPORT_FRETE"},
      {"DBEdit64", "1", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 7", nullptr,
       MessageKind::Error, Inativo("Agente (Guia Frete)"), "CODIGO_AGENTE_RECEBER_FRETE",
       "CODIGO_AGENTE_RECEBER_FRETE"},
      {"edtEmitente", "1001", "UPDATE VORTA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = 1",
       nullptr, MessageKind::Error, Inativo("Emitente (Guia Frete)"), "CODIGO_EMITENTE",
       "EMITENTE_ID_ENTIDADE"},
      {"edtDespesaTaxaEntrega", "999", nullptr, "TAXA_ENTREGA_SETOR = 1", MessageKind::Warning,
       QStringLiteral("Tipo Despesa Taxa Entrega inválido ou não cadastrado."),
       "CODIGO_DESPESA_TAXA_ENTREGA", "DESPESA_TAXA_ENTREGA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.edit) + " " + c.texto);
    TelaParametros tela;
    if (c.preparo) tela.module.Exec(QString::fromUtf8(c.preparo));
    if (c.linha) tela.Grava(1, QString::fromUtf8(c.linha));
    const QString stored = QString::fromLatin1(c.stored);
    const QString antes = tela.Gravado(1, stored);
    const QString nome = QString::fromLatin1(c.edit);
    tela.Altera(1, [&](Editor& e) {
      TelaParametros::OlhaPara(e, nome);
      QWidget* edit = e.Controle(nome);
      edit->setFocus(Qt::OtherFocusReason);
      erp::ui::EditBinding::Of(edit)->SetText(QString::fromLatin1(c.texto));
      tela.messages.Clear();
      // Leaves the edit for the tab bar: the exit check refuses and keeps the focus.
      TelaParametros::OlhaPara(e, {});
      EXPECT_EQ(tela.messages.Texts(c.kind), std::vector<QString>{c.message});
      EXPECT_EQ(tela.messages.Texts().size(), 1u);
      EXPECT_EQ(TelaParametros::Focado(e), nome);
      EXPECT_EQ(e.MainTable->FieldByName(QString::fromLatin1(c.coluna)).AsString(),
                QString::fromLatin1(c.texto))
          << "the code typed is kept for correction";
      // Grava stops at the same check.
      tela.messages.Clear();
      e.B_Grava->click();
      EXPECT_EQ(tela.messages.Texts(c.kind), std::vector<QString>{c.message});
      EXPECT_TRUE(e.isVisible()) << "the save stops";
      EXPECT_EQ(TelaParametros::Focado(e), nome);
    });
    EXPECT_EQ(tela.Gravado(1, stored), antes);
  }
}

}  // namespace
