/*
 * Picks the result scene for the kind of play that ended and asks the scene manager to load it.
 * The kind is a static, so it has to be set before this component starts; the table then turns it
 * into a scene name. The start task holds the request back until the icon bundle is loaded.
 */
#include "screens/scr_10_12_ResultBoot.h"

#include <fmt/format.h>

#include "framework/zorvSceneManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Task.h"
#include "screens/scr_CharaModelInfo.h"

namespace {
using Boot = scr_10_12_ResultBoot;
// The static outlives the component, so a statics reset has to put the default kind back.
ENGINE_STATICS_RESET([] { Boot::m_eKind = Boot::eKIND_KIST::STAGE_CLEAR; });
}  // namespace

// Indexed by the value of eKIND_KIST, so the order must follow the enum; kinds 0, 3 and 4 share
// one scene.
const std::array<const char*, 5> Boot::s_ResultAssetTable = {
    "scn_10_12_Result_StgClear",    // STAGE_CLEAR
    "scn_10_12_Result_StgClear_st9",  // STAGE_CLEAR9
    "scn_10_12_Result_MGameClear",  // MINIGAME
    "scn_10_12_Result_StgClear",    // OMAKE_CLEAR
    "scn_10_12_Result_StgClear",    // TUTORIAL_CLEAR
};

std::string Boot::GetAssetBundleName() {
  const int k = static_cast<int>(m_eKind);
  return (k >= 0 && k < static_cast<int>(s_ResultAssetTable.size())) ? s_ResultAssetTable[static_cast<std::size_t>(k)]
                                                                       : s_ResultAssetTable[0];
}

void Boot::UnloadAssetBundle() {
  scr_CharaModelInfo::_UnloadAssetBundle(scr_CharaModelInfo::eLOAD_LIST::MODEL);
  scr_CharaModelInfo::_UnloadAssetBundle(scr_CharaModelInfo::eLOAD_LIST::ICON);
}

void Boot::SetKind(int kind) {
  if (kind < 0 || kind >= static_cast<int>(s_ResultAssetTable.size())) {
    engine::Log::Warning("result kind {} is not a kind; {} kept", kind, static_cast<int>(m_eKind));
    return;
  }
  m_eKind = static_cast<eKIND_KIST>(kind);
}

void Boot::OnStart() { StartTask(LoadResultScene()); }

engine::Task Boot::LoadResultScene() {
  // The name is taken before the wait, so a kind set while the icons load no longer changes which
  // scene is requested.
  const std::string name = GetAssetBundleName();
  while (!scr_CharaModelInfo::IsLoadAssetBundle(scr_CharaModelInfo::eLOAD_LIST::ICON)) co_await engine::NextFrame{};
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent(fmt::format("result boot kind {} loads {}", static_cast<int>(m_eKind), name));
  if (zorvSceneManager* m = zorvSceneManager::refacc.Get()) m->_Request_LoadScene(name, std::nullopt, nullptr, true, false, true);
}
