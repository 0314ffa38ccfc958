// The data set's cached updates (applied in the caller's transaction when one is open, each refused
// row counted with its error, forgotten as applied when that transaction is rolled back) and the
// data sources that follow it.

#include "platform/db/Query.h"

#include <algorithm>

#include "platform/db/QueryInternal.h"
#include "platform/sql/Translator.h"

namespace erp::db {

using detail::SameValue;

// ---------------------------------------------------------------------------------------------
// Cached updates

void Query::AddRowToLog(const RowPtr& row) {
  // A row is logged once and keeps its first place. The log shares the Row object with rows_, so
  // later posts change the same entry.
  if (std::find(changeLog_.begin(), changeLog_.end(), row) == changeLog_.end()) {
    changeLog_.push_back(row);
  }
}

void Query::RemoveFromLog(const Row* row) {
  changeLog_.erase(std::remove_if(changeLog_.begin(), changeLog_.end(),
                                  [row](const RowPtr& r) { return r.get() == row; }),
                   changeLog_.end());
}

// Builds one statement from the row's status and the field flags: pfInUpdate picks the columns to
// write, pfInWhere those that find the row. New values are bound as N1, N2 and so on, old ones as
// O1, O2, giving for example UPDATE T SET A = :N1, B = :N2 WHERE ID = :O1. Throws when the
// statement cannot be built or finds no row.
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
      // In SQL a comparison with NULL by = is not true, so a null old value needs IS NULL and
      // takes no parameter number.
      if (old.IsNull()) {
        conditions << f->name_ + QStringLiteral(" IS NULL");
      } else {
        const QString p = QStringLiteral("O%1").arg(++n);
        conditions << f->name_ + QStringLiteral(" = :") + p;
        params.Set(p, old);
      }
    }
    // Refusing here keeps an UPDATE or DELETE from going out without a condition that singles out
    // the row.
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
        // Null columns are left out of the INSERT, so the table's own defaults apply to them.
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
        // Compares with the stored values, so just the changed columns are sent. A touched blob is
        // sent even when both values compare equal.
        if (SameValue(row.cur[i], row.orig[i]) && !row.blobTouched[i]) continue;
        const QString p = QStringLiteral("N%1").arg(sets.size() + 1);
        sets << f->name_ + QStringLiteral(" = :") + p;
        params.Set(p, row.cur[i]);
      }
      // Nothing differs, so no statement runs; ApplyUpdates still counts the row as applied.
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
  // The WHERE uses the old values, so zero rows means that no row in the table holds them any
  // more. An INSERT is not checked this way.
  if (row.status != UpdateStatus::Inserted && affected == 0) {
    throw DatabaseError(
        QStringLiteral(
            "O registro não foi encontrado em %1: foi alterado ou excluído por outro usuário.")
            .arg(updateTable_));
  }
}

// Tries each logged row not yet applied, in log order, and goes on after a row that fails with an
// Error. The log and the transaction are left for the caller to finish: CommitUpdates once all is
// stored, or a rollback, after which the rows are due again.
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
      // Taken before the write and kept while set, so a second ApplyUpdates in the same
      // transaction does not replace the state from before it. A row inserted, then edited, then
      // written again thus goes back to Inserted on rollback.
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
      // Values are attached only when the report is about the update table, because its column
      // names are then looked up among this data set's fields. A column without a field gives a
      // null value.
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
  // Needed only when something was written inside a transaction, since a rollback would undo just
  // those rows.
  if (wrote && connection_->InTransaction()) {
    connection_->OnRollback(this, [this] { ForgetApplied(); });
  }
  return errors;
}

// Runs on rollback. Current values are left alone, so what the user entered is still there for the
// next ApplyUpdates.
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
    // The first failed row decides the kind of the joined error. If it has no database report, as
    // when WriteRow found no key column, the result is a plain error with all the texts.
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

// Sends nothing to the database; it makes the current values the stored ones. Call it after the
// transaction is committed, because once the listener is dropped a rollback no longer makes these
// rows due again.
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
  // The log is about to be emptied, so a later rollback has nothing to restore here.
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
        // From A, B, C, D, deleting B and then C records index 1 for both. Undoing C first gives
        // A, C, D, and then B goes back to 1, which restores the order. The clamp keeps the index
        // valid if the list has become shorter.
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
  // Calls nest: after two DisableControls the first EnableControls stays quiet and the second
  // notifies. Notifications in between were dropped, not queued, so state and record are both
  // announced here. An extra call at zero does nothing.
  if (disabled_ > 0 && --disabled_ == 0) {
    NotifyState();
    NotifyDataSet();
  }
}

void Query::NotifyRecord(Field* field) {
  if (disabled_ > 0) return;
  // Looping over a copy lets a control bind or unbind a source during the call without breaking
  // the iteration.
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
  // Setting the same data set again would otherwise notify the links for nothing. After a real
  // change they hear of both state and record, also when q is null, so they can drop what they
  // showed.
  if (q == dataSet_) return;
  if (dataSet_) dataSet_->RemoveDataSource(this);
  dataSet_ = q;
  if (dataSet_) dataSet_->AddDataSource(this);
  NotifyState();
  NotifyRecord(nullptr);
}

// An edit already running is accepted whatever AutoEdit says; the flag governs only starting one.
// On an empty data set Edit begins an insert, which counts as editing too.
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

// An exception from a link's UpdateData passes through here and Query::UpdateRecord to Post, which
// stops before BeforePost.
void DataSource::NotifyUpdateData() {
  const auto links = links_;
  for (auto* l : links) l->UpdateData();
}

}  // namespace erp::db
