// The seal-making overlay: its phases on frame time, Finish reported once at about 2.2 s,
// the frame node never left visible, and no native-ad call at all with ads off.
#include <gtest/gtest.h>

#include <vector>

#include "content/templates/OverlayTemplates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtils.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/ui/GroupAlpha.h"
#include "system/scr_10_00_SealMakeLoadingCtrl.h"
#include "tests/system/OverlayFixture.h"

namespace {

using Ctl = scr_10_00_SealMakeLoadingCtrl;

class SealOverlayTest : public overlaytest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    rsrc->m_InstancePrf_LoadSealCtrl = {content::kLoadSealTemplate};
    // With the second native source in turn, every native-ad show moves the current source.
    UseGameLanguage("ja_JP.UTF-8");
    StartAds();
    results.clear();
  }
  std::vector<Ctl::eRESULT> results;
};

class SealOverlayAds : public SealOverlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SealOverlayAds, FinishComesOnceAfterAboutTwoPointTwoSeconds) {
  const bool adsOff = GetParam();
  info->_order_SetAdsDisable(adsOff);
  const auto nativeBefore = manager->m_eNowNative;
  engine::Ref<Ctl> c = Ctl::ShowSealMakeLoading([&](Ctl::eRESULT r) { results.push_back(r); });
  ASSERT_TRUE(c);
  EXPECT_EQ(c->m_CanvasGrp->Alpha(), 0.0f);
  RunFrames(1);
  EXPECT_FALSE(c->m_CMWindow->IsOwnActive());
  EXPECT_EQ(manager->m_eNowNative != nativeBefore, !adsOff) << "a native ad is shown only with ads on";
  RunFrames(29);  // 1 s: the loop animation plays at full alpha
  EXPECT_EQ(c->m_CanvasGrp->Alpha(), 1.0f);
  EXPECT_TRUE(c->m_LoopSeqObj->IsOwnActive());
  RunFrames(27);  // 1.9 s: the end animation took over
  EXPECT_FALSE(c->m_LoopSeqObj->IsOwnActive());
  EXPECT_TRUE(c->m_EndSeqObj->IsOwnActive());
  RunFrames(4);  // 2.03 s: still fading in the end animation
  EXPECT_TRUE(results.empty());
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 12)) << "by 2.43 s";
  EXPECT_EQ(results, std::vector<Ctl::eRESULT>{Ctl::eRESULT::Finish});
  RunFrames(1);
  EXPECT_FALSE(c);
  if (adsOff) {
    EXPECT_EQ(manager->m_eNowNative, nativeBefore) << "not even the hide at the end";
  }
}

INSTANTIATE_TEST_SUITE_P(All, SealOverlayAds, ::testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "AdsOff" : "AdsOn"); });

}  // namespace
