// The ring of tap markers: spacing in time, a busy slot, and the way back to READY.
#include "field/core/scr_03_92_FieldCharaMoveTargetCtrl.h"
#include "platform/anim/Animator.h"
#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

using Marker = scr_03_92_FieldCharaMoveTargetCtrl;

class FieldCharaMarkersTest : public FieldCharaTest {
 protected:
  Marker& At(size_t i) { return *chara->m_aryMovTargetCtrls[i].Get(); }
  void Tap(Vec3 to) { chara->ReqMoveAtPos(MoveAtPosI(to, MoveType::GROUND, nullptr), false, true); }
};

TEST_F(FieldCharaMarkersTest, ThePoolHoldsThirtyTwoReadyMarkersOutsideTheCharacter) {
  ASSERT_EQ(chara->m_aryMovTargetCtrls.size(), 32u);
  for (size_t i = 0; i < 32; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(chara->m_aryMovTargetCtrls[i]);
    EXPECT_EQ(At(i).m_eState, Marker::eSTATE::READY);
    EXPECT_EQ(At(i).node()->Parent(), chara->MoveTargetObject.Get());
  }
}

TEST_F(FieldCharaMarkersTest, ASecondMarkerWithinTheSpacingIsNotShown) {
  const Vec3 to = Ahead(3, 2);
  Tap(to);
  EXPECT_EQ(At(0).m_eState, Marker::eSTATE::PLAYING);
  EXPECT_EQ(At(0).node()->Position(), chara->m_vReqAtPos);
  EXPECT_EQ(chara->m_iMovTargetRefIdx, 1);
  Tap(Ahead(-3, 2));  // the same frame
  EXPECT_EQ(At(1).m_eState, Marker::eSTATE::READY);
  EXPECT_EQ(chara->m_iMovTargetRefIdx, 1);
  RunFrames(2);  // 0.067 s later
  Tap(Ahead(-3, 2));
  EXPECT_EQ(At(1).m_eState, Marker::eSTATE::PLAYING);
  EXPECT_EQ(chara->m_iMovTargetRefIdx, 2);
}

TEST_F(FieldCharaMarkersTest, AMarkerStillPlayingBlocksItsSlotAndTheIndexStays) {
  Tap(Ahead(3, 2));
  RunFrames(2);
  chara->m_iMovTargetRefIdx = 0;  // the ring has come round
  const Vec3 first = At(0).node()->Position();
  Tap(Ahead(-3, 2));
  EXPECT_EQ(chara->m_iMovTargetRefIdx, 0);
  EXPECT_EQ(At(0).node()->Position(), first);
}

// From a tap on: the frame marker 0 is READY and the frame its animator was back in "Idle"
// outside a transition after leaving it (-1: not within 60 frames).
struct BackToReady {
  bool left = false;
  int idleAt = -1, readyAt = -1;
};

TEST_F(FieldCharaMarkersTest, AMarkerIsReadyOnTheFirstFrameItsAnimatorIsBackInIdle) {
  // The second round plays the marker again after it rested READY for some frames.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) {
      RunFrames(5);
      chara->m_iMovTargetRefIdx = 0;
    }
    Tap(Ahead(round == 0 ? 3 : -3, 2));
    ASSERT_EQ(At(0).m_eState, Marker::eSTATE::PLAYING);
    engine::anim::Animator* a = At(0).m_pAnimator;
    ASSERT_TRUE(a);
    // The marker looks in the frame's per-frame calls, the animator evaluates after them:
    // the frame after the animator ends in "Idle" outside a transition, the marker is READY.
    BackToReady b;
    for (int frame = 0; frame < 60 && b.readyAt < 0; ++frame) {
      RunFrames(1);
      if (At(0).m_eState == Marker::eSTATE::READY) {
        b.readyAt = frame;
        break;
      }
      const bool idle = a->Current(0).Is("Idle") && !a->InTransition(0);
      if (b.left && idle && b.idleAt < 0) b.idleAt = frame;
      b.left = b.left || !idle;
    }
    EXPECT_TRUE(b.left);
    ASSERT_GE(b.idleAt, 0);
    EXPECT_EQ(b.readyAt, b.idleAt + 1);
    EXPECT_EQ(At(0).m_eState, Marker::eSTATE::READY);
  }
}

}  // namespace
}  // namespace fieldtest
