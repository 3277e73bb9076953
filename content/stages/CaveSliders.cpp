// The sliders: a placement puzzle of two slider switches, five places each, the button
// walking up and down its track one place per tap.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl.h"

namespace content::standin::cave {
namespace {
using Slider = scr_03_08_Que04_PzlAddProc_SwInfo_DraBIptCtrl;
constexpr int kPlaces = 5;
// Indexed by slider, counted from the bottom place as 0: the left button belongs at y 0.3, the
// right one at y -0.3.
constexpr int kCorrect[] = {3, 1};
}  // namespace

void AddSliders(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = PuzzleBalloon(b, seqs, "Slider", 3.6f, {2.0f, 1.9f}, "spr_03_08_Obj_Slider");
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl>> sliders;
  for (int s = 0; s < 2; ++s) {
    auto sw = bln.Child("sw_Slider_" + std::to_string(s)).Pos({-0.45f + 0.9f * float(s), 0.0f, -0.05f});
    LookQuad(sw, {0.3f, 1.5f}, "spr_03_08_Pzl_Slider_Track");
    std::vector<engine::Ref<engine::Node>> places;
    // The places are empty nodes at y -0.6, -0.3, 0, 0.3 and 0.6, serving as positions for the
    // button. Their order in the list is the panel index.
    for (int i = 0; i < kPlaces; ++i) places.emplace_back(sw.Child("Pos_" + std::to_string(i)).Pos({0.0f, -0.6f + 0.3f * float(i), 0.0f}).node());
    // Starts at the height of Pos_0, which must agree with DefaultPanelIndex 0 below.
    auto button = sw.Child("Button").Pos({0.0f, -0.6f, -0.03f});
    LookQuad(button, {0.4f, 0.22f}, "spr_03_08_Pzl_Slider_Button");
    // A fully transparent panel, slightly larger than the track and in front of the button, takes
    // the taps. A tap anywhere on the track therefore counts, wherever the button stands.
    auto touch = parkpzl::Panel(sw.Child("Touch").Pos({0.0f, 0.0f, -0.04f}), {0.5f, 1.6f}, {1.0f, 1.0f, 1.0f, 0.0f});
    auto* ev = touch.Add<scr_03_95_TouchEventCtrl>().Get();
    // The sound sits on the slider's node, not on the touch panel, and is read back from there for
    // PushSEData.
    parkpzl::AddPushSE(sw, ("se_03_08_Pzl_Slider_" + std::to_string(s)).c_str());
    auto* slider = sw.Add<Slider>().Get();
    slider->TouchEvent_Forward = ev;
    slider->PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
    // PanelCount has to equal the number of places made above, so both use kPlaces.
    slider->PanelCount = kPlaces;
    slider->DefaultPanelIndex = 0;
    slider->CorrectPanelIndex = kCorrect[s];
    slider->ButtonObject = button.node();
    slider->ArrayButtonPosition = places;
    sliders.emplace_back(slider);
  }
  bln.Add<scr_03_95_PzlAddProc_PlacementPzlCtrl>([&](scr_03_95_PzlAddProc_PlacementPzlCtrl& p) {
    p.ClickWaitSecNoAnimation = 0.2f;
    p.ArraySwitchInfos = sliders;
  });
  // Solving the sliders stands for step 3 of quest 4; the puzzle must be on the balloon by now.
  HostOnQuestFour(bln, seqs, 3);
}

}  // namespace content::standin::cave
