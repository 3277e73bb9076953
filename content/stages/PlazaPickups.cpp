// The plaza's pickups: the picnic blanket with the four foods, the fountain with the four
// coins and the bonfire with the burning branch, each handed out from its balloon (a
// food or coin taken leaves its place there empty), and the carousel's pictures of them.
#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/Plaza.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"

namespace content::plaza {
namespace {
using forest::Ground;
using Q = scr_03_91_FieldQueStepMngCtrl;
using engine::Vec2;
using engine::Vec3;

// One item as seen by three users: the keyword tells the balloon's GetItem what to hand out, the
// code is the item's slot in the stage's sprite list, and the name completes both the button's
// node name and its sprite name.
struct Pickup {
  int code;
  const char* keyWord;
  const char* name;
};
// Array order sets the order of the buttons along x. The codes only pick slots in the sprite list,
// so they need not rise: 49, 51, 50, 52 is fine.
constexpr std::array<Pickup, 4> kFoods = {{{49, "STAGE06_OBJ_ACORN", "Acorn"},
                                           {51, "STAGE06_OBJ_CARROT", "Carrot"},
                                           {50, "STAGE06_OBJ_BANANA", "Banana"},
                                           {52, "STAGE06_OBJ_SALMON", "Salmon"}}};
constexpr std::array<Pickup, 4> kCoins = {{{109, "STAGE06_COIN_SQU", "Coin_Squ"},
                                           {108, "STAGE06_COIN_RAB", "Coin_Rab"},
                                           {107, "STAGE06_COIN_MKY", "Coin_Mky"},
                                           {106, "STAGE06_COIN_BEA", "Coin_Bea"}}};
constexpr Pickup kBranch{38, "STAGE06_BRANCH_FIRE", "Branch_Fire"};

// An object whose balloon hands out each of the four items once, from its own button.
void FourPickups(engine::SceneBuilder& b, const std::string& name, Vec3 at, const std::array<Pickup, 4>& items,
                 Q::MAIN_Q_TYPE quest) {
  auto obj = b.Node("Obj").Child(name).Pos(at);
  forest::TapPicture(obj, {1.0f, 0.7f}, "spr_03_06_Plz_" + name);
  auto bln = obj.Child("bln_" + name).Pos({0.0f, 0.75f, -0.2f}).Active(false);
  forest::TapPicture(bln, {1.95f, 0.56f}, "spr_03_06_Plz_Bln_Pickup");
  // The pointer is kept because the loop below adds each finished button to this balloon's list.
  auto* balloon =
      bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([&](scr_03_95_TEC_BalloonMultiProcCtrl& c) { c.MainQueType = quest; })
          .Get();
  for (size_t i = 0; i < items.size(); ++i) {
    const Pickup& p = items[i];
    // The buttons sit symmetrically about the balloon's centre: i = 0 gives x = -0.69, i = 3 gives
    // -0.69 + 1.38 = 0.69. A fifth at 1.15 would fall outside the balloon picture, whose half
    // width is 0.975.
    auto* take = forest::Choice<scr_03_95_BlnMul_AddProc_GeItemCtrl>(
        bln, fmt::format("tch_{}", p.name), {-0.69f + 0.46f * static_cast<float>(i), 0.0f, -0.05f},
        fmt::format("spr_03_06_Itm_{}", p.name), [&](scr_03_95_BlnMul_AddProc_GeItemCtrl& a) {
          a.MainQueType = quest;
          a.GetItem.GetItemCodeKeyWord = p.keyWord;
        });
    // Each button lists its own node here, so taking one item leaves the other three buttons
    // alone.
    take->GetItem.SwitchObject.DisableObjectList = {engine::Ref<engine::Node>(take->node())};
    balloon->ArrayMultiProcList.emplace_back(take);
  }
  // The balloon is built inactive, so the object needs this opener to bring it up.
  standin::parkpzl::AddBalloonOpener(obj, standin::parkpzl::SequenceRoot(b), "Plz_" + name, bln.node());
}

void Bonfire(engine::SceneBuilder& b) {
  auto fire = b.Node("Obj").Child("Bonfire").Pos(Ground(-2.5f, 2.0f, 1.0f));
  forest::TapPicture(fire, {0.75f, 0.65f}, "spr_03_06_Plz_Bonfire");
  auto bln = fire.Child("bln_Bonfire").Pos({0.0f, 0.65f, -0.2f}).Active(false);
  forest::TapPicture(bln, {0.9f, 0.55f}, "spr_03_06_Plz_Bln_Bonfire");
  // With a single item to give, the balloon's own component holds the GetItem, and no buttons or
  // process list are needed.
  bln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    c.GetItem.GetItemCodeKeyWord = kBranch.keyWord;
  });
  standin::parkpzl::AddBalloonOpener(fire, standin::parkpzl::SequenceRoot(b), "Plz_Bonfire", bln.node());
}
}  // namespace

void AddPickups(engine::SceneBuilder& b) {
  FourPickups(b, "Picnic", Ground(-1.6f, 2.0f, 1.0f), kFoods, Q::MAIN_Q_TYPE::NO_1);
  FourPickups(b, "Fountain", Ground(1.0f, 2.0f, 1.0f), kCoins, Q::MAIN_Q_TYPE::NO_1);
  Bonfire(b);
  std::vector<std::pair<int, std::string>> sprites;
  // The braced list compiles only because both arrays have the same type, four Pickups each; a
  // list of another length needs a loop of its own. The sprite name must be formed as it is for
  // the buttons, so that carousel and balloon show the same picture.
  for (const auto& list : {kFoods, kCoins})
    for (const Pickup& p : list) sprites.emplace_back(p.code, fmt::format("spr_03_06_Itm_{}", p.name));
  sprites.emplace_back(kBranch.code, fmt::format("spr_03_06_Itm_{}", kBranch.name));
  standin::AddItemSprites(b.Node("StageManager"), sprites);
}

}  // namespace content::plaza
