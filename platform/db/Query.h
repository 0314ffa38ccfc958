#pragma once
// The data set: a query with SQL as lines, named parameters, a current row, edit states, the
// events a screen hooks into, and cached updates written back to one update table.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Field.h"

namespace erp::db {

class DataSource;

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

enum LocateOption : unsigned {
  loCaseInsensitive = 1,
  loPartialKey = 2,
};

class Query {
  friend class Field;

 public:
  using Event = std::function<void(Query&)>;

  explicit Query(Connection* connection = nullptr);
  ~Query();
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  void SetConnection(Connection* c) { connection_ = c; }
  Connection* GetConnection() const { return connection_; }
  void SetName(const QString& name) { name_ = name; }
  const QString& Name() const { return name_; }

  // The statement as a list of lines (screens edit it line by line around marker lines).
  QStringList& SQL() { return sql_; }
  const QStringList& SQL() const { return sql_; }
  void SetSQL(const QString& text);
  QString SQLText() const { return sql_.join(QLatin1Char('\n')); }

  // A wide row listed by a few of its columns. The statement of SetSQL reads the listed columns
  // (each named as in `rowSql`); `rowSql` reads every column of one row, its parameters named
  // after the key fields (separated by ';'). The data set has the fields of `rowSql`, and a listed
  // row is read whole, by its key, the first time one of its other columns is asked for: its
  // value, an edit, a delete, a Locate on it. The first row is read whole when the data set
  // opens, so that computed columns get their types from a real row. Every listed row is read at
  // open (fetching on demand does not apply). An empty `rowSql` ends it.
  void SetRowSQL(const QString& rowSql, const QString& keyFields);
  const QString& RowSQL() const { return rowSql_; }
  // Statements that read rows whole since the data set opened (the first row's included).
  int RowReads() const { return rowReads_; }

  ParamList& Params() { return params_; }
  Value& ParamByName(const QString& name) { return params_.ByName(name).value; }

  // Open/Close/ExecSQL. Opening reads every row unless SetFetchOnDemand(true): then rows are read
  // as navigation or a grid asks for them.
  void Open();
  void Close();
  void Refresh();  // close and open again, keeping nothing of the change log
  int ExecSQL();   // runs a statement that returns no rows; the number of rows changed
  bool Active() const { return state_ != DataSetState::Inactive; }
  DataSetState State() const { return state_; }
  bool IsEditing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }
  void SetFetchOnDemand(bool onDemand) { fetchOnDemand_ = onDemand; }
  bool CanFetchMore() const { return cursor_ != nullptr; }
  int FetchMore(int rows);  // returns how many arrived
  int FetchedCount() const { return static_cast<int>(rows_.size()); }

  // Fields of the open result, in result order.
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  Field& FieldAt(int i) { return *fields_[static_cast<std::size_t>(i)]; }
  Field* FindField(const QString& name);    // ignores ASCII case; null when missing
  Field& FieldByName(const QString& name);  // throws Error when missing
  const std::vector<std::unique_ptr<Field>>& Fields() const { return fields_; }

  // Navigation. RecNo counts from 1; 0 when there is no current row.
  bool IsEmpty() const { return rows_.empty() && cursor_ == nullptr; }
  int RecordCount();  // reads every remaining row
  int RecNo() const { return rows_.empty() ? 0 : recNo_ + 1; }
  void SetRecNo(int recNo);
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  void First();
  void Last();
  void Next();
  void Prior();
  // Finds the first row whose listed fields (separated by ';') hold the values.
  bool Locate(const QString& fieldNames, const std::vector<Value>& values, unsigned options = 0);

  // Edit states.
  void Insert();  // a new row before the current one
  void Append();  // a new row at the end
  void Edit();
  void Post();
  void Cancel();
  void Delete();

  // Cached updates.
  void SetCachedUpdates(bool on) { cachedUpdates_ = on; }
  bool CachedUpdates() const { return cachedUpdates_; }
  void SetUpdateTableName(const QString& table) { updateTable_ = table; }
  const QString& UpdateTableName() const { return updateTable_; }
  bool UpdatesPending() const { return !changeLog_.empty(); }
  int ChangeCount() const { return static_cast<int>(changeLog_.size()); }
  UpdateStatus CurrentUpdateStatus() const;
  // Writes the change log to the update table; returns the number of rows that failed. Each
  // failed row keeps its database error (RowErrors). The log is kept until CommitUpdates; a row
  // already written in the open transaction is not written again, and a rollback of that
  // transaction makes it due again.
  int ApplyUpdates();
  QStringList RowErrors() const;
  // The failure of the last ApplyUpdates as one error: a single failed row's error as the
  // database reported it (its kind, and for a duplicate the row's values of the key); several
  // rows' texts joined, with the first one's kind; `fallback` when no row kept a text.
  DatabaseError UpdateError(const QString& fallback = {}) const;
  void CommitUpdates();  // everything is stored: clears the log
  void CancelUpdates();  // every row goes back to its stored values

  void AddDataSource(DataSource* ds);
  void RemoveDataSource(DataSource* ds);
  // Asks the bound controls to write what is being typed into the fields now.
  void UpdateRecord();
  // Controls go quiet while code moves through many rows.
  void DisableControls() { ++disabled_; }
  void EnableControls();
  bool ControlsDisabled() const { return disabled_ > 0; }

  // Events, fired in the order a classic data-set platform fires them.
  Event BeforeOpen, AfterOpen, BeforeClose, AfterClose;
  Event BeforeInsert, OnNewRecord, AfterInsert;
  Event BeforeEdit, AfterEdit;
  Event BeforePost, AfterPost;
  Event BeforeCancel, AfterCancel;
  Event BeforeDelete, AfterDelete;
  Event BeforeScroll, AfterScroll;

  // The value of a fetched row (counted from 0) without moving to it; the edit buffer for the
  // row being edited. Grids read their cells through it.
  Value RowValue(int row, int index) const;

  // Used by Field.
  Value CurrentValue(int index) const;
  Value StoredValue(int index) const;
  void SetFieldValue(int index, const Value& v);
  bool FieldBlobModified(int index) const;

 private:
  struct Row {
    std::vector<Value> cur;
    std::vector<Value> orig;
    std::vector<bool> blobTouched;
    UpdateStatus status = UpdateStatus::Unmodified;
    QString error;
    std::shared_ptr<const DatabaseError> failure;  // the database's report, when it was one
    int homeIndex = 0;                             // where a deleted row returns on cancel
    bool applied = false;                          // written to the table and not rolled back since
    // Status and stored values before the open transaction wrote the row, brought back when it
    // rolls back (a new row changed after its insert was written becomes an update meanwhile).
    bool hasSnapshot = false;
    UpdateStatus snapshotStatus = UpdateStatus::Unmodified;
    std::vector<Value> snapshotOrig;
    bool partial = false;  // holds only the listed columns (see SetRowSQL)
  };
  using RowPtr = std::shared_ptr<Row>;

  void Fire(const Event& e) {
    if (e) e(*this);
  }
  void RequireActive() const;
  void RequireBrowse(const char* action);
  void CheckBrowseMode();  // posts a pending edit before moving
  void MoveTo(int index);  // scroll with the scroll events
  void AddRowToLog(const RowPtr& row);
  void RemoveFromLog(const Row* row);
  void BeginInsert(bool append);
  void WriteRow(Row& row);  // the SQL of one logged change
  void ForgetApplied();
  void NotifyRecord(Field* field);
  void NotifyState();
  void NotifyDataSet();
  void FetchAll();
  void BuildFields(const std::vector<ColumnDesc>& cols);
  void OpenListed();
  void ReadWhole(Row& row) const;
  // Where a field's value is in the row's values (a partial row holds the listed columns only);
  // reads the row whole when the field is not listed.
  std::size_t Cell(Row& row, int index) const;

  Connection* connection_;
  QString name_;
  QStringList sql_;
  ParamList params_;
  std::vector<std::unique_ptr<Field>> fields_;
  QHash<QString, int> fieldIndex_;  // upper-cased name -> first field of that name
  std::vector<RowPtr> rows_;
  std::vector<RowPtr> changeLog_;
  std::unique_ptr<Cursor> cursor_;
  std::vector<Value> buffer_;
  std::vector<bool> bufferBlobTouched_;
  std::vector<DataSource*> sources_;
  DataSetState state_ = DataSetState::Inactive;
  int recNo_ = 0;
  int insertedAt_ = -1;
  bool eof_ = true;
  bool bof_ = true;
  bool fetchOnDemand_ = false;
  bool cachedUpdates_ = false;
  int disabled_ = 0;
  QString updateTable_;
  QString rowSql_;
  QStringList rowKeys_;
  std::vector<int> listedAt_;       // per field: its position among the listed columns, or -1
  std::vector<std::size_t> keyAt_;  // per key of the row: its position among the listed columns
  mutable int rowReads_ = 0;
};

// What bound controls listen to.
class DataLink {
 public:
  virtual ~DataLink() = default;
  // The current row changed as a whole (open, close, scroll, cancel) when field is null,
  // or one field's value changed.
  virtual void RecordChanged(Field* field) { (void)field; }
  virtual void StateChanged() {}
  // Write what is being typed into the field now (before a post); may throw.
  virtual void UpdateData() {}
};

class DataSource {
 public:
  explicit DataSource(Query* dataSet = nullptr);
  ~DataSource();
  DataSource(const DataSource&) = delete;
  DataSource& operator=(const DataSource&) = delete;

  void SetDataSet(Query* q);
  Query* DataSet() const { return dataSet_; }
  void SetName(const QString& name) { name_ = name; }
  const QString& Name() const { return name_; }
  // Typing into a bound control puts a browsing data set into edit state.
  bool AutoEdit = true;
  // Called by a control that is about to change its field: starts an edit when allowed.
  // Returns false when the data set cannot be edited.
  bool BeginEditing();

  void AddLink(DataLink* l);
  void RemoveLink(DataLink* l);

  // Called by the data set.
  void NotifyRecord(Field* f);
  void NotifyState();
  void NotifyUpdateData();

 private:
  Query* dataSet_ = nullptr;
  QString name_;
  std::vector<DataLink*> links_;
};

// Update flags of the form framework.
// The field whose name equals keyName (case-sensitive) gets all three flags; every other field
// loses pfInWhere and keeps its other flags.
void SetFlagKey(Query& dataSet, const QString& keyName);
// Each named field gets exactly the given flags and becomes optional.
void SetFlagField(Query& dataSet, const QStringList& names, ProviderFlags flags);

}  // namespace erp::db
