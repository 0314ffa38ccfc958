// The data set's edit states: insert, edit, post, cancel and delete, with their events.

#include "platform/db/Query.h"

#include <algorithm>

#include "platform/db/QueryInternal.h"

namespace erp::db {

namespace {
// Supplies the closing words of the RequireBrowse message, so a record being edited gives "um
// registro em edição". The empty result after the switch covers a value outside the enum.
QString StateName(DataSetState s) {
  switch (s) {
    case DataSetState::Inactive:
      return QStringLiteral("fechado");
    case DataSetState::Browse:
      return QStringLiteral("em navegação");
    case DataSetState::Edit:
      return QStringLiteral("em edição");
    case DataSetState::Insert:
      return QStringLiteral("em inclusão");
  }
  return {};
}
}  // namespace

using detail::SameValue;

// ---------------------------------------------------------------------------------------------
// Edit states

void Query::RequireBrowse(const char* action) {
  RequireActive();
  if (IsEditing()) {
    throw StateError(QStringLiteral("%1: não é possível %2 um registro %3.")
                         .arg(name_, QString::fromUtf8(action), StateName(state_)));
  }
}

// The new row goes into rows_ at once and Cancel takes it out again, while the values being
// entered live in buffer_ until Post. The position is worked out after the two events, so a move
// made by their handlers counts.
void Query::BeginInsert(bool append) {
  CheckBrowseMode();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  if (append) FetchAll();
  // With five rows and recNo_ at 2, Insert puts the row at index 2 and pushes the old one to 3,
  // while Append puts it at 5. FetchAll has to run first, or the end would be that of the rows
  // read so far.
  const int at = append || rows_.empty() ? static_cast<int>(rows_.size()) : recNo_;
  auto row = std::make_shared<Row>();
  row->cur.assign(fields_.size(), Value());
  row->orig.assign(fields_.size(), Value());
  row->blobTouched.assign(fields_.size(), false);
  row->status = UpdateStatus::Inserted;
  rows_.insert(rows_.begin() + at, row);
  insertedAt_ = at;
  recNo_ = at;
  buffer_.assign(fields_.size(), Value());
  bufferBlobTouched_.assign(fields_.size(), false);
  state_ = DataSetState::Insert;
  eof_ = bof_ = false;
  NotifyState();
  NotifyDataSet();
  // Fires once the state is Insert and the blank buffer exists, so a handler has somewhere to put
  // default values.
  Fire(OnNewRecord);
  Fire(AfterInsert);
  Fire(AfterScroll);
}

void Query::Insert() {
  BeginInsert(false);
}
void Query::Append() {
  BeginInsert(true);
}

void Query::Edit() {
  RequireActive();
  if (IsEditing()) return;
  if (rows_.empty()) {
    Insert();
    return;
  }
  // buffer_ is indexed by field position, but a partial row holds just its listed columns, so the
  // row must be whole before it is copied.
  ReadWhole(*rows_[static_cast<std::size_t>(recNo_)]);
  Fire(BeforeEdit);
  const auto& row = *rows_[static_cast<std::size_t>(recNo_)];
  buffer_ = row.cur;
  bufferBlobTouched_ = row.blobTouched;
  state_ = DataSetState::Edit;
  NotifyState();
  Fire(AfterEdit);
}

// An edit not yet posted does not show here: in Edit state the answer is still the status the row
// had before.
UpdateStatus Query::CurrentUpdateStatus() const {
  if (rows_.empty() || !Active()) return UpdateStatus::Unmodified;
  if (state_ == DataSetState::Insert) return UpdateStatus::Inserted;
  return rows_[static_cast<std::size_t>(recNo_)]->status;
}

void Query::UpdateRecord() {
  if (!IsEditing()) return;
  // Copy: a control may unbind itself while it writes.
  const auto sources = sources_;
  for (auto* ds : sources) ds->NotifyUpdateData();
}

// Controls write first, then BeforePost runs, then required fields are checked, so a handler can
// still fill a required field. An exception up to and including WriteRow leaves the data set in
// its edit state with the buffer kept.
void Query::Post() {
  RequireActive();
  if (!IsEditing()) return;
  UpdateRecord();
  Fire(BeforePost);
  for (const auto& f : fields_) {
    if (f->required_ && buffer_[static_cast<std::size_t>(f->index_)].IsNull()) {
      throw Error(QStringLiteral("O campo '%1' deve ser preenchido.").arg(f->DisplayLabel()));
    }
  }
  auto row = rows_[static_cast<std::size_t>(recNo_)];
  const bool inserting = state_ == DataSetState::Insert;
  if (!cachedUpdates_) {
    // Written at once: the row in the table and the stored values move together.
    Row probe = *row;
    // Writing from a copy leaves the row itself unchanged when WriteRow throws.
    probe.cur = buffer_;
    probe.blobTouched = bufferBlobTouched_;
    if (!inserting && probe.status != UpdateStatus::Inserted) probe.status = UpdateStatus::Modified;
    WriteRow(probe);
    row->cur = buffer_;
    row->orig = buffer_;
    row->status = UpdateStatus::Unmodified;
    row->blobTouched.assign(fields_.size(), false);
  } else {
    if (row->applied && row->status == UpdateStatus::Inserted) {
      // Its insert is written: what changes now is an update of the written values.
      row->orig = row->cur;
      row->status = UpdateStatus::Modified;
    }
    row->cur = buffer_;
    // Blob marks add up over several posts, so a blob touched in an earlier post is still written
    // when a later one leaves it alone.
    for (std::size_t i = 0; i < bufferBlobTouched_.size(); ++i) {
      row->blobTouched[i] = row->blobTouched[i] || bufferBlobTouched_[i];
    }
    row->applied = false;  // what changes now has not been written yet
    if (inserting) {
      row->status = UpdateStatus::Inserted;
      AddRowToLog(row);
    } else if (row->status == UpdateStatus::Unmodified) {
      // An edit that ends where it began, say 5 to 7 and back to 5 before posting, stays out of
      // the log unless a blob was touched.
      bool changed = false;
      for (std::size_t i = 0; i < row->cur.size() && !changed; ++i) {
        changed = !SameValue(row->cur[i], row->orig[i]) || row->blobTouched[i];
      }
      if (changed) {
        row->status = UpdateStatus::Modified;
        AddRowToLog(row);
      }
    }
  }
  insertedAt_ = -1;
  buffer_.clear();
  state_ = DataSetState::Browse;
  NotifyState();
  NotifyDataSet();
  Fire(AfterPost);
}

void Query::Cancel() {
  RequireActive();
  if (!IsEditing()) return;
  Fire(BeforeCancel);
  if (state_ == DataSetState::Insert && insertedAt_ >= 0) {
    rows_.erase(rows_.begin() + insertedAt_);
    // Cancelling a row appended after three others leaves recNo_ at 3 with three rows, so it steps
    // back to 2. In the middle, the index already points at the row that had been pushed down.
    if (recNo_ >= static_cast<int>(rows_.size())) recNo_ = std::max(0, recNo_ - 1);
  }
  insertedAt_ = -1;
  buffer_.clear();
  state_ = DataSetState::Browse;
  eof_ = bof_ = rows_.empty();
  NotifyState();
  NotifyDataSet();
  Fire(AfterCancel);
}

void Query::Delete() {
  RequireActive();
  if (state_ == DataSetState::Insert) {
    Cancel();
    return;
  }
  if (state_ == DataSetState::Edit) Cancel();
  if (rows_.empty()) {
    throw StateError(QStringLiteral("%1: não há registro para excluir.").arg(name_));
  }
  Fire(BeforeDelete);
  Fire(BeforeScroll);
  auto row = rows_[static_cast<std::size_t>(recNo_)];
  if (!cachedUpdates_) {
    Row probe = *row;
    probe.status = UpdateStatus::Deleted;
    WriteRow(probe);
  } else if (row->status == UpdateStatus::Inserted && !row->applied) {
    RemoveFromLog(row.get());
  } else {
    if (row->status == UpdateStatus::Inserted) row->orig = row->cur;  // written: delete it again
    row->applied = false;
    row->status = UpdateStatus::Deleted;
    // CancelUpdates puts the row back at this index; until then the log keeps the row alive after
    // rows_ lets go of it.
    row->homeIndex = recNo_;
    AddRowToLog(row);
  }
  rows_.erase(rows_.begin() + recNo_);
  if (recNo_ >= static_cast<int>(rows_.size())) recNo_ = std::max(0, recNo_ - 1);
  eof_ = bof_ = rows_.empty();
  NotifyDataSet();
  Fire(AfterDelete);
  Fire(AfterScroll);
}

}  // namespace erp::db
