// The framework service: screen fit, black bars, the start-up white screen.
#include "framework/zorvUtils.h"

#include <gtest/gtest.h>

#include "framework/zorvSceneManager.h"
#include "online/AdsManager.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "tests/support/EngineFixture.h"

namespace {

// Checks the framework service on a hand-built copy of its node tree. Build sets the screen size,
// makes the tree inactive, fills in the bars and then activates it, so the service starts with
// complete fields. The tests then read the camera size, the bar sizes and the alpha of the white
// image to see what the service has done.
class UtilsTest : public wftest::EngineTest {
 protected:
  // The boot scene's service node as content builds it; activated after the fields are set.
  zorvUtils* Build(int w, int h) {
    engine::render::Screen::SetSize(w, h);
    RunFrames(1);
    engine::Node* root = engine::Node::Create("zorvUtils");
    root->Activate(false);
    engine::Node* canvas = engine::Node::Create("CommonCanvas", root);
    canvas->Add<engine::ui::Canvas>();
    // This image and the camera below are not handed to the component, unlike the bars, so it has
    // to reach them through the tree; keep their names and places.
    fadeScreen = engine::Node::Create("FadeScreen", canvas)->Add<engine::ui::Image>().Get();
    engine::Node* cams = engine::Node::Create("Cameras", root);
    camera = engine::Node::Create("UtilCamera2D", cams)->Add<engine::render::Camera>().Get();
    auto u = root->Add<zorvUtils>();
    engine::Ref<engine::ui::RectLayout>* bars[] = {&u->m_AtachBlackScreenRT_Left, &u->m_AtachBlackScreenRT_Right,
                                                   &u->m_AtachBlackScreenRT_Top, &u->m_AtachBlackScreenRT_Bottom};
    const char* names[] = {"Left", "Right", "Top", "Bottom"};
    for (int i = 0; i < 4; ++i) {
      engine::Node* bar = engine::Node::Create(names[i], canvas);
      *bars[i] = bar->Add<engine::ui::RectLayout>();
      bar->Activate(false);
    }
    root->Activate(true);
    return u.Get();
  }
  engine::ui::Image* fadeScreen = nullptr;
  engine::render::Camera* camera = nullptr;
};

struct FitCase {
  int w, h;
  float orthoSize;
  engine::Vec2 side, band;
};

}  // namespace

TEST_F(UtilsTest, ScreenFitTable) {
  // The expected sizes can be worked out: 2436x1125 has a 16:9 area 2000 wide, so 218 is left on
  // each side, and 52 more gives 270. For 2048x1536 that area is 1152 high, leaving 192, and 52
  // more gives 244; the camera size grows by 1536/1152, from 2.88 to 3.84.
  const FitCase cases[] = {
      {2048, 1152, 2.88f, {52, 0}, {0, 52}},
      {2436, 1125, 2.88f, {270, 218}, {0, 52}},
      {2048, 1536, 3.84f, {52, 0}, {192, 244}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    // Clears static references left from the previous round, so that refacc can point to the
    // service built in this one.
    engine::Statics::ResetAll();
    zorvUtils* u = Build(c.w, c.h);
    ASSERT_EQ(zorvUtils::refacc.Get(), u);
    EXPECT_NEAR(camera->OrthographicSize(), c.orthoSize, 1e-5f);
    EXPECT_EQ(u->m_AtachBlackScreenRT_Left->SizeDelta(), c.side);
    EXPECT_EQ(u->m_AtachBlackScreenRT_Right->SizeDelta(), c.side);
    EXPECT_EQ(u->m_AtachBlackScreenRT_Top->SizeDelta(), c.band);
    EXPECT_EQ(u->m_AtachBlackScreenRT_Bottom->SizeDelta(), c.band);
    EXPECT_TRUE(u->m_AtachBlackScreenRT_Top->node()->IsOwnActive());
    engine::Destroy(u->node());
    RunFrames(1);
  }
}

TEST_F(UtilsTest, ResizeRefitsOnTheNextFrame) {
  zorvUtils* u = Build(2048, 1152);
  engine::render::Screen::SetSize(2048, 1536);
  // Nothing tells the service about the new size; it notices by itself during this frame.
  RunFrames(1);
  EXPECT_EQ(u->m_deviceH, 1536.0f);
  EXPECT_NEAR(camera->OrthographicSize(), 3.84f, 1e-5f);
}

TEST_F(UtilsTest, StartUpWhiteScreenClearsIn17Frames) {
  Build(2048, 1152);
  EXPECT_EQ(fadeScreen->GetColor().a, 1.0f);  // opaque white over the boot
  // One frame short of the end the alpha is still above 0; red stays 1, so the white clears by
  // alpha alone.
  RunFrames(16);
  EXPECT_GT(fadeScreen->GetColor().a, 0.0f);
  EXPECT_EQ(fadeScreen->GetColor().r, 1.0f);
  RunFrames(1);
  EXPECT_EQ(fadeScreen->GetColor().a, 0.0f);
  EXPECT_EQ(zorvUtils::refacc->m_FadeScreenCtrl._Req_GetStatus(), zorvUtils::FadeScreenCTRL::eFadeSTATUS::FadedIN);
}

TEST_F(UtilsTest, CreatesTheSceneManagerOnceAndASecondCopyRemovesItsNode) {
  zorvUtils* u = Build(2048, 1152);
  EXPECT_EQ(u->node()->GetScene(), E().PersistentScene());
  ASSERT_TRUE(zorvUtils::ref_zorvSceneManager);
  engine::Node* second = engine::Node::Create("zorvUtils2");
  // Added to an active node and without the fields that Build sets, so the copy has to give way
  // without relying on them.
  second->Add<zorvUtils>();
  RunFrames(1);
  EXPECT_EQ(engine::FindAll<zorvUtils>(true).size(), 1u);
  EXPECT_EQ(engine::FindAll<zorvSceneManager>(true).size(), 1u);
  EXPECT_EQ(engine::FindActiveByName("zorvUtils2"), nullptr);
}

TEST_F(UtilsTest, FadeScreenRequestsFollowTheirGuards) {
  using S = zorvUtils::FadeScreenCTRL;
  S f;  // state 0
  // A fade-in asked for in state 0 is ignored; it takes effect below, once the screen has faded
  // out.
  f._Req_FadeIN(0.0f);
  EXPECT_EQ(f.m_FadeCtrlStatus, 0);
  f._Req_FadeOUT();
  EXPECT_EQ(f._Req_GetStatus(), S::eFadeSTATUS::FadeOUT_NOW);
  for (int i = 0; i < 17; ++i) f._Update();
  EXPECT_EQ(f._Req_GetStatus(), S::eFadeSTATUS::FadedOUT);
  f._Req_FadeOUT(1.0f);
  EXPECT_EQ(f.m_FadeCtrlStatus, 16);
  // After the fade-out the request is accepted, and its argument becomes the starting value.
  f._Req_FadeIN(0.5f);
  EXPECT_EQ(f.m_FadeCtrlStatus, 1);
  EXPECT_EQ(f.m_FadeCtrlValue, 0.5f);
}

TEST_F(UtilsTest, AdsManagerIsHandedOutUntilDisabled) {
  zorvUtils* u = Build(2048, 1152);
  EXPECT_EQ(u->_GetAdsManager(), nullptr);  // no reference set by content
  engine::Node* adsNode = engine::Node::Create("AdsManager");
  adsNode->Activate(false);  // only referenced, never started here
  auto ads = adsNode->Add<AdsManager>();
  u->m_RefAdsManager = ads;
  EXPECT_EQ(u->_GetAdsManager(), ads.Get());
  u->DisableAdsManager();
  EXPECT_EQ(u->_GetAdsManager(), nullptr);
}
