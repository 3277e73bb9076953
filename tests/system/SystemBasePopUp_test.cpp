// The pop-up bookkeeping of the system base against the stand-in pop-up screens, which
// report that they have opened as soon as they start.
#include "tests/system/SystemBaseFixture.h"

using sysbasetest::SystemBaseTest;
using Ctl = scr_00_00_SystemBaseControl;
using ID = Ctl::ePOPUPWINDOWID;

namespace {
class SystemBasePopUpTest : public SystemBaseTest {
 protected:
  void SetUp() override {
    SystemBaseTest::SetUp();
    BootToTitle();
  }
  bool Open(ID id, std::function<void()> closed = nullptr) { return Base()._ppwctrl_ReqOpenWindow(id, std::move(closed)); }
  bool OpenedAs(ID id) {
    return RunUntil([&] { return Base().m_ppwctrl_NowPopupWindow == id; }, 30);
  }
  bool Has(const std::string& line) {
    auto t = SysTrace();
    return std::find(t.begin(), t.end(), line) != t.end();
  }
};
}  // namespace

TEST_F(SystemBasePopUpTest, EachIdOpensItsSceneAndOthersAreRefusedWithoutChange) {
  const std::pair<ID, const char*> cases[] = {{ID::OPTION, "scn_10_02_Option"}, {ID::HINT, "scn_10_03_Hint"},
                                              {ID::SHOP, "scn_10_04_Shop"},     {ID::RECORD, "scn_10_05_Record"},
                                              {ID::PIGLIST, "scn_10_06_PigList"}};
  for (auto [id, scene] : cases) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Open(id));
    EXPECT_EQ(Base().m_ppwctrl_NowPopupWindow, ID::PPWLOADING);
    ASSERT_TRUE(OpenedAs(id));
    EXPECT_TRUE(Has(std::string("load ") + scene));
  }
  for (ID bad : {ID::NONE, ID::PPWLOADING}) {
    EXPECT_FALSE(Open(bad));
    EXPECT_EQ(Base().m_ppwctrl_NowPopupWindow, ID::PIGLIST);
  }
}

TEST_F(SystemBasePopUpTest, HintReplacingOptionUnloadsOptionOnceOpenWithoutItsClosedAction) {
  int optionClosed = 0, hintClosed = 0;
  ASSERT_TRUE(Open(ID::OPTION, [&] { ++optionClosed; }));
  ASSERT_TRUE(OpenedAs(ID::OPTION));
  ASSERT_TRUE(Open(ID::HINT, [&] { ++hintClosed; }));
  EXPECT_EQ(Base().m_ppwctrl_ReqClosePPWID, ID::OPTION);
  EXPECT_FALSE(Has("unload scn_10_02_Option"));
  // A request while HINT loads is refused and keeps the pending close.
  EXPECT_FALSE(Open(ID::SHOP));
  EXPECT_EQ(Base().m_ppwctrl_ReqClosePPWID, ID::OPTION);
  ASSERT_TRUE(OpenedAs(ID::HINT));
  EXPECT_TRUE(Has("unload scn_10_02_Option"));
  EXPECT_EQ(optionClosed, 0);
  EXPECT_EQ(Base().m_ppwctrl_ReqClosePPWID, ID::NONE);
  // HINT starts to close, then its closing animation ends: its action runs once.
  Base()._ppwctrl_SetNowPopupWindowId(ID::NONE);
  Base()._ppwctrl_CallCloseWindow(ID::HINT, 0);
  Base()._ppwctrl_CallCloseWindow(ID::HINT, 0);
  EXPECT_EQ(hintClosed, 1);
  EXPECT_TRUE(Has("unload scn_10_03_Hint"));
}

// Whatever pop-up is on screen, the one that replaces it unloads its scene, the last id of
// the range (the pig list) included.
TEST_F(SystemBasePopUpTest, EveryPopUpOnScreenIsUnloadedWhenAnotherReplacesIt) {
  const std::tuple<ID, const char*, ID> cases[] = {{ID::OPTION, "scn_10_02_Option", ID::HINT},
                                                   {ID::RECORD, "scn_10_05_Record", ID::SHOP},
                                                   {ID::PIGLIST, "scn_10_06_PigList", ID::OPTION}};
  for (auto [first, scene, next] : cases) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(Open(first));
    ASSERT_TRUE(OpenedAs(first));
    ASSERT_TRUE(Open(next));
    EXPECT_EQ(Base().m_ppwctrl_ReqClosePPWID, first);
    ASSERT_TRUE(OpenedAs(next));
    EXPECT_TRUE(Has(std::string("unload ") + scene));
    Base()._ppwctrl_SetNowPopupWindowId(ID::NONE);
  }
}
