#pragma once
// Stores for tests of the save gateway: one that passes every call on to another (tests
// override what they watch), and one that owns an in-memory preference store.
#include <memory>
#include <string>
#include <string_view>

#include "data/SaveDataManager.h"
#include "platform/storage/Prefs.h"

namespace savetest {

class ForwardingStore : public SaveDataManager::Store {
 public:
  explicit ForwardingStore(SaveDataManager::Store& inner) : m_inner(inner) {}
  int32_t GetInt(std::string_view k, int32_t d) override { return m_inner.GetInt(k, d); }
  float GetFloat(std::string_view k, float d) override { return m_inner.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override { return m_inner.GetString(k, d); }
  std::string_view GetStringView(std::string_view k, std::string_view d) override {
    return m_inner.GetStringView(k, d);
  }
  void SetInt(std::string_view k, int32_t v) override { m_inner.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { m_inner.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { m_inner.SetString(k, v); }
  bool Commit() override { return m_inner.Commit(); }
  bool DeleteAll() override { return m_inner.DeleteAll(); }
  uint64_t Revision() override { return m_inner.Revision(); }
  uint64_t KeyRevision(std::string_view k) override { return m_inner.KeyRevision(k); }

 private:
  SaveDataManager::Store& m_inner;
};

// An in-memory preference store and the gateway's store over it.
struct MemoryPrefs {
  std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
  SaveDataManager::PrefsStore prefsStore{prefs.get()};
};

}  // namespace savetest
