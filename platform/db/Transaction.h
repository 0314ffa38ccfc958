#pragma once
// Work that must be all or nothing, whoever calls it: it joins the transaction already open on the
// connection (the save of the row, a dialog's own), or opens one of its own. Only the one that
// opened the transaction ends it; a joined one leaves that to its owner, whose failure then undoes
// this work too.

#include "platform/db/Connection.h"

namespace erp::db {

class ScopedTransaction {
 public:
  explicit ScopedTransaction(Connection& connection)
      : connection_(connection), owns_(!connection.InTransaction()) {
    if (owns_) connection_.StartTransaction();
  }
  // Not committed: what this one opened is rolled back (an exception on its way out).
  ~ScopedTransaction() {
    try {
      Rollback();
    } catch (...) {
      // Leaving by an exception already: the connection forgets the transaction either way.
    }
  }
  ScopedTransaction(const ScopedTransaction&) = delete;
  ScopedTransaction& operator=(const ScopedTransaction&) = delete;

  // True when this one opened the transaction (and so ends it).
  bool Owns() const { return owns_; }
  // Commits what this one opened; joined, it leaves the commit to the owner.
  void Commit() {
    if (owns_ && !ended_) {
      ended_ = true;
      connection_.Commit();
    }
  }
  // Rolls back what this one opened, before the caller cleans up after a failure; joined, the
  // failure reaches the owner, which rolls back.
  void Rollback() {
    if (owns_ && !ended_) {
      ended_ = true;
      if (connection_.InTransaction()) connection_.Rollback();
    }
  }

 private:
  Connection& connection_;
  bool owns_;
  bool ended_ = false;
};

}  // namespace erp::db
