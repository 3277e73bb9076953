// The forest's rotation puzzles: the dial step and quantising, the wrap, the reset move at
// a fixed frame time, the piece swaps and their record, and the puzzle the flags choose.
#include <gtest/gtest.h>

#include <cmath>

#include "field/stages/stage06/scr_03_06_PhtmForst_BefRotPzl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_Bln_RotPzlCtrl.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl.h"
#include "tests/field/Stage06ForestFixture.h"
#include "tests/platform/storage/StorageTestUtil.h"

namespace fieldtest {
namespace {

using Dial = scr_03_06_PhtmForst_RotPzl_DialCtrl;
using DialObj = scr_03_06_PhtmForst_RotPzl_DialObjCtrl;
using Piece = scr_03_06_PhtmForst_BefRotPzl_PieceCtrl;
using Pieces = scr_03_06_PhtmForst_PzlAddProc_BefRotPzlCtrl;
using Dials = scr_03_06_PhtmForst_PzlAddProc_RotPzlCtrl;
using Rot = Piece::eROT_TABLE_INDEX;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;

// The fixture for both puzzles builds loose dials and pieces, so a test can set angles directly
// and drive the puzzle through its own calls. Dial tests go from a single control's step and
// linked turn up to a whole puzzle that is moved frame by frame. Piece tests tap, update once and
// read the rotation indices back, because the answer is reported by the update and not by the tap.
// The last test leaves the puzzles aside and checks how quest flags pick one of them.
class RotPzl : public ForestTest {
 protected:
  DialObj* NewDial(const char* name, int deg) {
    auto* d = Obj(name)->Add<DialObj>().Get();
    d->m_iDeg = deg;
    return d;
  }
  // Links one dial to one sub dial. CalcMinDeg comes last because the step is worked out from the
  // multiplier put in the list just before.
  Dial* NewControl(DialObj* own, DialObj* sub, float multi, Dial::eSMALL_ROT_TYPE type) {
    auto* c = Obj("control")->Add<Dial>().Get();
    c->DialObj = own;
    c->ArraySubDialObj = {{sub, type, multi}};
    c->CalcMinDeg();
    return c;
  }
};

TEST_F(RotPzl, TheStepFollowsTheSmallestMultiplierAndDragsAreQuantised) {
  auto* small = NewDial("small", 0);
  // At 0.1 the step grows to 10, which moves the linked dial by one whole degree (10 x 0.1).
  // Multipliers 1.0 and 2.0 both give 8.
  EXPECT_EQ(NewControl(NewDial("a", 0), small, 0.1f, Dial::eSMALL_ROT_TYPE::NORMAL)->m_iMinDeg, 10);
  EXPECT_EQ(NewControl(NewDial("b", 0), small, 1.0f, Dial::eSMALL_ROT_TYPE::NORMAL)->m_iMinDeg, 8);
  EXPECT_EQ(NewControl(NewDial("c", 0), small, 2.0f, Dial::eSMALL_ROT_TYPE::NORMAL)->m_iMinDeg, 8);
  struct Row {
    int drag, turned;
  };
  // What is left over a multiple of 8 decides: 12 leaves 4 and goes up to 16, while 11 leaves 3
  // and drops to 8. Negative drags go towards zero, so -14 gives -8, and an exact -16 stays.
  for (const Row& r : {Row{14, 16}, Row{-14, -8}, Row{12, 16}, Row{11, 8}, Row{-16, -16}})
    EXPECT_EQ(forestpzl::Quantise(r.drag, 8), r.turned) << r.drag;
  auto* large = NewDial("large", 176);
  auto* linked = NewDial("linked", 0);
  Dial* c = NewControl(large, linked, 1.0f, Dial::eSMALL_ROT_TYPE::REVERSE);
  // 176 + 8 is 184, which wraps to -176. The linked dial turns the other way by the same amount,
  // from 0 to -8.
  c->AddDegDialObj(8);
  EXPECT_EQ(large->m_iDeg, -176);
  EXPECT_EQ(linked->m_iDeg, -8);
  // A finger on the centre turns nothing.
  EXPECT_EQ(forestpzl::DragDeg({5.0f, 5.0f}, {9.0f, 5.0f}, {5.0f, 5.0f}), 0);
  // Seen from the centre the finger goes from (0, 4) to (4, 0), a quarter turn that counts as +90.
  EXPECT_EQ(forestpzl::DragDeg({5.0f, 9.0f}, {9.0f, 5.0f}, {5.0f, 5.0f}), 90);
}

TEST_F(RotPzl, AResetMoveTurnsTheLargeDialClicksEveryThirdFrameAndSnapsBack) {
  auto* p = Obj("pzl_Dial")->Add<Dials>().Get();
  auto* large = NewDial("large", 0);
  auto* mid = NewDial("mid", 0);
  auto* small = NewDial("small", 0);
  p->DialObj_Large = large;
  p->DialObj_Mid = mid;
  p->DialObj_Small = small;
  p->DialCtrl_Large = NewControl(large, small, 1.0f, Dial::eSMALL_ROT_TYPE::REVERSE);
  p->Reset_DialObj_Large = 48;
  p->Reset_DialObj_Mid = 60;
  p->Reset_DialaObj_Small = -42;
  p->Init(hub.Get());
  // An odd start also proves the snap at the end: steps of 8 keep the angle odd, so 48 cannot be
  // reached by turning alone.
  large->m_iDeg = 5;  // not solved
  // 360 degrees in 2 seconds is 180 a second, or 6 degrees in each frame of 1/30 second.
  p->ReqStartRotPzlResetMove(360.0f, 2.0f);
  const float dt = 1.0f / 30.0f;
  std::vector<int> clicks;
  int frames = 0;
  // The move takes about 60 frames. The limit of 100 ends the loop if the time never runs out.
  while (p->m_fResetMoveSec > 0.0f && frames < 100) {
    const int before = p->m_iResetMoveTmpDegBef;
    const int deg = large->m_iDeg;
    EXPECT_EQ(p->CallUpdate(hub.Get(), dt), Answer::BEF);
    ++frames;
    // The counter gains 6 a frame but the dial turns a full step of 8. The last frame is left out,
    // since there the dials jump to their reset angles.
    if (p->m_fResetMoveSec > 0.0f) {
      EXPECT_EQ(forestpzl::WrapDeg(large->m_iDeg - deg), 8) << frames;
    }
    // A change of this value marks a click. The first two come at frames 3 and 6, when the counter
    // stands at 18 and 36.
    if (p->m_iResetMoveTmpDegBef != before) clicks.push_back(frames);
  }
  // Compared with the counted frames and not with 360, as float rounding of the time may add a
  // frame.
  EXPECT_EQ(p->m_iResetMoveTmpDeg, 6 * frames);
  ASSERT_GE(clicks.size(), 2u);
  EXPECT_EQ(clicks[0], 3);
  EXPECT_EQ(clicks[1], 6);
  EXPECT_EQ(std::vector<int>({large->m_iDeg, mid->m_iDeg, small->m_iDeg}), (std::vector<int>{48, 60, -42}));
}

class PieceTest : public RotPzl {
 protected:
  // Pieces 0 and 1 start with each other's rotation and piece 2 is already right, so a single swap
  // solves the puzzle.
  void SetUp() override {
    RotPzl::SetUp();
    p = Obj("pzl_Piece")->Add<Pieces>().Get();
    const Rot correct[3] = {Rot::_00, Rot::_03, Rot::_06};
    const Rot start[3] = {Rot::_03, Rot::_00, Rot::_06};
    for (int i = 0; i < 3; ++i) {
      auto* piece = Obj("piece")->Add<Piece>().Get();
      piece->CorrectRot = correct[i];
      piece->DefaultRot = start[i];
      p->ArrayPieceCtrls.emplace_back(piece);
    }
    p->SelectEffectObject = Obj("marker");
    p->Init(hub.Get());
    p->CallOnEnable();
  }
  // One tap and the one update that handles it. The result is the answer state of that same
  // update.
  Answer Tap(int i) {
    p->CallOnPiece(p->ArrayPieceCtrls[static_cast<size_t>(i)].Get());
    return p->CallUpdate(hub.Get(), 1.0f / 30.0f);
  }
  // These are indices into the rotation table, not degrees.
  std::vector<int> Angles() const {
    std::vector<int> out;
    for (const auto& piece : p->ArrayPieceCtrls) out.push_back(static_cast<int>(piece->GetRotIdx()));
    return out;
  }
  Pieces* p = nullptr;
};

TEST_F(PieceTest, ASwapSolvesOnTheNextUpdateAndTheSelectedPieceTappedAgainOnlyDeselects) {
  EXPECT_EQ(Tap(2), Answer::BEF);
  EXPECT_EQ(Tap(2), Answer::BEF);
  EXPECT_EQ(Angles(), (std::vector<int>{3, 0, 6}));
  EXPECT_FALSE(p->m_pSelPieceCtrl);
  EXPECT_EQ(Tap(0), Answer::BEF);
  // An update without a tap keeps piece 0 selected, so the marker stays on.
  EXPECT_EQ(p->CallUpdate(hub.Get(), 1.0f / 30.0f), Answer::BEF);
  EXPECT_TRUE(p->SelectEffectObject->IsOwnActive());
  // The update that makes the swap still answers BEF, although the indices are already correct.
  // CORRECT comes one update later.
  EXPECT_EQ(Tap(1), Answer::BEF);
  EXPECT_EQ(Angles(), (std::vector<int>{0, 3, 6}));
  EXPECT_EQ(p->CallUpdate(hub.Get(), 1.0f / 30.0f), Answer::CORRECT);
}

TEST_F(PieceTest, AReloadRestoresEachPieceAndLeavesTheRestOrABadValueAtTheStart) {
  struct Row {
    std::vector<int> saved;
    std::vector<int> angles;
    size_t warnings;
  };
  // A short record fills the pieces it reaches: {0} changes piece 0 and leaves 0 and 6 at their
  // start. A 12 is out of range, so piece 1 keeps its start with one warning, while the 6 after it
  // is still read.
  const Row rows[] = {{{0, 3, 6}, {0, 3, 6}, 0}, {{0}, {0, 0, 6}, 0}, {{0, 12, 6}, {0, 0, 6}, 1}, {{}, {3, 0, 6}, 0}};
  for (const Row& r : rows) {
    // Puts the pieces back at their start. Without it the second row would find the 3 that the
    // first row left in piece 1.
    p->Init(hub.Get());
    auto record = p->SaveData();
    record->m_lstIntVal = r.saved;
    engine::testing::LogCapture log;
    p->LoadData(record);
    p->RefLoadData();
    EXPECT_EQ(Angles(), r.angles);
    EXPECT_EQ(log.Count(engine::LogType::Warning), r.warnings);
  }
}

TEST_F(RotPzl, TheFlagsChooseThePuzzleAndTheIconsSequence) {
  auto* bln = Obj("bln_RotPzl")->Add<scr_03_06_PhtmForst_Bln_RotPzlCtrl>().Get();
  bln->MainQueType = Type::NO_3;
  auto* icon = Obj("icn_RotPzl")->Add<scr_03_06_PhtmForst_AI_CallRotPzlCtrl>().Get();
  icon->MainQueType = Type::NO_3;
  icon->SeqObj_BefRotPzlIN = Obj("in");
  icon->SeqObj_BefRotPzlWait = Obj("bef_wait");
  icon->SeqObj_RotPzlWait = Obj("wait");
  icon->SeqObj_RotPzlEndWait = Obj("end_wait");
  RunFrames(1);
  struct Row {
    std::vector<int> flags;
    scr_03_06_PhtmForst_Bln_RotPzlCtrl::PzlInfoI* pzl;
    const char* seq;
  };
  // Each further flag moves on one stage. With none or all three set no puzzle is chosen, yet the
  // icon still has a sequence to play.
  const Row rows[] = {{{}, nullptr, "in"},
                      {{0}, &bln->BefRotPzl, "bef_wait"},
                      {{0, 1}, &bln->RotPzl, "wait"},
                      {{0, 1, 2}, nullptr, "end_wait"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.seq);
    // Flags outlive a row, and the icon's tap can set one itself, so all three are cleared first.
    for (int f = 0; f < 3; ++f) Quests().SetSubStepFlagOFF(Type::NO_3, f);
    for (int f : r.flags) Quests().SetSubStepFlagON(Type::NO_3, f);
    bln->CalcExecPzl();
    // Compares addresses, so it must be this balloon's own puzzle object. It is read before the
    // icon's tap can change a flag.
    EXPECT_EQ(bln->m_pNowExecPzl, r.pzl);
    queue->reqs.clear();
    icon->OnClick();
    EXPECT_EQ(Played(), (std::vector<std::string>{r.seq}));
  }
  // The first tap set flag 0.
  for (int f = 0; f < 3; ++f) Quests().SetSubStepFlagOFF(Type::NO_3, f);
  // The flags were cleared just above, so only this tap can have set flag 0.
  icon->OnClick();
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Type::NO_3, 0));
}

}  // namespace
}  // namespace fieldtest
