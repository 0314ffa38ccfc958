// The "Crédito e Cobrança" tab through the real editor opened by the real browse screen on a copy
// of the demo database: its enabling rules, the default delinquency routine, the hour check of its
// job hours, the credit lists (credit-limit users, authority bands and their users) checked in the
// database, "Copiar Regras", and its two dialogs (participating companies, reprocessing).

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>
#include <vector>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheParticipaCreditoCobranca.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessarMaiorAcumulo.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheReprocessarMaiorExposicao.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "parameters/editor/tabs/CreditoCobranca.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/RadioGroupBinding.h"
#include "tests/support/LayoutCheck.h"
#include "tests/support/TelaParametros.h"

namespace {

using erp::db::Query;
using erp::db::Value;
using erp::ui::Answer;
using erp::ui::MessageKind;
using Editor = TF_ParametrosVendaDetalhe;

class CreditoCobrancaTest : public ::testing::Test, public erp::test::TelaParametros {
 protected:
  // The page of the credit tab with that title is brought to the front.
  static void Pagina(Editor& e, const QString& title) {
    e.PageControl1->setCurrentWidget(e.Controle(QStringLiteral("TabSheet9")));
    auto* pages = e.ControleAs<QTabWidget>(QStringLiteral("pgCreditoCobranca"));
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->tabText(i) == title) pages->setCurrentIndex(i);
    }
  }
  static QAction* Item(Editor& e, const char* menu, const char* item) {
    auto* m = e.findChild<QMenu*>(QString::fromLatin1(menu));
    return m ? m->findChild<QAction*>(QString::fromLatin1(item)) : nullptr;
  }
  static Query& Lista(Editor& e, const char* name) {
    return *e.Consulta(QString::fromLatin1(name));
  }

  // A typed value in a cell of a list's grid (as the user types it and leaves the cell).
  static void Digita(erp::ui::DataGrid* grid, const QString& field, const QVariant& value) {
    auto* model = grid->Model();
    const int row = std::max(0, model->CurrentRow());
    model->setData(model->index(row, model->ColumnOf(field)), value, Qt::EditRole);
  }
};

// --- The enabling rules --------------------------------------------------------------------------

enum class Estado { Habilitado, Visivel };

struct CasoRegra {
  const char* linha;   // the row as stored
  const char* coluna;  // the column then changed (a click, or code setting it)
  double para;
  std::vector<const char*> controles;
  Estado estado;
  bool aoMostrar;
  bool depois;
};

bool EstadoDe(Editor& e, const char* nome, Estado estado) {
  QWidget* w = e.Controle(QString::fromLatin1(nome));
  if (!w) {
    ADD_FAILURE() << "sem controle " << nome;
    return false;
  }
  if (estado == Estado::Visivel) return !w->isHidden();
  // An edit shows its state in its colour too.
  if (qobject_cast<QLineEdit*>(w)) {
    EXPECT_EQ(erp::ui::EditColourOf(w) == erp::ui::EditColour::Window, w->isEnabled()) << nome;
  }
  return w->isEnabled();
}

// Each rule as the row is shown, and after its column changes.
TEST_F(CreditoCobrancaTest, RulesFollowTheRowShownAndEveryChange) {
  const CasoRegra casos[] = {
      {"ATIVA_POLITICA_PONTUALIDADE = 0",
       "ATIVA_POLITICA_PONTUALIDADE",
       1,
       {"edtHoraPontualidade"},
       Estado::Habilitado,
       false,
       true},
      {"PROCESSA_BLOQUEIO_AUTOMATICO = 1",
       "PROCESSA_BLOQUEIO_AUTOMATICO",
       0,
       {"dbChkBloqueioEmRede", "DBEdit103", "DBEdit101", "edtHoraInadimplencia",
        "chkAlterarSituacaoInadimplencia", "chkExecutaBloqueioDiasUteis", "edtRotinaInadimplencia"},
       Estado::Habilitado,
       true,
       false},
      {"PROCESSA_BLOQUEIO_AUTOMATICO = 1, ALTERAR_SITUACAO_BLOQUEIO_AUT = 1",
       "ALTERAR_SITUACAO_BLOQUEIO_AUT",
       0,
       {"DBEdit3", "B_Situacao"},
       Estado::Habilitado,
       true,
       false},
      // "Alterar para" ticked in a group that is off: the situation opens with the group.
      {"PROCESSA_BLOQUEIO_AUTOMATICO = 0, ALTERAR_SITUACAO_BLOQUEIO_AUT = 1",
       "PROCESSA_BLOQUEIO_AUTOMATICO",
       1,
       {"DBEdit3", "B_Situacao"},
       Estado::Habilitado,
       false,
       true},
      {"PROCESSA_BLOQUEIO_INATIVIDADE = 0",
       "PROCESSA_BLOQUEIO_INATIVIDADE",
       1,
       {"chkAlterarSituacaoInatividade", "edtHoraInatividade", "edtUltimaCompraRealizada",
        "edtQtdDiasDesbloqueado"},
       Estado::Habilitado,
       false,
       true},
      {"PROCESSA_BLOQUEIO_INATIVIDADE = 1, ALTERAR_SITUACAO_BLOQUEIO_INA = 0",
       "ALTERAR_SITUACAO_BLOQUEIO_INA",
       1,
       {"DBEdit56", "btnSituacaoInativo"},
       Estado::Habilitado,
       false,
       true},
      {"PROCESSA_AUTO_DESBLOQUEIO = 1",
       "PROCESSA_AUTO_DESBLOQUEIO",
       0,
       {"DBCheckBox10", "DBEdit7", "chkAlterarSituacaoDesbloqueio",
        "DBChkValidarExistenciaTitulosVencidos"},
       Estado::Habilitado,
       true,
       false},
      {"PROCESSA_AUTO_DESBLOQUEIO = 1, ALTERAR_SITUACAO_DESBLOQUEIO = 1",
       "PROCESSA_AUTO_DESBLOQUEIO",
       0,
       {"DBEdit8", "SpeedButton2"},
       Estado::Habilitado,
       true,
       false},
      {"DESBLOQUEIO_REDE = 0",
       "DESBLOQUEIO_REDE",
       1,
       {"DBChkValidarExistenciaTitulosVencidos"},
       Estado::Visivel,
       false,
       true},
      {"PROCESSA_MAIOR_ACUMULO = 1",
       "PROCESSA_MAIOR_ACUMULO",
       0,
       {"btn_Empresas", "btn_Reprocessar", "edtHrExec"},
       Estado::Habilitado,
       true,
       false},
      {"PROCESSA_MAIOR_EXPOSICAO = 0",
       "PROCESSA_MAIOR_EXPOSICAO",
       1,
       {"btn_EmpresasMEC", "btn_ReprocessarMEC", "edtHrExecMEC"},
       Estado::Habilitado,
       false,
       true},
      {"BO_PERMITE_OUTROS_EXCLUIR = 0",
       "BO_PERMITE_OUTROS_EXCLUIR",
       1,
       {"btn_Add_Usuario", "btn_Del_Usuario"},
       Estado::Habilitado,
       false,
       true},
      {"NOTIFICAR_TITULO_VENCENDO = 1",
       "NOTIFICAR_TITULO_VENCENDO",
       0,
       {"edtHoraLembreteTitulo", "edtAutoTextoLembrete", "btnAutoTextoLembrete"},
       Estado::Habilitado,
       true,
       false},
      {"ATIVAR_CONTROLE_ANALI_CREDITO = 0",
       "ATIVAR_CONTROLE_ANALI_CREDITO",
       1,
       {"btnAdicionaAnaliseCredito", "btnExcluiAnaliseCredito", "gridAnaliseCredito",
        "RG_AlcadaParaAprovacao", "RG_DesbloqueioManualInadimplentes",
        "RG_DesbloqueioManualInativos", "Grid_Alcadas", "Grid_UsuarioAutorizados",
        "SpB_CopiarRegrasAnaliseCredito"},
       Estado::Habilitado,
       false,
       true},
      {"ALCADA_APROVAR_AVFINANCEIRA = 0",
       "ALCADA_APROVAR_AVFINANCEIRA",
       1,
       {"Pn_AlcadaParaAprovacao"},
       Estado::Visivel,
       false,
       true},
  };
  for (const CasoRegra& c : casos) {
    SCOPED_TRACE(c.linha);
    Grava(1, QString::fromLatin1(c.linha));
    Altera(1, [&](Editor& e) {
      for (const char* nome : c.controles) {
        EXPECT_EQ(EstadoDe(e, nome, c.estado), c.aoMostrar) << nome << " ao mostrar";
      }
      Define(e, QString::fromLatin1(c.coluna), Value(c.para));
      for (const char* nome : c.controles) {
        EXPECT_EQ(EstadoDe(e, nome, c.estado), c.depois) << nome << " depois";
      }
    });
  }
}

// A click on the box reaches its rule; a null switch is stored as off when the row is shown.
TEST_F(CreditoCobrancaTest, ClicksRunTheRulesAndNullSwitchesAreStoredAsOff) {
  Grava(1, QStringLiteral("PROCESSA_BLOQUEIO_INATIVIDADE = NULL, PROCESSA_MAIOR_ACUMULO = NULL, "
                          "BLOQUEIO_CLIENTE_ALTERA = NULL"));
  Altera(1, [&](Editor& e) {
    for (const char* coluna :
         {"PROCESSA_BLOQUEIO_INATIVIDADE", "PROCESSA_MAIOR_ACUMULO", "BLOQUEIO_CLIENTE_ALTERA"}) {
      EXPECT_EQ(e.MainTable->FieldByName(QString::fromLatin1(coluna)).AsValue(), Value(0))
          << coluna;
    }
    EXPECT_FALSE(e.Controle(QStringLiteral("edtHoraInatividade"))->isEnabled());
    e.ControleAs<QCheckBox>(QStringLiteral("chkAtivarBloqueioInatividade"))->click();
    EXPECT_TRUE(e.Controle(QStringLiteral("edtHoraInatividade"))->isEnabled());
    e.ControleAs<QCheckBox>(QStringLiteral("chkAtivarAcumulo"))->click();
    EXPECT_TRUE(e.Controle(QStringLiteral("btn_Reprocessar"))->isEnabled());
  });
}

// Checking "Ativar Bloqueio por Inadimplência", or entering "Rotina", fills an empty routine with
// the default; a routine already given stays.
TEST_F(CreditoCobrancaTest, AnEmptyRoutineGetsTheDefault) {
  const QString padrao = QStringLiteral("VORTA_FIN.PKG_CLIENTE.BLOQUEIO_INADIMPLENCIA");
  Grava(1,
        QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO = 0, ROTINA_BLOQUEIO_INADIMPLENCIA = NULL"));
  Altera(1, [&](Editor& e) {
    auto* rotina = e.ControleAs<QLineEdit>(QStringLiteral("edtRotinaInadimplencia"));
    EXPECT_TRUE(rotina->text().isEmpty());
    e.ControleAs<QCheckBox>(QStringLiteral("chkAtivarBloqueioPorInadimplencia"))->click();
    EXPECT_EQ(rotina->text(), padrao);
    EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("ROTINA_BLOQUEIO_INADIMPLENCIA")).AsString(),
              padrao);
  });
  Grava(1,
        QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO = 1, ROTINA_BLOQUEIO_INADIMPLENCIA = NULL"));
  Altera(1, [&](Editor& e) {
    auto* rotina = e.ControleAs<QLineEdit>(QStringLiteral("edtRotinaInadimplencia"));
    OlhaPara(e, QStringLiteral("edtRotinaInadimplencia"));
    rotina->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(rotina->text(), padrao);
  });
  Grava(1, QStringLiteral("PROCESSA_BLOQUEIO_AUTOMATICO = 0, "
                          "ROTINA_BLOQUEIO_INADIMPLENCIA = 'VORTA_FIN.PKG_X.BLOQUEIA'"));
  Altera(1, [&](Editor& e) {
    e.ControleAs<QCheckBox>(QStringLiteral("chkAtivarBloqueioPorInadimplencia"))->click();
    EXPECT_EQ(e.ControleAs<QLineEdit>(QStringLiteral("edtRotinaInadimplencia"))->text(),
              QStringLiteral("VORTA_FIN.PKG_X.BLOQUEIA"));
  });
}

// The six job hours refuse an hour above 23 or minutes above 59 (the save stops, the focus stays
// and the stored time is kept); a valid hour is stored in the edit's own column only.
TEST_F(CreditoCobrancaTest, JobHoursRefuseInvalidTimesAndStoreTheirOwnColumn) {
  struct Hora {
    const char* edit;
    const char* coluna;
    const char* valida;
  };
  const Hora horas[] = {
      {"edtHoraPontualidade", "HR_EXECUCAO_JOB_PONTUALIDADE", "01:10"},
      {"edtHoraInadimplencia", "HORA_BLOQUEIO_INADIMPLENCIA", "02:20"},
      {"edtHoraInatividade", "HORA_BLOQUEIO_INATIVIDADE", "23:59"},
      {"edtHrExec", "HR_EXECUCAO_MAIOR_ACUMULO", "04:40"},
      {"edtHrExecMEC", "HR_EXECUCAO_MAIOR_EXPOSICAO", "05:50"},
      {"edtHoraLembreteTitulo", "HORA_NOTIFICACAO_LEMBRETE_TIT", "06:05"},
  };
  Grava(1, QStringLiteral("ATIVA_POLITICA_PONTUALIDADE = 1, PROCESSA_BLOQUEIO_AUTOMATICO = 1, "
                          "PROCESSA_BLOQUEIO_INATIVIDADE = 1, PROCESSA_MAIOR_ACUMULO = 1, "
                          "PROCESSA_MAIOR_EXPOSICAO = 1, NOTIFICAR_TITULO_VENCENDO = 1"));
  Altera(1, [&](Editor& e) {
    for (const Hora& h : horas) {
      const QString nome = QString::fromLatin1(h.edit);
      const QString coluna = QString::fromLatin1(h.coluna);
      OlhaPara(e, nome);
      e.Controle(nome)->setFocus(Qt::OtherFocusReason);
      for (const char* invalida : {"24:00", "12:60", "99:99"}) {
        SCOPED_TRACE(std::string(h.edit) + " " + invalida);
        const Value antes = e.MainTable->FieldByName(coluna).AsValue();
        messages.Clear();
        erp::ui::EditBinding::Of(e.Controle(nome))->SetText(QString::fromLatin1(invalida));
        e.B_Grava->click();
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(Focado(e), nome);
        EXPECT_EQ(
            messages.Texts(MessageKind::Error),
            std::vector<QString>{QStringLiteral("Atenção! Hora Inválida. Por favor verifique.")});
        EXPECT_EQ(e.MainTable->FieldByName(coluna).AsValue(), antes);
      }
      // Back to a valid hour, left as the user leaves it.
      auto* edit = erp::ui::EditBinding::Of(e.Controle(nome));
      edit->SetText(QString::fromLatin1(h.valida));
      edit->RunExit();
    }
    OlhaPara(e, {});
    for (const Hora& h : horas) {
      const QTime t = QTime::fromString(QString::fromLatin1(h.valida), QStringLiteral("hh:mm"));
      EXPECT_NEAR(e.MainTable->FieldByName(QString::fromLatin1(h.coluna)).AsFloat(),
                  (t.hour() * 60 + t.minute()) / 1440.0, 1e-9)
          << h.coluna;
    }
  });
}

// --- Credit-limit users --------------------------------------------------------------------------

// Adiciona stores the picked user at once for the row's company; a user the list already holds in
// another spelling is refused; Exclui asks, and No keeps the row; a user without the right to
// change data can do neither.
TEST_F(CreditoCobrancaTest, CreditLimitUsersAreStoredAtOnce) {
  const auto conta = [&](const char* usuario) {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.PERMISSAO_ANALISE_CREDITO "
                                "WHERE CODIGO_EMPRESA = 3 AND UPPER(USUARIO) = '%1'")
                     .arg(QString::fromLatin1(usuario)));
  };
  // Company 3 holds ANA.COSTA, and JOAO.SOUZA typed in lower case by another program.
  module.Exec(
      QStringLiteral("INSERT INTO VORTA_VEN.PERMISSAO_ANALISE_CREDITO (ID_PERMISSAO_CREDITO, "
                     "CODIGO_EMPRESA, USUARIO, SOLICITAR_CREDITO, APROVAR_CREDITO) VALUES "
                     "(50, 3, 'joao.souza', 1, 0)"));
  Grava(3, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1"));
  Altera(3, [&](Editor& e) {
    Query& q = Lista(e, "Q_AnaliseCredito");
    ASSERT_EQ(q.RecordCount(), 2);
    auto* adiciona = e.ControleAs<QToolButton>(QStringLiteral("btnAdicionaAnaliseCredito"));
    const QStringList oferecidos = EscolheNaPesquisa(
        [&] { adiciona->click(); }, QStringLiteral("Usuário"), Value("LUCIANA.ALVES"));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("ANA.COSTA")));
    EXPECT_EQ(conta("LUCIANA.ALVES"), 1);
    EXPECT_EQ(q.RecordCount(), 3);

    EscolheNaPesquisa([&] { adiciona->click(); }, QStringLiteral("Usuário"), Value("JOAO.SOUZA"));
    EXPECT_EQ(messages.Texts(MessageKind::Plain),
              std::vector<QString>{QStringLiteral("Usuário Já Selecionado, Selecione Outro!")});
    EXPECT_EQ(conta("JOAO.SOUZA"), 1);
    EXPECT_EQ(q.RecordCount(), 3);
    EXPECT_FALSE(q.IsEditing());

    // A tick in the grid is stored at once.
    ASSERT_TRUE(q.Locate(QStringLiteral("USUARIO"), {Value("LUCIANA.ALVES")}));
    auto* grid = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("gridAnaliseCredito"));
    auto* model = grid->Model();
    model->setData(
        model->index(model->CurrentRow(), model->ColumnOf(QStringLiteral("SOLICITAR_CREDITO"))),
        Qt::Checked, Qt::CheckStateRole);
    EXPECT_EQ(Conta(QStringLiteral("SELECT SOLICITAR_CREDITO FROM "
                                   "VORTA_VEN.PERMISSAO_ANALISE_CREDITO WHERE CODIGO_EMPRESA = 3 "
                                   "AND USUARIO = 'LUCIANA.ALVES'")),
              1);

    auto* exclui = e.ControleAs<QToolButton>(QStringLiteral("btnExcluiAnaliseCredito"));
    messages.Answers({Answer::No});
    exclui->click();
    EXPECT_EQ(conta("LUCIANA.ALVES"), 1);
    messages.Answers({Answer::Yes});
    exclui->click();
    EXPECT_EQ(conta("LUCIANA.ALVES"), 0);
  });
  EXPECT_EQ(messages.Unanswered(), 0);

  // Without the update right the buttons stay off and the grid is read-only.
  erp::db::ParamList p;
  p.Set(QStringLiteral("USUARIO"), database.User());
  Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :USUARIO"),
               p);
  screen->btnLocalizaClick();
  Altera(3, [&](Editor& e) {
    e.activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(e.Controle(QStringLiteral("btnAdicionaAnaliseCredito"))->isEnabled());
    EXPECT_FALSE(e.Controle(QStringLiteral("btnExcluiAnaliseCredito"))->isEnabled());
    EXPECT_TRUE(e.ControleAs<erp::ui::DataGrid>(QStringLiteral("gridAnaliseCredito"))->ReadOnly());
  });
  EXPECT_EQ(conta("ANA.COSTA"), 1);
}

// --- Authority bands and their users ------------------------------------------------------------

class FaixasTest : public CreditoCobrancaTest {
 protected:
  void SetUp() override {
    // Bands 0–1000 (with JOAO.SOUZA) and 1000.01–5000.
    module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO"));
    module.Exec(QStringLiteral("DELETE FROM VORTA_VEN.ALCADA_LIMITE_CREDITO"));
    module.Exec(
        QStringLiteral("INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_"
                       "CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (1, 0, 1000)"));
    module.Exec(
        QStringLiteral("INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO (ID_ALCADA_LIMITE_"
                       "CREDITO, VALOR_INICIAL, VALOR_FINAL) VALUES (2, 1000.01, 5000)"));
    module.Exec(QStringLiteral(
        "INSERT INTO VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO (ID_ALCADA_LIMITE_CREDITO_USUAR, "
        "ID_ALCADA_LIMITE_CREDITO, USUARIO, OPERACAO) VALUES (1, 1, 'JOAO.SOUZA', 'A')"));
    Grava(1, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1"));
  }
  int Faixas() {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO"));
  }
  // A band typed in the grid: "Ad&iciona", the values, "Ad&iciona" again to post it.
  void NovaFaixa(Editor& e, double inicial, double final) {
    Item(e, "PopupMenuAlcadas", "Adiciona1")->trigger();
    Query& q = Lista(e, "Qr_Alcada_Limite_Credito");
    q.FieldByName(QStringLiteral("VALOR_INICIAL")).SetValue(Value(inicial));
    q.FieldByName(QStringLiteral("VALOR_FINAL")).SetValue(Value(final));
    Item(e, "PopupMenuAlcadas", "Adiciona1")->trigger();
  }
};

// The page shows the bands when they are in use; "Alçadas para Aprovação" switches the panel and
// the "Aprovar" column.
TEST_F(FaixasTest, ApprovalBandsSwitchThePanelAndTheApproveColumn) {
  Grava(1, QStringLiteral("ALCADA_APROVAR_AVFINANCEIRA = 0"));
  Altera(1, [&](Editor& e) {
    Pagina(e, QStringLiteral("Análise Crédito"));
    auto* grid = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("gridAnaliseCredito"));
    auto* painel = e.Controle(QStringLiteral("Pn_AlcadaParaAprovacao"));
    EXPECT_TRUE(painel->isHidden());
    EXPECT_FALSE(grid->Model()->ColumnHidden(QStringLiteral("APROVAR_CREDITO")));
    EXPECT_FALSE(Lista(e, "Qr_Alcada_Limite_Credito").Active());
    auto* radio = static_cast<erp::ui::RadioGroupBinding*>(
        erp::ui::FieldBinding::Of(e.Controle(QStringLiteral("RG_AlcadaParaAprovacao"))));
    radio->Button(0)->click();  // "Utiliza"
    EXPECT_FALSE(painel->isHidden());
    EXPECT_TRUE(grid->Model()->ColumnHidden(QStringLiteral("APROVAR_CREDITO")));
    EXPECT_EQ(Lista(e, "Qr_Alcada_Limite_Credito").RecordCount(), 2);
    EXPECT_EQ(Lista(e, "Qr_Alcada_Limite_Credito_Usuario").RecordCount(), 1);  // of band 0–1000
    radio->Button(1)->click();                                                 // "Não Utiliza"
    EXPECT_TRUE(painel->isHidden());
    EXPECT_FALSE(grid->Model()->ColumnHidden(QStringLiteral("APROVAR_CREDITO")));
  });
}

// Bands 0–1000 and 1000.01–5000: 900–1200 overlaps and is refused; a final value below the initial
// one is refused with both values; 5000.01–9000 is stored at once; a band with users cannot be
// removed until its users are.
TEST_F(FaixasTest, BandsAreCheckedAndStoredAtOnce) {
  Altera(1, [&](Editor& e) {
    Pagina(e, QStringLiteral("Análise Crédito"));
    Query& faixas = Lista(e, "Qr_Alcada_Limite_Credito");
    ASSERT_EQ(faixas.RecordCount(), 2);

    NovaFaixa(e, 900, 1200);
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{QStringLiteral(
                  "Atenção! Já existe faixa de valor cadastrada para o intervalo informado.!")});
    EXPECT_EQ(faixas.State(), erp::db::DataSetState::Insert);
    faixas.FieldByName(QStringLiteral("VALOR_INICIAL")).SetValue(Value(9000.5));
    faixas.FieldByName(QStringLiteral("VALOR_FINAL")).SetValue(Value(6000));
    messages.Clear();
    Item(e, "PopupMenuAlcadas", "Adiciona1")->trigger();
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{QStringLiteral("Atenção! O Valor Final [ 6.000 ] não pode ser "
                                                  "Menor que Valor Inicial [ 9.000,50 ].")});
    Item(e, "PopupMenuAlcadas", "Exclui1")->trigger();  // gives the new band up
    EXPECT_EQ(Faixas(), 2);

    messages.Clear();
    NovaFaixa(e, 5000.01, 9000);
    EXPECT_TRUE(messages.Shown().empty()) << messages.Texts().front().toStdString();
    EXPECT_EQ(Faixas(), 3);
    // The parameter row was saved with it and is back in edit state.
    EXPECT_TRUE(e.MainTable->IsEditing());

    ASSERT_TRUE(faixas.Locate(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), {Value(1)}));
    Item(e, "PopupMenuAlcadas", "Exclui1")->trigger();
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{
                  QStringLiteral("Existe Usuários Autorizados Cadastrado para essa faixa.")});
    EXPECT_EQ(Faixas(), 3);

    Query& usuarios = Lista(e, "Qr_Alcada_Limite_Credito_Usuario");
    ASSERT_EQ(usuarios.RecordCount(), 1);
    messages.Answers({Answer::Yes});
    Item(e, "PopupMenuUsuarios", "Exclui2")->trigger();
    EXPECT_EQ(usuarios.RecordCount(), 0);
    messages.Answers({Answer::No});
    Item(e, "PopupMenuAlcadas", "Exclui1")->trigger();
    EXPECT_EQ(Faixas(), 3);
    messages.Answers({Answer::Yes});
    Item(e, "PopupMenuAlcadas", "Exclui1")->trigger();
    EXPECT_EQ(Faixas(), 2);
    EXPECT_EQ(faixas.RecordCount(), 2);
    EXPECT_FALSE(faixas.Locate(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), {Value(1)}));
  });
  EXPECT_EQ(messages.Unanswered(), 0);
}

// A user is authorised once per band (typed in any case), in another band again; a user that is
// no database user is refused; the search offers only users the band does not hold.
TEST_F(FaixasTest, BandUsersAreCheckedPerBand) {
  const auto conta = [&](int faixa) {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO "
                                "WHERE ID_ALCADA_LIMITE_CREDITO = %1")
                     .arg(faixa));
  };
  Altera(1, [&](Editor& e) {
    Pagina(e, QStringLiteral("Análise Crédito"));
    Query& faixas = Lista(e, "Qr_Alcada_Limite_Credito");
    Query& usuarios = Lista(e, "Qr_Alcada_Limite_Credito_Usuario");
    auto* grid = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("Grid_UsuarioAutorizados"));
    ASSERT_TRUE(faixas.Locate(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), {Value(1)}));

    usuarios.Append();
    Digita(grid, QStringLiteral("USUARIO"), QStringLiteral("joao.souza"));
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{
                  QStringLiteral("Usuário JOAO.SOUZA já cadastrado para a faixa 0 a 1.000!")});
    EXPECT_EQ(conta(1), 1);
    messages.Clear();
    Digita(grid, QStringLiteral("USUARIO"), QStringLiteral("fulano.de.tal"));
    EXPECT_EQ(messages.Texts(MessageKind::Warning),
              std::vector<QString>{QStringLiteral("Usuário não cadastrado!")});
    usuarios.Cancel();

    // The search leaves out the band's own users; a pick is stored at once.
    const QStringList oferecidos =
        EscolheNaPesquisa([&] { Item(e, "PopupMenuUsuarios", "Adiciona2")->trigger(); },
                          QStringLiteral("Usuário"), Value("MARIA.SILVA"));
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("JOAO.SOUZA")));
    EXPECT_EQ(conta(1), 2);
    // Cancelling the search adds nothing.
    EscolheNaPesquisa([&] { Item(e, "PopupMenuUsuarios", "Adiciona2")->trigger(); },
                      QStringLiteral("Usuário"), Value());
    EXPECT_EQ(conta(1), 2);
    EXPECT_FALSE(usuarios.IsEditing());

    // In the other band the same user is welcome; its operation is picked by description.
    ASSERT_TRUE(faixas.Locate(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), {Value(2)}));
    messages.Clear();
    usuarios.Append();
    Digita(grid, QStringLiteral("USUARIO"), QStringLiteral("JOAO.SOUZA"));
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(conta(2), 1);
    EXPECT_EQ(grid->Model()->CellText(0, grid->Model()->ColumnOf(QStringLiteral("OPERACAO"))),
              QStringLiteral("Aprovação"));
  });
}

// The "Usuário" cell has its own search button beside the menu's "Ad&iciona": it offers the users
// the band does not hold and stores the pick at once; a cancelled search leaves no row behind.
TEST_F(FaixasTest, TheUserCellSearchesAndStoresThePick) {
  const auto conta = [&] {
    return Conta(
        QStringLiteral("SELECT COUNT(*) FROM VORTA_VEN.ALCADA_LIMITE_CREDITO_USUARIO WHERE "
                       "ID_ALCADA_LIMITE_CREDITO = 1 AND USUARIO = 'MARIA.SILVA'"));
  };
  Altera(1, [&](Editor& e) {
    Pagina(e, QStringLiteral("Análise Crédito"));
    Query& usuarios = Lista(e, "Qr_Alcada_Limite_Credito_Usuario");
    auto* grid = e.ControleAs<erp::ui::DataGrid>(QStringLiteral("Grid_UsuarioAutorizados"));
    ASSERT_TRUE(Lista(e, "Qr_Alcada_Limite_Credito")
                    .Locate(QStringLiteral("ID_ALCADA_LIMITE_CREDITO"), {Value(1)}));
    const auto botao = [&]() -> QToolButton* {
      const QModelIndex cell =
          grid->Model()->index(0, grid->Model()->ColumnOf(QStringLiteral("USUARIO")));
      grid->setCurrentIndex(cell);
      grid->edit(cell);
      return grid->findChild<QToolButton*>(QStringLiteral("btnUsuarioAlcada"));
    };
    QToolButton* busca = botao();
    ASSERT_NE(busca, nullptr);
    EXPECT_EQ(busca->text(), QStringLiteral("..."));
    EscolheNaPesquisa([&] { busca->click(); }, QStringLiteral("Usuário"), Value());
    EXPECT_EQ(usuarios.RecordCount(), 1);
    EXPECT_FALSE(usuarios.IsEditing());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor goes

    busca = botao();
    ASSERT_NE(busca, nullptr);
    const QStringList oferecidos =
        EscolheNaPesquisa([&] { busca->click(); }, QStringLiteral("Usuário"), Value("MARIA.SILVA"));
    EXPECT_FALSE(oferecidos.isEmpty());
    EXPECT_FALSE(oferecidos.contains(QStringLiteral("JOAO.SOUZA")));
    EXPECT_EQ(conta(), 1);
    EXPECT_EQ(usuarios.RecordCount(), 2);
    for (const QString& t : messages.Texts()) ADD_FAILURE() << t.toStdString();
  });
}

// --- "Copiar Regras" -----------------------------------------------------------------------------

TEST_F(CreditoCobrancaTest, CopyRulesAsksThenCallsTheDatabaseRoutine) {
  const QString chamadas = QStringLiteral(
      "SELECT COUNT(*) FROM ERPDB_CHAMADA_ROTINA WHERE ROTINA = "
      "'VORTA_VEN.PKG_ALCADA_LIMITE_CREDITO.COPIAR_REGRAS_ANALISE_CREDITO'");
  // Company 2 has nothing configured: refused without a question.
  Grava(2, QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 0"));
  Altera(2, [&](Editor& e) {
    Pagina(e, QStringLiteral("Análise Crédito"));
    e.ControleAs<QToolButton>(QStringLiteral("SpB_CopiarRegrasAnaliseCredito"))->click();
  });
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>{QStringLiteral("Não existe parametrização para ser copiada.")});
  EXPECT_EQ(Conta(chamadas), 0);

  Grava(1,
        QStringLiteral("ATIVAR_CONTROLE_ANALI_CREDITO = 1, ALCADA_APROVAR_AVFINANCEIRA = 1, "
                       "APROVAR_DESBLOQUEIO_INATIVOS = '2', APROVAR_DESBLOQ_INADIMPLENTE = '1'"));
  Altera(1, [&](Editor& e) {
    Pagina(e, QStringLiteral("Análise Crédito"));
    auto* copiar = e.ControleAs<QToolButton>(QStringLiteral("SpB_CopiarRegrasAnaliseCredito"));
    messages.Clear();
    messages.Answers({Answer::No});
    copiar->click();
    EXPECT_EQ(Conta(chamadas), 0);
    messages.Answers({Answer::Yes});
    copiar->click();
    EXPECT_EQ(messages.Texts(MessageKind::Information),
              std::vector<QString>{QStringLiteral("Copia realizada com sucesso")});
    EXPECT_TRUE(e.MainTable->IsEditing());
  });
  EXPECT_EQ(Conta(chamadas), 1);
  erp::db::ParamList p;
  auto cursor = Db().OpenCursor(QStringLiteral(
      "SELECT ARGUMENTO_1, ARGUMENTO_2, ARGUMENTO_3, ARGUMENTO_4 FROM ERPDB_CHAMADA_ROTINA"));
  std::vector<Value> row;
  ASSERT_TRUE(cursor->Next(row));
  EXPECT_EQ(row[0].AsString(), QStringLiteral("1"));
  EXPECT_EQ(row[1].AsString(), QStringLiteral("1"));
  EXPECT_EQ(row[2].AsString(), QStringLiteral("2"));
  EXPECT_EQ(row[3].AsString(), QStringLiteral("1"));
  EXPECT_EQ(messages.Unanswered(), 0);
}

// --- The participating-companies dialog
// -----------------------------------------------------------

// "Empresas" lists the head companies only; a tick is written to the company at once (a null mark
// becomes 1, unticking writes 0) and stays after "&Sair" and after the editor is left unsaved.
TEST_F(CreditoCobrancaTest, ParticipatingCompaniesAreMarkedAtOnce) {
  const auto marca = [&](int empresa) {
    return module.Scalar(QStringLiteral("SELECT PARTICIPA_CREDITO_COBRANCA FROM VORTA_FIS.EMPRESA "
                                        "WHERE CODIGO_EMPRESA = %1")
                             .arg(empresa));
  };
  module.Exec(QStringLiteral(
      "UPDATE VORTA_FIS.EMPRESA SET PARTICIPA_CREDITO_COBRANCA = NULL WHERE CODIGO_EMPRESA = 4"));
  Grava(1, QStringLiteral("PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1"));
  for (const char* botao : {"btn_Empresas", "btn_EmpresasMEC"}) {
    SCOPED_TRACE(botao);
    Altera(1, [&](Editor& e) {
      int mostrados = 0;
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        ++mostrados;
        auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheParticipaCreditoCobranca&>(d);
        EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Participa Crédito e Cobrança"));
        Query& q = dialogo.Q_EmpresaFilial;
        QStringList codigos;
        for (q.First(); !q.Eof(); q.Next())
          codigos << q.FieldByName(QStringLiteral("Codigo")).AsString();
        EXPECT_EQ(codigos, (QStringList{QStringLiteral("1"), QStringLiteral("3"),
                                        QStringLiteral("4")}));  // 2 is a branch of 1
        auto* model = dialogo.gridEmpresaFilial->Model();
        const int incluir = model->ColumnOf(QStringLiteral("PARTICIPA_CREDITO_COBRANCA"));
        EXPECT_EQ(model->headerData(incluir, Qt::Horizontal, Qt::DisplayRole).toString(),
                  QStringLiteral("Incluir"));
        EXPECT_EQ(model->ColumnOf(QStringLiteral("Nome Fantasia")), -1);
        const bool marcar = marca(4).IsNull() || marca(4).AsFloat() == 0;
        model->setData(model->index(2, incluir), marcar ? Qt::Checked : Qt::Unchecked,
                       Qt::CheckStateRole);
        EXPECT_EQ(marca(4), Value(marcar ? 1 : 0));
        dialogo.B_Sair->click();
      });
      e.ControleAs<QToolButton>(QString::fromLatin1(botao))->click();
      EXPECT_EQ(mostrados, 1);
    });
  }
  // First opening: null became 1; second: unticked, 0. The editor was left without saving.
  EXPECT_EQ(marca(4), Value(0));
  EXPECT_EQ(marca(3), Value(0));
  EXPECT_TRUE(messages.Shown().empty());
}

// --- The reprocessing dialogs
// ---------------------------------------------------------------------

// The period's default start: Monday and Sunday start on the Thursday before, Tuesday on the
// Friday, Wednesday on the Monday (and so on, two days back).
TEST(ReprocessarMaiorAcumulo, DefaultPeriodStartsOnTheLastDaysToCompute) {
  struct Caso {
    QDate hoje;
    int diaInicio;
  };
  const Caso casos[] = {
      {QDate(2025, 6, 2), Qt::Thursday},  // Monday
      {QDate(2025, 6, 1), Qt::Thursday},  // Sunday
      {QDate(2025, 6, 3), Qt::Friday},    // Tuesday
      {QDate(2025, 6, 4), Qt::Monday},    // Wednesday
      {QDate(2025, 6, 7), Qt::Thursday},  // Saturday
  };
  for (const Caso& c : casos) {
    const QDate inicio =
        c.hoje.addDays(-TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::DiasAntes(c.hoje));
    EXPECT_EQ(inicio.dayOfWeek(), c.diaInicio) << c.hoje.toString().toStdString();
    EXPECT_LT(inicio, c.hoje);
  }
}

// Opened from "Reprocessar": the defaults; a period that reaches today is refused without calling
// the routine; customer 0 reads "<Todos>" and is sent as 0; a customer code shows its name; the
// dialog stays open for another run. The exposure's base date may be today, not tomorrow.
TEST_F(CreditoCobrancaTest, ReprocessingDialogsCallTheirRoutines) {
  const auto chamadas = [&](const char* rotina) {
    return Conta(QStringLiteral("SELECT COUNT(*) FROM ERPDB_CHAMADA_ROTINA WHERE ROTINA = "
                                "'VORTA_FIN.PKG_CLIENTE_ACUMULO_DEBITO.%1'")
                     .arg(QString::fromLatin1(rotina)));
  };
  const QDate hoje = QDate::currentDate();
  const auto data = [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); };
  Grava(1, QStringLiteral("PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1"));
  Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheReprocessarMaiorAcumulo&>(d);
      EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("Reprocessar Maior Acúmulo"));
      const QDate servidor = DataHoraServidor().date();
      const QDate inicio =
          servidor.addDays(-TF_ParametrosVendaDetalheReprocessarMaiorAcumulo::DiasAntes(servidor));
      EXPECT_EQ(dialogo.edtDataInicial->text(), data(inicio));
      EXPECT_EQ(dialogo.edtDataFinal->text(), data(inicio));
      EXPECT_EQ(dialogo.lblClienteMac->text(), QStringLiteral("<Todos>"));

      dialogo.edtDataFinal->setText(data(hoje));
      dialogo.B_OK->click();
      EXPECT_EQ(messages.Texts(MessageKind::Information),
                std::vector<QString>{QStringLiteral(
                    "Não é permitido reprocessar datas igual ou superior a data de hoje. Por "
                    "favor, informe outro período e repita a operação!")});
      EXPECT_EQ(chamadas("CALCULA_ACUMULO_CLIENTE"), 0);

      messages.Clear();
      dialogo.edtDataInicial->setText(data(hoje.addDays(-10)));
      dialogo.edtDataFinal->setText(data(hoje.addDays(-1)));
      dialogo.B_OK->click();
      EXPECT_EQ(messages.Texts(MessageKind::Information),
                std::vector<QString>{QStringLiteral("Reprocessamento concluído com sucesso!")});
      EXPECT_TRUE(dialogo.pnlReprocesso->isHidden());
      EXPECT_TRUE(dialogo.isVisible());

      dialogo.edtClienteMac->setText(QStringLiteral("3"));
      dialogo.edtClienteMacExit();
      EXPECT_EQ(dialogo.lblClienteMac->text(), QStringLiteral("Casa de Carnes São Jorge"));
      dialogo.edtClienteMac->setText(QStringLiteral("999"));
      dialogo.B_OK->click();  // an unknown customer is passed on as typed
      EXPECT_TRUE(dialogo.lblClienteMac->text().isEmpty());
      dialogo.B_Sair->click();
    });
    e.ControleAs<QToolButton>(QStringLiteral("btn_Reprocessar"))->click();
    EXPECT_EQ(hook.Count(), 1);
  });
  ASSERT_EQ(chamadas("CALCULA_ACUMULO_CLIENTE"), 2);
  auto cursor =
      Db().OpenCursor(QStringLiteral("SELECT ARGUMENTO_1, ARGUMENTO_2, ARGUMENTO_3 FROM "
                                     "ERPDB_CHAMADA_ROTINA ORDER BY ARGUMENTO_1"));
  std::vector<Value> row;
  ASSERT_TRUE(cursor->Next(row));
  EXPECT_EQ(row[0].AsString(), QStringLiteral("0"));
  EXPECT_TRUE(row[1].AsString().startsWith(hoje.addDays(-10).toString(Qt::ISODate)));
  EXPECT_TRUE(row[2].AsString().startsWith(hoje.addDays(-1).toString(Qt::ISODate)));
  ASSERT_TRUE(cursor->Next(row));
  EXPECT_EQ(row[0].AsString(), QStringLiteral("999"));

  messages.Clear();
  Altera(1, [&](Editor& e) {
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      auto& dialogo = dynamic_cast<TF_ParametrosVendaDetalheReprocessarMaiorExposicao&>(d);
      EXPECT_EQ(dialogo.edtDataBase->text(), data(DataHoraServidor().date()));
      dialogo.edtDataBase->setText(data(hoje.addDays(1)));
      dialogo.B_OK->click();
      EXPECT_EQ(chamadas("CALCULA_MAIOR_EXPOSICAO"), 0);
      dialogo.edtDataBase->setText(data(hoje));
      dialogo.B_OK->click();
      EXPECT_EQ(chamadas("CALCULA_MAIOR_EXPOSICAO"), 1);
    });
    e.ControleAs<QToolButton>(QStringLiteral("btn_ReprocessarMEC"))->click();
  });
  EXPECT_EQ(messages.Texts(MessageKind::Information),
            (std::vector<QString>{
                QStringLiteral("Atenção! Não é permitido reprocessar informando uma Data maior "
                               "que a data do sistema."),
                QStringLiteral("Reprocessamento concluído com sucesso!")}));
}

// The dialogs read whole at their size, as the editor's pages do.
TEST_F(CreditoCobrancaTest, DialogsReadWhole) {
  Grava(1, QStringLiteral("PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1"));
  Altera(1, [&](Editor& e) {
    for (const char* botao : {"btn_Empresas", "btn_Reprocessar", "btn_ReprocessarMEC"}) {
      QStringList faults;
      int mostrados = 0;
      erp::ui::ModalHookScope hook([&](QDialog& d) {
        ++mostrados;
        faults = erp::test::LayoutFaults(&d);
      });
      e.ControleAs<QToolButton>(QString::fromLatin1(botao))->click();
      EXPECT_EQ(mostrados, 1) << botao;
      EXPECT_TRUE(faults.isEmpty()) << botao << ": " << faults.join(u'\n').toStdString();
    }
  });
}

// A user whom the ERP denies changes writes nothing through the tab's write actions, whatever
// reaches them: reprocessing and copying are refused, the companies dialog only shows the marks.
TEST_F(CreditoCobrancaTest, WithoutTheUpdateRightTheWriteActionsWriteNothing) {
  Grava(1, QStringLiteral("PROCESSA_MAIOR_ACUMULO = 1, PROCESSA_MAIOR_EXPOSICAO = 1, "
                          "ATIVAR_CONTROLE_ANALI_CREDITO = 1"));
  erp::db::ParamList p;
  p.Set(QStringLiteral("USUARIO"), database.User());
  Db().Execute(QStringLiteral("UPDATE ERPDB_USUARIO SET NO_UPDATE = 1 WHERE USUARIO = :USUARIO"),
               p);
  screen->btnLocalizaClick();
  const QString antes = database.Dump();
  Altera(1, [&](Editor& e) {
    erp::parameters::tabs::CreditoCobranca* aba = nullptr;
    for (auto* t : e.Abas()) {
      if (auto* c = dynamic_cast<erp::parameters::tabs::CreditoCobranca*>(t)) aba = c;
    }
    ASSERT_NE(aba, nullptr);
    int mostrados = 0;
    erp::ui::ModalHookScope hook([&](QDialog& d) {
      ++mostrados;
      if (auto* empresas = dynamic_cast<TF_ParametrosVendaDetalheParticipaCreditoCobranca*>(&d)) {
        auto* model = empresas->gridEmpresaFilial->Model();
        const int incluir = model->ColumnOf(QStringLiteral("PARTICIPA_CREDITO_COBRANCA"));
        EXPECT_FALSE(model->setData(model->index(1, incluir), Qt::Checked, Qt::CheckStateRole));
      }
    });
    erp::ui::Guarded([&] { aba->btn_ReprocessarClick(); });
    erp::ui::Guarded([&] { aba->btn_ReprocessarMECClick(); });
    erp::ui::Guarded([&] { aba->SpB_CopiarRegrasAnaliseCreditoClick(); });
    EXPECT_EQ(mostrados, 0);
    erp::ui::Guarded([&] { aba->btn_EmpresasClick(); });
    EXPECT_EQ(mostrados, 1);
  });
  EXPECT_EQ(messages.Texts(MessageKind::Warning),
            std::vector<QString>(3, TCF_DetailGridXE::UpdateDeniedText()));
  EXPECT_EQ(database.Dump(), antes);
}

}  // namespace
