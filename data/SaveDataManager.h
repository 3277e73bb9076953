#pragma once
// The gateway between the save record and the preference store: Save writes every value
// of the live record under its own key and commits, Load reads them back.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {
class Prefs;
}

class SaveDataManager {
 public:
  // The key-value store behind the record. The game's preference store unless a test or
  // a benchmark puts another in its place.
  class Store {
   public:
    virtual ~Store() = default;
    virtual int32_t GetInt(std::string_view key, int32_t def) = 0;
    virtual float GetFloat(std::string_view key, float def) = 0;
    virtual std::string GetString(std::string_view key, std::string_view def) = 0;
    // The same without a copy where the store can: valid until the next call to it.
    virtual std::string_view GetStringView(std::string_view key, std::string_view def) {
      m_lastString = GetString(key, def);
      return m_lastString;
    }
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool Commit() = 0;
    // Every key, also those of other parts of the game.
    virtual bool DeleteAll() = 0;
    // Changes whenever a read could give something else; 0 when the store cannot tell.
    virtual uint64_t Revision() { return 0; }
    // The same for one key: equal revisions mean the same value, no two keys share one;
    // 0 when the store cannot tell.
    virtual uint64_t KeyRevision(std::string_view) { return 0; }
    // GetStringView and KeyRevision in one call.
    virtual std::string_view GetStringViewWithRevision(std::string_view key, std::string_view def,
                                                       uint64_t& revision) {
      revision = KeyRevision(key);
      return GetStringView(key, def);
    }

   private:
    std::string m_lastString;
  };

  // A store over a preference store; none means the game's one (engine::Prefs::Instance).
  class PrefsStore final : public Store {
   public:
    explicit PrefsStore(engine::Prefs* prefs = nullptr) : m_prefs(prefs) {}
    int32_t GetInt(std::string_view key, int32_t def) override;
    float GetFloat(std::string_view key, float def) override;
    std::string GetString(std::string_view key, std::string_view def) override;
    std::string_view GetStringView(std::string_view key, std::string_view def) override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool Commit() override;
    bool DeleteAll() override;
    uint64_t Revision() override;
    uint64_t KeyRevision(std::string_view key) override;
    std::string_view GetStringViewWithRevision(std::string_view key, std::string_view def,
                                               uint64_t& revision) override;

   private:
    engine::Prefs& P();
    engine::Prefs* m_prefs;
  };

  // None puts the game's preference store back.
  static void SetStore(Store* store);
  static Store& CurrentStore();

  // Start-up record, then every stored value read over it.
  static void Initialize();
  // A load or save whose outcome the store already holds (nothing written or changed
  // since the last one) is skipped; the save still commits.
  static void Load();
  // The owner's live record was replaced by another one.
  static void LiveRecordReplaced();
  static void Save();
  // Start-up record, then every key of the store erased; writes nothing back.
  static void DeleteAll();

  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  // Valid until the next call to the store.
  static std::string_view GetStringView(std::string_view key, std::string_view defaultValue = {});
  static uint64_t KeyRevision(std::string_view key);
  static std::string_view GetStringView(std::string_view key, std::string_view defaultValue, uint64_t& revision);
};
