// A headless start loads the save data once, when the backend switch starts, before the
// start-up machine reaches state 0.
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;

namespace {

// The fixture's store, counting reads of a key only a whole load reads.
class CountingStore final : public SaveDataManager::Store {
 public:
  explicit CountingStore(SaveDataManager::Store& inner) : m_inner(inner) {}
  int32_t GetInt(std::string_view k, int32_t d) override {
    if (k == "GiftNum") ++loads;
    return m_inner.GetInt(k, d);
  }
  float GetFloat(std::string_view k, float d) override { return m_inner.GetFloat(k, d); }
  std::string GetString(std::string_view k, std::string_view d) override { return m_inner.GetString(k, d); }
  void SetInt(std::string_view k, int32_t v) override { m_inner.SetInt(k, v); }
  void SetFloat(std::string_view k, float v) override { m_inner.SetFloat(k, v); }
  void SetString(std::string_view k, std::string_view v) override { m_inner.SetString(k, v); }
  bool Commit() override { return m_inner.Commit(); }
  bool DeleteAll() override { return m_inner.DeleteAll(); }
  int loads = 0;

 private:
  SaveDataManager::Store& m_inner;
};

}  // namespace

TEST_F(SystemBaseTest, SaveDataIsLoadedOnceBeforeTheStartUpMachineReachesStateZero) {
  CountingStore counting(store);
  SaveDataManager::SetStore(&counting);
  prefs->Put("TermsOfService", int32_t(1));
  prefs->Put("GDPR_Etc", int32_t(1));
  Boot();
  int atZero = -1;
  ASSERT_TRUE(RunUntil([&] {
    if (Base().m_priv_CtrlStatus == 0 && atZero < 0) atZero = counting.loads;
    return atZero >= 0;
  }, 60));
  EXPECT_EQ(atZero, 1);
  RunFrames(120);
  EXPECT_EQ(counting.loads, 1);
  SaveDataManager::SetStore(&store);
}
