#pragma once
// A session with a PostgreSQL server over libpq, the server's own client library. Statements go
// by the extended protocol with their values as bound parameters, never inside the statement's
// text (a failed statement's text can reach the server's log). Each distinct text is prepared once
// as a named statement of the session and run again by name, so the server keeps its plan; a new
// text is prepared and run in the same exchange. Every exchange is one round trip: the messages
// of a statement are sent together, ended by one synchronisation, and its answers read after.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "platform/db/Connection.h"
#include "platform/db/Errors.h"

struct pg_conn;
struct pg_result;

namespace erp::db {

class PostgresSession {
 public:
  struct Login {
    QString host;  // empty: libpq's default (the local socket)
    int port = -1;
    QString database;
    QString user;
    QString password;
  };

  // Connects; a refused connection throws a DatabaseError with the server's reason. `counters`
  // (its owner's, kept across sessions when a lost connection is made again) count what the
  // session costs: every exchange (a statement, a transaction command, a cancel request).
  PostgresSession(const Login& login, ServerCounters& counters);
  ~PostgresSession();
  PostgresSession(const PostgresSession&) = delete;
  PostgresSession& operator=(const PostgresSession&) = delete;

  // Receives every error that found the server's connection gone, and returns the error to throw
  // in its place (the connection words it and knows to connect again).
  std::function<DatabaseError(const DatabaseError&)> OnLost;

  // The connection to the server is gone.
  bool Broken() const;

  // `sql` is a translated statement with named parameters (":NAME", names ignore case); the
  // parameters it names are bound from `params`, missing ones as null.
  int Execute(const QString& sql, const ParamList& params);
  // Rows are read as the cursor is asked for them. The connection streams one result at a time:
  // a statement sent while a cursor still streams first reads that cursor's remaining rows into
  // its own memory. A cursor closed before its end stops the server (outside a transaction, by a
  // cancel request) instead of reading the rest.
  std::unique_ptr<Cursor> OpenCursor(const QString& sql, const ParamList& params);
  // The statements of an anonymous block, all or nothing: inside the open transaction under a
  // savepoint, otherwise in a transaction of their own. Returns the rows they changed.
  int RunSteps(const std::vector<QString>& steps, const ParamList& params, bool inTransaction);
  // A transaction command without parameters (COMMIT, ROLLBACK), not kept prepared. A commit or
  // rollback of a transaction that has sent nothing yet costs no exchange.
  void Command(const char* sql);
  // Starts a transaction: BEGIN goes with the transaction's first statement, in its exchange.
  void Begin();

  // Sends the reads (translated SELECTs) in one exchange and keeps their results for OpenCursor
  // (see Connection::ReadAhead); gives up whatever was kept before. A read the server refuses is
  // not kept. Throws only when the connection is lost.
  void ReadAhead(const std::vector<std::pair<QString, const ParamList*>>& reads);
  // Gives up every result kept.
  void DiscardReadAhead();

 private:
  class StreamCursor;
  struct Statement;
  struct Kept;

  Statement& Lookup(const QString& sql);
  void SendStatement(Statement& s, const ParamList& params, std::vector<QByteArray>& values);
  void SendDeallocations();
  // BEGIN of a started transaction, ahead of the exchange's first statement; its answer is read
  // first (ReadBegin).
  void SendPendingBegin();
  void ReadBegin();
  // A result kept for this text and these values, taken out of the kept ones; null when none is.
  std::unique_ptr<Cursor> TakeKept(const QString& sql, const ParamList& params);
  void Sync();
  pg_result* Next();
  // Reads the answers of a statement sent by SendStatement up to its own results: its prepare's
  // answer first. A failed prepare is thrown after the exchange is read to its end.
  void ReadPrepare(Statement& s);
  // Reads the answers left in the exchange, up to its synchronisation.
  void ReadToSync();
  void EndExchange(pg_result* r, const QString& what);
  void ReadDeallocations();
  [[noreturn]] void Throw(const pg_result* result, const QString& sql);
  DatabaseError Failure(const pg_result* result, const QString& sql) const;
  DatabaseError Lost(const DatabaseError& e);
  // Runs `exchange`; once more with the statement prepared anew when the server no longer holds
  // it as prepared (a changed table's columns, a session reset), outside a transaction only.
  template <typename Exchange>
  auto Retrying(const QString& sql, Exchange&& exchange) -> decltype(exchange());
  void FinishStream();
  // The cursor that streams: its next row, or false at its end.
  bool StreamRow(std::vector<Value>& row);
  void CloseStream(StreamCursor* cursor);
  void LoadHiddenKeys();

  pg_conn* conn_ = nullptr;
  StreamCursor* stream_ = nullptr;
  // Named prepared statements by translated text, the least recently used given back first.
  QHash<QString, std::shared_ptr<Statement>> statements_;
  qint64 uses_ = 0;
  int serial_ = 0;
  std::vector<QByteArray> deallocate_;    // names to give back with the next exchange
  std::vector<QByteArray> deallocating_;  // sent with the exchange being read
  std::vector<Kept> kept_;                // results of reads sent ahead, each for one OpenCursor
  bool beginPending_ = false;             // a transaction was started and has sent nothing yet
  bool beginSent_ = false;                // BEGIN is in the exchange being read
  QString lastCode_;  // SQLSTATE of a statement prepared before that failed (see Retrying)
  ServerCounters& counters_;
  // The columns of each unique key (by index name) of the tables under row-level security, whose
  // duplicate errors do not show the key.
  QHash<QString, QStringList> hiddenUniqueKeys_;
};

}  // namespace erp::db
