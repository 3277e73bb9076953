/*
 * Steps a pack of scene loads through the states of m_CtrlStatus: 0 requests the next scene, 1
 * waits until it is loaded, 32 waits for the whole pack and lets it activate, 33 waits for the
 * activation and reports. Two scenes give 128, 0, 1, 0, 1, 0, 32, 33, -1.
 */
#include "framework/zorvREQLOADPACKSCENESInfo.h"

#include "platform/core/Log.h"

using eLoadStatus = zorvSceneManager::REQLOADSCENEInfo::eLoadStatus;

namespace {
// Relies on the enum values rising with progress: SceneActivation_Ready (6) passes a test for
// FinLoad (5). A null request fails.
bool AtLeast(const zorvSceneManager::ReqPtr& r, eLoadStatus s) {
  return r && static_cast<int>(r->m_LoadStatus) >= static_cast<int>(s);
}
}  // namespace

void zorvREQLOADPACKSCENESInfo::_Update() {
  auto* mgr = zorvSceneManager::refacc.Get();
  switch (m_CtrlStatus) {
    case 128:
      m_CtrlStatus = 0;
      break;
    case 0: {
      if (m_LoadedCount >= static_cast<int>(m_ArryRPSInfos.size())) {
        m_CtrlStatus = 32;
        break;
      }
      if (m_LoadedCount == 0) {
        engine::Log::Info("---------------------> LoadPackScene Start. [{}]", m_ArryRPSInfos.size());
      }
      auto& entry = m_ArryRPSInfos[static_cast<size_t>(m_LoadedCount)];
      ++m_LoadedCount;
      // Points into m_ArryRPSInfos, so that vector must not be resized while the pack loads.
      m_NowRpsi = &entry;
      if (mgr) {
        const std::string name = entry.m_ReqSceneInfo ? entry.m_ReqSceneInfo->m_SceneName : std::string();
        entry.m_ReqLoadSceneInfo =
            mgr->_Request_LoadScene(name, std::nullopt, entry.m_LoadCompletedCallBackFunc, false, false, true);
      }
      m_CtrlStatus = 1;
      break;
    }
    case 1:
      if (!m_NowRpsi || AtLeast(m_NowRpsi->m_ReqLoadSceneInfo, eLoadStatus::FinLoad)) m_CtrlStatus = 0;
      break;
    case 32: {
      // An empty pack passes this wait and the next one, and still reports.
      bool all = true;
      for (auto& e : m_ArryRPSInfos) all = all && AtLeast(e.m_ReqLoadSceneInfo, eLoadStatus::FinLoad);
      if (!all) break;
      for (auto& e : m_ArryRPSInfos) e.m_ReqLoadSceneInfo->m_LoadedActive = true;
      m_CtrlStatus = 33;
      break;
    }
    case 33: {
      bool all = true;
      for (auto& e : m_ArryRPSInfos) all = all && AtLeast(e.m_ReqLoadSceneInfo, eLoadStatus::SceneActivation_Exit);
      if (!all) break;
      if (m_LoadPackSceneActivedEventHandler) m_LoadPackSceneActivedEventHandler(m_LoadPackSceneActivedObjParam);
      engine::Log::Info("---------------------> LoadPackScene Exit.");
      m_CtrlStatus = -1;
      break;
    }
    default:
      break;
  }
}
