/*
 * Takes scene requests into a list and advances them from OnFrame until each scene is active or
 * unloaded. StepRequest makes the moves between states, while the completion functions bound to
 * the platform's operations set FinLoad and Unloaded from outside the walk. An unload is only
 * marked on the request and carried out when its state allows. While bExecIntestertial is set,
 * neither requests nor packs advance, until _InterstartialEndEventFunc clears it.
 */
#include "framework/zorvSceneManager.h"

#include <algorithm>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvREQLOADPACKSCENESInfo.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/Statics.h"
#include "platform/scene/AssetRelease.h"
#include "platform/scene/Scenes.h"
#include "platform/core/BindWeak.h"
#include "platform/core/KeptCopy.h"

using eLoadStatus = zorvSceneManager::REQLOADSCENEInfo::eLoadStatus;

namespace {
ENGINE_STATICS_RESET([] { zorvSceneManager::refacc = nullptr; });
}  // namespace

zorvSceneManager* zorvSceneManager::_Create() {
  engine::Node* n = engine::Node::Create("zorvSceneManager");
  return n->Add<zorvSceneManager>().Get();
}

void zorvSceneManager::OnCreate() { ServiceCheck(refacc); }

zorvSceneManager::ReqPtr zorvSceneManager::_Request_LoadScene(const std::string& scene_name,
                                                              std::optional<std::vector<std::string>> bundles,
                                                              LoadCompletedCallBack cb, bool loadedActive,
                                                              bool bNeedIntestertial, bool bIsRelAbOnLoaded) {
  engine::Log::Info("_Request_LoadScene = {}", scene_name);
  if (bNeedIntestertial) {
    auto* data = scr_GameDataInfo::Instance();
    // Missing game data counts as ads not disabled, so the view is requested in that case too.
    if (!data || !data->_order_GetAdsDisable()) {
      scr_10_00_InterstatialControl::_ReqInterstartialViewShow(
          engine::BindWeak(this, &zorvSceneManager::_InterstartialEndEventFunc),
          scr_10_00_InterstatialControl::eTYPE::MOVIE);
      bExecIntestertial = true;
    }
  }
  auto req = std::make_shared<REQLOADSCENEInfo>();
  req->m_ReqSceneInfo = std::make_shared<ReqSceneINFO>();
  req->m_ReqSceneInfo->m_SceneName = scene_name;
  req->m_LoadCompletedCallBackFunc = std::move(cb);
  req->m_ArryAssetBundles = std::move(bundles);
  req->m_LoadedActive = loadedActive;
  req->m_bIsRelAbOnLoaded = bIsRelAbOnLoaded;
  req->m_LoadStatus = eLoadStatus::Request;
  // A second request for the same scene name is queued as well; a lookup by name then finds the
  // earlier one.
  m_ArryRegLoadSceneIList.push_back(req);
  return req;
}

zorvSceneManager::ReqPtr zorvSceneManager::_Request_LoadScene(const std::string& scene_name, LoadCompletedCallBack cb,
                                                              bool loadedActive, bool bNeedIntestertial) {
  return _Request_LoadScene(scene_name, std::nullopt, std::move(cb), loadedActive, bNeedIntestertial, true);
}

zorvREQLOADPACKSCENESInfo* zorvSceneManager::_Request_LoadPackScenes(
    int id, std::vector<ReqPackSceneINFO> infos, std::optional<std::vector<std::string>> bundles,
    LoadPackSceneActivedEventHandler handler, engine::Ref<engine::Object> param) {
  // The loader sits on a child of this service's node, and the pack list refers to it so that
  // OnFrame can step it.
  engine::Node* n = engine::Node::Create("zorvREQLOADPACKSCENESInfo_" + std::to_string(id), node());
  auto loader = n->Add<zorvREQLOADPACKSCENESInfo>();
  loader->m_ArryRPSInfos = std::move(infos);
  loader->m_ArryAssetBundles = std::move(bundles);
  loader->m_LoadPackSceneActivedEventHandler = std::move(handler);
  loader->m_LoadPackSceneActivedObjParam = param;
  loader->m_CtrlStatus = 128;
  m_ArryRegLoadPackSceneList.push_back(loader);
  return loader.Get();
}

zorvREQLOADPACKSCENESInfo* zorvSceneManager::_Request_LoadPackScenes(int id, std::vector<ReqPackSceneINFO> infos,
                                                                     LoadPackSceneActivedEventHandler handler,
                                                                     engine::Ref<engine::Object> param) {
  return _Request_LoadPackScenes(id, std::move(infos), std::nullopt, std::move(handler), param);
}

zorvSceneManager::ReqPtr zorvSceneManager::_Request_GetSceneI(const std::string& scene_name) const {
  for (auto& r : m_ArryRegLoadSceneIList) {
    if (r->m_ReqSceneInfo && r->m_ReqSceneInfo->m_SceneName == scene_name) return r;
  }
  return nullptr;
}

void zorvSceneManager::_Request_UnloadScene(const std::string& scene_name) {
  if (auto r = _Request_GetSceneI(scene_name)) _Request_UnloadScene(r);
}

// Marks the request and its children without unloading anything yet. StepRequest acts on the mark
// in FinLoad or SceneActivation_Exit, so a scene in the middle of activation finishes that first.
// The children are marked because StepUnloading holds a parent back until they are gone. Asking
// twice changes nothing, since the bit is set with an OR.
void zorvSceneManager::_Request_UnloadScene(const ReqPtr& req) {
  if (!req) return;
  auto children = req->m_ArryChildren;
  for (auto& c : children) _Request_UnloadScene(c);
  req->m_UnloadStatus |= 1;
}

// A request that is unloading counts as well, until it leaves the list; an empty list gives false.
bool zorvSceneManager::IsLoadScene() const {
  return std::any_of(m_ArryRegLoadSceneIList.begin(), m_ArryRegLoadSceneIList.end(),
                     [](const ReqPtr& r) { return r->m_LoadStatus != eLoadStatus::SceneActivation_Exit; });
}

namespace {
// The pack loader states its step acts in; in the others (done) it does nothing.
bool PackSteps(const zorvREQLOADPACKSCENESInfo& p) {
  switch (p.m_CtrlStatus) {
    case 0: case 1: case 32: case 33: case 128: return true;
    default: return false;
  }
}

// A frame where every pack is done and every request stands activated with no unload
// asked steps nothing: the walk over copies of both lists is left out, the marks set as
// it sets them.
bool StepsNothing(const zorvSceneManager& m) {
  for (const auto& p : m.m_ArryRegLoadPackSceneList) {
    if (const zorvREQLOADPACKSCENESInfo* pack = p.Get(); pack && PackSteps(*pack)) return false;
  }
  for (const auto& r : m.m_ArryRegLoadSceneIList) {
    if (r->m_LoadStatus != eLoadStatus::SceneActivation_Exit || r->IsUnloadRequested()) return false;
  }
  return true;
}
}  // namespace

void zorvSceneManager::OnFrame() {
  if (bExecIntestertial) return;
  if (StepsNothing(*this)) {
    for (auto& r : m_ArryRegLoadSceneIList) r->m_FrameUpdateStatusBit |= 1;
    return;
  }
  // Packs go first: a request added by a pack is in the list before the second walk copies it, so
  // it takes its first step in the same frame.
  engine::ForEachOfCopy(m_ArryRegLoadPackSceneList, m_PackWalk, [](const auto& p) {
    if (p) p->_Update();
  });
  for (auto& r : m_ArryRegLoadSceneIList) r->m_FrameUpdateStatusBit &= ~1;
  // The walk runs over a copy because StepRequest erases finished requests from the list. A
  // request added during the walk is not in the copy and waits for the next frame.
  engine::ForEachOfCopy(m_ArryRegLoadSceneIList, m_ReqWalk, [this](const ReqPtr& r) {
    if (r->m_FrameUpdateStatusBit & 1) return;
    StepRequest(r);
    r->m_FrameUpdateStatusBit |= 1;
  });
}

// Makes one move per call, except that NowLoading falls through to FinLoad. With m_LoadedActive
// set, the usual path is Request, LoadSetting, NowLoading, SceneActivation_Ready,
// SceneActivation_Exit. m_ReqSceneInfo must not be null.
void zorvSceneManager::StepRequest(const ReqPtr& r) {
  const std::string& name = r->m_ReqSceneInfo->m_SceneName;
  switch (r->m_LoadStatus) {
    case eLoadStatus::Request:
      r->m_LoadStatus = eLoadStatus::LoadSetting;
      break;
    case eLoadStatus::LoadSetting: {
      auto op = engine::Scenes::Load(name);
      // With no operation there is nothing to wait for: the request goes to Unloading, which
      // releases it, and the caller's load callback is never attached.
      if (!op) {
        r->m_LoadStatus = eLoadStatus::Unloading;
        break;
      }
      // Held from the start, so that m_LoadedActive decides when the scene activates.
      op->holdActivation = true;
      r->m_AsyncOperation_Load = op;
      op->finished += engine::BindWeak(this, &zorvSceneManager::_LoadCompletedFunc);
      if (r->m_LoadCompletedCallBackFunc) op->finished += r->m_LoadCompletedCallBackFunc;
      r->m_LoadStatus = eLoadStatus::NowLoading;
      break;
    }
    case eLoadStatus::NowLoading:
      // While activation is held, 0.9 counts as loaded; the full 1.0 is awaited only in
      // SceneActivation_Ready, after the hold is lifted.
      if (!r->m_AsyncOperation_Load || r->m_AsyncOperation_Load->progress < 0.9f) break;
      engine::Log::Info("laod fin - [{}]", name);
      [[fallthrough]];
    case eLoadStatus::FinLoad:
      // An unload asked for during loading is acted on here, ahead of activation.
      if (r->IsUnloadRequested()) {
        r->m_LoadStatus = eLoadStatus::Unloading;
      } else if (r->m_LoadedActive) {
        if (r->m_AsyncOperation_Load) r->m_AsyncOperation_Load->holdActivation = false;
        r->m_LoadStatus = eLoadStatus::SceneActivation_Ready;
      } else {
        // The request stays in this state until m_LoadedActive is set from outside, as the pack
        // loader does for its scenes.
        r->m_LoadStatus = eLoadStatus::FinLoad;
      }
      break;
    case eLoadStatus::SceneActivation_Ready:
      if (r->m_AsyncOperation_Load && r->m_AsyncOperation_Load->progress >= 1.0f) {
        r->m_LoadStatus = eLoadStatus::SceneActivation_Exit;
      }
      break;
    case eLoadStatus::SceneActivation_Exit:
      if (r->IsUnloadRequested()) r->m_LoadStatus = eLoadStatus::Unloading;
      break;
    case eLoadStatus::Unloading:
      StepUnloading(r);
      break;
    case eLoadStatus::Unloaded: {
      r->m_LoadStatus = eLoadStatus::Release;
      // The request must leave its parent's children: left there with status Release, it would
      // fail the Unloaded test in StepUnloading and block the parent for good.
      if (auto parent = r->m_ReqSceneInfo->m_ParentScene.lock()) {
        std::erase(parent->m_ArryChildren, r);
      }
      // r refers to the walk's copy, so the request stays alive after it is erased from the list.
      std::erase(m_ArryRegLoadSceneIList, r);
      break;
    }
    default:
      break;
  }
}

// Issues the unload once, after the children are done, then leaves the request waiting for
// _UnloadCompletedFunc. The unloading callback runs before the platform is asked, so it comes
// ahead of the scene's removal.
void zorvSceneManager::StepUnloading(const ReqPtr& r) {
  if (r->IsUnloadIssued()) return;
  for (auto& c : r->m_ArryChildren) {
    if (c->m_LoadStatus != eLoadStatus::Unloaded) return;
  }
  auto& info = *r->m_ReqSceneInfo;
  if (info.m_UnloadingCallBackFunc) {
    engine::Log::Info("Scene Unloading Func -> {}", info.m_SceneName);
    // Called through a copy, so the callback may replace or clear the stored function while it
    // runs.
    auto cb = info.m_UnloadingCallBackFunc;
    cb(info);
  }
  auto op = engine::Scenes::Unload(info.m_SceneName);
  if (op) {
    op->finished += engine::BindWeak(this, &zorvSceneManager::_UnloadCompletedFunc);
    r->m_AsyncOperation_Unload = op;
  } else {
    // Nothing to unload (the scene never loaded): finish as unloaded, so the request is
    // released and IsLoadScene cannot stay true for ever.
    r->m_LoadStatus = eLoadStatus::Unloaded;
  }
  // Sets the part that IsUnloadIssued tests: 1 becomes 17 (0x11), and 0, after a failed load
  // nobody asked to unload, becomes 16.
  r->m_UnloadStatus += 16;
}

void zorvSceneManager::_LoadCompletedFunc(engine::AsyncOperation& operation) {
  for (auto& r : m_ArryRegLoadSceneIList) {
    if (r->m_AsyncOperation_Load.get() == &operation) {
      // Only NowLoading is moved on; a request already in SceneActivation_Ready when the operation
      // finishes must not fall back to FinLoad.
      if (r->m_LoadStatus == eLoadStatus::NowLoading) r->m_LoadStatus = eLoadStatus::FinLoad;
      return;
    }
  }
}

void zorvSceneManager::_UnloadCompletedFunc(engine::AsyncOperation& operation) {
  bool found = false;
  for (auto& r : m_ArryRegLoadSceneIList) {
    if (r->m_AsyncOperation_Unload.get() == &operation) {
      r->m_LoadStatus = eLoadStatus::Unloaded;
      engine::Log::Info("unload completed - [{}]", r->m_ReqSceneInfo->m_SceneName);
      found = true;
      break;
    }
  }
  if (!found) engine::Log::Info("unload completed - [Unknow]");
  // Runs for an operation that matches no request, too.
  engine::ReleaseUnusedAssets();
}

// The result is not looked at: however the view ended, stepping resumes with the next OnFrame.
void zorvSceneManager::_InterstartialEndEventFunc(scr_10_00_InterstatialControl::eRESULT) { bExecIntestertial = false; }
