/*
 * Edits the user and the two times of one hour exception, directly in the current row of a list
 * owned elsewhere. The constructor binds the three fields to the given data source, while the
 * click and exit handlers reach the row through MainTable, so both must refer to the same list. A
 * user may be typed or picked in the search; both ways end in edtUsuarioExit, which looks the name
 * up among the employees. Nothing is posted here.
 */
#include "parameters/dialogs/U_ParametrosVendaDetalheExcecoesHorario.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/EventLoopGuard.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/TimeDateBindings.h"

using erp::db::Value;

namespace {

// The row's company is bound, never pasted into the text.
const char kUsuariosSql[] =
    "SELECT F.USERNAME \"Usuário\" FROM VORTA_RH.FUNCIONARIO F\n"
    " WHERE F.USERNAME IS NOT NULL AND F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
    "   AND NOT EXISTS(SELECT 1 FROM VORTA_VEN.USUARIO_EXCECAO_HORARIO UE\n"
    "                   WHERE UE.USUARIO = F.USERNAME)";

}  // namespace

TF_ParametrosVendaDetalheExcecoesHorario::TF_ParametrosVendaDetalheExcecoesHorario(
    erp::db::DataSource* fonte, QWidget* parent)
    : TCF_DetailGridXE(parent) {
  setObjectName(QStringLiteral("F_ParametrosVendaDetalheExcecoesHorario"));
  setWindowTitle(QStringLiteral("Detalhe Exceções"));

  auto* form = new QFormLayout(ClientArea());
  auto* linhaUsuario = new QWidget(ClientArea());
  auto* h = new QHBoxLayout(linhaUsuario);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(2);
  edtUsuario = new QLineEdit(linhaUsuario);
  edtUsuario->setObjectName(QStringLiteral("edtUsuario"));
  btnUsuario = new QToolButton(linhaUsuario);
  btnUsuario->setObjectName(QStringLiteral("btnUsuario"));
  btnUsuario->setText(QStringLiteral("..."));
  btnUsuario->setToolTip(QStringLiteral("Pesquisar usuário"));
  erp::ui::MakeSpeedButton(btnUsuario);
  h->addWidget(edtUsuario, 1);
  h->addWidget(btnUsuario);
  cxdbHoraInicial = new QLineEdit(ClientArea());
  cxdbHoraInicial->setObjectName(QStringLiteral("cxdbHoraInicial"));
  cxdbHoraFinal = new QLineEdit(ClientArea());
  cxdbHoraFinal->setObjectName(QStringLiteral("cxdbHoraFinal"));
  // Times are as wide as "hh:mm".
  const int largura =
      cxdbHoraInicial->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 24;
  cxdbHoraInicial->setMaximumWidth(largura);
  cxdbHoraFinal->setMaximumWidth(largura);
  form->addRow(QStringLiteral("Usuário"), linhaUsuario);
  form->addRow(QStringLiteral("Hora Inicial"), cxdbHoraInicial);
  form->addRow(QStringLiteral("Hora Final"), cxdbHoraFinal);

  // The binding carries the text to and from USUARIO and, through OnExit, runs the employee check
  // when the field is left.
  auto* usuario = new erp::ui::EditBinding(edtUsuario, fonte, QStringLiteral("USUARIO"));
  usuario->OnExit = [this] { edtUsuarioExit(); };
  // The time bindings are not kept in members; the destructor releases them together with the
  // user's binding.
  new erp::ui::TimeBinding(cxdbHoraInicial, fonte, QStringLiteral("HORARIO_INICIAL"));
  new erp::ui::TimeBinding(cxdbHoraFinal, fonte, QStringLiteral("HORARIO_FINAL"));
  connect(btnUsuario, &QToolButton::clicked, this,
          erp::ui::GuardedSlot([this] { btnUsuarioClick(); }));

  SetActiveControl(edtUsuario);
  resize(380, 160);
}

TF_ParametrosVendaDetalheExcecoesHorario::~TF_ParametrosVendaDetalheExcecoesHorario() {
  // The bindings talk to the list's data source, which outlives the dialog: they go first.
  erp::ui::ReleaseBindings(this);
}

void TF_ParametrosVendaDetalheExcecoesHorario::btnUsuarioClick() {
  // Without an open list there is no row to take the company from or to put the user in.
  if (!MainTable || !MainTable->Active()) return;
  // The exception's company, read now: the list gives a new exception the parameter row's
  // company as the row is made and holds only that company's exceptions.
  erp::db::ParamList params;
  params.Set(QStringLiteral("CODIGO_EMPRESA"),
             MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsValue());
  const QString sql = QString::fromUtf8(kUsuariosSql);
  Value escolha;
  if (F_PesquisaGlobalXE != nullptr) {
    // The statement has a single column, so what comes back is the user name itself, ready for
    // USUARIO.
    escolha = F_PesquisaGlobalXE->Open(sql, 1, 1, 1, pgWordSearch, {}, params);
  } else {
    TF_PesquisaGlobalXE pesquisa(MainTable->GetConnection());
    escolha = pesquisa.Open(sql, 1, 1, 1, pgWordSearch, {}, params);
  }
  // Leaving the search without a choice keeps the row as it was, without putting it in editing.
  if (escolha.IsNull()) return;
  // A new exception is already being edited; an existing one that is only being viewed has to
  // enter editing before its user can be set.
  if (!MainTable->IsEditing()) MainTable->Edit();
  MainTable->FieldByName(QStringLiteral("USUARIO")).SetValue(escolha);
  // Setting the field by code does not make the user leave the control, so the check made on exit
  // is run by hand.
  edtUsuarioExit();
}

void TF_ParametrosVendaDetalheExcecoesHorario::edtUsuarioExit() {
  // An empty user is let through, so the field can be left, or the search button used, before a
  // name is given.
  if (edtUsuario->text().trimmed().isEmpty() || !MainTable || !MainTable->Active()) return;
  erp::db::Field& usuario = MainTable->FieldByName(QStringLiteral("USUARIO"));
  // The value looked up is the field's, trimmed. For instance " ANA " is searched as "ANA"; if an
  // employee has that name, the result differs from the field and replaces it, spaces gone.
  const Value encontrado =
      RetornaCampo(QStringLiteral("VORTA_RH.FUNCIONARIO"), QStringLiteral("USERNAME"),
                   QStringLiteral("USERNAME"), {}, Value(usuario.AsString().trimmed()));
  if (encontrado.IsNull()) {
    erp::ui::Messages().Error(QStringLiteral("Usuário náo encontrado, por favor verifique"));
    // The method must end here: going on would write the null result over the name typed.
    erp::db::Abort();
  }
  // An equal name is not written again, so merely passing through the field does not change the
  // row.
  if (usuario.AsValue() != encontrado) usuario.SetValue(encontrado);
}
