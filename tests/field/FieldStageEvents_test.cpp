// Story events in front of a sub-stage: a fresh boot of stage 4 plays its event, a door
// into sub-stage 1 of stage 6 plays its event every time, the skip button once it was
// seen, the single hand-over to the hub and the white fade that starts the sub-stage.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageEventCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "online/AdMobBanner.h"
#include "platform/audio/Clips.h"
#include "platform/core/Log.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_EventSkipButtonControl.h"
#include "tests/field/FieldStageSwitchFixture.h"
#include "content/templates/OverlayTemplates.h"

namespace fieldtest {
namespace {
using Ev = scr_03_96_StageEventCtrl;

// Plays stage events from the title or from a running stage and follows them to the start of the
// sub-stage behind them. The tests advance frames until a condition holds, then check the trace,
// the fade, the seen mark and the hub's state. An event ends by completing its sequence, by a
// skip, or at once when it has no sequence. The first two go through one white fade, and the
// sub-stage must start only once after it.
class StageEvents : public StageSwitchTest {
 protected:
  static Ev* Event() { return engine::FindFirst<Ev>(); }
  // Counts whole-line matches, so a caller can tell one start from two. These lines come without
  // the leading "field " that the trace itself carries.
  long CountStarts(const std::string& line) const {
    long n = 0;
    for (const auto& l : FieldLines()) n += l == line;
    return n;
  }
  // Runs until the event controller exists and the hub has taken it.
  Ev* WaitForEvent() {
    // A failed expectation here does not end the test, and the returned pointer can then be null,
    // so callers assert it before using it.
    EXPECT_TRUE(RunUntil([] { return Event() && Hub::m_pRefAcc->m_pStgEvMngCtrl; }, 300));
    return Event();
  }
};

TEST_F(StageEvents, AFreshBootOfStageFourPlaysItsEventThenStartsTheStationOnceAfterTheWhiteFade) {
  BootToTitle();
  // Recording has to begin before the boot, or the first mode, 0, would be missed.
  RecordMenuModes();
  BootStage(StageID::_04);
  Ev* ev = WaitForEvent();
  ASSERT_TRUE(ev);
  EXPECT_TRUE(Traced("field event scn_10_07_04_Event_00"));
  EXPECT_FALSE(Traced("field event scn_10_07_04_Event_00 skipbutton")) << "not seen yet";
  EXPECT_EQ(menuModes, std::vector<int>{0});
  EXPECT_TRUE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
  EXPECT_FALSE(H().m_pUIMngCtrl->IsVisible()) << "the carousel is hidden while the event runs";
  const AdMobBanner* banner = ads->GetAdMobBanner();
  EXPECT_TRUE(banner && !banner->m_IsVisible) << "and so is the banner";
  // The sub-stage loads behind the event and waits for it.
  ASSERT_TRUE(RunUntil([&] { return H().m_bIsLoadStageScn; }, 120));
  EXPECT_FALSE(Traced("field stage start scn_03_04_00_Train_Sta sub 0"));
  // Loading the sub-stage is not enough to count the event as seen; the mark and its stored value
  // change only when the sequence completes.
  EXPECT_FALSE(info->_order_GetShowStageEvent(0));
  EXPECT_EQ(store.GetInt("ShowStageEvent_0", 0), 0);
  // The three-second sequence completes; the white fade goes out in one frame.
  ASSERT_TRUE(RunUntil([this] { return Traced("field event scn_10_07_04_Event_00 complete"); }, 200));
  zorvFadeControl* fade = engine::FindFirst<zorvFadeControl>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->m_FadeSpeedOUT, 1.0f);
  EXPECT_EQ(fade->m_FadeSpeedIN, 0.1f);
  EXPECT_TRUE(info->_order_GetShowStageEvent(0)) << "seen once its sequence completed";
  EXPECT_EQ(store.GetInt("ShowStageEvent_0", 0), 1) << "and saved with the whole record";
  EXPECT_FALSE(scr_00_00_SystemBaseControl::m_IsNotIntestartialStart);
  ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 120));
  // The event's end must fall in an earlier frame than the sub-stage's start, not merely earlier
  // in the same frame.
  EXPECT_LT(FieldFrame("event end scn_10_07_04_Event_00"), FieldFrame("stage start scn_03_04_00_Train_Sta sub 0"));
  EXPECT_EQ(CountStarts("stage start scn_03_04_00_Train_Sta sub 0"), 1);
  EXPECT_FALSE(Event()) << "the event scene is gone";
  EXPECT_TRUE(H().m_pUIMngCtrl->IsVisible()) << "shown again when the controller went";
  EXPECT_TRUE(banner && banner->m_IsVisible) << "the banner too";
  EXPECT_EQ(menuModes, (std::vector<int>{0, 5}));
}

TEST_F(StageEvents, ASeenEventOffersItsSkipButtonAndASkipEndsItOnceThroughTheSameFade) {
  BootToTitle();
  scr_SysCommonRsrcInfo::Instance()->m_InstancePrf_EventSkipBtn = engine::TemplateRef{content::kEventSkipBtnTemplate};
  // Index 0 is the seen mark of stage 4's event. It is set before the boot because it decides
  // whether the event offers its skip button.
  info->_order_SetShowStageEvent(0, true);
  BootStage(StageID::_04);
  Ev* ev = WaitForEvent();
  ASSERT_TRUE(ev);
  auto* skip = engine::FindFirst<scr_10_00_EventSkipButtonControl>();
  ASSERT_TRUE(skip && skip->m_AtachBtn_Skip);
  EXPECT_TRUE(Traced("field event scn_10_07_04_Event_00 skipbutton"));
  RunFrames(10);
  auto* sound = zorvUtil::SoundManager::Instance();
  ASSERT_TRUE(sound);
  // An effect is started only so that the click has something to silence.
  auto se = sound->PlaySE(engine::audio::Clips::Tone("snd_StandIn_Effect"), true);
  ASSERT_TRUE(se && se->IsPlay());
  engine::Node* seq = ev->SequenceObj.Get();
  ASSERT_TRUE(H().IsPlaySequence(seq));
  // The button's click: effects stop at once, the hand-over waits for the hub's step.
  skip->m_AtachBtn_Skip->Clicked().Emit();
  EXPECT_TRUE(Traced("field event scn_10_07_04_Event_00 skip"));
  EXPECT_FALSE(se->IsPlay());
  // The click by itself makes no fade; it only notes the skip, and the next frame's hub step acts
  // on it.
  EXPECT_FALSE(engine::Exists<zorvFadeControl>());
  RunFrames(1);
  zorvFadeControl* fade = engine::FindFirst<zorvFadeControl>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->m_FadeSpeedOUT, 1.0f) << "the hub's fade keeps its own timing";
  // Its sequence still plays until the fade-out's end stops it.
  EXPECT_TRUE(H().IsPlaySequence(seq));
  ASSERT_TRUE(RunUntil([this] { return Traced("field event end scn_10_07_04_Event_00"); }, 10));
  EXPECT_FALSE(H().IsPlaySequence(seq));
  ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 120));
  // The sub-stage must not start twice, and a skipped event must not be traced as completed.
  EXPECT_EQ(CountStarts("stage start scn_03_04_00_Train_Sta sub 0"), 1);
  EXPECT_FALSE(Traced("field event scn_10_07_04_Event_00 complete"));
}

TEST_F(StageEvents, ASkipAfterTheCompletionHandsNothingOverAgain) {
  BootToTitle();
  BootStage(StageID::_04);
  Ev* ev = WaitForEvent();
  ASSERT_TRUE(ev);
  ASSERT_TRUE(RunUntil([&] { return H().m_pStageMngCtrl; }, 60));
  // Calling the completion by hand saves waiting for the sequence. It hands over at once, which
  // makes the one fade expected here.
  ev->OnCompletePlaySeq();
  EXPECT_EQ(engine::FindAll<zorvFadeControl>().size(), 1u);
  ev->OnClick_SkipBtn();
  // A skip takes effect in the update, so without this call the test would not show that a late
  // skip is ignored.
  ev->CallUpdate();
  ev->OnCompletePlaySeq();
  EXPECT_EQ(engine::FindAll<zorvFadeControl>().size(), 1u);
  ASSERT_TRUE(RunUntil([] { return Started(); }, 120));
  EXPECT_EQ(CountStarts("stage start scn_03_04_00_Train_Sta sub 0"), 1);
}

TEST_F(StageEvents, ADoorIntoSubStageOneOfStageSixPlaysItsEventEveryTime) {
  BootToTitle();
  // The mark at index 1 is already set, yet the event must play: being seen affects the skip
  // button, not whether a door shows the event.
  info->_order_SetShowStageEvent(1, true);
  StartStage(StageID::_06, ExID::_NONE, false);
  EXPECT_FALSE(Traced("field event scn_10_07_06_Event_00"));
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // Lines of the first visit would otherwise satisfy the checks of the second.
    trace.clear();
    H().LoadStageScene(Sub::_01, 0, 0.2f, 0.2f, engine::Color::Black, false, false, true);
    Ev* ev = WaitForEvent();
    ASSERT_TRUE(ev);
    EXPECT_TRUE(Traced("field event scn_10_07_06_Event_00"));
    EXPECT_FALSE(Traced("field interstitial shown")) << "no ad before a story event";
    ASSERT_TRUE(RunUntil([&] { return H().m_pStageMngCtrl; }, 60));
    // The handler is called directly, so this test needs no skip button in the scene.
    ev->OnClick_SkipBtn();
    ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 200));
    EXPECT_TRUE(Traced("field stage start scn_03_06_01_Avenue_Lst sub 1"));
    // Going back to sub-stage 0 lets the next round enter sub-stage 1 through the door again.
    H().LoadStageScene(Sub::_00, 0, 0.2f, 0.2f, engine::Color::Black, false, false, false);
    ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 200));
  }
}

TEST_F(StageEvents, AnEventSceneWithoutASequenceEndsAtItsStartWithAnError) {
  BootToTitle();
  // Registers an event scene that holds just the controller, before anything loads it. With no
  // sequence there is no completion to wait for, so the controller has to end the event itself or
  // the sub-stage would never start.
  engine::Content::Scene("scn_10_07_06_Event_00", [](engine::SceneBuilder& b) { b.Root("StageEvent").Add<Ev>(); });
  StartStage(StageID::_06, ExID::_NONE, false);
  engine::Log::SetEnabled(true);  // the system boot switched the log off
  H().LoadStageScene(Sub::_01, 0, 0.2f, 0.2f, engine::Color::Black, false, false, false);
  ASSERT_TRUE(RunUntil([] { return Started() && NoFade(); }, 300));
  EXPECT_TRUE(Traced("field event end scn_10_07_06_Event_00"));
  const auto log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Error: stage event scn_10_07_06_Event_00 has no sequence; it ends at once"),
            log.end());
  // The seen mark belongs to a completed sequence, so an event that ended without one leaves it
  // unset.
  EXPECT_FALSE(info->_order_GetShowStageEvent(1)) << "not seen";
}

}  // namespace
}  // namespace fieldtest
