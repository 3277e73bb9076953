#include "platform/storage/PrefsDb.h"

#include <bit>
#include <limits>

#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
bool IsDamage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

// Floats are kept as their 32-bit pattern, so NaN payloads and -0 survive exactly.
int64_t EncodeFloat(float f) { return std::bit_cast<uint32_t>(f); }

std::optional<PrefValue> DecodeRow(PrefKind kind, const sql::Stmt& s) {
  const int type = s.ColumnType(2);
  switch (kind) {
    case PrefKind::Int: {
      if (type != SQLITE_INTEGER) return std::nullopt;
      int64_t v = s.ColumnInt(2);
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return std::nullopt;
      return PrefValue(static_cast<int32_t>(v));
    }
    case PrefKind::Float: {
      if (type != SQLITE_INTEGER) return std::nullopt;
      int64_t v = s.ColumnInt(2);
      if (v < 0 || v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
      return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(v)));
    }
    case PrefKind::String:
      if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
      return PrefValue(s.ColumnText(2));
  }
  return std::nullopt;
}
}  // namespace

PrefsDb::Result PrefsDb::TryOpen(const fs::path& file, PrefMap& out) {
  out.clear();
  int rc = m_db.Open(file.string());
  auto fail = [&](int code, const char* step) {
    Log::Error("Preferences: {} failed on {}: {}", step, file.string(), m_db.Error());
    Close();
    return IsDamage(code) ? Result::Damaged : Result::Failed;
  };
  if (rc != SQLITE_OK) return fail(rc, "open");
  // The journal mode read is the first access to the header, so garbage shows here.
  if ((rc = m_db.Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, "journal mode");
  if ((rc = m_db.Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "synchronous");
  {
    sql::Stmt check;
    if ((rc = check.Prepare(m_db.get(), "PRAGMA quick_check")) != SQLITE_OK) return fail(rc, "check");
    rc = check.Step();
    if (rc != SQLITE_ROW) return fail(rc, "check");
    if (check.ColumnText(0) != "ok") {
      Log::Error("Preferences: {} is damaged ({})", file.string(), check.ColumnText(0));
      Close();
      return Result::Damaged;
    }
  }
  rc = m_db.Exec(
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "value) WITHOUT ROWID");
  if (rc != SQLITE_OK) return fail(rc, "schema");
  sql::Stmt rows;
  if ((rc = rows.Prepare(m_db.get(), "SELECT key, kind, value FROM prefs")) != SQLITE_OK) return fail(rc, "read");
  while ((rc = rows.Step()) == SQLITE_ROW) {
    std::string key = rows.ColumnText(0);
    auto kind = PrefKindFromCode(rows.ColumnInt(1));
    std::optional<PrefValue> v = kind ? DecodeRow(*kind, rows) : std::nullopt;
    if (!v) {
      Log::Warning("Preferences: skipped the unreadable entry '{}'", key);
      continue;
    }
    out.emplace(std::move(key), std::move(*v));
  }
  if (rc != SQLITE_DONE) return fail(rc, "read");
  if (!Prepare()) return fail(sqlite3_errcode(m_db.get()), "prepare");
  return Result::Ok;
}

bool PrefsDb::Open(const fs::path& file, PrefMap& out) {
  Result r = TryOpen(file, out);
  if (r == Result::Damaged) {
    auto aside = files::MoveAside(file, "corrupt");
    std::error_code ec;
    fs::path wal = file, shm = file;
    wal += "-wal";
    shm += "-shm";
    if (fs::exists(wal, ec)) files::MoveAside(wal, "corrupt");
    fs::remove(shm, ec);
    Log::Error("Preferences: the damaged database was moved to {}; starting with empty preferences",
               aside ? aside->string() : std::string("(could not move it)"));
    if (!aside) fs::remove(file, ec);
    r = TryOpen(file, out);
  }
  return r == Result::Ok;
}

bool PrefsDb::Prepare() {
  return m_upsert.Prepare(m_db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)") ==
             SQLITE_OK &&
         m_delete.Prepare(m_db.get(), "DELETE FROM prefs WHERE key = ?") == SQLITE_OK &&
         m_wipe.Prepare(m_db.get(), "DELETE FROM prefs") == SQLITE_OK;
}

void PrefsDb::Close() {
  m_upsert.Finalize();
  m_delete.Finalize();
  m_wipe.Finalize();
  m_db.Close();
}

bool PrefsDb::Apply(bool wipe, std::span<const PrefChange> changes) {
  if (!m_db) return false;
  if (m_db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
    Log::Error("Preferences: cannot begin a commit: {}", m_db.Error());
    return false;
  }
  bool ok = true;
  if (wipe) {
    ok = m_wipe.Step() == SQLITE_DONE;
    m_wipe.Reset();
  }
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const std::optional<PrefValue>& value = *it->value;
    sql::Stmt& s = value ? m_upsert : m_delete;
    s.BindStatic(1, *it->key);
    if (value) {
      s.BindInt(2, static_cast<int>(KindOf(*value)));
      if (auto* i = std::get_if<int32_t>(&*value)) s.BindInt(3, *i);
      else if (auto* f = std::get_if<float>(&*value)) s.BindInt(3, EncodeFloat(*f));
      else s.BindStatic(3, std::get<std::string>(*value));
    }
    ok = s.Step() == SQLITE_DONE;
    s.Reset();
  }
  if (ok && m_db.Exec("COMMIT") == SQLITE_OK) return true;
  Log::Error("Preferences: commit failed: {}", m_db.Error());
  m_db.Exec("ROLLBACK");
  return false;
}

}  // namespace engine
