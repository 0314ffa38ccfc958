// The data set: its opening and closing, its fields and its navigation. Its edit states are in
// QueryEditing.cpp, its cached updates and data sources in QueryUpdates.cpp.

#include "platform/db/Query.h"

#include <algorithm>

#include "platform/db/QueryInternal.h"

namespace erp::db {

using detail::SameValue;

Query::Query(Connection* connection) : connection_(connection) {}

Query::~Query() {
  // The connection and the data sources refer to this object by pointer, so both have to let go of
  // it before it is gone.
  if (connection_ != nullptr) connection_->ForgetRollbackListener(this);
  for (auto* ds : sources_) ds->SetDataSet(nullptr);
}

void Query::SetSQL(const QString& text) {
  // Rows and cursor belong to the old statement, so an open data set is closed first. The fields
  // stay until BuildFields compares them with the next result.
  if (Active()) Close();
  sql_ = text.split(QLatin1Char('\n'));
}

// A non-empty `rowSql` makes Open list the rows with the main statement and read each full row by
// its keys when it is needed. Keys are separated by semicolons and trimmed: "ID; ITEM" gives ID
// and ITEM.
void Query::SetRowSQL(const QString& rowSql, const QString& keyFields) {
  if (Active()) Close();
  rowSql_ = rowSql;
  rowKeys_.clear();
  for (const QString& k : keyFields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    rowKeys_ << k.trimmed();
  }
  listedAt_.clear();
}

void Query::RequireActive() const {
  if (!Active()) {
    throw StateError(QStringLiteral("O conjunto de dados %1 não está aberto.").arg(name_));
  }
}

// ---------------------------------------------------------------------------------------------
// Open and close

void Query::BuildFields(const std::vector<ColumnDesc>& cols) {
  // Keep the fields (and their flags and formats) when the same columns come back on a reopen.
  bool same = cols.size() == fields_.size();
  // Columns are matched by position, ignoring case, so the same names in another order rebuild the
  // fields.
  for (std::size_t i = 0; same && i < cols.size(); ++i) {
    same = fields_[i]->name_.compare(cols[i].name, Qt::CaseInsensitive) == 0;
  }
  if (same) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      // Only a type still unknown is filled in; a type already set stays, whatever the new result
      // reports.
      if (fields_[i]->type_ == FieldType::Unknown) fields_[i]->type_ = cols[i].type;
    }
    return;
  }
  // The old Field objects are destroyed here, so a Field pointer kept from an earlier opening
  // dangles once the columns differ.
  fields_.clear();
  fieldIndex_.clear();
  for (std::size_t i = 0; i < cols.size(); ++i) {
    fields_.push_back(std::make_unique<Field>(this, static_cast<int>(i), cols[i].name, cols[i].type,
                                              cols[i].size));
    const QString key = cols[i].name.toUpper();
    // When two columns share a name, the first one is found by name; the second is reachable only
    // by its index.
    if (!fieldIndex_.contains(key)) fieldIndex_.insert(key, static_cast<int>(i));
  }
}

void Query::Open() {
  if (Active()) return;
  if (connection_ == nullptr) {
    throw StateError(QStringLiteral("O conjunto de dados %1 não tem conexão.").arg(name_));
  }
  // Fired before the statement and its parameters are used, so a handler can still set them.
  Fire(BeforeOpen);
  rows_.clear();
  changeLog_.clear();
  if (rowSql_.isEmpty()) {
    auto cursor = connection_->OpenCursor(SQLText(), params_);
    BuildFields(cursor->Columns());
    cursor_ = std::move(cursor);
    if (fetchOnDemand_) {
      FetchMore(64);
    } else {
      FetchAll();
    }
  } else {
    OpenListed();  // every listed row at once: a row read whole needs the connection to itself
  }
  // The flags let a loop that runs until eof_ skip an empty result. state_ changes only after the
  // reading succeeded: an error above leaves the data set inactive, and the next Open clears
  // whatever rows had been read.
  recNo_ = 0;
  bof_ = true;
  eof_ = rows_.empty();
  state_ = DataSetState::Browse;
  NotifyState();
  NotifyDataSet();
  Fire(AfterOpen);
  Fire(AfterScroll);
}

void Query::OpenListed() {
  // The list is read to its end before the whole row is: a connection streams one result at a
  // time (Oracle's driver drops a pending result when another statement runs; on PostgreSQL the
  // rest would be read into memory first).
  auto list = connection_->OpenCursor(SQLText(), params_);
  // Copied, because the list's cursor is given up before the columns are last used.
  const std::vector<ColumnDesc> columns = list->Columns();
  std::vector<std::vector<Value>> listed;
  for (std::vector<Value> values; list->Next(values); values = {}) listed.push_back(values);
  list.reset();
  keyAt_.clear();
  for (const QString& key : rowKeys_) {
    std::size_t at = 0;
    while (at < columns.size() && columns[at].name.compare(key, Qt::CaseInsensitive) != 0) ++at;
    // Every key must be listed, since ReadWhole takes the key values from the listed columns of a
    // partial row.
    if (at == columns.size()) {
      throw Error(
          QStringLiteral("%1: a chave '%2' não está entre as colunas listadas.").arg(name_, key));
    }
    keyAt_.push_back(at);
  }
  // Read with the first row's key, or with no key when the list is empty: the fields come from
  // the whole row either way.
  ParamList keys;
  for (std::size_t k = 0; k < keyAt_.size(); ++k) {
    keys.Set(rowKeys_[static_cast<qsizetype>(k)],
             listed.empty() ? Value() : listed.front()[keyAt_[k]]);
  }
  rowReads_ = 1;
  std::vector<Value> firstWhole;
  {
    auto whole = connection_->OpenCursor(rowSql_, keys);
    BuildFields(whole->Columns());
    // The first row can be gone by the time it is read whole. It then stays partial like the
    // others, and ReadWhole reports it when an unlisted field is asked for.
    if (!whole->Next(firstWhole)) firstWhole.clear();
  }
  // Maps a field's index to its place in the list, -1 when it is not listed. With a whole row of
  // ID, NAME, NOTE and a list of NAME, ID, it becomes 1, 0, -1.
  listedAt_.assign(fields_.size(), -1);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const Field* f = FindField(columns[i].name);
    if (f == nullptr) {
      throw Error(QStringLiteral("%1: a coluna listada '%2' não está na linha completa.")
                      .arg(name_, columns[i].name));
    }
    listedAt_[static_cast<std::size_t>(f->index_)] = static_cast<int>(i);
  }
  for (std::size_t r = 0; r < listed.size(); ++r) {
    auto row = std::make_shared<Row>();
    if (r == 0 && !firstWhole.empty()) {
      row->cur = std::move(firstWhole);
    } else {
      row->cur = std::move(listed[r]);
      row->partial = true;  // holds the listed columns only
    }
    row->orig = row->cur;
    row->blobTouched.assign(fields_.size(), false);
    rows_.push_back(std::move(row));
  }
}

// Replaces a partial row's values with the whole row, read by key. It is const because the data
// set's content does not change for the caller, yet it runs a statement and can throw.
void Query::ReadWhole(Row& row) const {
  if (!row.partial) return;
  // A partial row's values are the listed columns.
  ParamList keys;
  for (std::size_t k = 0; k < keyAt_.size(); ++k) {
    // keyAt_ holds positions in the list, so it fits `orig` only while the row is partial; the
    // early return above guards that.
    keys.Set(rowKeys_[static_cast<qsizetype>(k)], row.orig[keyAt_[k]]);
  }
  ++rowReads_;
  auto whole = connection_->OpenCursor(rowSql_, keys);
  std::vector<Value> values;
  if (!whole->Next(values)) {
    throw DatabaseError(
        QStringLiteral("%1: o registro não foi encontrado; pode ter sido excluído por outro "
                       "usuário. Atualize a lista.")
            .arg(name_));
  }
  // Once whole, a row is indexed directly by field index, so its width must equal the number of
  // fields.
  if (values.size() != fields_.size()) {
    throw Error(QStringLiteral("%1: a linha completa mudou de colunas.").arg(name_));
  }
  // Never edited while partial, so what is shown and what is stored are the same values.
  row.orig = values;
  row.cur = std::move(values);
  row.partial = false;
}

// Gives the position of a field's value in the row's `cur` and `orig`, reading the row whole if
// the list lacks the field. With listedAt_ of 1, 0, -1, field 0 of a partial row is at 1, while
// field 2 causes a read and is then at 2. Call it for each access: the position changes when the
// row becomes whole.
std::size_t Query::Cell(Row& row, int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (!row.partial) return i;
  const int listed = listedAt_[i];
  if (listed >= 0) return static_cast<std::size_t>(listed);
  ReadWhole(row);
  return i;
}

// Appends up to `count` rows and returns how many came. A null cursor_ means there is nothing more
// to read, which MoveTo, Next and Locate rely on.
int Query::FetchMore(int count) {
  if (!cursor_) return 0;
  int got = 0;
  std::vector<Value> values;
  while (got < count) {
    bool more;
    try {
      more = cursor_->Next(values);
    } catch (...) {
      // A cursor that failed is not read again: the rows already fetched stay, and later calls
      // return 0.
      cursor_.reset();
      throw;
    }
    if (!more) {
      cursor_.reset();
      break;
    }
    auto row = std::make_shared<Row>();
    // `orig` has to be copied before `values` is moved into `cur`.
    row->orig = values;
    row->cur = std::move(values);
    row->blobTouched.assign(fields_.size(), false);
    rows_.push_back(std::move(row));
    values = {};
    ++got;
  }
  return got;
}

void Query::FetchAll() {
  while (cursor_) FetchMore(1024);
}

void Query::Close() {
  if (!Active()) return;
  // Handlers still see the rows and any open edit. That edit is then discarded, not posted, and
  // the change log goes with it.
  Fire(BeforeClose);
  if (IsEditing()) {
    if (state_ == DataSetState::Insert && insertedAt_ >= 0) {
      rows_.erase(rows_.begin() + insertedAt_);
    }
    insertedAt_ = -1;
  }
  cursor_.reset();
  rows_.clear();
  changeLog_.clear();
  if (connection_ != nullptr) connection_->ForgetRollbackListener(this);
  buffer_.clear();
  state_ = DataSetState::Inactive;
  recNo_ = 0;
  eof_ = bof_ = true;
  NotifyState();
  NotifyDataSet();
  Fire(AfterClose);
}

// Unposted edits are lost and the position returns to the first row. A data set that was closed is
// simply opened.
void Query::Refresh() {
  Close();
  Open();
}

int Query::ExecSQL() {
  if (connection_ == nullptr) {
    throw StateError(QStringLiteral("O conjunto de dados %1 não tem conexão.").arg(name_));
  }
  return connection_->Execute(SQLText(), params_);
}

// ---------------------------------------------------------------------------------------------
// Fields

Field* Query::FindField(const QString& name) {
  // A wide row has hundreds of fields, and rules look them up by name all the time.
  auto it = fieldIndex_.constFind(name);
  // The index is keyed by upper-case names, so a name already in that form is found without
  // building a new string.
  if (it == fieldIndex_.cend()) it = fieldIndex_.constFind(name.toUpper());
  if (it == fieldIndex_.cend()) return nullptr;
  Field* f = fields_[static_cast<std::size_t>(*it)].get();
  // Upper-casing folds more than ASCII letters; the names must still match ignoring ASCII case.
  return f->name_.compare(name, Qt::CaseInsensitive) == 0 ? f : nullptr;
}

Field& Query::FieldByName(const QString& name) {
  if (Field* f = FindField(name)) return *f;
  throw Error(QStringLiteral("%1: campo '%2' não encontrado.").arg(name_, name));
}

Value Query::CurrentValue(int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (IsEditing()) return buffer_[i];
  if (rows_.empty() || state_ == DataSetState::Inactive) return {};
  // Showing an unlisted field of a partial row can therefore run a statement, even from this const
  // method.
  Row& row = *rows_[static_cast<std::size_t>(recNo_)];
  return row.cur[Cell(row, index)];
}

Value Query::RowValue(int row, int index) const {
  const auto i = static_cast<std::size_t>(index);
  // The row being edited shows its buffer; other rows show their current values, and a row out of
  // range reads as null.
  if (IsEditing() && row == recNo_) return buffer_[i];
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  Row& r = *rows_[static_cast<std::size_t>(row)];
  return r.cur[Cell(r, index)];
}

Value Query::StoredValue(int index) const {
  if (rows_.empty() || state_ == DataSetState::Inactive) return {};
  if (state_ == DataSetState::Insert) return {};
  auto& row = *rows_[static_cast<std::size_t>(recNo_)];
  // A row inserted but not yet stored has no earlier value to give, so it reads as null.
  if (row.status == UpdateStatus::Inserted) return {};
  return row.orig[Cell(row, index)];
}

void Query::SetFieldValue(int index, const Value& v) {
  RequireActive();
  const auto i = static_cast<std::size_t>(index);
  if (!IsEditing()) {
    throw StateError(
        QStringLiteral("O conjunto de dados %1 não está em edição nem em inclusão.").arg(name_));
  }
  if (fields_[i]->readOnly_) {
    throw StateError(QStringLiteral("O campo '%1' não pode ser alterado.").arg(fields_[i]->name_));
  }
  Value stored = v;
  // Text is converted to the field's type before the comparison below, so typing the number
  // already held counts as no change.
  if (fields_[i]->type_ == FieldType::Number && v.IsText()) stored = Value(v.AsFloat());
  if (fields_[i]->type_ == FieldType::DateTime && v.IsText()) stored = Value(v.AsDateTime());
  // Nullness is compared separately, so a change between null and a value is stored whatever
  // SameValue answers. An equal value raises no notification, but assigning a memo or blob still
  // marks it as touched.
  if (SameValue(buffer_[i], stored) && buffer_[i].IsNull() == stored.IsNull()) {
    if (fields_[i]->type_ == FieldType::Memo || fields_[i]->type_ == FieldType::Blob) {
      bufferBlobTouched_[i] = true;
    }
    return;
  }
  buffer_[i] = stored;
  if (fields_[i]->type_ == FieldType::Memo || fields_[i]->type_ == FieldType::Blob) {
    bufferBlobTouched_[i] = true;
  }
  NotifyRecord(fields_[i].get());
}

bool Query::FieldBlobModified(int index) const {
  if (!IsEditing()) return false;
  return bufferBlobTouched_[static_cast<std::size_t>(index)];
}

// ---------------------------------------------------------------------------------------------
// Navigation

int Query::RecordCount() {
  if (!Active()) return 0;
  // The count is of all rows, so a data set fetched on demand is read to its end here.
  FetchAll();
  return static_cast<int>(rows_.size());
}

void Query::CheckBrowseMode() {
  RequireActive();
  // Moving away posts an open edit; if Post throws, the move does not happen.
  if (IsEditing()) Post();
}

// `index` counts from 0. An index outside the rows is how bof_ and eof_ get set: -1 stays on row 0
// with bof_ true.
void Query::MoveTo(int index) {
  CheckBrowseMode();
  if (cursor_ && index >= static_cast<int>(rows_.size()) - 1) {
    // Reaching the last loaded row already fetches more. With 64 rows loaded, index 64 asks for 64
    // more, and index 500 asks for 500 - 64 + 2 = 438, one row beyond the target.
    FetchMore(std::max(64, index - static_cast<int>(rows_.size()) + 2));
  }
  const int last = static_cast<int>(rows_.size()) - 1;
  bof_ = index < 0 || rows_.empty();
  eof_ = index > last || rows_.empty();
  const int target = std::clamp(index, 0, std::max(last, 0));
  // The flags are already updated, but staying on the same row fires no scroll events.
  if (target == recNo_ && !rows_.empty()) return;
  Fire(BeforeScroll);
  recNo_ = target;
  NotifyDataSet();
  Fire(AfterScroll);
}

void Query::SetRecNo(int recNo) {
  MoveTo(recNo - 1);
}
void Query::First() {
  MoveTo(0);
}
void Query::Last() {
  CheckBrowseMode();
  FetchAll();
  MoveTo(static_cast<int>(rows_.size()) - 1);
  // MoveTo sees a valid index and clears eof_, so it is set again afterwards.
  eof_ = true;
}
void Query::Next() {
  // On the final row with nothing left to fetch, the position stays and only eof_ changes, which
  // ends a reading loop.
  if (Active() && !rows_.empty() && recNo_ == static_cast<int>(rows_.size()) - 1 && !cursor_) {
    CheckBrowseMode();
    eof_ = true;
    return;
  }
  MoveTo(recNo_ + 1);
  bof_ = false;
}
void Query::Prior() {
  if (Active() && recNo_ == 0) {
    CheckBrowseMode();
    bof_ = true;
    return;
  }
  MoveTo(recNo_ - 1);
  eof_ = false;
}

bool Query::Locate(const QString& fieldNames, const std::vector<Value>& values, unsigned options) {
  CheckBrowseMode();
  const QStringList names = fieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts);
  std::vector<int> indexes;
  for (const auto& n : names) indexes.push_back(FieldByName(n.trimmed()).Index());
  if (indexes.size() != values.size()) {
    throw Error(QStringLiteral("Locate: número de campos e de valores diferente."));
  }
  const auto matches = [&](Row& row) {
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      // Searching by a field that is not listed reads partial rows whole one by one, a statement
      // for each row examined.
      const Value& have = row.cur[Cell(row, indexes[k])];
      const Value& want = values[k];
      // Null matches only null.
      if (want.IsNull() || have.IsNull()) {
        if (want.IsNull() != have.IsNull()) return false;
        continue;
      }
      // Numbers are compared by value, and a wanted text that is no number just does not match. A
      // partial key goes on to the text comparison instead.
      if (have.IsNumber() && !(options & loPartialKey)) {
        try {
          if (have.AsFloat() != want.AsFloat()) return false;
        } catch (const ConversionError&) {
          return false;
        }
        continue;
      }
      const Qt::CaseSensitivity cs =
          (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
      const QString h = have.IsDateTime() ? ToIsoText(have.AsDateTime()) : have.AsString();
      const QString w = want.IsDateTime() ? ToIsoText(want.AsDateTime()) : want.AsString();
      if (options & loPartialKey ? !h.startsWith(w, cs) : h.compare(w, cs) != 0) return false;
    }
    return true;
  };
  // The search starts at the first row, not the current one, and fetches 256 rows at a time while
  // the cursor has more. When nothing matches, the position stays where it was.
  for (int i = 0;; ++i) {
    if (i >= static_cast<int>(rows_.size())) {
      if (!cursor_ || FetchMore(256) == 0) return false;
    }
    if (matches(*rows_[static_cast<std::size_t>(i)])) {
      MoveTo(i);
      eof_ = bof_ = false;
      return true;
    }
  }
}

// ---------------------------------------------------------------------------------------------

void SetFlagKey(Query& dataSet, const QString& keyName) {
  for (const auto& f : dataSet.Fields()) {
    // This comparison is case-sensitive, unlike FindField. The key's flags are replaced outright,
    // while other fields lose only pfInWhere; if no name matches, no field keeps it.
    if (f->FieldName() == keyName) {
      f->SetFlags(pfInUpdate | pfInWhere | pfInKey);
    } else {
      f->SetFlags(f->Flags() & ~pfInWhere);
    }
  }
}

void SetFlagField(Query& dataSet, const QStringList& names, ProviderFlags flags) {
  for (const auto& name : names) {
    // An unknown name throws here, after the names before it have already been changed.
    Field& f = dataSet.FieldByName(name);
    f.SetFlags(flags);
    f.SetRequired(false);
  }
}

}  // namespace erp::db
