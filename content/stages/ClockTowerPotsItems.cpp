// What frees the pots and what goes into them: the ground at pot L's foot ("Obj/Ground",
// the scoop digs it away) and the ivy round pot R ("Obj/Ivy", the scissors cut it), each
// with its use-item balloon and unlock hook; and a row of pick-ups at the back, each with
// its get-item balloon: the scoop (sub-step 1 of quest 1), the scissors, two keys, two
// small ices and the big ice (with the entrance's get-item hook).
#include <string>

#include "content/stages/ClockTower.h"
#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/stages/stage07/scr_03_07_GetItemAddProc_BehCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_UseItmAddProc_UnlockCtrl.h"

namespace content::standin::clocktower {
namespace {
using engine::Vec3;
using Item = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Mng = scr_03_07_Que01_PotMng;
using Q = scr_03_91_FieldQueStepMngCtrl;

// In front of the wall, on a shelf above the HUD.
constexpr float kRowZ = 2.0f;
constexpr float kRowLift = 1.3f;

void Holder(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs, const std::string& name,
            Vec3 at, const char* picture, const char* keyword, Mng::ePOT pot, Mng::ePUT_GOODS goods) {
  auto bln = BalloonOn(obj, seqs, name, at, look::kGrass, picture);
  engine::Node* object = bln.node()->Parent();
  auto unlock = engine::NodeBuilder(object, &b.context())
                    .Add<scr_03_07_Que01_UseItmAddProc_UnlockCtrl>([&](scr_03_07_Que01_UseItmAddProc_UnlockCtrl& u) {
                      u.Pot = pot;
                      u.PutOffGoods = goods;
                    });
  engine::Node* freed = Sequence(b, "seq_03_07_" + name + "_Free", 0.6, {{bln.node(), false}, {object, false}});
  bln.Add<scr_03_95_TEC_BalloonUseItemCtrl>([&](scr_03_95_TEC_BalloonUseItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.UseItem.UseItemCodeKeyWord = keyword;
    c.UseItem.PlaySequence_Correct = freed;
    c.UseItem.AddProc = unlock.Get();
  });
}

scr_03_95_TEC_BalloonGetItemCtrl* Pickup(engine::NodeBuilder obj, engine::NodeBuilder seqs,
                                         const std::string& name, int column, const char* picture, const char* keyword) {
  auto bln = BalloonOn(obj, seqs, name, OnRamp(-2.4f + 0.8f * static_cast<float>(column), kRowZ, kRowLift),
                       look::kCream, picture);
  engine::Node* object = bln.node()->Parent();
  return bln
      .Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
        c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
        c.GetItem.GetItemCodeKeyWord = keyword;
        c.GetItem.SwitchObject.DisableObjectList = {object};
      })
      .Get();
}
}  // namespace

void AddPotItems(engine::SceneBuilder& b) {
  auto obj = RootNamed(b, "Obj");
  auto seqs = parkpzl::SequenceRoot(b);
  Holder(b, obj, seqs, "Ground", {-kPotX, kPotTopY - kStepY * (kStepsL - 1) - 0.4f, kPotZ + 0.05f}, "spr_03_07_Obj_Ground", "STAGE07_SCOOP", Mng::ePOT::L,
         Mng::ePUT_GOODS::GROUND_L);
  Holder(b, obj, seqs, "Ivy", {kPotX, kPotTopY - kStepY * (kStepsR - 1) - 0.3f, kPotZ + 0.05f}, "spr_03_07_Obj_Ivy", "STAGE07_SCISSORS", Mng::ePOT::R,
         Mng::ePUT_GOODS::IVY_R);
  Pickup(obj, seqs, "Scoop", 0, "spr_03_07_Itm_Scoop", "STAGE07_SCOOP")
      ->GetItem.SubStepAchieveInfo.Achieve_MainQueSubStep = Mng::kStepTwoSubStep;
  Pickup(obj, seqs, "Scissors", 1, "spr_03_07_Itm_Scissors", "STAGE07_SCISSORS");
  Pickup(obj, seqs, "Key_1", 2, "spr_03_07_Itm_Lock", "STAGE07_LOCK");
  Pickup(obj, seqs, "Key_2", 3, "spr_03_07_Itm_Lock", "STAGE07_LOCK");
  Pickup(obj, seqs, "IceS_1", 4, "spr_03_07_Itm_IceS", "STAGE07_ICE_S");
  Pickup(obj, seqs, "IceS_2", 5, "spr_03_07_Itm_IceS", "STAGE07_ICE_S");
  auto* big = Pickup(obj, seqs, "IceL", 6, "spr_03_07_Itm_IceL", "STAGE07_ICE_L");
  big->GetItem.AddProc = engine::NodeBuilder(big->node()->Parent(), &b.context()).Add<scr_03_07_GetItemAddProc_BehCtrl>().Get();
  AddItemSprites(b.Node("StageManager"), {{static_cast<int>(Item::STAGE07_SCOOP), "spr_03_07_Itm_Scoop"},
                                          {static_cast<int>(Item::STAGE07_SCISSORS), "spr_03_07_Itm_Scissors"},
                                          {static_cast<int>(Item::STAGE07_ICE_S), "spr_03_07_Itm_IceS"},
                                          {static_cast<int>(Item::STAGE07_ICE_L), "spr_03_07_Itm_IceL"},
                                          {static_cast<int>(Item::STAGE07_LOCK), "spr_03_07_Itm_Lock"}});
}

}  // namespace content::standin::clocktower
