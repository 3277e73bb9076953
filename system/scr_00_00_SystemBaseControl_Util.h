#pragma once
// Small steps the system base's request files share: scene unloads and loads through the
// scene manager, the banner, the menu bar and the field shutdown.
#include <initializer_list>
#include <string>

#include "framework/zorvSceneManager.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/Engine.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace sysbase {

// Under --trace every scene step of a screen change is a trace line, so a run can be
// compared with the table of its request.
inline void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("sysbase " + text);
}

inline AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->_GetAdsManager() : nullptr;
}

inline void HideBanner() {
  if (AdsManager* ads = Ads()) {
    if (AdMobBanner* b = ads->GetAdMobBanner()) b->HideBanner();
  }
}

inline zorvSceneManager* Scenes() { return zorvSceneManager::refacc.Get(); }

// Each trace line is made from the arguments of the call it stands beside, and only when
// that call is made.
inline void Unload(const std::string& name) {
  zorvSceneManager* m = Scenes();
  if (!m) return;
  Trace("unload " + name);
  m->_Request_UnloadScene(name);
}

inline void Unload(std::initializer_list<const char*> names) {
  for (const char* n : names) Unload(std::string(n));
}

// The result screen's own scene; none while the game has no result screen.
inline void UnloadResultPackageScene() {
  auto& name = scr_00_00_SystemBaseLinks::GetResultAssetBundleName;
  if (name) Unload(name());
}

// Activated, without interstitial; the scene's packages are released once it is loaded
// unless they are kept.
inline void LoadActive(const std::string& name, bool releasePackages = true) {
  zorvSceneManager* m = Scenes();
  if (!m) return;
  Trace("load " + name + (releasePackages ? "" : ", packages kept"));
  m->_Request_LoadScene(name, std::nullopt, nullptr, true, false, releasePackages);
}

inline void SetMenuNone() {
  if (auto& f = scr_00_00_SystemBaseLinks::_SetMenuMainMode) f(0);
}

// Nothing while no field is linked.
inline void ShutdownField(bool hideBanner) {
  auto& f = scr_00_00_SystemBaseLinks::ShutdownFieldMain;
  if (!f) return;
  Trace(hideBanner ? "field shutdown, banner hidden" : "field shutdown");
  f(hideBanner);
}

}  // namespace sysbase
