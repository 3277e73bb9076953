// The plaza's input window on the wall: three animal switches stepping forward and back
// on their animator, the second under a cover until the statues are fed, and the coin
// slot with its four coins; solved (monkey, bear, rabbit) it opens.
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

#include "content/animators/PlazaAnimators.h"
#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/Plaza.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_97_PzlObjCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl.h"
#include "field/stages/stage06/scr_03_06_Que01_PzlAddProc_WinInputCtrl.h"

namespace content::plaza {
namespace {
using forest::Ground;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Sw = scr_03_06_Que01_PzlAddProc_SwInfo_InputCtrl;
using Slot = scr_03_06_Que01_PzlAddProc_SwInfo_WinInputUseCoinCtrl;
using engine::Vec3;

// Sizes kAnimals and is also each switch's panel count, so pictures and panels stay equal in
// number.
constexpr int kPanels = 4;
// One panel index per switch, read through kAnimals: 2, 3, 1 is Mky, Bea, Rab. Its size also sets
// how many switches are built, so kSwitchX needs as many entries.
constexpr std::array<int, 3> kCorrect = {2, 3, 1};
constexpr std::array<float, 3> kSwitchX = {-1.15f, -0.35f, 0.45f};
// The one place that says which switch is covered; the cover, the icon's position and the lookup
// at the end all follow it.
constexpr int kCovered = 1;
// Panel k shows animal k, in statue order.
constexpr std::array<const char*, kPanels> kAnimals = {"Squ", "Rab", "Mky", "Bea"};
// In the same order as kAnimals, because keyword i, coin picture i and coin sequence i belong
// together.
constexpr std::array<const char*, 4> kCoinKeyWords = {"STAGE06_COIN_SQU", "STAGE06_COIN_RAB", "STAGE06_COIN_MKY",
                                                      "STAGE06_COIN_BEA"};

scr_03_95_TouchEventCtrl* Arrow(engine::NodeBuilder sw, const char* name, float y, const char* pic) {
  auto a = sw.Child(name).Pos({0.0f, y, -0.05f});
  forest::TapPicture(a, {0.36f, 0.26f}, pic);
  return a.Add<scr_03_95_TouchEventCtrl>().Get();
}

// Builds the parts first and the switch component last, since that component stores pointers to
// the arrows, the sound, the animator and the cover.
Sw* InputSwitch(engine::NodeBuilder pzl, int n) {
  auto sw = pzl.Child(fmt::format("sw_Input_{}", n)).Pos({kSwitchX[static_cast<size_t>(n)], 0.0f, -0.05f});
  auto panel = sw.Child("Panel");
  // Shows animal 0 before any tap, which is the picture of panel 0.
  forest::Picture(panel, {0.5f, 0.5f}, fmt::format("spr_03_06_Plz_Input_{}", kAnimals[0]));
  scr_03_95_TouchEventCtrl* up = Arrow(sw, "Arrow_Up", 0.42f, "spr_03_06_Plz_Input_Up");
  scr_03_95_TouchEventCtrl* down = Arrow(sw, "Arrow_Down", -0.42f, "spr_03_06_Plz_Input_Down");
  standin::parkpzl::AddPushSE(sw, "se_03_06_Plz_Input_Push");
  auto animator = sw.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kPlazaInputSwAnimator)); });
  // Stays empty for every switch but the covered one, and is passed on as it is, so CoverObject is
  // set on just one of them.
  engine::Ref<engine::Node> cover;
  if (n == kCovered)
    cover = forest::Piece(sw, "Cover", {0.0f, 0.0f, -0.08f}, {0.62f, 0.62f}, "spr_03_06_Plz_Input_Cover");
  return sw
      .Add<Sw>([&](Sw& s) {
        s.TouchEvent_Forward = up;
        s.TouchEvent_Reverse = down;
        s.PushSEData = sw.node()->Get<scr_03_00_FieldAudioClipData>();
        s.PanelCount = kPanels;
        s.CorrectPanelIndex = kCorrect[static_cast<size_t>(n)];
        // Both directions share one animator and differ only in the parameter they use, "Fwd" or
        // "Rev".
        s.AnimInfo_Forward.ClickAnimator = animator.Get();
        s.AnimInfo_Forward.AnimatorParamKeyWord = "Fwd";
        s.AnimInfo_Reverse.ClickAnimator = animator.Get();
        s.AnimInfo_Reverse.AnimatorParamKeyWord = "Rev";
        Sw::ReplaceInfoI pictures;
        // The picture changes on the child Panel, so the arrows and the cover, which are its
        // siblings, are left alone.
        pictures.ReplaceTargetObject = panel.node();
        for (const char* a : kAnimals)
          pictures.ReplaceSpriteList.push_back(forest::Pic(fmt::format("spr_03_06_Plz_Input_{}", a)));
        s.ArrayReplaceList = {pictures};
        s.CoverObject = cover;
      })
      .Get();
}

// The sound data goes on the parent Coin, where the slot component also sits, while the tap is
// taken by the smaller child tch_Coin.
Slot* CoinSlot(engine::SceneBuilder& b, engine::NodeBuilder pzl) {
  auto coin = pzl.Child("Coin").Pos({1.25f, 0.0f, -0.05f});
  forest::Picture(coin, {0.6f, 1.0f}, "spr_03_06_Plz_Input_SlotFrame");
  auto slot = coin.Child("tch_Coin").Pos({0.0f, 0.18f, -0.03f});
  forest::TapPicture(slot, {0.42f, 0.42f}, "spr_03_06_Plz_Input_Slot");
  auto* ev = slot.Add<scr_03_95_TouchEventCtrl>().Get();
  standin::parkpzl::AddPushSE(coin, "se_03_06_Plz_Input_Coin");
  std::vector<engine::Ref<engine::Node>> seqs;
  // The index runs into kAnimals as well, so Slot::kCoins must not exceed its four entries.
  for (int i = 0; i < Slot::kCoins; ++i) {
    // Lays the coins out two by two: 0 and 1 in the upper row at x -0.12 and 0.12, 2 and 3 below
    // them at y -0.37.
    const engine::Vec3 at{i % 2 == 0 ? -0.12f : 0.12f, i < 2 ? -0.2f : -0.37f, -0.03f};
    engine::Node* in = forest::Piece(coin, fmt::format("CoinIn_{}", i), at, {0.16f, 0.16f},
                                     fmt::format("spr_03_06_Itm_Coin_{}", kAnimals[static_cast<size_t>(i)]), false)
                           .Get();
    // The coin picture is created switched off, and its own sequence makes it appear, so each coin
    // put in shows in its own place.
    seqs.emplace_back(forest::Sequence(b, fmt::format("seq_03_06_Input_Coin_{}", i), 0.5, {{in, 0.25, 0.5, true}}));
  }
  return coin
      .Add<Slot>([&](Slot& s) {
        s.TouchEvent_Forward = ev;
        s.PushSEData = coin.node()->Get<scr_03_00_FieldAudioClipData>();
        s.MainQueType = Q::MAIN_Q_TYPE::NO_1;
        // Copies the four keywords in order, so that entry i goes with sequence i in the list
        // below.
        s.ArrayUseItemKW.assign(kCoinKeyWords.begin(), kCoinKeyWords.end());
        s.ArrayUseCoinPlaySeqObj = seqs;
      })
      .Get();
}

// Once the statues are fed the icon by the window takes the cover off.
void Uncover(engine::SceneBuilder& b, engine::NodeBuilder window, engine::Node* cover) {
  // The opposite of the coin sequences: the cover starts visible and the last value, false, has it
  // gone afterwards.
  engine::Node* off = forest::Sequence(b, "seq_03_06_Input_Uncover", 1.0, {{cover, 0.0, 0.5, false}});
  // The offset of -2.2 undoes the window's lift of 2.2, which brings the box down to the ground
  // where the character walks, a little in front of the wall.
  auto area = forest::TriggerBox(window, "area_Input", {0.0f, -2.2f, -0.8f}, {3.0f, 1.8f, 1.4f});
  forest::Icon<scr_03_95_TEC_ActionIconMQCallSeqStepCtrl>(window, "icn_Uncover", {kSwitchX[kCovered], 0.9f, -0.3f},
                                                          "spr_03_06_Plz_Icn_Uncover",
                                                          [&](scr_03_95_TEC_ActionIconMQCallSeqStepCtrl& c) {
                                                            c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
                                                            c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
                                                            c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
                                                            // The same sub-step, 4, is both what using the icon
                                                            // achieves and what disables it, so the icon does
                                                            // not come back once the cover is off. The two
                                                            // values have to change together.
                                                            c.SubStepInfo.Disable_MainQueSubStep = 4;
                                                            c.SubStepAchieveInfo.Achieve_MainQueSubStep = 4;
                                                            c.EnableArea_Object = area.node();
                                                            c.BootSequenceObject = off;
                                                          });
}
}  // namespace

void AddInputWindow(engine::SceneBuilder& b) {
  auto window = standin::RootNamed(b, "Question").Child("Input").Pos(Ground(0.0f, 4.5f, 2.2f));
  forest::Picture(window.Child("Board").Pos({0.0f, 0.0f, 0.05f}), {3.4f, 1.35f}, "spr_03_06_Plz_Input_Board");
  // Lies just in front of the board and starts off; the puzzle's host turns it on when the window
  // is solved.
  auto solved = window.Child("Solved").Pos({0.0f, 0.0f, -0.02f}).Active(false);
  forest::Picture(solved, {3.0f, 1.1f}, "spr_03_06_Plz_Input_Open");
  auto pzl = window.Child("pzl_Input");
  std::vector<engine::Ref<scr_03_95_PzlAddProc_SwitchInfoBaseCtrl>> switches;
  // Built in the order of kCorrect, so a switch's place in the list is its number, which the
  // lookup by kCovered further down relies on.
  for (int n = 0; n < static_cast<int>(kCorrect.size()); ++n) switches.emplace_back(InputSwitch(pzl, n));
  Slot* slot = CoinSlot(b, pzl);
  auto* win = pzl.Add<scr_03_06_Que01_PzlAddProc_WinInputCtrl>([&](scr_03_06_Que01_PzlAddProc_WinInputCtrl& w) {
                   w.ArraySwitchInfos = switches;
                   // The coin slot is passed apart from the panel switches, so it has no place in
                   // ArraySwitchInfos.
                   w.Sw_UseCoin = slot;
                 })
                  .Get();
  engine::Node* solvedNode = solved.node();
  pzl.Add<scr_03_97_PzlObjCtrl>([&](scr_03_97_PzlObjCtrl& h) {
    h.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    h.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
    h.PzlAddProc = win;
    h.SwitchObject.EnableObjectList = {solvedNode};
  });
  // The list holds base references, but InputSwitch made every entry, so each one really is an Sw
  // and the downcast holds. Another kind of switch in this list would break it.
  auto* covered = static_cast<Sw*>(switches[kCovered].Get());
  // Called after the switches exist, because the cover node is made inside InputSwitch and can be
  // reached only through the covered switch.
  Uncover(b, window, covered->CoverObject.Get());
  // At depth 3.8, in front of the window at 4.5 and level with its middle.
  standin::RootNamed(b, "Markers").Child("mk_Input").Pos(Ground(0.0f, 3.8f));
}

}  // namespace content::plaza
