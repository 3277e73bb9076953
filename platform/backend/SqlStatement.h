#pragma once
// One prepared SQLite statement with text, integer and blob parameters. Every value
// from outside goes through a bound parameter.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::backend {

class SqlStatement {
 public:
  SqlStatement(sqlite3* db, const char* sql);
  ~SqlStatement() { sqlite3_finalize(m_stmt); }
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool Ok() const { return m_stmt != nullptr; }
  SqlStatement& Text(int i, std::string_view v);
  SqlStatement& Int(int i, int64_t v);
  SqlStatement& Blob(int i, crypto::ByteView v);

  // True while rows come; Rc() tells SQLITE_DONE from an error afterwards.
  bool Next();
  // Runs to the end: true on SQLITE_DONE.
  bool Run();
  int Rc() const { return m_rc; }
  bool IsConstraintFailure() const { return (m_rc & 0xff) == SQLITE_CONSTRAINT; }

  std::string ColText(int c) const;
  int64_t ColInt(int c) const { return sqlite3_column_int64(m_stmt, c); }
  crypto::Bytes ColBlob(int c) const;

 private:
  sqlite3_stmt* m_stmt = nullptr;
  int m_rc = SQLITE_OK;
};

}  // namespace engine::backend
