// The tutorial guide on its booted stage: "near" at its bound, step 42 held by a running
// snap and by a selection that is not paint 0, the key hook's completion and a replay's
// clear report, and a guide whose scene lacks what it looks up.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"
#include "field/stages/tutorial/scr_03_10_UseItemAddProc_KeyCtrl.h"
#include "framework/zorvSceneManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using Main = scr_03_10_TutorialMain;
using Step = Main::eTUTORIAL_LIST;
using engine::analytics::EventKind;
using engine::analytics::Service;

// Boot carries a test from the title to a running tutorial. Tests then write the guide's step by
// hand and run frames, which reaches a late step without playing through the earlier ones.
class TutorialStage : public StageSwitchTest {
 protected:
  // The tutorial booted as on a first play, its guide at START.
  Main& Boot() {
    BootToTitle();
    // Cleared before the tutorial boots, so the run counts as a first play; the completion hook
    // later sets bit 0 of this flag.
    info->_order_SetFirstPlayFlag(0);
    Boot::BootTutorialFieldMain(nullptr);
    // Boot returns a reference, and GoogleTest's ASSERT_ macros compile only in functions
    // returning void, hence the EXPECT_ checks here and below.
    EXPECT_TRUE(RunUntil([] { return Started() && NoFade(); }, 400));
    Main* g = engine::FindFirst<Main>();
    EXPECT_TRUE(g);
    return *g;
  }
  // Collects one entry for each recorded tutorial completion, in the order reported. An event
  // without the parameter counts as false, so it cannot pass for a first clear.
  std::vector<bool> FirstClears() const {
    std::vector<bool> out;
    for (const auto& e : Service::Recorded()) {
      if (e.kind != EventKind::LevelComplete || e.name != "Tutorial") continue;
      const auto* v = e.params.Find("is_first_clear");
      out.push_back(v && std::get<bool>(*v));
    }
    return out;
  }
};

TEST_F(TutorialStage, TheCharacterIsNearAPointBelowSevenTenthsOfAUnit) {
  Main& g = Boot();
  scr_03_92_FieldCharaCtrl* chara = H().m_pCharCtrl.Get();
  ASSERT_TRUE(chara);
  // The offset is along x alone, so it equals the distance to the point: 0.69 lies inside the 0.7
  // bound and 0.71 outside.
  for (auto [dx, near] : {std::pair{0.69f, true}, std::pair{0.71f, false}}) {
    SCOPED_TRACE(dx);
    // Set again for both rows, because the near row moves the guide on to the next step.
    g.m_eNowStep = Step::MOVE_TOUCH_WAIT2;  // near the move point (3, -2.4, -11)
    chara->node()->SetPosition({3.0f + dx, -2.4f, -11.0f});
    g.m_WaitTime = 10.0f;
    E().Step(wftest::kFrame);
    EXPECT_EQ(g.m_eNowStep, near ? Step::MOVE_TOUCH_TIME_WAIT : Step::MOVE_TOUCH_WAIT2);
  }
}

// Goes through three states of the selection: nothing, the key (item 110), then paint 0. Only the
// last, with the icons at rest, may let the guide leave the step.
TEST_F(TutorialStage, TheSlideWaitsForPaintZeroAtRest) {
  Main& g = Boot();
  scr_03_00_FieldCmn_UIExMngCtrl* ui = H().m_pUIMngCtrl.Get();
  ASSERT_TRUE(ui);
  g.m_eNowStep = Step::ITEM_SLIDE_ANIM_WAIT;
  RunFrames(3);
  EXPECT_EQ(g.m_eNowStep, Step::ITEM_SLIDE_ANIM_WAIT) << "nothing selected";
  // Paint 0 is already in the store while the key is selected, so owning the paint is shown not to
  // be enough.
  ui->GetPaint_StoreObject(0);
  ui->AddItem_StoreObject(110);
  ui->SelectItemCode_StoreObject(110);
  RunFrames(3);
  EXPECT_EQ(g.m_eNowStep, Step::ITEM_SLIDE_ANIM_WAIT) << "the key selected";
  // A snap towards the paint: held while the carousel moves, on once it rests on paint 0.
  ui->ReqMoveDrawIcon_DrawIcons(1, scr_03_00_FieldCmn_UIExMngCtrl::eICON_MOVE::LEFT);
  E().Step(wftest::kFrame);
  // Conditional, since the snap may already be over after this one frame and the guide may then
  // have moved on.
  if (ui->IsIconMove()) { EXPECT_EQ(g.m_eNowStep, Step::ITEM_SLIDE_ANIM_WAIT); }
  // Waits for any change of step; the exact step is checked afterwards, so a wrong turn shows up
  // as such and not as a timeout.
  ASSERT_TRUE(RunUntil([&] { return g.m_eNowStep != Step::ITEM_SLIDE_ANIM_WAIT; }, 120));
  EXPECT_EQ(ui->GetSelPaintIdx_StoreObject(), 0);
  EXPECT_FALSE(ui->IsIconMove());
  EXPECT_EQ(g.m_eNowStep, Step::ITEM_SLIDE_WAIT2);
}

// Calls the key's hooks directly, in the order use and then complete, instead of playing the guide
// up to the key.
TEST_F(TutorialStage, TheKeyEndsTheTutorialAndAReplayIsNoFirstClear) {
  Boot();
  auto* key = engine::FindFirst<scr_03_10_UseItemAddProc_KeyCtrl>();
  ASSERT_TRUE(key && key->m_fpOnUseItem && key->m_fpOnComplete);
  EXPECT_FALSE(key->m_fpOnClick);
  // Drops whatever booting recorded, so the list compared at the end holds only what the hooks
  // report.
  Service::ClearRecorded();
  key->m_fpOnUseItem();
  key->m_fpOnComplete();
  // Masked to bit 0, so other bits of the flag do not matter here.
  EXPECT_EQ(info->_order_GetFirstPlayFlag() & 1, 1);
  EXPECT_TRUE(H().m_bCharMovePause);
  zorvSceneManager* scenes = zorvSceneManager::refacc.Get();
  ASSERT_TRUE(scenes);
  const auto& reqs = scenes->m_ArryRegLoadSceneIList;
  // The list may hold empty entries or requests without scene info, so both are tested before the
  // name is read.
  auto it = std::find_if(reqs.begin(), reqs.end(), [](const auto& r) {
    return r && r->m_ReqSceneInfo && r->m_ReqSceneInfo->m_SceneName == "scn_10_07_00_Event_00";
  });
  ASSERT_NE(it, reqs.end());
  EXPECT_TRUE((*it)->m_LoadedActive);
  EXPECT_TRUE((*it)->m_bIsRelAbOnLoaded);
  EXPECT_EQ((*it)->m_ArryAssetBundles,
            (std::vector<std::string>{"10_07_gallery_spr_00_00", "snd_10_13_me", "snd_10_13_bgm_00_opening",
                                      "10_13_event_template", "10_13_event_data", "scn_10_07_00_event_00"}));
  // A second use (the bit is now set) reports no first clear.
  key->m_fpOnComplete();
  // The first completion found the flag at 0 and reports true; it set bit 0, so the second reports
  // false.
  EXPECT_EQ(FirstClears(), (std::vector<bool>{true, false}));
}

// Uses the plain engine fixture with no stage booted, so the guide's lookups by name find nothing.
class BareGuide : public wftest::EngineTest {};

TEST_F(BareGuide, WarnsOnceForEachMissingNameAndTimelineAndStillLaysOut) {
  // Must be on before the guide's first frame, as the warnings are read back from the log.
  engine::Log::SetEnabled(true);
  engine::Scene* s = E().CreateScene("bare");
  Main* g = engine::Node::CreateIn(s, "TutorialMain")->Add<Main>().Get();
  RunFrames(1);
  // A copy taken before the tutorial starts, so later lines cannot alter the counts below.
  const auto log = LogLines();
  for (const char* name : {Main::kPaintObjName, Main::kTreBoxPaintSeqName, Main::kMask00Name, Main::kMask03Name}) {
    EXPECT_EQ(std::count(log.begin(), log.end(),
                         std::string("Warning: tutorial: no active object \"") + name +
                             "\"; its step's action is skipped"),
              1)
        << name;
  }
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.starts_with("Warning: tutorial: no timeline "); }),
            Main::kTimelineCount);
  // Starting with false leaves the guide at NONE; only the call with true sets the steps going.
  g->StartTutorial(false);
  EXPECT_EQ(g->m_eNowStep, Step::NONE);
  g->StartTutorial(true);
  // Ok is sent after every frame, whether or not a window waits for it, so message steps cannot
  // hold the guide. The 400 frame limit turns a stuck step into a failure below.
  for (int i = 0; i < 400 && g->m_eNowStep != Step::MOVE_SWIPE_INPUT; ++i) {
    RunFrames(1);
    g->TutorialDialog_MessageWindowResult(nullptr, scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID::Ok);
  }
  EXPECT_EQ(g->m_eNowStep, Step::MOVE_SWIPE_INPUT) << "missing pieces are skipped, the steps go on";
}

}  // namespace
}  // namespace fieldtest
