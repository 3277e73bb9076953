// Move requests from touches on the stand-in stage: what a tap, a hold or a swipe makes
// the character do with touch events, HUD elements, touchable objects, walls and
// not-over walls under the finger, and while a sequence plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaMoveTargetCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/core/scr_03_94_CharPosBefSeqStart.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventKinds.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "tests/field/FieldCharaFixture.h"
#include "tests/field/FieldTouchFixture.h"
#include "tests/field/FieldTraceLines.h"

namespace {

using fieldtest::Chara;
using engine::Vec2;
using engine::Vec3;
using M = scr_03_91_FieldCharMoveManagerCtrl;
using T = M::eMOVE_AT_POS_TYPE;
using MoveCtrl = Chara::eMOVE_CTRL_LIST;

// Takes the height from the fixture's static function, so the tables below can be built at
// namespace scope, before any fixture exists. The height depends on z alone; the traces further
// down print it as 0.62 at z 2.5 and as 0.60 at z 2.4.
float Ground(float z) { return fieldtest::FieldCharaTest::Ground(z); }
Vec3 G(float x, float z) { return {x, Ground(z), z}; }

// The touchable box of the rows: left of the wall, in front of it.
constexpr Vec3 kObjCentre{-3.5f, 0.6f, 1.5f};
// Around kObjCentre this spans x -3.75 to -3.25, y 0.35 to 0.85 and z 1.25 to 1.75.
constexpr Vec3 kObjSize{0.5f, 0.5f, 0.5f};
// The ground a touch on the box's centre meets behind it.
const Vec3 kBehindObj = G(-3.5f, 2.4f);

// What Put places before the gesture. Hud goes over the screen point of kTapAt, and the other
// kinds go at kObjCentre, so a row must aim its finger at the matching point.
enum class Obj { None, Balloon, MoveAt, Sound, Seq, Plain, Hud, TouchObject };

// One piece of a gesture. Press and Move read the point, Hold reads the frame count, and Release
// reads neither: it lifts where the finger last was.
struct Step {
  enum Op { Press, Move, Hold, Release } op;
  Vec3 at{0.0f};  // world point under the finger
  int frames = 1;
};

// One gesture and the target it must leave on the character. Positions are world points, because
// the camera that turns them into screen points exists only once the fixture is set up.
struct Row {
  // Becomes part of the gtest test name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  Obj obj;
  Vec3 charAt;  // x and z; y on the ground
  std::vector<Step> gesture;
  // When this is empty, pos and moveType are not looked at.
  std::optional<T> type;  // the character's target after the gesture; none: no move
  Vec3 pos{0.0f};
  MoveCtrl moveType = MoveCtrl::SWIPE;
};

// The y of 0 is not used: the test hands only x and z on to Place.
constexpr Vec3 kHome{0.0f, 0.0f, 1.0f};
// Must stay above kRows, which copies it. G runs at start-up, and globals of one source file are
// initialised in the order they are written, so below the table the rows would copy a vector of
// zeros.
const Vec3 kTapAt = G(1.5f, 2.5f);

// These four helpers let a row read as a gesture. Press, Move and Release take one frame each in
// Play, so Down, HoldFor(5), Lift lasts 1 + 5 + 1 = 7 frames.
Step Down(Vec3 at) { return {Step::Press, at}; }
Step MoveTo(Vec3 at) { return {Step::Move, at}; }
Step HoldFor(int frames) { return {Step::Hold, {}, frames}; }
Step Lift() { return {Step::Release}; }

// The first two rows fix both sides of the hold limit: released after five held frames the touch
// is still a tap and the character walks, after six it is a hold and the character stops. Rows
// without a Lift check the target while the finger is still down, which is why most of them expect
// SWIPE.
const Row kRows[] = {
    {"ATapWalksThereWithTheTouchType", Obj::None, kHome, {Down(kTapAt), HoldFor(5), Lift()}, T::GROUND, kTapAt,
     MoveCtrl::TOUCH},
    {"ATouchHeldTwoTenthsStopsTheCharacter", Obj::None, kHome, {Down(kTapAt), HoldFor(6), Lift()}, std::nullopt},
    {"ATouchBegunOnABalloonMovesNothing", Obj::Balloon, kHome, {Down(kObjCentre), HoldFor(8)}, std::nullopt},
    {"SlidingOffABalloonOntoGroundStartsASwipe", Obj::Balloon, kHome,
     {Down(kObjCentre), HoldFor(3), MoveTo(G(-3.0f, 3.0f)), HoldFor(1)}, T::GROUND, G(-3.0f, 3.0f)},
    {"ATouchOnAHudElementMovesNothing", Obj::Hud, kHome, {Down(kTapAt), HoldFor(8)}, std::nullopt},
    {"ATapOnAMoveAtEventWalksBelowItsTarget", Obj::MoveAt, kHome, {Down(kObjCentre), HoldFor(2), Lift()},
     T::REQ_MOV_AT, G(-3.0f, 1.4f), MoveCtrl::TOUCH},
    {"ASwipeAcrossAMoveAtEventIgnoresIt", Obj::MoveAt, kHome,
     {Down(G(-3.0f, 3.0f)), HoldFor(2), MoveTo(kObjCentre), HoldFor(1)}, T::GROUND, kBehindObj},
    {"ATapOnASoundEventStillWalks", Obj::Sound, kHome, {Down(kObjCentre), Lift()}, T::GROUND, kBehindObj,
     MoveCtrl::TOUCH},
    {"ATapOnASequenceEventStillWalks", Obj::Seq, kHome, {Down(kObjCentre), Lift()}, T::GROUND, kBehindObj,
     MoveCtrl::TOUCH},
    {"ATapOnAPlainStageEventCancelsTheWalk", Obj::Plain, kHome, {Down(kObjCentre), Lift()}, std::nullopt},
    {"ATapOnATouchObjectWalksBelowTheTappedPoint", Obj::TouchObject, kHome, {Down(kObjCentre), Lift()},
     T::OBJECT, G(-3.5f, 1.15f), MoveCtrl::TOUCH},
    {"ASwipeOverATouchObjectIgnoresIt", Obj::TouchObject, kHome,
     {Down(G(-3.0f, 3.0f)), HoldFor(2), MoveTo(kObjCentre), HoldFor(1)}, T::GROUND, kBehindObj},
    {"ASwipeOntoAWallFromBehindTargetsTheGroundBeyond", Obj::None, {0.0f, 0.0f, 5.0f},
     {Down({0.0f, 1.5f, 3.0f}), HoldFor(1)}, T::GROUND, G(0.0f, 6.0f)},
    {"ASwipeOntoAWallFromBehindWithoutGroundTargetsItsBackFace", Obj::None, {0.0f, 0.0f, 5.0f},
     {Down({0.0f, 2.2f, 3.0f}), HoldFor(1)}, T::WALL_BACK, G(0.0f, 3.5f)},
    {"ASwipeBeyondANotOverWallStopsInFrontOfIt", Obj::None, {6.5f, 0.0f, 4.0f}, {Down(G(3.5f, 7.0f)), HoldFor(1)},
     T::WALL_NOTOVER_FRONT, G(5.0f, 5.4f)},
    {"ASwipeBeyondANotOverWallFromBehindStopsATenthBack", Obj::None, {5.0f, 0.0f, 6.5f},
     {Down(G(3.5f, 4.0f)), HoldFor(1)}, T::WALL_NOTOVER_BACK, G(4.73f, 6.05f)},
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Row. Without
// it a failing row is printed as raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// Adds the real touch poller, touch dispatch and move manager to the character fixture, so a
// gesture runs from the input module to the character's requested target.
class Moves : public fieldtest::WithFinger<fieldtest::FieldCharaTest> {
 protected:
  void SetUp() override {
    FieldCharaTest::SetUp();
    engine::ui::EventSystem::Current();
    fieldtest::InstallTouchManagers(*hub);
    // The test and the hub share this one manager, so settings and fields reached through moves
    // are the ones the hub works with.
    hub->CharMoveMngCtrl = moves = std::make_shared<M>();
    moves->Init();
    // A still camera, so a world point keeps its screen point.
    if (auto* cam = engine::FindFirst<scr_03_93_FieldCameraCtrl>()) cam->SetEnabled(false);
  }
  // Uses the main camera as it stands at the time of the call and drops the depth. The result
  // stays valid for later frames only because SetUp switches the camera control off.
  static Vec2 Screen(Vec3 world) {
    const Vec3 s = engine::render::Camera::Main()->ToScreen(world);
    return {s.x, s.y};
  }
  // Makes a collider at kObjCentre and leaves layer and tag alone; the caller adds the touch event
  // that gives the box its meaning.
  engine::Node* Box(const char* name) {
    engine::Node* n = engine::Node::Create(name);
    n->SetPosition(kObjCentre);
    n->Add<engine::physics3d::BoxCollider3D>()->SetSize(kObjSize);
    return n;
  }
  void Put(Obj obj) {
    switch (obj) {
      case Obj::None: break;
      case Obj::Balloon: Box("Balloon")->Add<scr_03_95_TEC_BalloonCtrl>(); break;
      // The target node stands at z 1.5 and y 0.4, while the row expects z 1.4 with y on the
      // ground: the walk ends a tenth in front of the node and does not take over its height.
      case Obj::MoveAt: {
        engine::Node* target = engine::Node::Create("MoveAtTarget");
        target->SetPosition({-3.0f, 0.4f, 1.5f});
        Box("MoveAt")->Add<scr_03_95_TEC_ReqMoveAtCtrl>()->TargetPos = target;
        break;
      }
      case Obj::Sound: Box("Sound")->Add<scr_03_95_TEC_CallSECtrl>(); break;
      case Obj::Seq: Box("Seq")->Add<scr_03_95_TEC_CallSeqCtrl>()->SeqObj = engine::Node::Create("seq_Obj"); break;
      // The base touch event with no behaviour of its own, switched on by hand. Its row expects
      // the tap to cancel the walk, whereas the sound and sequence events let it through.
      case Obj::Plain: {
        auto e = Box("Plain")->Add<scr_03_95_TouchEventCtrl>();
        e->SetEnableTouch();
        break;
      }
      case Obj::Hud: {
        engine::Node* canvas = engine::Node::Create("Hud");
        canvas->Add<engine::ui::Canvas>()->SetMode(engine::ui::CanvasMode::Overlay);
        engine::Node* img = engine::Node::Create("HudIcon", canvas);
        auto r = img->Add<engine::ui::RectLayout>();
        // With both anchors in the corner (0, 0), the anchored position counts from that corner,
        // so the screen point of kTapAt can be used as it is.
        r->SetAnchors(Vec2(0.0f), Vec2(0.0f));
        r->SetSizeDelta({80, 80});
        r->SetAnchoredPosition(Screen(kTapAt));
        img->Add<engine::ui::Image>();
        break;
      }
      // Carries no touch event component. The tag and the stage layer are what set it apart from a
      // plain box, so both strings must keep this exact spelling.
      case Obj::TouchObject: {
        engine::Node* n = engine::Node::Create("Field_TouchObejct");
        n->SetTag("Field_TouchObejct");
        n->SetPosition(kObjCentre);
        n->SetLayer(content::kFieldStageLayer);
        n->Add<engine::physics3d::BoxCollider3D>()->SetSize(kObjSize);
        break;
      }
    }
    // Gives the new nodes one frame before the finger comes down.
    RunFrames(1);
  }
  // Turns each step's world point into a screen point only when the step is played, and remembers
  // it, so that Release lifts at the place of the last Press or Move.
  void Play(const std::vector<Step>& gesture) {
    Vec2 at{0.0f};
    for (const Step& s : gesture) {
      switch (s.op) {
        case Step::Press: Press(at = Screen(s.at)); break;
        case Step::Move: Move(at = Screen(s.at)); break;
        case Step::Hold: RunFrames(s.frames); break;
        case Step::Release: Release(at); break;
      }
    }
  }
  // The list may hold empty entries, which are skipped; one playing marker is enough.
  bool MarkerShown() const {
    return std::any_of(chara->m_aryMovTargetCtrls.begin(), chara->m_aryMovTargetCtrls.end(), [](const auto& m) {
      return m && m->m_eState == scr_03_92_FieldCharaMoveTargetCtrl::eSTATE::PLAYING;
    });
  }
  std::shared_ptr<M> moves;
};

class MoveRows : public Moves, public ::testing::WithParamInterface<Row> {};

// The character is placed and the object is put down before the gesture, since the result depends
// on where both are when the finger lands.
TEST_P(MoveRows, AsTheTouchSays) {
  const Row& r = GetParam();
  Place({r.charAt.x, 0.0f, r.charAt.z}, 0.0f);
  Put(r.obj);
  Play(r.gesture);
  // A reference to the character's own pointer, so the checks see the request as it stands after
  // the gesture.
  const auto& target = chara->m_pReqMoveAtPosI;
  // Both signs of standing still are checked: no target is left, and the character counts as
  // arrived.
  if (!r.type) {
    EXPECT_EQ(target, nullptr);
    EXPECT_TRUE(chara->IsArriveAtPos());
    return;
  }
  ASSERT_NE(target, nullptr);
  // Compared by name, so a failure prints the enum names and not bare numbers.
  EXPECT_EQ(engine::EnumName(target->m_eType), engine::EnumName(*r.type));
  EXPECT_NEAR(target->m_vPos.x, r.pos.x, 0.02f);
  EXPECT_NEAR(target->m_vPos.y, r.pos.y, 0.02f);
  EXPECT_NEAR(target->m_vPos.z, r.pos.z, 0.02f);
  EXPECT_EQ(chara->m_eMoveCtrlType, r.moveType);
}

INSTANTIATE_TEST_SUITE_P(Touches, MoveRows, ::testing::ValuesIn(kRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Moves, ATapIsTracedShowsItsMarkerAndArrives) {
  Play({Down(kTapAt), HoldFor(5), Lift()});
  // TraceHas compares only the end of a line, so the text must run up to the last character that
  // is traced.
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field move GROUND 1.50 0.62 2.50"));
  EXPECT_TRUE(MarkerShown());
  EXPECT_TRUE(moves->IsTouchMoving());
  ASSERT_TRUE(RunUntilArrived(120));
  EXPECT_LT(engine::Distance(Pos(), kTapAt), 0.1f);
  EXPECT_FALSE(moves->IsTouchMoving());  // the hub reported the arrival
}

// The target is there from the first frame of the touch, but the request asks for a marker only
// once the touch has lasted CharMoveSwipeSec.
TEST_F(Moves, WhileTheFingerIsDownTheTargetFollowsItAndTheMarkerComesAfterTwoTenths) {
  Press(Screen(kTapAt));
  ASSERT_NE(chara->m_pReqMoveAtPosI, nullptr);
  EXPECT_NEAR(chara->m_pReqMoveAtPosI->m_vPos.x, kTapAt.x, 0.02f);
  const Vec3 other = G(-1.5f, 2.5f);
  Move(Screen(other));
  EXPECT_NEAR(chara->m_pReqMoveAtPosI->m_vPos.x, other.x, 0.02f);
  int frames = 1;
  // The limit is read from the live objects, so no frame count is written down here. The loop ends
  // only because the poller's seconds grow while the finger stays down.
  while (hub->m_pTchMngCtrl->m_fSwipeSec < moves->CharMoveSwipeSec) {
    EXPECT_FALSE(moves->m_pReqMoveAt->m_bIsNeedTarget) << frames;
    EXPECT_FALSE(MarkerShown()) << frames;
    RunFrames(1);
    ++frames;
  }
  EXPECT_TRUE(moves->m_pReqMoveAt->m_bIsNeedTarget);
  EXPECT_TRUE(MarkerShown());
  EXPECT_EQ(chara->m_eMoveCtrlType, MoveCtrl::SWIPE);
}

// The refusal belongs to the touch and not to the moment: the sequence ends while the finger is
// still down, yet neither waiting, sliding nor lifting starts a walk. Only a new press does.
TEST_F(Moves, ATouchBegunDuringASequenceNeverMovesUntilLifted) {
  evseq->busy = true;
  Press(Screen(kTapAt));
  RunFrames(2);
  evseq->busy = false;
  RunFrames(2);
  Move(Screen(G(-1.5f, 2.5f)));
  RunFrames(2);
  Release(Screen(G(-1.5f, 2.5f)));
  EXPECT_EQ(chara->m_pReqMoveAtPosI, nullptr);
  Play({Down(kTapAt), Lift()});
  ASSERT_NE(chara->m_pReqMoveAtPosI, nullptr);  // the next touch moves again
}

TEST_F(Moves, ObjectTouchPolicies) {
  using Policy = fieldtest::Hub::eOBJECT_TOUCH_TYPE;
  M::ReqMoveAtI& req = *moves->m_pReqMoveAt;
  // Rebuilds the same three candidates before every query, because GetMoveAtPosI cuts the list
  // down: three entries go in and one is left in the cases that check the size.
  const auto fill = [&] {
    req.Reset();
    req.AddMoveAtPosI(G(1, 4), T::GROUND, nullptr);
    req.AddMoveAtPosI(G(1, 3), T::REQ_MOV_AT, nullptr);
    req.AddMoveAtPosI(G(1, 5), T::OBJECT, nullptr);
    req.SetTouchMove(true);
  };
  // Written straight into the poller to choose a touch length without running frames; 0.1 is below
  // the check time and 0.15, further down, is not.
  hub->m_pTchMngCtrl->m_fSwipeSec = 0.1f;
  hub->m_eObjectTchType = Policy::ObjectTch_ChkAndMove;
  fill();
  auto first = req.GetMoveAtPosI(hub.Get());
  ASSERT_NE(first, nullptr);
  // A short touch only checks the object: the chosen target is the character's own position and
  // the action motion is set to 1.
  EXPECT_EQ(first->m_eType, T::CHAR_POS);
  EXPECT_EQ(req.m_aryMoveAtPosList.size(), 1u);
  EXPECT_EQ(chara->iAnimPrm_ActMotID, 1);

  hub->m_pTchMngCtrl->m_fSwipeSec = 0.15f;  // not shorter than the check time: walks to the object
  fill();
  EXPECT_EQ(req.GetMoveAtPosI(hub.Get())->m_eType, T::OBJECT);

  // With no object policy the object and move-at candidates are dropped and the ground one wins,
  // although the touch length is still the 0.15 that chose the object just before.
  hub->m_eObjectTchType = Policy::ObjectTch_NONE;
  fill();
  first = req.GetMoveAtPosI(hub.Get());
  EXPECT_EQ(first->m_eType, T::GROUND);
  EXPECT_EQ(req.m_aryMoveAtPosList.size(), 1u);
}

// The schemes other than SWIPE are never chosen by the game; each keeps the effect its
// row of the scheme table gives a tap (2 frames) and a hold (8 frames) released in place.
struct SchemeRow {
  const char* name;
  M::eCHAR_MOVE_KEY_TYPE scheme;
  // Held frames between the press and the release. 2 stays under the hold limit and 8 is over it,
  // as the five and six frame rows of kRows show.
  int frames;
  bool movingAfter;
  // Looked at only when movingAfter is true, so the rows that stop can leave it out.
  MoveCtrl type = MoveCtrl::SWIPE;
};
void PrintTo(const SchemeRow& r, std::ostream* os) { *os << r.name; }

using K = M::eCHAR_MOVE_KEY_TYPE;
// NO_SWIPE_MOVE is the one scheme here whose hold still walks after the release, and it does so
// with the SWIPE type, since the touch had already outgrown a tap.
const SchemeRow kSchemes[] = {
    {"SwipeTapWalks", K::SWIPE, 2, true, MoveCtrl::TOUCH},
    {"SwipeHoldStops", K::SWIPE, 8, false},
    {"NoSwipeMoveTapWalks", K::NO_SWIPE_MOVE, 2, true, MoveCtrl::TOUCH},
    {"NoSwipeMoveHoldWalksOnAfterTheRelease", K::NO_SWIPE_MOVE, 8, true},
    {"OnlySwipeTapStops", K::ONLY_SWIPE, 2, false},
    {"OnlySwipeHoldStops", K::ONLY_SWIPE, 8, false},
    {"VirtualKeypadTapWalks", K::VIRTUAL_KEYPAD, 2, true, MoveCtrl::TOUCH},
    {"VirtualKeypadHoldStops", K::VIRTUAL_KEYPAD, 8, false},
    {"OnlyVirtualKeypadTapDoesNothing", K::ONLY_VIRTUAL_KEYPAD, 2, false},
    {"OnlyVirtualKeypadHoldInItsDeadZoneDoesNothing", K::ONLY_VIRTUAL_KEYPAD, 8, false},
};

class Schemes : public Moves, public ::testing::WithParamInterface<SchemeRow> {};

// The scheme is set before the press, so the whole touch runs under it. The target pointer and the
// arrival flag are both checked, so the two cannot drift apart unnoticed.
TEST_P(Schemes, ATapAndAHold) {
  const SchemeRow& r = GetParam();
  moves->SetMoveKeyType(r.scheme);
  Press(Screen(kTapAt));
  RunFrames(r.frames);
  Release(Screen(kTapAt));
  EXPECT_EQ(chara->m_pReqMoveAtPosI != nullptr, r.movingAfter);
  EXPECT_EQ(!chara->IsArriveAtPos(), r.movingAfter);
  if (r.movingAfter) {
    EXPECT_EQ(chara->m_eMoveCtrlType, r.type);
  }
}

INSTANTIATE_TEST_SUITE_P(Touches, Schemes, ::testing::ValuesIn(kSchemes),
                         [](const auto& i) { return std::string(i.param.name); });

// Holding for eight frames fixes the centre where the finger is. An offset of 3 pixels stays
// inside the dead zone and moves nothing, while (-150, 40), about 155 pixels long, gives a ground
// target.
TEST_F(Moves, TheVirtualKeypadMovesByTheFingersOffsetFromItsCentre) {
  moves->SetMoveKeyType(K::ONLY_VIRTUAL_KEYPAD);
  const Vec2 centre = Screen(kTapAt);
  Press(centre);
  RunFrames(8);
  EXPECT_EQ(moves->m_vVirKPCenterPos, centre);
  EXPECT_EQ(chara->m_pReqMoveAtPosI, nullptr);
  Move(centre + Vec2(3.0f, 0.0f));  // inside the dead zone of 5 pixels
  EXPECT_EQ(chara->m_pReqMoveAtPosI, nullptr);
  const Vec2 offset{-150.0f, 40.0f};
  Move(centre + offset);
  ASSERT_NE(chara->m_pReqMoveAtPosI, nullptr);
  // The ground under the character's screen point moved by the offset.
  const Vec2 at = hub->GetCharScrnPos() + offset;
  // The point is taken at depth 0 and need not lie on the ground, so only its x is compared.
  const Vec3 w = engine::render::Camera::Main()->ToWorld(Vec3(at.x, at.y, 0.0f));
  EXPECT_NEAR(chara->m_pReqMoveAtPosI->m_vPos.x, w.x, 0.1f);
  EXPECT_EQ(chara->m_pReqMoveAtPosI->m_eType, T::GROUND);
}

// A tap on a sequence event on the real queue: the walk is asked for before the
// sequence starts and goes on while it plays, unless the sequence moves the character
// itself or the movement is paused.
class SeqTapWalk : public Moves {
 protected:
  // Swaps in the real queue after the base set-up, so a tap on the box starts an actual sequence
  // and the tests can ask whether it plays.
  void SetUp() override {
    Moves::SetUp();
    queue = std::make_shared<scr_03_91_FieldEvSeqManagerCtrl>();
    queue->Init(hub.Get());
    hub->EventSequenceMngCtrl = queue;
  }
  // The box's sequence, four seconds long: the walk ends well inside it.
  engine::Node* PutSeq() {
    engine::Node* seq = engine::Node::Create("seq_Walk");
    namespace tl = engine::timeline;
    // The single clip fills the four seconds, so the sequence is still playing when the walk has
    // ended; the tests that check Playing after the arrival rely on this.
    tl::TimelineBuilder t(4.0);
    t.Activation("Activation Track").Clip(0.0, 4.0);
    seq->Add<tl::Director>()->SetAsset(t.Build("tl_seq_Walk"));
    Box("Seq")->Add<scr_03_95_TEC_CallSeqCtrl>()->SeqObj = seq;
    RunFrames(1);
    return seq;
  }
  bool Playing(const engine::Node* seq) const { return queue->IsPlaySequence(seq); }
  std::shared_ptr<scr_03_91_FieldEvSeqManagerCtrl> queue;
};

// The trace line is checked before the sequence is seen playing, which fixes the order: first the
// walk to the ground behind the box, then the start within five frames.
TEST_F(SeqTapWalk, TheCharacterWalksToTheTappedPointWhileTheSequencePlays) {
  engine::Node* seq = PutSeq();
  Play({Down(kObjCentre), Lift()});
  ASSERT_TRUE(fieldtest::TraceHas(trace, "field move GROUND -3.50 0.60 2.40"));
  ASSERT_TRUE(RunUntil([&] { return Playing(seq); }, 5));
  ASSERT_TRUE(RunUntilArrived(180));
  EXPECT_TRUE(Playing(seq)) << "arrived while the sequence plays";
  EXPECT_LT(engine::Distance(Pos(), kBehindObj), 0.1f);
  EXPECT_FALSE(chara->IsCollidersEnabled()) << "the sequence still holds the character";
}

// No walk is traced for the tap itself; one frame later the target is of type SEQUENCE. The
// sequence starts only after that walk, so the character already stands at the mark when Playing
// first turns true.
TEST_F(SeqTapWalk, ASequenceThatWalksTheCharacterItselfWinsOverTheTap) {
  engine::Node* seq = PutSeq();
  engine::Node* mark = engine::Node::Create("mk_Before");
  mark->SetPosition(G(1.0f, 1.5f));
  seq->Add<scr_03_94_CharMoveBefSeqStart>()->PlayerTransform = mark;
  Play({Down(kObjCentre), Lift()});
  EXPECT_TRUE(Lines("field move").empty()) << "no walk for the tap";
  RunFrames(1);
  ASSERT_NE(chara->m_pReqMoveAtPosI, nullptr);
  EXPECT_EQ(chara->m_pReqMoveAtPosI->m_eType, T::SEQUENCE);
  ASSERT_TRUE(RunUntil([&] { return Playing(seq); }, 240));
  EXPECT_LT(engine::Distance(Pos(), mark->Position()), 0.1f);
}

TEST_F(SeqTapWalk, APauseRequestInTheSequenceStopsTheWalk) {
  engine::Node* seq = PutSeq();
  Play({Down(kObjCentre), Lift()});
  ASSERT_TRUE(RunUntil([&] { return Playing(seq); }, 5));
  // Lets the character get under way, so the pause has a walk to stop.
  RunFrames(5);
  hub->ReqCharMovePause();
  RunFrames(1);
  EXPECT_TRUE(chara->IsArriveAtPos());
  EXPECT_TRUE(fieldtest::TraceHas(trace, "field move paused in sequence"));
  const Vec3 stopped = Pos();
  RunFrames(30);
  EXPECT_LT(engine::Distance(Pos(), stopped), 0.05f);
  // Proves that the character was stopped on the way: had it already arrived, standing still would
  // say nothing about the pause.
  EXPECT_GT(engine::Distance(Pos(), kBehindObj), 0.5f);
}

// The first tap brings the character to the ground behind the box. The second, made while the
// sequence still plays, must leave it there.
TEST_F(SeqTapWalk, ATapWhileASequencePlaysStillWalksNowhere) {
  engine::Node* seq = PutSeq();
  Play({Down(kObjCentre), Lift()});
  ASSERT_TRUE(RunUntilArrived(180));
  ASSERT_TRUE(Playing(seq));
  Play({Down(kTapAt), HoldFor(2), Lift()});
  RunFrames(2);
  EXPECT_TRUE(chara->IsArriveAtPos());
  EXPECT_LT(engine::Distance(Pos(), kBehindObj), 0.1f);
}

// A hit needs the plane to lie in front of the start. From z 5 along -1 the plane at z 3 is met
// after 2 steps; from z 1 it would take -2, so there is no hit. The last case shows that neither
// the normal's sign nor the length of the direction matters: -2 / -2 = 1.
TEST(MovePlaneTest, CheckPlaneHalfLineHit) {
  struct Case {
    const char* name;
    Vec3 point, normal, start, dir;
    bool hit;
  };
  const Case cases[] = {
      {"parallel", {0, 0, 3}, {0, 0, -1}, {0, 0, 5}, {1, 0, 0}, false},
      {"plane ahead", {0, 0, 3}, {0, 0, -1}, {0, 0, 5}, {0, 0, -1}, true},
      {"plane behind", {0, 0, 3}, {0, 0, -1}, {0, 0, 1}, {0, 0, -1}, false},
      {"ahead, normal flipped", {0, 0, 3}, {0, 0, 1}, {0, 0, 5}, {0, 0, -2}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(M::ReqMoveAtI::CheckPlaneHalfLineHit(c.point, c.normal, c.start, c.dir), c.hit);
  }
}

}  // namespace
