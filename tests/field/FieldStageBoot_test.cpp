// The two boots of a stage: a continue restores the record's sub-stage and pose, a fresh
// start does not; the start analytics' continue value; a restored sub-stage the stage
// does not have; the tutorial's start.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldPaintMngCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"
#include "platform/analytics/Analytics.h"
#include "platform/core/Log.h"
#include "tests/field/FieldStageSwitchFixture.h"

namespace fieldtest {
namespace {
using engine::analytics::EventKind;
using engine::analytics::Params;
using engine::analytics::Service;
using Q = scr_03_91_FieldQueStepMngCtrl;

// Other kinds of event are skipped. The service keeps what it recorded until it is cleared, so
// each test clears it right before the boot it wants to measure.
std::vector<Params> StageStarts() {
  std::vector<Params> out;
  for (const auto& e : Service::Recorded())
    if (e.kind == EventKind::LevelStart) out.push_back(e.params);
  return out;
}
Params StartParams(bool firstClear, bool cont) { return Params{{"is_first_clear", firstClear}, {"is_continue", cont}}; }

TEST_F(StageSwitchTest, AFreshStartReportsNoContinueOnceAndMarksTheRecordPlaying) {
  BootToTitle();
  Service::ClearRecorded();
  StartStage(StageID::_02, ExID::_NONE, false);
  // No playing record was set up, so the continue value is false. The same StartStage arguments
  // give a continue in the next test, which means that the record decides and not the call.
  EXPECT_EQ(StageStarts(), std::vector<Params>{StartParams(true, false)});
  // Stages are counted from zero in the record, so StageID::_02 is index 1.
  EXPECT_TRUE(info->_order_field_IsPlaying(1));
  // A switch within the stay sends no second start.
  H().LoadStageScene(Sub::_01, 0, 0.1f, 0.1f, engine::Color::Black, false, false, false);
  ASSERT_TRUE(RunUntil([] { return Started(); }, 200));
  EXPECT_EQ(StageStarts().size(), 1u);
}

// The record is filled completely before the boot, since the boot is what reads it; everything
// checked afterwards has to have come out of it.
TEST_F(StageSwitchTest, AContinueGivesBackSubStageStepsMasksHighestSubStagePoseAndObjectChanges) {
  BootToTitle();
  auto rec = PlayingRecord(1, Sub::_02);
  rec->m_stChar.m_vPos = {1.25f, 0.75f, 3.5f};
  // A turn of 45 degrees about the y axis: the sine of 22.5 degrees is 0.3827 and its cosine
  // 0.9239.
  rec->m_stChar.m_qRot = engine::QuatXYZW(0.0f, 0.38268343f, 0.0f, 0.92387953f);
  rec->m_stStep.m_aryMainQueStep[0] = Q::MAIN_Q_STEP::STEP_03;
  // Bits 0 and 3 are set, a pattern that a count or a single flag could not produce. Index 4 is
  // read back below as CAT.
  rec->m_stStep.m_arySubStepFlags[4] = 0b1001;
  rec->m_stStep.m_eSubStageMax = Sub::_02;
  // The box of the kid's room was moved and the sign switched off.
  using Info = scr_03_91_StgPlaceObjUpdateInfoI;
  auto changes = std::make_shared<scr_03_91_StgPlaceObjUpdateMng>();
  Info moved;
  moved.AddUpdate("Obj/obj_StandIn_Box", Info::eUPDATE_TYPE::POS, {1.0f, 2.0f, 3.0f});
  Info off;
  off.AddUpdate("Obj/obj_StandIn_Sign", Info::eUPDATE_TYPE::ENABLE, {0.0f});
  changes->AddPlaceUpdateInfo(moved);
  changes->AddPlaceUpdateInfo(off);
  // The changes are filed under the index of their sub-stage, so they have to sit at 2, the
  // sub-stage being restored.
  rec->m_aryStgPlaceObjeUpdateMng[2] = changes;
  Service::ClearRecorded();
  StartStage(StageID::_02, ExID::_NONE, false);
  // The arrival of -2 goes with the saved pose; a boot that begins at the start marker shows -1 in
  // the next test.
  EXPECT_TRUE(Traced("field stage load scn_03_02_02_House_Kid sub 2 arrival -2"));
  EXPECT_TRUE(Traced("field record restored stage 1 ex -1 sub 2"));
  EXPECT_EQ(H().m_pCharCtrl->node()->Position(), rec->m_stChar.m_vPos);
  EXPECT_EQ(H().m_pCharCtrl->node()->Rotation(), rec->m_stChar.m_qRot);
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetMainQueStep(Q::MAIN_Q_TYPE::NO_1), Q::MAIN_Q_STEP::STEP_03);
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetSubStepFlag(Q::MAIN_Q_TYPE::CAT), 0b1001);
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetSubStageMax(), Sub::_02);
  EXPECT_TRUE(Traced("field replay Obj/obj_StandIn_Box"));
  // The first root serves to reach the scene and is then replaced by the root named "Obj"; the
  // assertion below catches a scene without one.
  engine::Node* obj = H().m_pStageMngCtrl->node()->GetScene()->RootNodes()[0];
  for (engine::Node* r : obj->GetScene()->RootNodes())
    if (r->Name() == "Obj") obj = r;
  ASSERT_EQ(obj->Name(), "Obj");
  EXPECT_EQ(obj->FindPath("obj_StandIn_Box")->LocalPosition(), engine::Vec3(1.0f, 2.0f, 3.0f));
  EXPECT_FALSE(obj->FindPath("obj_StandIn_Sign")->IsOwnActive());
  // This object has no saved change, so it shows that the replay touches only what the record
  // names.
  EXPECT_TRUE(obj->FindPath("obj_StandIn_Sound")->IsOwnActive());
  // A continued stage still counts as a first clear; only the continue value differs from a fresh
  // start.
  EXPECT_EQ(StageStarts(), std::vector<Params>{StartParams(true, true)});
}

// A sub-stage that the stage lacks costs the player the saved place but not the progress: the
// quest step set here is still read back after the fallback.
TEST_F(StageSwitchTest, ARestoredSubStageBeyondTheRowsBootsSubStageZeroAndKeepsTheSteps) {
  BootToTitle();
  auto rec = PlayingRecord(1, Sub::_07);
  rec->m_stStep.m_aryMainQueStep[1] = Q::MAIN_Q_STEP::STEP_02;
  engine::Log::SetEnabled(true);  // the system boot switched the log off
  StartStage(StageID::_02, ExID::_NONE, false);
  EXPECT_TRUE(Traced("field stage load scn_03_02_00_House_Liv sub 0 arrival -1"));
  EXPECT_EQ(H().m_pQueStepMngCtrl->GetMainQueStep(Q::MAIN_Q_TYPE::NO_2), Q::MAIN_Q_STEP::STEP_02);
  const auto log = LogLines();
  // Exactly one, so the fallback is neither silent nor reported again by a later step of the boot.
  EXPECT_EQ(std::count(log.begin(), log.end(),
                       "Warning: field stage 1: the record's sub-stage 7 is not one of its rows; starting at sub-stage 0"),
            1);
  // The start marker, not a saved pose.
  EXPECT_EQ(H().m_pCharCtrl->node()->Position(), H().m_pStageMngCtrl->GetPlayerStartTransform()->Position());
}

// Here the record's sub-stage is the one a fresh start would use too, so the sub-stage alone
// cannot tell the two boots apart. The start line shows that the stage did come up without the
// event.
TEST_F(StageSwitchTest, ContinuingStageFourAtSubStageZeroPlaysNoStoryEvent) {
  BootToTitle();
  PlayingRecord(3, Sub::_00);
  StartStage(StageID::_04, ExID::_NONE, false);
  EXPECT_FALSE(Traced("field event scn_10_07_04_Event_00"));
  EXPECT_TRUE(Traced("field stage start scn_03_04_00_Train_Sta sub 0"));
}

// A restored pose that is not a number, or lies off the walkable mesh, starts at the
// start marker with one Warning, and the character walks from there.
class BadRestoredPose : public StageSwitchTest, public ::testing::WithParamInterface<engine::Vec3> {};

TEST_P(BadRestoredPose, StartsAtTheMarkerAndTheFirstMoveWalks) {
  BootToTitle();
  auto rec = PlayingRecord(1, Sub::_00);
  // Only the position is replaced; stage and sub-stage stay valid, so the pose alone causes the
  // fallback.
  rec->m_stChar.m_vPos = GetParam();
  engine::Log::SetEnabled(true);  // the system boot switched the log off
  StartStage(StageID::_02, ExID::_NONE, false);
  scr_03_92_FieldCharaCtrl* chara = H().m_pCharCtrl.Get();
  const engine::Vec3 marker = H().m_pStageMngCtrl->GetPlayerStartTransform()->Position();
  // Measured with a small tolerance rather than for equality, as placing the character may shift
  // it slightly.
  EXPECT_LT(engine::Length(chara->node()->Position() - marker), 1e-4f);
  const auto log = LogLines();
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) {
                            // The start and the end of the message are matched separately, because
                            // the text between them may differ from one pose to the next.
                            return l.rfind("Warning: field stage 1: the record's pose", 0) == 0 &&
                                   l.find("starting at the start marker") != std::string::npos;
                          }),
            1);
  using Move = scr_03_91_FieldCharMoveManagerCtrl::ReqMoveAtI::MoveAtPosI;
  using MoveType = scr_03_91_FieldCharMoveManagerCtrl::eMOVE_AT_POS_TYPE;
  // The target lies about 1.12 units away. Covering more than 0.5 of that in 60 frames shows that
  // the character really walks; it need not have arrived.
  const engine::Vec3 to = marker + engine::Vec3(1.0f, 0.0f, 0.5f);
  chara->ReqMoveAtPos(Move(to, MoveType::GROUND, nullptr), true, true);
  RunFrames(60);
  EXPECT_GT(engine::Length(chara->node()->Position() - marker), 0.5f);
}
// The values cover positions far outside the world, two close to the stage but off the mesh, and
// not-a-number, which fails every ordinary comparison and so cannot be caught by a distance test
// written the wrong way round.
INSTANTIATE_TEST_SUITE_P(Poses, BadRestoredPose,
                         ::testing::Values(engine::Vec3(100000.0f, -5000.0f, 1.5f), engine::Vec3(1e30f),
                                           engine::Vec3(-9.0f, 0.5f, 2.0f), engine::Vec3(0.0f, 0.0f, -2.0f),
                                           engine::Vec3(std::numeric_limits<float>::quiet_NaN())));

// A saved path with an empty, "." or ".." segment names nothing: the record is skipped
// with one Warning, and neither the root nor the named object is switched off.
class InexactRecordPath : public StageSwitchTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(InexactRecordPath, IsSkippedWithOneWarning) {
  BootToTitle();
  auto rec = PlayingRecord(1, Sub::_02);
  using Info = scr_03_91_StgPlaceObjUpdateInfoI;
  auto changes = std::make_shared<scr_03_91_StgPlaceObjUpdateMng>();
  Info off;
  // A value of 0 would switch the object off, so a path that wrongly found something would show up
  // as an inactive node.
  off.AddUpdate(GetParam(), Info::eUPDATE_TYPE::ENABLE, std::vector<float>{0.0f});
  changes->AddPlaceUpdateInfo(off);
  rec->m_aryStgPlaceObjeUpdateMng[2] = changes;
  engine::Log::SetEnabled(true);
  StartStage(StageID::_02, ExID::_NONE, false);
  engine::Node* obj = nullptr;
  for (engine::Node* r : H().m_pStageMngCtrl->node()->GetScene()->RootNodes())
    if (r->Name() == "Obj") obj = r;
  ASSERT_TRUE(obj);
  // Both nodes are checked because a lenient lookup could go wrong in two ways: "Obj/" could end
  // at the root, "Obj//obj_StandIn_Sign" at the sign.
  EXPECT_TRUE(obj->IsOwnActive());
  EXPECT_TRUE(obj->FindPath("obj_StandIn_Sign")->IsOwnActive());
  const auto log = LogLines();
  // The path is quoted exactly as it was saved, so the message also shows stray slashes.
  const std::string warning = std::string("Warning: stage record path \"") + GetParam() + "\" names no single object";
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.rfind(warning, 0) == 0; }), 1);
}
INSTANTIATE_TEST_SUITE_P(Paths, InexactRecordPath,
                         ::testing::Values("Obj/", "Obj//obj_StandIn_Sign", "/Obj/obj_StandIn_Sign",
                                           "Obj/obj_StandIn_Sign/", "Obj/../obj_StandIn_Sign", "Obj//////"));

// The parameter tells whether the guide was finished before; both cases share the boot and differ
// in the layout they expect.
class TutorialBoot : public StageSwitchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TutorialBoot, LeavesTheMenuModeSwitchesHudClicksOffAndStartsTheScript) {
  const bool seen = GetParam();
  BootToTitle();
  // Flag 16 marks the guide as finished and has to be set before the boot, which chooses the
  // layout from it.
  info->_order_SetFirstPlayFlag(seen ? 16 : 0);
  Service::ClearRecorded();
  // Recording starts after the title is up, so the title's own menu modes do not count against the
  // tutorial.
  RecordMenuModes();
  Boot::BootTutorialFieldMain(nullptr);
  ASSERT_TRUE(RunUntil([] { return Started(); }, 400));
  EXPECT_TRUE(menuModes.empty());
  // Guided, the carousel takes no taps yet; the finished layout lets it.
  EXPECT_EQ(H().m_pUIMngCtrl->m_IsClickEnable, seen);
  auto* script = engine::FindFirst<scr_03_10_TutorialMain>();
  ASSERT_TRUE(script);
  // A first visit guides from START; a finished guide stays at NONE.
  using Step = scr_03_10_TutorialMain::eTUTORIAL_LIST;
  EXPECT_EQ(script->m_eNowStep, seen ? Step::NONE : Step::START);
  EXPECT_TRUE(Traced(seen ? "field tutorial start 0" : "field tutorial start 1"));
  if (seen) {
    ASSERT_TRUE(script->m_MiniPaintObj && script->m_RestartPos);
    EXPECT_TRUE(script->m_MiniPaintObj->IsOwnActive());
    // The lookup finds active nodes only, so an object that is missing passes as well as one that
    // is switched off.
    EXPECT_FALSE(engine::FindActiveByName(scr_03_10_TutorialMain::kPaintObjName));
    EXPECT_FALSE(engine::FindActiveByName(scr_03_10_TutorialMain::kMask00Name));
    EXPECT_FALSE(engine::FindActiveByName(scr_03_10_TutorialMain::kEventObjName));
    EXPECT_EQ(H().m_pCharCtrl->node()->Position(), script->m_RestartPos->Position());
    // Bit 0 is masked out, so other bits may be set without failing the check.
    EXPECT_EQ(H().m_pPaintMngCtrl->GetDrawBit() & 1, 1);
  }
  // The tutorial reports a finished guide as a continue, although this test sets up no playing
  // record.
  EXPECT_EQ(StageStarts(), std::vector<Params>{StartParams(true, seen)});
  EXPECT_TRUE(RunUntil([] { return NoFade(); }, 60)) << "the tutorial's loading screen comes back in";
}
// Runs the test twice, once with the flag clear and once with it set.
INSTANTIATE_TEST_SUITE_P(Bit16, TutorialBoot, ::testing::Bool());

}  // namespace
}  // namespace fieldtest
