// The boot scene, the starter of a bonus stage and the flow's entries in the links of
// the system base and the result screen.
#include "minigames/MgBootMain.h"

#include <fmt/format.h>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvSceneManager.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTrace.h"
#include "platform/core/Find.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace {
using Links = scr_00_00_SystemBaseLinks;
}  // namespace

void MgBootMain::OnCreate() {
  if (zorvSceneManager* sm = zorvSceneManager::refacc.Get()) {
    sm->_Request_LoadScene(MgCommon::kCommonScene, nullptr, true, false);
  }
}

// The game scene's name comes from the flow's own table, so its request is made first, while the
// flow can still be found; without a flow only the two fixed scenes are requested.
void MgBootMain::UnloadScene() {
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  if (!sm) return;
  if (const MgCommon* flow = engine::FindFirst<MgCommon>(true)) {
    sm->_Request_UnloadScene(flow->GetMiniGameSceneName(MgCommon::m_MiniGameNo));
  }
  sm->_Request_UnloadScene(MgCommon::kCommonScene);
  sm->_Request_UnloadScene(MgCommon::kBootScene);
}

// The hand-over is written before the scene manager is checked, so stage, pigment and last played
// id change even when no scene can be requested.
void MgCommon::StartMiniGame(eBonusSTAGE stage) {
  m_MiniGameNo = stage;
  m_eGetPigment = ePigmentID::_00_Blu;
  // The added bit keeps mini-game ids apart from plain stage ids: stage value 3 is stored as 3 |
  // 0x100 = 259.
  if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetLastPlayStageId(static_cast<int>(stage) | kBonusBit);
  zorvSceneManager* sm = zorvSceneManager::refacc.Get();
  if (!sm) return;
  zorvSceneManager::ReqPackSceneINFO e;
  e.m_ReqSceneInfo = std::make_shared<zorvSceneManager::ReqSceneINFO>();
  e.m_ReqSceneInfo->m_SceneName = kBootScene;
  sm->_Request_LoadPackScenes(0, {std::move(e)}, nullptr, nullptr);
}

void MgCommon::InstallLinks() {
  // The link holds a reference and asks it at each call, so a pause request that finds no flow
  // does nothing.
  engine::Ref<MgCommon> self(this);
  Links::MgUnloadScene = &MgBootMain::UnloadScene;
  Links::MgRequestPause = [self] {
    if (MgCommon* c = self.Get()) c->RequestPause();
  };
  scr_10_12_ResultStageClearControl::s_MiniGameNo = [] { return static_cast<int>(m_MiniGameNo); };
}

void MgCommon::DropLinks() {
  // Only when no later flow has put its own in.
  if (engine::FindFirst<MgCommon>(true)) return;
  Links::MgUnloadScene = nullptr;
  Links::MgRequestPause = nullptr;
  scr_10_12_ResultStageClearControl::s_MiniGameNo = nullptr;
}
