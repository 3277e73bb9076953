// Background layers moved against the field camera, hooks on animator states, and sound
// objects that play an object's source while it is on.
#include <gtest/gtest.h>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/interaction/scr_03_00_AnimStateBehavior.h"
#include "field/interaction/scr_03_00_BGScrollCtrl.h"
#include "field/interaction/scr_03_00_FieldSoundObject.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/audio/Source.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/support/TestClips.h"

namespace fieldtest {
namespace {

// Checks three kinds of stage decoration by running frames and looking at the result. Scroll
// layers are placed from how far the camera has moved since their first frame, scaled per axis and
// held within limits. Animator hooks pass the entered or left state to the actions registered on
// them. Sound objects start a player a frame after they go on, drop it as they go off, and take
// their volume from the save owner if there is one.
struct ScrollCase {
  const char* name;
  engine::Vec2 multiple;
  engine::Vec2 layerStart;
  engine::Vec2 cameraMove;
  engine::Vec2 expected;
};

class BGScroll : public wftest::EngineTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(BGScroll, TheLayerFollowsTheCameraByItsMultiplesWithinItsLimits) {
  const ScrollCase& c = GetParam();
  engine::Node* cam = engine::Node::Create("Main Camera");
  cam->SetPosition({1.0f, 2.7f, -10.0f});
  cam->Add<scr_03_93_FieldCameraCtrl>();
  engine::Node* layer = engine::Node::Create("Far");
  layer->SetPosition({c.layerStart.x, c.layerStart.y, 20.0f});
  auto scroll = layer->Add<scr_03_00_BGScrollCtrl>();
  scroll->ScrollMulitipleX = c.multiple.x;
  scroll->ScrollMulitipleY = c.multiple.y;
  // The layer takes the camera's place in this first frame as its zero point. Were the camera
  // moved before it, the move would be part of the zero point and the layer would stay where it
  // is.
  RunFrames(1);
  cam->SetPosition(cam->Position() + engine::Vec3(c.cameraMove.x, c.cameraMove.y, 0.0f));
  RunFrames(1);
  // Along x the layer goes to start + move * (1 - multiple), along y to start - move * (1 -
  // multiple), each held between -10 and 10. HalfRight gives 0 + 4 * 0.5 = 2 and HalfUpMovesDown 0
  // - 4 * 0.5 = -2, while ClampedAtMaxX reaches 8 + 4 = 12 and is cut to 10.
  EXPECT_NEAR(layer->Position().x, c.expected.x, 1e-4f);
  EXPECT_NEAR(layer->Position().y, c.expected.y, 1e-4f);
  EXPECT_EQ(layer->Position().z, 20.0f);
  // The zero point must still be the camera's first place, not the one it was moved to; otherwise
  // moves would add up from frame to frame.
  EXPECT_EQ(scroll->vCamDefPos, engine::Vec2(1.0f, 2.7f));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BGScroll,
    ::testing::Values(ScrollCase{"HalfRight", {0.5f, 0.5f}, {0, 0}, {4, 0}, {2, 0}},
                      ScrollCase{"HalfUpMovesDown", {0.5f, 0.5f}, {0, 0}, {0, 4}, {0, -2}},
                      ScrollCase{"OneStays", {1, 1}, {3, 1}, {4, 4}, {3, 1}},
                      ScrollCase{"ZeroMovesWithTheCamera", {0, 0}, {0, 0}, {-3, 1}, {-3, -1}},
                      ScrollCase{"ClampedAtMaxX", {0, 1}, {8, 0}, {4, 0}, {10, 0}},
                      ScrollCase{"ClampedAtMinY", {1, 0}, {0, -7}, {0, 5}, {0, -10}},
                      ScrollCase{"AuthoredBeyondTheLimitJumpsToIt", {1, 1}, {-12, 0}, {0, 0}, {-10, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

using BGScrollKept = wftest::EngineTest;

// A layer sets its place only when it would move; one moved by hand, or carried by its
// parent, after it settled is put back in the next frame.
TEST_F(BGScrollKept, ALayerMovedByHandOrByItsParentIsPutBackInTheNextFrame) {
  engine::Node* cam = engine::Node::Create("Main Camera");
  cam->SetPosition({1.0f, 2.7f, -10.0f});
  cam->Add<scr_03_93_FieldCameraCtrl>();
  engine::Node* parent = engine::Node::Create("Layers");
  engine::Node* layer = engine::Node::Create("Far", parent);
  layer->SetPosition({0.0f, 0.0f, 20.0f});
  auto scroll = layer->Add<scr_03_00_BGScrollCtrl>();
  scroll->ScrollMulitipleX = 0.5f;
  scroll->ScrollMulitipleY = 0.5f;
  RunFrames(1);
  // The camera goes 4 to the right of its first place, so the layer settles at 4 * 0.5 = 2. Its
  // height does not change, so y stays 0.
  cam->SetPosition({5.0f, 2.7f, -10.0f});
  RunFrames(3);
  const engine::Vec3 placed = layer->Position();
  EXPECT_NEAR(placed.x, 2.0f, 1e-4f);
  layer->SetPosition({7.0f, 7.0f, 20.0f});
  RunFrames(1);
  EXPECT_NEAR(layer->Position().x, placed.x, 1e-4f);
  EXPECT_NEAR(layer->Position().y, placed.y, 1e-4f);
  // The parent's move would carry the layer by (-3, 1). The place expected is the old one, so the
  // layer has to cancel what its parent does.
  parent->SetPosition({-3.0f, 1.0f, 0.0f});
  RunFrames(1);
  EXPECT_NEAR(layer->Position().x, placed.x, 1e-4f);
  EXPECT_NEAR(layer->Position().y, placed.y, 1e-4f);
}

class AnimHooks : public wftest::EngineTest {};

TEST_F(AnimHooks, EveryActionOfAListRunsInTheOrderAddedWithTheStatesInformation) {
  engine::anim::ControllerBuilder c;
  c.Trigger("go");
  auto& l = c.Layer("Base Layer");
  l.State("Idle", std::make_shared<engine::anim::Clip>("idle", 1.0f, true)).Default();
  l.State("Splash", std::make_shared<engine::anim::Clip>("splash", 0.5f, false)).Hook<scr_03_00_AnimStateBehavior>();
  l.Transition("Idle", "Splash").When("go");
  l.Transition("Splash", "Idle").ExitTime(1.0f);
  auto a = engine::Node::Create("Fountain")->Add<engine::anim::Animator>();
  a->SetController(c.Build("fountain"));
  a->Evaluate(0.0f);
  const auto hooks = a->Hooks<scr_03_00_AnimStateBehavior>();
  ASSERT_EQ(hooks.size(), 1u);
  std::vector<std::string> log;
  // Both enter actions write to the same log, which shows that a second registration adds to the
  // first instead of replacing it, and that they run in the order added.
  hooks[0]->SetStateEnterEventWithState([&](const engine::anim::StateInfo& s) { log.push_back("enter1 " + std::string(s.Name())); });
  hooks[0]->SetStateEnterEventWithState([&](const engine::anim::StateInfo& s) { log.push_back("enter2 " + std::string(s.Name())); });
  hooks[0]->SetStateExitEventWithState([&](const engine::anim::StateInfo& s) { log.push_back("exit " + std::string(s.Name())); });
  a->Fire("go");
  a->Evaluate(1.0f / 30.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter1 Splash", "enter2 Splash"}));
  log.clear();
  // Twenty steps of 1/30 last about 0.67, longer than the 0.5 clip, so Splash reaches its exit
  // time and returns to Idle. The log must hold a single exit and no new enter, as the trigger was
  // fired once.
  for (int i = 0; i < 20; ++i) a->Evaluate(1.0f / 30.0f);
  EXPECT_EQ(log, std::vector<std::string>{"exit Splash"});
}

class SoundObject : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    // The sound manager has to exist before the hub's sound controller is set up and before a
    // sound object asks for a player.
    engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
    hub->SoundMngCtrl = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
    hub->SoundMngCtrl->Init(hub.Get());
    RunFrames(1);
  }
  // An object that starts off, its source holding `clip`; the sound object is made when
  // the object first goes on.
  scr_03_00_FieldSoundObject* Make(std::shared_ptr<engine::audio::Clip> clip) {
    obj = engine::Node::Create("Water");
    obj->Activate(false);
    src = obj->Add<engine::audio::Source>().Get();
    src->SetClip(std::move(clip));
    return obj->Add<scr_03_00_FieldSoundObject>().Get();
  }
  // A sound object without a player counts as not playing, so this can be asked at any moment.
  bool Playing(const scr_03_00_FieldSoundObject* s) const { return s->m_pSoundPlayer && s->m_pSoundPlayer->IsPlay(); }
  engine::Node* obj = nullptr;
  engine::audio::Source* src = nullptr;
};

TEST_F(SoundObject, AClipArrivingAfterTheSwitchOnPlaysNextFrameStopsAtOnceAndTheCreationClipComesBack) {
  auto* s = Make(nullptr);
  obj->Activate(true);  // made here, at its first switch-on
  EXPECT_EQ(src->Volume(), 1.0f);  // no save owner
  // With no clip in the source there is nothing to play, so frames pass without a player being
  // made.
  RunFrames(2);
  EXPECT_FALSE(s->m_pSoundPlayer);
  auto loaded = wftest::MakeClip("Sounds/SE/se_water", 5.0f);
  src->SetClip(loaded);
  RunFrames(1);
  ASSERT_TRUE(Playing(s));
  // This copy is kept because the object clears its own pointer when it goes off; through the copy
  // the test can still ask whether the player itself was stopped.
  auto player = s->m_pSoundPlayer;
  RunFrames(3);
  EXPECT_EQ(s->m_pSoundPlayer, player);  // one player at a time
  obj->Activate(false);
  EXPECT_FALSE(s->m_pSoundPlayer);
  EXPECT_FALSE(player->IsPlay());
  obj->Activate(true);
  // The clip held at creation was none, so switching on again takes the loaded clip back out of
  // the source and the object stays silent.
  EXPECT_EQ(src->GetClip(), nullptr);
  RunFrames(2);
  EXPECT_FALSE(s->m_pSoundPlayer);
}

TEST_F(SoundObject, TheVolumeIsTheOptionsEffectVolumeAndTheCreationClipPlaysEachTimeItIsOn) {
  auto save = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
  // The sound object finds the option through this static reference, so the save owner must be
  // registered before the object is made.
  ASSERT_EQ(scr_GameDataInfo::refacc.Get(), save.Get());
  save->_SetParam_LocalOptionSoundSEValue(0.25f);
  auto* s = Make(wftest::MakeClip("Sounds/SE/se_water", 5.0f));
  // The second round shows that going off does not lose the creation clip: it plays again without
  // being set anew.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    obj->Activate(true);
    // Made at the first switch-on; the sound manager's effect volume drives the source
    // once it plays.
    if (round == 0) { EXPECT_EQ(src->Volume(), 0.25f); }
    RunFrames(1);
    EXPECT_TRUE(Playing(s));
    obj->Activate(false);
    EXPECT_FALSE(s->m_pSoundPlayer);
  }
}

}  // namespace
}  // namespace fieldtest
