/*
 * Ties a code edit, its search button and its description label to columns of one data source. A
 * search, started by the button or F3, stores the picked key and then runs the same check as
 * leaving the edit. That check looks the code up and, as config_.exitKind tells, describes it,
 * warns or refuses it. The callbacks replace or extend single steps, and config_ supplies the
 * texts, columns and rules. The button also follows the edit's lock, so that a locked code cannot
 * be searched.
 */
#include "platform/ui/LookupField.h"

#include <QKeyEvent>

#include "platform/db/Errors.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Containers.h"
#include "platform/ui/EditBinding.h"
#include "platform/ui/FocusNavigation.h"
#include "platform/ui/LabelBinding.h"
#include "platform/ui/MessageService.h"

namespace erp::ui {
namespace {

using db::Value;

void Focus(QLineEdit* edit) {
  if (edit && CanFocus(edit)) edit->setFocus(Qt::OtherFocusReason);
}

// An edit that takes typing: enabled (also through its containers) and not read-only.
bool Editable(const QLineEdit* edit) {
  return edit->isEnabled() && !edit->isReadOnly() && !IsReadOnlyControl(edit);
}

}  // namespace

LookupField::LookupField(QLineEdit* codeEdit, QToolButton* button, QLabel* label,
                         db::DataSource* source, const LookupFieldConfig& config, QObject* parent)
    : QObject(parent),
      config_(config),
      source_(source),
      edit_(codeEdit),
      button_(button),
      label_(label) {
  setObjectName(QStringLiteral("lookupField"));
  if (codeEdit && !FieldBinding::Of(codeEdit)) {
    // The binding has to exist before Wire runs, since Wire finds it through the edit and does
    // nothing without one. An edit that is already bound keeps its binding.
    new EditBinding(codeEdit, source, config_.codeColumn.toString());
  }
  Wire(codeEdit);
  if (button_) {
    MakeSpeedButton(button_);
    connect(button_, &QToolButton::clicked, this, [this] { RunGuarded([this] { Search(); }); });
    // WA_ForceDisabled tells whether the button itself was disabled; isEnabled() would also be
    // false because of a disabled container.
    buttonWanted_ = !button_->testAttribute(Qt::WA_ForceDisabled);
    button_->installEventFilter(this);
  }
  if (edit_) edit_->installEventFilter(this);
  FollowEdit();
  if (label_ && !FieldBinding::Of(label_) && !config_.descriptionColumn.isEmpty()) {
    new LabelBinding(label_, source, config_.descriptionColumn.toString());
  }
}

void LookupField::Wire(QLineEdit* edit) {
  FieldBinding* binding = edit ? FieldBinding::Of(edit) : nullptr;
  if (!binding) return;
  // The edit may outlive the field: it stops calling it then.
  binding->OnExit = [self = QPointer<LookupField>(this)] {
    if (self) self->CheckExit();
  };
  binding->OnKeyDown = [self = QPointer<LookupField>(this), edit](QKeyEvent& key) {
    return self && self->KeyDown(key.key(), key.modifiers(), edit);
  };
}

// The other edit gets the same F3 key and exit check, but edit_ remains the one whose text, lock
// and focus are used.
void LookupField::ShareWith(QLineEdit* edit) {
  Wire(edit);
}

void LookupField::AddLabel(QLabel* label) {
  if (label) otherLabels_.emplace_back(label);
}

bool LookupField::KeyDown(int key, Qt::KeyboardModifiers modifiers, const QLineEdit* from) {
  // Only the plain key searches: Ctrl+F3, Alt+F3 and Shift+F3 are not the button's.
  constexpr Qt::KeyboardModifiers held =
      Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier | Qt::MetaModifier;
  if (key != Qt::Key_F3 || !config_.f3 || (modifiers & held)) return false;
  // The key counts as handled even when the edit is locked; it just starts no search.
  if (from && !Editable(from)) return true;
  RunGuarded([this] { Search(); });
  return true;
}

// ---------------------------------------------------------------------------------------------
// The lock

bool LookupField::SearchAllowed() const {
  return !edit_ || Editable(edit_);
}

void LookupField::FollowEdit() {
  if (!button_) return;
  const bool on = buttonWanted_ && SearchAllowed();
  // The attribute is the opposite of "enabled", so a difference from `on` means the button is
  // already as wanted.
  if (button_->testAttribute(Qt::WA_ForceDisabled) != on) return;
  // setEnabled sends EnabledChange at once, through eventFilter. The flag keeps this change from
  // being recorded in buttonWanted_ as the screen's own wish.
  following_ = true;
  button_->setEnabled(on);
  following_ = false;
}

bool LookupField::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == edit_ && (type == QEvent::EnabledChange || type == QEvent::ReadOnlyChange)) {
    FollowEdit();
  } else if (watched == button_ && type == QEvent::EnabledChange && !following_) {
    // The screen set the button: that is its state from now on, unless the edit is locked.
    buttonWanted_ = !button_->testAttribute(Qt::WA_ForceDisabled);
    // A button enabled while the edit is locked is disabled again, but buttonWanted_ stays true,
    // so it comes back when the edit is unlocked.
    if (button_->isEnabled() && !SearchAllowed()) FollowEdit();
  }
  return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------------------------
// The row

db::Field* LookupField::FieldNamed(QStringView name) const {
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  // "*" is no column: in the lists of columns to clear it stands for the description.
  if (!q || !q->Active() || name.isEmpty() || name == u"*") return nullptr;
  return q->FindField(name.toString());
}

void LookupField::SetColumn(QStringView name, const Value& value) {
  db::Field* f = FieldNamed(name);
  // An equal value is left alone, so checking an unchanged code does not put the row into editing.
  if (!f || f->AsValue() == value) return;
  if (!source_->BeginEditing()) return;
  f->SetValue(value);
}

Value LookupField::CodeValue() const {
  const db::Field* f = FieldNamed(config_.codeColumn);
  return f ? f->AsValue() : Value();
}

QString LookupField::CodeText() const {
  if (edit_) {
    if (auto* b = EditBinding::Of(edit_)) return b->Text();
    return edit_->text();
  }
  return CodeValue().AsString();
}

// The rules differ at the edges: a stored 0 is empty for CodeNullOrZero but not for CodeNull, and
// a text of two blanks is empty for TextBlank but not for TextEmpty.
bool LookupField::CodeIsEmpty() const {
  switch (config_.emptyWhen) {
    case LookupEmptyWhen::CodeNull:
      return CodeValue().IsNull();
    case LookupEmptyWhen::CodeNullOrZero:
      return CodeValue().IsNullOrZero();
    case LookupEmptyWhen::TextEmpty:
      return CodeText().isEmpty();
    case LookupEmptyWhen::TextBlank:
      return CodeText().trimmed().isEmpty();
  }
  return false;
}

void LookupField::SetDescription(const Value& description) {
  if (!config_.descriptionColumn.isEmpty()) {
    SetColumn(config_.descriptionColumn, description);
    return;
  }
  // Without a description column the description is shown in the labels only.
  if (label_) label_->setText(description.AsString());
  for (QLabel* l : otherLabels_) {
    if (l) l->setText(description.AsString());
  }
}

// Names are separated by blanks and cleared in order: "A * B" clears column A, the description,
// then column B.
void LookupField::ClearColumns(QStringView names) {
  for (QStringView name : names.split(u' ', Qt::SkipEmptyParts)) {
    if (name == u"*") {
      SetDescription({});
    } else {
      SetColumn(name, {});
    }
  }
}

// Reads the description from the first row found for the code. The result is null when there is no
// connection, no table or no row, and also when the row's description is itself null; CheckExit
// treats all of these as not found.
Value LookupField::Lookup(const Value& code) const {
  const LookupKey& key = config_.key;
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  db::Connection* connection = q ? q->GetConnection() : nullptr;
  if (!connection || key.table.isEmpty()) return {};
  QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :CODE")
                    .arg(key.column.toString(), key.table.toString(), key.key.toString());
  // The parentheses keep an OR inside the extra condition from widening the search beyond the key.
  if (!key.extra.isEmpty()) sql += QStringLiteral(" AND (%1)").arg(key.extra.toString());
  db::ParamList params;
  // With codeAsText a code of 7 is sent as "7", for key columns that hold text.
  params.Set(QStringLiteral("CODE"), key.codeAsText ? Value(code.AsString()) : code);
  auto cursor = connection->OpenCursor(sql, params);
  std::vector<Value> row;
  if (!cursor->Next(row) || row.empty()) return {};
  return row.front();
}

// ---------------------------------------------------------------------------------------------
// Messages

void LookupField::Show(const LookupMessage& message, const QString& typed,
                       const QString& description) const {
  QString text = message.text.toString();
  text.replace(QStringLiteral("%1"), typed).replace(QStringLiteral("%2"), description);
  Messages().Show(message.kind, MessageButtons::Ok, text, message.caption.toString());
}

void LookupField::ShowMessage(LookupMessageRole role, const QString& typed,
                              const QString& description) const {
  if (const LookupMessage* message = MessageOf(config_, role)) Show(*message, typed, description);
}

// ---------------------------------------------------------------------------------------------
// The search

bool LookupField::ButtonBlocks() const {
  // Search tests this as well, so on a guarded field a disabled button also stops F3.
  return config_.guarded && button_ && !button_->isEnabled();
}

void LookupField::Search() {
  if (!SearchAllowed() || ButtonBlocks()) return;
  if (BeforeSearch && !BeforeSearch()) return;
  if (config_.focus == LookupSearchFocus::MoveFirst ||
      config_.focus == LookupSearchFocus::MoveIfFocusable) {
    Focus(edit_);
  }
  if (config_.editFirst && source_) source_->BeginEditing();
  // Without a search function, the steps above (BeforeSearch, the focus, the start of editing)
  // have still been done.
  if (!search_) return;

  SearchRequest request;
  request.sql = SearchSql ? SearchSql() : config_.searchSql.toString();
  if (SearchParams) request.params = SearchParams(request.sql);
  request.resultColumn = config_.resultColumn;
  request.defaultColumn = config_.defaultColumn;
  request.searchOperator = config_.searchOperator;
  const Value picked = search_(request);
  // A null pick leaves the code as it was and runs no check.
  if (picked.IsNull()) return;
  if (StorePick) {
    StorePick(picked);
  } else {
    if (!source_ || !source_->BeginEditing()) return;
    SetColumn(config_.codeColumn, picked);
  }
  // The pick is checked at once, without waiting for the edit to be left. The flag matters only to
  // CheckRow, which receives it.
  CheckExit(true);
  if (config_.focus == LookupSearchFocus::AfterPick) Focus(edit_);
}

// ---------------------------------------------------------------------------------------------
// The exit check

void LookupField::CheckExit(bool afterOwnPick) {
  using K = LookupExitKind;
  const K kind = config_.exitKind;
  if (kind == K::None) return;
  db::Query* q = source_ ? source_->DataSet() : nullptr;
  if (!q || !q->Active()) return;
  if (config_.onlyWhileEditing && !q->IsEditing()) return;

  // An empty code is never looked up or refused. The first four kinds replace the description with
  // the empty text, or with null if there is none; the others touch it only when an empty text is
  // configured. Accepted(true) tells the caller that the code was empty.
  if (CodeIsEmpty()) {
    ClearColumns(config_.emptyClears);
    const Value shown = config_.emptyText.isEmpty() ? Value() : Value(config_.emptyText.toString());
    switch (kind) {
      case K::Describe:
      case K::DescribeClearWhenEmpty:
      case K::RejectMissing:
      case K::RejectMissingOrInactive:
        SetDescription(shown);
        break;
      default:
        if (!shown.IsNull()) SetDescription(shown);
        break;
    }
    if (Accepted) Accepted(true);
    return;
  }

  if (BeforeCheck) BeforeCheck();
  // Read after BeforeCheck, so that a change it makes to the code is the one checked.
  const Value code = CodeValue();
  const QString typed = CodeText();

  if (kind == K::RowCheck) {
    // CheckRow does the whole check here: no lookup or message follows, and Accepted runs only if
    // it returns true.
    if (CheckRow && CheckRow(code, afterOwnPick) && Accepted) Accepted(false);
    return;
  }

  const Value description = KeyLookup ? KeyLookup(code) : Lookup(code);
  const bool found = !description.IsNull();
  const QString shown = description.AsString();
  bool accepted = true;
  // A refusal: the message, and (when `clear`) the description, `failClears` and maybe the code
  // cleared; leaving is cancelled when the row says so.
  auto refuse = [&](LookupMessageRole role, bool clear) {
    accepted = false;
    ShowMessage(role, typed, shown);
    if (clear) {
      if (!config_.keepsDescription) SetDescription({});
      ClearColumns(config_.failClears);
      if (config_.clearsCode) SetColumn(config_.codeColumn, {});
    }
  };
  // Without an IsActive callback every code counts as active.
  const auto active = [&] { return !IsActive || IsActive(code); };

  switch (kind) {
    case K::Describe:
    case K::DescribeKeepWhenEmpty:
    case K::DescribeClearWhenEmpty:
      // A missing code is no refusal for these kinds: its null description clears the old one and
      // Accepted still runs. An inactive code keeps its description but is refused.
      SetDescription(description);
      if (Described) Described(code);
      if (found && !active()) {
        refuse(LookupMessageRole::Inactive, false);
        if (config_.cancels) db::Abort();
      }
      break;
    case K::RejectMissing:
    case K::RejectMissingOrInactive:
      // The description is written only after both tests pass. A refusal clears the old one,
      // unless keepsDescription is set, and then the configured columns.
      if (!found) {
        refuse(LookupMessageRole::NotFound, true);
        if (config_.cancels) db::Abort();
        break;
      }
      if (kind == K::RejectMissingOrInactive && !active()) {
        refuse(LookupMessageRole::Inactive, true);
        if (config_.cancels) db::Abort();
        break;
      }
      SetDescription(description);
      break;
    case K::WarnOnly:
    case K::WarnAndRefocus:
      // A missing code is only warned about: the failClears columns are emptied, and
      // config_.cancels is not consulted. It applies here to an inactive code alone.
      if (!found) {
        refuse(LookupMessageRole::NotFound, false);
        ClearColumns(config_.failClears);
        if (kind == K::WarnAndRefocus) Focus(edit_);
        break;
      }
      SetDescription(description);
      if (!active()) {
        refuse(LookupMessageRole::Inactive, false);
        if (config_.cancels) db::Abort();
      }
      break;
    case K::None:
    case K::RowCheck:
      break;
  }
  if (!accepted) return;
  if (Accepted) Accepted(false);
}

void LookupField::SetEnabled(bool enabled) {
  if (auto* code = edit_ ? FieldBinding::Of(edit_) : nullptr) {
    code->SetEnabled(enabled);
  } else if (edit_) {
    edit_->setEnabled(enabled);
  }
  // The event filter records this as the button's wanted state; if the edit is still read-only,
  // FollowEdit disables the button again.
  if (button_) button_->setEnabled(enabled);
  if (label_) label_->setEnabled(enabled);
}

}  // namespace erp::ui
