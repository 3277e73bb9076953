// The weather dial: the face turns by drags, its compass showing the quarter; four panels
// take the quarters one per release; the reset button empties them.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraCIptCtrl.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin::cave {
namespace {
using P = scr_03_08_Que04_PzlAddProc_DraCIptCtrl;
using T = P::ePANEL_TYPE;
// The order matters twice: the labels pick their pictures by index, 4 for snow, 1 for sun, 3 for
// rain and 2 for cloud, and the panel sprites are loaded in this same order.
constexpr const char* kPanelPictures[] = {"spr_03_08_Pzl_Weather_None", "spr_03_08_Pzl_Weather_Sun",
                                          "spr_03_08_Pzl_Weather_Cloud", "spr_03_08_Pzl_Weather_Rain",
                                          "spr_03_08_Pzl_Weather_Snow"};
constexpr float kDialX = -0.85f;
constexpr float kFace = 1.1f;
}  // namespace

void AddWeather(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = PuzzleBalloon(b, seqs, "Weather", 1.6f, {3.3f, 1.8f}, "spr_03_08_Obj_Weather");
  // The quarters round the dial; the compass on the face turns with it.
  const std::pair<const char*, engine::Vec2> labels[] = {{kPanelPictures[4], {0.0f, 0.72f}},
                                                         {kPanelPictures[1], {-0.72f, 0.0f}},
                                                         {kPanelPictures[3], {0.72f, 0.0f}},
                                                         {kPanelPictures[2], {0.0f, -0.72f}}};
  // The labels are children of the balloon, not of the face, so they stand still while the face
  // turns. Adding kDialX centres them on the dial: the sun lands at x -1.57 and the rain at -0.13.
  for (const auto& [pic, at] : labels) LookQuad(bln.Child(std::string("lbl_") + pic).Pos({kDialX + at.x, at.y, -0.05f}), {0.3f, 0.3f}, pic);
  // The transparent panel takes the drags and does not turn itself; the visible face is a separate
  // child handed over as DialObject.
  auto dial = parkpzl::Panel(bln.Child("Dial").Pos({kDialX, 0.0f, -0.06f}), {kFace, kFace}, {1.0f, 1.0f, 1.0f, 0.0f});
  auto face = dial.Child("Face").Pos({0.0f, 0.0f, -0.01f});
  // The compass on the face points to 45 degrees: the middle of the snow quarter.
  LookQuad(face, {kFace, kFace}, "spr_03_08_Pzl_Weather_Dial");
  parkpzl::AddPushSE(dial, "se_03_08_Pzl_Weather_Dial");
  auto* dialCtrl = dial.Add<scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl>([&](scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl& d) {
    d.TouchPoint = scr_03_95_TouchEventBaseCtrl::eTOUCH_REF_POINT::ON_CLICK;
    d.DialObject = face.node();
  }).Get();
  // The clip data is read from the dial's own node, so AddPushSE must have run on it before.
  dialCtrl->SE_DialRotStart = dial.node()->Get<scr_03_00_FieldAudioClipData>();

  std::vector<engine::Ref<engine::Node>> panels;
  for (int i = 0; i < 4; ++i) {
    // Four panels at x 0.15, 0.55, 0.95 and 1.35. They get a size but no picture here; the
    // pictures come from ArrayRepSpriteList.
    auto p = bln.Child("Panel_" + std::to_string(i)).Pos({0.15f + 0.4f * float(i), 0.35f, -0.05f});
    p.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) { v.SetSize({0.34f, 0.34f}); });
    panels.push_back(p.node());
  }
  auto reset = Button(bln, "tch_Reset", {0.75f, -0.45f, -0.05f}, {0.6f, 0.4f}, "spr_03_08_Pzl_Weather_Reset");
  auto* resetEv = reset.Add<scr_03_95_TouchEventCtrl>().Get();
  auto se = bln.Child("se_Decide");
  parkpzl::AddPushSE(se, "se_03_08_Pzl_Weather_Decide");
  bln.Add<P>([&](P& p) {
    p.DialCtrl = dialCtrl;
    p.ArrayPanelObjects = panels;
    // One entry per panel from left to right, so its length must match the four panels made above.
    p.ArrayCorrectPanels = {T::SUN, T::RAIN, T::SNOW, T::CLOUD};
    p.TchEvResetBtn = resetEv;
    // The empty picture comes first in the list, ahead of the four kinds of weather.
    for (const char* pic : kPanelPictures) p.ArrayRepSpriteList.push_back(engine::render::Sprites::Load(std::string("Sprites/Field/") + pic));
    p.SE_DecidePanel = se.node()->Get<scr_03_00_FieldAudioClipData>();
  });
  // Added before HostOnQuestFour, which first looks for a host on the node and adds the plain kind
  // if it finds none.
  bln.Add<scr_03_08_Que04_BlnPzl_DraCIptCtrl>();
  HostOnQuestFour(bln, seqs, 1);
}

}  // namespace content::standin::cave
