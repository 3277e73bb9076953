// The top-level screen changes: an overlay, the target's wait checks, and at the end of
// the fade-out the unloads and the target load.
#include <functional>

#include "online/AnalyticsController.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseControl_Util.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "system/scr_10_00_LoadBaseControl.h"

namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;
using eFadeEvent = zorvFadeControl::eFadeEvent;
using Overlay = scr_10_00_LoadBaseControl;
using Handler = std::function<void(zorvFadeControl*, eFadeEvent)>;

Ctl::CheckPtr NewInterstitialCheck() { return std::make_shared<zorvFadeControl::InWaitCHECK_I>("ToHomeInterstartial"); }
// Built on first use and returned by reference, so the reset below can put a new check in its
// place.
Ctl::CheckPtr& InterstitialCheck() {
  static Ctl::CheckPtr check = NewInterstitialCheck();
  return check;
}
ENGINE_STATICS_RESET([] {
  Ctl::m_ref_FadeCtrl = nullptr;
  Ctl::m_IsNeedInterstartialToHome = true;
  // A new object rather than a cleared one, so a fade still holding the old check has no hold on
  // the new run.
  InterstitialCheck() = NewInterstitialCheck();
  Ctl::m_RegNowClearStageID = scr_GameDataInfo::eFieldSTAGE::_01;
  Ctl::m_RegNowClearExtraStageID = scr_GameDataInfo::eExtraSTAGE::_01;
  Ctl::m_IsNotIntestartialStart = true;
});

// Missing game data counts as ads being on.
bool AdsOff() {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  return info && info->_order_GetAdsDisable();
}

// The overlay holds its fade-in for `check`; a cleared check must be done again.
void AddCheck(Overlay* o, const Ctl::CheckPtr& check, bool clear) {
  o->_AddInWaitCheckI(check, clear);
  sysbase::Trace("check " + check->m_CheckComment + (clear ? " cleared" : ""));
}

// Steps 1 to 3 of every request: the overlay, its handler, the target's check with
// clearing, the caller's without, and the kick.
Overlay* Start(bool isNativeAd, Handler handler, const Ctl::CheckPtr& target, const Ctl::CheckPtr& caller) {
  using Kind = Overlay::eNATIVE_CM_TYPE;
  // Even without an ad the overlay is made; the kind only decides whether it carries one.
  Overlay* o = Overlay::_Instantiate(isNativeAd ? Kind::RANDOM : Kind::NONE, false);
  // Without an overlay no handler is attached, so no scene is unloaded or loaded and the caller
  // gets null.
  if (!o) {
    engine::Log::Error("screen change without a loading overlay");
    return nullptr;
  }
  // Handler and checks go on before the kick, so the fade does not start without them.
  o->m_FadeControlEventHandler += std::move(handler);
  // The target's check is cleared because it may still be done from an earlier visit, which would
  // open the fade before the screen is ready. The caller's may rightly be done already and keeps
  // its state.
  if (target) AddCheck(o, target, true);
  if (caller) AddCheck(o, caller, false);
  o->_Kick(0.1f, 0.1f);
  return o;
}

// A handler for a change that only swaps scenes and hands the overlay on.
Handler SwapTo(std::initializer_list<const char*> unload, const char* load) {
  // Copied into strings the handler owns: the list passed in ends with the call, while the handler
  // runs later, at the end of the fade-out.
  std::vector<std::string> names(unload.begin(), unload.end());
  std::string target = load;
  return [names, target](zorvFadeControl* f, eFadeEvent e) {
    if (e != eFadeEvent::FadeOutEND) return;
    // Old scenes go first and the target is loaded after them, all while the screen is covered.
    for (auto& n : names) sysbase::Unload(n);
    sysbase::LoadActive(target);
    Ctl::m_ref_FadeCtrl = f;
  };
}
}  // namespace

const Ctl::CheckPtr& Ctl::m_FadeWaitCheckI_Interstartial() { return InterstitialCheck(); }

Overlay* Ctl::_RequestToHome(bool bIsNeedInterstartial, bool isNativeAd) {
  return _RequestToHome(nullptr, bIsNeedInterstartial, isNativeAd);
}

Overlay* Ctl::_RequestToHome(const CheckPtr& _FadeInWaitCheckI, bool bIsNeedInterstartial, bool isNativeAd) {
  m_IsNeedInterstartialToHome = bIsNeedInterstartial;
  if (Ctl* c = refacc.Get()) c->m_bIsNeedLoadHomeAB = true;
  // The interstitial is shown, and waited for, only when wanted and ads are on.
  const bool showAd = bIsNeedInterstartial && !AdsOff();
  // showAd is settled once and captured, so the handler and the check added below agree. If the
  // ads setting were read again at the end of the fade-out, the overlay could wait for an ad that
  // is not shown.
  Handler h = [showAd](zorvFadeControl*, eFadeEvent e) {
    if (e == eFadeEvent::FadeOutEND) {
      sysbase::Unload({"scn_40_00_Title", "scn_02_WorldMap", "scn_10_07_00_Gallery_Entrance", "scn_10_08_Closet",
                       "scn_10_09_Gift"});
      sysbase::UnloadResultPackageScene();
      sysbase::Unload({"scn_10_12_Result_Boot", "scn_10_14_SketchBook", "scn_10_07_00_Event_00"});
      sysbase::ShutdownField(false);
      sysbase::LoadActive("scn_01_00_HomeBaseControl", false);
      if (showAd) {
        scr_10_00_InterstatialControl::_ReqInterstartialViewShow(
            [](scr_10_00_InterstatialControl::eRESULT) { InterstitialCheck()->_CheckOK(); },
            scr_10_00_InterstatialControl::eTYPE::PICT);
      }
    } else if (e == eFadeEvent::FadeInST) {
      // The room starts when the fade-in begins, which is after the checks have let it through.
      if (Links::RoomStart) Links::RoomStart();
    }
  };
  Overlay* o = Start(isNativeAd, std::move(h), Links::HomeFadeInWaitCheckI(), _FadeInWaitCheckI);
  // Added only when the ad will be shown, since nothing else completes it on this path. Clearing
  // it keeps an earlier ad from counting for this one.
  if (o && showAd) AddCheck(o, InterstitialCheck(), true);
  return o;
}

// The pig numbers are not used; this is a plain home request without either kind of ad.
Overlay* Ctl::_RequestToHome_FromField(const std::vector<int>&) { return _RequestToHome(false, false); }

Overlay* Ctl::_RequestToWorldMap(bool IsNewRoad, bool isNativeAd) { return _RequestToWorldMap(nullptr, IsNewRoad, isNativeAd); }

Overlay* Ctl::_RequestToWorldMap(const CheckPtr& _FadeInWaitCheckI, bool IsNewRoad, bool isNativeAd) {
  // Set right away, before the fade starts, so the mode is in place when the map scene loads: 1
  // for a new road, 0 otherwise.
  if (Links::SetWorldMapMode) Links::SetWorldMapMode(IsNewRoad ? 1 : 0);
  Handler h = [](zorvFadeControl* f, eFadeEvent e) {
    if (e != eFadeEvent::FadeOutEND) return;
    sysbase::Unload({"scn_01_00_HomeBaseControl", "scn_01_02_RoomEdit"});
    sysbase::UnloadResultPackageScene();
    sysbase::Unload("scn_10_12_Result_Boot");
    // The link is optional; without it the mini game step is skipped and the map still loads.
    if (Links::MgUnloadScene) {
      sysbase::Trace("mini game unload");
      Links::MgUnloadScene();
    }
    sysbase::LoadActive("scn_02_WorldMap");
    m_ref_FadeCtrl = f;
  };
  Overlay* o = Start(isNativeAd, std::move(h), Links::WorldMapFadeInWaitCheckI(), _FadeInWaitCheckI);
  sysbase::HideBanner();
  return o;
}

// Loads the map directly, with no overlay and without unloading the current screen.
void Ctl::CallWorldMap() { sysbase::LoadActive("scn_02_WorldMap"); }

Overlay* Ctl::_RequestToGallery() {
  engine::Log::Info("ReqToGallery : {}", engine::Engine::Current().Time().elapsed);
  sysbase::HideBanner();
  // Counted when the visit is requested, before it is known whether an overlay could be made.
  AnalyticsController::CheckTresureBox(AnalyticsController::eCHK_TRESURE_LIST::VISIT,
                                       static_cast<AnalyticsController::eGALLERY_OBJ_ID>(10), 0);
  // No check is passed, so the entrance scene has to work with the overlay through m_ref_FadeCtrl.
  return Start(false, SwapTo({"scn_01_00_HomeBaseControl", "scn_10_07_01_Gallery_Main"}, "scn_10_07_00_Gallery_Entrance"),
               nullptr, nullptr);
}

Overlay* Ctl::_RequestToCloset() {
  sysbase::HideBanner();
  return Start(false, SwapTo({"scn_01_00_HomeBaseControl"}, "scn_10_08_Closet"), nullptr, nullptr);
}

Overlay* Ctl::_RequestToSketchBook() {
  sysbase::HideBanner();
  return Start(false, SwapTo({"scn_01_00_HomeBaseControl"}, "scn_10_14_SketchBook"), nullptr, nullptr);
}

Overlay* Ctl::_RequestToGift() {
  return Start(false, SwapTo({"scn_01_00_HomeBaseControl"}, "scn_10_09_Gift"), nullptr, nullptr);
}

Overlay* Ctl::_RequestToOP() {
  return Start(false, SwapTo({"scn_40_00_Title"}, "scn_10_07_00_Event_00"), nullptr, nullptr);
}

Overlay* Ctl::_RequestToTutorialResult() {
  Handler h = [](zorvFadeControl* f, eFadeEvent e) {
    if (e != eFadeEvent::FadeOutEND) return;
    // The result kind and the pig are set before the load, so the result scene finds them when it
    // starts.
    if (Links::SetResultKind) Links::SetResultKind(Links::TUTORIAL_CLEAR);
    if (Links::_SetStageGetPig) Links::_SetStageGetPig(0, 70, 0, Links::kNoCostume);
    sysbase::Unload("scn_10_07_00_Event_00");
    sysbase::LoadActive("scn_10_12_Result_Boot");
    // The result screen receives the overlay through its own link, unlike the swaps that use
    // m_ref_FadeCtrl.
    if (Links::SetResultFadeCtrl) Links::SetResultFadeCtrl(f);
  };
  // Waits on the same check as a home request; Start clears it, so an earlier home visit does not
  // open this fade.
  return Start(false, std::move(h), Links::HomeFadeInWaitCheckI(), nullptr);
}
