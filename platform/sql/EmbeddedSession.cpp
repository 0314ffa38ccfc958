/*
 * Maps each database handle to its session through one process-wide table, with every access under
 * its mutex, and on release erases the entry before freeing the session, so that later lookups do
 * not find it.
 */
#include "platform/sql/EmbeddedSession.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace erp::sql {

namespace {

struct Registry {
  std::mutex mutex;
  std::unordered_map<sqlite3*, EmbeddedSession*> byHandle;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

EmbeddedSession* FindSession(sqlite3* db) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  const auto it = r.byHandle.find(db);
  return it == r.byHandle.end() ? nullptr : it->second;
}

EmbeddedSession* AcquireSession(sqlite3* db, bool& created) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  auto& slot = r.byHandle[db];
  created = slot == nullptr;
  if (created) slot = new EmbeddedSession();
  return slot;
}

void ReleaseSession(void* session) {
  auto* s = static_cast<EmbeddedSession*>(session);
  {
    Registry& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // SQLite passes only the session pointer, not the handle, so the entry has to be searched by
    // value.
    for (auto it = r.byHandle.begin(); it != r.byHandle.end(); ++it) {
      if (it->second == s) {
        r.byHandle.erase(it);
        break;
      }
    }
  }
  delete s;
}

}  // namespace erp::sql
