#pragma once
// The real system scene booted to the title stand-in, with the game's own message windows,
// the ads overlays and the skip button in the common resources, a reachable network, and
// helpers to hand a result over, open the result screen and answer its windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/MessageWindows.h"
#include "content/templates/OverlayTemplates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "platform/net/Reachability.h"
#include "screens/scr_10_12_PigmentData.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "tests/system/SystemBaseFixture.h"

namespace resulttest {

class ResultTest : public sysbasetest::SystemBaseTest {
 protected:
  using Ctl = scr_10_12_ResultStageClearControl;
  using Boot = scr_10_12_ResultBoot;
  using Kind = Boot::eKIND_KIST;
  using S = Ctl::eSTATUS_LIST;
  using Stage = scr_GameDataInfo::eFieldSTAGE;

  void SetUp() override {
    SystemBaseTest::SetUp();
    engine::net::Network::SetOverride(engine::net::NetworkReach::LocalNetwork);
    BootToTitle();
    scr_SysCommonRsrcInfo* r = scr_SysCommonRsrcInfo::Instance();
    ASSERT_NE(r, nullptr);
    content::SetMessageWindowTemplates(*r);
    r->m_InstancePrf_10_00_InterstatialControl = {content::kInterstatialTemplate};
    r->m_InstancePrf_10_00_RewardViewControl = {content::kRewardViewTemplate};
    r->m_InstancePrf_EventSkipBtn = {content::kEventSkipBtnTemplate};
    r->m_InstancePrf_Nikukyu = {content::kNikukyuTemplate};
  }
  void TearDown() override {
    engine::net::Network::SetOverride(std::nullopt);
    SystemBaseTest::TearDown();
  }

  // The hand-over of a kind, then the boot scene as the event would load it (no fade).
  void Open(Kind kind, int stage, int colour, std::vector<int> gains, int model = 54) {
    scr_00_00_SystemBaseControl::m_RegNowClearStageID = static_cast<Stage>(stage);
    Boot::m_eKind = kind;
    Ctl::_SetStageGetPig(colour, gains);
    Ctl::m_ModelId = static_cast<Ctl::eCharaModelID>(model);
    zorvSceneManager::refacc->_Request_LoadScene("scn_10_12_Result_Boot", std::nullopt, nullptr, true, false, true);
    ASSERT_TRUE(RunUntil([this] { return (ctl = engine::FindFirst<Ctl>()) && ctl->HasStarted(); }, 60));
  }
  bool At(S s) const { return ctl && ctl->m_CtrlStatus == static_cast<int>(s); }
  bool RunTo(S s, int frames = 600) {
    return RunUntil([&] { return At(s); }, frames);
  }
  // The status each frame until it passes END (9) or the frames run out.
  std::vector<int> Statuses(int frames) {
    std::vector<int> seen;
    for (int f = 0; f < frames && ctl && ctl->m_CtrlStatus < 9; ++f) {
      RunFrames(1);
      if (seen.empty() || seen.back() != ctl->m_CtrlStatus) seen.push_back(ctl->m_CtrlStatus);
    }
    return seen;
  }
  void Tap() {
    engine::input::Touches::InjectPress(0, {1024, 576});
    RunFrames(1);
    engine::input::Touches::InjectRelease(0, {1024, 576});
  }
  // Waits for an open window of type T and answers it.
  template <typename T>
  bool AnswerWindow(R result, int frames = 300) {
    T* w = nullptr;
    if (!RunUntil([&] { return (w = OpenWindow<T>()) != nullptr && w->m_IsClickEnable; }, frames)) return false;
    w->_ReqClose(result);
    return true;
  }
  template <typename T>
  T* OpenWindow() {
    for (T* w : engine::FindAll<T>()) {
      if (!w->IsCloseRequested()) return w;
    }
    return nullptr;
  }
  int Pigment(int id) { return info->_order_GetNowPigmentNum(id); }
  void AdsOff(bool off) { info->_order_SetAdsDisable(off); }

  engine::Ref<Ctl> ctl;
};

}  // namespace resulttest
