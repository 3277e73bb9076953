// Leaving the gift box in the booted game: home waits on the upload, which may answer
// only after the gift scene is gone; its SUCC writes the gift keys and lets home in, its
// FAIL writes nothing. An emptied box clears the new mark and saves on the way out.
#include <gtest/gtest.h>

#include <string>

#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Find.h"
#include "platform/net/Reachability.h"
#include "screens/scr_10_09_GiftController.h"
#include "tests/system/SystemBaseFixture.h"

namespace {
using Gift = scr_10_09_GiftController;
using GiftData = scr_GiftInfo::OneGiftDATA_I;
using Access = scr_00_10_BackEndAccessManager;
using engine::net::Network;
using engine::net::NetworkReach;

class GiftControllerBack : public sysbasetest::SystemBaseTest {
 protected:
  void SetUp() override {
    SystemBaseTest::SetUp();
    Network::SetOverride(NetworkReach::LocalNetwork);
    BootToTitle();
    if (!Access::refacc) engine::Node::Create("scr_00_10_BackEndAccessManager")->Add<Access>();
    RunFrames(1);
    info->_order_SetAdsDisable(true);
  }
  void TearDown() override {
    Network::SetOverride(std::nullopt);
    SystemBaseTest::TearDown();
  }
  Gift* OpenBox(int gifts) {
    auto& held = scr_GameDataInfo::Get_AtachUGDI()->m_data_HaveGifts;
    held.clear();
    for (int i = 0; i < gifts; ++i) {
      held.push_back(std::make_shared<GiftData>(7 + i, scr_GameDataInfo::eItemTYPE::Pigment, i, 3, LanguageCommonData::eMSG_LIST::GIFT_PLAY_DAILY));
    }
    info->_order_SetGiftNewMark(true);
    scr_00_00_SystemBaseControl::_RequestToGift();
    Gift* g = nullptr;
    EXPECT_TRUE(RunUntil([&] { return (g = engine::FindFirst<Gift>()) && !engine::Exists<zorvFadeControl>(); }, 300));
    return g;
  }
  bool HomeIn() const { return engine::FindActiveByName("scn_01_00_HomeBaseControl") != nullptr; }
};

// The upload is held (its manager stepped no more) until the gift scene has been unloaded.
TEST_F(GiftControllerBack, AnUploadAnsweringAfterTheSceneIsGoneStillWritesTheKeysAndLetsHomeIn) {
  Gift* g = OpenBox(2);
  ASSERT_NE(g, nullptr);
  engine::Node* access = Access::refacc->node();
  access->Activate(false);
  prefs->EraseAll();
  g->_OnClickButton_Back();
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<Gift>(); }, 300));
  RunFrames(60);
  EXPECT_TRUE(engine::Exists<zorvFadeControl>());  // home is still black
  EXPECT_FALSE(prefs->Has("Gift_0"));
  access->Activate(true);
  ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
  EXPECT_TRUE(prefs->Has("Gift_0"));
  EXPECT_TRUE(prefs->Has("Gift_1"));
  EXPECT_TRUE(Traced("gift upload SUCC"));
}

TEST_F(GiftControllerBack, AFailedUploadWritesNoGiftKeyAndKeepsTheWait) {
  auto check = std::make_shared<zorvFadeControl::InWaitCHECK_I>("BackEnd PlayerDataUplord");
  prefs->EraseAll();
  Gift::_BackEndAccessExitResultCallBackFunc(check, static_cast<int>(Access::eRESULT::FAIL));
  EXPECT_FALSE(check->m_IsCheckOK);
  EXPECT_FALSE(prefs->Has("Gift_0"));
  EXPECT_FALSE(prefs->Has("GiftNum"));
  Gift::_BackEndAccessExitResultCallBackFunc(check, static_cast<int>(Access::eRESULT::SUCC));
  EXPECT_TRUE(check->m_IsCheckOK);
}

TEST_F(GiftControllerBack, AnEmptyBoxClearsTheNewMarkAndSavesBeforeTheUpload) {
  Gift* g = OpenBox(0);
  ASSERT_NE(g, nullptr);
  Access::refacc->node()->Activate(false);
  g->_OnClickButton_Back();
  EXPECT_FALSE(info->_order_GetGiftNewMark());
  EXPECT_EQ(Pref("GiftNew"), 0);
  EXPECT_TRUE(Access::IsExec());
}

}  // namespace
