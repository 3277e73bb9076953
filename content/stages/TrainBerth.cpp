// The berth (sub-stage 1): the colour game, the memo and the bed, and the doors to the
// station, the dining car and the cabin.
//   Question/ColourGame/pzl_ColourGame  a placement puzzle of one colour switch "sw_Colour"
//                                       (4 colours, 0 -> 2): each press plays its 0.6 s
//                                       turn and the colour moves on at the turn's end;
//                                       the rails "Rail_Top" and "Rail_Bottom" show the
//                                       colour and the one before it; solved: sub-step 2
//                                       of quest 3
//   Obj/Bed/bln_Bed                     takes the memo; with sub-steps 2 and 4 of quest 3
//                                       set quest 3 reaches step 1
#include <string>

#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "content/stages/TrainPieces.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage04/scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_BehCtrl.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin::train {
namespace {
namespace pz = parkpzl;
using engine::Vec2;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Colour = scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl;

// Serves both as the panel count and as the number of sprites loaded, numbered 0 to 3. A larger
// value needs more pictures, and the correct index has to stay below it.
constexpr int kColours = 4;
// Used for the clip and for the sequence around it, so both end together and the colour moves on
// when the turn is complete.
constexpr double kTurnSec = 0.6;
constexpr Vec2 kRailSize{0.9f, 0.22f};

// Makes the sequence that a press plays. The switch makes one whole turn of 360 degrees and so
// ends in the pose it started from, ready for the next press.
engine::Node* Turn(engine::NodeBuilder seqs, const std::string& name, engine::Node* node) {
  const float s = static_cast<float>(kTurnSec);
  engine::anim::ClipBuilder c(s, false);
  c.Rotation("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(0.0f), s, Vec3(0.0f, 0.0f, -360.0f)));
  return pz::ClipSequence(seqs, name, kTurnSec, c.Build("mot_" + name), node).node();
}

// Both rails start with the picture of colour 0, which agrees with the switch's default index. The
// returned reference lets the colour control change the picture later.
engine::Ref<engine::render::SpriteView> Rail(engine::NodeBuilder parent, const char* name, float y) {
  return parent.Child(name).Pos({0.0f, y, -0.05f}).Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize(kRailSize);
    v.SetSprite(engine::render::Sprites::Load("Sprites/Field/spr_03_04_Pzl_Colour_0"));
  });
}

// Control runs from the touch event to the colour switch, from there to the placement puzzle, and
// on to the object control that marks the quest. The components are added in that order because
// each set-up stores a reference to the one before it.
void ColourGame(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto game = RootNamed(b, "Question").Child("ColourGame").Pos(OnRamp(-0.2f, 2.8f, 2.6f));
  // A child of the game rather than of the puzzle node, and off until the puzzle's object control
  // enables it.
  auto solved = game.Child("Solved").Active(false);
  LookQuad(solved, {1.1f, 0.8f}, "spr_03_04_Pzl_Colour_Solved");
  auto pzl = game.Child("pzl_ColourGame");
  LookQuad(pzl.Child("Board").Pos({0.0f, 0.0f, 0.05f}), {1.2f, 1.0f}, "spr_03_04_Pzl_Colour_Board");
  auto top = Rail(pzl, "Rail_Top", 0.28f);
  auto bottom = Rail(pzl, "Rail_Bottom", 0.02f);
  auto sw = pz::Panel(pzl.Child("sw_Colour").Pos({0.0f, -0.3f, -0.1f}), {0.36f, 0.36f}, look::kGold);
  LookQuad(sw, {0.36f, 0.36f}, "spr_03_04_Pzl_Colour_Switch");
  auto ev = sw.Add<scr_03_95_TouchEventCtrl>();
  // Has to come before the colour control is added, since its set-up looks up the sound data on
  // this same node.
  pz::AddPushSE(sw, "se_03_04_Pzl_Colour_Push");
  engine::Node* turn = Turn(seqs, "seq_03_04_Colour_Turn", sw.node());
  auto colour = sw.Add<Colour>([&](Colour& c) {
    c.TouchEvent_Forward = ev.Get();
    c.PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
    c.PanelCount = kColours;
    c.DefaultPanelIndex = 0;
    // The colour starts at 0 and moves on by one per press, so two presses (0, 1, 2) reach the
    // answer.
    c.CorrectPanelIndex = 2;
    // The list position is the colour index: entry 2 is the picture of the correct colour.
    // Changing the loading order would change the answer the player sees.
    for (int i = 0; i < kColours; ++i)
      c.ArrayColorSpriteList.push_back(engine::render::Sprites::Load("Sprites/Field/spr_03_04_Pzl_Colour_" + std::to_string(i)));
    c.SequenceObjectOnClick = turn;
    c.RailSprite_Top = top;
    c.RailSprite_Bottom = bottom;
  });
  auto puzzle = pzl.Add<scr_03_95_PzlAddProc_PlacementPzlCtrl>(
      [&](scr_03_95_PzlAddProc_PlacementPzlCtrl& p) { p.ArraySwitchInfos = {colour.Get()}; });
  engine::Node* solvedNode = solved.node();
  // Quest 3 with sub-step 2 is one of the conditions the bed depends on, so these two values can't
  // be changed alone.
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    h.SubStepAchieveInfo.Achieve_MainQueSubStep = 2;
    h.PzlAddProc = puzzle.Get();
    h.SwitchObject.EnableObjectList = {solvedNode};
  });
}

// The memo is handed out and used up in the same car. The keyword given to GetBalloon and the one
// the bed asks for have to be equal, or the memo would not fit the bed.
void Bed(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  GetBalloon(b, seqs, "Memo", OnRamp(-2.0f, 2.4f, 2.0f), look::kCream, "spr_03_04_Obj_Beh_Memo", "STAGE04_MEMO_WHITE",
             Q::MAIN_Q_TYPE::NO_3);
  auto bln = BalloonOn(b.Node("Obj"), seqs, "Bed", OnRamp(-3.5f, 2.2f, 1.4f), look::kSky, "spr_03_04_Obj_Beh_Bed");
  auto hook = bln.Add<scr_03_04_UseItemAddProc_BehCtrl>();
  // The two outcomes differ: the correct item ends with the balloon switched off, while a wrong
  // one only makes it pop, so the player can try again.
  engine::Node* done = CloseSequence(seqs, "seq_03_04_Bed_Use", 0.5, bln.node());
  engine::Node* wrong = Pop(seqs, "seq_03_04_Bed_Wrong", 0.3, bln.node());
  bln.Add<scr_03_95_TEC_BalloonUseItemCtrl>([&](scr_03_95_TEC_BalloonUseItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    c.UseItem.UseItemCodeKeyWord = "STAGE04_MEMO_WHITE";
    c.UseItem.AddProc = hook.Get();
    c.UseItem.PlaySequence_Correct = done;
    c.UseItem.PlaySequence_Wrong = wrong;
  });
}
}  // namespace

// All pieces put their sequences under one shared root, so sequence names must stay distinct. The
// last two numbers of each door are the target sub-stage and the arrival place: "Door_Sta" leads
// to sub-stage 0 at arrival 1.
void AddBerthPieces(engine::SceneBuilder& b) {
  auto seqs = pz::SequenceRoot(b);
  ColourGame(b, seqs);
  Bed(b, seqs);
  TrainDoor(b, "Door_Sta", 1.0f, 2.6f, 0, 1, "spr_03_04_Obj_Door_Sta");
  TrainDoor(b, "Door_Din", 4.0f, 2.6f, 2, 0, "spr_03_04_Obj_Door_Din");
  TrainDoor(b, "Door_Cab", 2.5f, 2.6f, 3, 0, "spr_03_04_Obj_Door_Cab");
}

}  // namespace content::standin::train
