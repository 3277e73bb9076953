// The room's roaming character and cats: motion tables and the weighted pick, the hub
// character's spot, the idle minimum, walk or run by distance, freezing while hidden, cat
// placement by depth slot and free slot, the stand-up before a walk-off, and a seeded
// 20-minute run of a room's character and three cats.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/RegisterAll.h"
#include "content/home/RoomCharacters.h"
#include "home/scr_01_00_RoomCatControl.h"
#include "home/scr_01_00_RoomCharaControl.h"
#include "data/CharaSharedEnums.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controller.h"
#include "tests/home/RoomFixture.h"

namespace {
using namespace roomtest;
using Base = scr_01_00_RoomCharaBase;
using Chara = scr_01_00_RoomCharaControl;
using Cat = scr_01_00_RoomCatControl;
using Step = Base::eSTEP_LIST;
using Slot = Cat::ePRIORITY_LIST;

class RoomCharaTest : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    content::RegisterAll();
  }
  Room* Open(RoomId id) {
    Room* r = MakeRoom(Layout{}, id);
    EXPECT_TRUE(r);
    return r;
  }
  Chara* AddChara(Room* r) {
    r->CreateChara(engine::TemplateRef{content::kRoomCharaTemplate});
    return r->m_Chara.Get();
  }
  Cat* AddCat(Room* r, int tmpl, Slot slot) {
    const std::size_t before = r->m_CatList->size();
    r->CreateCat({engine::TemplateRef{content::RoomCatTemplate(tmpl)}, r->m_AtachRoomID, slot});
    return r->m_CatList->size() > before ? r->m_CatList->back().Get() : nullptr;
  }
  static float Yaw(const Base* c) { return c->node()->Euler().y; }
};

class RoomCharaControl : public RoomCharaTest {};
class RoomCatControl : public RoomCharaTest {};

TEST_F(RoomCharaControl, TablesAndThePick) {
  Chara probe;
  EXPECT_EQ(probe.m_MotionProbability(), 1050);
  EXPECT_EQ(Base::m_CharaMotionDataInfoTable[11].m_CharaMotionId, Base::eCharaMotionID::_11_SLEEP);
  EXPECT_EQ(Base::m_CharaMotionDataInfoTable[10].m_AppearanceProbability, 0);
  struct Row {
    std::vector<int> weights;
    int r, row;
  };
  const Row rows[] = {
      {{0, 100, 100, 40, 100}, 0, 0},  // r = 0 takes row 0 though its weight is 0
      {{0, 100, 100, 40, 100}, 1, 1},   {{0, 100, 100, 40, 100}, 100, 1},  // the running sum equal to r
      {{0, 100, 100, 40, 100}, 101, 2}, {{0, 100, 100, 40, 100}, 339, 4},
      {{100, 100}, 250, -1},
  };
  for (const Row& r : rows) EXPECT_EQ(Base::WeightedPick(r.weights, r.r), r.row) << r.r;
}

// The home's motion ids and the field's idle motions are the same "iIdlePtn" values; each
// enters its own motion from the standing idle.
TEST_F(RoomCharaControl, BothIdleNamesDriveTheSharedAnimator) {
  Room* room = Open(RoomId::No101);
  Chara* c = AddChara(room);
  RunFrames(2);
  auto* a = c->m_Animator.Get();
  ASSERT_TRUE(a);
  for (int i = 1; i < 12; ++i) {
    const auto home = static_cast<Base::eCharaMotionID>(i);
    const auto field = static_cast<scr_03_92_FieldCharaCtrl_eIDOLING_MOTION>(i);
    SCOPED_TRACE(std::string(engine::EnumName(home)) + " / " + std::string(engine::EnumName(field)));
    c->m_eNowStep = Step::NONE;  // the machine holds still
    a->ResetStates();
    RunFrames(1);
    a->Set("iIdlePtn", i);
    ASSERT_TRUE(RunUntil([&] { return a->Current(0).Is("Idle_" + std::string(engine::EnumName(field))); }, 30));
  }
  // The home's loops and the sleep's way out are there, with clip lengths.
  for (const char* st : {"Idle_Sleepy_LP", "mot_idoling_Squat_LP", "Idle_Song_LP", "Idle_Sleep_LP", "Idl_Sleep_OUT"}) {
    const auto& layer = a->GetController()->layers[0];
    const auto it = std::find_if(layer.states.begin(), layer.states.end(), [&](const auto& x) { return x.name == st; });
    ASSERT_NE(it, layer.states.end()) << st;
  }
}

TEST_F(RoomCharaControl, HubCharacterStandsAtItsSpot) {
  Room* hub = Open(RoomId::No102);
  Chara* c = AddChara(hub);
  ASSERT_TRUE(c);
  EXPECT_EQ(c->m_eType, Base::eTYPE_LIST::HOME);
  hub->CreateChara(engine::TemplateRef{content::kRoomCharaTemplate});  // once only
  EXPECT_EQ(hub->node()->FindAllInSubtree<Chara>(true).size(), 1u);
  RunFrames(2);
  EXPECT_EQ(c->node()->Position(), engine::Vec3(0.21f, -1.95f, -20.0f));
  EXPECT_NEAR(std::fmod(Yaw(c) + 360.0f, 360.0f), 210.0f, 1e-3f);  // -150
  // The costume model under it, with the shared animator and the home's loops.
  auto* a = c->m_Animator.Get();
  ASSERT_TRUE(a);
  EXPECT_GT(a->ClipLength("Chr_Mot_Fac_Blink"), 0.0f);
  EXPECT_FLOAT_EQ(c->m_Anim_InitialValue, a->ClipLength("Chr_Mot_Fac_Blink"));
  Room* other = Open(RoomId::No203);
  EXPECT_EQ(AddChara(other)->m_eType, Base::eTYPE_LIST::NORMAL);
}

TEST_F(RoomCharaControl, IdleMinimumWalkOrRunAndFreezing) {
  Room* room = Open(RoomId::No101);
  Chara* c = AddChara(room);
  RunFrames(2);
  // A motion without loop time of its own leaves IDLING_BEFORE after the 1 s minimum.
  c->m_eNowStep = Step::IDLING_BEFORE;
  c->m_IdlingBeforeTime = 1.0f;
  c->m_MotionLoopTime = -1.0f;
  int frames = 0;
  while (c->m_eNowStep == Step::IDLING_BEFORE && frames < 100) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_GE(frames, 30);
  EXPECT_LE(frames, 31);
  // One or two slots walk, three or more run; the move ends exactly on the slot.
  struct Row {
    int from, to;
    float blend, size;
  };
  const Row rows[] = {{0, 1, 0, c->m_MoveSizeWalk}, {3, 5, 0, c->m_MoveSizeWalk}, {0, 3, 1, c->m_MoveSizeRun},
                      {5, 0, 1, c->m_MoveSizeRun}};
  for (const Row& r : rows) {
    c->SetPosition(r.from);
    for (int tries = 0; tries < 200; ++tries) {
      c->MoveStart();
      if (c->GetPos() == r.to) break;
      c->SetPosition(r.from);
    }
    ASSERT_EQ(c->GetPos(), r.to);
    c->m_eNowStep = Step::MOVE;
    EXPECT_FLOAT_EQ(c->m_MoveBlend, r.blend);
    EXPECT_FLOAT_EQ(c->m_MoveSize, r.size);
    ASSERT_TRUE(RunUntil([&] { return c->m_eNowStep != Step::MOVE; }, 600));
    EXPECT_EQ(c->node()->Position().x, c->m_PosList[static_cast<std::size_t>(r.to)]);
  }
  // Hidden, the machine holds its step and place; shown, it goes on from there.
  c->m_eNowStep = Step::MOVE;
  c->SetPosition(0);
  c->m_Pos = 5;
  c->m_MoveSize = c->m_MoveSizeWalk;
  RunFrames(3);
  const float x = c->node()->Position().x;
  room->SetVisibleChara(false);
  RunFrames(60);
  EXPECT_EQ(c->m_eNowStep, Step::MOVE);
  EXPECT_EQ(c->node()->Position().x, x);
  room->SetVisibleChara(true);
  RunFrames(2);
  EXPECT_GT(c->node()->Position().x, x);
  EXPECT_TRUE(c->m_Animator->GetBool("IsMove"));
}

TEST_F(RoomCatControl, SlotsAndPlacement) {
  Room* room = Open(RoomId::No201);
  Cat* a = AddCat(room, 0, Slot::BACK02);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->m_PosList.size(), 7u);
  EXPECT_FLOAT_EQ(a->m_PosList[6], 4.5f);
  EXPECT_EQ(a->m_CatSitProbabilityNum, 550);
  EXPECT_EQ(a->m_CatLoafProbabilityNum, 340);
  EXPECT_EQ(a->m_CatLollProbabilityNum, 330);
  EXPECT_EQ(a->m_CatList, room->m_CatList);
  // A second cat for a held depth slot is not made.
  EXPECT_FALSE(AddCat(room, 1, Slot::BACK02));
  EXPECT_EQ(room->m_CatList->size(), 1u);
  // Depth slots: y and the depth change from the template's.
  struct Row {
    Slot slot;
    float y, dz;
  };
  const Row rows[] = {{Slot::BACK01, -1.8f, 3}, {Slot::BACK03, -1.9f, 1}, {Slot::FRONT01, -2.05f, -1},
                      {Slot::FRONT03, -2.15f, -3}};
  for (const Row& r : rows) {
    Cat* c = AddCat(room, static_cast<int>(r.slot), r.slot);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->node()->Position().y, r.y, 1e-5f);
    EXPECT_NEAR(c->node()->Position().z, -8.0f + r.dz, 1e-5f);
  }
  // Every cat on its own slot.
  std::set<int> slots;
  for (const auto& c : *room->m_CatList) slots.insert(c->GetPos());
  EXPECT_EQ(slots.size(), room->m_CatList->size());
  // Every slot held: the draws give up and answer slot 0.
  EXPECT_EQ(a->GetEnablePos({0, 1, 2, 3, 4, 5, 6}), 0);
  EXPECT_NE(a->GetEnablePos({0, 1, 2, 3, 4, 5}), 0);
  // A cat placed with two others avoids their x.
  Room* second = Open(RoomId::No203);
  Cat* p = AddCat(second, 0, Slot::BACK01);
  Cat* q = AddCat(second, 1, Slot::BACK02);
  for (int i = 0; i < 20; ++i) {
    Cat* r = AddCat(second, 2, Slot::FRONT01);
    ASSERT_TRUE(r);
    EXPECT_NE(r->node()->Position().x, p->node()->Position().x);
    EXPECT_NE(r->node()->Position().x, q->node()->Position().x);
    second->m_CatList->pop_back();
    engine::Destroy(r->node());
  }
}

TEST_F(RoomCatControl, StandsUpBeforeWalkingOff) {
  Room* room = Open(RoomId::No301);
  Cat* cat = AddCat(room, 3, Slot::FRONT02);
  RunFrames(2);
  auto lying = [&] {
    const std::string s(cat->m_Animator->Current(0).Name());
    return s.find("Loaf") != std::string::npos || s.find("Loll") != std::string::npos;
  };
  // Every walk-off from a loaf or loll with a draw of 50 or more (taken out of a transition)
  // passes a stand-up first.
  bool leavingLying = false;
  std::string before, now;
  int walkOffs = 0;
  Step step = cat->m_eNowStep;
  for (int f = 0; f < 10 * 60 * 30; ++f) {
    RunFrames(1);
    if (cat->m_eNowStep != step) {
      step = cat->m_eNowStep;
      if (step == Step::IDLING_END) leavingLying = lying() && cat->m_iRand >= 50 && cat->m_Animator->GetBool("IsStandUp");
      if (step == Step::IDLING_START) leavingLying = false;
    }
    const std::string s(cat->m_Animator->Current(0).Name());
    if (s == now) continue;
    before = now;
    now = s;
    if (now == "Move" && leavingLying) {
      ++walkOffs;
      EXPECT_TRUE(before == "Cat_Mot_Idl_LoafStandUp" || before == "Cat_Mot_Idl_LollStandUp") << before;
      leavingLying = false;
    }
  }
  EXPECT_GT(walkOffs, 0);
}

// A seeded 20-minute run of a room's character and three cats at 30 frames a second.
class RoomCharaSimulation : public RoomCharaTest {
 protected:
  struct Machine {
    explicit Machine(const Base* b) : who(b) {}
    const Base* who;
    std::map<Step, int> reached;
    Step step = Step::NONE;
    int framesInStep = 0, longest = 0;
    Step longestStep = Step::NONE;
  };
  static void Watch(Machine& m) {
    if (m.who->m_eNowStep != m.step) {
      m.step = m.who->m_eNowStep;
      ++m.reached[m.step];
      m.framesInStep = 0;
    }
    if (++m.framesInStep > m.longest && m.step != Step::IDLING_SLEEP) {
      m.longest = m.framesInStep;
      m.longestStep = m.step;
    }
  }
};

TEST_F(RoomCharaSimulation, TwentyMinutesOfACharacterAndThreeCats) {
  Room* room = Open(RoomId::No203);
  Chara* chara = AddChara(room);
  std::vector<Cat*> cats{AddCat(room, 0, Slot::BACK01), AddCat(room, 1, Slot::BACK03), AddCat(room, 2, Slot::FRONT02)};
  std::vector<Machine> machines{Machine(chara)};
  for (Cat* c : cats) machines.emplace_back(c);
  std::map<std::pair<int, int>, int> walks, runs;  // (slot distance) counts by blend
  std::vector<int> lastPos(cats.size() + 1, -1);
  int shared = 0;
  for (int f = 0; f < 20 * 60 * 30; ++f) {
    RunFrames(1);
    for (Machine& m : machines) Watch(m);
    for (std::size_t i = 0; i < machines.size(); ++i) {
      const Base* b = machines[i].who;
      if (b->m_eNowStep == Step::MOVE && machines[i].framesInStep == 1) {
        const int d = std::abs(b->GetPos() - lastPos[i]);
        (b->m_MoveBlend > 0.5f ? runs : walks)[{static_cast<int>(i), d}]++;
      }
      if (b->m_eNowStep != Step::MOVE) lastPos[i] = b->GetPos();
    }
    // After a move, no two cats on one slot.
    std::set<int> held;
    for (const Cat* c : cats) {
      if (c->m_eNowStep != Step::MOVE && !held.insert(c->GetPos()).second) ++shared;
    }
  }
  const Step every[] = {Step::IDLING_START, Step::IDLING_BEFORE, Step::IDLING, Step::IDLING_END,
                        Step::MOVE_START,   Step::MOVE,          Step::MOVE_END};
  for (std::size_t i = 0; i < machines.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "character" : "cat " + std::to_string(i));
    for (Step s : every) EXPECT_GT(machines[i].reached[s], 0) << static_cast<int>(s);
    EXPECT_LE(machines[i].longest, 60 * 30) << "step " << static_cast<int>(machines[i].longestStep);
    if (i > 0) {
      EXPECT_EQ(machines[i].reached[Step::IDLING_SLEEP], 0);
    }
  }
  EXPECT_GT(machines[0].reached[Step::IDLING_SLEEP], 0);
  EXPECT_EQ(shared, 0);
  for (const auto& [key, n] : walks) EXPECT_LT(key.second, 3) << "walked " << key.second << " slots";
  for (const auto& [key, n] : runs) EXPECT_GE(key.second, 3) << "ran " << key.second << " slots";
  EXPECT_FALSE(walks.empty());
  EXPECT_FALSE(runs.empty());

  // The hub room's character only changes idle motions.
  Room* hub = Open(RoomId::No102);
  Chara* home = AddChara(hub);
  Machine m(home);
  for (int f = 0; f < 5 * 60 * 30; ++f) {
    RunFrames(1);
    Watch(m);
  }
  EXPECT_EQ(m.reached[Step::MOVE_START], 0);
  EXPECT_EQ(m.reached[Step::MOVE], 0);
  EXPECT_GT(m.reached[Step::IDLING_START], 3);
  EXPECT_EQ(home->node()->Position(), engine::Vec3(0.21f, -1.95f, -20.0f));
}

}  // namespace
