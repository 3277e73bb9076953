// The tower's window "Question/Window/pzl_Window": six coloured panels on a ring of places
// round the blank centre. It starts with the purple and green panels swapped, purple on
// the green place, which is held until the jewel is used on it (quest 3 step 2): then
// purple to the centre, green home, purple home. Solved: sub-step 1 of quest 3 (taken
// back when undone). The window frame on the wall opens the balloon again.
#include <array>
#include <cmath>
#include <string>

#include "content/stages/ClockTower.h"
#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/stage07/scr_03_07_Que03_BlnPzl_WinPnlLCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_WinPnlLCtrl.h"

namespace content::standin {
namespace {
using namespace clocktower;
using engine::Vec3;
using W = scr_03_07_Que03_PzlAddProc_WinPnlLCtrl;
using P = scr_03_07_Que03_PzlAddProc_SwInfo_WinPnlLCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;

constexpr float kWindowX = 0.2f;
constexpr float kRing = 0.55f;
constexpr engine::Vec2 kPanelSize{0.42f, 0.42f};
constexpr std::array<const char*, 6> kColours = {"Blu", "Wbl", "Yel", "Red", "Pur", "Grn"};
// Where each panel starts: purple and green swapped.
constexpr std::array<int, 6> kStart = {0, 1, 2, 3, 5, 4};

Vec3 PlaceAt(int i) {
  if (i == static_cast<int>(W::ePOS_IDX::BLANK)) return {0.0f, 0.0f, -0.05f};
  const float a = static_cast<float>(i) * 1.0471976f;  // a sixth of a turn
  return {kRing * std::sin(a), kRing * std::cos(a), -0.05f};
}
}  // namespace

void AddClockTowerWindow(engine::SceneBuilder& b) {
  auto seqs = parkpzl::SequenceRoot(b);
  auto frame = TapPanel(RootNamed(b, "Obj").Child("WindowFrame").Pos(OnRamp(kWindowX, 2.0f, 2.6f)), {0.7f, 0.7f},
                        look::kWood, "spr_03_07_Obj_WindowFrame");
  auto holder = RootNamed(b, "Question").Child("Window").Pos(OnRamp(kWindowX, 2.0f, 3.5f) + Vec3{0.0f, 0.0f, -0.3f});
  auto bln = TapPanel(holder.Child("pzl_Window"), {1.7f, 1.7f}, look::kCream, "spr_03_07_Bln_Window");
  std::array<engine::Ref<engine::Node>, 7> places;
  for (int i = 0; i < 7; ++i) places[static_cast<size_t>(i)] = bln.Child("pos_" + std::to_string(i)).Pos(PlaceAt(i)).node();
  scr_03_00_FieldAudioClipData* slide = Sound(bln, "se_03_07_Window_Slide");
  scr_03_00_FieldAudioClipData* stuck = Sound(bln, "se_03_07_Window_NotSlide");
  auto* puzzle = bln.Add<W>([&](W& w) {
                      w.ArrayPosList = places;
                      w.ButtonMoveLerpSec = 0.5f;
                      w.UseItem.UseItemCodeKeyWord = "STAGE07_JEWELRY";
                      w.UseItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
                    }).Get();
  for (size_t i = 0; i < kColours.size(); ++i) {
    auto pnl = bln.Child(std::string("pnl_") + kColours[i]).Pos(PlaceAt(kStart[i]));
    Picture(pnl, kPanelSize, {1, 1, 1, 1}, std::string("spr_03_07_Obj_WinPnl_") + kColours[i]);
    auto touch = parkpzl::Panel(pnl.Child("Touch").Pos({0.0f, 0.0f, -0.02f}), kPanelSize, {1.0f, 1.0f, 1.0f, 0.0f});
    auto* ev = touch.Add<scr_03_95_TouchEventCtrl>().Get();
    puzzle->ArraySwitchInfos.emplace_back(pnl.Add<P>([&](P& p) {
                                               p.PanelCount = static_cast<int>(W::ePOS_IDX::nMAX);
                                               p.DefaultPanelIndex = kStart[i];
                                               p.CorrectPanelIndex = static_cast<int>(i);
                                               p.TouchEvent_Forward = ev;
                                               p.PushSEData = slide;
                                               p.PushSE_NotSlide = stuck;
                                             }).Get());
  }
  bln.Add<scr_03_07_Que03_BlnPzl_WinPnlLCtrl>([&](scr_03_07_Que03_BlnPzl_WinPnlLCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    h.SubStepAchieveInfo.Achieve_MainQueSubStep = 1;
    h.PzlAddProc = puzzle;
  });
  parkpzl::AddBalloonOpener(frame, seqs, "Window", bln.node());
}

}  // namespace content::standin
