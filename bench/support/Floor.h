#pragma once
// The floor of a benchmark: the least the same work can cost, measured in the same program and run
// as the benchmark itself. For the database that is the SQLite C API alone: the statement the
// module sends, translated as the connection translates it, prepared once, then bound and stepped
// to the end; anonymous blocks by the embedded database's own block runner. Each benchmark times
// its iterations, times its floor the same number of times, and reports both medians and their
// ratio as counters ("ours_ms", "floor_ms", "ratio").

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/sql/EmbeddedServices.h"
#include "platform/sql/Translator.h"

namespace erp::bench {

// A figure of this process's memory from /proc/self/status ("VmRSS:" resident now, "VmHWM:" its
// peak), in MB.
inline double StatusMB(const char* key) {
  QFile f(QStringLiteral("/proc/self/status"));
  if (!f.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : f.readAll().split('\n')) {
    if (line.startsWith(key)) {
      return line.mid(static_cast<int>(qstrlen(key))).trimmed().split(' ').front().toDouble() /
             1024.0;
    }
  }
  return 0;
}

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Milliseconds one call of f takes.
template <typename F>
double TimeMs(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

// The times of a benchmark's iterations and of its floor.
class Versus {
 public:
  // Times one iteration of the benchmark (inside the benchmark loop).
  template <typename F>
  void Ours(F&& f) {
    ours_.push_back(TimeMs(std::forward<F>(f)));
  }
  // Times the floor as many times as the benchmark ran (at least three), outside the loop.
  template <typename F>
  void Floor(F&& f) {
    Floor([] {}, std::forward<F>(f));
  }
  // The same, with `setup` run before each time, untimed.
  template <typename S, typename F>
  void Floor(S&& setup, F&& f) {
    const std::size_t n = std::max<std::size_t>(3, ours_.size());
    for (std::size_t i = 0; i < n; ++i) {
      setup();
      floor_.push_back(TimeMs(f));
    }
  }
  void Report(benchmark::State& state) const {
    const double ours = Median(ours_);
    const double floor = Median(floor_);
    state.counters["ours_ms"] = ours;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
  }

 private:
  std::vector<double> ours_;
  std::vector<double> floor_;
};

inline void BindRaw(sqlite3_stmt* stmt, const db::ParamList& params) {
  const int n = sqlite3_bind_parameter_count(stmt);
  for (int i = 1; i <= n; ++i) {
    const char* raw = sqlite3_bind_parameter_name(stmt, i);
    const db::Param* p = raw ? params.Find(QString::fromUtf8(raw + 1)) : nullptr;
    const db::Value v = p ? p->value : db::Value();
    if (v.IsNull()) {
      sqlite3_bind_null(stmt, i);
    } else if (v.IsNumber()) {
      const double d = v.AsFloat();
      if (d == std::floor(d) && std::fabs(d) < 9.0e15) {
        sqlite3_bind_int64(stmt, i, static_cast<sqlite3_int64>(d));
      } else {
        sqlite3_bind_double(stmt, i, d);
      }
    } else {
      const QByteArray t =
          v.IsDateTime() ? db::ToIsoText(v.AsDateTime()).toUtf8() : v.AsString().toUtf8();
      if (t.isEmpty()) {
        sqlite3_bind_null(stmt, i);
      } else {
        sqlite3_bind_text(stmt, i, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      }
    }
  }
}

// One statement of the module, translated and prepared once; Run binds and steps it to the end
// (or to `maxRows` rows) and returns the rows it gave.
class RawStatement {
 public:
  RawStatement(sqlite3* db, const QString& oracleSql, db::ParamList params = {})
      : db_(db), params_(std::move(params)), translation_(sql::TranslateForSqlite(oracleSql)) {
    if (translation_->kind != sql::Translation::Kind::Statement) return;
    const QByteArray text = translation_->sql.toUtf8();
    if (sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
  }
  ~RawStatement() { sqlite3_finalize(stmt_); }
  RawStatement(const RawStatement&) = delete;
  RawStatement& operator=(const RawStatement&) = delete;

  int Run(int maxRows = -1) {
    switch (translation_->kind) {
      case sql::Translation::Kind::NoOp:
        return 0;
      case sql::Translation::Kind::Block:
        return sql::EmbeddedServices::RunBlock(db_, *translation_, [this](const QString& name) {
          const db::Param* p = params_.Find(name);
          return p ? p->value.ToVariant() : QVariant();
        });
      case sql::Translation::Kind::Statement:
        break;
    }
    sqlite3_reset(stmt_);
    BindRaw(stmt_, params_);
    int rows = 0;
    int rc;
    while ((maxRows < 0 || rows < maxRows) && (rc = sqlite3_step(stmt_)) == SQLITE_ROW) ++rows;
    if (maxRows < 0 && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_));
    sqlite3_reset(stmt_);
    return rows;
  }

 private:
  sqlite3* db_;
  db::ParamList params_;
  std::shared_ptr<const sql::Translation> translation_;
  sqlite3_stmt* stmt_ = nullptr;
};

// The statements a piece of work sends, as the connection receives them (before translation).
class StatementLog {
 public:
  struct Entry {
    QString sql;
    db::ParamList params;
  };
  explicit StatementLog(db::Connection& c) : c_(c) {
    c_.OnStatement = [this](const QString& sql, const db::ParamList& params) {
      entries_.push_back({sql, params});
    };
  }
  ~StatementLog() { c_.OnStatement = nullptr; }
  StatementLog(const StatementLog&) = delete;
  StatementLog& operator=(const StatementLog&) = delete;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  db::Connection& c_;
  std::vector<Entry> entries_;
};

// The statements of a log, each translated and prepared once: the floor of the work that sent
// them. Run runs them all in order, inside one transaction when asked (the save's floor), which
// ends in a commit or, for work that cannot be repeated on its own result, a rollback.
class RawWork {
 public:
  enum class End { None, Commit, Rollback };
  RawWork(sqlite3* db, const std::vector<StatementLog::Entry>& entries, End end = End::None)
      : db_(db), end_(end) {
    for (const auto& e : entries)
      statements_.push_back(std::make_unique<RawStatement>(db, e.sql, e.params));
  }
  int Run() {
    if (end_ != End::None) Exec("BEGIN IMMEDIATE");
    int rows = 0;
    for (const auto& s : statements_) rows += s->Run();
    if (end_ == End::Commit) Exec("COMMIT");
    if (end_ == End::Rollback) Exec("ROLLBACK");
    return rows;
  }
  int Size() const { return static_cast<int>(statements_.size()); }

 private:
  void Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_));
    }
  }
  sqlite3* db_;
  End end_;
  std::vector<std::unique_ptr<RawStatement>> statements_;
};

// A copy of a database in memory, to put the database back where captured work found it.
class Snapshot {
 public:
  explicit Snapshot(sqlite3* db) : db_(db) {
    if (sqlite3_open(":memory:", &copy_) != SQLITE_OK) throw std::runtime_error("snapshot");
    Copy(db_, copy_);
  }
  ~Snapshot() { sqlite3_close(copy_); }
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  void Restore() { Copy(copy_, db_); }

 private:
  static void Copy(sqlite3* from, sqlite3* to) {
    sqlite3_backup* b = sqlite3_backup_init(to, "main", from, "main");
    if (b == nullptr) throw std::runtime_error(sqlite3_errmsg(to));
    sqlite3_backup_step(b, -1);
    if (sqlite3_backup_finish(b) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(to));
  }
  sqlite3* db_;
  sqlite3* copy_ = nullptr;
};

// The statements that `work` sends, run once while they are logged.
template <typename F>
std::vector<StatementLog::Entry> Capture(db::Connection& c, F&& work) {
  StatementLog log(c);
  work();
  return log.Entries();
}

}  // namespace erp::bench
