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
  // How long a commit waits for a lock held by another connection: well under a frame.
  static constexpr int kCommitWaitMs = 4;
  static constexpr const char* kBackupSuffix = ".last-good";

  // Opens or creates the file and reads every row into `out`. A damaged file keeps every
  // row that can still be read (the rest from the copy of the last clean open) and is
  // moved aside (Error naming the lost keys). A file that can be read but not written
  // is read, and writing is tried again at each Apply. False when nothing could be read
  // or made.
  bool Open(const std::filesystem::path& file, PrefMap& out);
  void Close();
  bool IsOpen() const { return !m_file.empty(); }
  bool CanWrite() const { return bool(m_db) && m_writable; }

  // One transaction: every row erased first when `wipe`, then the changes. False (with
  // a Warning) when the file is busy, read-only or full; nothing is written then.
  bool Apply(bool wipe, std::span<const PrefChange> changes);
  // Copies the file beside it (online backup): what a damaged store is mended from.
  // Taken once the store is known good; refreshed after a wipe so erased data stay gone.
  void KeepCopy();

 private:
  enum class Result { Ok, Damaged, Failed };
  Result TryOpen(const std::filesystem::path& file, PrefMap* out);
  bool TryOpenReadOnly(const std::filesystem::path& file, PrefMap& out);
  void Recover(const std::filesystem::path& file, PrefMap& out);
  bool Prepare();
  void CloseHandles();

  std::filesystem::path m_file;  // empty: closed
  bool m_writable = false;
  sql::Db m_db;
  sql::Stmt m_upsert, m_delete, m_wipe;
};

}  // namespace engine
