// Stand-in screens: each scene below is only a root with a PlaceholderScreen that
// releases the fade it is handed; the pop-ups are stand-ins on the real pop-up base with
// a close button. The real screens have replaced them all; the list stays for the next one.
// The home and its room scenes are built in content/home/HomeScenes.cpp, the room editor in
// content/home/scn_01_02_RoomEdit.cpp.
// The field's scenes are built in scn_03_91_Field.cpp, the result's in scn_10_12_Result.cpp,
// the records pop-up in scn_10_05_Record.cpp, the hint pop-up in scn_10_03_Hint.cpp, the gift
// box in scn_10_09_Gift.cpp, the closet and sketch book in scn_10_08_Closet.cpp and
// scn_10_14_SketchBook.cpp, the gallery in scn_10_07_00_Gallery_Entrance.cpp and
// scn_10_07_01_Gallery_Main.cpp, the mini games' in content/minigames/.
#include <array>

#include "content/home/HomeScenes.h"
#include "content/scenes/PlaceholderScreen.h"
#include "content/scenes/Scenes.h"
#include "framework/zorvSceneManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_PopUpWindowController.h"

namespace content {
namespace {
using Ctl = scr_00_00_SystemBaseControl;
using Links = scr_00_00_SystemBaseLinks;

constexpr std::array<const char*, 0> kPlaceholders{};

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

namespace ub = engine::ui::build;
using engine::ui::Anchors;
constexpr int kPopupOrder = 200;
constexpr engine::Color kPanel{0.93f, 0.89f, 0.80f, 1.0f};
constexpr engine::Color kClose{0.35f, 0.35f, 0.40f, 1.0f};

// A pop-up stand-in on the real pop-up base: a panel with its name and the standard
// close button, so the opener's closed action runs when it is closed.
void BuildPopupStandIn(engine::SceneBuilder& b, const std::string& name, Ctl::ePOPUPWINDOWID id) {
  auto root = b.Root(name);
  auto main = root.Child("Canvas_Main_Pup").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kPopupOrder))
                  .With(ub::Fit(2048, 1152));
  auto body = main.Path("RectMask/Canvas_Main_Pup_Ctrl").With(ub::Rect(Anchors::Center, {0, 0}, {1200, 700}))
                  .With(ub::Image("", kPanel));
  body.Child("Label").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text(name, 48));
  auto ui = root.Child("Canvas_UI").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kPopupOrder + 1))
                .With(ub::Fit(2048, 1152));
  ui.Path("UI_Back/Icn").Child("prf_10_01_Icn_T_Batu").With(ub::Rect(Anchors::Center, {560, 310}, {140, 140}))
      .With(ub::Image("", kClose)).With(ub::Button())
      .Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("X", 64));
  root.Add<scr_10_00_PopUpWindowController>([id](scr_10_00_PopUpWindowController& c) { c.m_PopupWindowID = id; });
}
}  // namespace

void PlaceholderScreen::OnStart() {
  Release(Ctl::m_ref_FadeCtrl);
}

void RegisterPlaceholderScenes() {
  for (const char* name : kPlaceholders) {
    std::string n = name;
    if (auto id = PopupOf(n); id != Ctl::ePOPUPWINDOWID::NONE) {
      engine::Content::Scene(n, [n, id](engine::SceneBuilder& b) { BuildPopupStandIn(b, n, id); });
      continue;
    }
    engine::Content::Scene(n, [n](engine::SceneBuilder& b) {
      auto root = b.Root(n);
      root.Add<PlaceholderScreen>([&](PlaceholderScreen& p) { p.m_SceneName = n; });
    });
  }
}
}  // namespace content
