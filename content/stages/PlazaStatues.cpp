// The plaza's four animal statues: the statue manager, and at each statue its quest icon,
// its take-back balloon with the four food pictures and its feeding balloon with one use
// entry per food, of which only the statue's own food sets its sub-step.
#include <fmt/format.h>

#include <array>
#include <string>

#include "content/stages/ForestPieces.h"
#include "content/stages/Plaza.h"
#include "content/stages/StagePieces.h"
#include "field/stages/stage06/scr_03_06_Que01_StatueMngCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_StatueTouchCtrls.h"

namespace content::plaza {
namespace {
using forest::Ground;
using Mng = scr_03_06_Que01_StatueMngCtrl;
using Q = scr_03_91_FieldQueStepMngCtrl;
using engine::Vec3;

struct StatueRow {
  const char* name;
  float x;
};
// In statue order; statue i likes food i.
constexpr std::array<StatueRow, 4> kStatues = {{{"Squ", -7.05f}, {"Rab", -5.95f}, {"Mky", -4.85f}, {"Bea", -3.75f}}};
// In food order: the keywords of the use entries and the food pictures.
constexpr std::array<const char*, 4> kFoodKeyWords = {"STAGE06_OBJ_ACORN", "STAGE06_OBJ_CARROT", "STAGE06_OBJ_BANANA",
                                                      "STAGE06_OBJ_SALMON"};
constexpr std::array<const char*, 4> kFoodPics = {"spr_03_06_Itm_Acorn", "spr_03_06_Itm_Carrot", "spr_03_06_Itm_Banana",
                                                  "spr_03_06_Itm_Salmon"};
constexpr float kStatueZ = 6.6f;
// The back row stands above the far edge of the ground, where it is drawn in front of it.
constexpr float kStatueLift = 1.25f;

void TakeBalloon(engine::SceneBuilder& b, engine::NodeBuilder statue, int s, engine::Node*& balloon) {
  const std::string n = kStatues[static_cast<size_t>(s)].name;
  auto bln = statue.Child("bln_Take_" + n).Pos({0.0f, 1.05f, -0.25f}).Active(false);
  forest::TapPicture(bln, {1.0f, 0.62f}, "spr_03_06_Plz_Bln_Take");
  std::vector<engine::Ref<engine::Node>> foods;
  for (size_t f = 0; f < kFoodPics.size(); ++f)
    foods.push_back(
        forest::Piece(bln, fmt::format("Food_{}", f), {0.12f, 0.02f, -0.05f}, {0.36f, 0.36f}, kFoodPics[f], false));
  engine::Node* taken = forest::Sequence(b, "seq_03_06_Statue_" + n + "_Taken", 0.3, {{bln.node(), 0.0, 0.2, false}});
  bln.Add<scr_03_06_Que01_BlnGetItem_StatueCtrl>([&](scr_03_06_Que01_BlnGetItem_StatueCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.StatueType = static_cast<Mng::eSTATUE_TYPE>(s);
    c.FoorSpriteObjects = foods;
    c.GetItem.PlaySequence_Complete = taken;
  });
  balloon = bln.node();
}

void FeedBalloon(engine::SceneBuilder& b, engine::NodeBuilder statue, int s, engine::Node*& balloon) {
  const std::string n = kStatues[static_cast<size_t>(s)].name;
  auto bln = statue.Child("bln_Feed_" + n).Pos({0.0f, 1.05f, -0.25f}).Active(false);
  forest::TapPicture(bln, {1.0f, 0.62f}, "spr_03_06_Plz_Bln_Feed");
  // The plate is laid: the balloon closes.
  engine::Node* fed = forest::Sequence(b, "seq_03_06_Statue_" + n + "_Fed", 0.5, {{bln.node(), 0.0, 0.3, false}});
  bln.Add<scr_03_06_Que01_BlnUseItems_StatueCtrl>([&](scr_03_06_Que01_BlnUseItems_StatueCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.StatueType = static_cast<Mng::eSTATUE_TYPE>(s);
    for (size_t f = 0; f < kFoodKeyWords.size(); ++f) {
      scr_03_95_UseItemCtrl entry;
      entry.UseItemCodeKeyWord = kFoodKeyWords[f];
      entry.PlaySequence_Correct = fed;
      if (static_cast<int>(f) == s) entry.SubStepAchieveInfo.Achieve_MainQueSubStep = s;
      c.UseItemList.push_back(entry);
    }
  });
  balloon = bln.node();
}

void Statue(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder mng, int s) {
  const StatueRow& row = kStatues[static_cast<size_t>(s)];
  const std::string n = row.name;
  auto statue = obj.Child("Statue_" + n).Pos(Ground(row.x, kStatueZ, kStatueLift));
  forest::Picture(statue, {0.95f, 1.15f}, "spr_03_06_Plz_Statue_" + n);
  // The balloons open only from the statue's icon, and sit with the plates they show.
  auto balloons = mng.Child("Statue_" + n).Pos(Ground(row.x, kStatueZ, kStatueLift));
  engine::Node* take = nullptr;
  engine::Node* feed = nullptr;
  TakeBalloon(b, balloons, s, take);
  FeedBalloon(b, balloons, s, feed);
  engine::Node* withFood = forest::Sequence(b, "seq_03_06_Statue_" + n + "_SetFood", 0.4, {{take, 0.2, 0.4, true}});
  engine::Node* empty = forest::Sequence(b, "seq_03_06_Statue_" + n + "_NotSetFood", 0.4, {{feed, 0.2, 0.4, true}});
  auto area = forest::TriggerBox(statue, "area_Statue_" + n, {0.0f, -kStatueLift, -0.9f}, {1.0f, 1.8f, 1.6f});
  forest::Icon<scr_03_06_Que01_AICallMQSeq_StatueCtrl>(statue, "icn_Statue_" + n, {0.0f, 1.0f, -0.3f},
                                                       "spr_03_06_Plz_Icn_Statue",
                                                       [&](scr_03_06_Que01_AICallMQSeq_StatueCtrl& c) {
                                                         c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
                                                         c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_00;
                                                         c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
                                                         c.EnableArea_Object = area.node();
                                                         c.DisableArea_Multiple = 1.2f;
                                                         c.StatueType = static_cast<Mng::eSTATUE_TYPE>(s);
                                                         c.BootSequenceObject_SetFood = withFood;
                                                         c.BootSequenceObject_NotSetFood = empty;
                                                       });
  standin::RootNamed(b, "Markers").Child("mk_Statue_" + n).Pos(Ground(row.x, kStatueZ - 1.0f));
}
}  // namespace

void AddStatues(engine::SceneBuilder& b) {
  auto mng = standin::RootNamed(b, "Question").Child("Statues");
  mng.Add<Mng>();
  auto obj = b.Node("Obj");
  for (int s = 0; s < Mng::kStatues; ++s) Statue(b, obj, mng, s);
}

}  // namespace content::plaza
