/*
 * Reads preference rows out of SQLite into a map, through one step loop that checks each value's
 * stored type against its kind. A damaged file is scanned from both ends of the key order and
 * gives whatever could be read, while a kept copy counts only when it was read to its end. A bad
 * row is skipped and the scan goes on; a step error ends it.
 */
#include "platform/storage/PrefsRows.h"

#include <bit>
#include <limits>

#include "platform/core/Log.h"

namespace engine::prefrows {
namespace {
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
      // Kept as the 32-bit pattern, so NaN payloads and -0 survive exactly.
      if (type != SQLITE_INTEGER) return std::nullopt;
      int64_t v = s.ColumnInt(2);
      // The pattern is stored as an unsigned number: -0.0f is 2147483648, which the Int range
      // above would refuse.
      if (v < 0 || v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
      return PrefValue(std::bit_cast<float>(static_cast<uint32_t>(v)));
    }
    case PrefKind::String:
      if (type != SQLITE_TEXT && type != SQLITE_BLOB) return std::nullopt;
      return PrefValue(s.ColumnText(2));
  }
  return std::nullopt;
}

// Reads until the end or the first error; the keys seen stop the second scan where the
// first one has been.
int Scan(sql::Db& db, const char* sql, PrefMap& out) {
  sql::Stmt rows;
  int rc = rows.Prepare(db.get(), sql);
  if (rc != SQLITE_OK) return rc;
  PrefMap part;
  rc = Read(rows, part);
  // Rows read before an error are kept too, and try_emplace leaves a key from an earlier scan as
  // it was.
  for (auto& [k, v] : part) out.try_emplace(k, std::move(v));
  return rc;
}
}  // namespace

int Read(sql::Stmt& rows, PrefMap& out) {
  int rc;
  while ((rc = rows.Step()) == SQLITE_ROW) {
    std::string key = rows.ColumnText(0);
    auto kind = PrefKindFromCode(rows.ColumnInt(1));
    std::optional<PrefValue> v = kind ? DecodeRow(*kind, rows) : std::nullopt;
    if (!v) {
      Log::Warning("Preferences: skipped the unreadable entry '{}'", key);
      continue;
    }
    out.insert_or_assign(std::move(key), std::move(*v));
  }
  return rc;
}

PrefMap Salvage(const std::filesystem::path& file) {
  PrefMap out;
  sql::Db db;
  if (db.OpenReadOnly(file.string(), false) != SQLITE_OK) return out;
  if (Scan(db, "SELECT key, kind, value FROM prefs ORDER BY key", out) == SQLITE_DONE) return out;
  // With keys a to f and damage at d, the first scan gives a, b, c and this one f, e.
  Scan(db, "SELECT key, kind, value FROM prefs ORDER BY key DESC", out);
  return out;
}

PrefMap ReadCopy(const std::filesystem::path& file) {
  PrefMap out;
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return out;
  sql::Db db;
  if (db.OpenReadOnly(file.string(), false) != SQLITE_OK) return out;
  // All or nothing: a partial copy would pass for a complete set of rows.
  if (Scan(db, "SELECT key, kind, value FROM prefs", out) != SQLITE_DONE) out.clear();
  return out;
}

}  // namespace engine::prefrows
