#pragma once
// Thin RAII handles over the SQLite C API; errors are returned, never thrown.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::sql {

class Db {
 public:
  // How long a statement waits for another connection's lock before it reports busy.
  static constexpr int kDefaultBusyMs = 2000;

  Db() = default;
  ~Db() { Close(); }
  Db(const Db&) = delete;
  Db& operator=(const Db&) = delete;

  int Open(const std::string& path, int busyMs = kDefaultBusyMs);  // read-write, created if missing
  // Read only. `immutable` also skips locks and the journal: for a file in a folder
  // where neither can be made.
  int OpenReadOnly(const std::string& path, bool immutable);
  void Close();
  int Exec(const char* sql);
  std::string Error() const;
  sqlite3* get() const { return m_db; }
  explicit operator bool() const { return m_db != nullptr; }

 private:
  int OpenWith(const std::string& name, int flags, int busyMs);
  sqlite3* m_db = nullptr;
};

class Stmt {
 public:
  Stmt() = default;
  ~Stmt() { sqlite3_finalize(m_s); }
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  int Prepare(sqlite3* db, const char* sql);
  void Finalize() {
    sqlite3_finalize(m_s);
    m_s = nullptr;
  }
  explicit operator bool() const { return m_s != nullptr; }

  void BindText(int i, std::string_view v) {
    sqlite3_bind_text(m_s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
  }
  // The text must stay unchanged until the next Reset.
  void BindStatic(int i, std::string_view v) {
    sqlite3_bind_text(m_s, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
  }
  void BindInt(int i, int64_t v) { sqlite3_bind_int64(m_s, i, v); }
  int Step() { return sqlite3_step(m_s); }
  // Bindings stay; every caller rebinds all parameters.
  void Reset() { sqlite3_reset(m_s); }

  int ColumnType(int i) const { return sqlite3_column_type(m_s, i); }
  int64_t ColumnInt(int i) const { return sqlite3_column_int64(m_s, i); }
  // Text with embedded NULs kept: the length comes from sqlite3_column_bytes.
  std::string ColumnText(int i) const;

 private:
  sqlite3_stmt* m_s = nullptr;
};

// Copies every page of `from` into the file `to` with the online backup API.
bool Backup(sqlite3* from, const std::string& to);

}  // namespace engine::sql
