/*
 * Carries one SQLite statement from preparing through binding and stepping to reading columns. A
 * failed prepare leaves a null handle, on which binds do nothing and Next and Run return false, so
 * calls can be chained untested. Columns are to be read after Next has returned true.
 */
#include "platform/backend/SqlStatement.h"

namespace engine::backend {

SqlStatement::SqlStatement(sqlite3* db, const char* sql) {
  m_rc = db ? sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) : SQLITE_MISUSE;
  if (m_rc != SQLITE_OK) {
    sqlite3_finalize(m_stmt);
    m_stmt = nullptr;
  }
}

SqlStatement& SqlStatement::Text(int i, std::string_view v) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as TokenHash's result may be
  // gone before the step.
  if (m_stmt) sqlite3_bind_text(m_stmt, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  return *this;
}

SqlStatement& SqlStatement::Int(int i, int64_t v) {
  if (m_stmt) sqlite3_bind_int64(m_stmt, i, v);
  return *this;
}

SqlStatement& SqlStatement::Blob(int i, crypto::ByteView v) {
  // A zero-length blob still binds as a blob, not as NULL.
  static const uint8_t kEmpty = 0;
  if (m_stmt) {
    sqlite3_bind_blob(m_stmt, i, v.empty() ? &kEmpty : v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  return *this;
}

bool SqlStatement::Next() {
  if (!m_stmt) return false;
  m_rc = sqlite3_step(m_stmt);
  return m_rc == SQLITE_ROW;
}

bool SqlStatement::Run() {
  while (Next()) {
  }
  return m_rc == SQLITE_DONE;
}

std::string SqlStatement::ColText(int c) const {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, c));
  // Asked for after the text, whose conversion can change the size.
  int n = sqlite3_column_bytes(m_stmt, c);
  return p ? std::string(p, static_cast<size_t>(n)) : std::string();
}

crypto::Bytes SqlStatement::ColBlob(int c) const {
  const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(m_stmt, c));
  int n = sqlite3_column_bytes(m_stmt, c);
  return p ? crypto::Bytes(p, p + n) : crypto::Bytes();
}

}  // namespace engine::backend
