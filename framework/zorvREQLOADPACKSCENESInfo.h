#pragma once
// Loads a set of scenes one after another, each held before activation, then activates
// them together and reports once.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/zorvSceneManager.h"
#include "platform/core/Component.h"

class zorvREQLOADPACKSCENESInfo : public engine::Component {
 public:
  using LoadPackSceneActivedEventHandler = zorvSceneManager::LoadPackSceneActivedEventHandler;

  int m_CtrlStatus = 128;
  int m_LoadedCount = 0;
  std::vector<zorvSceneManager::ReqPackSceneINFO> m_ArryRPSInfos;
  std::optional<std::vector<std::string>> m_ArryAssetBundles;
  zorvSceneManager::ReqPackSceneINFO* m_NowRpsi = nullptr;
  LoadPackSceneActivedEventHandler m_LoadPackSceneActivedEventHandler;
  engine::Ref<engine::Object> m_LoadPackSceneActivedObjParam;

  // One step of the loader; the scene manager calls it once per frame.
  void _Update();
};
