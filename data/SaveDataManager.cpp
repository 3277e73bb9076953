/*
 * Moves the live record of scr_GameDataInfo to and from a key-value store, and passes single
 * values straight through. CurrentStore decides which store is used: the one given to SetStore, or
 * else the game's. Load and Save also consult g_cache, which remembers what was last loaded or
 * saved, so that work with a known outcome can be left out. It relies on being told of loads,
 * saves and a replaced record.
 */
#include "data/SaveDataManager.h"

#include "data/StoredRecordCache.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/storage/Prefs.h"

namespace {

// Built without a preference store, so P() fetches engine::Prefs::Instance() at each call and not
// while statics are being set up.
SaveDataManager::PrefsStore g_gameStore;
SaveDataManager::Store* g_store = nullptr;
StoredRecordCache g_cache;
ENGINE_STATICS_RESET([] {
  // Null selects g_gameStore again. The cache is emptied with it, as its contents describe an
  // earlier store and record.
  g_store = nullptr;
  g_cache.Clear();
});

scr_GameDataInfo* Owner() { return scr_GameDataInfo::refacc.Get(); }

}  // namespace

engine::Prefs& SaveDataManager::PrefsStore::P() { return m_prefs ? *m_prefs : engine::Prefs::Instance(); }

int32_t SaveDataManager::PrefsStore::GetInt(std::string_view key, int32_t def) { return P().Int(key, def); }
float SaveDataManager::PrefsStore::GetFloat(std::string_view key, float def) { return P().Float(key, def); }
std::string SaveDataManager::PrefsStore::GetString(std::string_view key, std::string_view def) {
  return P().String(key, def);
}
std::string_view SaveDataManager::PrefsStore::GetStringView(std::string_view key, std::string_view def) {
  return P().StringView(key, def);
}
void SaveDataManager::PrefsStore::SetInt(std::string_view key, int32_t value) { P().Put(key, value); }
void SaveDataManager::PrefsStore::SetFloat(std::string_view key, float value) { P().Put(key, value); }
void SaveDataManager::PrefsStore::SetString(std::string_view key, std::string_view value) { P().Put(key, value); }
bool SaveDataManager::PrefsStore::Commit() { return P().Commit(); }
bool SaveDataManager::PrefsStore::DeleteAll() { return P().EraseAll(); }
uint64_t SaveDataManager::PrefsStore::Revision() { return P().Revision(); }
uint64_t SaveDataManager::PrefsStore::KeyRevision(std::string_view key) { return P().KeyRevision(key); }
std::string_view SaveDataManager::PrefsStore::GetStringViewWithRevision(std::string_view key, std::string_view def,
                                                                        uint64_t& revision) {
  return P().StringView(key, def, revision);
}

// The store is borrowed, not owned: it has to live until another one or null is set.
void SaveDataManager::SetStore(Store* store) { g_store = store; }
SaveDataManager::Store& SaveDataManager::CurrentStore() { return g_store ? *g_store : g_gameStore; }

void SaveDataManager::Initialize() {
  if (scr_GameDataInfo* o = Owner()) {
    // Run the other way round, the start-up record would replace the values just loaded.
    o->_StartUpDataSet();
    Load();
  }
}

void SaveDataManager::Load() {
  scr_GameDataInfo* o = Owner();
  if (!o || !o->m_AtachUGDI) return;
  Store& store = CurrentStore();
  // True means the live record already is what a load would give, so the read is skipped.
  if (g_cache.LoadGives(store, *o->m_AtachUGDI)) return;
  o->Load();
  g_cache.Loaded(store, *o->m_AtachUGDI);
}

void SaveDataManager::LiveRecordReplaced() { g_cache.RecordReplaced(); }

void SaveDataManager::Save() {
  // Taken outside the record check because the commit at the end runs with or without a record,
  // which also covers values put in through SetInt and its siblings.
  Store& store = CurrentStore();
  scr_GameDataInfo* o = Owner();
  if (o && o->m_AtachUGDI) {
    // Over a store still holding the last save only what changed since is written. Reads
    // see what was written whether or not the commit succeeds, so the copy holds either way.
    if (auto* stored = g_cache.SavedIn(store)) {
      // The cache is told only when this returns true; otherwise it stays as it was.
      if (o->SetSaveDataChangedFrom(*stored)) g_cache.Resaved(store);
    } else {
      // Announced before the record is written and completed by Saved afterwards, which receives
      // the record.
      g_cache.WholeSaveBegins();
      o->SetSaveData();
      g_cache.Saved(store, *o->m_AtachUGDI);
    }
  }
  // A failed commit stays pending; the store's own Warning names the cause.
  store.Commit();
}

void SaveDataManager::DeleteAll() {
  // Erasing comes second, so nothing the reset might have stored survives it.
  if (scr_GameDataInfo* o = Owner()) o->_StartUpDataSet();
  CurrentStore().DeleteAll();
}

// These setters bypass the live record and do not commit; Save does.
void SaveDataManager::SetInt(std::string_view key, int32_t value) { CurrentStore().SetInt(key, value); }
void SaveDataManager::SetFloat(std::string_view key, float value) { CurrentStore().SetFloat(key, value); }
void SaveDataManager::SetString(std::string_view key, std::string_view value) {
  CurrentStore().SetString(key, value);
}
int32_t SaveDataManager::GetInt(std::string_view key, int32_t def) { return CurrentStore().GetInt(key, def); }
float SaveDataManager::GetFloat(std::string_view key, float def) { return CurrentStore().GetFloat(key, def); }
std::string SaveDataManager::GetString(std::string_view key, std::string_view def) {
  return CurrentStore().GetString(key, def);
}
std::string_view SaveDataManager::GetStringView(std::string_view key, std::string_view def) {
  return CurrentStore().GetStringView(key, def);
}
uint64_t SaveDataManager::KeyRevision(std::string_view key) { return CurrentStore().KeyRevision(key); }
std::string_view SaveDataManager::GetStringView(std::string_view key, std::string_view def, uint64_t& revision) {
  return CurrentStore().GetStringViewWithRevision(key, def, revision);
}
