// The scene loaders' requests and completion.
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"

#include "platform/core/BindWeak.h"
#include "platform/core/Log.h"

// Turns scene names into packs and sends them to the scene manager as one request, with m_eState
// as the gate against a second one. The name overloads end in the pack overload, which enters
// LOADING, and the manager's callback ends it. The stage loader puts the unload of its remembered
// scene in front of the same path.
void scr_03_91_FieldLoadScnMngCtrl::ReqLoadScns(const std::string& strScnName) {
  ReqLoadScns(std::vector<std::string>{strScnName});
}

void scr_03_91_FieldLoadScnMngCtrl::ReqLoadScns(const std::vector<std::string>& aryScnNames) {
  std::vector<zorvSceneManager::ReqPackSceneINFO> packs;
  for (const std::string& name : aryScnNames) {
    zorvSceneManager::ReqPackSceneINFO e;
    e.m_ReqSceneInfo = std::make_shared<zorvSceneManager::ReqSceneINFO>();
    e.m_ReqSceneInfo->m_SceneName = name;
    packs.push_back(std::move(e));
  }
  ReqLoadScns(std::move(packs));
}

void scr_03_91_FieldLoadScnMngCtrl::ReqLoadScns(std::vector<zorvSceneManager::ReqPackSceneINFO> aryReqPackScns) {
  if (m_eState == eSTATE::LOADING) return;
  zorvSceneManager* mgr = zorvSceneManager::refacc.Get();
  if (!mgr) return;  // no scene manager: nothing can load, the loader stays as it was
  // Set before the request goes out, so a completion that arrives inside the call leaves COMPLETE
  // standing and is not overwritten by LOADING.
  m_eState = eSTATE::LOADING;
  mgr->_Request_LoadPackScenes(0, std::move(aryReqPackScns),
                               engine::BindWeak(this, &scr_03_91_FieldLoadScnMngCtrl::LoadFinCBFunc), nullptr);
}

void scr_03_91_FieldLoadScnMngCtrl::LoadFinCBFunc(engine::Ref<engine::Object>) { m_eState = eSTATE::COMPLETE; }

void scr_03_91_FieldLoadStgScnMngCtrl::ReqLoadScns(const std::string& strScnName) {
  // The base class makes the same test, but only after the remembered scene would have been
  // unloaded and its name replaced, so it has to be made here first.
  if (m_eState == eSTATE::LOADING) {
    engine::Log::Warning("field stage scene {} dropped: {} is still loading", strScnName,
                         m_strNowLoadStgScnName.value_or(""));
    return;
  }
  if (m_strNowLoadStgScnName && !m_strNowLoadStgScnName->empty()) {
    if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) mgr->_Request_UnloadScene(*m_strNowLoadStgScnName);
    m_strNowLoadStgScnName.reset();
  }
  m_strNowLoadStgScnName = strScnName;
  // The class name is needed: an unqualified call would pick this override again and never reach
  // the base loader.
  scr_03_91_FieldLoadScnMngCtrl::ReqLoadScns(strScnName);
}
