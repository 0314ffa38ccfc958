#pragma once
// The floor of a benchmark: the least any implementation must do for the same result, measured in
// the same program and run as the benchmark itself, never through the module's own code path. For
// the database that is the statements that must run, through the raw C API: on the embedded file
// SQLite's, each statement translated as the connection translates it, prepared once, then bound
// and stepped; on the server libpq's, each statement prepared once and independent ones sent
// together in one pipeline (one round trip), the reads before the writes. For the screens it is
// the widgets that must exist, built bare. Each benchmark times its iterations, times its floor
// the same number of times, and reports both medians and their ratio as counters ("ours_ms",
// "floor_ms", "ratio"), with the statements and round trips of one iteration ("statements",
// "round_trips"; on the server also "floor_round_trips").

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/support/Pg.h"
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

// The memory the process holds allocated now (the allocator's bytes in use, mapped blocks
// included), in MB: unlike the resident figure it falls when memory is freed, so the difference
// around an action is what the action keeps.
inline double HeapMB() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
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

// What a piece of work sent: statements through the connection, round trips through the relay
// (zero on the embedded file, where there is no network).
struct Meter {
  std::function<long()> statements;
  std::function<long()> roundTrips;
};

// The times of a benchmark's iterations and of its floor, with the statements and round trips of
// each iteration (counted around the timed work only).
class Versus {
 public:
  Versus() = default;
  explicit Versus(Meter meter) : meter_(std::move(meter)) {}
  // Times one iteration of the benchmark (inside the benchmark loop).
  template <typename F>
  void Ours(F&& f) {
    const long s0 = Statements(), r0 = RoundTrips();
    ours_.push_back(TimeMs(std::forward<F>(f)));
    statements_ += Statements() - s0;
    roundTrips_ += RoundTrips() - r0;
  }
  // The same, for work that starts in one place and ends in another (a modal hook).
  void Begin() {
    s0_ = Statements();
    r0_ = RoundTrips();
    start_ = std::chrono::steady_clock::now();
  }
  void End() {
    ours_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_)
            .count());
    statements_ += Statements() - s0_;
    roundTrips_ += RoundTrips() - r0_;
  }
  // Times the floor as many times as the benchmark ran (at least three), outside the loop.
  template <typename F>
  void Floor(F&& f) {
    Floor([] {}, std::forward<F>(f));
  }
  // The same, with `setup` run before each time, untimed. A floor that fails is reported as the
  // benchmark's error: a figure beside a floor that did not run would mislead.
  template <typename S, typename F>
  void Floor(S&& setup, F&& f) {
    const std::size_t n = std::max<std::size_t>(3, ours_.size());
    try {
      for (std::size_t i = 0; i < n; ++i) {
        setup();
        const long r0 = RoundTrips();
        floor_.push_back(TimeMs(f));
        floorRoundTrips_ += RoundTrips() - r0;
      }
    } catch (const std::exception& e) {
      error_ = std::string("floor: ") + e.what();
    }
  }
  void Report(benchmark::State& state) const {
    const double ours = Median(ours_);
    const double floor = Median(floor_);
    state.counters["ours_ms"] = ours;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? ours / floor : 0;
    const double runs = std::max<double>(1, static_cast<double>(ours_.size()));
    if (meter_.statements) state.counters["statements"] = static_cast<double>(statements_) / runs;
    if (meter_.roundTrips) {
      state.counters["round_trips"] = static_cast<double>(roundTrips_) / runs;
      const double floors = std::max<double>(1, static_cast<double>(floor_.size()));
      state.counters["floor_round_trips"] = static_cast<double>(floorRoundTrips_) / floors;
    }
    if (!error_.empty()) state.SkipWithError(error_.c_str());
  }

 private:
  long Statements() const { return meter_.statements ? meter_.statements() : 0; }
  long RoundTrips() const { return meter_.roundTrips ? meter_.roundTrips() : 0; }
  Meter meter_;
  std::vector<double> ours_;
  std::vector<double> floor_;
  long statements_ = 0;
  long roundTrips_ = 0;
  long floorRoundTrips_ = 0;
  long s0_ = 0, r0_ = 0;
  std::chrono::steady_clock::time_point start_;
  std::string error_;
};

// Where floors run their statements: the embedded file's SQLite handle or a libpq session on the
// server (as the benchmark's login, through the same relay as the module).
struct RawDb {
  sqlite3* sqlite = nullptr;
  PgSession* pg = nullptr;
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

// One statement of the module, translated for the database and prepared once; Run binds and
// runs it to the end (or to `page` rows, a LIMIT: a page of a list) and returns the rows it gave.
// A block is its steps (on the file the embedded database's own block runner). A `Native`
// statement is the database's own SQL, sent as written.
class RawStatement {
 public:
  enum class Text { Oracle, Native };
  RawStatement(RawDb db, const QString& sql, db::ParamList params = {}, int page = -1,
               Text text = Text::Oracle)
      : db_(db), params_(std::move(params)) {
    const QString limit = page >= 0 ? QStringLiteral(" LIMIT %1").arg(page) : QString();
    if (db_.pg) {
      if (text == Text::Native) {
        pg_.push_back(std::make_unique<PgStatement>(*db_.pg, sql + limit, params_));
        return;
      }
      const auto t = sql::TranslatePostgres(sql);
      if (t->kind == sql::Translation::Kind::Statement) {
        pg_.push_back(std::make_unique<PgStatement>(*db_.pg, t->sql + limit, params_));
      } else if (t->kind == sql::Translation::Kind::Block) {
        for (const auto& step : t->steps) {
          pg_.push_back(std::make_unique<PgStatement>(*db_.pg, step.sql, params_));
          pg_.back()->MarkWrite();
        }
      }
      return;
    }
    if (text == Text::Native) {
      auto native = std::make_shared<sql::Translation>();
      native->sql = sql;
      translation_ = native;
    } else {
      translation_ = sql::TranslateForSqlite(sql);
    }
    if (translation_->kind != sql::Translation::Kind::Statement) return;
    const QByteArray bytes = (translation_->sql + limit).toUtf8();
    if (sqlite3_prepare_v3(db_.sqlite, bytes.constData(), static_cast<int>(bytes.size()),
                           SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_.sqlite));
    }
  }
  ~RawStatement() { sqlite3_finalize(stmt_); }
  RawStatement(const RawStatement&) = delete;
  RawStatement& operator=(const RawStatement&) = delete;

  int Run() {
    if (db_.pg) {
      int rows = 0;
      for (const auto& s : pg_) rows += s->Run();
      return rows;
    }
    switch (translation_->kind) {
      case sql::Translation::Kind::NoOp:
        return 0;
      case sql::Translation::Kind::Block:
        return sql::EmbeddedServices::RunBlock(db_.sqlite, *translation_,
                                               [this](const QString& name) {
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
    while ((rc = sqlite3_step(stmt_)) == SQLITE_ROW) ++rows;
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db_.sqlite));
    sqlite3_reset(stmt_);
    return rows;
  }
  // The server's statements of it (one, or a block's steps).
  const std::vector<std::unique_ptr<PgStatement>>& PgParts() const { return pg_; }

 private:
  RawDb db_;
  db::ParamList params_;
  std::shared_ptr<const sql::Translation> translation_;
  sqlite3_stmt* stmt_ = nullptr;
  std::vector<std::unique_ptr<PgStatement>> pg_;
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

// The statement as the least work for its result would write it: a company's right read by a
// routine called once per row ("PERMISSAO_EMPRESA(c) = 1") is the same rows as a semi-join with
// the permitted companies, which the database reads once.
inline QString LeastWork(const QString& sql) {
  static const QRegularExpression perRow(
      QStringLiteral("VORTA\\.PERMISSAO_EMPRESA\\(\\s*([\\w.]+)\\s*\\)\\s*=\\s*1"),
      QRegularExpression::CaseInsensitiveOption);
  QString out = sql;
  out.replace(perRow, QStringLiteral(
                          "\\1 IN (SELECT PERMITIDA.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS "
                          "PERMITIDA)"));
  return out;
}

// Statements that must run for a piece of work (LeastWork), each prepared once: its floor. Run
// runs them all, inside one transaction when asked, which ends in a commit or, for work that
// cannot be repeated on its own result, a rollback. On the file they run one by one, in order
// (there is no network to save); on the server in at most two round trips: the reads together
// (with the BEGIN), then the writes together (with the end of the transaction), since no
// statement here waits for another's answer.
class RawWork {
 public:
  enum class End { None, Commit, Rollback };
  RawWork(RawDb db, const std::vector<StatementLog::Entry>& entries, End end = End::None)
      : db_(db), end_(end) {
    for (const auto& e : entries)
      statements_.push_back(std::make_unique<RawStatement>(db, LeastWork(e.sql), e.params));
    for (const auto& s : statements_) {
      for (const auto& part : s->PgParts())
        (part->IsRead() ? reads_ : writes_).push_back(part.get());
    }
  }
  int Run() {
    if (db_.pg) return RunPipelined();
    if (end_ != End::None) Exec("BEGIN IMMEDIATE");
    int rows = 0;
    for (const auto& s : statements_) rows += s->Run();
    if (end_ == End::Commit) Exec("COMMIT");
    if (end_ == End::Rollback) Exec("ROLLBACK");
    return rows;
  }
  int Size() const { return static_cast<int>(statements_.size()); }

 private:
  int RunPipelined() {
    const char* begin = end_ == End::None ? nullptr : "BEGIN";
    const char* end = end_ == End::Commit ? "COMMIT" : end_ == End::Rollback ? "ROLLBACK" : nullptr;
    if (writes_.empty()) {
      if (reads_.empty() && !begin) return 0;
      return PgPipeline::Run(*db_.pg, reads_, begin, end);
    }
    int rows = 0;
    if (!reads_.empty()) {
      rows += PgPipeline::Run(*db_.pg, reads_, begin, nullptr);
      begin = nullptr;
    }
    return rows + PgPipeline::Run(*db_.pg, writes_, begin, end);
  }
  void Exec(const char* sql) {
    if (sqlite3_exec(db_.sqlite, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
      throw std::runtime_error(sqlite3_errmsg(db_.sqlite));
    }
  }
  RawDb db_;
  End end_;
  std::vector<std::unique_ptr<RawStatement>> statements_;
  std::vector<PgStatement*> reads_;
  std::vector<PgStatement*> writes_;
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

// With ERP_BENCH_SHOW_STATEMENTS set, the statements captured are printed to stderr with their
// parameters' names (never their values): what a floor is made from, to be read.
inline void ShowStatements(const std::vector<StatementLog::Entry>& entries) {
  if (qEnvironmentVariableIsEmpty("ERP_BENCH_SHOW_STATEMENTS")) return;
  for (const auto& e : entries) {
    QStringList names;
    for (std::size_t i = 0; i < e.params.Count(); ++i) names << e.params.At(i).name;
    fprintf(stderr, "-- statement [%s]\n%s\n", names.join(u',').toUtf8().constData(),
            e.sql.toUtf8().constData());
  }
}

// The statements that `work` sends, run once while they are logged.
template <typename F>
std::vector<StatementLog::Entry> Capture(db::Connection& c, F&& work) {
  StatementLog log(c);
  work();
  ShowStatements(log.Entries());
  return log.Entries();
}

}  // namespace erp::bench
