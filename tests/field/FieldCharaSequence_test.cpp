// The stop in the frame of a request, the hand-over of body, agent and colliders to
// sequences and back, stage clear, and requests during a screen fade.
#include "framework/zorvFadeControl.h"
#include "platform/physics3d/Collider3D.h"
#include "tests/field/FieldCharaFixture.h"

namespace fieldtest {
namespace {

namespace p3 = engine::physics3d;

class FieldCharaSequenceTest : public FieldCharaTest {
 protected:
  // Null while a sequence has the body removed. Look it up again after each hand-over, since the
  // body that comes back is a newly added component.
  p3::Body3D* Body() const { return chara->node()->Get<p3::Body3D>(); }
  bool CollidersOn() const {
    return chara->node()->Get<p3::SphereCollider3D>()->enabled() &&
           chara->node()->Get<p3::CapsuleCollider3D>()->enabled();
  }
  // Not the negation of CollidersOn: with one collider on and the other off, both return false, so
  // a half-done switch fails either check.
  bool CollidersOff() const {
    return !chara->node()->Get<p3::SphereCollider3D>()->enabled() &&
           !chara->node()->Get<p3::CapsuleCollider3D>()->enabled();
  }
};

// No frame runs between request and stop, so the stop has to drop the pending request itself. The
// position is compared exactly because not even one step may be taken.
TEST_F(FieldCharaSequenceTest, AStopInTheFrameOfARequestLeavesTheCharacterStanding) {
  const Vec3 at = Pos();
  Move(Ahead(3, 2), true);
  chara->ReqMoveStop();
  RunFrames(10);
  EXPECT_TRUE(chara->IsArriveAtPos());
  EXPECT_EQ(chara->m_pReqMoveAtPosI, nullptr);
  EXPECT_EQ(Pos(), at);
}

TEST_F(FieldCharaSequenceTest, NavOffLeavesNoBodyAndNavOnAddsOneWithTheCharactersSettings) {
  ASSERT_TRUE(Body());
  Move(Ahead(3, 2), true);
  chara->PlaySequenceSetNavOFF();
  // Stopping normally acts on the body, so this call must cope with there being none and must not
  // bring one back.
  chara->ReqMoveStop();  // the queue's stop as the sequence takes over
  EXPECT_FALSE(Body());
  EXPECT_FALSE(chara->m_pNavAgent->enabled());
  EXPECT_TRUE(CollidersOff());
  RunFrames(5);
  EXPECT_FALSE(Body());  // no fixed step made one to walk on

  chara->PlaySequenceSetNavON();
  p3::Body3D* b = Body();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->Mass(), 1.0f);
  EXPECT_EQ(b->Drag(), 0.0f);
  EXPECT_EQ(b->AngularDrag(), 1.0f);
  EXPECT_FALSE(b->UseGravity());
  EXPECT_FALSE(b->IsKinematic());
  EXPECT_EQ(b->Constraints(), p3::freeze3d::Rotation);
  EXPECT_TRUE(chara->m_pNavAgent->enabled());
}

TEST_F(FieldCharaSequenceTest, EndPlaySequenceHandsBackAndPutsTheCharacterOnThePlayerLayer) {
  // Moves the character off the player layer first, so that the check at the end proves the layer
  // was set again.
  chara->node()->SetLayer(0);
  chara->StartPlaySequence(false);
  chara->PlaySequenceSetNavOFF();
  EXPECT_TRUE(chara->m_bPlaySeq);
  chara->EndPlaySequence();
  EXPECT_FALSE(chara->m_bPlaySeq);
  EXPECT_TRUE(Body());
  EXPECT_TRUE(chara->m_pNavAgent->enabled());
  EXPECT_TRUE(CollidersOn());
  EXPECT_EQ(chara->node()->Layer(), engine::Layers::NameToLayer("Player"));
  // Shows that the layer name is registered, so the comparison above is with a real layer.
  EXPECT_GE(engine::Layers::NameToLayer("Player"), 0);
}

TEST_F(FieldCharaSequenceTest, EndPlaySequenceAfterStageClearLeavesEverythingOff) {
  chara->PlaySequenceSetNavOFF();
  // After a stage clear the end of the sequence must not hand anything back. The two frames show
  // that no later step does so either.
  chara->StageClear();
  chara->EndPlaySequence();
  RunFrames(2);
  EXPECT_FALSE(Body());
  EXPECT_FALSE(chara->m_pNavAgent->enabled());
  EXPECT_TRUE(CollidersOff());
}

TEST_F(FieldCharaSequenceTest, ARequestWhileAFadeExistsIsIgnored) {
  // The fade is only created, never started: its mere existence blocks requests.
  engine::Node::Create("fade")->Add<zorvFadeControl>();
  Move(Ahead(3, 2), true);
  EXPECT_TRUE(chara->IsArriveAtPos());
  EXPECT_EQ(chara->m_pReqMoveAtPosI, nullptr);
}

}  // namespace
}  // namespace fieldtest
