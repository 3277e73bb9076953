// The loading overlays: the alternation of the native-ad variants, the auto-closing
// overlay with its banner hand-back, the look following the fade, and the progress display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/OverlayTemplates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtils.h"
#include "framework/zorvPlayableDirector.h"
#include "online/AdMobNative.h"
#include "online/AdmobNativeImage.h"
#include "platform/core/Find.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/Content.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "system/scr_10_00_LoadBase01Control.h"
#include "system/scr_10_00_LoadMoveControl.h"
#include "tests/system/OverlayFixture.h"

namespace {

using Load = scr_10_00_LoadBaseControl;
using Move = scr_10_00_LoadMoveControl;
using CM = Load::eNATIVE_CM_TYPE;

// Checks the loading overlays from creation to removal, with the ads manager, its banner and its
// native ad around them. SetUp fills in the four overlay templates, and the tests create overlays
// through the static _Instantiate functions. A plain overlay stays idle until _Kick starts its
// fade, and setting m_FadeIN_Enable lets a covered one go; the self-closing kind does both on its
// own. Tests hold overlays in engine references, which turn false on destruction, to see when one
// has gone.
class LoadOverlayTest : public overlaytest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    rsrc->m_InstancePrf_LoadBaseCtrl = {content::kLoadBaseTemplate};
    rsrc->m_InstancePrf_LoadMoveCtrl = {content::kLoadMoveTemplate};
    rsrc->m_InstancePrf_LoadMove01Ctrl = {content::kLoadMove01Template};
    rsrc->m_InstancePrf_LoadBase01Ctrl = {content::kLoadBase01Template};
    UsePlayableDirector();
  }
  // Which template an overlay came from: 0 plain, 1 first native variant, 2 second.
  static int Variant(Load* o) {
    const std::string& n = o->node()->Name();
    // The names are compared by prefix, since an instance's name can carry a suffix. The second
    // variant is tried first, so that it is not taken for the first should its name merely extend
    // the first's.
    if (n.rfind(content::kLoadMove01Template, 0) == 0) return 2;
    if (n.rfind(content::kLoadMoveTemplate, 0) == 0) return 1;
    return 0;
  }
};

TEST_F(LoadOverlayTest, NativeAdVariantsAlternateAndPlainRequestsDoNotCount) {
  StartAds();
  std::vector<int> got;
  // The four native requests are the first, third, fourth and sixth, and they get variants 1, 2,
  // 1, 2. The two NONE requests get 0 and leave the alternation where it was. PICT yields 1 the
  // first time and 2 the last, so the requested type does not pick the variant.
  for (CM t : {CM::PICT, CM::NONE, CM::MOVIE, CM::RANDOM, CM::NONE, CM::PICT}) {
    Load* o = Load::_Instantiate(t, false);
    ASSERT_NE(o, nullptr);
    got.push_back(Variant(o));
    // Plain overlays fail this cast and are skipped; for the others the movie flag must agree with
    // the template that was used.
    if (auto* m = dynamic_cast<Move*>(o)) {
      EXPECT_EQ(m->m_bIsMovie, Variant(o) == 2);
    }
  }
  EXPECT_EQ(got, (std::vector<int>{1, 0, 2, 1, 0, 2}));
}

TEST_F(LoadOverlayTest, WithAdsOffEveryRequestIsPlainAndDoesNotCloseItself) {
  StartAds();
  info->_order_SetAdsDisable(true);
  Load* o = Load::_Instantiate(CM::PICT, true);
  EXPECT_EQ(Variant(o), 0);
  EXPECT_EQ(dynamic_cast<Move*>(o), nullptr);
  // The alternation counter must not move for a request that ads-off turned into a plain overlay.
  EXPECT_EQ(Load::m_movCheckCnt, 0);
  engine::Ref<Load> keep = o;
  // The overlay was requested as self-closing. A second of frames would show it starting by itself
  // if the ads-off case had not dropped that.
  RunFrames(30);
  EXPECT_EQ(keep->m_CtrlStatus, 0) << "idle until kicked";
}

TEST_F(LoadOverlayTest, TheLookFollowsTheFadeAndTheColourKeepsItsAlpha) {
  Load* o = Load::_Instantiate(CM::NONE, false);
  o->_SetFadeColor(engine::Color{1.0f, 0.5f, 0.25f, 0.75f});
  // An exact comparison works here because 0.75 has an exact binary form; the faded alpha below is
  // compared with float tolerance.
  EXPECT_EQ(o->m_AtachImage_BG->GetColor().a, 0.75f);
  o->_Kick(0.25f, 0.5f);
  RunFrames(2);
  EXPECT_FLOAT_EQ(o->m_AtachCanvasGroup->Alpha(), 0.5f);
}

// The native ad on the overlay's own panel: with ads on its headline, body and button
// show the stand-in's ad inside the screen once the overlay covers it, and the manager's
// panel is back when the overlay goes; with ads off no panel shows.
TEST_F(LoadOverlayTest, TheNativeAdShowsOnTheOverlaysOwnPanelAndNotWithAdsOff) {
  AdsManager& m = StartAds();
  AdMobNative* native = m.GetAdMobNative();
  ASSERT_TRUE(RunUntil([&] { return native->m_NativeAd != nullptr; }, 60));
  const engine::ads::NativeAd& ad = *native->m_NativeAd;
  // With an empty headline the text comparison below could pass on a panel that was never filled.
  ASSERT_FALSE(ad.Headline().empty());
  // The manager's own panel is remembered now, because the overlay swaps in its own and must put
  // this one back.
  AdmobNativeImage* own = native->m_AdmobNativeImage.Get();
  engine::Ref<Move> o = dynamic_cast<Move*>(Load::_Instantiate(CM::PICT, false));
  ASSERT_TRUE(o);
  o->_Kick(0.1f, 0.1f);
  // The panel is checked once the overlay is opaque, since the ad is due only when the screen is
  // covered.
  ASSERT_TRUE(RunUntil([&] { return o->m_AtachCanvasGroup->Alpha() >= 1.0f; }, 20));
  AdmobNativeImage* panel = o->m_AtachNativeImage.Get();
  ASSERT_TRUE(panel);
  EXPECT_EQ(native->m_AdmobNativeImage.Get(), panel);
  const engine::Vec2 screen = engine::ui::UiSystem::Current().ScreenSize();
  for (engine::ui::Text* t : {panel->m_TitleText.Get(), panel->m_BodylineText.Get(), panel->m_CallToActionText.Get()}) {
    SCOPED_TRACE(t->node()->Name());
    EXPECT_TRUE(t->node()->IsActiveInTree());
    const auto at = engine::ui::NodeScreenCenter(t->node());
    ASSERT_TRUE(at.has_value());
    // The comparison is strict and looks at the centre alone: a text may overlap the edge, but its
    // middle must be on the screen.
    EXPECT_TRUE(at->x > 0 && at->y > 0 && at->x < screen.x && at->y < screen.y);
  }
  EXPECT_EQ(panel->m_TitleText->GetText(), ad.Headline());
  EXPECT_EQ(panel->m_BodylineText->GetText(), ad.Body());
  EXPECT_EQ(panel->m_CallToActionText->GetText(), ad.CallToAction());
  EXPECT_TRUE(panel->m_AdBadgeImage->node()->IsActiveInTree());
  EXPECT_FLOAT_EQ(panel->m_CanvasGroup->Alpha(), 1.0f);
  // Lets the covered overlay fade away; the manager's panel is compared after the reference has
  // emptied, as the hand-back belongs to the removal.
  o->m_FadeIN_Enable = true;
  ASSERT_TRUE(RunUntil([&] { return !o; }, 30));
  EXPECT_EQ(native->m_AdmobNativeImage.Get(), own);

  info->_order_SetAdsDisable(true);
  Load* plain = Load::_Instantiate(CM::PICT, false);
  plain->_Kick(0.1f, 0.1f);
  RunFrames(10);
  // Looks at every native panel found in the scene, the manager's as well as any on an overlay, so
  // an ad showing in the wrong place fails too.
  for (AdmobNativeImage* p : engine::FindAll<AdmobNativeImage>()) EXPECT_FALSE(p->node()->IsActiveInTree());
}

// Until the player has answered the consent questions no ad is requested, so a loading
// overlay's native panel stays hidden; the answer brings the ad to the next overlay.
TEST_F(LoadOverlayTest, TheNativePanelStaysHiddenUntilTheConsentIsAnswered) {
  AdsManager& m = MakeManager();
  utils->m_RefAdsManager = &m;
  RunFrames(30);
  // Kicks an overlay and waits for full cover, returning false if that takes more than 20 frames.
  // Both overlays go through it, so the consent answer is what differs between them.
  const auto covered = [this](engine::Ref<Move>& o) {
    o->_Kick(0.1f, 0.1f);
    return RunUntil([&] { return o->m_AtachCanvasGroup->Alpha() >= 1.0f; }, 20);
  };
  engine::Ref<Move> before = dynamic_cast<Move*>(Load::_Instantiate(CM::PICT, false));
  ASSERT_TRUE(before);
  ASSERT_TRUE(covered(before));
  // A few extra frames give a panel that wrongly appears after covering time to show up.
  RunFrames(5);
  EXPECT_EQ(Requests(engine::ads::AdKind::Native), 0);
  ASSERT_TRUE(before->m_AtachNativeImage);
  EXPECT_FALSE(before->m_AtachNativeImage->node()->IsActiveInTree());
  before->m_FadeIN_Enable = true;
  // The first overlay must be gone before the second is made, or two would compete for the
  // manager's panel.
  ASSERT_TRUE(RunUntil([&] { return !before; }, 30));

  m.SetSetting(false, AdsManager::eCOUNTRY_LIST::GERMANY, 30);
  RunUntilMain();
  ASSERT_TRUE(RunUntil([&] { return m.GetAdMobNative()->m_NativeAd != nullptr; }, 60));
  engine::Ref<Move> after = dynamic_cast<Move*>(Load::_Instantiate(CM::PICT, false));
  ASSERT_TRUE(after);
  ASSERT_TRUE(covered(after));
  EXPECT_TRUE(after->m_AtachNativeImage->node()->IsActiveInTree());
}

struct AutoCase {
  const char* name;
  bool touch;       // a touch begins half a second after the fade-out ended
  // Both the state set before the overlay opens and the one expected after it: a banner that was
  // hidden must not be switched on by the hand-back.
  bool bannerShown;
};
void PrintTo(const AutoCase& c, std::ostream* os) { *os << c.name; }

const AutoCase kAutoCases[] = {{"Timed", false, true}, {"Touched", true, true}, {"BannerHidden", false, false}};

class AutoClosingOverlay : public LoadOverlayTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoClosingOverlay, WaitsTwoSecondsOrATouchAndHandsTheBannerBack) {
  const AutoCase& c = GetParam();
  AdsManager& m = StartAds();
  if (c.bannerShown) m.m_AdmobBanner->ShowBanner();
  engine::Ref<Move> o = dynamic_cast<Move*>(Load::_Instantiate(CM::PICT, true));
  ASSERT_TRUE(o);
  bool outEnd = false;
  // No _Kick is called here; the overlay starts its own fade. The handler is added before any
  // frame runs, so the end of the fade-out cannot be missed.
  o->m_FadeControlEventHandler += [&](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
    if (e == zorvFadeControl::eFadeEvent::FadeOutEND) outEnd = true;
  };
  ASSERT_TRUE(RunUntil([&] { return outEnd; }, 20));
  EXPECT_FALSE(m.m_AdmobBanner->m_IsVisible);
  RunFrames(15);
  if (c.touch) engine::input::Touches::InjectPress(0, {100, 100});
  // Without a touch, 15 + 40 = 55 frames have passed since black, just short of the 60 that make 2
  // s, so the overlay must still wait. With a touch, two frames are enough to start the fade-in.
  RunFrames(c.touch ? 2 : 40);
  EXPECT_EQ(o->m_FadeIN_Enable, c.touch) << "still black before 2 s without a touch";
  if (c.touch) engine::input::Touches::InjectRelease(0, {100, 100});
  // The untouched overlay gets 35 more frames, 90 in total, for the rest of the wait and the fade;
  // the touched one needs the fade alone.
  ASSERT_TRUE(RunUntil([&] { return !o; }, c.touch ? 15 : 35));
  EXPECT_EQ(m.m_AdmobBanner->m_IsVisible, c.bannerShown);
}

INSTANTIATE_TEST_SUITE_P(All, AutoClosingOverlay, ::testing::ValuesIn(kAutoCases),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(LoadOverlayTest, ProgressShowsTheWholeNumberAndTheBarFraction) {
  scr_10_00_LoadBase01Control* o = scr_10_00_LoadBase01Control::_Instantiate();
  ASSERT_NE(o, nullptr);
  engine::Node* num = engine::Node::Create("Num", o->node());
  // The node is inactive while the number control is added and given its digit count, so the
  // control starts with its settings in place.
  num->Activate(false);
  num->Add<engine::ui::RectLayout>();
  o->m_AtachNumCtrl_Progress = num->Add<scr_10_00_CmnNumBaseControl>();
  o->m_AtachNumCtrl_Progress->NumOfDigits = 3;
  num->Activate(true);
  RunFrames(1);
  o->SetProgress(99.7f);
  RunFrames(1);
  // 99.7 is cut to 99, not rounded to 100, so the display does not claim completion early, while
  // the bar keeps the fraction: 99.7 / 100 = 0.997.
  EXPECT_EQ(o->m_AtachNumCtrl_Progress->m_iNumber, 99);
  EXPECT_FLOAT_EQ(o->m_AtachRectT_BarProgress->node()->LocalScale().x, 0.997f);
}

TEST_F(LoadOverlayTest, CloudsComeInOnceThenLoopUntilEnded) {
  scr_10_00_LoadBase01Control* o = scr_10_00_LoadBase01Control::_Instantiate();
  RunFrames(1);
  o->CloudStart();
  EXPECT_FALSE(o->IsCloudLP());
  ASSERT_TRUE(RunUntil([&] { return o->IsCloudLP(); }, 40));
  EXPECT_TRUE(o->m_AtachPD_LP->IsPlaying());
  o->CloudEnd();
  // CloudEnd lets go of the current director at once, without waiting for a frame.
  EXPECT_FALSE(o->m_Ppd);
  RunFrames(90);
  // Ending the clouds does not reset this flag: it is still true three seconds later, so it says
  // that the loop was reached, not that it is still running.
  EXPECT_TRUE(o->IsCloudLP());
}

}  // namespace
