// The clock tower's machine room and floor keep what their scripts name: the machine's
// gears, lever models, seats with their icons and gear balloons, lever balloons, lift
// icons and every sequence with a length (a change of direction carries the lever-direction
// clip at half a second, and one without it is refused), the floor's eight tilts and the
// button sequences with the clips the floor answers, and a window that starts solvable
// only once its green place is freed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/stages/stage07/scr_03_07_Que02_BlnReqChageLeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_GearBalloons.h"
#include "field/stages/stage07/scr_03_07_Que02_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_Icons.h"
#include "field/stages/stage07/scr_03_07_Que02_LeverCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_RoateGearCtrl.h"
#include "field/stages/stage07/scr_03_07_Que02_TEC_BalloonPzlCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_BlnPzl_WinPnlLCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_Buttons.h"
#include "field/stages/stage07/scr_03_07_Que03_GimickCtrl.h"
#include "field/stages/stage07/scr_03_07_Que03_PzlAddProc_WinPnlLCtrl.h"
#include "field/stages/stage07/scr_03_07_Que04_BallGetItemCtrl.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "tests/field/FieldContentFixture.h"

namespace fieldtest {
namespace {

using G2 = scr_03_07_Que02_GimickCtrl;
using G3 = scr_03_07_Que03_GimickCtrl;
using Seat = G2::eCORE_GEAR_SET_POS;
using W = scr_03_07_Que03_PzlAddProc_WinPnlLCtrl;
namespace tl = engine::timeline;

// Every way of having no timeline ends in nullptr: a null node, a node without a director, or a
// director without an asset. Callers therefore need one check only. The pointer owns nothing and
// is good only while the director holds its asset.
const tl::TimelineAsset* Asset(const engine::Node* seq) {
  const auto* d = seq ? seq->Get<tl::Director>() : nullptr;
  return d ? d->Asset().get() : nullptr;
}

// The sequence plays for a while.
void ExpectSequence(const engine::Node* seq, const std::string& what) {
  // A non-null asset also proves that the node and its director exist, which the duration check
  // below relies on. The ASSERT leaves only this helper, so the calling test goes on to its next
  // sequence.
  const tl::TimelineAsset* a = Asset(seq);
  ASSERT_NE(a, nullptr) << what;
  EXPECT_GT(seq->Get<tl::Director>()->Duration(), 0.0) << what;
}

// Where the change's timeline lets the gears go on: the start of its lever-direction
// clip, or -1 when it has none (such a timeline is refused).
double LeverDirClipAt(const engine::Node* seq) {
  const tl::TimelineAsset* a = Asset(seq);
  if (!a) return -1.0;
  // The first lever-direction track that holds a clip decides the answer, and an empty one is
  // passed over. Its first stored clip is taken, with no search for the earliest start.
  for (const auto& t : a->Tracks()) {
    if (dynamic_cast<const tlt_03_07_Que02_ChangedLevDirEvTrack*>(t.get()) && !t->Clips().empty())
      return t->Clips().front()->Start();
  }
  return -1.0;
}

// An event and the button it is for, compared together. The equality operator lets whole vectors
// be compared, so a test fails on a wrong event, a wrong button, an extra clip or a different
// order.
struct ButtonClip {
  G3::eBUTTON_EV_TYPE ev;
  G3::eBUTTON_TYPE btn;
  bool operator==(const ButtonClip& o) const { return ev == o.ev && btn == o.btn; }
};
// Gathers the clips in track order, then in clip order within a track. A sequence without a
// timeline gives an empty list, which fails against an expected clip instead of crashing the test.
std::vector<ButtonClip> ButtonClips(const engine::Node* seq) {
  std::vector<ButtonClip> out;
  const tl::TimelineAsset* a = Asset(seq);
  if (!a) return out;
  for (const auto& t : a->Tracks()) {
    if (!dynamic_cast<const tlt_03_07_Que03_ButtonEvTrack*>(t.get())) continue;
    for (const auto& c : t->Clips()) {
      // The track hands out clips by their base type, so the cast is needed to reach the template;
      // a clip of another type is left out.
      const auto* clip = dynamic_cast<const tlt_03_07_Que03_ButtonEvClip*>(c.get());
      if (clip) out.push_back({clip->Template().ButtonEvType, clip->Template().ButtonType});
    }
  }
  return out;
}

class Stage07MachineContent : public FieldContentTest {};

TEST_F(Stage07MachineContent, TheMachineHasItsGearsLeversAndSequences) {
  engine::Scene* s = Load("scn_03_07_01_ClockTower_Tw1");
  ASSERT_NE(s, nullptr);
  engine::Node* n = At(s, "Question/Gears");
  ASSERT_NE(n, nullptr);
  auto* g = n->Get<G2>();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->ArrayRotateGearCtrls.size(), 6u);
  // Tallies over the six gears: how many need each seat, which offsets occur, and how many turn
  // counter-clockwise with the lever down. They are checked after the loop, so the order of the
  // gears in the array does not matter.
  std::map<Seat, int> needs;
  std::set<int> offsets;
  int counter = 0;
  for (const auto& gear : g->ArrayRotateGearCtrls) {
    ASSERT_TRUE(gear);
    // A seat not yet in the map starts at zero, so a seat that no gear needs reads as 0 below and
    // fails the count.
    ++needs[gear->NeedCoreGearPos];
    offsets.insert(gear->RotateOffset);
    counter += gear->RotDirLeverDown == scr_03_07_Que02_RoateGearCtrl::eROT_DIR::COUNTER_CLOCK ? 1 : 0;
    EXPECT_EQ(gear->RotateFrame, 210);
  }
  // Three of the six gears are accounted for by the two upper seats: two wait for UP_R and one for
  // UP_L.
  EXPECT_EQ(needs[Seat::UP_R], 2);
  EXPECT_EQ(needs[Seat::UP_L], 1);
  // The set folds repeats together, so six gears may share these three offsets, but a fourth value
  // or a missing one fails.
  EXPECT_EQ(offsets, (std::set<int>{0, 15, 30}));
  EXPECT_EQ(counter, 1);
  for (const auto& l : g->ArrayLeverCtrls) {
    ASSERT_TRUE(l);
    // A lever needs a model for each of its two positions, since up and down are separate objects.
    EXPECT_TRUE(l->Object_LeverUP && l->Object_LeverDOWN);
  }
  // The names serve only as failure messages. Because a failed ASSERT ends just the one helper
  // call, the loop below still reports every other broken sequence.
  const std::map<std::string, engine::Node*> seqs = {
      {"LeverUpCommon", g->SeqObj_LeverUpCommon.Get()}, {"LeverDownCommon", g->SeqObj_LeverDownCommon.Get()},
      {"BreakBall", g->SeqObj_BreakBall.Get()},         {"MoveKey", g->SeqObj_MoveKey.Get()},
      {"StopKey", g->SeqObj_StopKey.Get()},             {"FallKey", g->SeqObj_FallKey.Get()},
      {"MoveConvLevUp", g->SeqObj_MoveConvLevUp.Get()}, {"MoveConvLevDown", g->SeqObj_MoveConvLevDown.Get()},
      {"StopConv", g->SeqObj_StopConv.Get()},           {"CharUpFloor", g->SeqObj_CharUpFloor.Get()},
      {"CharDownFloor", g->SeqObj_CharDownFloor.Get()}, {"LiftToUp", g->SeqObj_LiftToUp.Get()},
      {"LiftFromUp", g->SeqObj_LiftFromUp.Get()}};
  for (const auto& [name, seq] : seqs) ExpectSequence(seq, name);
  // A missing clip would come back as -1 and fail here as well, so this checks both that the clip
  // is there and that it starts at half a second.
  EXPECT_DOUBLE_EQ(LeverDirClipAt(g->SeqObj_LeverUpCommon.Get()), 0.5);
  EXPECT_DOUBLE_EQ(LeverDirClipAt(g->SeqObj_LeverDownCommon.Get()), 0.5);
}

// Built by hand without a scene: the timeline has a length and a track, but that track is of
// another kind. The search runs through it, finds no lever-direction clip and ends at -1.
TEST_F(Stage07MachineContent, AChangeTimelineWithoutTheLeverClipIsRefused) {
  tl::TimelineBuilder t(1.0);
  t.Activation("Lamp").Clip(0.0, 1.0);
  engine::Node* n = engine::Node::Create("SeqObj_LeverUpCommon");
  n->Add<tl::Director>()->SetAsset(t.Build("Sequence/SeqObj_LeverUpCommon"));
  EXPECT_LT(LeverDirClipAt(n), 0.0);
}

TEST_F(Stage07MachineContent, EachSeatHasItsIconAndGearBalloonsAndTheLeversAndLiftTheirs) {
  engine::Scene* s = Load("scn_03_07_01_ClockTower_Tw1");
  ASSERT_NE(s, nullptr);
  const auto* g = At(s, "Question/Gears")->Get<G2>();
  struct SeatCase {
    const char* tag;
    Seat seat;
    float wait;
  };
  // The tag completes the node paths, so "UL" leads to "Obj/icn_Seat_UL" and
  // "Obj/Seat_UL/bln_UseGear_UL". The lower seat has no wait after use, while both upper seats
  // have half a second.
  for (const SeatCase& k : {SeatCase{"DR", Seat::DOWN_R, 0.0f}, SeatCase{"UL", Seat::UP_L, 0.5f},
                            SeatCase{"UR", Seat::UP_R, 0.5f}}) {
    SCOPED_TRACE(k.tag);
    // A std::string is needed here because a literal and a plain char pointer cannot be joined
    // with a plus sign.
    const std::string tag = k.tag;
    engine::Node* icon = At(s, "Obj/icn_Seat_" + tag);
    ASSERT_NE(icon, nullptr);
    const auto* ai = icon->Get<scr_03_07_Que02_AICallGearBlnCtrl>();
    ASSERT_NE(ai, nullptr);
    // The icon and the use balloon each store the seat themselves. Both are compared with the same
    // table entry, so they cannot disagree about which seat they serve.
    EXPECT_EQ(ai->CoreGearSetPos, k.seat);
    ExpectSequence(ai->BooSeqObj_Set.Get(), "set");
    ExpectSequence(ai->BooSeqObj_NotSet.Get(), "not set");
    EXPECT_TRUE(ai->EnableArea_Object);
    const auto* get = At(s, "Obj/Seat_" + tag + "/bln_GetGear_" + tag)->Get<scr_03_07_Que02_BlnGetGearCtrl>();
    const auto* use = At(s, "Obj/Seat_" + tag + "/bln_UseGear_" + tag)->Get<scr_03_07_Que02_BlnUseGearCtrl>();
    ASSERT_TRUE(get && use);
    // Taking out and putting in must name the same item, otherwise a gear taken from one seat
    // would not fit another.
    EXPECT_EQ(get->GetItem.GetItemCodeKeyWord, "STAGE07_GEAR");
    EXPECT_EQ(use->UseItem.UseItemCodeKeyWord, "STAGE07_GEAR");
    EXPECT_EQ(use->SetPos, k.seat);
    EXPECT_FLOAT_EQ(use->m_WaitTime, k.wait);
  }
  // The lower-right seat's swap: the held gear in, the same gear handed back out.
  const auto* swap = At(s, "Obj/Seat_DR/bln_UseGetGear_DR")->Get<scr_03_07_Que02_BlnUseGetGearCtrl>();
  ASSERT_NE(swap, nullptr);
  EXPECT_EQ(swap->UseItem.UseItemCodeKeyWord, "STAGE07_GEAR");
  EXPECT_EQ(swap->GetItem.GetItemCodeKeyWord, "STAGE07_GEAR");
  ExpectSequence(swap->UseItem.GetPlaySequenceCorrect(), "swap");
  for (const char* lever : {"Obj/Lever1FL/bln_Lever1FL", "Obj/Lever1FR/bln_Lever1FR"}) {
    SCOPED_TRACE(lever);
    const auto* l = At(s, lever)->Get<scr_03_07_Que02_BlnReqChageLeverCtrl>();
    ASSERT_NE(l, nullptr);
    // Compares identity, not mere presence: the lever has to point at the very controller found on
    // "Question/Gears".
    EXPECT_EQ(l->m_pGimickCtrl.Get(), g);
    ExpectSequence(l->m_LeverMovSeq.Get(), "lever");
    // Passes only when both lists have entries, one for the lever up and one for it down.
    EXPECT_FALSE(l->m_UpDispList.empty() || l->m_DownDispList.empty());
  }
  // The loop asked both balloons for one shared component type; here each must also answer to the
  // type of its own lever.
  EXPECT_NE(At(s, "Obj/Lever1FL/bln_Lever1FL")->Get<scr_03_07_Que02_BlnReqChageLever1FLCtrl>(), nullptr);
  EXPECT_NE(At(s, "Obj/Lever1FR/bln_Lever1FR")->Get<scr_03_07_Que02_BlnReqChageLever1FRCtrl>(), nullptr);
  for (const char* icon : {"Obj/icn_LiftOn", "Obj/icn_LiftOff"}) {
    const auto* r = At(s, icon)->Get<scr_03_07_Que02_CharRideElevatorCtrl>();
    ASSERT_NE(r, nullptr) << icon;
    EXPECT_TRUE(r->m_BlnReqChageLeverCtrl) << icon;
  }
  const auto* pzl = At(s, "Obj/ControlBox/bln_ControlBox")->Get<scr_03_07_Que02_TEC_BalloonPzlCtrl>();
  ASSERT_NE(pzl, nullptr);
  EXPECT_TRUE(pzl->PzlAddProc);
}

TEST_F(Stage07MachineContent, TheFloorHasItsTiltsAndTheButtonsTheirClips) {
  using Ev = G3::eBUTTON_EV_TYPE;
  using Btn = G3::eBUTTON_TYPE;
  engine::Scene* s = Load("scn_03_07_02_ClockTower_Tw2");
  ASSERT_NE(s, nullptr);
  const auto* g = At(s, "Question/Floor")->Get<G3>();
  ASSERT_NE(g, nullptr);
  // Two sides, two movements (down and back to level), each with and without Keep, make the eight
  // sequences.
  for (const engine::Node* seq :
       {g->SeqObj_FloorRightDown.Get(), g->SeqObj_FloorLeftDown.Get(), g->SeqObj_FloorRightToHori.Get(),
        g->SeqObj_FloorLeftToHori.Get(), g->SeqObj_FloorRightDownKeep.Get(), g->SeqObj_FloorLeftDownKeep.Get(),
        g->SeqObj_FloorRightToHoriKeep.Get(), g->SeqObj_FloorLeftToHoriKeep.Get()}) {
    // The name is read only from a sequence that exists. Without this choice a null entry would be
    // dereferenced before the helper could report it.
    ExpectSequence(seq, seq ? seq->Name() : "a floor sequence");
  }
  ASSERT_TRUE(g->SpinFloorObj && g->RideRedBallObj);
  // Reads the object's own active flag, so an inactive parent cannot make this pass.
  EXPECT_FALSE(g->RideRedBallObj->IsOwnActive());
  const auto* icon = At(s, "Obj/icn_RedBtn")->Get<scr_03_07_Que03_AICallRedBtnCtrl>();
  const auto* red = At(s, "Obj/RedBtnBln/bln_RedBtn")->Get<scr_03_07_Que03_BlnNmlRedBtnCtrl>();
  ASSERT_TRUE(icon && red);
  // The icon's sequence carries a PUSH while the balloon's carries a PRESS, both for R_RED. Each
  // list must hold exactly one clip, so a stray second event would fail too.
  EXPECT_EQ(ButtonClips(icon->BootSequenceObject_BefBallSet.Get()), (std::vector<ButtonClip>{{Ev::PUSH, Btn::R_RED}}));
  EXPECT_EQ(ButtonClips(red->GetPlaySequenceCorrect()), (std::vector<ButtonClip>{{Ev::PRESS, Btn::R_RED}}));
  EXPECT_EQ(red->UseItem.UseItemCodeKeyWord, "STAGE07_REDBALL");
  const auto* stand = At(s, "Obj/BlueSwitch/bln_BlueSwitch/btn_Stand")->Get<scr_03_07_Que03_BlnMulAddProc>();
  const auto* off = At(s, "Obj/BlueSwitch/bln_BlueSwitch/btn_StepOff")->Get<scr_03_07_Que03_BlnMulAddProc>();
  ASSERT_TRUE(stand && off);
  // The two choices of the blue switch form a pair: standing on it presses L_BLUE and stepping off
  // releases the same button.
  EXPECT_EQ(ButtonClips(stand->BootSequenceObject.Get()), (std::vector<ButtonClip>{{Ev::PRESS, Btn::L_BLUE}}));
  EXPECT_EQ(ButtonClips(off->BootSequenceObject.Get()), (std::vector<ButtonClip>{{Ev::RELEASE, Btn::L_BLUE}}));
  const auto* lift = At(s, "Obj/LiftPanel/bln_LiftPanel/btn_Lift")->Get<scr_03_07_Que03_BlnMulAddProc_PnlBtnCtrl>();
  ASSERT_NE(lift, nullptr);
  ExpectSequence(lift->SeqObj_Lift1F.Get(), "lift 1F");
  ExpectSequence(lift->SeqObj_Lift2F.Get(), "lift 2F");
  const auto* yel = At(s, "Obj/Landing2F/YelBtn/bln_YelBtn/btn_Push")->Get<scr_03_07_Que03_BlnMulAddProc_PushYelbtn2FCtrl>();
  ASSERT_NE(yel, nullptr);
  ExpectSequence(yel->SeqObj_BefFallStone.Get(), "stone");
  const auto* ball = At(s, "Obj/icn_Ball")->Get<scr_03_07_Que04_BallGetItemCtrl>();
  ASSERT_NE(ball, nullptr);
  // The same keyword as the red button's balloon asks for above, so the ball picked up here is the
  // one it accepts.
  EXPECT_EQ(ball->GetItem.GetItemCodeKeyWord, "STAGE07_REDBALL");
}

// The window's places: panels on six of seven, one move a panel into the free neighbour.
using Places = std::array<int, 6>;
// Breadth-first search over arrangements, where start[i] is the place of panel i and places run
// from 0 to 6. False means that every arrangement reachable from the start was tried. With six
// panels on seven places there are at most 5040 of them, so the search ends.
bool Solvable(Places start, bool grnHeld) {
  std::set<Places> seen{start};
  std::queue<Places> todo;
  todo.push(start);
  // Panel i on place i, with the centre (place 6) free. The test below checks that the scene's
  // correct indices say the same.
  const Places solved = {0, 1, 2, 3, 4, 5};
  while (!todo.empty()) {
    const Places p = todo.front();
    todo.pop();
    if (p == solved) return true;
    // The places 0 to 6 add up to 21, so what the panels leave over is the free one: the solved
    // row adds up to 15 and leaves 6. This holds only while no two panels share a place.
    int free = 21;
    for (int at : p) free -= at;
    for (size_t i = 0; i < 6; ++i) {
      // A held green place pins whichever panel stands on 5. As that panel never leaves, 5 never
      // becomes free either, so panel 5 can get home only if it started there.
      if (grnHeld && p[i] == 5) continue;
      if (!W::IsNeighbour(p[i], free)) continue;
      Places next = p;
      next[i] = free;
      // The insert reports whether the arrangement is new. Queueing only new ones stops a panel
      // from sliding back and forth without end.
      if (seen.insert(next).second) todo.push(next);
    }
  }
  return false;
}

TEST_F(Stage07MachineContent, TheWindowStartsSolvableOnlyWithItsGreenPlaceFreed) {
  engine::Scene* s = Load("scn_03_07_02_ClockTower_Tw2");
  ASSERT_NE(s, nullptr);
  engine::Node* n = At(s, "Question/Window/pzl_Window");
  ASSERT_NE(n, nullptr);
  const auto* w = n->Get<W>();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(n->Get<scr_03_07_Que03_BlnPzl_WinPnlLCtrl>(), nullptr);
  EXPECT_FLOAT_EQ(w->ButtonMoveLerpSec, 0.5f);
  EXPECT_EQ(w->UseItem.UseItemCodeKeyWord, "STAGE07_JEWELRY");
  EXPECT_NE(w->UseItem.GetAchieveMainQueStep(), scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP::NONE);
  for (const auto& m : w->ArrayPosList) EXPECT_TRUE(m);
  // Place 6 is the centre and lies at the window's origin.
  EXPECT_EQ(w->GetPosition(6).x, 0.0f);
  EXPECT_EQ(w->GetPosition(6).y, 0.0f);
  // Must stop the test on failure, because the loop below indexes six entries and Places has room
  // for exactly six.
  ASSERT_EQ(w->ArraySwitchInfos.size(), 6u);
  Places start{};
  for (size_t i = 0; i < 6; ++i) {
    start[i] = w->ArraySwitchInfos[i]->DefaultPanelIndex;
    EXPECT_EQ(w->ArraySwitchInfos[i]->CorrectPanelIndex, static_cast<int>(i));
    // Together with six distinct places, this makes 6 the free place from which the search begins.
    EXPECT_NE(start[i], 6) << "the centre starts free";
  }
  // Both searches begin from the same arrangement, so the held green place alone makes the
  // difference between them.
  EXPECT_TRUE(Solvable(start, false));
  EXPECT_FALSE(Solvable(start, true));
}

}  // namespace
}  // namespace fieldtest
