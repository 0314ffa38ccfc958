#include "parameters/editor/LookupEngine.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "framework/C_PesquisaGlobalXE.h"
#include "globals/Funcoes.h"
#include "globals/Global_Library.h"
#include "parameters/editor/EditorLayout.h"
#include "platform/db/Errors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/MessageService.h"

namespace erp::parameters {
namespace {

using db::Value;

// The hooks the data names in its notes: routines of the editor that this engine cannot know.
constexpr NamedLookupHook kNamedHooks[] = {
    {u"DBEdit64", LookupHookPoint::ActivityGate, u"agent code 0 skips the entity activity test"},
    {u"edtTipoCliente", LookupHookPoint::AfterCheck,
     u"sales-channel rule (Q_BuscaCanalVendas) when ID_TIPO_ATENDIMENTO is not 0"},
    {u"edtTipoAtendimento", LookupHookPoint::AfterCheck,
     u"sales-channel rule (Q_BuscaCanalVendas) after the chained checks, not for an empty code"},
    {u"DBEdit14", LookupHookPoint::AfterCheck,
     u"unified chart of accounts: verifica_conta_contabil(EMPENHO_ICMS)"},
    {u"DBEdit15", LookupHookPoint::BeforeSearch,
     u"unified chart of accounts: verifica_conta_contabil(EMPENHO_ICMS)"},
    {u"DBEdit85", LookupHookPoint::BeforeCheck,
     u"unified chart of accounts: verifica_conta_contabil_st_antecipado(CONTA)"},
    {u"DBEdit86", LookupHookPoint::BeforeSearch,
     u"unified chart of accounts: verifica_conta_contabil_st_antecipado(CONTA)"},
    {u"DBEdit88", LookupHookPoint::StorePick, u"the picked company code is stored as text"},
};

// Companies whose accounts a row may use: its own and the head offices it is a branch of.
constexpr QStringView kAccountCompany =
    u"(CODIGO_EMPRESA = :CODIGO_EMPRESA OR CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
    u"VORTA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))";

// The "last accepted" code of each member that skips a repeated code, for the whole module.
std::map<QString, Value>& LastAccepted() {
  static std::map<QString, Value> codes;
  return codes;
}

db::Connection* ConnectionFor(db::DataSource* source) {
  if (Global_Library != nullptr) return &Global_Library->DBXConnection;
  db::Query* q = source ? source->DataSet() : nullptr;
  return q ? q->GetConnection() : nullptr;
}

ui::MessageKind KindOf(BoxKind box) {
  switch (box) {
    case BoxKind::Error:
      return ui::MessageKind::Error;
    case BoxKind::Warning:
      return ui::MessageKind::Warning;
    case BoxKind::Information:
      return ui::MessageKind::Information;
    case BoxKind::Plain:
      break;
  }
  return ui::MessageKind::Plain;
}

// Blank-separated names.
QList<QStringView> Names(QStringView list) {
  return list.split(u' ', Qt::SkipEmptyParts);
}

// Every :NAME of a statement, outside quoted texts and identifiers.
QStringList ParameterNames(const QString& sql) {
  QStringList names;
  const auto isStart = [](QChar c) { return c.isLetter() || c == u'_'; };
  const auto isPart = [](QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; };
  for (qsizetype i = 0; i < sql.size(); ++i) {
    const QChar c = sql[i];
    if (c == u'\'' || c == u'"') {
      const qsizetype end = sql.indexOf(c, i + 1);
      if (end < 0) break;
      i = end;
    } else if (c == u':' && i + 1 < sql.size() && isStart(sql[i + 1])) {
      qsizetype j = i + 1;
      while (j < sql.size() && isPart(sql[j])) ++j;
      const QString name = sql.mid(i + 1, j - i - 1);
      if (!names.contains(name, Qt::CaseInsensitive)) names << name;
      i = j - 1;
    }
  }
  return names;
}

bool IsZero(const Value& v) {
  if (v.IsNull()) return true;
  try {
    return v.AsFloat() == 0;
  } catch (const db::ConversionError&) {
    return false;
  }
}

// A row test's value against what the check read: "0" also matches a null, an empty value only a
// null or empty text.
bool TestMatches(const Value& v, QStringView expected) {
  if (expected.isEmpty()) return v.IsNull() || v.AsString().isEmpty();
  if (expected == u"0" && IsZero(v)) return true;
  return v.AsString() == expected;
}

}  // namespace

std::span<const NamedLookupHook> NamedLookupHooks() {
  return kNamedHooks;
}

Value LookupEngine::Row::Get(QStringView name) const {
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (QStringView(names[i]).compare(name, Qt::CaseInsensitive) == 0) return values[i];
  }
  return {};
}

LookupEngine::LookupEngine(QWidget* editorForm, db::DataSource* mainSource)
    : form_(editorForm), source_(mainSource) {}

LookupEngine::~LookupEngine() {
  for (Attached& a : attached_) Unwire(a);
}

void LookupEngine::Unwire(Attached& a) {
  // The edits and buttons may outlive the engine: they stop calling it.
  for (QLineEdit* edit : {a.edit.data(), a.sharedEdit.data()}) {
    if (ui::FieldBinding* b = edit ? ui::FieldBinding::Of(edit) : nullptr) {
      b->OnExit = nullptr;
      b->OnKeyDown = nullptr;
    }
  }
  QObject::disconnect(a.click);
}

void LookupEngine::ResetLastAccepted() {
  LastAccepted().clear();
}

LookupHooks& LookupEngine::Hooks(const QString& edit) {
  return hooks_[edit.toLower()];
}

void LookupEngine::Attach() {
  for (Attached& a : attached_) Unwire(a);
  attached_.clear();
  if (!form_) return;
  attached_.reserve(LookupMembers().size());
  for (const LookupMember& m : LookupMembers()) {
    auto* edit = form_->findChild<QLineEdit*>(m.edit.toString());
    if (!edit) continue;
    Attached a;
    a.member = &m;
    a.edit = edit;
    a.button = form_->findChild<QToolButton*>(m.button.toString());
    if (const ControlInfo* info = FindControl(m.edit); info && !info->labelName.isEmpty()) {
      a.label = form_->findChild<QLabel*>(info->labelName.toString());
    }
    if (!a.label && !m.descriptionColumn.isEmpty()) {
      // The design leaves many description labels unnamed: the one bound to the description.
      for (QLabel* label : form_->findChildren<QLabel*>()) {
        const ui::FieldBinding* b = ui::FieldBinding::Of(label);
        if (b && b->Source() == source_ &&
            QStringView(b->FieldName()).compare(m.descriptionColumn, Qt::CaseInsensitive) == 0) {
          a.label = label;
          break;
        }
      }
    }
    for (QStringView other : Names(m.otherLabels)) {
      if (auto* l = form_->findChild<QLabel*>(other.toString())) a.otherLabels.push_back(l);
    }
    attached_.push_back(a);
  }
  for (Attached& a : attached_) Wire(a);
}

void LookupEngine::Wire(Attached& a) {
  const LookupMember& m = *a.member;
  // The editor binds its code edits; an edit it left unbound is bound here to the code column.
  ui::FieldBinding* code = ui::FieldBinding::Of(a.edit);
  if (!code) code = new ui::EditBinding(a.edit, source_, m.codeColumn.toString());
  code->OnExit = [this, &m] { CheckExit(m); };
  code->OnKeyDown = [this, &m, edit = a.edit](QKeyEvent& key) {
    return KeyDown(m, edit, key.key(), static_cast<int>(key.modifiers()));
  };
  if (!m.sharedBy.isEmpty()) {
    if (auto* shared = form_->findChild<QLineEdit*>(m.sharedBy.toString())) {
      a.sharedEdit = shared;
      if (ui::FieldBinding* b = ui::FieldBinding::Of(shared)) {
        b->OnExit = [this, &m] { CheckExit(m); };
        b->OnKeyDown = [this, &m, shared](QKeyEvent& key) {
          return KeyDown(m, shared, key.key(), static_cast<int>(key.modifiers()));
        };
      }
    }
  }
  if (a.button) {
    ui::MakeSpeedButton(a.button);
    a.click = QObject::connect(a.button, &QToolButton::clicked, a.button,
                               [this, &m] { ui::RunGuarded([this, &m] { Search(m); }); });
  }
}

bool LookupEngine::KeyDown(const LookupMember& member, QWidget* edit, int key, int modifiers) {
  (void)edit;
  if (key != Qt::Key_F3 || modifiers != Qt::NoModifier || !member.f3) return false;
  ui::RunGuarded([this, &member] { Search(member); });
  return true;
}

const LookupEngine::Attached* LookupEngine::Find(const LookupMember& member) const {
  for (const Attached& a : attached_) {
    if (a.member == &member) return &a;
  }
  return nullptr;
}

QLineEdit* LookupEngine::EditOf(const LookupMember& member) const {
  const Attached* a = Find(member);
  return a ? a->edit.data() : nullptr;
}

QToolButton* LookupEngine::ButtonOf(const LookupMember& member) const {
  const Attached* a = Find(member);
  return a ? a->button.data() : nullptr;
}

QLabel* LookupEngine::LabelOf(const LookupMember& member) const {
  const Attached* a = Find(member);
  return a ? a->label.data() : nullptr;
}

bool LookupEngine::IsVariant(const LookupMember& member) const {
  if (member.variant == SearchVariant::None) return false;
  if (VariantActive) return VariantActive(member.variant);
  if (member.variant == SearchVariant::RowWithoutCompany) {
    return RowValue(u"CODIGO_EMPRESA").IsNull();
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// The row

db::Field* LookupEngine::FieldOf(QStringView name) const {
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  if (!q || !q->Active() || name.isEmpty() || name == u"*") return nullptr;
  return q->FindField(name.toString());
}

Value LookupEngine::RowValue(QStringView name) const {
  const db::Field* f = FieldOf(name);
  return f ? f->AsValue() : Value();
}

void LookupEngine::SetColumn(QStringView name, const Value& value) {
  db::Field* f = FieldOf(name);
  if (!f || f->AsValue() == value) return;
  if (!source_->BeginEditing()) return;
  f->SetValue(value);
}

void LookupEngine::SetDescription(const LookupMember& member, const Value& value) {
  if (!member.descriptionColumn.isEmpty()) {
    SetColumn(member.descriptionColumn, value);
    return;
  }
  // Members without a description column show it in their labels only.
  if (const Attached* a = Find(member)) {
    if (a->label) a->label->setText(value.AsString());
    for (QLabel* l : a->otherLabels) {
      if (l) l->setText(value.AsString());
    }
  }
}

void LookupEngine::ClearColumns(const LookupMember& member, QStringView names) {
  for (QStringView name : Names(names)) {
    if (name == u"*") {
      SetDescription(member, {});
    } else {
      SetColumn(name, {});
    }
  }
}

Value LookupEngine::CodeValue(const LookupMember& member) const {
  return RowValue(member.codeColumn);
}

QString LookupEngine::CodeText(const LookupMember& member) const {
  if (const Attached* a = Find(member); a && a->edit) {
    if (auto* b = qobject_cast<ui::EditBinding*>(ui::FieldBinding::Of(a->edit))) return b->Text();
    return a->edit->text();
  }
  return CodeValue(member).AsString();
}

bool LookupEngine::CodeIsEmpty(const LookupMember& member) const {
  switch (member.emptyWhen) {
    case EmptyWhen::CodeNull:
      return CodeValue(member).IsNull();
    case EmptyWhen::CodeNullOrZero:
      return IsZero(CodeValue(member));
    case EmptyWhen::TextEmpty:
      return CodeText(member).isEmpty();
    case EmptyWhen::TextBlank:
      return CodeText(member).trimmed().isEmpty();
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Database reads

db::ParamList LookupEngine::Bind(const QString& sql, const Value& code) const {
  db::ParamList params;
  for (const QString& name : ParameterNames(sql)) {
    if (name.compare(u"CODE", Qt::CaseInsensitive) == 0) {
      params.Set(name, code);
    } else if (name.compare(u"EMPRESA_CONEXAO", Qt::CaseInsensitive) == 0) {
      params.Set(name, Value(RetornaEmpresa()));
    } else {
      const Value v = RowValue(name);
      params.Set(name, v.IsNull() ? Value(0) : v);
    }
  }
  return params;
}

LookupEngine::Row LookupEngine::ReadRow(const QString& sql, const Value& code) const {
  Row row;
  db::Connection* connection = ConnectionFor(source_);
  if (!connection) return row;
  auto cursor = connection->OpenCursor(sql, Bind(sql, code));
  for (const db::ColumnDesc& c : cursor->Columns()) row.names.push_back(c.name);
  row.found = cursor->Next(row.values);
  if (!row.found) row.values.assign(row.names.size(), Value());
  return row;
}

Value LookupEngine::KeyLookupValue(const LookupMember& member, const KeyLookup& key,
                                   const Value& code) const {
  (void)member;
  if (key.table.isEmpty()) return {};
  const Value bound = key.codeAsText ? Value(code.AsString()) : code;
  auto read = [&](QStringView extra) {
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODE")
                      .arg(key.column.toString(), key.table.toString(), key.key.toString());
    if (!extra.isEmpty()) sql += QStringLiteral(" AND (%1)").arg(extra.toString());
    const Row row = ReadRow(sql, bound);
    if (!row.found || row.values.empty() || row.values.front().IsNull()) return Value();
    return Value(row.values.front().AsString());
  };
  // An account number may exist in several companies: the row's company (or its head office)
  // comes first, as in the account lists; another company's account only when none matches.
  const bool account =
      key.table.trimmed().startsWith(u"VORTA_FIS.CONTA_CONTABIL", Qt::CaseInsensitive) &&
      !key.table.contains(u"OBJETO", Qt::CaseInsensitive) &&
      !key.extra.contains(u"CODIGO_EMPRESA", Qt::CaseInsensitive) &&
      !key.extra.contains(u"EMPRESA_CONEXAO", Qt::CaseInsensitive);
  if (account && !RowValue(u"CODIGO_EMPRESA").IsNull()) {
    QString extra = kAccountCompany.toString();
    if (!key.extra.isEmpty()) extra = QStringLiteral("(%1) AND %2").arg(key.extra, extra);
    const Value own = read(extra);
    if (!own.IsNull()) return own;
  }
  return read(key.extra);
}

bool LookupEngine::ActivityPasses(const LookupMember& member, const Value& code) {
  if (auto it = hooks_.find(member.edit.toString().toLower());
      it != hooks_.end() && it->second.activityGate && !it->second.activityGate(code)) {
    return true;
  }
  switch (member.activity) {
    case ActivityTest::EntityActive: {
      const Row row = ReadRow(member.activitySql.toString(), code);
      const Value id = row.values.empty() ? Value() : row.values.front();
      return EntidadeAtiva(id.AsFloat()) != 0;
    }
    case ActivityTest::LayoutActive:
      return LayoutExportacaoAtivo(code.AsFloat()) != 0;
    case ActivityTest::RowExists:
      return ReadRow(member.checkSql.toString(), code).found;
    case ActivityTest::None:
    case ActivityTest::RowTests:
      break;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// Messages and focus

void LookupEngine::Show(const LookupMember& member, const LookupMessage& message,
                        const QString& typed, const QString& description) const {
  (void)member;
  QString text = message.text.toString();
  text.replace(QStringLiteral("%1"), typed).replace(QStringLiteral("%2"), description);
  ui::Messages().Show(KindOf(message.box), ui::MessageButtons::Ok, text,
                      message.caption.toString());
}

void LookupEngine::ShowRole(const LookupMember& member, MessageRole role, const QString& typed,
                            const QString& description) const {
  if (const LookupMessage* message = MessageOf(member, role)) {
    Show(member, *message, typed, description);
  }
}

void LookupEngine::FocusEdit(QStringView editName) const {
  if (editName.isEmpty() || !form_) return;
  auto* w = form_->findChild<QWidget*>(editName.toString());
  if (w && ui::CanFocus(w)) w->setFocus(Qt::OtherFocusReason);
}

void LookupEngine::RunChained(const LookupMember& member) {
  for (QStringView edit : Names(member.chained)) {
    if (const LookupMember* next = FindLookupMember(edit)) CheckExit(*next);
  }
}

// ---------------------------------------------------------------------------------------------
// The search

void LookupEngine::Search(const LookupMember& member) {
  const Attached* a = Find(member);
  QToolButton* button = a ? a->button.data() : nullptr;
  if (member.guarded && button && !button->isEnabled()) return;
  if (!member.searchNeeds.column.isEmpty() && IsZero(RowValue(member.searchNeeds.column))) {
    ShowRole(member, MessageRole::Precondition, CodeText(member), {});
    FocusEdit(member.searchNeeds.focusEdit);
    return;
  }
  LookupHooks* hooks = nullptr;
  if (auto it = hooks_.find(member.edit.toString().toLower()); it != hooks_.end()) {
    hooks = &it->second;
  }
  if (hooks && hooks->beforeSearch) hooks->beforeSearch();
  QLineEdit* edit = a ? a->edit.data() : nullptr;
  if (edit &&
      (member.focus == SearchFocus::MoveFirst || member.focus == SearchFocus::MoveIfFocusable) &&
      ui::CanFocus(edit)) {
    edit->setFocus(Qt::OtherFocusReason);
  }
  if (member.editFirst && source_) source_->BeginEditing();

  const bool variant = IsVariant(member) && !member.searchSqlAlt.isEmpty();
  const QString sql = (variant ? member.searchSqlAlt : member.searchSql).toString();
  const db::ParamList params = Bind(sql, {});
  Value picked;
  if (F_PesquisaGlobalXE != nullptr) {
    picked = F_PesquisaGlobalXE->Open(sql, member.resultColumn, member.defaultColumn,
                                      member.defaultOperator, pgWordSearch, {}, params);
  } else {
    TF_PesquisaGlobalXE dialog(ConnectionFor(source_));
    picked = dialog.Open(sql, member.resultColumn, member.defaultColumn, member.defaultOperator,
                         pgWordSearch, {}, params);
  }
  if (picked.IsNull()) return;
  if (hooks && hooks->storePick) picked = hooks->storePick(picked);
  if (!member.pickColumn.isEmpty()) {
    // The list returns another key: keep it and store the code it stands for.
    SetColumn(member.pickColumn, picked);
    const Value code = KeyLookupValue(member, member.pickLookup, picked);
    if (!code.IsNull() && !code.AsString().isEmpty()) SetColumn(member.codeColumn, code);
  } else {
    if (source_) source_->BeginEditing();
    SetColumn(member.codeColumn, picked);
  }
  CheckExit(member, true);
  if (edit && member.focus == SearchFocus::AfterPick && ui::CanFocus(edit)) {
    edit->setFocus(Qt::OtherFocusReason);
  }
}

// ---------------------------------------------------------------------------------------------
// The exit check

void LookupEngine::CheckExit(const LookupMember& member, bool afterOwnPick) {
  if (member.exitKind == ExitKind::None) return;
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  if (!q || !q->Active()) return;
  if (member.onlyWhileEditing && !q->IsEditing()) return;
  LookupHooks* hooks = nullptr;
  if (auto it = hooks_.find(member.edit.toString().toLower()); it != hooks_.end()) {
    hooks = &it->second;
  }
  const QString key = member.edit.toString().toLower();

  if (CodeIsEmpty(member)) {
    if (member.skipsRepeat) LastAccepted().erase(key);
    ClearColumns(member, member.emptyClears);
    switch (member.exitKind) {
      case ExitKind::Describe:
      case ExitKind::DescribeClearWhenEmpty:
      case ExitKind::RejectMissing:
      case ExitKind::RejectMissingOrInactive:
        SetDescription(member,
                       member.emptyText.isEmpty() ? Value() : Value(member.emptyText.toString()));
        break;
      default:
        if (!member.emptyText.isEmpty()) SetDescription(member, member.emptyText.toString());
        break;
    }
    RunChained(member);
    if (hooks && hooks->afterCheck) hooks->afterCheck(true);
    return;
  }

  if (hooks && hooks->beforeCheck) hooks->beforeCheck();
  const Value code = CodeValue(member);
  const QString typed = CodeText(member);

  if (member.exitKind == ExitKind::RowCheck) {
    if (CheckRow(member, code, afterOwnPick) && hooks && hooks->afterCheck) {
      hooks->afterCheck(false);
    }
    return;
  }

  const Value description = KeyLookupValue(member, member.keyLookup, code);
  const bool found = !description.IsNull();
  const QString shown = description.AsString();
  bool accepted = true;
  auto refuse = [&](MessageRole role, bool clear) {
    accepted = false;
    ShowRole(member, role, typed, shown);
    if (clear) {
      if (!member.keepsDescription) SetDescription(member, {});
      ClearColumns(member, member.failClears);
      if (member.clearsCode) SetColumn(member.codeColumn, {});
    }
  };

  switch (member.exitKind) {
    case ExitKind::Describe:
    case ExitKind::DescribeKeepWhenEmpty:
    case ExitKind::DescribeClearWhenEmpty:
      SetDescription(member, description);
      if (!member.secondTarget.isEmpty()) {
        SetColumn(member.secondTarget, KeyLookupValue(member, member.secondLookup, code));
      }
      if (found && member.activity != ActivityTest::None && !ActivityPasses(member, code)) {
        refuse(MessageRole::Inactive, false);
        if (member.cancels) db::Abort();
      }
      break;
    case ExitKind::RejectMissing:
    case ExitKind::RejectMissingOrInactive:
      if (!found) {
        refuse(MessageRole::NotFound, true);
        if (member.cancels) db::Abort();
        break;
      }
      if (member.activity != ActivityTest::None && !ActivityPasses(member, code)) {
        refuse(MessageRole::Inactive, true);
        if (member.cancels) db::Abort();
        break;
      }
      SetDescription(member, description);
      break;
    case ExitKind::WarnOnly:
    case ExitKind::WarnAndRefocus:
      if (!found) {
        refuse(MessageRole::NotFound, false);
        ClearColumns(member, member.failClears);
        if (member.exitKind == ExitKind::WarnAndRefocus) {
          if (const Attached* a = Find(member); a && a->edit && ui::CanFocus(a->edit)) {
            a->edit->setFocus(Qt::OtherFocusReason);
          }
        }
        break;
      }
      SetDescription(member, description);
      if (member.activity != ActivityTest::None && !ActivityPasses(member, code)) {
        refuse(MessageRole::Inactive, false);
        if (member.cancels) db::Abort();
      }
      break;
    case ExitKind::None:
    case ExitKind::RowCheck:
      break;
  }
  if (!accepted) return;
  RunChained(member);
  if (hooks && hooks->afterCheck) hooks->afterCheck(false);
}

bool LookupEngine::CheckRow(const LookupMember& member, const Value& code, bool afterOwnPick) {
  const QString key = member.edit.toString().toLower();
  const QString typed = CodeText(member);
  auto refuseAndClear = [&](bool clearCode) {
    ClearColumns(member, member.failClears);
    if (clearCode && member.clearsCode) SetColumn(member.codeColumn, {});
    if (member.cancels) db::Abort();
    return false;
  };

  // 1. A value the check needs first.
  if (!member.checkNeeds.column.isEmpty() && IsZero(RowValue(member.checkNeeds.column))) {
    ShowRole(member, MessageRole::CheckPrecondition, typed, {});
    FocusEdit(member.checkNeeds.focusEdit);
    db::Abort();
  }
  // 2. The code accepted last time needs nothing more.
  if (member.skipsRepeat) {
    auto it = LastAccepted().find(key);
    if (it != LastAccepted().end() && it->second.AsString() == code.AsString()) return false;
  }
  // 3. The description by key.
  Value description;
  if (!member.keyLookup.table.isEmpty()) {
    description = KeyLookupValue(member, member.keyLookup, code);
    if (description.IsNull() && member.describeGates) return false;
    SetDescription(member, description);
  }
  // 4. The row of the code.
  const bool variant = IsVariant(member) && !member.checkSqlAlt.isEmpty() && !afterOwnPick;
  const QString sql = (variant ? member.checkSqlAlt : member.checkSql).toString();
  Row row;
  if (!sql.isEmpty()) row = ReadRow(sql, code);
  QString shown = description.AsString();
  for (const LookupFill& fill : member.fills) {
    if (fill.target == member.descriptionColumn || fill.target == u"*") {
      shown = row.Get(fill.source).AsString();
    }
  }
  if (!sql.isEmpty() && !row.found) {
    if (const LookupMessage* notFound = MessageOf(member, MessageRole::NotFound)) {
      Show(member, *notFound, typed, shown);
      return refuseAndClear(true);
    }
  }
  // 5. The ordered tests.
  const LookupMessage* notFound = MessageOf(member, MessageRole::NotFound);
  for (const RowTest& test : member.tests) {
    const bool matches = TestMatches(row.Get(test.source), test.value);
    if (matches != test.failWhenEqual) continue;
    LookupMessage message{
        MessageRole::Test, notFound ? notFound->box : BoxKind::Warning, test.message, {}};
    Show(member, message, typed, shown);
    return refuseAndClear(false);
  }
  // 6. Further columns, then the checks that depend on this one.
  for (const LookupFill& fill : member.fills) {
    if (fill.target == u"*") {
      SetDescription(member, row.Get(fill.source));
    } else {
      SetColumn(fill.target, row.Get(fill.source));
    }
  }
  if (member.skipsRepeat) LastAccepted()[key] = code;
  RunChained(member);
  return true;
}

}  // namespace erp::parameters
