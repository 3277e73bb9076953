/*
 * Opens, queries and copies SQLite databases, reporting failures through return values. Both ways
 * of opening go through OpenWith, which first closes what the handle held; the read-only one needs
 * a URI to carry its options. Connections are opened without SQLite's own mutex, so one must not
 * be used by two threads at the same time.
 */
#include "platform/storage/Sqlite.h"

namespace engine::sql {
namespace {
// A file name as a URI path: the characters a URI gives a meaning to are escaped.
std::string UriPath(const std::string& path) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "file:";
  // Unsigned, so that the shift below gives 0 to 15: a space becomes %20, the byte 0xC3 becomes
  // %C3.
  for (unsigned char c : path) {
    if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}
}  // namespace

int Db::OpenWith(const std::string& name, int flags, int busyMs) {
  Close();
  // SQLite usually hands out a handle even when opening fails; it stays in m_db, where Error can
  // read the reason, until the next Close.
  int rc = sqlite3_open_v2(name.c_str(), &m_db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_extended_result_codes(m_db, 0);
  sqlite3_busy_timeout(m_db, busyMs);
  return rc;
}

int Db::Open(const std::string& path, int busyMs) {
  return OpenWith(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, busyMs);
}

int Db::OpenReadOnly(const std::string& path, bool immutable) {
  return OpenWith(UriPath(path) + (immutable ? "?mode=ro&immutable=1" : "?mode=ro"),
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, kDefaultBusyMs);
}

void Db::Close() {
  if (m_db) sqlite3_close_v2(m_db);
  m_db = nullptr;
}

int Db::Exec(const char* sql) { return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); }

std::string Db::Error() const { return m_db ? sqlite3_errmsg(m_db) : "no database"; }

int Stmt::Prepare(sqlite3* db, const char* sql) {
  sqlite3_finalize(m_s);
  m_s = nullptr;
  return sqlite3_prepare_v2(db, sql, -1, &m_s, nullptr);
}

std::string Stmt::ColumnText(int i) const {
  // The text call comes first because it may convert the value, which changes the byte count.
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_s, i));
  int n = sqlite3_column_bytes(m_s, i);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

bool Backup(sqlite3* from, const std::string& to) {
  Db dest;
  if (dest.Open(to) != SQLITE_OK) return false;
  // A torn copy is only a lost backup, so it is not worth a sync per page.
  dest.Exec("PRAGMA synchronous=OFF");
  sqlite3_backup* b = sqlite3_backup_init(dest.get(), "main", from, "main");
  if (!b) return false;
  // -1 asks for all pages in one step, so any result but SQLITE_DONE means the copy is not
  // complete.
  const int rc = sqlite3_backup_step(b, -1);
  sqlite3_backup_finish(b);
  return rc == SQLITE_DONE;
}

}  // namespace engine::sql
