#include "platform/db/Query.h"

#include "platform/sql/Translator.h"

#include <algorithm>

namespace erp::db {

namespace {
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

bool SameValue(const Value& a, const Value& b) {
  if (a.IsNull() || b.IsNull()) return a.IsNull() == b.IsNull();
  if (a.IsNumber() && b.IsNumber()) return a.AsFloat() == b.AsFloat();
  if (a.IsDateTime() || b.IsDateTime()) return a.AsDateTime() == b.AsDateTime();
  return a.AsString() == b.AsString();
}
}  // namespace

Query::Query(Connection* connection) : connection_(connection) {}

Query::~Query() {
  if (connection_ != nullptr) connection_->ForgetRollbackListener(this);
  for (auto* ds : sources_) ds->SetDataSet(nullptr);
}

void Query::SetSQL(const QString& text) {
  if (Active()) Close();
  sql_ = text.split(QLatin1Char('\n'));
}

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
  for (std::size_t i = 0; same && i < cols.size(); ++i) {
    same = fields_[i]->name_.compare(cols[i].name, Qt::CaseInsensitive) == 0;
  }
  if (same) {
    for (std::size_t i = 0; i < cols.size(); ++i) {
      if (fields_[i]->type_ == FieldType::Unknown) fields_[i]->type_ = cols[i].type;
    }
    return;
  }
  fields_.clear();
  fieldIndex_.clear();
  for (std::size_t i = 0; i < cols.size(); ++i) {
    fields_.push_back(std::make_unique<Field>(this, static_cast<int>(i), cols[i].name, cols[i].type,
                                              cols[i].size));
    const QString key = cols[i].name.toUpper();
    if (!fieldIndex_.contains(key)) fieldIndex_.insert(key, static_cast<int>(i));
  }
}

void Query::Open() {
  if (Active()) return;
  if (connection_ == nullptr) {
    throw StateError(QStringLiteral("O conjunto de dados %1 não tem conexão.").arg(name_));
  }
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
  const std::vector<ColumnDesc> columns = list->Columns();
  std::vector<std::vector<Value>> listed;
  for (std::vector<Value> values; list->Next(values); values = {}) listed.push_back(values);
  list.reset();
  keyAt_.clear();
  for (const QString& key : rowKeys_) {
    std::size_t at = 0;
    while (at < columns.size() && columns[at].name.compare(key, Qt::CaseInsensitive) != 0) ++at;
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
    if (!whole->Next(firstWhole)) firstWhole.clear();
  }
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

void Query::ReadWhole(Row& row) const {
  if (!row.partial) return;
  // A partial row's values are the listed columns.
  ParamList keys;
  for (std::size_t k = 0; k < keyAt_.size(); ++k) {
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
  if (values.size() != fields_.size()) {
    throw Error(QStringLiteral("%1: a linha completa mudou de colunas.").arg(name_));
  }
  // Never edited while partial, so what is shown and what is stored are the same values.
  row.orig = values;
  row.cur = std::move(values);
  row.partial = false;
}

std::size_t Query::Cell(Row& row, int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (!row.partial) return i;
  const int listed = listedAt_[i];
  if (listed >= 0) return static_cast<std::size_t>(listed);
  ReadWhole(row);
  return i;
}

int Query::FetchMore(int count) {
  if (!cursor_) return 0;
  int got = 0;
  std::vector<Value> values;
  while (got < count) {
    bool more;
    try {
      more = cursor_->Next(values);
    } catch (...) {
      cursor_.reset();
      throw;
    }
    if (!more) {
      cursor_.reset();
      break;
    }
    auto row = std::make_shared<Row>();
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
  Row& row = *rows_[static_cast<std::size_t>(recNo_)];
  return row.cur[Cell(row, index)];
}

Value Query::RowValue(int row, int index) const {
  const auto i = static_cast<std::size_t>(index);
  if (IsEditing() && row == recNo_) return buffer_[i];
  if (row < 0 || row >= static_cast<int>(rows_.size())) return {};
  Row& r = *rows_[static_cast<std::size_t>(row)];
  return r.cur[Cell(r, index)];
}

Value Query::StoredValue(int index) const {
  if (rows_.empty() || state_ == DataSetState::Inactive) return {};
  if (state_ == DataSetState::Insert) return {};
  auto& row = *rows_[static_cast<std::size_t>(recNo_)];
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
  if (fields_[i]->type_ == FieldType::Number && v.IsText()) stored = Value(v.AsFloat());
  if (fields_[i]->type_ == FieldType::DateTime && v.IsText()) stored = Value(v.AsDateTime());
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
  FetchAll();
  return static_cast<int>(rows_.size());
}

void Query::CheckBrowseMode() {
  RequireActive();
  if (IsEditing()) Post();
}

void Query::MoveTo(int index) {
  CheckBrowseMode();
  if (cursor_ && index >= static_cast<int>(rows_.size()) - 1) {
    FetchMore(std::max(64, index - static_cast<int>(rows_.size()) + 2));
  }
  const int last = static_cast<int>(rows_.size()) - 1;
  bof_ = index < 0 || rows_.empty();
  eof_ = index > last || rows_.empty();
  const int target = std::clamp(index, 0, std::max(last, 0));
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
  eof_ = true;
}
void Query::Next() {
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
      const Value& have = row.cur[Cell(row, indexes[k])];
      const Value& want = values[k];
      if (want.IsNull() || have.IsNull()) {
        if (want.IsNull() != have.IsNull()) return false;
        continue;
      }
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
// Edit states

void Query::RequireBrowse(const char* action) {
  RequireActive();
  if (IsEditing()) {
    throw StateError(QStringLiteral("%1: não é possível %2 um registro %3.")
                         .arg(name_, QString::fromUtf8(action), StateName(state_)));
  }
}

void Query::BeginInsert(bool append) {
  CheckBrowseMode();
  Fire(BeforeInsert);
  Fire(BeforeScroll);
  if (append) FetchAll();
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
  ReadWhole(*rows_[static_cast<std::size_t>(recNo_)]);
  Fire(BeforeEdit);
  const auto& row = *rows_[static_cast<std::size_t>(recNo_)];
  buffer_ = row.cur;
  bufferBlobTouched_ = row.blobTouched;
  state_ = DataSetState::Edit;
  NotifyState();
  Fire(AfterEdit);
}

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
    for (std::size_t i = 0; i < bufferBlobTouched_.size(); ++i) {
      row->blobTouched[i] = row->blobTouched[i] || bufferBlobTouched_[i];
    }
    row->applied = false;  // what changes now has not been written yet
    if (inserting) {
      row->status = UpdateStatus::Inserted;
      AddRowToLog(row);
    } else if (row->status == UpdateStatus::Unmodified) {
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

// ---------------------------------------------------------------------------------------------
// Cached updates

void Query::AddRowToLog(const RowPtr& row) {
  if (std::find(changeLog_.begin(), changeLog_.end(), row) == changeLog_.end()) {
    changeLog_.push_back(row);
  }
}

void Query::RemoveFromLog(const Row* row) {
  changeLog_.erase(std::remove_if(changeLog_.begin(), changeLog_.end(),
                                  [row](const RowPtr& r) { return r.get() == row; }),
                   changeLog_.end());
}

void Query::WriteRow(Row& row) {
  if (updateTable_.isEmpty()) {
    throw Error(QStringLiteral("%1: tabela de atualização não definida.").arg(name_));
  }
  ParamList params;
  QString sql;
  const auto where = [&]() {
    QStringList conditions;
    int n = 0;
    for (const auto& f : fields_) {
      if (!(f->flags_ & pfInWhere)) continue;
      // A listed row is deleted by its listed key; it is read whole only when the key is not
      // among the listed columns.
      const Value& old = row.orig[Cell(row, f->index_)];
      if (old.IsNull()) {
        conditions << f->name_ + QStringLiteral(" IS NULL");
      } else {
        const QString p = QStringLiteral("O%1").arg(++n);
        conditions << f->name_ + QStringLiteral(" = :") + p;
        params.Set(p, old);
      }
    }
    if (conditions.isEmpty()) {
      throw Error(
          QStringLiteral("%1: nenhuma coluna localiza o registro em %2.").arg(name_, updateTable_));
    }
    return conditions.join(QStringLiteral(" AND "));
  };
  switch (row.status) {
    case UpdateStatus::Unmodified:
      return;
    case UpdateStatus::Inserted: {
      QStringList cols, values;
      for (const auto& f : fields_) {
        const Value& v = row.cur[static_cast<std::size_t>(f->index_)];
        if (!(f->flags_ & pfInUpdate) || v.IsNull()) continue;
        const QString p = QStringLiteral("N%1").arg(cols.size() + 1);
        cols << f->name_;
        values << QLatin1Char(':') + p;
        params.Set(p, v);
      }
      if (cols.isEmpty()) {
        throw Error(QStringLiteral("%1: o registro novo não tem valores para gravar.").arg(name_));
      }
      sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(updateTable_, cols.join(QStringLiteral(", ")),
                     values.join(QStringLiteral(", ")));
      break;
    }
    case UpdateStatus::Modified: {
      QStringList sets;
      for (const auto& f : fields_) {
        const auto i = static_cast<std::size_t>(f->index_);
        if (!(f->flags_ & pfInUpdate)) continue;
        if (SameValue(row.cur[i], row.orig[i]) && !row.blobTouched[i]) continue;
        const QString p = QStringLiteral("N%1").arg(sets.size() + 1);
        sets << f->name_ + QStringLiteral(" = :") + p;
        params.Set(p, row.cur[i]);
      }
      if (sets.isEmpty()) return;
      sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                .arg(updateTable_, sets.join(QStringLiteral(", ")), where());
      break;
    }
    case UpdateStatus::Deleted:
      sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(updateTable_, where());
      break;
  }
  const int affected = connection_->Execute(sql, params);
  if (row.status != UpdateStatus::Inserted && affected == 0) {
    throw DatabaseError(
        QStringLiteral(
            "O registro não foi encontrado em %1: foi alterado ou excluído por outro usuário.")
            .arg(updateTable_));
  }
}

int Query::ApplyUpdates() {
  RequireActive();
  if (IsEditing()) Post();
  int errors = 0;
  bool wrote = false;
  for (const auto& row : changeLog_) {
    if (row->applied) continue;
    row->error.clear();
    row->failure.reset();
    try {
      if (!row->hasSnapshot && connection_->InTransaction()) {
        row->hasSnapshot = true;
        row->snapshotStatus = row->status;
        row->snapshotOrig = row->orig;
      }
      WriteRow(*row);
      row->applied = true;
      wrote = true;
    } catch (const DatabaseError& e) {
      row->error = e.Message();
      auto failure = std::make_shared<DatabaseError>(e);
      if (!e.Columns().isEmpty() &&
          erp::sql::EmbeddedTableName(e.Table()) == erp::sql::EmbeddedTableName(updateTable_)) {
        std::vector<Value> values;
        for (const QString& column : e.Columns()) {
          const Field* f = FindField(column);
          values.push_back(f ? row->cur[static_cast<std::size_t>(f->index_)] : Value());
        }
        failure->SetValues(std::move(values));
      }
      row->failure = std::move(failure);
      ++errors;
    } catch (const Error& e) {
      row->error = e.Message();
      row->failure.reset();
      ++errors;
    }
  }
  if (wrote && connection_->InTransaction()) {
    connection_->OnRollback(this, [this] { ForgetApplied(); });
  }
  return errors;
}

void Query::ForgetApplied() {
  for (const auto& row : changeLog_) {
    row->applied = false;
    if (row->hasSnapshot) {
      row->status = row->snapshotStatus;
      row->orig = row->snapshotOrig;
      row->hasSnapshot = false;
    }
  }
}

QStringList Query::RowErrors() const {
  QStringList out;
  for (const auto& row : changeLog_) {
    if (!row->error.isEmpty()) out << row->error;
  }
  return out;
}

DatabaseError Query::UpdateError(const QString& fallback) const {
  const QStringList texts = RowErrors();
  if (texts.isEmpty()) return DatabaseError(fallback);
  for (const auto& row : changeLog_) {
    if (row->error.isEmpty()) continue;
    if (!row->failure) return DatabaseError(texts.join(QLatin1Char('\n')));
    if (texts.size() == 1) return *row->failure;
    DatabaseError joined =
        DatabaseError::FromDatabase(row->failure->Failure(), texts.join(QLatin1Char('\n')),
                                    row->failure->Table(), row->failure->Columns());
    joined.SetValues(row->failure->Values());
    return joined;
  }
  return DatabaseError(fallback);
}

void Query::CommitUpdates() {
  if (connection_ != nullptr) connection_->ForgetRollbackListener(this);
  for (const auto& row : changeLog_) {
    row->applied = false;
    row->hasSnapshot = false;
    row->orig = row->cur;
    row->blobTouched.assign(fields_.size(), false);
    row->status = UpdateStatus::Unmodified;
    row->error.clear();
    row->failure.reset();
  }
  changeLog_.clear();
}

void Query::CancelUpdates() {
  if (!Active()) return;
  if (IsEditing()) Cancel();
  if (connection_ != nullptr) connection_->ForgetRollbackListener(this);
  // Newest change first, so that deleted rows return to the places they left.
  for (auto it = changeLog_.rbegin(); it != changeLog_.rend(); ++it) {
    const RowPtr& row = *it;
    if (row->hasSnapshot) {
      row->status = row->snapshotStatus;
      row->orig = row->snapshotOrig;
      row->hasSnapshot = false;
    }
    switch (row->status) {
      case UpdateStatus::Inserted:
        rows_.erase(std::remove(rows_.begin(), rows_.end(), row), rows_.end());
        break;
      case UpdateStatus::Modified:
        row->cur = row->orig;
        break;
      case UpdateStatus::Deleted: {
        const int at = std::clamp(row->homeIndex, 0, static_cast<int>(rows_.size()));
        rows_.insert(rows_.begin() + at, row);
        row->cur = row->orig;
        break;
      }
      case UpdateStatus::Unmodified:
        break;
    }
    row->status = UpdateStatus::Unmodified;
    row->error.clear();
    row->failure.reset();
    row->applied = false;
    row->blobTouched.assign(fields_.size(), false);
  }
  changeLog_.clear();
  if (recNo_ >= static_cast<int>(rows_.size()))
    recNo_ = std::max(0, static_cast<int>(rows_.size()) - 1);
  eof_ = bof_ = rows_.empty();
  NotifyDataSet();
}

// ---------------------------------------------------------------------------------------------
// Data sources

void Query::AddDataSource(DataSource* ds) {
  if (std::find(sources_.begin(), sources_.end(), ds) == sources_.end()) sources_.push_back(ds);
}

void Query::RemoveDataSource(DataSource* ds) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), ds), sources_.end());
}

void Query::EnableControls() {
  if (disabled_ > 0 && --disabled_ == 0) {
    NotifyState();
    NotifyDataSet();
  }
}

void Query::NotifyRecord(Field* field) {
  if (disabled_ > 0) return;
  const auto sources = sources_;
  for (auto* ds : sources) ds->NotifyRecord(field);
}

void Query::NotifyDataSet() {
  NotifyRecord(nullptr);
}

void Query::NotifyState() {
  if (disabled_ > 0) return;
  const auto sources = sources_;
  for (auto* ds : sources) ds->NotifyState();
}

DataSource::DataSource(Query* dataSet) {
  SetDataSet(dataSet);
}

DataSource::~DataSource() {
  if (dataSet_) dataSet_->RemoveDataSource(this);
}

void DataSource::SetDataSet(Query* q) {
  if (q == dataSet_) return;
  if (dataSet_) dataSet_->RemoveDataSource(this);
  dataSet_ = q;
  if (dataSet_) dataSet_->AddDataSource(this);
  NotifyState();
  NotifyRecord(nullptr);
}

bool DataSource::BeginEditing() {
  if (!dataSet_ || !dataSet_->Active()) return false;
  if (dataSet_->IsEditing()) return true;
  if (!AutoEdit) return false;
  dataSet_->Edit();
  return dataSet_->IsEditing();
}

void DataSource::AddLink(DataLink* l) {
  if (std::find(links_.begin(), links_.end(), l) == links_.end()) links_.push_back(l);
}

void DataSource::RemoveLink(DataLink* l) {
  links_.erase(std::remove(links_.begin(), links_.end(), l), links_.end());
}

void DataSource::NotifyRecord(Field* f) {
  const auto links = links_;
  for (auto* l : links) l->RecordChanged(f);
}

void DataSource::NotifyState() {
  const auto links = links_;
  for (auto* l : links) l->StateChanged();
}

void DataSource::NotifyUpdateData() {
  const auto links = links_;
  for (auto* l : links) l->UpdateData();
}

// ---------------------------------------------------------------------------------------------

void SetFlagKey(Query& dataSet, const QString& keyName) {
  for (const auto& f : dataSet.Fields()) {
    if (f->FieldName() == keyName) {
      f->SetFlags(pfInUpdate | pfInWhere | pfInKey);
    } else {
      f->SetFlags(f->Flags() & ~pfInWhere);
    }
  }
}

void SetFlagField(Query& dataSet, const QStringList& names, ProviderFlags flags) {
  for (const auto& name : names) {
    Field& f = dataSet.FieldByName(name);
    f.SetFlags(flags);
    f.SetRequired(false);
  }
}

}  // namespace erp::db
