// The stage record manager: the change records between a loaded and a current placement,
// their pairing by path, the snapshot of the field into the record, save requests and
// their refusals, the store into the save owner's slot and the restore.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <string>
#include <utility>

#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldPigmentManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/formats/RecordValues.h"
#include "platform/math/Quat.h"
#include "tests/field/FieldHubFixture.h"
#include "tests/field/FieldTraceLines.h"
#include "tests/field/TestPuzzle.h"

namespace fieldtest {
namespace {

using Obj = scr_03_96_StgPlacementObjInfoI;
using Info = scr_03_91_StgPlaceObjUpdateInfoI;
using Type = Info::eUPDATE_TYPE;
using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using Sub = Q::eSUB_STAGE;
using Mng = scr_03_91_FieldSaveDataMngCtrl;

// Checks how a stage's changes travel between the field and the save owner. Two placements are
// compared object by object, paired by path, and each difference becomes a change record holding
// the present values. The record manager then gathers these changes with puzzle data, quest steps,
// pigments and the character's place into one record, which is the very object in the owner's slot
// once loaded or stored. Requests for a save are only noted and served in a later frame, while a
// restore copies the record back into the field. This helper supplies the placed object that the
// comparisons start from.
Obj Authored(const std::string& path = "Obj/Lamp") {
  Obj o;
  o.m_strPath = path;
  o.m_bIsEnable = true;
  o.m_vPos = {1, 2, 3};
  o.m_vScal = {1, 1, 1};
  o.m_strSprName = "spr_Lamp";
  o.m_vSprSize = {2, 2};
  o.m_colSpr = engine::Color::White;
  o.m_fAcMaxDistance = 10;
  o.m_fAcMinDistance = 1;
  return o;
}

// One row of the table: an edit applied to a copy of the authored object, and the change types it
// must produce, in order.
struct ChangeCase {
  const char* name;
  std::function<void(Obj&)> change;
  std::vector<Type> types;
};

// A missing list and an empty one both come back as an empty vector, so a test that cares about
// the difference must look at m_lstUpdates itself.
std::vector<Type> Types(const Info& info) {
  std::vector<Type> out;
  if (info.m_lstUpdates) {
    for (const auto& u : *info.m_lstUpdates) out.push_back(u.m_eType);
  }
  return out;
}

class ChangeRecord : public ::testing::TestWithParam<ChangeCase> {};

// The small edits show where a difference starts to count. A move of 0.000001 is ignored and one
// of 0.01 recorded; a turn of 0.01 is ignored and one of 30 recorded. Colour has no such
// tolerance: an alpha of 0.9999999 against 1 is already a change. The edit that moves up by 4 and
// back again leaves nothing, since only the end values are compared.
const ChangeCase kChanges[] = {
    {"NoChange", [](Obj&) {}, {}},
    {"MovedByAMillionth", [](Obj& o) { o.m_vPos.x += 0.000001f; }, {}},
    {"MovedByAHundredth", [](Obj& o) { o.m_vPos.x += 0.01f; }, {Type::POS}},
    {"MovedAndMovedBack", [](Obj& o) { o.m_vPos.y += 4.0f; o.m_vPos.y -= 4.0f; }, {}},
    {"ScaleAlone", [](Obj& o) { o.m_vScal = {2, 2, 2}; }, {Type::SCAL}},
    {"TurnedATinyBit", [](Obj& o) { o.m_qRot = engine::AxisAngle({0, 1, 0}, 0.01f); }, {}},
    {"Turned", [](Obj& o) { o.m_qRot = engine::AxisAngle({0, 1, 0}, 30.0f); }, {Type::ROT}},
    {"SwitchedOff", [](Obj& o) { o.m_bIsEnable = false; }, {Type::ENABLE}},
    {"SpriteRemoved", [](Obj& o) { o.m_strSprName.reset(); }, {Type::SPR_NAME}},
    {"SpriteReplaced", [](Obj& o) { o.m_strSprName = "spr_LampOn"; }, {Type::SPR_NAME}},
    {"SizeByATenThousandth", [](Obj& o) { o.m_vSprSize.x += 0.000001f; }, {}},
    {"SizeChanged", [](Obj& o) { o.m_vSprSize = {3, 2}; }, {Type::SPR_SIZE}},
    {"ColourDiffersExactly", [](Obj& o) { o.m_colSpr.a = 0.9999999f; }, {Type::SPR_COL}},
    {"AudioDistances", [](Obj& o) { o.m_fAcMinDistance = 2; o.m_fAcMaxDistance = 12; },
     {Type::AUDIO_MAXDISTANCE, Type::AUDIO_MINDISTANCE}},
    {"EverythingInTheOrderOfTheTests", [](Obj& o) {
       // The fields are edited in the reverse of the expected order, so the order of the result
       // can only come from the comparison, not from the edits.
       o.m_fAcMinDistance = 0;
       o.m_fAcMaxDistance = 0;
       o.m_colSpr = engine::Color::Red;
       o.m_vSprSize = {0, 0};
       o.m_strSprName = "x";
       o.m_vScal = {3, 3, 3};
       o.m_qRot = engine::AxisAngle({1, 0, 0}, 90.0f);
       o.m_vPos = {0, 0, 0};
       o.m_bIsEnable = false;
     },
     {Type::ENABLE, Type::POS, Type::ROT, Type::SCAL, Type::SPR_NAME, Type::SPR_SIZE, Type::SPR_COL,
      Type::AUDIO_MAXDISTANCE, Type::AUDIO_MINDISTANCE}},
};

TEST_P(ChangeRecord, OneChangePerDifferenceWithTheValuesOfNow) {
  const Obj before = Authored();
  Obj after = before;
  GetParam().change(after);
  const Info info(before, after);
  EXPECT_EQ(Types(info), GetParam().types);
  if (GetParam().types.empty()) {
    // Without differences the list is not created at all, so an unchanged object takes no room in
    // the record.
    EXPECT_FALSE(info.m_lstUpdates);  // nothing to store
    return;
  }
  EXPECT_EQ(info.m_strPath, "Obj/Lamp");
}

INSTANTIATE_TEST_SUITE_P(Table, ChangeRecord, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& i) { return std::string(i.param.name); });

TEST(ChangeRecordValues, TheyAreTheObjectsAsItIsNow) {
  const Obj before = Authored();
  Obj after = before;
  after.m_vPos.x += 0.01f;
  after.m_strSprName.reset();
  after.m_bIsEnable = false;
  const Info info(before, after);
  ASSERT_EQ(Types(info), (std::vector<Type>{Type::ENABLE, Type::POS, Type::SPR_NAME}));
  const auto& u = *info.m_lstUpdates;
  // A switch is stored as a number, 0 for off.
  EXPECT_EQ(u[0].m_aryVal, (std::vector<float>{0.0f}));
  // Only x moved, but all three coordinates are stored, so the position can be put back without
  // knowing the old one.
  EXPECT_EQ(u[1].m_aryVal, (std::vector<float>{after.m_vPos.x, 2.0f, 3.0f}));
  EXPECT_FALSE(u[2].m_strVal);  // the sprite is gone: a change without text
  EXPECT_FALSE(u[2].m_aryVal);
}

// Builds n objects named Obj/Thing0 upwards, all shifted by dx along x. Each call makes its own
// objects, so editing one placement leaves the other alone.
scr_03_96_StgPlacementObjMng Store(int n, float dx) {
  scr_03_96_StgPlacementObjMng s;
  for (int i = 0; i < n; ++i) {
    auto o = std::make_shared<Obj>(Authored("Obj/Thing" + std::to_string(i)));
    o->m_vPos.x += dx;
    s.m_lstInfos.push_back(o);
  }
  return s;
}

TEST(ChangePairing, DestroyingTheFirstOfFiveKeepsTheOtherFoursChanges) {
  const scr_03_96_StgPlacementObjMng before = Store(5, 0.0f);
  scr_03_96_StgPlacementObjMng after = Store(5, 1.0f);
  // From here the two lists are out of step by one. Pairing by position would compare Thing0 with
  // Thing1; pairing by path gives Thing1 to Thing4 their own changes and the destroyed Thing0
  // none.
  after.m_lstInfos.erase(after.m_lstInfos.begin());  // the first object is gone
  scr_03_91_StgPlaceObjUpdateMng changes;
  changes.AddChanges(before, after);
  ASSERT_EQ(changes.m_lstInfos.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(changes.m_lstInfos[static_cast<size_t>(i)].m_strPath, "Obj/Thing" + std::to_string(i + 1));
}

TEST(ChangePairing, EntriesInAnotherOrderAreStillPairedByPath) {
  const scr_03_96_StgPlacementObjMng before = Store(3, 0.0f);
  scr_03_96_StgPlacementObjMng after = Store(3, 0.0f);
  std::reverse(after.m_lstInfos.begin(), after.m_lstInfos.end());
  // After the reversal the first entry is Thing2. It alone was changed, so a second record would
  // mean that the wrong objects were compared.
  after.m_lstInfos[0]->m_vPos.y = 9.0f;  // Thing2
  scr_03_91_StgPlaceObjUpdateMng changes;
  changes.AddChanges(before, after);
  ASSERT_EQ(changes.m_lstInfos.size(), 1u);
  EXPECT_EQ(changes.m_lstInfos[0].m_strPath, "Obj/Thing2");
}

TEST(ChangePairing, TheLastCurrentEntryOfAPathIsTheOneCompared) {
  const scr_03_96_StgPlacementObjMng before = Store(1, 0.0f);
  scr_03_96_StgPlacementObjMng after = Store(1, 5.0f);
  // The path now appears twice, first moved by 5 and then unchanged. The empty result shows that
  // the later entry replaces the earlier one instead of being compared as well.
  after.m_lstInfos.push_back(std::make_shared<Obj>(Authored("Obj/Thing0")));  // unchanged, last
  scr_03_91_StgPlaceObjUpdateMng changes;
  changes.AddChanges(before, after);
  EXPECT_TRUE(changes.m_lstInfos.empty());
}

// A puzzle that hands over one save record.
struct SavingPuzzle : fieldtest::TestPuzzle {
  std::shared_ptr<scr_03_95_PzlAddProc_SaveDataBaseCtrl> SaveData() override {
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_strPath = "Obj/Puzzle";
    r->m_lstIntVal = {7};
    return r;
  }
};

class StageRecord : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    owner = engine::Node::Create("GameDataInfo")->Add<scr_GameDataInfo>();
    // The hub and the test share this manager. It is put in place before the stage loads, so the
    // load works with a hub that already has it.
    hub->m_pSaveDataMngCtrl = mng = std::make_shared<Mng>(hub.Get());
    LoadStage();
    stage->Stage = Hub::eFieldStageID::_02;
    // The hub keeps ownership of the quest manager; this plain pointer is valid only as long as
    // the hub holds it.
    q = hub->m_pQueStepMngCtrl.get();
  }
  bool Traced(const std::string& tail) const { return fieldtest::TraceHas(trace, tail); }

  std::vector<std::string> trace;
  engine::Ref<scr_GameDataInfo> owner;
  std::shared_ptr<Mng> mng;
  Q* q = nullptr;
};

TEST_F(StageRecord, TheRecordInUseIsTheOwnersSlotObject) {
  // The load answers whether the slot was being played. A fresh slot gives false, but its record
  // is still taken into use.
  EXPECT_FALSE(mng->LoadStageSaveData(Mng::eFieldSTAGE::_02));
  EXPECT_EQ(mng->m_pStgSaveData, owner->_order_field_GetFieldSaveData(1));
  // Indices are one below the ids: _02 with extra stage _03 is slot 1, 2. Marking it as played is
  // what makes the next load return true.
  owner->_order_omake_GetFieldSaveData(1, 2)->m_IsPlaying = true;
  EXPECT_TRUE(mng->LoadStageSaveData(Mng::eFieldSTAGE::_02, Mng::eFieldExStageID::_03));
  EXPECT_EQ(mng->m_pStgSaveData, owner->_order_omake_GetFieldSaveData(1, 2));
  EXPECT_EQ(mng->m_eExStageID, Mng::eFieldExStageID::_03);
  mng->CreateNewStageSaveData(Mng::eFieldSTAGE::_03);
  // A new record stays apart from the owner's slot until it is stored, so creating one does not
  // yet overwrite the old play. It also drops the extra stage chosen before.
  EXPECT_NE(mng->m_pStgSaveData, owner->_order_field_GetFieldSaveData(2));
  EXPECT_EQ(mng->m_eExStageID, Mng::eFieldExStageID::_NONE);
}

TEST_F(StageRecord, WithoutAnOwnerLoadingMakesAFreshRecordAndStoringDoesNothing) {
  engine::Destroy(owner->node());
  // The frame lets the destruction take effect; the next line makes sure that the static reference
  // is cleared before the manager is used.
  RunFrames(1);
  ASSERT_FALSE(scr_GameDataInfo::refacc);
  EXPECT_FALSE(mng->LoadStageSaveData(Mng::eFieldSTAGE::_02));
  ASSERT_TRUE(mng->m_pStgSaveData);
  mng->SaveStageSaveData();
  // The play mark is set as part of storing. With no owner to store into, the record must stay
  // unmarked and nothing is traced.
  EXPECT_FALSE(mng->m_pStgSaveData->m_IsPlaying);
  EXPECT_FALSE(Traced("record saved stage 1 ex -1 sub 0 playing 1"));
}

TEST_F(StageRecord, TheSnapshotTakesTheFieldAndKeepsOtherSubStages) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  Info kept;
  kept.AddUpdate("Obj/Door", Type::ENABLE, std::vector<float>{0});
  // The same change is put into sub-stages 2 and 3. The snapshot is taken in 3, so one copy must
  // be replaced and the other must survive.
  rec->m_aryStgPlaceObjeUpdateMng[2]->AddPlaceUpdateInfo(kept);
  rec->m_aryStgPlaceObjeUpdateMng[3]->AddPlaceUpdateInfo(kept);
  // Const access only looks at the holder, so taking its address does not count as a write. The
  // same address after the snapshot proves that sub-stage 2 was left untouched, not merely rebuilt
  // with equal content.
  const scr_03_91_StgPlaceObjUpdateMng* keptHolder = std::as_const(rec->m_aryStgPlaceObjeUpdateMng[2]).get();
  stage->SubStage = Sub::_03;
  stage->m_lstPzlAddProcs = {engine::Node::Create("Puzzle")->Add<SavingPuzzle>()};
  q->LoadMainQueStep(T::NO_3, Q::MAIN_Q_STEP::STEP_04);
  // The third mask belongs to NO_3, the quest whose step was just loaded; 6 has bits 1 and 2 set.
  q->SetSubStepFlag({0, 0, 6, 0, 0});
  q->UpdateSubStageMax(Sub::_03);
  hub->m_pCharCtrl->node()->SetPosition({4, 0, -2});
  hub->m_pPigMngCtrl->AddGetPig(5);

  // Called directly, the snapshot is taken at once, with no request and no frame in between.
  mng->ExecSaveData();
  EXPECT_EQ(rec->m_stStage.m_eSubStageID, Sub::_03);
  EXPECT_EQ(rec->m_stStep.m_aryMainQueStep[2], Q::MAIN_Q_STEP::STEP_04);
  EXPECT_EQ(rec->m_stStep.m_arySubStepFlags[2], 6);
  EXPECT_EQ(rec->m_stStep.m_eSubStageMax, Sub::_03);
  EXPECT_EQ(rec->m_stChar.m_vPos, engine::Vec3(4, 0, -2));
  // One pigment of index 5 was added, so its count in the record is 1.
  EXPECT_EQ(rec->m_data_TempPigments[5], 1);
  ASSERT_EQ(rec->m_aryStgPzlSaveDataMng[3]->m_lstPzlSaveDatas.size(), 1u);
  EXPECT_EQ(rec->m_aryStgPzlSaveDataMng[3]->m_lstPzlSaveDatas[0].m_lstIntVal, (std::vector<int32_t>{7}));
  // Sub-stage 3's changes are taken anew (nothing has changed); sub-stage 2's stay.
  EXPECT_TRUE(rec->m_aryStgPlaceObjeUpdateMng[3]->m_lstInfos.empty());
  ASSERT_EQ(rec->m_aryStgPlaceObjeUpdateMng[2]->m_lstInfos.size(), 1u);
  EXPECT_EQ(std::as_const(rec->m_aryStgPlaceObjeUpdateMng[2]).get(), keptHolder);
  EXPECT_TRUE(engine::record::Same(rec->m_aryStgPlaceObjeUpdateMng[2]->m_lstInfos[0], kept));
  EXPECT_EQ(mng->GetStagePlaceInfos(Sub::_02).size(), 1u);
  EXPECT_EQ(mng->GetLoadSubStageNo(), Sub::_03);
  EXPECT_EQ(mng->GetCharPos(), engine::Vec3(4, 0, -2));
}

// The stage load shares the record's puzzle entries: a write to the record after that
// leaves what the load was handed as it was.
TEST_F(StageRecord, PuzzleRecordsHandedToALoadKeepTheirValuesWhenTheRecordIsWrittenAfter) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  scr_03_95_PzlAddProc_SaveDataBaseCtrl saved;
  saved.m_strPath = "Obj/Puzzle";
  saved.m_lstIntVal = {1, 2};
  rec->m_aryStgPzlSaveDataMng[1]->m_lstPzlSaveDatas.push_back(saved);
  const auto handed = mng->GetStagePzlSaveData(Sub::_01);
  ASSERT_EQ(handed.size(), 1u);
  // The address is the record's own entry: the load is handed a shared object, not a copy. The
  // values can therefore only stay apart if the later write separates them.
  EXPECT_EQ(handed[0].get(), &std::as_const(rec->m_aryStgPzlSaveDataMng[1])->m_lstPzlSaveDatas[0]);
  rec->m_aryStgPzlSaveDataMng[1]->m_lstPzlSaveDatas[0].m_lstIntVal[0] = 9;
  // Adding an entry may move the list's storage. What was handed out must survive that too, as a
  // load may still be reading it.
  rec->m_aryStgPzlSaveDataMng[1]->m_lstPzlSaveDatas.push_back(saved);
  EXPECT_EQ(handed[0]->m_strPath, "Obj/Puzzle");
  EXPECT_EQ(handed[0]->m_lstIntVal, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(rec->m_aryStgPzlSaveDataMng[1]->m_lstPzlSaveDatas[0].m_lstIntVal[0], 9);
}

TEST_F(StageRecord, ASubStepSetAfterASnapshotIsInTheOwnersRecordAtOnce) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  mng->ExecSaveData();
  // CAT is the fifth mask, index 4, and flag 3 is bit 3, so the value is 1 << 3 = 8. No second
  // snapshot is taken, so the quest manager must be writing into the record's own masks.
  q->SetSubStepFlagON(T::CAT, 3);
  EXPECT_EQ(owner->_order_field_GetFieldSaveData(1)->m_stStep.m_arySubStepFlags[4], 8);
  q->SetSubStepFlagOFF(T::CAT, 3);
  EXPECT_EQ(owner->_order_field_GetFieldSaveData(1)->m_stStep.m_arySubStepFlags[4], 0);
}

TEST_F(StageRecord, RequestsAreRefusedInTheTutorialWithoutAStageAndDuringARestore) {
  // The first request is accepted, which shows that the refusals below come from the condition
  // each one sets up and not from the fixture.
  mng->ReqSaveData();
  EXPECT_TRUE(mng->m_bReqSaveData);
  // The flag is cleared by hand because a refused request leaves it as it was; a leftover true
  // would look like an accepted request.
  mng->m_bReqSaveData = false;
  stage->Stage = Hub::eFieldStageID::_Tutorial;
  mng->ReqSaveData();
  EXPECT_FALSE(mng->m_bReqSaveData);
  // A normal stage is set again, so that only the restore flag can refuse the next request.
  stage->Stage = Hub::eFieldStageID::_09;
  mng->m_bRefSaveData = true;
  mng->ReqSaveData();
  EXPECT_FALSE(mng->m_bReqSaveData);
  mng->m_bRefSaveData = false;
  hub->m_pStageMngCtrl = nullptr;
  mng->ReqSaveData();
  EXPECT_FALSE(mng->m_bReqSaveData);
}

TEST_F(StageRecord, ASaveAskedWhileASequencePlaysIsServedOnTheFirstFrameAfterIt) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  stage->SubStage = Sub::_01;
  // While the sequence is busy the request stays pending and the record keeps its old sub-stage.
  // One free frame is then enough to serve it.
  evseq->busy = true;
  mng->ReqSaveData();
  RunFrames(3);
  EXPECT_TRUE(mng->m_bReqSaveData);
  // The record still holds sub-stage 0 although the field is in 1, so nothing was taken early.
  EXPECT_EQ(mng->m_pStgSaveData->m_stStage.m_eSubStageID, Sub::_00);
  evseq->busy = false;
  RunFrames(1);
  EXPECT_FALSE(mng->m_bReqSaveData);
  EXPECT_EQ(mng->m_pStgSaveData->m_stStage.m_eSubStageID, Sub::_01);
}

TEST_F(StageRecord, StoringMarksThePlayPutsTheRecordInItsSlotAndSavesTheWhole) {
  mng->CreateNewStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  mng->SaveStageSaveData();
  EXPECT_TRUE(rec->m_IsPlaying);
  // Storing puts the record itself into the slot rather than a copy, so later changes to it are
  // changes to the owner's data.
  EXPECT_EQ(owner->_order_field_GetFieldSaveData(1), rec);
  EXPECT_TRUE(owner->_order_field_IsPlaying(1));
  EXPECT_TRUE(Traced("field record saved stage 1 ex -1 sub 0 playing 1"));
  // An extra stage goes to its own table: _03 with extra stage _01 is slot 2, 0, and the trace
  // names both indices.
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_03, Mng::eFieldExStageID::_01);
  mng->SaveStageSaveData();
  EXPECT_TRUE(owner->_order_omake_IsPlaying(2, 0));
  EXPECT_TRUE(Traced("field record saved stage 2 ex 0 sub 0 playing 1"));
  // Clearing works on the record in use, here the extra stage's, and takes away its play mark.
  mng->ClearStageSaveData();
  EXPECT_FALSE(owner->_order_omake_IsPlaying(2, 0));
}

TEST_F(StageRecord, ARestoreGivesBackStepsMasksAndTheHighestSubStageAndAsksNoSave) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  // The saved state is written straight into the record, so that what the quest manager reports
  // afterwards can only come from the restore.
  rec->m_stStage.m_eSubStageID = Sub::_02;
  rec->m_stStep.m_aryMainQueStep = {Q::MAIN_Q_STEP::STEP_01, Q::MAIN_Q_STEP::STEP_02, Q::MAIN_Q_STEP::STEP_00,
                                    Q::MAIN_Q_STEP::STEP_00, Q::MAIN_Q_STEP::STEP_05};
  rec->m_stStep.m_arySubStepFlags = {1, 0, 0, 0, 16};
  // The highest sub-stage reached, 4, differs from the current one, 2, so mixing the two up would
  // show.
  rec->m_stStep.m_eSubStageMax = Sub::_04;
  rec->m_stChar.m_vPos = {1, 0, 1};
  mng->RefSaveFieldData();
  // Setting steps during a restore must not lead to a save of a half-restored field. The guard
  // flag has to be down again at the end, or later requests would be refused.
  EXPECT_FALSE(mng->m_bReqSaveData);
  EXPECT_FALSE(mng->m_bRefSaveData);
  EXPECT_EQ(q->GetMainQueStep(T::NO_2), Q::MAIN_Q_STEP::STEP_02);
  EXPECT_EQ(q->GetMainQueStep(T::CAT), Q::MAIN_Q_STEP::STEP_05);
  EXPECT_EQ(q->GetSubStepFlag(T::CAT), 16);
  EXPECT_EQ(q->GetSubStageMax(), Sub::_04);
  EXPECT_EQ(mng->GetCharPos(), engine::Vec3(1, 0, 1));
  EXPECT_EQ(mng->GetLoadSubStageNo(), Sub::_02);
  EXPECT_TRUE(Traced("field record restored stage 1 ex -1 sub 2"));
  q->SetSubStepFlagON(T::NO_1, 1);  // the restored masks and the record's are one
  // The restored mask was 1, and switching on flag 1 adds 2, giving 3 in the record without a
  // snapshot.
  EXPECT_EQ(rec->m_stStep.m_arySubStepFlags[0], 3);
}

TEST_F(StageRecord, AStageWithoutPuzzlesSavesAnEmptyListAndAnInactivePuzzleIsSavedLikeAnyOther) {
  mng->LoadStageSaveData(Mng::eFieldSTAGE::_02);
  auto rec = mng->m_pStgSaveData;
  // A leftover entry shows that the snapshot replaces the list: a stage without puzzles must empty
  // it, not leave old data behind.
  rec->m_aryStgPzlSaveDataMng[0]->m_lstPzlSaveDatas.emplace_back();
  mng->ExecSaveData();
  EXPECT_TRUE(rec->m_aryStgPzlSaveDataMng[0]->m_lstPzlSaveDatas.empty());
  // The saved path is built from the parents' names, so Off below Obj is filed as Obj/Off. A
  // restore needs that path to find the puzzle again.
  engine::Node* off = engine::Node::Create("Off", engine::Node::Create("Obj"));
  // The object is switched off before the puzzle is added. It must still be saved, or its progress
  // would be lost whenever it happens to be hidden.
  off->Activate(false);
  auto* puzzle = off->Add<fieldtest::TestPuzzle>().Get();
  puzzle->values = {3, 1, 4};
  stage->m_lstPzlAddProcs = {puzzle};
  mng->ExecSaveData();
  ASSERT_EQ(rec->m_aryStgPzlSaveDataMng[0]->m_lstPzlSaveDatas.size(), 1u);
  EXPECT_EQ(rec->m_aryStgPzlSaveDataMng[0]->m_lstPzlSaveDatas[0].m_strPath, "Obj/Off");
  EXPECT_EQ(rec->m_aryStgPzlSaveDataMng[0]->m_lstPzlSaveDatas[0].m_lstIntVal, (std::vector<int32_t>{3, 1, 4}));
}

}  // namespace
}  // namespace fieldtest
