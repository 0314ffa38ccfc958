// The billing tab's refusals as its user meets them: a species typed in the billing grid that
// does not exist, a contingency range posted without one of its values, a freight modality saved
// without its code or description; and F3 on the grid's look-up rows.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTabWidget>
#include <functional>

#include "framework/C_PesquisaGlobalXE.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheModalidadeFrete.h"
#include "platform/ui/PropertyGrid.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::test::TelaParametros;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

const QString kGrade = QStringLiteral("DBVerticalGrid_Faturamento");

erp::ui::PropertyGrid& Grade(Editor& e) {
  return *e.ControleAs<erp::ui::PropertyGrid>(kGrade);
}
void MostraPagina(Editor& e, const char* page) {
  e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet5")));
  e.ControleAs<QTabWidget>(QStringLiteral("PageControl4"))
      ->setCurrentWidget(e.Controle(QString::fromLatin1(page)));
}
void Clica(Editor& e, const char* button) {
  TelaParametros::OlhaPara(e, QString::fromLatin1(button));
  e.ControleAs<QAbstractButton>(QString::fromLatin1(button))->click();
}

// A species typed in the grid's look-up row that no species has is refused: the warning, the
// stored reference emptied in the row, the focus left on the grid row.
TEST(FaturamentoRecusas, GridSpeciesNotFoundAreRefused) {
  struct Case {
    const char* row;
    const char* texto;
    const char* coluna;  // the reference the row fills
    const char* message;
  };
  const Case cases[] = {
      {"CODIGO_ESPECIE_MEIA_NOTA", "XYZ", "CODIGO_ESPECIE_MEIA_NOTA",
       "Espécie Titulo não cadastrado !"},
      {"DESCRICAO_ESPECIE_COBRANCA", "Cheque pré-datado", "ESPECIE_COBRANCA_MEIA_NOTA",
       "Espécie Cobrança não cadastrado !"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TelaParametros tela;
    tela.Altera(1, [&](Editor& e) {
      MostraPagina(e, "TabSheet19");
      TelaParametros::OlhaPara(e, kGrade);
      const QString row = kGrade + QString::fromLatin1(c.row);
      Grade(e).setFocus(Qt::OtherFocusReason);
      Grade(e).FocusRow(row);
      // A known species first, so that the refusal has something to empty.
      Grade(e).Model().SetValueText(row,
                                    *c.texto == 'X' ? QStringLiteral("MN") : QStringLiteral("PIX"));
      ASSERT_FALSE(e.MainTable->FieldByName(QString::fromLatin1(c.coluna)).IsNull());
      tela.messages.Clear();
      Grade(e).Model().SetValueText(row, QString::fromUtf8(c.texto));
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QString::fromUtf8(c.message)});
      EXPECT_EQ(tela.messages.Texts().size(), 1u);
      EXPECT_TRUE(e.MainTable->FieldByName(QString::fromLatin1(c.coluna)).IsNull());
      EXPECT_EQ(Grade(e).FocusedRowName(), row);
    });
  }
}

// F3 on a look-up row of the grid opens that row's search; a pick fills the reference and its
// description.
TEST(FaturamentoRecusas, F3OnAGridLookupRowSearches) {
  struct Case {
    const char* row;
    const char* coluna;  // the search column of the pick
    const char* valor;   // the value picked
    const char* codigo;  // the reference column, and what it holds after the pick
    const char* esperado;
    const char* descricao;  // the description column, and its text
    const char* texto;
  };
  const Case cases[] = {
      {"CODIGO_ESPECIE_MEIA_NOTA", "Espécie Titulo", "FRT", "CODIGO_ESPECIE_MEIA_NOTA", "FRT",
       "DESCRICAO_ESPECIE_MEIA_NOTA", "Título de frete"},
      {"DESCRICAO_ESPECIE_COBRANCA", "Código", "2", "ESPECIE_COBRANCA_MEIA_NOTA", "2",
       "DESCRICAO_ESPECIE_COBRANCA", "Carteira"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TelaParametros tela;
    tela.Altera(1, [&](Editor& e) {
      MostraPagina(e, "TabSheet19");
      TelaParametros::OlhaPara(e, kGrade);
      const QString row = kGrade + QString::fromLatin1(c.row);
      Grade(e).setFocus(Qt::OtherFocusReason);
      Grade(e).FocusRow(row);
      const QString coluna = QString::fromUtf8(c.coluna);
      const QVariant valor = coluna == QStringLiteral("Código")
                                 ? QVariant(QString::fromLatin1(c.valor).toDouble())
                                 : QVariant(QString::fromLatin1(c.valor));
      const QStringList oferecidos = TelaParametros::EscolheNaPesquisa(
          [&] {
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QApplication::sendEvent(&Grade(e), &f3);
          },
          coluna,
          valor.typeId() == QMetaType::Double ? Value(valor.toDouble()) : Value(valor.toString()));
      EXPECT_FALSE(oferecidos.isEmpty()) << "F3 opened the row's search";
      EXPECT_EQ(e.MainTable->FieldByName(QString::fromLatin1(c.codigo)).AsString(),
                QString::fromLatin1(c.esperado));
      EXPECT_EQ(e.MainTable->FieldByName(QString::fromLatin1(c.descricao)).AsString(),
                QString::fromUtf8(c.texto));
    });
  }
}

// A contingency range posted by "Ad&iciona" without one of its values is refused with that
// value's warning; the row stays in the list as typed and nothing is written.
TEST(FaturamentoRecusas, AContingencyRangeNeedsEveryValue) {
  const char* const campos[] = {"NUMERO_AUTORIZACAO", "DATA_INICIO", "NUMERO_INICIAL",
                                "NUMERO_FINAL"};
  const char* const mensagens[] = {
      "É necessário informar o Número de Autorização", "É necessário informar a Data Início",
      "É necessário informar o Número Inicial", "É necessário informar o Número Final"};
  const QString faixas = QStringLiteral(
      "SELECT COUNT(*) FROM VORTA_VEN.PARAMETROS_NFE_CONTINGENCIA WHERE CODIGO_EMPRESA = 1");
  for (int falta = 0; falta < 4; ++falta) {
    SCOPED_TRACE(campos[falta]);
    TelaParametros tela;
    const int antes = tela.Conta(faixas);
    tela.Altera(1, [&](Editor& e) {
      MostraPagina(e, "TabSheet20");
      Query& q = *e.Consulta(QStringLiteral("Q_NFE_Contingencia"));
      Clica(e, "SpeedButton41");
      ASSERT_EQ(q.State(), erp::db::DataSetState::Insert);
      const Value valores[] = {Value(QStringLiteral("888")),
                               Value(QDateTime(QDate(2026, 2, 1), QTime(0, 0))), Value(10),
                               Value(20)};
      for (int i = 0; i < 4; ++i) {
        if (i != falta) q.FieldByName(QString::fromLatin1(campos[i])).SetValue(valores[i]);
      }
      tela.messages.Clear();
      Clica(e, "SpeedButton41");
      EXPECT_EQ(tela.messages.Texts(MessageKind::Warning),
                std::vector<QString>{QString::fromUtf8(mensagens[falta])});
      EXPECT_EQ(q.State(), erp::db::DataSetState::Insert);
    });
    EXPECT_EQ(tela.Conta(faixas), antes);
  }
}

// A freight modality saved in its dialog without its code or its description is refused with an
// error; the dialog stays open and no modality is written.
TEST(FaturamentoRecusas, AFreightModalityNeedsItsCodeAndDescription) {
  struct Case {
    const char* codigo;
    const char* descricao;
    const char* message;
  };
  const Case cases[] = {
      {"", "Frete de teste", "Atenção! É necessário informar a Código da Modalidade do Frete."},
      {"7", "", "Atenção! É necessário informar a Descrição da Modalidade do Frete."},
  };
  const QString modalidades = QStringLiteral("SELECT COUNT(*) FROM VORTA_FIS.MODALIDADE_FRETE_NFE");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    TelaParametros tela;
    const int antes = tela.Conta(modalidades);
    tela.Altera(1, [&](Editor& e) {
      MostraPagina(e, "tbFrete");
      e.ControleAs<QTabWidget>(QStringLiteral("PageControl9"))
          ->setCurrentWidget(e.Controle(QStringLiteral("tabFreteModalidade")));
      bool aberto = false;
      erp::ui::ModalHookScope hook([&](QDialog& dialog) {
        auto& d = static_cast<TF_ParametrosVendaDetalheModalidadeFrete&>(dialog);
        erp::ui::EditBinding::Of(d.DBEdit18)->SetText(QString::fromLatin1(c.codigo));
        erp::ui::EditBinding::Of(d.DBEdit1)->SetText(QString::fromUtf8(c.descricao));
        static_cast<erp::ui::RadioGroupBinding*>(erp::ui::FieldBinding::Of(d.cxDBRadioGroup1))
            ->Button(1)
            ->click();
        tela.messages.Clear();
        d.B_Grava->click();
        aberto = d.isVisible();
        if (aberto) {
          erp::ui::ScriptedMessages closing;
          closing.Answers({erp::ui::Answer::No});
          d.B_Sair->click();
        }
      });
      Clica(e, "btnNovaModalidadeFrete");
      EXPECT_EQ(hook.Count(), 1);
      EXPECT_TRUE(aberto);
      EXPECT_EQ(tela.messages.Texts(MessageKind::Error),
                std::vector<QString>{QString::fromUtf8(c.message)});
    });
    EXPECT_EQ(tela.Conta(modalidades), antes);
  }
}

}  // namespace
