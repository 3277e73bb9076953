#pragma once
// The real system scene booted to the title, then a bonus stage started as the world
// map's bonus icon starts it (a loading fade carrying the world map's wait check, the
// starter at its fade-out end), on the mini games' own scenes; helpers to run the
// flow to a step, tap, press its buttons and read its trace.
#include <gtest/gtest.h>

#include <string>

#include "minigames/MgCommon.h"
#include "minigames/MgFinish.h"
#include "minigames/MgSelectPigment.h"
#include "minigames/MgTimmer.h"
#include "minigames/MiniGameBase.h"
#include "platform/core/Clock.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_10_00_CmnNumBaseControl.h"
#include "system/scr_10_00_LoadBaseControl.h"
#include "tests/screens/ResultFixture.h"

namespace mgtest {

class MgFlowTest : public resulttest::ResultTest {
 protected:
  using Step = MgCommon::eSTEP_LIST;
  using Bonus = MgCommon::eBonusSTAGE;
  using P = MgCommon::ePigmentID;

  void TearDown() override {
    engine::Clock::SetScale(1.0f);
    ResultTest::TearDown();
  }

  // The world map's way in, then frames until the flow lives. The title the boot
  // reached goes first, as the world map would have replaced it.
  void Start(Bonus bonus) {
    if (zorvSceneManager::refacc->_Request_GetSceneI("scn_40_00_Title")) {
      zorvSceneManager::refacc->_Request_UnloadScene("scn_40_00_Title");
      ASSERT_TRUE(RunUntil([] { return !zorvSceneManager::refacc->_Request_GetSceneI("scn_40_00_Title"); }, 60));
    }
    using Kind = scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE;
    scr_10_00_LoadBaseControl* fade = scr_10_00_LoadBaseControl::_Instantiate(Kind::NONE, false);
    ASSERT_NE(fade, nullptr);
    fade->m_FadeControlEventHandler += [bonus](zorvFadeControl*, zorvFadeControl::eFadeEvent e) {
      if (e == zorvFadeControl::eFadeEvent::FadeOutEND) MgCommon::StartMiniGame(bonus);
    };
    fade->_AddInWaitCheckI(scr_00_00_SystemBaseLinks::WorldMapFadeInWaitCheckI(), true);
    fade->_Kick(0.1f, 0.1f);
    ASSERT_TRUE(RunUntil([this] { return (flow = engine::FindFirst<MgCommon>()) && flow->HasStarted(); }, 300));
  }
  bool RunToStep(Step s, int frames = 900) {
    return RunUntil([&] { return flow && flow->m_eStep == s; }, frames);
  }
  // A press and its release a frame later, on the middle of the screen.
  void TapScreen() {
    engine::input::Touches::InjectPress(0, {1024, 576});
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, {1024, 576});
    RunFrames(1);
  }
  // The button at a path below "Mg_Common", clicked as the event system would.
  void Press(const std::string& path) {
    engine::Node* n = engine::FindActiveByName(std::string(MgCommon::kCommonScene) + "/" + path);
    ASSERT_NE(n, nullptr) << path;
    n->Get<engine::ui::Button>()->Click();
  }
  // From a first visit to MAIN with the pigment of `slot` (0 to 2).
  void PlayToMain(Bonus bonus, int slot) {
    Start(bonus);
    ASSERT_TRUE(RunToStep(Step::DESCRIPTION));
    TapScreen();
    ASSERT_TRUE(RunToStep(Step::SEL_PIGMENT));
    RunFrames(1);
    ChooseAndStart(slot);
    ASSERT_TRUE(RunToStep(Step::MAIN, 300));
  }
  void ChooseAndStart(int slot) {
    MgSelectPigment* sel = flow->m_SelPigment.Get();
    ASSERT_NE(sel, nullptr);
    if (slot == 0) sel->ClickPigment1();
    if (slot == 1) sel->ClickPigment2();
    if (slot == 2) sel->ClickPigment3();
    sel->ClickStart();
  }
  MiniGameBase* Game() { return flow ? flow->m_MiniGameMain.Get() : nullptr; }
  bool Paused() const { return flow->m_IsPause && engine::Clock::Scale() == 0.0f; }
  bool DialogShown() const { return flow->m_Dialog && flow->m_Dialog->IsOwnActive(); }
  bool HowToShown() const { return flow->m_HowToPlay && flow->m_HowToPlay->IsOwnActive(); }
  int MgLines(const std::string& text) const {
    int n = 0;
    for (const auto& l : trace) n += l.find("mg " + text) != std::string::npos ? 1 : 0;
    return n;
  }

  engine::Ref<MgCommon> flow;
};

}  // namespace mgtest
