// The tree panels: six panels on six places in a puzzle balloon, raised when selected,
// swapping over the top and along the bottom paths.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/FlowersPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_BalloonPzlCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage09/scr_03_09_Que02_PzlAddProc_TreB_BCtrl.h"

namespace content::standin {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Trees = scr_03_09_Que02_PzlAddProc_TreB_BCtrl;
// Panel i starts on place kDefaults[i]: swapping places 0-5, 2-3 and 1-3 sorts them.
constexpr int kDefaults[] = {5, 2, 3, 1, 4, 0};
// Panels are 0.42 wide, so this spacing leaves a gap of 0.08 between neighbours. Six places run
// from x -1.25 to 1.25.
constexpr float kStep = 0.5f;
}  // namespace

// Builds the places, guide nodes and sounds first, then the panels that use them, and last the
// puzzle and its host.
void AddFlowersTrees(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto tree = RootNamed(b, "Question").Child("Tree").Pos(OnRamp(1.6f, 2.4f, 0.4f));
  parkpzl::Panel(tree, {0.7f, 0.6f}, look::kGrass);
  LookQuad(tree, {0.7f, 0.6f}, "spr_03_09_Obj_Tree");
  // The x of -1.6 takes back the tree's 1.6, which puts the wide balloon over the middle of the
  // stage.
  auto bln = parkpzl::Panel(tree.Child("pzl_Tree").Pos({-1.6f, 2.2f, -0.3f}).Active(false), {3.4f, 1.6f}, look::kCream);
  LookQuad(bln, {3.4f, 1.6f}, "spr_03_08_Bln_Pzl");
  parkpzl::AddBalloonOpener(tree, seqs, "Tree", bln.node());
  std::vector<engine::Ref<engine::Node>> places;
  for (int i = 0; i < 6; ++i)
    places.emplace_back(bln.Child("Pos_" + std::to_string(i)).Pos({-1.25f + kStep * float(i), -0.1f, -0.05f}).node());
  // The three guide nodes differ only in height: 0.25 for a raised panel, 0.6 and -0.6 for the
  // paths above and below the row.
  auto selUp = bln.Child("SelUp").Pos({0.0f, 0.25f, 0.0f});
  auto top = bln.Child("MoveTop").Pos({0.0f, 0.6f, 0.0f});
  auto btm = bln.Child("MoveBtm").Pos({0.0f, -0.6f, 0.0f});
  auto select = bln.Child("se_Select");
  parkpzl::AddPushSE(select, "se_03_09_Pzl_Tree_Select");
  auto move = bln.Child("se_Move");
  parkpzl::AddPushSE(move, "se_03_09_Pzl_Tree_Move");
  std::vector<engine::Ref<Trees::Panel>> panels;
  for (int i = 0; i < 6; ++i) {
    // The panel is given no position here; its starting place is stated by DefaultPanelIndex.
    auto n = bln.Child("Panel_" + std::to_string(i));
    auto pic = n.Child("Picture");
    LookQuad(pic, {0.42f, 0.42f}, "spr_03_09_Pzl_Tree_" + std::to_string(i));
    // An invisible panel in front of the picture takes the touch. It is a separate child, so the
    // picture can be moved as PanelObject without it.
    auto touch = parkpzl::Panel(n.Child("Touch").Pos({0.0f, 0.0f, -0.06f}), {0.42f, 0.42f}, {1.0f, 1.0f, 1.0f, 0.0f});
    auto* p = n.Add<Trees::Panel>().Get();
    p->PanelObject = pic.node();
    p->TouchEvent_Forward = touch.Add<scr_03_95_TouchEventCtrl>().Get();
    // Must agree with both loops and with the length of kDefaults.
    p->PanelCount = 6;
    p->DefaultPanelIndex = kDefaults[i];
    // Panel i belongs on place i. The starting places 5 2 3 1 4 0 become 0 2 3 1 4 5, then 0 3 2 1
    // 4 5, then 0 1 2 3 4 5 after the three swaps; panel 4 is right from the start.
    p->CorrectPanelIndex = i;
    p->SE_PanelSelect = select.node()->Get<scr_03_00_FieldAudioClipData>();
    p->SE_PanelMove = move.node()->Get<scr_03_00_FieldAudioClipData>();
    panels.emplace_back(p);
  }
  bln.Add<Trees>([&](Trees& t) {
    t.ArraySwitchInfos = panels;
    t.ArraySwitchPos = places;
    t.SwitchPosSelUp = selUp.node();
    t.SwitchPosMoveTop = top.node();
    t.SwitchPosMoveBtm = btm.node();
  });
  auto* host = bln.Add<scr_03_95_TEC_BalloonPzlCtrl>().Get();
  host->MainQueType = Q::MAIN_Q_TYPE::NO_2;
  host->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
  // Fetches the puzzle from the balloon's node, so it must have been added there before this line.
  host->PzlAddProc = bln.node()->Get<Trees>();
  host->PlaySequence_Correct = cave::ShowSequence(seqs, "seq_03_09_Tree_Correct", 0.5, {{bln.node(), false}}).node();
}

}  // namespace content::standin
