/*
 * Keeps preference rows in one SQLite file and still finds values when that file is damaged,
 * foreign, empty or not writable. Open uses the result of TryOpen to decide whether to use the
 * file, replace it, recover it or just read it. Lost rows are filled in from a copy beside the
 * file, which is renewed after a sound start and when an erasing commit leaves the table empty.
 * Apply writes a batch in one transaction, after reopening a store that was only readable. When it
 * fails, the caller must keep the batch and offer it again.
 */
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
  // Appends to the whole name: "prefs.sqlite" gives "prefs.sqlite-wal", the name SQLite uses for
  // its log.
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

// Why an opened file is not a preference store, or nullptr. A file with no tables at
// all is a new store.
const char* ForeignSchema(sql::Db& db) {
  sql::Stmt objects;
  if (objects.Prepare(db.get(), "SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite%'") != SQLITE_OK) {
    return "unreadable";
  }
  std::optional<std::string> type;
  bool others = false;
  while (objects.Step() == SQLITE_ROW) {
    if (objects.ColumnText(1) == "prefs") type = objects.ColumnText(0);
    else others = true;
  }
  // Without a prefs object, any other one marks a foreign file. Next to a proper prefs table other
  // objects are tolerated.
  if (!type) return others ? "of another schema" : nullptr;
  if (*type == "view") return "a view in place of its table";
  if (*type != "table") return "of another schema";
  sql::Stmt columns;
  if (columns.Prepare(db.get(), "SELECT name FROM pragma_table_info('prefs') ORDER BY cid") != SQLITE_OK) {
    return "of another schema";
  }
  std::string names;
  while (columns.Step() == SQLITE_ROW) names += columns.ColumnText(0) + ",";
  return names == "key,kind,value," ? nullptr : "of another schema";
}
}  // namespace

// With out set this is a full open that checks the file, judges its schema and reads the rows.
// With null it regains write access for a save: the caller already holds the rows, so check,
// schema test and read are skipped.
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
  // In WAL mode FULL syncs the log at each commit, so that a finished commit survives a power cut.
  if ((rc = m_db.Exec("PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(rc, "synchronous");
  if (out) {
    sql::Stmt check;
    if ((rc = check.Prepare(m_db.get(), "PRAGMA quick_check")) != SQLITE_OK) return fail(rc, "check");
    rc = check.Step();
    if (rc != SQLITE_ROW) return fail(rc, "check");
    // quick_check answers with the single row "ok" for a sound file and otherwise with
    // descriptions of the damage.
    if (check.ColumnText(0) != "ok") {
      Log::Error("Preferences: {} is damaged ({})", file.string(), check.ColumnText(0));
      CloseHandles();
      return Result::Damaged;
    }
    check.Finalize();
    if ((m_foreign = ForeignSchema(m_db))) {
      CloseHandles();
      return Result::Foreign;
    }
  }
  // The value column has no declared type, so SQLite stores numbers and text as bound. The primary
  // key is what makes INSERT OR REPLACE overwrite a key's row.
  rc = m_db.Exec(
      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
      "value) WITHOUT ROWID");
  if (rc != SQLITE_OK) return fail(rc, "schema");
  // SQLite made the journal files just now, with its own default mode.
  MakeFilesOwnerOnly(file);
  if (out) {
    sql::Stmt rows;
    if ((rc = rows.Prepare(m_db.get(), "SELECT key, kind, value FROM prefs")) != SQLITE_OK) return fail(rc, "read");
    // SQLITE_DONE means the rows were read to the end; another code is a failure, even if some
    // rows arrived.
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
  // Tries plain read-only first, then immutable, where SQLite takes no locks. Each try starts with
  // an empty map, as a failed one may have left rows behind.
  for (bool immutable : {false, true}) {
    out.clear();
    sql::Db db;
    sql::Stmt rows;
    if (db.OpenReadOnly(file.string(), immutable) != SQLITE_OK ||
        rows.Prepare(db.get(), "SELECT key, kind, value FROM prefs") != SQLITE_OK ||
        prefrows::Read(rows, out) != SQLITE_DONE) {
      continue;
    }
    // The connection above is local and ends with this call; Apply needs the path to reopen the
    // file for writing.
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
    // A salvaged value wins; the copy adds just the keys that are missing, and those are reported
    // by name.
    if (kept.try_emplace(key, value).second) restored.push_back(key);
  }
  std::sort(restored.begin(), restored.end());

  auto aside = files::MoveAside(file, "corrupt");
  std::error_code ec;
  // The old log goes aside too, so the new database does not meet it under its own name. The -shm
  // file is only an index of the log and can be deleted.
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
  if (!WriteAll(kept)) Log::Error("Preferences: the entries read from the damaged database could not be written");
  out = std::move(kept);
}

bool PrefsDb::WriteAll(const PrefMap& rows) {
  std::vector<PrefChange> changes;
  std::vector<std::optional<PrefValue>> values;
  // The changes point at elements of values, so it must not reallocate while it grows. Reserving
  // the full size first ensures that.
  values.reserve(rows.size());
  changes.reserve(rows.size());
  for (auto& [key, value] : rows) {
    values.emplace_back(value);
    changes.push_back({&key, &values.back()});
  }
  return Apply(false, changes);
}

// A store without rows of its own takes the copy's; the player is told only when
// something was there to lose.
void PrefsDb::Restore(const fs::path& file, PrefMap& out, const char* what, const std::optional<fs::path>& aside,
                      bool tellWithoutCopy) {
  const fs::path copy = WithSuffix(file, kBackupSuffix);
  PrefMap rows = prefrows::ReadCopy(copy);
  const std::string moved = aside ? fmt::format(" (moved to {})", aside->string()) : std::string();
  if (rows.empty()) {
    if (tellWithoutCopy) {
      Log::Error("Preferences: {} was {}{}; no copy of a clean start exists, so a new store was started", file.string(),
                 what, moved);
    }
    return;
  }
  // Without an open store the rows are still handed out, and the player goes on with them in
  // memory.
  const bool written = IsOpen() && WriteAll(rows);
  Log::Error("Preferences: {} was {}{}; {} entries were restored from the copy of the last clean start {}{}",
             file.string(), what, moved, rows.size(), copy.string(), written ? "" : ", but could not be written");
  out = std::move(rows);
}

// Moves a file that is not a store out of the way and starts a new one in its place.
void PrefsDb::Replace(const fs::path& file, PrefMap& out, const char* what) {
  CloseHandles();
  std::error_code ec;
  auto aside = files::MoveAside(file, "corrupt");
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(WithSuffix(file, suffix), ec);
  out.clear();
  // If the file could not be moved, opening would only meet it again, so the store stays closed
  // and runs from memory.
  if (aside) TryOpen(file, &out);
  Restore(file, out, what, aside, true);
}

bool PrefsDb::Open(const fs::path& file, PrefMap& out) {
  Close();
  m_sound = false;
  std::error_code ec;
  const auto status = fs::status(file, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    Replace(file, out, fs::is_directory(status) ? "a directory" : "not a file");
    return IsOpen();
  }
  // Noted before TryOpen, which creates a missing file and gives an empty one its table.
  const char* before = !fs::exists(status) ? "missing" : fs::file_size(file, ec) == 0 ? "empty (0 bytes)" : nullptr;
  switch (TryOpen(file, &out)) {
    case Result::Ok:
      // Only a store that opens with rows counts as sound. An empty one must not overwrite the
      // copy, since it is about to be refilled from it.
      if (!out.empty()) {
        m_sound = true;
        return true;
      }
      Restore(file, out, before ? before : "without entries", std::nullopt, false);
      return true;
    case Result::Foreign:
      Replace(file, out, m_foreign);
      return IsOpen();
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

void PrefsDb::KeepCopyIfSound() {
  if (m_sound) KeepCopy();
}

void PrefsDb::KeepCopy() {
  if (!CanWrite()) return;
  const fs::path copy = WithSuffix(m_file, kBackupSuffix);
  MakeOwnerOnlyFile(copy);
  if (!sql::Backup(m_db.get(), copy.string())) Log::Warning("Preferences: could not keep a copy in {}", copy.string());
}

bool PrefsDb::Prepare() {
  // The chain stops at the first failure, so the error code TryOpen then reads belongs to that
  // statement.
  return m_upsert.Prepare(m_db.get(), "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)") ==
             SQLITE_OK &&
         m_delete.Prepare(m_db.get(), "DELETE FROM prefs WHERE key = ?") == SQLITE_OK &&
         m_wipe.Prepare(m_db.get(), "DELETE FROM prefs") == SQLITE_OK &&
         m_any.Prepare(m_db.get(), "SELECT 1 FROM prefs LIMIT 1") == SQLITE_OK;
}

bool PrefsDb::IsEmpty() {
  // The query yields a row if there is one. An error counts as not empty, so it cannot cause the
  // copy to be overwritten.
  const bool empty = m_any.Step() == SQLITE_DONE;
  m_any.Reset();
  return empty;
}

void PrefsDb::CloseHandles() {
  // Statements go before the connection, because SQLite does not fully close one that still has
  // statements. m_file is left alone, so a failed reopen can be tried again at the next save.
  m_upsert.Finalize();
  m_delete.Finalize();
  m_wipe.Finalize();
  m_any.Finalize();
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
  // IMMEDIATE takes the write lock now, so a lock held elsewhere shows before any row is touched.
  if (m_db.Exec("BEGIN IMMEDIATE") != SQLITE_OK) {
    Log::Warning("Preferences: the save was not written: {} ({}); it stays pending", m_db.Error(), m_file.string());
    return false;
  }
  bool ok = true;
  bool erases = wipe;
  // The wipe goes first, so values stored after an EraseAll survive it.
  if (wipe) {
    ok = m_wipe.Step() == SQLITE_DONE;
    m_wipe.Reset();
  }
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const std::optional<PrefValue>& value = *it->value;
    sql::Stmt& s = value ? m_upsert : m_delete;
    erases |= !value;
    s.BindStatic(1, *it->key);
    if (value) {
      s.BindInt(2, static_cast<int>(KindOf(*value)));
      // A float is stored as its bit pattern and so comes back exactly: 1.5f is 0x3fc00000, stored
      // as 1069547520.
      if (auto* i = std::get_if<int32_t>(&*value)) s.BindInt(3, *i);
      else if (auto* f = std::get_if<float>(&*value)) s.BindInt(3, std::bit_cast<uint32_t>(*f));
      else s.BindStatic(3, std::get<std::string>(*value));
    }
    ok = s.Step() == SQLITE_DONE;
    s.Reset();
  }
  if (ok && m_db.Exec("COMMIT") == SQLITE_OK) {
    // What the player erased must not come back from the copy.
    if (erases && IsEmpty()) KeepCopy();
    return true;
  }
  Log::Warning("Preferences: the save was not written: {} ({}); it stays pending", m_db.Error(), m_file.string());
  // Undoes the changes that did succeed, so the batch is written whole or not at all.
  m_db.Exec("ROLLBACK");
  return false;
}

}  // namespace engine
