// "Alterar Várias" on the real browse screen: settings found as in "Localizar Parâmetro", a value
// entered in the editor's own control, the companies ticked, and each company stored through the
// real editor's whole save, on the real database.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

#include <QRadioButton>
#include "parameters/dialogs/U_ParametrosVendaDetalheAlteraVarias.h"
#include "parameters/editor/IndiceParametros.h"

#include "platform/ui/EditBinding.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using AlteraVarias = TF_ParametrosVendaDetalheAlteraVarias;
using erp::test::TelaParametros;

class AlteraVariasTest : public ::testing::Test, public TelaParametros {
 protected:
  AlteraVariasTest() {
    // A fourth company with a row of its own (company 3's shareable settings) that the user may
    // change; the days of the delivery-list limit are switched on in 1 to 3 and off in 4.
    QStringList colunas;
    for (const auto* p : erp::parameters::IndiceParametros::Editor().Copiaveis()) {
      colunas << p->coluna;
    }
    const QString lista = colunas.join(QStringLiteral(", "));
    module.Exec(QStringLiteral("INSERT INTO VORTA_VEN.PARAMETROS (CODIGO_EMPRESA, %1) SELECT 4, %1 "
                               "FROM VORTA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 3")
                    .arg(lista));
    module.Exec(QStringLiteral(
        "INSERT INTO ERPDB_USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) SELECT USER, 4 FROM DUAL "
        "WHERE NOT EXISTS (SELECT 1 FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = USER AND "
        "CODIGO_EMPRESA = 4)"));
    module.Exec(QStringLiteral(
        "UPDATE VORTA_VEN.PARAMETROS SET LIMITA_DATA_ROMANEIO = 1, DIAS_DATA_ROMANEIO = 3 "
        "WHERE CODIGO_EMPRESA IN (1, 2, 3)"));
    module.Exec(QStringLiteral(
        "UPDATE VORTA_VEN.PARAMETROS SET LIMITA_DATA_ROMANEIO = 0, DIAS_DATA_ROMANEIO = NULL "
        "WHERE CODIGO_EMPRESA = 4"));
    screen->btnLocalizaClick();
  }

  // "Alterar Várias" on the browse screen, the dialog handed to `drive`; false when no dialog was
  // shown.
  bool Abre(const std::function<void(AlteraVarias&)>& drive) {
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      if (auto* a = qobject_cast<AlteraVarias*>(&d)) drive(*a);
    });
    screen->btnAlteraVarias->click();
    return hook.Count() > 0;
  }

  // Finds the setting by `texto`, adds the one whose caption is `legenda` and types `valor` into
  // the control made for it.
  static void Escolhe(AlteraVarias& d, const QString& texto, const QString& legenda,
                      const QString& valor) {
    QWidget* controle = Adiciona(d, texto, legenda);
    auto* edit = qobject_cast<QLineEdit*>(controle);
    ASSERT_NE(edit, nullptr);
    auto* binding = erp::ui::EditBinding::Of(edit);
    ASSERT_NE(binding, nullptr);
    binding->SetText(valor);
  }
  // Finds the setting by `texto` and adds the one whose caption is `legenda`; returns its
  // control.
  static QWidget* Adiciona(AlteraVarias& d, const QString& texto, const QString& legenda) {
    d.edtProcura->setText(texto);
    for (int i = 0; i < d.grdParametros->topLevelItemCount(); ++i) {
      if (d.grdParametros->topLevelItem(i)->text(2) == legenda) {
        d.grdParametros->setCurrentItem(d.grdParametros->topLevelItem(i));
      }
    }
    EXPECT_EQ(d.grdParametros->currentItem()->text(2), legenda);
    const std::size_t antes = d.Escolhidos().size();
    d.B_Adicionar->click();
    EXPECT_EQ(d.Escolhidos().size(), antes + 1);
    return d.Escolhidos().empty()
               ? nullptr
               : d.findChild<QWidget*>(d.Escolhidos().back(), Qt::FindChildrenRecursively);
  }

  static void Marca(AlteraVarias& d, const std::vector<int>& empresas) {
    for (int i = 0; i < d.lstEmpresas->count(); ++i) {
      QListWidgetItem* item = d.lstEmpresas->item(i);
      const bool marcar = std::find(empresas.begin(), empresas.end(),
                                    item->data(Qt::UserRole).toInt()) != empresas.end();
      item->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);
    }
  }

  static std::vector<int> Oferecidas(const AlteraVarias& d) {
    std::vector<int> out;
    for (int i = 0; i < d.lstEmpresas->count(); ++i) {
      out.push_back(d.lstEmpresas->item(i)->data(Qt::UserRole).toInt());
    }
    return out;
  }

  // Each company's result: code, "Gravada"/"Recusada", tab, message.
  static std::vector<std::tuple<int, QString, QString, QString>> Resultado(const AlteraVarias& d) {
    std::vector<std::tuple<int, QString, QString, QString>> out;
    for (int i = 0; i < d.grdResultado->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = d.grdResultado->topLevelItem(i);
      out.emplace_back(item->data(0, Qt::UserRole).toInt(), item->text(1), item->text(2),
                       item->text(3));
    }
    return out;
  }

  QStringList situacoes;  // "Gravada"/"Recusada" and the message of each company of the last run

  int LogDoUsuario(int empresa) {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA.PARAMETRO_LOG WHERE NOME_CAMPO = "
                                "'DIAS_DATA_ROMANEIO' AND USUARIO = USER AND CHAVE_TABELA = "
                                "'CODIGO_EMPRESA: %1'")
                     .arg(empresa));
  }
};

const QString kBloqueado = QStringLiteral(
    "\"Dias\" está bloqueado nesta empresa pelos outros parâmetros da aba Parâmetros Gerais; "
    "altere-o no editor da empresa.");
const QString kDiasZero = QStringLiteral(
    "Verifique! a Quantidade de Dias para Limitar a Data do Romaneio deve ser maior que 0");

// One value for four companies: where the row's rules take it, the editor's save stores it (or
// refuses it with its step's message); where another setting of the row locks it, the company is
// refused with that reason and its row is left as it was. The preview shows each company's value
// before and after, and the change log names the user.
TEST_F(AlteraVariasTest, EachCompanyIsStoredOrRefusedByTheEditorsWholeSave) {
  struct Case {
    const char* name;
    QString valor;
    QString gravado123;  // DIAS_DATA_ROMANEIO of companies 1 to 3 afterwards
    QString situacao123;
    QString mensagem123;
  };
  const Case cases[] = {
      {"a value the save takes", QStringLiteral("7"), QStringLiteral("7"),
       QStringLiteral("Gravada"), QString()},
      {"a value the save refuses", QStringLiteral("0"), QStringLiteral("3"),
       QStringLiteral("Recusada"), kDiasZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grava(1, QStringLiteral("DIAS_DATA_ROMANEIO = 3"));
    Grava(2, QStringLiteral("DIAS_DATA_ROMANEIO = 3"));
    Grava(3, QStringLiteral("DIAS_DATA_ROMANEIO = 3"));
    const int logAntes = LogDoUsuario(1);
    ASSERT_TRUE(Abre([&](AlteraVarias& d) {
      EXPECT_EQ(Oferecidas(d), (std::vector<int>{1, 2, 3, 4}));
      Escolhe(d, QStringLiteral("DIAS_DATA_ROMANEIO"), QStringLiteral("Dias"), c.valor);
      d.chkTodas->click();
      EXPECT_EQ(d.EmpresasMarcadas(), (std::vector<int>{1, 2, 3, 4}));
      ASSERT_TRUE(d.Visualiza());
      EXPECT_EQ(erp::test::LayoutFaults(&d), QStringList());
      ASSERT_EQ(d.grdPrevia->topLevelItemCount(), 4);
      EXPECT_EQ(d.grdPrevia->topLevelItem(0)->text(2), QStringLiteral("3"));
      EXPECT_EQ(d.grdPrevia->topLevelItem(0)->text(3), c.valor);
      EXPECT_EQ(d.grdPrevia->topLevelItem(3)->text(2), QString());
      d.B_Aplicar->click();
      const auto r = Resultado(d);
      ASSERT_EQ(r.size(), 4u);
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(std::get<0>(r[i]), i + 1);
        EXPECT_EQ(std::get<1>(r[i]), c.situacao123);
        EXPECT_EQ(std::get<3>(r[i]), c.mensagem123);
        if (!c.mensagem123.isEmpty()) {
          EXPECT_EQ(std::get<2>(r[i]), QStringLiteral("Parâmetros Gerais"));
        }
      }
      EXPECT_EQ(r[3], std::make_tuple(4, QStringLiteral("Recusada"),
                                      QStringLiteral("Parâmetros Gerais"), kBloqueado));
      EXPECT_EQ(d.pbProgresso->value(), 4);
    }));
    EXPECT_TRUE(messages.Shown().empty()) << messages.Texts().front().toStdString();
    for (int empresa : {1, 2, 3}) {
      EXPECT_EQ(Gravado(empresa, QStringLiteral("DIAS_DATA_ROMANEIO")), c.gravado123) << empresa;
    }
    EXPECT_EQ(Gravado(4, QStringLiteral("DIAS_DATA_ROMANEIO")), QString());
    EXPECT_EQ(Gravado(4, QStringLiteral("LIMITA_DATA_ROMANEIO")), QStringLiteral("0"));
    // Each stored change is in the change log as the user's own.
    EXPECT_EQ(LogDoUsuario(1) - logAntes, c.mensagem123.isEmpty() ? 1 : 0);
    EXPECT_EQ(LogDoUsuario(4), 0);
  }
}

// Several settings at once, each entered in its own kind of control and put into the editor in
// the order chosen: a tick that unlocks the days lets the days in, and a choice of a radio group
// is stored as its item's value.
TEST_F(AlteraVariasTest, SettingsOfSeveralKindsGoInInTheOrderChosen) {
  ASSERT_TRUE(Abre([&](AlteraVarias& d) {
    auto* caixa =
        qobject_cast<QCheckBox*>(Adiciona(d, QStringLiteral("limitar data romaneio"),
                                          QStringLiteral("Limitar Data do Romaneio até")));
    ASSERT_NE(caixa, nullptr);
    // The current company (1) has it ticked: cleared and ticked again, as the user would.
    caixa->click();
    caixa->click();
    ASSERT_TRUE(caixa->isChecked());
    Escolhe(d, QStringLiteral("DIAS_DATA_ROMANEIO"), QStringLiteral("Dias"), QStringLiteral("5"));
    QWidget* grupo =
        Adiciona(d, QStringLiteral("CONDICAO_DESCONTO"), QStringLiteral("Condição Desconto"));
    ASSERT_NE(grupo, nullptr);
    auto botoes = grupo->findChildren<QRadioButton*>();
    ASSERT_EQ(botoes.size(), 2);
    botoes[1]->click();  // "Por Cliente"
    Marca(d, {4});
    ASSERT_TRUE(d.Visualiza());
    ASSERT_EQ(d.grdPrevia->topLevelItemCount(), 3);
    EXPECT_EQ(d.grdPrevia->topLevelItem(0)->text(2), QStringLiteral("Não"));
    EXPECT_EQ(d.grdPrevia->topLevelItem(0)->text(3), QStringLiteral("Sim"));
    EXPECT_EQ(d.grdPrevia->topLevelItem(2)->text(3), QStringLiteral("Por Cliente"));
    d.B_Aplicar->click();
    const auto r = Resultado(d);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::get<1>(r[0]), QStringLiteral("Gravada")) << std::get<3>(r[0]).toStdString();
  }));
  EXPECT_EQ(Gravado(4, QStringLiteral("LIMITA_DATA_ROMANEIO")), QStringLiteral("1"));
  EXPECT_EQ(Gravado(4, QStringLiteral("DIAS_DATA_ROMANEIO")), QStringLiteral("5"));
  EXPECT_EQ(Gravado(4, QStringLiteral("CONDICAO_DESCONTO")), QStringLiteral("C"));
  // The company the values were entered on is left as it was.
  EXPECT_EQ(Gravado(1, QStringLiteral("DIAS_DATA_ROMANEIO")), QStringLiteral("3"));
}

// A shared job's time given to two companies: the save's question about the job at the other
// time is put to the user once for the run, and the answer holds for every company. Yes stores
// the new time (the job follows, one for both); No refuses each company with the question.
TEST_F(AlteraVariasTest, TheSavesQuestionIsAskedOnceAndItsAnswerHoldsForTheRun) {
  // Companies 1 and 2 cancel their orders at 06:00; no other company does.
  module.Exec(QStringLiteral(
      "UPDATE VORTA_VEN.PARAMETROS SET CANCELAR_AUT_PEDIDOS = CASE WHEN CODIGO_EMPRESA IN (1, 2) "
      "THEN 1 ELSE 0 END, HR_EXECUCAO_JOB_CANCEL_PEDIDO = 0.25"));
  screen->btnLocalizaClick();
  const auto horario = [&](const QString& hora) {
    return Abre([&](AlteraVarias& d) {
      Escolhe(d, QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO"),
              QStringLiteral("Horário da Execução"), hora);
      Marca(d, {1, 2});
      d.B_Aplicar->click();
      situacoes.clear();
      for (const auto& r : Resultado(d)) situacoes << std::get<1>(r) + u' ' + std::get<3>(r);
    });
  };
  const QString pergunta = QStringLiteral(
      "Atenção! Já existe um outro JOB cadastrado no horário: 06:00  , desejá realmente alterar o "
      "horário do JOB?");

  struct Case {
    const char* name;
    erp::ui::Answer resposta;
    QStringList situacoes;
    double hora;
  };
  const Case cases[] = {
      {"No",
       erp::ui::Answer::No,
       {QStringLiteral("Recusada ") + pergunta, QStringLiteral("Recusada ") + pergunta},
       6 / 24.0},
      {"Yes",
       erp::ui::Answer::Yes,
       {QStringLiteral("Gravada "), QStringLiteral("Gravada ")},
       8 / 24.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.Clear();
    messages.Answers({c.resposta});
    ASSERT_TRUE(horario(QStringLiteral("08:00")));
    EXPECT_EQ(situacoes, c.situacoes);
    EXPECT_EQ(messages.Texts(erp::ui::MessageKind::Question),
              std::vector<QString>{pergunta +
                                   QStringLiteral("\n\nA resposta vale para as demais empresas "
                                                  "desta alteração.")});
    // One job for both, whichever answer.
    EXPECT_EQ(Gravado(1, QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO")),
              Gravado(2, QStringLiteral("NUMERO_JOB_CANCEL_PEDIDO")));
    for (int empresa : {1, 2}) {
      EXPECT_NEAR(Coluna(empresa, QStringLiteral("HR_EXECUCAO_JOB_CANCEL_PEDIDO")).AsFloat(),
                  c.hora, 1e-9)
          << empresa;
    }
  }
}

// Cancelar during the run stops it after the company being stored: those stored stay stored and
// are listed, the rest is not touched.
TEST_F(AlteraVariasTest, CancelarStopsBetweenCompaniesAndKeepsWhatWasStored) {
  ASSERT_TRUE(Abre([&](AlteraVarias& d) {
    Escolhe(d, QStringLiteral("DIAS_DATA_ROMANEIO"), QStringLiteral("Dias"), QStringLiteral("9"));
    Marca(d, {1, 2, 3});
    QObject::connect(d.pbProgresso, &QProgressBar::valueChanged, &d, [&](int feitas) {
      EXPECT_TRUE(d.B_Cancelar->isEnabled());
      if (feitas == 2) d.B_Cancelar->click();
    });
    d.B_Aplicar->click();
    const auto r = Resultado(d);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(std::get<1>(r[0]), QStringLiteral("Gravada"));
    EXPECT_EQ(std::get<1>(r[1]), QStringLiteral("Gravada"));
    EXPECT_TRUE(d.lblSituacao->text().startsWith(QStringLiteral("Cancelado após 2 de 3")))
        << d.lblSituacao->text().toStdString();
    EXPECT_FALSE(d.B_Cancelar->isEnabled());
  }));
  EXPECT_EQ(Gravado(1, QStringLiteral("DIAS_DATA_ROMANEIO")), QStringLiteral("9"));
  EXPECT_EQ(Gravado(2, QStringLiteral("DIAS_DATA_ROMANEIO")), QStringLiteral("9"));
  EXPECT_EQ(Gravado(3, QStringLiteral("DIAS_DATA_ROMANEIO")), QStringLiteral("3"));
}

// A company the user may not open is not offered; a user whom the ERP denies changes gets the
// editor's denial and no dialog.
TEST_F(AlteraVariasTest, WhatTheUserMayNotChangeIsNotOffered) {
  module.Exec(QStringLiteral(
      "DELETE FROM ERPDB_USUARIO_EMPRESA WHERE USUARIO = USER AND CODIGO_EMPRESA = 3"));
  screen->btnLocalizaClick();
  ASSERT_TRUE(Abre([&](AlteraVarias& d) {
    EXPECT_EQ(Oferecidas(d), (std::vector<int>{1, 2, 4}));
  }));

  erp::db::ParamList p;
  p.Set(QStringLiteral("USUARIO"), database.User());
  Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :USUARIO"),
               p);
  EXPECT_FALSE(Abre([](AlteraVarias&) {}));
  EXPECT_EQ(messages.Texts(), std::vector<QString>{TCF_DetailGridXE::UpdateDeniedText()});
}

}  // namespace
