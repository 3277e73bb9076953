#include "platform/storage/Sqlite.h"

namespace engine::sql {

int Db::Open(const std::string& path) {
  Close();
  int rc = sqlite3_open_v2(path.c_str(), &m_db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_extended_result_codes(m_db, 0);
  sqlite3_busy_timeout(m_db, 2000);
  return rc;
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
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_s, i));
  int n = sqlite3_column_bytes(m_s, i);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

}  // namespace engine::sql
