/*
 * Serves reads from a table in memory that is filled from the database at opening, and lists
 * changed slots until a commit hands them over together. Keys declared protected bypass the table
 * and are answered by the protected store. Changes draw numbers from one process-wide counter,
 * which lets callers see whether a cached value still holds. When an open database refuses a
 * commit, the changes stay listed; without an open database they leave the list, while the values
 * stay readable.
 */
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <atomic>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/DataFolder.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::unique_ptr<Prefs>& Global() {
  static std::unique_ptr<Prefs> p;
  return p;
}
std::set<std::string, std::less<>>& ProtectedKeys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}
// Revisions come from one counter, so that no two stores ever show the same one.
std::atomic<uint64_t> g_lastRevision{0};
// Increments before returning, so the first revision is 1 and 0 stays free to mean an absent or
// protected key.
uint64_t NextRevision() { return ++g_lastRevision; }
// A declaration changes which store answers for a key, in every store at once.
std::atomic<uint64_t> g_protectedRevision{0};
// Protected declarations are configuration and survive the reset; the store does not.
ENGINE_STATICS_RESET([] { Prefs::CloseInstance(); });
}  // namespace

std::unique_ptr<Prefs> Prefs::Open(const fs::path& dataDir) {
  std::unique_ptr<Prefs> p(new Prefs());
  p->m_dir = dataDir;
  PrepareDataFolder(dataDir);
  PrefMap stored;
  // A failure here does not stop the opening: the store goes on in memory, and Commit reports
  // false while no database is open.
  if (!p->m_db.Open(dataDir / kDatabaseFile, stored)) {
    Log::Error("Preferences: no usable database in {}; changes will not be kept", dataDir.string());
  }
  p->m_slots.reserve(stored.size());
  for (auto& [key, value] : stored) p->m_slots.emplace(key, Slot{std::move(value), false, NextRevision()});
  p->m_protected.Open(dataDir / kProtectedFile);
  p->MoveProtectedOutOfDatabase();
  // Only now: the copy must not keep a secret that was just moved out.
  p->m_db.KeepCopyIfSound();
  return p;
}

std::unique_ptr<Prefs> Prefs::InMemory() {
  std::unique_ptr<Prefs> p(new Prefs());
  p->m_protected.OpenInMemory();
  return p;
}

Prefs& Prefs::Instance() {
  auto& g = Global();
  if (!g) {
    Log::Warning("Preferences used before a data folder was opened; keeping them in memory");
    g = InMemory();
  }
  return *g;
}

Prefs& Prefs::OpenInstance(const fs::path& dataDir) {
  // Commits and closes the old store before the next one opens, which may use the same folder.
  // References from earlier Instance calls end here.
  CloseInstance();
  Global() = Open(dataDir);
  return *Global();
}

void Prefs::CloseInstance() { Global().reset(); }

void Prefs::DeclareProtected(std::string key) {
  // Declaring a key again inserts nothing and moves no revision.
  if (ProtectedKeys().insert(std::move(key)).second) g_protectedRevision = NextRevision();
}
bool Prefs::IsProtected(std::string_view key) {
  auto& keys = ProtectedKeys();
  return !keys.empty() && keys.contains(key);
}
void Prefs::ClearProtectedDeclarations() {
  if (ProtectedKeys().empty()) return;
  ProtectedKeys().clear();
  g_protectedRevision = NextRevision();
}

Prefs::Prefs() : m_revision(NextRevision()) {}
void Prefs::Changed() { m_revision = NextRevision(); }
// A declaration reaches a store without touching it: with the store at 7 and a declaration at 9
// this gives 9, and the store's next change draws a higher number.
uint64_t Prefs::Revision() const { return std::max(m_revision, g_protectedRevision.load()); }

Prefs::~Prefs() { Close(); }

// Runs again from the destructor, where an already closed database leaves nothing to commit. The
// slots stay, so reads still work after a Close.
void Prefs::Close() {
  if (m_db.IsOpen()) {
    Commit();
    m_db.Close();
  }
  m_closed = true;
}

void Prefs::MarkDirty(SlotMap::value_type& s) {
  Changed();
  s.second.revision = m_revision;
  // A slot enters the list once however often it changes, so a commit writes just its latest
  // value.
  if (s.second.dirty) return;
  s.second.dirty = true;
  m_dirty.push_back(&s);
}

// A key written before it was declared protected leaves the database for good.
void Prefs::MoveProtectedOutOfDatabase() {
  for (auto& s : m_slots) {
    if (!s.second.value || !IsProtected(s.first)) continue;
    // A value already in the protected store wins over the one from the database.
    if (!m_protected.Find(s.first)) m_protected.Put(s.first, *s.second.value);
    s.second.value.reset();
    MarkDirty(s);
  }
  if (!m_dirty.empty()) Commit();
}

bool Prefs::Accept(std::string_view key, const char* what) const {
  const char* problem = nullptr;
  if (key.empty()) problem = "an empty key";
  else if (key.size() > kMaxKeyBytes) problem = "a key longer than 1024 bytes";
  else if (key.find('\0') != std::string_view::npos) problem = "a key with a NUL character";
  if (!problem) return true;
  Log::Warning("Preferences: {} refused for {}", what, problem);
  return false;
}

const PrefValue* Prefs::Find(std::string_view key) const {
  if (key.empty() || key.size() > kMaxKeyBytes) return nullptr;
  if (IsProtected(key)) return m_protected.Find(key);
  auto it = m_slots.find(key);
  // An erased slot that still awaits its commit counts as absent.
  return it == m_slots.end() || !it->second.value ? nullptr : &*it->second.value;
}

int32_t Prefs::Int(std::string_view key, int32_t def) const {
  auto* v = Find(key);
  auto* i = v ? std::get_if<int32_t>(v) : nullptr;
  return i ? *i : def;
}

float Prefs::Float(std::string_view key, float def) const {
  auto* v = Find(key);
  auto* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : def;
}

std::string Prefs::String(std::string_view key, std::string_view def) const {
  auto* v = Find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(def);
}

std::string_view Prefs::StringView(std::string_view key, std::string_view def) const {
  auto* v = Find(key);
  auto* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? std::string_view(*s) : def;
}

bool Prefs::Has(std::string_view key) const { return Find(key) != nullptr; }

const Prefs::Slot* Prefs::Unprotected(std::string_view key) const {
  if (key.empty() || key.size() > kMaxKeyBytes || IsProtected(key)) return nullptr;
  auto it = m_slots.find(key);
  return it == m_slots.end() || !it->second.value ? nullptr : &it->second;
}

// A slot at 5 that is read after a declaration at 8 gets a new number, say 9; later reads return 9
// until the next declaration or change.
uint64_t Prefs::RevisionOf(const Slot& s) {
  // A declaration since may have sent reads of the key elsewhere and back.
  if (s.revision <= g_protectedRevision.load()) s.revision = NextRevision();
  return s.revision;
}

uint64_t Prefs::KeyRevision(std::string_view key) const {
  const Slot* s = Unprotected(key);
  return s ? RevisionOf(*s) : 0;
}

std::string_view Prefs::StringView(std::string_view key, std::string_view def, uint64_t& revision) const {
  revision = 0;
  if (IsProtected(key)) return StringView(key, def);
  const Slot* s = Unprotected(key);
  if (!s) return def;
  revision = RevisionOf(*s);
  auto* text = std::get_if<std::string>(&*s->value);
  return text ? std::string_view(*text) : def;
}

bool Prefs::Store(std::string_view key, PrefValue value) {
  if (!Accept(key, "a value")) return false;
  if (IsProtected(key)) {
    Changed();
    return m_protected.Put(key, std::move(value));
  }
  auto it = m_slots.find(key);
  if (it == m_slots.end()) {
    it = m_slots.emplace(std::string(key), Slot{std::move(value), false}).first;
  } else {
    // An equal value of the same kind is no change; int 1 over float 1 is one, as the variant
    // compares kinds too. An erased slot is empty, so it never equals a value and is filled again.
    if (it->second.value == value) return true;
    it->second.value = std::move(value);
  }
  MarkDirty(*it);
  return true;
}

bool Prefs::Put(std::string_view key, int32_t value) { return Store(key, value); }
bool Prefs::Put(std::string_view key, float value) { return Store(key, value); }
bool Prefs::Put(std::string_view key, std::string_view value) {
  if (value.size() > kMaxStringBytes) {
    Log::Warning("Preferences: a string of {} bytes refused (limit {})", value.size(), kMaxStringBytes);
    return false;
  }
  return Store(key, std::string(value));
}

bool Prefs::Erase(std::string_view key) {
  if (!Accept(key, "an erase")) return false;
  if (IsProtected(key)) {
    Changed();
    return m_protected.Erase(key);
  }
  auto it = m_slots.find(key);
  if (it == m_slots.end() || !it->second.value) return true;
  // The slot stays, emptied, because Commit needs its key to delete the row.
  it->second.value.reset();
  MarkDirty(*it);
  return true;
}

void Prefs::ForgetChanges() {
  // The keys are copied and the pointer list is cleared before slots are erased, since the list
  // points into them.
  std::vector<std::string> erased;
  for (auto* s : m_dirty) {
    s->second.dirty = false;
    if (!s->second.value) erased.push_back(s->first);
  }
  m_dirty.clear();
  for (const auto& k : erased) m_slots.erase(k);
  m_wipe = false;
}

bool Prefs::Commit() {
  if (!m_db.IsOpen()) {
    // A memory store has nothing to write; a failed file cannot keep anything.
    if (!m_dir.empty() && !m_closed && HasUncommittedChanges()) {
      Log::Warning("Preferences: the save was not written: no usable database in {}", m_dir.string());
    }
    ForgetChanges();
    // True for a memory store, which has nothing to write; false when a folder was given but no
    // database is open.
    return m_dir.empty();
  }
  if (!HasUncommittedChanges()) return true;
  std::vector<PrefChange> changes;
  changes.reserve(m_dirty.size());
  for (auto* s : m_dirty) changes.push_back({&s->first, &s->second.value});
  if (!m_db.Apply(m_wipe, changes)) return false;  // kept for the next attempt
  ForgetChanges();
  return true;
}

bool Prefs::EraseAll() {
  Changed();
  // The dirty list points into the slots, so both are emptied together. m_wipe then stands for the
  // erase; if an open database refuses the commit it stays set, and later writes are applied after
  // the wipe.
  m_slots.clear();
  m_dirty.clear();
  m_wipe = true;
  bool secrets = m_protected.EraseAll();
  // Commit stands first in the condition, so it runs even when the protected store could not be
  // erased.
  return Commit() && secrets;
}

std::vector<PrefEntry> Prefs::Dump() const {
  std::vector<PrefEntry> out;
  out.reserve(m_slots.size());
  for (const auto& [key, slot] : m_slots) {
    // Protected keys are skipped even if written before they were declared.
    if (!slot.value || IsProtected(key)) continue;
    out.push_back({key, KindOf(*slot.value), PrefValueText(*slot.value)});
  }
  std::sort(out.begin(), out.end(), [](const PrefEntry& a, const PrefEntry& b) { return a.key < b.key; });
  return out;
}

}  // namespace engine
