#pragma once
// Small steps the world map's files share: the save owner, the menu bar, texts, the home
// music holder and the trace.
#include <string>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "platform/core/Engine.h"
#include "screens/scr_10_01_MenuIconController.h"

namespace worldmap {

inline scr_GameDataInfo* Info() { return scr_GameDataInfo::refacc.Get(); }

inline void SetMenuMode(scr_10_01_MenuIconController::eMenuMainMode mode) {
  if (scr_10_01_MenuIconController* m = scr_10_01_MenuIconController::refacc.Get()) m->_SetMenuMainMode(mode);
}

inline void SetMenuClicks(bool on) {
  if (scr_10_01_MenuIconController* m = scr_10_01_MenuIconController::refacc.Get()) m->m_IsClickEnable = on;
}

// The common message `first` + offset.
inline std::string Message(LanguageCommonData::eMSG_LIST first, int offset) {
  return LangugeResourceManager::GetCommonMessage(
      static_cast<LanguageCommonData::eMSG_LIST>(static_cast<int>(first) + offset));
}

inline void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("world map " + text);
}

}  // namespace worldmap
