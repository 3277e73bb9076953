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

inline void Unload(const std::string& name) {
  Trace("unload " + name);
  if (zorvSceneManager* m = Scenes()) m->_Request_UnloadScene(name);
}

inline void Unload(std::initializer_list<const char*> names) {
  for (const char* n : names) Unload(std::string(n));
}

// The result screen's own scene; none while the game has no result screen.
inline void UnloadResultPackageScene() {
  auto& name = scr_00_00_SystemBaseLinks::GetResultAssetBundleName;
  if (name) Unload(name());
}

// Activated, without interstitial.
inline void LoadActive(const std::string& name) {
  Trace("load " + name);
  if (zorvSceneManager* m = Scenes()) m->_Request_LoadScene(name, nullptr, true, false);
}

inline void SetMenuNone() {
  if (auto& f = scr_00_00_SystemBaseLinks::_SetMenuMainMode) f(0);
}

inline void ShutdownField(bool hideBanner) {
  Trace(hideBanner ? "field shutdown, banner hidden" : "field shutdown");
  if (auto& f = scr_00_00_SystemBaseLinks::ShutdownFieldMain) f(hideBanner);
}

}  // namespace sysbase
