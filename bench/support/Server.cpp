/*
 * Names, records and drops the temporary databases and logins of a benchmark process on its
 * PostgreSQL server. Remembering a pair of names installs the exit and signal handlers and adds
 * the pair to a shared registry. A database dropped normally is forgotten again, so the handlers
 * deal with the remainder. The sweep works from names alone: it reads the process number in them
 * and drops what belongs to a process no longer running.
 */
#include "bench/support/Server.h"

#include <libpq-fe.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QRegularExpression>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <vector>

#include "database/PostgresDatabase.h"

namespace erp::bench {

namespace {

struct Made {
  PgAddress admin;
  QString database;
  QString login;
};

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

std::vector<Made>& Registry() {
  static auto* made = new std::vector<Made>;  // outlives every static destructor
  return *made;
}

// Quoting also keeps the case: unquoted, BENCH_7_1 would be folded to bench_7_1 and name another
// role.
QString Quoted(const QString& name) {
  return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The database goes first, because PostgreSQL refuses to drop a role that still owns one. Each
// drop is its own Exec, since DROP DATABASE cannot run inside a transaction block.
void DropNow(const PgAddress& admin, const QString& database, const QString& login) {
  PgSession s(admin);
  s.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Quoted(database)));
  if (!login.isEmpty()) s.Exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(Quoted(login)));
}

// At exit and on a fatal signal: whatever is still remembered goes. Not what a signal handler
// should do in general; the leftover sweep of the next run is there when it fails.
void DropRemembered() {
  std::vector<Made> all;
  {
    std::unique_lock<std::mutex> lock(Lock(), std::try_to_lock);
    all.swap(Registry());
  }
  for (const Made& m : all) {
    // One failed drop must not keep the others from being tried, and an exception leaving an
    // atexit handler would terminate the process.
    try {
      DropNow(m.admin, m.database, m.login);
    } catch (...) {
    }
  }
}

void OnFatalSignal(int sig) {
  DropRemembered();
  // With the default action restored, raise ends the process by the same signal, so its parent
  // sees the true cause.
  signal(sig, SIG_DFL);
  raise(sig);
}

void InstallCleanup() {
  static std::once_flag once;
  std::call_once(once, [] {
    std::atexit(DropRemembered);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) {
      struct sigaction a {};
      a.sa_handler = OnFatalSignal;
      sigemptyset(&a.sa_mask);
      a.sa_flags = SA_RESETHAND;
      sigaction(sig, &a, nullptr);
    }
  });
}

// The process number in a name of ours, or 0.
long OwnerPid(const QString& name) {
  // erp_bench_4120_2 gives 4120; a number too large for long gives 0, which the sweep leaves
  // alone.
  static const QRegularExpression ours(QStringLiteral("^(?:erp_bench|BENCH)_(\\d+)(?:_\\d+)?$"));
  const auto m = ours.match(name);
  return m.hasMatch() ? m.captured(1).toLong() : 0;
}

bool Alive(long pid) {
  // Signal 0 only tests for the process. EPERM means it exists under another user, so only ESRCH
  // counts as gone.
  return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace

bool BenchServer(PgAddress& admin) {
  const QString address = QString::fromLocal8Bit(qgetenv("ERP_BENCH_POSTGRES"));
  if (address.isEmpty()) return false;
  erp::database::PostgresServer server;
  erp::database::ParsePostgresAddress(address + QStringLiteral("/postgres"), server);
  admin.host = server.host;
  admin.port = server.port;
  admin.database = QStringLiteral("postgres");
  admin.user = server.adminUser;
  admin.password = server.adminPassword;
  return true;
}

void NewServerNames(QString& database, QString& login) {
  static int serial = 0;
  const qint64 pid = QCoreApplication::applicationPid();
  ++serial;
  database = QStringLiteral("erp_bench_%1_%2").arg(pid).arg(serial);
  login = QStringLiteral("BENCH_%1_%2").arg(pid).arg(serial);
}

void SweepServerLeftovers(const PgAddress& admin) {
  static bool swept = false;
  if (swept) return;
  swept = true;
  PgSession s(admin);
  for (const auto& row : s.Rows(QStringLiteral(
           "SELECT datname FROM pg_database WHERE datname LIKE 'erp\\_bench\\_%'"))) {
    const long pid = OwnerPid(row[0]);
    if (pid > 0 && !Alive(pid)) {
      s.Exec(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(Quoted(row[0])));
    }
  }
  for (const auto& row :
       s.Rows(QStringLiteral("SELECT rolname FROM pg_roles WHERE rolname LIKE 'BENCH\\_%'"))) {
    const long pid = OwnerPid(row[0]);
    if (pid > 0 && !Alive(pid))
      s.Exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(Quoted(row[0])));
  }
}

void RememberServerDatabase(const PgAddress& admin, const QString& database, const QString& login) {
  InstallCleanup();
  std::lock_guard<std::mutex> lock(Lock());
  Registry().push_back({admin, database, login});
}

void ForgetServerDatabase(const QString& database) {
  std::lock_guard<std::mutex> lock(Lock());
  auto& all = Registry();
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (it->database == database) {
      all.erase(it);
      return;
    }
  }
}

void DropServerDatabase(const PgAddress& admin, const QString& database, const QString& login) {
  // Dropped before it is forgotten: if the drop throws, the entry stays and is tried again at
  // exit.
  DropNow(admin, database, login);
  ForgetServerDatabase(database);
}

RoundTripProxy& BenchProxy(int serverPort) {
  static std::unique_ptr<RoundTripProxy> proxy;
  if (!proxy) {
    // An unset or non-numeric variable gives 0, no delay. The port and delay of the first call
    // hold for the process; later serverPort values are ignored.
    const int latency = qEnvironmentVariableIntValue("ERP_BENCH_LATENCY_MS");
    proxy = std::make_unique<RoundTripProxy>(serverPort, latency);
  }
  return *proxy;
}

}  // namespace erp::bench
