// A headless start loads the save data once, when the backend switch starts, before the
// start-up machine reaches state 0.
#include "tests/data/ForwardingStore.h"
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;

namespace {

// The fixture's store, counting reads of a key only a whole load reads.
class CountingStore final : public savetest::ForwardingStore {
 public:
  using ForwardingStore::ForwardingStore;
  int32_t GetInt(std::string_view k, int32_t d) override {
    if (k == "GiftNum") ++loads;
    return ForwardingStore::GetInt(k, d);
  }
  int loads = 0;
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
