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
  // moved aside (Error naming the lost keys). A store that is missing, empty, not a
  // file, of another schema or whose table is a view takes the copy's rows when the copy
  // has any (one Error naming the file); with no copy a missing or empty one is simply
  // new. A file that can be read but not written is read, and writing is tried again at
  // each Apply. False when nothing could be read or made.
  bool Open(const std::filesystem::path& file, PrefMap& out);
  void Close();
  bool IsOpen() const { return !m_file.empty(); }
  bool CanWrite() const { return bool(m_db) && m_writable; }

  // One transaction: every row erased first when `wipe`, then the changes. False (with
  // a Warning) when the file is busy, read-only or full; nothing is written then.
  bool Apply(bool wipe, std::span<const PrefChange> changes);
  // Copies the file beside it (online backup): what a damaged store is mended from.
  // Taken only from a store that opened with rows and passed its check, so an empty or
  // mended store never replaces a good copy; refreshed when a commit leaves the table
  // empty (a wipe, the last erase) so erased data stay gone.
  void KeepCopyIfSound();

 private:
  enum class Result { Ok, Damaged, Foreign, Failed };
  Result TryOpen(const std::filesystem::path& file, PrefMap* out);
  bool TryOpenReadOnly(const std::filesystem::path& file, PrefMap& out);
  void Recover(const std::filesystem::path& file, PrefMap& out);
  void Replace(const std::filesystem::path& file, PrefMap& out, const char* what);
  void Restore(const std::filesystem::path& file, PrefMap& out, const char* what,
               const std::optional<std::filesystem::path>& aside, bool tellWithoutCopy);
  bool WriteAll(const PrefMap& rows);
  bool IsEmpty();
  void KeepCopy();
  bool Prepare();
  void CloseHandles();

  std::filesystem::path m_file;  // empty: closed
  bool m_writable = false;
  bool m_sound = false;           // opened with rows and passed its check
  const char* m_foreign = "";     // why TryOpen answered Foreign
  sql::Db m_db;
  sql::Stmt m_upsert, m_delete, m_wipe, m_any;
};

}  // namespace engine
