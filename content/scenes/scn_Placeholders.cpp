// Stand-in screens: each scene below is only a root with a PlaceholderScreen that
// releases the fade it is handed. The real screens replace them one by one:
//   title "scn_40_00_Title" (releases the fade of scr_40_00_TitleController.m_AtachFadeCtrl),
//   home "scn_01_00_HomeBaseControl" and room edit "scn_01_02_RoomEdit",
//   world map "scn_02_WorldMap", gallery "scn_10_07_00_Gallery_Entrance" and "scn_10_07_01_Gallery_Main",
//   closet "scn_10_08_Closet", gift box "scn_10_09_Gift", sketch book "scn_10_14_SketchBook",
//   opening event "scn_10_07_00_Event_00", result "scn_10_12_Result_Boot",
//   pop-ups "scn_10_02_Option", "scn_10_03_Hint", "scn_10_04_Shop", "scn_10_05_Record", "scn_10_06_PigList",
//   mini games "Mg_BootMain", "Mg_Common".
// The field's scenes are built in scn_03_91_Field.cpp.
#include "content/scenes/PlaceholderScreen.h"
#include "content/scenes/Scenes.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"

namespace content {
namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;

constexpr const char* kPlaceholders[] = {
    "scn_40_00_Title",     "scn_01_00_HomeBaseControl", "scn_01_02_RoomEdit", "scn_02_WorldMap",
    "scn_10_07_00_Gallery_Entrance", "scn_10_07_01_Gallery_Main", "scn_10_08_Closet", "scn_10_09_Gift",
    "scn_10_14_SketchBook", "scn_10_07_00_Event_00", "scn_10_12_Result_Boot", "scn_10_02_Option",
    "scn_10_03_Hint",      "scn_10_04_Shop",            "scn_10_05_Record",   "scn_10_06_PigList",
    "Mg_BootMain",         "Mg_Common",
};

void Release(const engine::Ref<zorvFadeControl>& fade) {
  if (zorvFadeControl* f = fade.Get()) f->m_FadeIN_Enable = true;
}

Ctl::ePOPUPWINDOWID PopupOf(const std::string& scene) {
  for (int id = 2; id <= 6; ++id) {
    auto e = static_cast<Ctl::ePOPUPWINDOWID>(id);
    if (scene == Ctl::PopupSceneName(e)) return e;
  }
  return Ctl::ePOPUPWINDOWID::NONE;
}
}  // namespace

void PlaceholderScreen::OnStart() {
  if (m_SceneName == "scn_40_00_Title") {
    Release(Links::m_TitleAtachFadeCtrl);
  } else if (m_SceneName == "scn_01_00_HomeBaseControl") {
    Links::HomeFadeInWaitCheckI()->_CheckOK();
  } else if (m_SceneName == "scn_02_WorldMap") {
    Links::WorldMapFadeInWaitCheckI()->_CheckOK();
  } else if (auto id = PopupOf(m_SceneName); id != Ctl::ePOPUPWINDOWID::NONE) {
    // A pop-up reports that it has opened; it has no fade.
    if (Ctl* c = Ctl::refacc.Get()) c->_ppwctrl_SetNowPopupWindowId(id);
  } else {
    if (m_SceneName == "scn_10_12_Result_Boot") Links::HomeFadeInWaitCheckI()->_CheckOK();
    Release(Ctl::m_ref_FadeCtrl);
  }
}

void RegisterPlaceholderScenes() {
  for (const char* name : kPlaceholders) {
    std::string n = name;
    engine::Content::Scene(n, [n](engine::SceneBuilder& b) {
      b.Root(n).Add<PlaceholderScreen>([&](PlaceholderScreen& p) { p.m_SceneName = n; });
    });
  }
}
}  // namespace content
