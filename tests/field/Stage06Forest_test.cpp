// The forest maze on a maze built in code: the fresh layout, the gate looks, the closing
// gate, the route window and its step gate, the key table, the fade order with a request
// during a change, the passage while busy, reload placement and the record check.
#include <gtest/gtest.h>

#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "platform/core/Find.h"
#include "platform/physics3d/Collider3D.h"
#include "framework/zorvUtilSoundManager.h"
#include "tests/field/Stage06ForestFixture.h"
#include "tests/platform/storage/StorageTestUtil.h"

namespace fieldtest {
namespace {

using ForestMaze = ForestTest;

TEST_F(ForestMaze, AFreshMazeShowsMapOneWithTheRedKeyReadyAndTheCharacterAtTheStart) {
  // The character is moved away first, so its position after Init can match the start only because
  // Init put it there.
  hub->m_pCharCtrl->node()->SetPosition({9.0f, 0.0f, 9.0f});
  m->Init(hub.Get());
  EXPECT_EQ(m->m_eNowMapID, Map::_01);
  EXPECT_TRUE(m->IsReleaseKeyBox(K::A_RED));
  EXPECT_FALSE(m->IsGetKey(K::A_RED));
  EXPECT_EQ(m->m_lstRootPzlRootIDs, (std::vector<C>{C::_01_ARIES}));
  EXPECT_EQ(CharAt(), start->Position());
  const std::vector<int> saved = Saved();
  // The length is 46 plus the number of route entries at index 3. A fresh maze has one entry,
  // _01_ARIES, stored as 0 at index 4, which makes 47. The released keys follow as a bit set,
  // where 1 is red alone, and the last 39 values are the grid, with -1 for none.
  ASSERT_EQ(saved.size(), 47u);
  EXPECT_EQ(std::vector<int>(saved.begin(), saved.begin() + 8), (std::vector<int>{0, 0 /*L*/, 0, 1, 0, 1, 0, 0}));
  EXPECT_EQ(std::vector<int>(saved.begin() + 8, saved.end()), std::vector<int>(39, -1));
  EXPECT_EQ(Forest(), (std::vector<std::string>{"field forest map _01 gate NONE"}));
}

TEST_F(ForestMaze, GateLooksFollowLockKeyAndDestinationAndGateLOfMapOneNeverShowsItsIcon) {
  Gate(Map::_01, G::L, Map::_02, G::C, K::A_RED);
  Gate(Map::_01, G::C, Map::NONE, G::NONE);
  Gate(Map::_02, G::L, Map::_03, G::C, K::B_BLUE);
  Gate(Map::_02, G::C, Map::_01, G::C);
  m->Init(hub.Get());
  // The infos are held by reference and stand in the order L, C, R. The same three gate objects
  // are redrawn for whichever map is current, so l and c show _02 after the change below.
  const auto& l = m->ArrayGateInfos[0];
  const auto& c = m->ArrayGateInfos[1];
  const auto& r = m->ArrayGateInfos[2];
  // _01: L locked without its icon area, C closed and lockless, R a wall.
  EXPECT_TRUE(On(l.CloseObject) && On(l.LockONObject) && !On(l.OpenObject));
  // This is the exception: the same gate L, locked in the same way on _02, does show its icon area
  // further down.
  EXPECT_FALSE(On(l.ActIconAreaObject));
  EXPECT_TRUE(On(c.CloseObject) && !On(c.LockONObject) && !On(c.OpenObject) && !On(c.ActIconAreaObject));
  // No link was set up for gate R of _01, so a wall takes its place. C differs in that it has a
  // link whose destination is NONE, which gives a closed gate.
  EXPECT_TRUE(On(r.WallObject) && !On(r.GateObject));
  Change(Map::_02, G::C);
  EXPECT_TRUE(On(l.LockONObject) && On(l.ActIconAreaObject));
  EXPECT_TRUE(On(c.OpenObject) && On(c.LockOFFObject) && !On(c.CloseObject));
  // Bit 1 stands for B_BLUE, the key that gate L of _02 asks for. Setting the flag does not touch
  // the gate objects, so the map is changed to itself to have the looks worked out again.
  m->m_iUseKeyFLAG = 1 << 1;
  Change(Map::_02, G::C);
  EXPECT_TRUE(On(l.OpenObject) && !On(l.LockONObject) && !On(l.ActIconAreaObject));
}

TEST_F(ForestMaze, ArrivingThroughAClosedGatePlaysItsSequenceAndOneSoundButNoSoundOnAReload) {
  engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
  auto snd = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
  hub->SoundMngCtrl = snd;
  snd->Init(hub.Get());
  Gate(Map::_01, G::C, Map::_02, G::R);
  Gate(Map::_02, G::R, Map::NONE, G::NONE);
  m->Init(hub.Get());
  // Requests left from Init are cleared, so the comparison below sees what the change itself asked
  // for.
  queue->reqs.clear();
  Change(Map::_02, G::R);
  EXPECT_EQ(Played(), (std::vector<std::string>{"close_R"}));
  EXPECT_TRUE(snd->IsPlaySE(se));
  // A reload at that gate: the sequence again, no sound.
  auto quiet = std::make_shared<scr_03_91_FieldSoundMngCtrl>();
  // The first sound controller has already played the closing sound. A second one that starts
  // silent is needed to tell whether the reload plays it too.
  hub->SoundMngCtrl = quiet;
  quiet->Init(hub.Get());
  // The record is taken while _02 is current, so the gate is the one value to edit; 2 is R in the
  // order L, C, R. Init then puts the maze back to its fresh state before the record is applied.
  auto record = m->SaveData();
  record->m_lstIntVal[1] = 2;  // saved arrival gate R
  m->Init(hub.Get());
  queue->reqs.clear();
  m->LoadData(record);
  m->RefLoadData();
  EXPECT_EQ(Played(), (std::vector<std::string>{"close_R"}));
  EXPECT_FALSE(quiet->IsPlaySE(se));
}

// The judgement compares the latest maps with the route, as many as the route has. In the third
// row the maps are _01 _03 _02 _03 _04; the last three equal the route, so the detour at the
// beginning does no harm. In the fourth row one map too many moves the window on to _03 _04 _05,
// which fails.
TEST_F(ForestMaze, TheRouteIsJudgedOverAWindowOfItsLengthAndRouteTwoOnlyFromStepSeven) {
  struct Row {
    int puzzle;
    std::vector<int> walk;  // maps reached after _01
    Step step;
    bool correct;
  };
  // The walk numbers are the values of the map enum, which start at zero: 1 is _02, 2 is _03. The
  // last two rows differ in nothing but the quest step, so that alone decides their result.
  const Row rows[] = {
      {0, {1, 2, 3}, Step::STEP_00, true},       // window [_02 _03 _04] after _01 dropped
      {0, {1, 2}, Step::STEP_00, false},         // [_01 _02 _03]
      {0, {2, 1, 2, 3}, Step::STEP_00, true},    // A B C D judges B C D
      {0, {1, 2, 3, 4}, Step::STEP_00, false},
      {2, {1, 2, 3}, Step::STEP_06, false},      // walked exactly, below step 7
      {2, {1, 2, 3}, Step::STEP_07, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.puzzle << " walk of " << r.walk.size());
    Route(r.puzzle, {C::_02_TAURUS, C::_03_GEMINI, C::_04_CANCER});
    m->Init(hub.Get());
    // This selects which route is judged. The walk then needs _01 entered by hand as the map it
    // sets out from, since AddMapID is called directly and no map change takes place.
    m->RootPzl_Reset(static_cast<M::eROOT_PZL_ID>(r.puzzle));
    m->RootPzl_AddMapID(Map::_01);
    Quests().LoadMainQueStep(Type::NO_3, r.step);
    for (int map : r.walk) m->RootPzl_AddMapID(static_cast<Map>(map));
    EXPECT_EQ(m->RootPzl_IsCorrect(), r.correct);
  }
}

TEST_F(ForestMaze, TheKeyTableAndThePurpleKeyWithoutACompartment) {
  struct Row {
    int item;
    K key;
    Step step;
  };
  // The codes do not follow the order of the keys: 41 is blue while 44 is red. Code 45 lies inside
  // the run but has no key, and 0 and 47 lie outside it, so these three give NONE for both
  // lookups.
  const Row rows[] = {{41, K::B_BLUE, Step::STEP_03}, {42, K::D_GRE, Step::STEP_09}, {43, K::E_PUR, Step::STEP_11},
                      {44, K::A_RED, Step::STEP_01},  {45, K::NONE, Step::NONE},     {46, K::C_YEL, Step::STEP_05},
                      {0, K::NONE, Step::NONE},       {47, K::NONE, Step::NONE}};
  for (const Row& r : rows) {
    EXPECT_EQ(M::GetKeyIdFromItemCode(r.item), r.key) << r.item;
    EXPECT_EQ(M::GetUseGateKeyArchiveStep(r.item), r.step) << r.item;
  }
  m->Init(hub.Get());
  const auto shown = [&] {
    std::vector<bool> out;
    for (const auto& box : m->ArrayKeyBoxInfos) out.push_back(On(box.CoverObject));
    return out;
  };
  const std::vector<bool> before = shown();
  // Code 43 is the purple key, whose bit is 4. Both flag sets must record it although no key box
  // shows it, and code 45, which has no key, must leave the flags alone.
  m->ReleaseKeyBox(43);
  m->GetKey(43);
  m->ReleaseKeyBox(45);
  // Bit 0 is the red key that Init releases, so the expected value is 1 + 16 = 17. The set of keys
  // taken holds the purple bit alone.
  EXPECT_EQ(m->m_iReleaseKeyFLAG, (1 << 0) | (1 << 4));
  EXPECT_EQ(m->m_iGetKeyFLAG, 1 << 4);
  EXPECT_EQ(shown(), before);
}

TEST_F(ForestMaze, AChangeRebuildsAtTheFadeOutEndAndARequestDuringItEndsWithOneJudgement) {
  // The route has two maps. After the first change the window is _01 _02 and does not match; after
  // the passage it is _02 _03 and does.
  Route(0, {C::_02_TAURUS, C::_03_GEMINI});
  m->Init(hub.Get());
  // The request marks the change as running and pauses the movement at once, but the map itself
  // stays _01 until the fade out has ended, which the loop below measures.
  m->ReqMapChage(Map::_02, G::C);
  EXPECT_TRUE(m->IsMapChange());
  EXPECT_TRUE(hub->IsPlaySequence());
  EXPECT_TRUE(hub->m_bCharMovePause);
  int frames = 0;
  // The limit of 20 frames keeps the test from hanging if the map never changes.
  while (m->m_eNowMapID != Map::_02 && frames < 20) {
    RunFrames(1);
    ++frames;
  }
  // Five alpha steps of 0.2 out, the end on the next step; the check is released there.
  EXPECT_GE(frames, 6);
  EXPECT_LE(frames, 7);
  EXPECT_TRUE(m->m_pFadeWaitCheckI->m_IsCheckOK);
  zorvFadeControl* fade = engine::FindFirst<zorvFadeControl>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->m_CtrlStatus, 16);
  RunFrames(1);
  EXPECT_EQ(fade->m_CtrlStatus, 32);
  // A passage (the track's clip) while the change runs starts a second fade.
  Gate(Map::_02, G::R, Map::_03, G::L);
  // Gate R of _02 got its destination after the map was already rebuilt, so the passage has to
  // look the link up at the moment it is called.
  m->OnCallTriggerEnterMoveObj(G::R);
  RunUntilIdle();
  EXPECT_FALSE(m->IsMapChange());
  EXPECT_EQ(m->m_eNowMapID, Map::_03);
  const auto forest = Forest();
  // Two fades end during this run, but the finished route must be judged once. A second judgement
  // would add another line here and request the sequence again.
  EXPECT_EQ(std::count(forest.begin(), forest.end(), "field forest route _00 correct"), 1);
  EXPECT_EQ(Played(), (std::vector<std::string>{"correct_0"}));
  // The route's correct sequence holds the movement until its chain ends.
  EXPECT_TRUE(m->RootPzl_IsPlayReleaseEvent());
}

TEST_F(ForestMaze, WithoutACorrectRouteTheChangeEndsWithMovementResumed) {
  m->Init(hub.Get());
  Change(Map::_02, G::C);
  EXPECT_FALSE(hub->m_bCharMovePause);
  EXPECT_FALSE(hub->IsPlaySequence());
  // The change asked for gate C. Once it is over the requested gate is back at L, so a later
  // change or save does not see the old request.
  EXPECT_EQ(m->m_eReqDstGateID, G::L);
}

TEST_F(ForestMaze, ASaveAskedDuringAChangeOrAReleaseIsWrittenWhenItEnds) {
  m->Init(hub.Get());
  m->ReqMapChage(Map::_02, G::C);
  mng->ReqSaveData();
  // Three frames are fewer than the six that the fade out needs at least, so the change is still
  // running and the request has to stay pending.
  RunFrames(3);
  EXPECT_TRUE(mng->m_bReqSaveData);
  RunUntilIdle();
  // The pending save is looked at again in a later frame, so one more frame is run after the maze
  // has become idle.
  RunFrames(1);
  EXPECT_FALSE(mng->m_bReqSaveData);
  // The flag of a running key release is set and cleared by hand, which tests this second reason
  // to hold a save back without playing a sequence.
  m->m_bPzlExecRelKeyEv = true;
  mng->ReqSaveData();
  RunFrames(3);
  EXPECT_TRUE(mng->m_bReqSaveData);
  m->m_bPzlExecRelKeyEv = false;
  RunFrames(1);
  EXPECT_FALSE(mng->m_bReqSaveData);
}

TEST_F(ForestMaze, APassageBegunWhileBusyIsNotTakenUpAfterwards) {
  Gate(Map::_01, G::C, Map::_02, G::C);
  m->Init(hub.Get());
  auto* pass = Obj("pass_C")->Add<scr_03_06_PhtmForst_MapMoveObjCtrl>().Get();
  pass->GateID = 1;
  RunFrames(1);
  auto chara = Obj("Chara")->Add<engine::physics3d::BoxCollider3D>();
  chara->node()->SetTag("Field_Chara");
  queue->busy = true;
  // An overlap that begins while the queue is busy is dropped and not remembered. The frames after
  // the queue is free again show that nothing was kept; it takes a new overlap to start the
  // change.
  pass->OnOverlapBegin(*chara);
  EXPECT_FALSE(m->IsMapChange());
  queue->busy = false;
  RunFrames(3);
  EXPECT_FALSE(m->IsMapChange());
  pass->OnOverlapBegin(*chara);
  EXPECT_TRUE(m->IsMapChange());
  EXPECT_EQ(m->m_eReqChangeMapID, Map::_02);
}

TEST_F(ForestMaze, TheCorrectRouteReturnsToMapOneReleasesTheKeyAndGoesBack) {
  // A route of one map is finished by a single change. Clearing the list after Init removes the
  // _01 entry, so the walk consists of _02 alone.
  Route(0, {C::_02_TAURUS});
  Route(1, {C::_05_LEO, C::_06_VIRGO});
  m->Init(hub.Get());
  m->m_lstRootPzlRootIDs.clear();
  Change(Map::_02, G::R);
  ASSERT_EQ(Played(), (std::vector<std::string>{"correct_0"}));
  // The end of the correct sequence starts the trip to _01, where the release is shown with the
  // character switched off. The end of the release sequence then moves the quest step on, releases
  // the blue key, selects route 1 and starts the way back.
  Finish("correct_0");
  RunUntilIdle();
  EXPECT_EQ(m->m_eNowMapID, Map::_01);
  EXPECT_FALSE(hub->m_pCharCtrl->node()->IsOwnActive());
  ASSERT_EQ(Played().back(), "release_0");
  EXPECT_TRUE(hub->IsPlaySequence());
  Finish("release_0");
  EXPECT_EQ(Quests().GetMainQueStep(Type::NO_3), Step::STEP_02);
  EXPECT_TRUE(m->IsReleaseKeyBox(K::B_BLUE));
  EXPECT_EQ(m->m_eExecRootPzlID, M::eROOT_PZL_ID::_01);
  RunUntilIdle();
  EXPECT_EQ(m->m_eNowMapID, Map::_02);
  EXPECT_TRUE(hub->m_pCharCtrl->node()->IsOwnActive());
  // The way back ends at gate R, index 2, where the character had arrived before the trip.
  EXPECT_EQ(CharAt(), m->ArrayGateInfos[2].CharaPlacePosObject->Position());
  EXPECT_FALSE(hub->IsPlaySequence());
  // The list holds _02 once and no _01, so the trip to show the release does not count as part of
  // the next walk.
  EXPECT_EQ(m->m_lstRootPzlRootIDs, (std::vector<C>{C::_02_TAURUS}));
}

TEST_F(ForestMaze, AReloadStandsAtGateLOrAtTheMapThirteenPlaceAndAddsNoRouteEntry) {
  for (Map saved : {Map::_05, Map::_13}) {
    SCOPED_TRACE(M::MapName(saved));
    m->Init(hub.Get());
    auto record = m->SaveData();
    record->m_lstIntVal[0] = static_cast<int>(saved);
    m->Init(hub.Get());
    m->LoadData(record);
    m->RefLoadData();
    EXPECT_EQ(m->m_eNowMapID, saved);
    EXPECT_EQ(CharAt(), saved == Map::_13 ? m->Map13CharStartPos->Position()
                                         : m->ArrayGateInfos[0].CharaPlacePosObject->Position());
    // The single entry comes from the record. Had the reload entered its map as a normal change
    // does, _05 or _13 would follow it.
    EXPECT_EQ(m->m_lstRootPzlRootIDs, (std::vector<C>{C::_01_ARIES}));
    EXPECT_EQ(On(m->Map13ReturnColObj), saved == Map::_13);
  }
}

TEST_F(ForestMaze, LeavingMapThirteenByAnyChangeUsesItsPlace) {
  m->Init(hub.Get());
  Change(Map::_13, G::C);
  EXPECT_EQ(CharAt(), m->ArrayGateInfos[1].CharaPlacePosObject->Position());
  // The change asks for gate R of _05, yet the character stands at the place of map _13. The
  // second departure asks for no gate at all and ends at the same place.
  Change(Map::_05, G::R);
  EXPECT_EQ(CharAt(), m->Map13CharStartPos->Position());
  Change(Map::_13, G::C);
  Change(Map::_01, G::NONE);
  EXPECT_EQ(CharAt(), m->Map13CharStartPos->Position());
}

TEST_F(ForestMaze, OnlyARecordOfTheFullLayoutWithValuesInRangeIsTaken) {
  Route(1, {C::_02_TAURUS, C::_03_GEMINI, C::_04_CANCER, C::_05_LEO});
  m->Init(hub.Get());
  const std::vector<int> fresh = Saved();
  // Each row starts from a copy of the fresh values and edits what it is about, so a refusal can
  // be put down to that edit.
  auto with = [&](auto edit) {
    std::vector<int> v = fresh;
    edit(v);
    return v;
  };
  struct Row {
    const char* what;
    std::vector<int> values;
    bool taken;
  };
  // The map runs from 0 to 12, so 13 is refused, and the key set has bits 0 to 4, at most 31, so
  // 32 is refused. Without a route entry the length drops to 46 and the key set moves from index 5
  // to 4, where 3 means red and blue.
  const Row rows[] = {
      {"cut to 46 with n 1", with([](auto& v) { v.pop_back(); }), false},
      {"n 9", with([](auto& v) { v[3] = 9; }), false},
      {"map 13", with([](auto& v) { v[0] = 13; }), false},
      {"grid entry 7", with([](auto& v) { v[20] = 7; }), false},
      {"key set 32", with([](auto& v) { v[5] = 32; }), false},
      {"46 with n 0 after a release", with([](auto& v) { v.erase(v.begin() + 3, v.begin() + 5); v.insert(v.begin() + 3, 0); v[4] = 3; }), true},
      {"grid entry 5 read as none", with([](auto& v) { v[0] = 4; v[20] = 5; }), true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    m->Init(hub.Get());
    auto record = m->SaveData();
    record->m_lstIntVal = r.values;
    engine::testing::LogCapture log;
    m->LoadData(record);
    m->RefLoadData();
    EXPECT_EQ(log.Count(engine::LogType::Warning), r.taken ? 0u : 1u);
    if (!r.taken) {
      // A refused record must leave no part of itself behind, so the values have to equal those of
      // a fresh maze.
      EXPECT_EQ(Saved(), fresh);
    }
  }
  // The taken ones as they read.
  m->Init(hub.Get());
  auto record = m->SaveData();
  record->m_lstIntVal = rows[6].values;
  m->LoadData(record);
  m->RefLoadData();
  EXPECT_EQ(m->m_eNowMapID, Map::_05);
  // The entry 5 does not cause a refusal but is replaced by -1, so the next save writes the
  // corrected value.
  EXPECT_EQ(Saved()[20], -1);
}

}  // namespace
}  // namespace fieldtest
