#pragma once
// The preference store: 32-bit ints, floats and strings by key, in SQLite in the data
// folder. Reads see every Put at once; Commit makes all changes durable in one
// transaction. Keys declared protected go to ProtectedStore instead, whoever asks.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/storage/PrefsDb.h"
#include "platform/storage/ProtectedStore.h"

namespace engine {

class Prefs {
 public:
  static constexpr size_t kMaxKeyBytes = 1024;
  static constexpr size_t kMaxStringBytes = size_t(16) << 20;
  static constexpr const char* kDatabaseFile = "prefs.sqlite";
  static constexpr const char* kProtectedFile = "protected.bin";

  // Opens the store of a data folder (created owner-only if missing). Never fails:
  // without a usable file the store keeps values in memory only and Commit reports
  // false. A file that can be read but not written (read-only folder, full disk, a lock
  // held elsewhere) is read; a failed Commit keeps every change pending (Warning) and
  // the next one writes them all.
  static std::unique_ptr<Prefs> Open(const std::filesystem::path& dataDir);
  // A store that keeps nothing on disk.
  static std::unique_ptr<Prefs> InMemory();

  // The game's store. Until OpenInstance it is an in-memory one (with a Warning).
  static Prefs& Instance();
  static Prefs& OpenInstance(const std::filesystem::path& dataDir);
  // Commits and drops the game's store (orderly quit, test reset).
  static void CloseInstance();

  // Protected keys are process-wide and declared at start-up.
  static void DeclareProtected(std::string key);
  static bool IsProtected(std::string_view key);
  static void ClearProtectedDeclarations();

  ~Prefs();
  Prefs(const Prefs&) = delete;
  Prefs& operator=(const Prefs&) = delete;

  // The default for an absent key, a refused key, or a value of another kind.
  int32_t Int(std::string_view key, int32_t def = 0) const;
  float Float(std::string_view key, float def = 0.0f) const;
  std::string String(std::string_view key, std::string_view def = {}) const;
  // The same without a copy: valid until the next change to the store.
  std::string_view StringView(std::string_view key, std::string_view def = {}) const;
  bool Has(std::string_view key) const;

  // False (with a Warning) for a refused key or value: empty key, key with NUL or
  // longer than kMaxKeyBytes, string longer than kMaxStringBytes. NUL inside a string
  // value is kept.
  bool Put(std::string_view key, int32_t value);
  bool Put(std::string_view key, float value);
  bool Put(std::string_view key, std::string_view value);
  bool Put(std::string_view key, const char* value) { return Put(key, std::string_view(value ? value : "")); }
  bool Put(std::string_view key, const std::string& value) { return Put(key, std::string_view(value)); }
  // Say which kind is meant: Put(k, 1.5f) or Put(k, int32_t(b)).
  bool Put(std::string_view key, double) = delete;
  bool Put(std::string_view key, bool) = delete;
  bool Erase(std::string_view key);

  // Writes every change since the last commit in one transaction.
  bool Commit();
  // Erases every key and every protected entry, and commits.
  bool EraseAll();
  // Commits and closes the file; later calls work on memory only.
  void Close();

  // Unprotected entries sorted by key (protected values are never listed).
  std::vector<PrefEntry> Dump() const;
  bool HasUncommittedChanges() const { return m_wipe || !m_dirty.empty(); }
  // Moves with every change of what reads would give (writes that change a value,
  // erases, protected declarations) and never comes back: two equal revisions of one
  // store mean nothing was read differently in between. Never 0, and no two stores
  // share one.
  uint64_t Revision() const;
  // The same for one key: moves with every write that changes its value (and with
  // protected declarations), never comes back, and no two keys or stores share one, so
  // an equal revision means the same value as before. 0 for an absent or protected key.
  uint64_t KeyRevision(std::string_view key) const;
  // StringView and KeyRevision in one look-up.
  std::string_view StringView(std::string_view key, std::string_view def, uint64_t& revision) const;
  bool IsPersistent() const { return m_db.IsOpen(); }
  const std::filesystem::path& Folder() const { return m_dir; }

 private:
  Prefs();
  void Changed();
  bool Accept(std::string_view key, const char* what) const;
  void MoveProtectedOutOfDatabase();
  bool Store(std::string_view key, PrefValue value);
  const PrefValue* Find(std::string_view key) const;

  // An erased key stays as an empty slot until the commit writes the erase, so one
  // table serves reads and change tracking. Slot addresses are stable (node-based).
  struct Slot {
    std::optional<PrefValue> value;
    bool dirty = false;
    mutable uint64_t revision = 0;  // renewed when read after a protected declaration
  };
  using SlotMap = std::unordered_map<std::string, Slot, KeyHash, std::equal_to<>>;
  void MarkDirty(SlotMap::value_type& s);
  // The slot of a key that holds a value and is not protected; none otherwise.
  const Slot* Unprotected(std::string_view key) const;
  static uint64_t RevisionOf(const Slot& s);
  // After a commit (or for a store that cannot write): no change is pending.
  void ForgetChanges();

  std::filesystem::path m_dir;  // empty for a memory store
  PrefsDb m_db;
  SlotMap m_slots;
  std::vector<SlotMap::value_type*> m_dirty;
  bool m_wipe = false;
  bool m_closed = false;  // by Close: memory only from then on, by intent
  uint64_t m_revision;
  ProtectedStore m_protected;
};

}  // namespace engine
