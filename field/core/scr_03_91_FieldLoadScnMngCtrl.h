#pragma once
// The field's two scene loaders over the scene manager: one for the boot's fixed scenes,
// one for stage scenes, which also remembers the stage scene it loaded last and unloads
// it before the next. READY -> LOADING (a request) -> COMPLETE (the pack is active).
#include <optional>
#include <string>
#include <vector>

#include "framework/zorvSceneManager.h"
#include "platform/core/Component.h"

class scr_03_91_FieldLoadScnMngCtrl : public engine::Component {
 public:
  enum class eSTATE : int { READY = 0, LOADING = 1, COMPLETE = 2 };

  virtual void ReqLoadScns(const std::string& strScnName);
  void ReqLoadScns(const std::vector<std::string>& aryScnNames);
  // One pack; dropped while LOADING.
  void ReqLoadScns(std::vector<zorvSceneManager::ReqPackSceneINFO> aryReqPackScns);
  // The scene manager's call once the pack is active.
  virtual void LoadFinCBFunc(engine::Ref<engine::Object> _ObjParam);

  eSTATE m_eState = eSTATE::READY;

 protected:
  void OnCreate() override { m_eState = eSTATE::READY; }
};

class scr_03_91_FieldLoadStgScnMngCtrl : public scr_03_91_FieldLoadScnMngCtrl {
 public:
  using scr_03_91_FieldLoadScnMngCtrl::ReqLoadScns;
  // Unloads and replaces the remembered stage scene, then loads the new one. A request
  // while LOADING is dropped whole: the remembered scene stays loaded and remembered.
  void ReqLoadScns(const std::string& strScnName) override;

  std::optional<std::string> m_strNowLoadStgScnName;
};
