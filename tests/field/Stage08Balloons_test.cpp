// The beaver balloons and the stump: every choice of their tables by the touched part,
// the selected item and the quest's sub-step flags, read from the processes they run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/stages/stage08/scr_03_08_Que01_Bln_Bea.h"
#include "field/stages/stage08/scr_03_08_Que02_Bln_Stubble_00_Ctrl.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Front = scr_03_08_Que01_Bln_Bea_Bef_Ctrl;
using Back = scr_03_08_Que01_Bln_Bea_Bac_Ctrl;
using Stump = scr_03_08_Que02_Bln_Stubble_00_Ctrl;
using Proc = scr_03_95_BlnMul_AddProcBaseCtrl;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

// These are item codes as plain numbers, the form in which the rows hand them to Select. A 0 in a
// row stands for no item selected.
constexpr int kPencilBrk = 85, kCrank = 73, kAcorn = 69, kAcornBra = 70, kBell = 113, kAcornSet = 114, kOther = 84;

// Shared by the beaver and stump tests: it builds processes and touch parts, puts the sub-step
// flags into an exact state and reads back which processes ran.
class Stage08Balloons : public StageScriptTest {
 protected:
  Proc* P(engine::Node* bln, const char* name) { return engine::Node::Create(name, bln)->Add<Proc>().Get(); }
  scr_03_95_TouchEventCtrl* Ev(engine::Node* bln, const char* name) {
    return engine::Node::Create(name, bln)->Add<scr_03_95_TouchEventCtrl>().Get();
  }
  // Clears sub-steps 0 to 7 before setting the given ones, so flags raised by an earlier row
  // cannot affect the next.
  void Flags(Q::MAIN_Q_TYPE type, std::vector<int> on) {
    for (int n = 0; n < 8; ++n) Quests().SetSubStepFlagOFF(type, n);
    for (int n : on) Quests().SetSubStepFlagON(type, n);
  }
  // Collects in rising order, so the expected lists in the tables have to be sorted as well.
  std::vector<int> FlagsOn(Q::MAIN_Q_TYPE type) {
    std::vector<int> out;
    for (int n = 0; n < 8; ++n)
      if (Quests().IsSetSubStepFlagON(type, n)) out.push_back(n);
    return out;
  }
  // The processes run since the last call, by the "field <who> ..." lines.
  std::vector<std::string> Ran(const std::string& who) {
    std::vector<std::string> out;
    // Cuts the name and the space after it: "beaver Proc_RotCrank" becomes "Proc_RotCrank". What
    // remains is the name of the balloon's field, not that of the node made by P.
    for (const auto& l : Lines(who + " ")) out.push_back(l.substr(who.size() + 1));
    // Emptying the trace here keeps a process from being reported twice.
    trace.clear();
    return out;
  }
};

// Front and back are separate balloons with the same quest type, so a flag raised by a touch on
// one side decides what the other side does.
class Stage08Beavers : public Stage08Balloons {
 protected:
  void SetUp() override {
    Stage08Balloons::SetUp();
    engine::Node* f = engine::Node::Create("bln_Bea_Front");
    engine::Node* b = engine::Node::Create("bln_Bea_Back");
    // Both stay inactive until their processes and touch parts are assigned, and are switched on
    // together below.
    f->Activate(false);
    b->Activate(false);
    front = f->Add<Front>().Get();
    {
      Front& c = *front;
      c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
      c.Proc_RotBeaver = P(f, "RotBeaver");
      c.Proc_RotCrank = P(f, "RotCrank");
      c.Proc_RotCrank_Pencil = P(f, "RotCrank_Pencil");
      c.Proc_SetPencil = P(f, "SetPencil");
      // The touch part is stored twice, in the balloon that reads it and in the test that will
      // press it.
      c.TchEv_RotBeaver = fTurn = Ev(f, "tch_RotBeaver");
      c.TchEv_RotCrank = fCrank = Ev(f, "tch_RotCrank");
      c.TchEv_SetPencil = fPencil = Ev(f, "tch_SetPencil");
    }
    back = b->Add<Back>().Get();
    {
      Back& c = *back;
      c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
      c.Proc_RotBeaver = P(b, "RotBeaver");
      c.Proc_RotCrank = P(b, "RotCrank");
      c.Proc_RotCrank_Pencil = P(b, "RotCrank_Pencil");
      // The back takes the crank where the front takes the pencil, and it has no third touch part.
      c.Proc_SetCrank = P(b, "SetCrank");
      c.TchEv_RotBeaver = bTurn = Ev(b, "tch_RotBeaver");
      c.TchEv_RotCrank = bCrank = Ev(b, "tch_RotCrank");
    }
    f->Activate(true);
    b->Activate(true);
    RunFrames(1);
    trace.clear();
  }
  std::vector<std::string> Touch(scr_03_95_TouchEventCtrl* ev, int item, std::vector<int> flags) {
    Flags(Q::MAIN_Q_TYPE::NO_1, std::move(flags));
    Select(item);
    // Cleared after the flags and the item are set, so that only what the touch itself causes is
    // counted.
    trace.clear();
    ev->m_eTouchState = TouchState::TOUCH;
    RunFrames(1);
    // The balloon picks the touch up during its frame and sets the state back; without that the
    // same touch would run again in the next frame.
    EXPECT_EQ(ev->m_eTouchState, TouchState::BEF_TOUCH);
    return Ran("beaver");
  }
  Front* front = nullptr;
  Back* back = nullptr;
  scr_03_95_TouchEventCtrl *fTurn, *fCrank, *fPencil, *bTurn, *bCrank;
};

TEST_F(Stage08Beavers, EveryTouchRunsItsProcessByItemAndFlags) {
  struct Row {
    const char* what;
    bool frontSide;
    int part;  // 0 turn, 1 crank, 2 pencil slot
    int item;
    std::vector<int> flags;
    const char* ran;
    std::vector<int> after;
  };
  // Across the rows, sub-step 0 means the pencil is in, 1 that the crank is on, and 2 that the
  // pencil has been won. Turning the crank with 0 and 1 set runs the pencil process once and
  // raises 2, after which the plain crank process runs. A touch that fits nothing else turns the
  // beaver.
  const Row rows[] = {
      {"front turn", true, 0, 0, {}, "Proc_RotBeaver", {}},
      {"front pencil slot with the blunt pencil", true, 2, kPencilBrk, {}, "Proc_SetPencil", {0}},
      {"front pencil slot with another item", true, 2, kCrank, {}, "Proc_RotBeaver", {}},
      {"front crank without the crank", true, 1, 0, {0}, "Proc_RotBeaver", {0}},
      {"front crank, no pencil", true, 1, 0, {1}, "Proc_RotCrank", {1}},
      {"front crank, pencil and crank", true, 1, 0, {0, 1}, "Proc_RotCrank_Pencil", {0, 1, 2}},
      {"front crank, pencil won", true, 1, 0, {0, 1, 2}, "Proc_RotCrank", {0, 1, 2}},
      {"back turn", false, 0, kCrank, {}, "Proc_RotBeaver", {}},
      {"back crank with the crank", false, 1, kCrank, {}, "Proc_SetCrank", {1}},
      {"back crank without it", false, 1, kPencilBrk, {}, "Proc_RotBeaver", {}},
      {"back crank, pencil and crank", false, 1, 0, {0, 1}, "Proc_RotCrank_Pencil", {0, 1, 2}},
      {"back crank again", false, 1, 0, {0, 1, 2}, "Proc_RotCrank", {0, 1, 2}},
      {"back crank, crank only", false, 1, kCrank, {1}, "Proc_RotCrank", {1}},
  };
  for (const Row& r : rows) {
    // The bool picks the row, so the back must come first and the front second. The back's empty
    // slot is never asked for, as no row pairs part 2 with the back.
    scr_03_95_TouchEventCtrl* evs[2][3] = {{bTurn, bCrank, nullptr}, {fTurn, fCrank, fPencil}};
    // Comparing with a list of one also fails if a second process runs in the same touch.
    EXPECT_EQ(Touch(evs[r.frontSide][r.part], r.item, r.flags), std::vector<std::string>{r.ran}) << r.what;
    EXPECT_EQ(FlagsOn(Q::MAIN_Q_TYPE::NO_1), r.after) << r.what;
  }
}

TEST_F(Stage08Beavers, TheIconPlaysTheSequenceOfTheBeaverShown) {
  auto* icon = engine::Node::Create("icn_Beaver")->Add<scr_03_08_Que01_AI_Bea_AftGetKeyCtrl>().Get();
  icon->BeaverBlnCtrl_BeaverFront = front;
  icon->BeaverBlnCtrl_BeaverBack = back;
  icon->BootSeqObj_BeaverFront = engine::Node::Create("seq_front");
  icon->BootSeqObj_BeaverBack = engine::Node::Create("seq_back");
  RunFrames(1);
  icon->OnClick();
  // While both balloons are active the front's sequence is chosen; with the front hidden the same
  // click has to choose the back's.
  front->node()->Activate(false);
  icon->OnClick();
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_front", "seq_back"}));
  EXPECT_EQ(queue->reqs.back().booter, icon);
}

// The stump is tapped as a whole, with no separate touch parts, so only the selected item and the
// flags decide.
class Stage08Stump : public Stage08Balloons {
 protected:
  void SetUp() override {
    Stage08Balloons::SetUp();
    engine::Node* n = engine::Node::Create("bln_Stump");
    n->Activate(false);
    // These two get their real types instead of the plain base, because the last test reads the
    // boot state of the item each one carries.
    getBra = engine::Node::Create("GetAcornBra", n)->Add<scr_03_95_BlnMul_AddProc_GeItemCtrl>().Get();
    setSet = engine::Node::Create("SetAcornBra_Set", n)->Add<scr_03_95_BlnMul_AddProc_UseItemCtrl>().Get();
    stump = n->Add<Stump>().Get();
    {
      Stump& s = *stump;
      s.MainQueType = Q::MAIN_Q_TYPE::NO_2;
      s.Proc_SetAcornBra = P(n, "SetAcornBra");
      s.Proc_SetAcorn = P(n, "SetAcorn");
      s.Proc_SetAcornBra_Set = setSet;
      s.Proc_SetBell = P(n, "SetBell");
      s.Proc_GetAcornBra = getBra;
      s.Proc_GetAcornBra_Set = P(n, "GetAcornBra_Set");
      s.Proc_UseBellMiss = P(n, "UseBellMiss");
      s.Proc_UseBellSucc = P(n, "UseBellSucc");
    }
    n->Activate(true);
    RunFrames(1);
  }
  std::vector<std::string> Tap(int item, std::vector<int> flags) {
    Flags(Q::MAIN_Q_TYPE::NO_2, std::move(flags));
    Select(item);
    trace.clear();
    // The click is called directly and its process is read at once; no frame has to run as in the
    // beavers' Touch.
    stump->OnClick();
    return Ran("stump");
  }
  Stump* stump = nullptr;
  scr_03_95_BlnMul_AddProc_GeItemCtrl* getBra = nullptr;
  scr_03_95_BlnMul_AddProc_UseItemCtrl* setSet = nullptr;
};

TEST_F(Stage08Stump, EveryTapRunsItsProcessByItemAndFlags) {
  using V = std::vector<std::string>;
  struct Row {
    const char* what;
    int item;
    std::vector<int> flags;
    V ran;
    std::vector<int> after;
  };
  // Sub-step 3 stands for the branch, 4 for the acorn and 5 for the bell. Acorn and bell need the
  // branch first, while the ready set brings 3 and 4 together. With the bell on, an empty tap
  // rings it, and the acorn decides between success and miss. Without the bell it takes back what
  // is there and clears those flags.
  const Row rows[] = {
      {"acorn without the branch", kAcorn, {}, {}, {}},
      {"acorn on the branch", kAcorn, {3}, {"Proc_SetAcorn"}, {3, 4}},
      {"branch", kAcornBra, {}, {"Proc_SetAcornBra"}, {3}},
      {"bell without the branch", kBell, {}, {}, {}},
      {"bell on the branch", kBell, {3}, {"Proc_SetBell"}, {3, 5}},
      {"acorn set", kAcornSet, {}, {"Proc_SetAcornBra_Set"}, {3, 4}},
      {"empty, bell and acorn: rings", 0, {3, 4, 5}, {"Proc_UseBellSucc"}, {3, 4, 5}},
      {"another item, bell and acorn: rings", kOther, {3, 4, 5}, {"Proc_UseBellSucc"}, {3, 4, 5}},
      {"empty, bell without acorn: misses", 0, {3, 5}, {"Proc_UseBellMiss"}, {3, 5}},
      {"empty, nothing on", 0, {}, {}, {}},
      {"empty, acorn set on: taken back", 0, {3, 4}, {"Proc_GetAcornBra_Set"}, {}},
      {"empty, branch on: taken back", 0, {3}, {"Proc_GetAcornBra"}, {}},
  };
  for (const Row& r : rows) {
    // An empty list means that the tap ran nothing at all, and the flags must then be unchanged
    // too.
    EXPECT_EQ(Tap(r.item, r.flags), r.ran) << r.what;
    EXPECT_EQ(FlagsOn(Q::MAIN_Q_TYPE::NO_2), r.after) << r.what;
  }
}

TEST_F(Stage08Stump, PuttingOnReArmsTheTakeBackAndTakingBackReArmsThePut) {
  // Marks the take-back as already used, as it would be after an earlier round. Putting the branch
  // on must clear the mark, or it could not be taken back a second time.
  getBra->GetItem.m_bIsBoot = true;
  Tap(kAcornBra, {});
  EXPECT_FALSE(getBra->GetItem.IsBoot());
  setSet->UseItem.m_bIsBoot = true;
  // Flags 3 and 4 without the bell make this tap take back the whole set, which has to free the
  // matching put process for another use.
  Tap(0, {3, 4});
  EXPECT_FALSE(setSet->UseItem.IsBoot());
}

}  // namespace
}  // namespace fieldtest
