#include "platform/storage/PrefsDb.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/PrefsRows.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
bool IsDamage(int rc) { return rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB; }

fs::path WithSuffix(const fs::path& file, const char* suffix) {
  fs::path p = file;
  p += suffix;
  return p;
}

// SQLite makes its files with the default mode; the store holds the user's name.
void MakeFilesOwnerOnly(const fs::path& file) {
  MakeOwnerOnlyFile(file);
  std::error_code ec;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(WithSuffix(file, suffix), ec)) MakeOwnerOnlyFile(WithSuffix(file, suffix));
  }
}

constexpr size_t kMaxNamedKeys = 200;

std::string KeyList(const std::vector<std::string>& keys) {
  std::string out;
  for (size_t i = 0; i < keys.size() && i < kMaxNamedKeys; ++i) {
    if (i) out += ", ";
    out += keys[i];
  }
  if (keys.size() > kMaxNamedKeys) out += fmt::format(" and {} more", keys.size() - kMaxNamedKeys);
  return out;
}
}  // namespace

PrefsDb::Result PrefsDb::TryOpen(const fs::path& file, PrefMap* out) {
  if (out) out->clear();
  MakeFilesOwnerOnly(file);
  int rc = m_db.Open(file.string());
  auto fail = [&](int code, const char* step) {
    // Damage is an Error here; any other failure is told by the caller, which may still
    // read the file. Reopening for a save is retried at every save and says nothing.
    if (out) {
      if (IsDamage(code)) Log::Error("Preferences: {} failed on {}: {}", step, file.string(), m_db.Error());
      else Log::Warning("Preferences: {} failed on {}: {}", step, file.string(), m_db.Error());
    }
    CloseHandles();
    return IsDamage(code) ? Result::Damaged : Result::Failed;
  };
  if (rc != SQLITE_OK) return fail(rc, "open");
  // The journal mode read is the first access to the header, so garbage shows here.
  if ((rc = m_db.Exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc, "journal mode");
  if ((rc = m_db.Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "synchronous");
  if (out) {
    sql::Stmt check;
    if ((rc = check.Prepare(m_db.get(), "PRAGMA quick_check")) != SQLITE_OK) return fail(rc, "check");
    rc = check.Step();
    if (rc != SQLITE_ROW) return fail(rc, "check");
    if (check.ColumnText(0) != "ok") {
      Log::Error("Preferences: {} is damaged ({})", file.string(), check.ColumnText(0));
      CloseHandles();
      return Result::Damaged;
    }
  }
  rc = m_db.Exec(
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "value) WITHOUT ROWID");
  if (rc != SQLITE_OK) return fail(rc, "schema");
  // SQLite made the journal files just now, with its own default mode.
  MakeFilesOwnerOnly(file);
  if (out) {
    sql::Stmt rows;
    if ((rc = rows.Prepare(m_db.get(), "SELECT key, kind, value FROM prefs")) != SQLITE_OK) return fail(rc, "read");
    if ((rc = prefrows::Read(rows, *out)) != SQLITE_DONE) return fail(rc, "read");
  }
  if (!Prepare()) return fail(sqlite3_errcode(m_db.get()), "prepare");
  sqlite3_busy_timeout(m_db.get(), kCommitWaitMs);
  m_file = file;
  m_writable = true;
  return Result::Ok;
}

bool PrefsDb::TryOpenReadOnly(const fs::path& file, PrefMap& out) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return false;
  for (bool immutable : {false, true}) {
    out.clear();
    sql::Db db;
    sql::Stmt rows;
    if (db.OpenReadOnly(file.string(), immutable) != SQLITE_OK ||
        rows.Prepare(db.get(), "SELECT key, kind, value FROM prefs") != SQLITE_OK ||
        prefrows::Read(rows, out) != SQLITE_DONE) {
      continue;
    }
    m_file = file;
    m_writable = false;
    return true;
  }
  out.clear();
  return false;
}

void PrefsDb::Recover(const fs::path& file, PrefMap& out) {
  PrefMap kept = prefrows::Salvage(file);
  const size_t read = kept.size();
  std::vector<std::string> restored;
  for (auto& [key, value] : prefrows::ReadCopy(WithSuffix(file, kBackupSuffix))) {
    if (kept.try_emplace(key, value).second) restored.push_back(key);
  }
  std::sort(restored.begin(), restored.end());

  auto aside = files::MoveAside(file, "corrupt");
  std::error_code ec;
  if (fs::exists(WithSuffix(file, "-wal"), ec)) files::MoveAside(WithSuffix(file, "-wal"), "corrupt");
  fs::remove(WithSuffix(file, "-shm"), ec);
  if (!aside) fs::remove(file, ec);
  Log::Error("Preferences: the damaged database was moved to {}; {} entries could still be read from it",
             aside ? aside->string() : std::string("(could not move it)"), read);
  if (!restored.empty()) {
    Log::Error("Preferences: {} entries on damaged pages were lost and take their values from the last clean start: {}",
               restored.size(), KeyList(restored));
  } else {
    Log::Error("Preferences: entries on damaged pages, if any, were lost; no copy of a clean start knows them");
  }
  if (TryOpen(file, &out) != Result::Ok) {
    out = std::move(kept);  // played from memory: better than starting empty
    return;
  }
  std::vector<PrefChange> changes;
  std::vector<std::optional<PrefValue>> values;
  values.reserve(kept.size());
  changes.reserve(kept.size());
  for (auto& [key, value] : kept) {
    values.emplace_back(value);
    changes.push_back({&key, &values.back()});
  }
  if (!Apply(false, changes)) Log::Error("Preferences: the entries read from the damaged database could not be written");
  out = std::move(kept);
}

bool PrefsDb::Open(const fs::path& file, PrefMap& out) {
  Close();
  switch (TryOpen(file, &out)) {
    case Result::Ok:
      return true;
    case Result::Damaged:
      Recover(file, out);
      return IsOpen();
    case Result::Failed:
      if (!TryOpenReadOnly(file, out)) return false;
      Log::Warning("Preferences: {} can be read but not written; saves are kept and tried again", file.string());
      return true;
  }
  return false;
}

void PrefsDb::KeepCopy() {
  if (!CanWrite()) return;
  const fs::path copy = WithSuffix(m_file, kBackupSuffix);
  MakeOwnerOnlyFile(copy);
  if (!sql::Backup(m_db.get(), copy.string())) Log::Warning("Preferences: could not keep a copy in {}", copy.string());
}

bool PrefsDb::Prepare() {
  return m_upsert.Prepare(m_db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)") ==
             SQLITE_OK &&
         m_delete.Prepare(m_db.get(), "DELETE FROM prefs WHERE key = ?") == SQLITE_OK &&
         m_wipe.Prepare(m_db.get(), "DELETE FROM prefs") == SQLITE_OK;
}

void PrefsDb::CloseHandles() {
  m_upsert.Finalize();
  m_delete.Finalize();
  m_wipe.Finalize();
  m_db.Close();
}

void PrefsDb::Close() {
  CloseHandles();
  m_file.clear();
  m_writable = false;
}

bool PrefsDb::Apply(bool wipe, std::span<const PrefChange> changes) {
  if (!IsOpen()) return false;
  // A store read without write access: the folder or the disk may have come back.
  if (!CanWrite() && TryOpen(fs::path(m_file), nullptr) != Result::Ok) {
    Log::Warning("Preferences: the save was not written: {} cannot be written; it stays pending", m_file.string());
    return false;
  }
  if (m_db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
    Log::Warning("Preferences: the save was not written: {} ({}); it stays pending", m_db.Error(), m_file.string());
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
      else if (auto* f = std::get_if<float>(&*value)) s.BindInt(3, std::bit_cast<uint32_t>(*f));
      else s.BindStatic(3, std::get<std::string>(*value));
    }
    ok = s.Step() == SQLITE_DONE;
    s.Reset();
  }
  if (ok && m_db.Exec("COMMIT") == SQLITE_OK) {
    if (wipe) KeepCopy();
    return true;
  }
  Log::Warning("Preferences: the save was not written: {} ({}); it stays pending", m_db.Error(), m_file.string());
  m_db.Exec("ROLLBACK");
  return false;
}

}  // namespace engine
