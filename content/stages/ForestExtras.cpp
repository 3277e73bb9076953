// The forest's key box with its four compartments and balloon, the three owls with their
// return offer, the hint plates, the paint, the constellation sign, the release mask and
// the walk-to markers.
#include <fmt/format.h>

#include <string>

#include "content/stages/Forest.h"
#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_KeyCtrls.h"

namespace content::forest {
namespace {
using M = scr_03_06_PhantomForestMng;
using Q = scr_03_91_FieldQueStepMngCtrl;
using engine::Vec3;

// Indexed by key number and pasted into node and sprite names, so a changed word needs pictures of
// that name. KeyBox reads the first kBoxKeys entries and AddExtras the first kKeys, so neither
// count may pass five.
const char* const kKeyColour[5] = {"Red", "Blue", "Yellow", "Green", "Purple"};
// Item code words in the order of kKeyColour, for the box's compartments alone: index 2 is yellow
// in both tables. Purple is given out in AddMap13 instead, so kBoxKeys may not pass four.
const char* const kKeyWord[4] = {"STAGE06_LOST_RED", "STAGE06_LOST_BLU", "STAGE06_LOST_YEL", "STAGE06_LOST_GRE"};

// Builds the box and its balloon side by side: one pass of the loop makes a compartment in both,
// stores the pieces in ArrayKeyBoxInfos for the maze to show and hide, and adds the button that
// takes the key.
void KeyBox(engine::SceneBuilder& b, engine::NodeBuilder obj, M& m) {
  auto box = obj.Child("KeyBox").Pos(Ground(-6.0f, 3.2f, 0.9f));
  TapPicture(box, {1.4f, 0.9f}, "spr_03_06_Forest_KeyBox");
  // Routes binds this node into the release sequences, so it has to be set before AddMaps runs.
  m.KeyBoxObject = box.node();
  auto bln = box.Child("bln_KeyBox").Pos({0.0f, 1.3f, -0.2f});
  TapPicture(bln, {2.0f, 0.8f}, "spr_03_06_Forest_Bln_KeyBox");
  auto* balloon = bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                       c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                     }).Get();
  for (int k = 0; k < M::kBoxKeys; ++k) {
    M::KeyBoxInfoI& info = m.ArrayKeyBoxInfos[static_cast<size_t>(k)];
    const std::string colour = kKeyColour[k];
    // The compartments stand at x -0.5, -0.17, 0.16 and 0.49 in the box, and at -0.72, -0.24, 0.24
    // and 0.72 in the wider balloon.
    const float x = -0.5f + 0.33f * static_cast<float>(k);
    const float bx = -0.72f + 0.48f * static_cast<float>(k);
    // Smaller z is nearer the viewer, so the light lies behind the cover, with the key and then
    // the effect in front of it. The cover starts shown, the other three hidden.
    info.CoverObject = Piece(box, "Cover_" + colour, {x, 0.0f, -0.05f}, {0.28f, 0.5f}, "spr_03_06_Forest_Box_Cover");
    info.LightObject = Piece(box, "Light_" + colour, {x, 0.0f, -0.04f}, {0.28f, 0.5f}, "spr_03_06_Forest_Box_Light_" + colour, false);
    info.KeyObject = Piece(box, "Key_" + colour, {x, 0.0f, -0.06f}, {0.25f, 0.25f}, "spr_03_06_Forest_Key_" + colour, false);
    info.EffectObject = Piece(box, "Eff_" + colour, {x, 0.2f, -0.07f}, {0.3f, 0.3f}, "spr_03_06_Forest_Box_Eff", false);
    info.BlnCoverObject = Piece(bln, "BlnCover_" + colour, {bx, 0.0f, -0.03f}, {0.42f, 0.6f}, "spr_03_06_Forest_Box_Cover");
    info.BlnLightObject =
        Piece(bln, "BlnLight_" + colour, {bx, 0.0f, -0.02f}, {0.42f, 0.6f}, "spr_03_06_Forest_Box_Light_" + colour, false);
    info.BlnKeyObject = Piece(bln, "BlnKey_" + colour, {bx, 0.1f, -0.04f}, {0.3f, 0.3f}, "spr_03_06_Forest_Key_" + colour, false);
    auto* take = Choice<scr_03_95_BlnMul_AddProc_GeItemCtrl>(
        bln, "tch_Key_" + colour, {bx, -0.15f, -0.06f}, "spr_03_06_Forest_Take_" + colour,
        [&](scr_03_95_BlnMul_AddProc_GeItemCtrl& a) {
          a.MainQueType = Q::MAIN_Q_TYPE::NO_3;
          a.GetItem.GetItemCodeKeyWord = kKeyWord[k];
        });
    // The hook sits on the button's own node, wrapped again because Choice hands back the action
    // and not the builder.
    auto hook = engine::NodeBuilder(take->node(), &b.context()).Add<scr_03_06_PhntmForst_AIGetItemAddProc_KeyCtrl>();
    take->GetItem.AddProc = hook.Get();
    // The button starts hidden; the maze reaches its touch event through BlnTchEv.
    take->node()->Activate(false);
    info.BlnTchEv = take->TouchObject.Get();
    balloon->ArrayMultiProcList.emplace_back(take);
  }
  standin::parkpzl::AddBalloonOpener(box, standin::parkpzl::SequenceRoot(b), "KeyBox", bln.node());
}

// Their balloons open from the icons' offers, on a root of their own.
void Owls(engine::SceneBuilder& b, engine::NodeBuilder obj, M& m) {
  static const char* const kOwlPic[3] = {"spr_03_06_Forest_Owl_00", "spr_03_06_Forest_Owl_01", "spr_03_06_Forest_Owl_02"};
  // The owls share one spot and differ by picture. A map row names one owl type, so two are not
  // meant to be up together.
  for (int i = 0; i < 3; ++i) {
    const std::string n = fmt::format("0{}", i);
    auto owl = obj.Child("Owl_" + n).Pos(Ground(6.0f, 3.2f, 0.7f));
    Picture(owl, {0.9f, 1.0f}, kOwlPic[i]);
    m.ArrayOwlObjects[static_cast<size_t>(i)] = owl.node();
    auto bln = owl.Child("bln_Owl_" + n).Pos({-0.6f, 1.3f, -0.2f}).Active(false);
    TapPicture(bln, {1.3f, 0.7f}, "spr_03_06_Forest_Bln_Owl");
    auto* balloon = bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                         c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                       }).Get();
    // Made before the return choice, whose set-up reads the clip data from this node.
    auto se = bln.Child("SE_Return");
    standin::parkpzl::AddPushSE(se, "se_03_06_Forest_Return");
    balloon->ArrayMultiProcList.emplace_back(Choice<scr_03_06_PhtmForst_BlnMulAddProc_ReturnMapCtrl>(
        bln, "btn_Return_" + n, {-0.3f, 0.0f, -0.05f}, "spr_03_06_Forest_Btn_Return",
        [&](scr_03_06_PhtmForst_BlnMulAddProc_ReturnMapCtrl& a) {
          a.MainQueType = Q::MAIN_Q_TYPE::NO_3;
          a.SEData = se.Get<scr_03_00_FieldAudioClipData>();
        }));
    balloon->ArrayMultiProcList.emplace_back(Choice<scr_03_95_BlnMul_AddProc_CloseBlnCtrl>(
        bln, "btn_Stay_" + n, {0.3f, 0.0f, -0.05f}, "spr_03_06_Forest_Btn_Stay",
        [](scr_03_95_BlnMul_AddProc_CloseBlnCtrl& a) { a.MainQueType = Q::MAIN_Q_TYPE::NO_3; }));
    // The first offer talks longer than the later ones; both open the balloon.
    engine::Node* first = Sequence(b, "seq_03_06_Owl_" + n + "_Offer", 1.2, {{bln.node(), 0.8, 1.2, true}});
    // The balloon appears at 0.2 s here, against 0.8 s in the first offer. Both clips leave it
    // active, so it stays open for the choice after the sequence ends.
    engine::Node* again = Sequence(b, "seq_03_06_Owl_" + n + "_Offer_2nd", 0.5, {{bln.node(), 0.2, 0.5, true}});
    // The box reaches towards the viewer's walkway: the owl stands at z 3.2, so the centre is at
    // 4.2 and the area runs from 2.5 to 5.9. The marker mk_Owl at z 5.0 lies inside it.
    auto area = TriggerBox(owl, "area_Owl_" + n, Vec3{0.0f, -0.2f, 1.0f}, {2.4f, 2.4f, 3.4f});
    Icon<scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl>(
        owl, "icn_Owl_" + n, {0.0f, 1.0f, -0.3f}, "spr_03_06_Forest_Icn_Owl",
        [&](scr_03_06_PhtmForst_AI_CallReturnStartMapCtrl& c) {
          ForestIcon(c, area.node());
          c.BootSequenceObject = first;
          c.BootSequenceObject_2nd = again;
        });
  }
}

void Plates(engine::NodeBuilder obj, M& m) {
  static const char* const kHint[3] = {"spr_03_06_Forest_Hint_Aries", "spr_03_06_Forest_Hint_Aquarius",
                                       "spr_03_06_Forest_Hint_Pisces"};
  // The plates share one spot, in the order in which the map rows use their signs: Aries on _01,
  // Aquarius on _07, Pisces on _12.
  for (int i = 0; i < 3; ++i)
    m.ArrayHintPlateObjects[static_cast<size_t>(i)] =
        Piece(obj, fmt::format("Hint_0{}", i), Ground(-2.4f, 2.8f, 1.3f), {1.0f, 0.8f}, kHint[i]);
}

void Paint(engine::SceneBuilder& b, engine::NodeBuilder obj, M& m) {
  auto paint = obj.Child("Paint").Pos(Ground(4.8f, 2.8f, 0.8f));
  TapPicture(paint, {0.6f, 0.6f}, "spr_03_06_Forest_Paint");
  m.PaintObject = paint.node();
  auto bln = paint.Child("bln_Paint").Pos({0.0f, 0.9f, -0.2f});
  TapPicture(bln, {0.8f, 0.5f}, "spr_03_06_Forest_Bln_Paint");
  // The paint stays visible for 0.3 s and is then left inactive, which also takes away the balloon
  // below it.
  engine::Node* got = Sequence(b, "seq_03_06_Paint_Got", 0.5, {{paint.node(), 0.0, 0.3, false}});
  bln.Add<scr_03_95_TEC_BalloonGetPaintCtrl>([&](scr_03_95_TEC_BalloonGetPaintCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // The index is read from the maze while the scene is built, so a later change of GetPaintIndex
    // does not reach this balloon.
    c.GetPaint.GetPaintIndex = static_cast<scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE>(m.GetPaintIndex);
    c.GetPaint.PlaySequence_Complete = got;
  });
  standin::parkpzl::AddBalloonOpener(paint, standin::parkpzl::SequenceRoot(b), "ForestPaint", bln.node());
}

void Markers(engine::SceneBuilder& b) {
  auto mk = b.Root("Markers");
  for (int g = 0; g < 3; ++g) {
    // The gate markers lie at z 7.7, inside the passage triggers, and the front markers at 5.7,
    // inside the lock icons' areas. Moving a gate's depths means checking both.
    mk.Child(std::string("mk_Gate_") + kGateNames[g]).Pos(Ground(kGateX[g], kPassageZ + 0.1f));
    mk.Child(std::string("mk_Front_") + kGateNames[g]).Pos(Ground(kGateX[g], kArriveZ + 0.4f));
  }
  mk.Child("mk_KeyBox").Pos(Ground(-5.4f, 5.0f));
  mk.Child("mk_Owl").Pos(Ground(5.4f, 5.0f));
  mk.Child("mk_Map13").Pos(Ground(-2.6f, 5.0f));
}
}  // namespace

void AddExtras(engine::SceneBuilder& b, M& m) {
  auto obj = b.Node("Obj");
  KeyBox(b, obj, m);
  Owls(b, b.Root("Owls"), m);
  Plates(obj, m);
  Paint(b, obj, m);
  auto sign = obj.Child("Sign").Pos(Ground(2.6f, 2.4f, 0.7f));
  Picture(sign.Child("Post"), {0.2f, 1.0f}, "spr_03_06_Forest_SignPost");
  m.ConstellationSpriteRender = Picture(sign.Child("Board").Pos({0.0f, 0.5f, -0.05f}), {0.8f, 0.8f}, "spr_03_06_Forest_Sign_01");
  // Index c holds picture c + 1, so 0 is Sign_01 and 12 is Sign_13. Maps gives map i the
  // constellation i, which keeps these arrays in step with the map table.
  for (int c = 0; c < 13; ++c) {
    m.ArrayConstellationSprites[static_cast<size_t>(c)] = Pic(fmt::format("spr_03_06_Forest_Sign_{:02}", c + 1));
    m.ArrayConstellationToPlateSprites[static_cast<size_t>(c)] = Pic(fmt::format("spr_03_06_Forest_Plate_{:02}", c + 1));
  }
  // Runs over all keys and not just those in the box, so the purple pictures are loaded here too.
  for (int k = 0; k < M::kKeys; ++k) {
    const std::string colour = kKeyColour[k];
    m.ArrayKeySprites[static_cast<size_t>(k)] = Pic("spr_03_06_Forest_Key_" + colour);
    m.ArrayBalloonKeySprites[static_cast<size_t>(k)] = Pic("spr_03_06_Forest_BlnKey_" + colour);
    m.ArrayBalloonKeyHoleSprites[static_cast<size_t>(k)] = Pic("spr_03_06_Forest_KeyHole_" + colour);
    m.ArraySpotLightSprites[static_cast<size_t>(k)] = Pic("spr_03_06_Forest_Light_" + colour);
    m.ArrayGroundLightSprites[static_cast<size_t>(k)] = Pic("spr_03_06_Forest_GroundLight_" + colour);
  }
  // Covers the area while a released key is shown; hidden after each ordinary change.
  auto mask = obj.Child("ReleaseMask").Pos(Ground(0.0f, 1.0f, 2.2f)).Active(false);
  Picture(mask, {9.0f, 5.0f}, "spr_03_06_Forest_Mask");
  // Routes reads this reference when it builds the release sequences, so the mask must exist by
  // then.
  m.ReleaseKeyMaskObject = mask.node();
  Markers(b);
}

}  // namespace content::forest
