/*
 * Keeps the ICMS accounts and cost objects of the edited row in step with the ledger. Each account
 * check reruns its own lookup query on the main table's connection, and both pass the result to
 * AplicaObjetoCusto, which writes the row's columns and switches the cost-object field and its
 * button. The caption and visibility methods touch only widgets and leave the row alone.
 */
#include "parameters/editor/tabs/Icms.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "globals/Funcoes.h"
#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/lists/ListasDoEditor.h"
#include "platform/db/Field.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/PropertyGrid.h"

namespace erp::parameters::tabs {

Icms::Icms(TF_ParametrosVendaDetalhe& e, DataRules& rules) : TabUnit(e, rules, "TabSheet8") {
  FIND_CONTROL(Label18);
  FIND_CONTROL(GroupBox20);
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

void Icms::VerificaContasContabeis() {
  verifica_conta_contabil(Number("EMPENHO_ICMS"));
  verifica_conta_contabil_st_antecipado(Number("CONTA"));
}

void Icms::verifica_conta_contabil(double codigoEmpenho) {
  erp::db::Query& conta = *editor.Listas().Consulta(QStringLiteral("Q_ContaContabil"));
  conta.SetConnection(editor.MainTable->GetConnection());
  // The query is closed before its parameter changes, so that Open runs it for this commitment
  // instead of keeping the rows of the previous one.
  conta.Close();
  conta.ParamByName(QStringLiteral("codigo_empenho")) = erp::db::Value(codigoEmpenho);
  conta.Open();
  // The empty last argument means that no account column is written here: only the cost object and
  // its description follow the commitment.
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
  // A positive account number names the account column too, so it is rewritten from the result.
  // With 0 or less the name is empty and the column keeps its value.
  AplicaObjetoCusto(conta, QStringLiteral("OBJETO_CUSTO_ICMSST_ANT"),
                    QStringLiteral("NOME_OBJETO_CST_ANT"), QStringLiteral("DBEdit86"),
                    QStringLiteral("b_objeto_custo"),
                    numeroConta > 0 ? QStringLiteral("CONTA_CONTABIL_ICMSST_ANT") : QString());
}

void Icms::AplicaObjetoCusto(erp::db::Query& conta, const QString& objeto, const QString& descricao,
                             const QString& edit, const QString& botao,
                             const QString& colunaConta) {
  erp::db::Query& linha = *editor.MainTable;
  // This happens whatever the result, so a call on a row that is only being viewed opens it for
  // editing even when no column changes afterwards.
  if (!linha.IsEditing()) linha.Edit();
  const bool achou = !conta.IsEmpty();
  if (!colunaConta.isEmpty()) {
    if (erp::db::Field* f = linha.FindField(colunaConta)) {
      // An account that was not found is stored as 0, not as null.
      f->SetValue(achou ? conta.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsValue()
                        : erp::db::Value(0));
    }
  }
  // An account that was not found counts as one without cost centres, which leads to the last
  // branch below and clears the cost object.
  const double centroCusto =
      achou ? conta.FieldByName(QStringLiteral("possui_centro_custo")).AsFloat() : 0;
  const double objetos =
      achou ? conta.FieldByName(QStringLiteral("possui_objeto_custo")).AsFloat() : 0;
  const auto habilita = [&](bool on) {
    if (auto* w = editor.Controle(edit)) erp::ui::SetEnabledWithColour(w, on);
    if (auto* w = editor.Controle(botao)) w->setEnabled(on);
  };
  const auto define = [&](const QString& column, const erp::db::Value& value) {
    if (erp::db::Field* f = linha.FindField(column)) f->SetValue(value);
  };
  // With the pair (cost centre, cost object) at (1, 1) the object is filled in and locked. At (1,
  // 3) the field is unlocked and the row keeps its present values. At (0, 1) both columns become
  // null and the field is locked.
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

void Icms::HabilitaTituloSeparado() {
  // Pending: DBCheckBox68 and the due days of the separate title.
}

}  // namespace erp::parameters::tabs
