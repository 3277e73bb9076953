/*
 * Adds the house's quest objects to an already built stage: a cake table and a bookshelf balloon
 * for sub-stage 0, book balloons and a push-order puzzle for sub-stage 2. The shelf and the book
 * balloons meet through the shared item key words, so a book handed out in one scene is the one
 * the shelf accepts in the other. Within a builder, components that others refer to are added
 * first and then passed on as references.
 */
#include "content/stages/HouseStagePieces.h"

#include <string>
#include <vector>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage02_03/scr_03_02_PzllAddProc_ToyDogPzlCtrl.h"
#include "field/stages/stage02_03/scr_03_02_Que03_UseItemAddProc_BookShelfCtrl.h"
#include "field/stages/stage02_03/scr_03_03_StageLoadProgAddProc_Liv.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
namespace pz = parkpzl;

constexpr engine::Vec2 kPieceSize{0.5f, 0.5f};
// Read in parallel with kBookNames: index i must mean the same book in both. The index is also the
// sub-step the shelf raises, so reordering this list changes quest progress.
constexpr const char* kBooks[] = {"STAGE02_BOOK_2", "STAGE02_BOOK_4", "STAGE02_BOOK_5"};
constexpr const char* kBookNames[] = {"Book_2", "Book_4", "Book_5"};
// Serves both as the table's node name and as the prefix of its pieces' names, so changing it
// renames them all.
constexpr const char* kTable = "spr_03_02_Obj_Liv_TableCake";

// Takes x and depth first and the lift above the ramp last, whereas OnRamp returns the usual x, y,
// z position.
Vec3 OnGround(float x, float z, float lift) { return OnRamp(x, z, lift); }

void CakeTable(engine::SceneBuilder& b) {
  auto root = b.Root("Stage_02_00");
  auto table = root.Child("Obj").Child(kTable).Pos(OnGround(6.6f, 3.9f, 0.4f));
  LookBox(table, {1.2f, 0.6f, 0.6f}, look::kWood, "spr_03_02_Obj_Liv_TableCake");
  // Places a piece relative to its parent, slightly in front of it, and uses the node's name as
  // its picture name too. The node is returned so that a caller can move it or hang more on it.
  auto piece = [&](engine::NodeBuilder parent, const std::string& leaf, float x, bool on) {
    auto n = parent.Child(leaf).Pos({x, 0.45f, -0.35f}).Active(on);
    LookQuad(n, {0.3f, 0.3f}, leaf);
    return n;
  };
  const std::string p = std::string(kTable) + "_";
  piece(table, p + "a_00", -0.45f, true);
  piece(table, p + "a_01", -0.15f, true);
  piece(table, p + "b_0", 0.15f, true);
  // b_00 starts hidden at the same x as b_0, so it can take that piece's place. The fork hangs
  // under it and is switched off by itself as well, so activating b_00 does not change the fork's
  // own flag.
  auto later = piece(table, p + "b_00", 0.15f, false);
  piece(later, "spr_03_02_Obj_Kcn_TableFork", 0.3f, false);
  piece(table, p + "c", 0.45f, true);
  // The second Pos replaces the one set by the helper, which raises d from 0.45 to 0.75, above the
  // row of other pieces.
  piece(table, p + "d", 0.0f, true).Pos({0.0f, 0.75f, -0.35f});
  auto hook = root.Add<scr_03_03_StageLoadProgAddProc_Liv>();
  // The hook does its work through the manager's load-progress slot. If the manager is not found,
  // the hook stays on the root unconnected.
  if (auto mgr = b.Node("StageManager").Get<scr_03_96_StageManagerCtrl>()) mgr->AddProcLoadProgress = hook.Get();
}

void BookShelf(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  auto bln = BalloonOn(b.Node("Obj"), seqs, "BookShelf", OnGround(4.6f, 3.7f, 1.0f), look::kWood,
                       "spr_03_02_Obj_Liv_BookShelf");
  auto hook = bln.Add<scr_03_02_Que03_UseItemAddProc_BookShelfCtrl>();
  bln.Add<scr_03_95_TEC_BalloonUseItemsCtrl>([&](scr_03_95_TEC_BalloonUseItemsCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    // Each book's position in kBooks is the sub-step it achieves: STAGE02_BOOK_4 is at index 1 and
    // so achieves sub-step 1. The three entries share one hook component.
    for (int i = 0; i < 3; ++i) {
      scr_03_95_UseItemCtrl u;
      u.UseItemCodeKeyWord = kBooks[i];
      u.SubStepAchieveInfo.Achieve_MainQueSubStep = i;
      u.AddProc = hook.Get();
      c.UseItemList.push_back(u);
    }
  });
}

void Books(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  for (int i = 0; i < 3; ++i) {
    // Spaces the books 0.9 apart, at x -4.6, -3.7 and -2.8.
    auto bln = BalloonOn(b.Node("Obj"), seqs, kBookNames[i], OnGround(-4.6f + 0.9f * float(i), 1.8f, 1.5f),
                         look::kTeal, std::string("spr_03_02_Obj_Kid_") + kBookNames[i]);
    bln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
      c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
      c.GetItem.GetItemCodeKeyWord = kBooks[i];
    });
  }
}

void ToyDog(engine::SceneBuilder& b) {
  // Created first and inactive, because the puzzle below needs this node for the list of objects
  // it enables.
  auto asleep = b.Node("Obj").Child("DogAsleep").Pos(OnGround(1.7f, 4.6f, 1.2f)).Active(false);
  LookQuad(asleep, {0.8f, 0.6f}, "spr_03_02_Obj_Kid_DogAsleep");
  auto dog = RootNamed(b, "Question").Child("ToyDog").Pos(OnGround(1.7f, 4.0f, 1.9f));
  auto pzl = dog.Child("pzl_ToyDog");
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl>> switches;
  engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl> reset;
  // Runs over four panels at x -1.2, -0.4, 0.4 and 1.2. Indices 0 to 2 are the dog's switches and
  // index 3 is the reset.
  for (int i = 0; i < 4; ++i) {
    const bool isReset = i == 3;
    const std::string name = isReset ? "dog_Reset" : "dog_" + std::to_string(i);
    auto sw = pz::Panel(pzl.Child(name).Pos({-1.2f + 0.8f * float(i), 0.0f, 0.0f}), kPieceSize,
                        isReset ? look::kStone : look::kGold);
    LookQuad(sw, kPieceSize, isReset ? "spr_03_02_Pzl_ToyDog_Reset" : "spr_03_02_Pzl_ToyDog_" + std::to_string(i));
    auto ev = sw.Add<scr_03_95_TouchEventCtrl>();
    pz::AddPushSE(sw, isReset ? "se_03_02_Pzl_Dog_Reset" : ("se_03_02_Pzl_Dog_" + std::to_string(i)).c_str());
    pz::AddSwitchAnimator(sw);
    // This has to follow the three additions above: it takes the touch event, the push sound data
    // and the animator from the same node, and each must exist by then.
    sw.Add<scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl>([&](scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl& s) {
      s.TouchEvent = ev.Get();
      s.PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
      s.ClickAnimator = sw.node()->Get<engine::anim::Animator>();
      s.AnimatorParamKeyWord = "triPush";
    });
    // Held as the base type, since that is what the puzzle's switch list and its reset slot are
    // filled with.
    engine::Ref<scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl> ref(
        sw.node()->Get<scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl>());
    if (isReset)
      reset = ref;
    else
      switches.push_back(ref);
  }
  auto puzzle = pzl.Add<scr_03_02_PzllAddProc_ToyDogPzlCtrl>([&](scr_03_02_PzllAddProc_ToyDogPzlCtrl& p) {
    // The list keeps creation order, so index i is dog_i, and the reset is left out of it. The
    // order {1, 0, 2} therefore means pressing dog_1, then dog_0, then dog_2.
    p.ArraySwitchInfos = switches;
    p.ArrayCorrectPushOrder = {1, 0, 2};
    p.ResetSwitch = reset;
    p.DefaultInfo.SwitchObject.EnableObjectList = {asleep.node()};
  });
  // Added after the puzzle logic because it refers to it. This component carries the quest and the
  // step to reach, while the logic component knows only switches and objects.
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
    h.PzlAddProc = puzzle.Get();
  });
}
}  // namespace

// Call this after the common stage is built, since it looks up the camera and the manager by name.
// Sub-stages other than 0 and 2 get only the 2D raycasts and the sequence root.
void AddHouseStagePieces(engine::SceneBuilder& b, int sub) {
  // The pieces' touch events carry 2D boxes.
  if (auto cam = b.Node("Main Camera").Get<engine::render::Camera>()) cam->SetRaycasts2D(true);
  auto seqs = pz::SequenceRoot(b);
  if (sub == 0) {
    CakeTable(b);
    BookShelf(b, seqs);
  } else if (sub == 2) {
    Books(b, seqs);
    ToyDog(b);
  }
}

}  // namespace content::standin
