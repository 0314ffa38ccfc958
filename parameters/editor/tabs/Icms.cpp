/*
 * Runs the ICMS tab: which fields show or can be changed, and which values follow from others.
 * Column rules adjust the display, while the user-change handlers may also write to the record.
 * Under the unified chart of accounts, look-up hooks query the ledger account of the commitment or
 * of the advance account, and AplicaObjetoCusto turns the result into a fixed, free or empty cost
 * object. A dialog created with the tab handles the settings by state.
 */
#include "parameters/editor/tabs/Icms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "globals/Funcoes.h"
#include "parameters/dialogs/U_ParametrosVendaDetalheFornecedorUF.h"
#include "parameters/editor/LookupEngine.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FieldBinding.h"

namespace erp::parameters::tabs {

Icms::Icms(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet8") {
  FIND_CONTROL(Label18);
  FIND_CONTROL(GroupBox20);
  FIND_CONTROL(DBcheckIncluiICMSAntecipado);
  FIND_CONTROL(DBCheckBox68);
  FIND_CONTROL(Label106);
  FIND_CONTROL(DBEdit98);
  FIND_CONTROL(b_configurarUF);

  // These two rules react to the columns and change nothing but the controls, so they can run
  // without altering the record.
  Follow("HabilitaTituloSeparado", {"INCLUI_ICMS_ANTECIPADO_RECEBER"},
         [this] { HabilitaTituloSeparado(); });
  Follow("MostraDiasVencimento", {"GERAR_TITULO_RECEBER_SEPARADO"},
         [this] { MostraDiasVencimento(); });
  // The binding is looked up only for a control that was found. OnUserChange leads to the handler
  // that may write to the record, which the column rules above do not do.
  if (auto* b = DBcheckIncluiICMSAntecipado ? erp::ui::FieldBinding::Of(DBcheckIncluiICMSAntecipado)
                                            : nullptr) {
    b->OnUserChange = [this] { DBcheckIncluiICMSAntecipadoClick(); };
  }
  if (auto* b = DBCheckBox68 ? erp::ui::FieldBinding::Of(DBCheckBox68) : nullptr) {
    b->OnUserChange = [this] { DBCheckBox68Click(); };
  }

  // The ledger-account rule joins the commitment and the advance account, and their cost-object
  // searches, under the unified chart of accounts.
  erp::parameters::LookupEngine& lookups = editor.Lookups();
  // The account query runs once the commitment has been checked and again before the cost-object
  // search opens, so the search starts from the rule of the current commitment.
  lookups.Hooks(QStringLiteral("DBEdit14")).afterCheck = [this](bool) {
    if (PlanoUnificado()) verifica_conta_contabil(Number("EMPENHO_ICMS"));
  };
  lookups.Hooks(QStringLiteral("DBEdit15")).beforeSearch = [this] {
    if (PlanoUnificado()) verifica_conta_contabil(Number("EMPENHO_ICMS"));
  };
  lookups.Hooks(QStringLiteral("DBEdit85")).beforeCheck = [this] {
    if (PlanoUnificado()) verifica_conta_contabil_st_antecipado(Number("CONTA"));
  };
  lookups.Hooks(QStringLiteral("DBEdit86")).beforeSearch = [this] {
    if (PlanoUnificado()) verifica_conta_contabil_st_antecipado(Number("CONTA"));
  };
  // The local company picked in its list is stored as the code's text.
  lookups.Hooks(QStringLiteral("DBEdit88")).storePick = [](const erp::db::Value& picked) {
    // A null pick is passed on as null; converting it would store a text where no company was
    // chosen.
    return picked.IsNull() ? picked : erp::db::Value(picked.AsString());
  };

  // Built once and reused by later clicks on the button, which pass it the connection and company
  // of the moment.
  fornecedorUF_ = std::make_unique<TF_ParametrosVendaDetalheFornecedorUF>(&editor, &editor);
  if (b_configurarUF) {
    QObject::connect(b_configurarUF, &QToolButton::clicked, b_configurarUF,
                     erp::ui::GuardedSlot([this] { b_configurarUFClick(); }));
  }
}

// Defined here, where the dialog's header is included, because destroying a unique_ptr needs the
// complete type.
Icms::~Icms() = default;

bool Icms::PlanoUnificado() const {
  return editor.plano_contas_unificado == 1;
}

// The click handlers ask this before they write, so a change that arrives while the editor is
// hidden does not put the record into editing.
bool Icms::NaTela() const {
  return editor.isVisible();
}

void Icms::LegendasEmpenho(bool contaContabil) {
  if (Label18) {
    Label18->setText(contaContabil ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
  }
}

void Icms::MostraIcmsStAntecipado() {
  if (GroupBox20) {
    GroupBox20->setVisible(
        RetornaConfiguracao(QStringLiteral("utiliza_icms_st_antecipado")).AsInteger() == 1);
  }
}

// Does not test PlanoUnificado, unlike the look-up hooks, so the caller decides whether the ledger
// rule applies. Both calls can put the record into editing.
void Icms::VerificaContasContabeis() {
  verifica_conta_contabil(Number("EMPENHO_ICMS"));
  verifica_conta_contabil_st_antecipado(Number("CONTA"));
}

// The query belongs to the editor's lists and must exist there, as its pointer is used directly.
// It is closed before the parameter changes so that Open runs it with the new commitment.
void Icms::verifica_conta_contabil(double codigoEmpenho) {
  erp::db::Query& conta = *editor.Listas().Consulta(QStringLiteral("Q_ContaContabil"));
  conta.SetConnection(editor.MainTable->GetConnection());
  conta.Close();
  conta.ParamByName(QStringLiteral("codigo_empenho")) = erp::db::Value(codigoEmpenho);
  conta.Open();
  AplicaObjetoCusto(conta, QStringLiteral("OBJETO_CUSTO_ICMS"),
                    QStringLiteral("DESCRICAO_OBJETO_ICMS"), QStringLiteral("DBEdit15"),
                    QStringLiteral("SpeedButton6"), {});
}

void Icms::verifica_conta_contabil_st_antecipado(double numeroConta) {
  erp::db::Query& conta = *editor.Listas().Consulta(QStringLiteral("Q_ContaContabilAnt"));
  conta.SetConnection(editor.MainTable->GetConnection());
  conta.Close();
  conta.ParamByName(QStringLiteral("conta")) = erp::db::Value(numeroConta);
  conta.ParamByName(QStringLiteral("codigo_empresa")) =
      editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue();
  conta.Open();
  // The ledger account column is passed only for an account number above 0. With 0 the name is
  // empty and AplicaObjetoCusto leaves that column alone, though it still applies the cost-object
  // rule.
  AplicaObjetoCusto(conta, QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"),
                    QStringLiteral("NOME_OBJETO_CST_ANT"), QStringLiteral("DBEdit86"),
                    QStringLiteral("b_objeto_custo"),
                    numeroConta > 0 ? QStringLiteral("CONTA_CONTABIL_ICMSST_ANT") : QString());
}

void Icms::AplicaObjetoCusto(erp::db::Query& conta, const QString& objeto, const QString& descricao,
                             const QString& edit, const QString& botao,
                             const QString& colunaConta) {
  erp::db::Query& linha = *editor.MainTable;
  // The branches below may write columns, so the record enters editing first, even when the
  // outcome turns out to equal what is stored.
  if (!linha.IsEditing()) linha.Edit();
  const bool achou = !conta.IsEmpty();
  if (!colunaConta.isEmpty()) {
    if (erp::db::Field* f = linha.FindField(colunaConta)) {
      // When the query finds no account, the column receives 0 instead of keeping the previous
      // account.
      f->SetValue(achou ? conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsValue()
                        : erp::db::Value(0));
    }
  }
  // No row counts as 0 for both switches, which leads to the last branch below: cost object
  // cleared and choice disabled.
  const double centroCusto =
      achou ? conta.FieldByName(QStringLiteral("possui_centro_custo")).AsFloat() : 0;
  const double objetos =
      achou ? conta.FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() : 0;
  // The edit and its search button change together, so the cost object cannot be searched for
  // while typing it is disabled.
  const auto habilita = [&](bool on) {
    if (auto* w = editor.Controle(edit)) erp::ui::SetEnabledWithColour(w, on);
    if (auto* w = editor.Controle(botao)) w->setEnabled(on);
  };
  const auto define = [&](const QString& column, const erp::db::Value& value) {
    if (erp::db::Field* f = linha.FindField(column)) f->SetValue(value);
  };
  // With 1 and 1 the account dictates its cost object, which is copied and locked. With 1 and 0
  // the user chooses, and the value already in the record stays. With cost centre 0 the object is
  // emptied and locked, whatever the second value is.
  if (centroCusto == 1 && objetos == 1) {
    define(objeto, conta.FieldByName(QStringLiteral("codigo_objeto_custo")).AsValue());
    define(descricao, conta.FieldByName(QStringLiteral("descricao")).AsValue());
    habilita(false);
  } else if (centroCusto != 0) {
    habilita(true);
  } else {
    define(objeto, erp::db::Value());
    define(descricao, erp::db::Value());
    habilita(false);
  }
}

void Icms::MostraDiasVencimento() {
  const bool separado = Number("GERAR_TITULO_RECEBER_SEPARADO") == 1;
  if (Label106) Label106->setVisible(separado);
  if (DBEdit98) DBEdit98->setVisible(separado);
}

void Icms::HabilitaTituloSeparado() {
  if (!DBCheckBox68 || !DBcheckIncluiICMSAntecipado) return;
  // In Qt, isEnabled is also false while a parent widget is disabled, so the dependent box stays
  // off along with the group around the first one.
  DBCheckBox68->setEnabled(DBcheckIncluiICMSAntecipado->isEnabled() &&
                           Number("INCLUI_ICMS_ANTECIPADO_RECEBER") == 1);
}

void Icms::DBcheckIncluiICMSAntecipadoClick() {
  HabilitaTituloSeparado();
  // Switching on needs no further change, since the dependent option keeps its value. The steps
  // below undo that option after switching off.
  if (!NaTela() || Number("INCLUI_ICMS_ANTECIPADO_RECEBER") == 1) return;
  if (!Editing()) editor.MainTable->Edit();
  if (erp::db::Field* f = Column("GERAR_TITULO_RECEBER_SEPARADO")) {
    // Compared first so that a value already 0 is not written again.
    if (f->AsValue() != erp::db::Value(0)) f->SetValue(erp::db::Value(0));
  }
  // Carries the reset one step further: with the separate title now 0, the call hides the due day
  // and clears it. Clearing INCLUI_ICMS_ANTECIPADO_RECEBER thus reaches DIA_VENCIMENTO_TITULO
  // through GERAR_TITULO_RECEBER_SEPARADO.
  DBCheckBox68Click();
}

void Icms::DBCheckBox68Click() {
  MostraDiasVencimento();
  if (!NaTela() || Number("GERAR_TITULO_RECEBER_SEPARADO") == 1) return;
  // Editing has to start before ClearWhileEditing, which is meant for a record being edited.
  if (!Editing()) editor.MainTable->Edit();
  ClearWhileEditing("DIA_VENCIMENTO_TITULO");
}

void Icms::b_configurarUFClick() {
  if (!editor.MainTable || !fornecedorUF_) return;
  // The company is read from the record at the click, so the dialog follows whichever row the
  // editor holds.
  fornecedorUF_->Mostra(editor.MainTable->GetConnection(),
                        editor.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue());
}

}  // namespace erp::parameters::tabs
