#pragma once
// The SQLite file behind Prefs: one table of (key, kind, value), WAL, synchronous=FULL.
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/storage/PrefValue.h"
#include "platform/storage/Sqlite.h"

namespace engine {

// Hashed with lookup by string_view: a Put costs one probe per table, not a tree walk.
struct KeyHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using PrefMap = std::unordered_map<std::string, PrefValue, KeyHash, std::equal_to<>>;

// One change to write: a value, or nullopt to erase the key.
struct PrefChange {
  const std::string* key;
  const std::optional<PrefValue>* value;
};

class PrefsDb {
 public:
  // Opens or creates the file and reads every row into `out`. A damaged file is moved
  // aside and a fresh one made (Error logged). False when no file could be used.
  bool Open(const std::filesystem::path& file, PrefMap& out);
  void Close();
  bool IsOpen() const { return bool(m_db); }

  // One transaction: every row erased first when `wipe`, then the changes.
  bool Apply(bool wipe, std::span<const PrefChange> changes);

 private:
  enum class Result { Ok, Damaged, Failed };
  Result TryOpen(const std::filesystem::path& file, PrefMap& out);
  bool Prepare();

  sql::Db m_db;
  sql::Stmt m_upsert, m_delete, m_wipe;
};

}  // namespace engine
