// The plaza's three candle trees, each a puzzle in its balloon whose sub-step of quest 2
// follows the tree, and the garden lantern that closes them once all three are right.
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/Plaza.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_BlnPzl_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_CandleTreeCtrl.h"
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_GLanternCtrl.h"

namespace content::plaza {
namespace {
using forest::Ground;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Tree = scr_03_06_Que02_PzlAddProc_CandleTreeCtrl;
using Candle = scr_03_06_Que02_PzlAddProc_SwInfo_CandleTreeCtrl;

// The string holds the answer and also the number of candles, so a tree changes size by editing
// its text alone.
struct TreeRow {
  float x;
  const char* right;  // '1' lit, '0' out, candle by candle
};
// The position in this table is the tree's number, which also becomes its sub-step and part of its
// node names. Reordering the rows would change which sub-step a tree sets.
constexpr std::array<TreeRow, 3> kTrees = {{{2.4f, "101"}, {3.9f, "1010"}, {5.4f, "11011"}}};
constexpr float kTreeZ = 6.6f;
// Above the far edge of the ground, as the statues.
constexpr float kBackLift = 1.15f;
// Candles are 0.24 wide, so this leaves 0.04 between neighbours.
constexpr float kPitch = 0.28f;

engine::Ref<Candle> MakeCandle(engine::NodeBuilder pzl, int i, float x, bool lit) {
  auto c = pzl.Child(fmt::format("Candle_{}", i)).Pos({x, -0.05f, -0.05f});
  forest::TapPicture(c, {0.24f, 0.42f}, "spr_03_06_Plz_Candle_Off");
  auto ev = c.Add<scr_03_95_TouchEventCtrl>();
  // Created switched off, in line with the unlit picture the candle starts with.
  engine::Node* fire =
      forest::Piece(c, "Fire", {0.0f, 0.27f, -0.02f}, {0.18f, 0.18f}, "spr_03_06_Plz_Candle_Fire", false).Get();
  // The two sounds sit on separate children because each is looked up by type on its node; on one
  // node the lookups could not tell them apart.
  auto on = c.Child("SE_LightOn");
  standin::parkpzl::AddPushSE(on, "se_03_06_Plz_Candle_On");
  auto off = c.Child("SE_LightOff");
  standin::parkpzl::AddPushSE(off, "se_03_06_Plz_Candle_Off");
  return c.Add<Candle>([&](Candle& s) {
    s.TouchEvent_Forward = ev.Get();
    s.PanelCount = 2;
    // Panel 0 is out and Tree::kLit is lit.
    s.CorrectPanelIndex = lit ? Tree::kLit : 0;
    s.PushSE_LightON = on.node()->Get<scr_03_00_FieldAudioClipData>();
    s.PushSE_LightOFF = off.node()->Get<scr_03_00_FieldAudioClipData>();
    s.FieldFireObject = fire;
    s.ReplaceTargetObject = c.node();
    Candle::ReplaceInfoI pictures;
    // Ordered by panel index: the unlit picture must come first, or the picture would contradict
    // the state being checked.
    pictures.ReplaceSpriteList = {forest::Pic("spr_03_06_Plz_Candle_Off"), forest::Pic("spr_03_06_Plz_Candle_On")};
    s.ArrayReplaceList = {pictures};
  });
}

void CandleTree(engine::SceneBuilder& b, engine::NodeBuilder candles, int n) {
  const TreeRow& row = kTrees[static_cast<size_t>(n)];
  const std::string right = row.right;
  const std::string name = fmt::format("Tree_{}", n);
  auto tree = candles.Child(name).Pos(Ground(row.x, kTreeZ, kBackLift));
  forest::TapPicture(tree, {0.9f, 1.0f}, "spr_03_06_Plz_CandleTree");
  // The balloon grows with its candles: three give 1.14, five give 1.7.
  const float width = kPitch * static_cast<float>(right.size()) + 0.3f;
  auto bln = tree.Child("bln_" + name).Pos({0.0f, 1.0f, -0.25f}).Active(false);
  forest::TapPicture(bln, {width, 0.75f}, "spr_03_06_Plz_Bln_Tree");
  auto pzl = bln.Child("pzl_" + name);
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl>> lights;
  for (size_t i = 0; i < right.size(); ++i) {
    // Centres the row on the balloon: three candles stand at -0.28, 0 and 0.28, four at -0.42,
    // -0.14, 0.14 and 0.42. The unsigned size() - 1 would wrap for an empty string, but then the
    // loop body never runs.
    const float x = (static_cast<float>(i) - 0.5f * static_cast<float>(right.size() - 1)) * kPitch;
    // Any character other than '1' counts as out.
    lights.emplace_back(MakeCandle(pzl, static_cast<int>(i), x, right[i] == '1').Get());
  }
  auto* puzzle = pzl.Add<Tree>([&](Tree& t) { t.ArraySwitchInfos = lights; }).Get();
  // The host sits on the balloon and the puzzle on its child, so the host is handed the pointer
  // explicitly.
  bln.Add<scr_03_06_Que02_BlnPzl_CandleTreeCtrl>([&](scr_03_06_Que02_BlnPzl_CandleTreeCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    // Only a sub-step is set here and no main step; the step itself is set by the lantern's host.
    c.SubStepAchieveInfo.Achieve_MainQueSubStep = n;
    c.PzlAddProc = puzzle;
  });
  // The balloon starts hidden, and the tree behind it is what opens it.
  standin::parkpzl::AddBalloonOpener(tree, standin::parkpzl::SequenceRoot(b), "Plz_" + name, bln.node());
}

// In front of the trees. Saved as one object: its host and light come back as authored
// after a restart, so the host asks again and locks the trees anew.
void Lantern(engine::NodeBuilder que) {
  auto lantern = que.Child("Lantern").Tag("Field_SaveObjTop").Pos(Ground(6.75f, 2.0f, 0.7f));
  forest::Picture(lantern, {0.7f, 1.2f}, "spr_03_06_Plz_Lantern");
  // The same size as the unlit lantern and slightly in front, so switching it on covers the dark
  // picture completely.
  engine::Node* lit =
      forest::Piece(lantern, "Lit", {0.0f, 0.1f, -0.03f}, {0.7f, 1.2f}, "spr_03_06_Plz_Lantern_Lit", false).Get();
  auto pzl = lantern.Child("pzl_Lantern");
  // Gets no reference to the trees or their puzzles, so nothing here ties it to the number of rows
  // in kTrees.
  auto* watch = pzl.Add<scr_03_06_Que02_PzlAddProc_GLanternCtrl>().Get();
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_2;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
    h.PzlAddProc = watch;
    // The lit picture is turned on by the host once the watch reports the puzzle solved.
    h.SwitchObject.EnableObjectList = {lit};
  });
}
}  // namespace

void AddCandles(engine::SceneBuilder& b) {
  auto que = standin::RootNamed(b, "Question");
  auto candles = que.Child("Candles");
  for (int n = 0; n < static_cast<int>(kTrees.size()); ++n) CandleTree(b, candles, n);
  Lantern(que);
  // At depth 3.6, well in front of the trees at 6.6, and between the first two of them in x.
  standin::RootNamed(b, "Markers").Child("mk_Candles").Pos(Ground(3.2f, 3.6f));
}

}  // namespace content::plaza
