// "Copiar de..." on a new row, on the real editor opened by the browse screen's Novo on the demo
// database: the new company starts from another company's settings instead of the defaults; the
// key, job numbers, passwords and codes that name a company are not copied; the save validates
// and stores the row as usual.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "parameters/dialogs/U_ParametrosVendaDetalheCopiaEmpresa.h"
#include "parameters/editor/EditorLayout.h"
#include "parameters/editor/FerramentasParametros.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using Editor = TF_ParametrosVendaDetalhe;
using Copia = TF_ParametrosVendaDetalheCopiaEmpresa;
using erp::db::Value;
using erp::test::TelaParametros;

// "Copiar de..." choosing `origem` (or cancelling when it is -1); returns the companies offered.
QList<int> CopiaDe(Editor& e, int origem) {
  QList<int> oferecidas;
  erp::ui::ModalHookScope hook([&](QDialog& d) {
    auto& c = static_cast<Copia&>(d);
    for (int i = 0; i < c.cbxEmpresa->count(); ++i) oferecidas << c.cbxEmpresa->itemData(i).toInt();
    EXPECT_EQ(erp::test::LayoutFaults(&c), QStringList());
    if (origem < 0) {
      c.B_Cancela->click();
      return;
    }
    c.cbxEmpresa->setCurrentIndex(c.cbxEmpresa->findData(origem));
    c.B_Copia->click();
  });
  e.Ferramentas().B_CopiaEmpresa->click();
  EXPECT_EQ(hook.Count(), 1);
  return oferecidas;
}

const char* const kPreparo[] = {
    "UPDATE VORTA_VEN.PARAMETROS SET SENHA_SAFE_TRACE = 'segredo', "
    "HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25, TIPO_VALIDACAO_COTA = 'D', "
    "PESO_MINIMO_EXPEDICAO = 65, CODIGO_EMPRESA_LOCAL = 1, EMPRESA_LOCAL_FUNDEINFRA = 1, "
    "ID_EMPRESA_RAVEX = 77 WHERE CODIGO_EMPRESA = 1",
};

// The settings a company may share come from the company chosen, with the descriptions shown
// beside their codes; what is the new company's own stays as the new row had it.
TEST(CopiaEmpresa, CopiesWhatCompaniesShareAndKeepsWhatIsTheirOwn) {
  struct Case {
    const char* column;
    bool copied;
  };
  const Case cases[] = {
      {"PERCENTUAL_LIMITE_TROCA", true},
      {"TIPO_VALIDACAO_COTA", true},
      {"PESO_MINIMO_EXPEDICAO", true},
      {"FORNECEDOR_ICMS", true},
      {"HR_EXECUCAO_JOB_CANCEL_PEDIDO", true},
      {"CATEGORIA_TRANSFERENCIA", true},
      {"CODIGO_EMPRESA", false},
      {"SENHA_SAFE_TRACE", false},
      {"NUMERO_JOB_CANCEL_PEDIDO", false},
      {"CODIGO_EMPRESA_LOCAL", false},
      {"EMPRESA_LOCAL_FUNDEINFRA", false},
      {"ID_EMPRESA_RAVEX", false},
  };
  TelaParametros tela;
  for (const char* sql : kPreparo) tela.module.Exec(QString::fromLatin1(sql));
  ASSERT_EQ(tela.Novo([&](Editor& e) {
    TelaParametros::Define(e, QStringLiteral("CODIGO_EMPRESA"), Value(4));
    std::map<QString, Value> antes;
    for (const Case& c : cases) {
      const QString col = QString::fromLatin1(c.column);
      antes[col] = e.MainTable->FieldByName(col).AsValue();
    }
    // The row's own company is not offered.
    EXPECT_EQ(CopiaDe(e, 1), (QList<int>{1, 2, 3}));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.column);
      const QString col = QString::fromLatin1(c.column);
      const Value agora = e.MainTable->FieldByName(col).AsValue();
      if (c.copied) {
        EXPECT_EQ(agora.AsString(), tela.Coluna(1, col).AsString());
      } else {
        EXPECT_EQ(agora, antes[col]);
      }
    }
    // The codes read with their descriptions, the time as its edit shows it.
    const auto* fornecedor = erp::parameters::FindControl(u"DBEdit12");
    auto* descricao = e.ControleAs<QLabel>(erp::parameters::DescriptionLabelKey(*fornecedor));
    ASSERT_TRUE(descricao);
    EXPECT_EQ(descricao->text(), QStringLiteral("Transportes Rodoviários Cerrado Ltda."));
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DESC_HR_EXECUCAO_CANCEL_PED")).AsString(),
              QStringLiteral("06:00"));
  }),
            1);
}

// The row copied is stored for the new company by the usual save, its checks passing as the
// other company's row does; the other company's row is unchanged.
TEST(CopiaEmpresa, TheCopyIsStoredByTheUsualSave) {
  TelaParametros tela;
  for (const char* sql : kPreparo) tela.module.Exec(QString::fromLatin1(sql));
  tela.Novo([&](Editor& e) {
    TelaParametros::Define(e, QStringLiteral("CODIGO_EMPRESA"), Value(4));
    CopiaDe(e, 1);
    e.B_Grava->click();
    for (const QString& t : tela.messages.Texts()) ADD_FAILURE() << t.toStdString();
    EXPECT_FALSE(e.isVisible());
  });
  for (const char* col : {"PERCENTUAL_LIMITE_TROCA", "TIPO_VALIDACAO_COTA", "PESO_MINIMO_EXPEDICAO",
                          "HR_EXECUCAO_JOB_CANCEL_PEDIDO"}) {
    SCOPED_TRACE(col);
    EXPECT_EQ(tela.Gravado(4, QString::fromLatin1(col)), tela.Gravado(1, QString::fromLatin1(col)));
  }
  EXPECT_EQ(tela.Gravado(4, QStringLiteral("SENHA_SAFE_TRACE")), QString());
  EXPECT_EQ(tela.Gravado(1, QStringLiteral("SENHA_SAFE_TRACE")), QStringLiteral("segredo"));
}

// A code that does not fit the new company is not copied: the copy says which and why, in the
// field's own words, and copies the rest; the save then asks for what the copy left out, and the
// row is stored once put right.
TEST(CopiaEmpresa, ACodeThatDoesNotFitTheNewCompanyIsNotCopied) {
  TelaParametros tela;
  tela.module.Exec(
      QStringLiteral("UPDATE VORTA_VEN.PARAMETROS SET UTILIZA_ALMOX_PADRAO_RECEPCAO = 1, "
                     "ALMOXARIFADO_PADRAO_RECEPCAO = 1 WHERE CODIGO_EMPRESA = 1"));
  tela.Novo([&](Editor& e) {
    TelaParametros::Define(e, QStringLiteral("CODIGO_EMPRESA"), Value(4));
    CopiaDe(e, 1);
    EXPECT_EQ(tela.messages.Texts(),
              std::vector<QString>{QStringLiteral(
                  "Estes parâmetros da empresa 1 não servem para esta e não foram copiados:\n"
                  "- Almoxarifado: Atenção! Almoxarifado não cadastrado ou inativo no sistema!")});
    EXPECT_TRUE(e.MainTable->FieldByName(QStringLiteral("ALMOXARIFADO_PADRAO_RECEPCAO")).IsNull());
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO")).AsFloat(),
              1);
    tela.messages.Clear();
    e.B_Grava->click();
    EXPECT_EQ(tela.messages.Texts(),
              std::vector<QString>{QStringLiteral("É Necessário Informar o Almoxarifado Padrão "
                                                  "para a Recepção, verifique a aba Recepção "
                                                  "Produtos!")});
    EXPECT_TRUE(e.isVisible());
    EXPECT_EQ(e.MainTable->State(), erp::db::DataSetState::Insert);
    EXPECT_EQ(tela.Gravado(4, QStringLiteral("CODIGO_EMPRESA")), QStringLiteral("<sem linha>"));
    TelaParametros::Define(e, QStringLiteral("UTILIZA_ALMOX_PADRAO_RECEPCAO"), Value(0));
    e.B_Grava->click();
    EXPECT_FALSE(e.isVisible());
  });
  EXPECT_EQ(tela.Gravado(4, QStringLiteral("PERCENTUAL_LIMITE_TROCA")),
            tela.Gravado(1, QStringLiteral("PERCENTUAL_LIMITE_TROCA")));
}

// The command is there on new rows only; cancelling its dialog copies nothing.
TEST(CopiaEmpresa, OnNewRowsOnlyAndCancelCopiesNothing) {
  TelaParametros tela;
  tela.Altera(
      1, [&](Editor& e) { EXPECT_FALSE(e.ToolButtonVisible(e.Ferramentas().B_CopiaEmpresa)); });
  tela.Novo([&](Editor& e) {
    EXPECT_TRUE(e.ToolButtonVisible(e.Ferramentas().B_CopiaEmpresa));
    TelaParametros::Define(e, QStringLiteral("CODIGO_EMPRESA"), Value(4));
    const Value antes =
        e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsValue();
    CopiaDe(e, -1);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("PERCENTUAL_LIMITE_TROCA")).AsValue(), antes);
    EXPECT_EQ(e.MainTable->State(), erp::db::DataSetState::Insert);
  });
  EXPECT_EQ(tela.Gravado(4, QStringLiteral("CODIGO_EMPRESA")), QStringLiteral("<sem linha>"));
}

}  // namespace
