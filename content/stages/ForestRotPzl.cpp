// The forest's rotation puzzles on map _13: the icon "icn_RotPzl" (a child of the return
// area, so only on _13) and the balloon "Question/RotPzl/bln_RotPzl" with the piece
// puzzle "pzl_Piece" (six pieces, three swaps from their start) and the dial puzzle
// "pzl_Dial". The dials start at large 48, middle 60, small -42: the large control
// (step 8) turns the small one back the same way, the middle one (step 10) a tenth of it,
// so large -48 (small +48) and middle -60 (small -6) bring all three to 0.
#include <fmt/format.h>

#include <string>

#include "content/stages/Forest.h"
#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_BefRotPzl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_Bln_RotPzlCtrl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics2d/Collider2D.h"

namespace content::forest {
namespace {
namespace tl = engine::timeline;
using Q = scr_03_91_FieldQueStepMngCtrl;
using PieceCtrl = scr_03_06_PhtmForst_BefRotPzl_PieceCtrl;
using Rot = PieceCtrl::eROT_TABLE_INDEX;
using Dial = scr_03_06_PhtmForst_RotPzl_DialCtrl;
using DialObj = scr_03_06_PhtmForst_RotPzl_DialObjCtrl;
using engine::Vec3;

// Indexed by piece number. Swapping moves values between pieces without making new ones, so
// kDefault must hold the same six values: pieces 0 and 1 start with _03 and _00 and need _00 and
// _03.
constexpr Rot kCorrect[6] = {Rot::_00, Rot::_03, Rot::_06, Rot::_09, Rot::_02, Rot::_08};
// Three swaps away: (0 1), (2 3), (4 5).
constexpr Rot kDefault[6] = {Rot::_03, Rot::_00, Rot::_09, Rot::_06, Rot::_08, Rot::_02};
// Used both for the dials' first rotation and for the reset, so the two agree. New values must
// keep small + large - middle / 10 at 0, here -42 + 48 - 6, with large a multiple of 8 and middle
// a multiple of 10; now both take six steps.
constexpr int kResetLarge = 48, kResetMid = 60, kResetSmall = -42;

// The name serves twice: "SE_Set" becomes the child node and the clip "se_03_06_SE_Set".
engine::Ref<scr_03_00_FieldAudioClipData> Sound(engine::NodeBuilder parent, const std::string& name) {
  auto n = parent.Child(name);
  standin::parkpzl::AddPushSE(n, ("se_03_06_" + name).c_str());
  return n.Get<scr_03_00_FieldAudioClipData>();
}

scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl* Pieces(engine::NodeBuilder bln) {
  auto pzl = bln.Child("pzl_Piece");
  // The pictures get a node of their own below the puzzle, so they can be switched off when it is
  // solved without switching off the puzzle's component.
  auto look = pzl.Child("Pieces");
  auto* p = pzl.Add<scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl>().Get();
  for (int i = 0; i < 6; ++i) {
    // Three columns and two rows: piece 4 has column 1 and row 1, which puts it at x 0.0, y -0.35.
    auto piece = look.Child(fmt::format("piece_{}", i))
                     .Pos({-0.7f + 0.7f * static_cast<float>(i % 3), 0.3f - 0.65f * static_cast<float>(i / 3), -0.05f});
    auto pic = Picture(piece, {0.55f, 0.55f}, fmt::format("spr_03_06_Forest_Piece_{}", i));
    // A radius of 0.27 fits the 0.55 picture and keeps neighbours, at least 0.65 apart, from
    // overlapping.
    piece.Add<engine::physics2d::CircleCollider2D>([](auto& c) { c.SetRadius(0.27f); });
    auto* ctrl = piece.Add<PieceCtrl>([&](PieceCtrl& c) {
                        c.CorrectRot = kCorrect[i];
                        c.DefaultRot = kDefault[i];
                        c.Sprr = pic;
                      }).Get();
    // Appended in index order, so the list position matches the piece number of the tables.
    p->ArrayPieceCtrls.emplace_back(ctrl);
  }
  p->SelectEffectObject = Piece(look, "Select", {0.0f, 0.0f, -0.08f}, {0.65f, 0.65f}, "spr_03_06_Forest_Piece_Select", false);
  auto reset = look.Child("btn_Reset_Piece").Pos({1.25f, -0.35f, -0.05f});
  TapPicture(reset, {0.35f, 0.35f}, "spr_03_06_Forest_Btn_Reset");
  p->TchEvResetBtn = reset.Add<scr_03_95_TouchEventCtrl>();
  p->SE_Select = Sound(pzl, "SE_Select");
  p->SE_Set = Sound(pzl, "SE_Set");
  return p;
}

scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl* Dials(engine::NodeBuilder bln) {
  auto pzl = bln.Child("pzl_Dial");
  // Hidden until the piece puzzle is solved, when the switch lists in AddRotPzl bring it up.
  auto look = pzl.Child("Dials").Active(false);
  auto* p = pzl.Add<scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl>().Get();
  // The dials share one centre; the smaller ones lie nearer the viewer and so remain visible on
  // the larger.
  auto dialObj = [&](const char* name, float size, int deg, float z) {
    auto n = look.Child(name).Pos({0.0f, 0.0f, z}).Rot({0.0f, 0.0f, static_cast<float>(deg)});
    Picture(n, {size, size}, std::string("spr_03_06_Forest_") + name);
    return n.Add<DialObj>().Get();
  };
  p->DialObj_Large = dialObj("Dial_Large", 1.9f, kResetLarge, -0.05f);
  p->DialObj_Mid = dialObj("Dial_Mid", 1.25f, kResetMid, -0.07f);
  p->DialObj_Small = dialObj("Dial_Small", 0.6f, kResetSmall, -0.09f);
  auto rotSE = Sound(pzl, "SE_DialClick");
  // Makes a touch circle over a dial. It turns its own dial and passes the turn on to the small
  // one, so DialObj_Small must be set before this is called.
  auto control = [&](const char* name, float radius, float z, DialObj* own, Dial::eSMALL_ROT_TYPE type, float multi) {
    auto n = look.Child(name).Pos({0.0f, 0.0f, z});
    n.Add<engine::physics2d::CircleCollider2D>([&](auto& c) { c.SetRadius(radius); });
    return n.Add<Dial>([&](Dial& d) {
              d.TouchPoint = Dial::eTOUCH_REF_POINT::ON_CLICK;
              d.DialObj = own;
              d.ArraySubDialObj = {{p->DialObj_Small, type, multi}};
              d.RotSE = rotSE;
            }).Get();
  };
  // With REVERSE and 1.0, turning the large dial by -8 turns the small one by +8. With NORMAL and
  // 0.1, turning the middle dial by -10 turns it by -1. The small dial has no control of its own.
  p->DialCtrl_Large = control("tch_Dial_Large", 0.95f, -0.1f, p->DialObj_Large.Get(), Dial::eSMALL_ROT_TYPE::REVERSE, 1.0f);
  p->DialCtrl_Mid = control("tch_Dial_Mid", 0.62f, -0.12f, p->DialObj_Mid.Get(), Dial::eSMALL_ROT_TYPE::NORMAL, 0.1f);
  p->Reset_DialObj_Large = kResetLarge;
  p->Reset_DialObj_Mid = kResetMid;
  p->Reset_DialaObj_Small = kResetSmall;
  auto reset = look.Child("btn_Reset_Dial").Pos({1.25f, -0.6f, -0.05f});
  TapPicture(reset, {0.35f, 0.35f}, "spr_03_06_Forest_Btn_Reset");
  p->TchEvResetBtn = reset.Add<scr_03_95_TouchEventCtrl>();
  return p;
}

// Opens the balloon on the dial puzzle and asks the dials for their reset move. The request takes
// the first 0.1 s and the move 2.0 s, so kSec has to leave room for both.
engine::Node* ResetMoveSequence(engine::SceneBuilder& b, engine::Node* bln) {
  constexpr double kSec = 2.5;
  tl::TimelineBuilder t(kSec);
  t.Activation("Balloon").Clip(0.0, kSec).After(tl::AfterPlay::Active);
  t.Custom<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveTrack>("Reset Move").Clip(0.0, 0.1, [](auto& c) {
    c.Degree = 360.0f;
    c.Seconds = 2.0f;
  });
  auto seq = standin::parkpzl::SequenceRoot(b).Child("seq_03_06_RotPzl_Wait");
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/seq_03_06_RotPzl_Wait"));
    // Must repeat the name of the activation track; the balloon then stays open after the
    // sequence.
    d.SetBinding("Balloon", bln);
  });
  return seq.node();
}
}  // namespace

// Puts the balloon under "Question" and the icon under the return area, so only the icon depends
// on that area being active. The balloon starts hidden and is opened by the icon's sequences.
void AddRotPzl(engine::SceneBuilder& b, engine::NodeBuilder area13) {
  auto bln = standin::RootNamed(b, "Question").Child("RotPzl").Pos(Ground(2.0f, 2.2f, 3.15f)).Child("bln_RotPzl").Active(false);
  TapPicture(bln, {2.8f, 2.0f}, "spr_03_06_Forest_Bln_RotPzl");
  auto* pieces = Pieces(bln);
  auto* dials = Dials(bln);
  // The paths are the child names given in Dials and Pieces, so renaming those nodes means
  // changing them here.
  engine::Node* dialLook = dials->node()->FindPath("Dials");
  engine::Node* pieceLook = pieces->node()->FindPath("Pieces");
  bln.Add<scr_03_06_PhtmForst_Bln_RotPzlCtrl>([&](scr_03_06_PhtmForst_Bln_RotPzlCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    c.BefRotPzl.PzlAddProc = pieces;
    c.BefRotPzl.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_06;
    c.BefRotPzl.SubStepAchieveInfo.Achieve_MainQueSubStep = 1;
    // Solving the pieces reaches step 06 and sub-step 1 and swaps the pieces for the dials in the
    // same balloon. Solving the dials reaches step 07 and sub-step 2 and hides them, with nothing
    // shown in their place.
    c.BefRotPzl.SwitchObject.DisableObjectList = {pieceLook};
    c.BefRotPzl.SwitchObject.EnableObjectList = {dialLook};
    c.RotPzl.PzlAddProc = dials;
    c.RotPzl.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_07;
    c.RotPzl.SubStepAchieveInfo.Achieve_MainQueSubStep = 2;
    c.RotPzl.SwitchObject.DisableObjectList = {dialLook};
  });
  // The icon: its four sequences by the quest's flags.
  auto spot = area13.Child("RotPzlPlace").Pos(Ground(1.6f, 3.2f, 0.7f));
  Picture(spot, {0.8f, 0.8f}, "spr_03_06_Forest_StandIn_RotPzl");
  auto area = TriggerBox(spot, "area_RotPzl", {0.0f, -0.2f, 1.0f}, {1.8f, 2.4f, 3.4f});
  Icon<scr_03_06_PhtmForst_AI_CallRotPzlCtrl>(spot, "icn_RotPzl", {0.0f, 1.0f, -0.3f}, "spr_03_06_Forest_Icn_RotPzl",
                                             [&](scr_03_06_PhtmForst_AI_CallRotPzlCtrl& c) {
                                               ForestIcon(c, area.node(), 1.3f);
                                               // The first visit opens the balloon at 0.5 s, a
                                               // later one at 0.2 s; both leave it open.
                                               c.SeqObj_BefRotPzlIN = Sequence(b, "seq_03_06_BefRotPzl_IN", 1.0, {{bln.node(), 0.5, 1.0, true}});
                                               c.SeqObj_BefRotPzlWait = Sequence(b, "seq_03_06_BefRotPzl_Wait", 0.5, {{bln.node(), 0.2, 0.5, true}});
                                               c.SeqObj_RotPzlWait = ResetMoveSequence(b, bln.node());
                                               // Has no clips: it lasts one second and leaves the
                                               // balloon alone.
                                               c.SeqObj_RotPzlEndWait = Sequence(b, "seq_03_06_RotPzl_EndWait", 1.0);
                                             });
  // Stands inside area_RotPzl, which runs from z 2.5 to 5.9, so a character sent here is in reach
  // of the icon.
  standin::RootNamed(b, "Markers").Child("mk_RotPzl").Pos(Ground(1.6f, 5.0f));
}

}  // namespace content::forest
