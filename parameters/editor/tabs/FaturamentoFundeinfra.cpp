#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <string_view>

#include "parameters/editor/U_ParametrosVendaDetalhe.h"
#include "parameters/editor/tabs/Faturamento.h"
#include "parameters/editor/tabs/FaturamentoComum.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Colors.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/FocusNavigation.h"

// The "Faturamento" tab's Fundeinfra page: the title for the contribution's payment, enabled by
// its switch, its starting values and its save check.

using erp::db::Value;

namespace erp::parameters::tabs {

using faturamento::kBotoesFundeinfra;
using faturamento::kCodigosFundeinfra;
using faturamento::kColunasFundeinfra;
using faturamento::kRotulosFundeinfra;

// ---------------------------------------------------------------------------------------------
// Fundeinfra

void Faturamento::cbkGerarFundeinfraClick() {
  HabilitaFundeinfra(Number("GERAR_CONTRIBUICAO_FUNDEINFRA") == 1, true);
}

void Faturamento::HabilitaFundeinfra(bool status, bool limpa) {
  for (const char* nome : kCodigosFundeinfra) {
    if (QWidget* w = editor.Controle(QString::fromLatin1(nome))) {
      w->setEnabled(status);
      erp::ui::SetEditColour(w, status ? erp::ui::EditColour::Window : erp::ui::EditColour::Menu);
    }
  }
  for (const char* nome : kBotoesFundeinfra) {
    if (QWidget* w = editor.Controle(QString::fromLatin1(nome))) w->setEnabled(status);
  }
  // Unticked, the title's codes go (also when a row is displayed that still holds some).
  if (!status && limpa && Editing()) {
    for (const char* coluna : kColunasFundeinfra) {
      erp::db::Field* f = Column(coluna);
      if (f && !f->IsNull()) f->Clear();
    }
  }
  for (const char* nome : kRotulosFundeinfra) {
    if (auto* l = editor.ControleAs<QLabel>(QString::fromLatin1(nome))) l->clear();
  }
}

void Faturamento::CodigoFundeinfraAlterado(int indice) {
  auto* e = editor.ControleAs<QLineEdit>(QString::fromLatin1(kCodigosFundeinfra[indice]));
  if (!e || !e->text().trimmed().isEmpty()) return;
  if (auto* l = editor.ControleAs<QLabel>(QString::fromLatin1(kRotulosFundeinfra[indice]))) {
    l->clear();
  }
  // The tax type shows a description column of the row.
  if (std::string_view(kCodigosFundeinfra[indice]) == "dbeTipoImpostoFundeinfra") {
    ClearWhileEditing("DESCRICAO_IMPOSTO");
  }
}

void Faturamento::MostraDescricaoImposto() {
  // The tax type's description is a column of the row: emptied on the label only, the label shows
  // the column again once the code is checked.
  if (auto* b = erp::ui::FieldBinding::Of(
          editor.Controle(QStringLiteral("lblDescricaoImpostoFundeinfra")))) {
    b->Refresh();
  }
}

void Faturamento::tbsFundeinfraShow() {
  // The descriptions are the exit checks' to show; a failing one speaks on entry to the page.
  for (const char* nome : kCodigosFundeinfra) {
    if (auto* b = erp::ui::FieldBinding::Of(editor.Controle(QString::fromLatin1(nome)))) {
      erp::ui::RunGuarded([b] { b->RunExit(); });
    }
  }
  MostraDescricaoImposto();
  if (Number("GERAR_CONTRIBUICAO_FUNDEINFRA") != 1) {
    for (const char* nome : kCodigosFundeinfra) {
      if (QWidget* w = editor.Controle(QString::fromLatin1(nome))) {
        erp::ui::SetEditColour(w, erp::ui::EditColour::Menu);
      }
    }
  }
}

void Faturamento::ValoresIniciaisFundeinfra() {
  if (!Inserting()) return;
  Define("PREFIXO_DOCUMENTO_FUNDEINFRA", Value(QStringLiteral("FUNDEINFRA / ")));
  Define("DIAS_VENCIMENTO_FUNDEINFRA", Value(20));
  Define("VENCIMENTO_PROX_MES_FUNDEINFRA", Value(1));
  Define("RECOLHIMENTO_FUNDEINFRA", Value(QStringLiteral("A")));
}

void Faturamento::RecolhimentoFundeinfraPadrao() {
  Define("RECOLHIMENTO_FUNDEINFRA", Value(QStringLiteral("A")));
}

void Faturamento::ChecaContaFundeinfra() {
  if (!cbkGerarFundeinfra || !cbkGerarFundeinfra->isChecked()) return;
  const auto vazio = [](const QLineEdit* e) { return !e || e->text().trimmed().isEmpty(); };
  if (Number("CONTA_CONTABIL_FUNDEINFRA") == 0 || vazio(dbeContaContabil)) {
    editor.Refuse(
        QStringLiteral("Ao marcar o parâmetro \"Gerar Título Pagar Recolhimento Fundeinfra\" é "
                       "obrigatório informar o campo \"Conta Contábil\"."));
  }
  if (editor.ContaPossuiCentroCusto(QStringLiteral("CONTA_CONTABIL_FUNDEINFRA")) &&
      (Number("OBJETO_CUSTO_FUNDEINFRA") == 0 || vazio(dbeObjetoCusto))) {
    editor.Refuse(
        QStringLiteral("É obrigatório informar um \"Objeto Custo\" para a \"Conta Contábil\" "
                       "informada na aba \"Faturamento -> Fundeinfra\"."));
  }
}

}  // namespace erp::parameters::tabs
