// The plaza's snowman with its hand balloon, and the shed whose two doors its first two
// hand moves open.
#include <array>
#include <string>

#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/Plaza.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/stages/stage06/scr_03_06_Que04_SnowmanCtrl.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/Curve.h"

namespace content::plaza {
namespace {
using forest::Ground;
using Q = scr_03_91_FieldQueStepMngCtrl;
using engine::Vec3;

// Must stay above 0.5, the moment at which the open panel's span starts in Door; this value is
// where that span ends.
constexpr double kDoorSec = 1.0;
// Shared by the clip's length, the last key of its curve and the sequence that plays it, so the
// three stay equal when it changes.
constexpr double kHandSec = 0.5;

// A shed door: closed until its sequence opens it.
engine::Node* Door(engine::SceneBuilder& b, engine::NodeBuilder shed, const std::string& which, float x) {
  // Builds both panels under one door node, but returns the sequence that swaps them, since that
  // is what the snowman's component takes. With x at -0.22 and 0.22 and panels 0.38 wide, the two
  // doors leave a gap of 0.06 between them.
  auto door = shed.Child("Door_" + which).Pos({x, -0.1f, -0.05f});
  engine::Node* closed =
      forest::Piece(door, "Closed", {0.0f, 0.0f, 0.0f}, {0.38f, 0.7f}, "spr_03_06_Plz_Door_Closed").Get();
  engine::Node* open =
      forest::Piece(door, "Open", {0.0f, 0.0f, -0.01f}, {0.38f, 0.7f}, "spr_03_06_Plz_Door_Open_" + which, false).Get();
  // Both spans meet at 0.5, so the closed panel goes as the open one comes and the doorway is not
  // left bare between them.
  return forest::Sequence(b, "seq_03_06_Door_" + which, kDoorSec,
                          {{closed, 0.0, 0.5, false}, {open, 0.5, kDoorSec, true}});
}
}  // namespace

void AddSnowman(engine::SceneBuilder& b) {
  auto obj = b.Node("Obj");
  // The shed stands at the end of the back row, in view of the snowman.
  auto shed = obj.Child("Shed").Pos(Ground(6.9f, 6.6f, 1.2f));
  forest::Picture(shed, {1.0f, 1.0f}, "spr_03_06_Plz_Shed");
  // The doors come before the snowman because its component is given their sequence nodes when it
  // is added.
  engine::Node* first = Door(b, shed, "1st", -0.22f);
  engine::Node* second = Door(b, shed, "2nd", 0.22f);

  auto snowman = obj.Child("Snowman").Pos(Ground(4.05f, 2.0f, 0.65f));
  forest::TapPicture(snowman, {1.0f, 1.2f}, "spr_03_06_Plz_Snowman");
  auto hand = snowman.Child("Hand").Pos({0.45f, 0.05f, -0.05f});
  forest::Picture(hand, {0.35f, 0.35f}, "spr_03_06_Plz_Snowman_Hand");
  // The hand starts at a z rotation of 40 and eases to 0 over half a second. Zero is also the
  // rotation it is built with, so the clip ends in the resting pose.
  engine::anim::ClipBuilder wave(static_cast<float>(kHandSec), false);
  wave.Rotation(
      "", engine::anim::Curve3::EaseInOut(0.0f, {0.0f, 0.0f, 40.0f}, static_cast<float>(kHandSec), {0.0f, 0.0f, 0.0f}));
  engine::Node* move = standin::parkpzl::ClipSequence(standin::parkpzl::SequenceRoot(b), "seq_03_06_Snowman_Hand",
                                                      kHandSec, wave.Build("mot_03_06_Snowman_Hand"), hand.node())
                           .node();
  snowman.Add<scr_03_06_Que04_SnowmanCtrl>([&](scr_03_06_Que04_SnowmanCtrl& s) {
    s.DoorOpenSeqObj_1st = first;
    s.DoorOpenSeqObj_2nd = second;
  });

  auto bln = snowman.Child("bln_Snowman").Pos({-0.9f, 0.55f, -0.2f}).Active(false);
  forest::TapPicture(bln, {0.8f, 0.56f}, "spr_03_06_Plz_Bln_Snowman");
  auto* balloon = bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>(
                         [](scr_03_95_TEC_BalloonMultiProcCtrl& c) { c.MainQueType = Q::MAIN_Q_TYPE::NO_4; })
                      .Get();
  // The button boots the hand sequence built above, and carries the same quest number as the
  // balloon that lists it. The doors are not named here: their sequences are known only to the
  // snowman's component.
  balloon->ArrayMultiProcList.emplace_back(forest::Choice<scr_03_06_Que04_BlnMulAddProc_CallSeq_SnowmanHandCtrl>(
      bln, "btn_Hand", {0.0f, 0.0f, -0.05f}, "spr_03_06_Plz_Btn_Hand",
      [&](scr_03_06_Que04_BlnMulAddProc_CallSeq_SnowmanHandCtrl& a) {
        a.MainQueType = Q::MAIN_Q_TYPE::NO_4;
        a.BootSequenceObject = move;
      }));
  standin::parkpzl::AddBalloonOpener(snowman, standin::parkpzl::SequenceRoot(b), "Plz_Snowman", bln.node());
}

}  // namespace content::plaza
