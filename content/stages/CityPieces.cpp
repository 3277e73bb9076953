/*
 * Sets up the city's tappable pieces: two pick-ups, the signal button and the power boards.
 * AddCityPieces makes one sequence root and passes it to each helper, so their timelines share a
 * parent. Pick-ups differ only in their hook type and data, while the signal is a multi-choice
 * balloon with a single choice whose press plays one of two sequences.
 */
#include "content/stages/CityPieces.h"

#include <string>

#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/stages/stage05/scr_03_05_BlnMulProc_Que02SignelBtnCtrl.h"
#include "field/stages/stage05/scr_03_05_Que01_GetEmptyCupAddProcCtrl.h"
#include "field/stages/stage05/scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl.h"
#include "platform/anim/ClipBuilder.h"

namespace content::standin::city {
namespace {
namespace pz = parkpzl;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;

// A sequence that pops the node for its length.
engine::Node* Pop(engine::NodeBuilder seqs, const std::string& name, float seconds, engine::Node* node) {
  engine::anim::ClipBuilder c(seconds, false);
  // The scale jumps to 1.2 and eases back to 1.0, so the node ends at normal size and repeated
  // plays do not add up.
  c.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.2f), seconds, Vec3(1.0f)));
  return pz::ClipSequence(seqs, name, seconds, c.Build("mot_" + name), node).node();
}

// `name` serves as the object's name and as the end of its picture's name. The hook is added
// before the get control, which keeps a pointer to it as AddProc.
template <typename Hook>
void GetWithHook(engine::SceneBuilder& b, engine::NodeBuilder seqs, const std::string& name, Vec3 at,
                 engine::Color colour, const std::string& keyword, Q::MAIN_Q_TYPE quest, Q::MAIN_Q_STEP step) {
  auto bln = BalloonOn(b.Node("Obj"), seqs, name, at, colour, "spr_03_05_Obj_" + name);
  auto hook = bln.Add<Hook>();
  bln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.MainQueType = quest;
    c.GetItem.GetItemCodeKeyWord = keyword;
    c.GetItem.Achieve_MainQueStep = step;
    c.GetItem.AddProc = hook.Get();
  });
}

void Signal(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = BalloonOn(b.Node("Obj"), seqs, "Signal", OnRamp(-1.6f, 2.4f, 1.7f), look::kStone, "spr_03_05_Obj_Signal");
  auto* host = bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
                  }).Get();
  auto btn = pz::Panel(bln.Child("btn_Signal").Pos({0.0f, 0.0f, -0.05f}), {0.4f, 0.4f}, look::kClay);
  LookQuad(btn, {0.4f, 0.4f}, "spr_03_05_Obj_Signal_Button");
  auto ev = btn.Add<scr_03_95_TouchEventCtrl>();
  // This is the object that holds the balloon, so the first press pops the whole signal for 1 s;
  // later presses pop just the button for 0.4 s.
  engine::Node* light = b.Node("Obj/Signal").node();
  engine::Node* first = Pop(seqs, "seq_03_05_Signal_FirstPush", 1.0f, light);
  engine::Node* again = Pop(seqs, "seq_03_05_Signal_Push", 0.4f, btn.node());
  auto* button = btn.Add<scr_03_05_BlnMulProc_Que02SignelBtnCtrl>([&](scr_03_05_BlnMulProc_Que02SignelBtnCtrl& s) {
                      s.MainQueType = Q::MAIN_Q_TYPE::NO_2;
                      s.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
                      s.SubStepAchieveInfo.Achieve_MainQueSubStep = 1;
                      s.SeqObj_FirstPush = first;
                      s.SeqObj_Push = again;
                    }).Get();
  button->TouchObject = ev.Get();
  // The host holds its choices in this list, so a further button needs its own entry here.
  host->ArrayMultiProcList.emplace_back(button);
}
}  // namespace

void AddCityPieces(engine::SceneBuilder& b) {
  auto seqs = pz::SequenceRoot(b);
  // The battery passes NONE and so names no step of quest 3 itself, whereas the cup below names
  // step 1 of quest 1.
  GetWithHook<scr_03_05_Que02_GetItmAddProc_GetBatteryCtrl>(b, seqs, "Battery", OnRamp(-3.6f, 2.0f, 1.3f), look::kTeal,
                                                            "STAGE05_BATTERY", Q::MAIN_Q_TYPE::NO_3, Q::MAIN_Q_STEP::NONE);
  GetWithHook<scr_03_05_Que01_GetEmptyCupAddProcCtrl>(b, seqs, "Cup", OnRamp(-2.8f, 2.8f, 2.3f), look::kCream,
                                                      "STAGE05_CUP_EMPTY", Q::MAIN_Q_TYPE::NO_1, Q::MAIN_Q_STEP::STEP_01);
  Signal(b, seqs);
  AddPowerBoards(b, seqs);
}

}  // namespace content::standin::city
