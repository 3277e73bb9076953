// The field boot: its entries, the tutorial's loading screen and the boot task.
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"

#include <fmt/format.h>

#include "data/AssetBundleManager.h"
#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldAssetBundleManagerCtrl.h"
#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtils.h"
#include "platform/core/Find.h"
#include "platform/core/Statics.h"
#include "platform/scene/AssetRelease.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_LoadBaseControl.h"

using Boot = scr_03_91_FieldBootManagerCtrl;
using Hub = scr_03_91_FieldManagerCtrl;

namespace {
ENGINE_STATICS_RESET([] {
  Boot::ref_FadeInWaitCheckI = nullptr;
  Boot::m_pRefAcc = nullptr;
  Boot::m_eStageID = Boot::eFieldStageID::_nMAX;
  Boot::m_eExStageID = Boot::eFieldExStageID::_NONE;
  Boot::ArrayNeedDataAssetBundleNameList.clear();
});

constexpr const char* kBootScene = "03_91_FieldBootMain";
constexpr const char* kTreBoxScene = "scn_03_00_TreBox";
}  // namespace

// The short form boots the stage without an extra stage.
void Boot::BootFieldMain(eFieldStageID stageid) { BootFieldMain(stageid, eFieldExStageID::_NONE); }

void Boot::BootFieldMain(eFieldStageID stageID, eFieldExStageID exStageID) {
  fieldcore::Trace(fmt::format("boot stage {} ex {}", static_cast<int>(stageID), static_cast<int>(exStageID)));
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) {
    zorvSceneManager::ReqPackSceneINFO e;
    e.m_ReqSceneInfo = std::make_shared<zorvSceneManager::ReqSceneINFO>();
    e.m_ReqSceneInfo->m_SceneName = kBootScene;
    mgr->_Request_LoadPackScenes(0, {std::move(e)}, nullptr, nullptr);
  }
  // Kept in statics because the boot manager that reads them belongs to the scene just requested.
  // BootTask uses them late, after its packages and scenes have loaded.
  m_eStageID = stageID;
  m_eExStageID = exStageID;
  if (stageID != eFieldStageID::_Tutorial) scr_00_00_SystemBaseControl::m_IsNotIntestartialStart = false;
}

void Boot::BootTutorialFieldMain(const zorvFadeControl::CheckPtr& _FadeInWaitCheckI) {
  // Made before the overlay, and kept in the static so that FadeIn can release it later from
  // anywhere.
  ref_FadeInWaitCheckI = std::make_shared<zorvFadeControl::InWaitCHECK_I>("scr_03_91_FieldBootManagerCtrl");
  using Kind = scr_10_00_LoadBaseControl::eNATIVE_CM_TYPE;
  scr_10_00_LoadBaseControl* overlay = scr_10_00_LoadBaseControl::_Instantiate(Kind::NONE, false);
  if (!overlay) return;
  // The boot itself is requested only from this handler, so it has to be attached before the
  // overlay is kicked off.
  overlay->m_FadeControlEventHandler += &Boot::_BootTutorial_FadeCtrlEventCallBackFunc;
  overlay->_AddInWaitCheckI(ref_FadeInWaitCheckI, true);
  if (_FadeInWaitCheckI) overlay->_AddInWaitCheckI(_FadeInWaitCheckI, false);
  overlay->_Kick(0.1f, 0.1f);
}

void Boot::_BootTutorial_FadeCtrlEventCallBackFunc(zorvFadeControl*, eFadeEvent _fadeEvent) {
  // The handler hears other fade events as well; reacting to one of them would request the boot at
  // the wrong moment or more than once.
  if (_fadeEvent != eFadeEvent::FadeOutEND) return;
  if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) mgr->_Request_UnloadScene("scn_40_00_Title");
  if (zorvUtils* u = zorvUtils::refacc.Get()) u->_AtachCameraSetActive(false);
  BootFieldMain(eFieldStageID::_Tutorial, eFieldExStageID::_NONE);
}

bool Boot::FadeIn() {
  if (!ref_FadeInWaitCheckI) return false;
  // The check is approved and then dropped, so a second call finds none and returns false.
  ref_FadeInWaitCheckI->_CheckOK();
  ref_FadeInWaitCheckI = nullptr;
  return true;
}

void Boot::OnCreate() {
  // Published before anything else, as ShutdownFieldMain uses this reference to decide whether
  // there is a boot to take down.
  m_pRefAcc = this;
  // The package manager outlives every field visit.
  scr_03_91_FieldAssetBundleManagerCtrl::_Create();
}

void Boot::OnStart() {
  m_pLoadScnMngCtrl = Get<scr_03_91_FieldLoadScnMngCtrl>();
  StartTask(BootTask());
}

// Runs the boot as a chain of waits: data packages, the hub's scene, the remaining scenes, then
// the hand-over. Objects may go during any wait, so references are tested again after each one.
engine::Task Boot::BootTask() {
  // 1.
  const std::vector<std::string> packages = ArrayNeedDataAssetBundleNameList;
  for (const std::string& name : packages) {
    if (AssetBundleManager* abm = AssetBundleManager::Instance()) {
      engine::Task load = abm->LoadAsyncTask(name, nullptr);
      co_await load;
    }
  }
  scr_03_91_FieldLoadScnMngCtrl* loader = m_pLoadScnMngCtrl.Get();
  if (!loader) co_return;  // a boot scene without its loader boots nothing
  using S = scr_03_91_FieldLoadScnMngCtrl::eSTATE;
  // 2. The hub sets itself up when its scene becomes active.
  loader->ReqLoadScns(std::string(STR_SCN_FIELD_MAIN));
  while (m_pLoadScnMngCtrl && m_pLoadScnMngCtrl->m_eState == S::LOADING) co_await engine::NextFrame{};
  if (!m_pLoadScnMngCtrl) co_return;
  // 3. The tutorial has no treasure box.
  std::vector<std::string> pack;
  // For the tutorial the pack is "03_92_FieldChar" and "scn_10_01_UI_Icn_Field_ex"; for any other
  // stage "scn_03_00_TreBox" follows as the third.
  for (const std::string& scene : ArryNeedScnList) {
    if (scene == kTreBoxScene && m_eStageID == eFieldStageID::_Tutorial) continue;
    pack.push_back(scene);
  }
  m_pLoadScnMngCtrl->ReqLoadScns(pack);
  // 4.
  while (m_pLoadScnMngCtrl && m_pLoadScnMngCtrl->m_eState == S::LOADING) co_await engine::NextFrame{};
  // Done after both scene loads, and given a frame, before the hub starts on the stage's own
  // scene.
  engine::ReleaseUnusedAssets();
  co_await engine::NextFrame{};
  // 5.
  if (Hub* hub = Hub::m_pRefAcc.Get()) hub->BootStageScene(m_eStageID, m_eExStageID);
}

// Takes the field down in the reverse sense of the boot: the hub's scenes, then the data packages,
// then the boot scene. The banner and camera steps run even when no boot manager is live.
void Boot::ShutdownFieldMain(bool bHideBanner) {
  fieldcore::Trace("shutdown");
  // 1.
  Hub::UnLoadFieldScenes();
  // 2.
  if (m_pRefAcc) {
    if (AssetBundleManager* abm = AssetBundleManager::Instance()) {
      // The static list is walked directly here, unlike in BootTask, since nothing suspends inside
      // this loop.
      for (const std::string& name : ArrayNeedDataAssetBundleNameList) {
        fieldcore::Trace("unload package " + name);
        abm->Unload(name, false);
      }
    }
    fieldcore::Trace(std::string("unload ") + kBootScene);
    if (zorvSceneManager* mgr = zorvSceneManager::refacc.Get()) mgr->_Request_UnloadScene(kBootScene);
  }
  // 3.
  zorvUtils* utils = zorvUtils::refacc.Get();
  // Without bHideBanner the banner keeps both its visibility and its position.
  if (bHideBanner && utils) {
    if (AdsManager* ads = utils->_GetAdsManager()) {
      if (AdMobBanner* banner = ads->GetAdMobBanner()) {
        banner->HideBanner();
        banner->SetPos(AdMobBanner::ePOS_LIST::Bottom);
      }
    }
  }
  // 4.
  if (utils) utils->_AtachCameraSetActive(true);
}
