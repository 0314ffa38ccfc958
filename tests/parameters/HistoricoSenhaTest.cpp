// The history of a password setting never reads the password back: for every column the catalogue
// holds as a password, the dialog's rows (taken as the database gave them, with no formatting of
// the screen's to hide anything) say only when it changed and by whom, even when the change log
// holds the value in the clear.

#include <gtest/gtest.h>

#include <QTreeWidget>

#include "parameters/dialogs/U_ParametrosVendaDetalheHistoricoParametro.h"
#include "parameters/record/ParametrosCatalogo.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Value;
using erp::parameters::ColumnKind;
using erp::test::TelaParametros;

TEST(HistoricoSenha, NoPasswordIsReadBackFromTheLog) {
  TelaParametros tela;
  QStringList senhas;
  for (const auto& c : erp::parameters::AllColumns()) {
    if (c.kind == ColumnKind::Password) senhas << c.name.toString();
  }
  ASSERT_FALSE(senhas.isEmpty());
  for (const QString& coluna : senhas) {
    erp::db::ParamList p;
    p.Set(QStringLiteral("CAMPO"), Value(coluna));
    p.Set(QStringLiteral("VALOR"), Value(QStringLiteral("segredo-") + coluna));
    tela.module.Exec(QStringLiteral("INSERT INTO VORTA.PARAMETRO_LOG (USUARIO, DATA_ALTERACAO, "
                                    "NOME_TABELA, NOME_CAMPO, CHAVE_TABELA, VALOR_ATUAL) VALUES "
                                    "('ANA', SYSDATE, 'VORTA_VEN.PARAMETROS', :CAMPO, "
                                    "'CODIGO_EMPRESA: 1', :VALOR)"),
                     p);
  }
  for (const QString& coluna : senhas) {
    SCOPED_TRACE(coluna.toStdString());
    TF_ParametrosVendaDetalheHistoricoParametro dialogo;
    dialogo.Le(tela.Db(), QStringLiteral("1"), coluna, QStringLiteral("Senha"), {});
    ASSERT_EQ(dialogo.grdHistorico->topLevelItemCount(), 1);
    const QTreeWidgetItem* linha = dialogo.grdHistorico->topLevelItem(0);
    EXPECT_EQ(linha->text(1), QStringLiteral("ANA"));
    EXPECT_EQ(linha->text(3), QStringLiteral("********"));
    for (int c = 0; c < linha->columnCount(); ++c) {
      EXPECT_FALSE(linha->text(c).contains(QStringLiteral("segredo")));
      EXPECT_FALSE(linha->toolTip(c).contains(QStringLiteral("segredo")));
    }
  }
}

}  // namespace
