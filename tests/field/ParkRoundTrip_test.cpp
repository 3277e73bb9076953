// The Park's classified objects through a save and a reload: a seeded random mutation,
// the record's refresh, its JSON text and back, a reload of the scene with the replay of
// the changes, and a second refresh giving the same text.
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "data/FieldStageSaveData.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/audio/Source.h"
#include "platform/core/Clock.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/ParkStageFixture.h"

namespace fieldtest {
namespace {
using Placement = scr_03_96_StgPlacementObjInfoI;
using Kind = scr_03_96_StageManagerCtrl::eOBJ_TYPE;

// Every classified object's values by path.
std::map<std::string, Placement> Classified(const scr_03_96_StageManagerCtrl& stage) {
  std::map<std::string, Placement> out;
  for (const auto& e : stage.m_lstAllStgObjI) {
    if (e.m_eObjType == Kind::NONE || !e.m_pNode) continue;
    out.emplace(e.m_strFullPath, Placement(e.m_strFullPath, *e.m_pNode));
  }
  return out;
}

void ExpectSame(const Placement& want, const Placement& got) {
  EXPECT_EQ(got.m_bIsEnable, want.m_bIsEnable);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(got.m_vPos[i], want.m_vPos[i], 1e-5f);
    EXPECT_NEAR(got.m_vScal[i], want.m_vScal[i], 1e-5f);
  }
  // q and -q are one rotation.
  EXPECT_NEAR(std::abs(glm::dot(got.m_qRot, want.m_qRot)), 1.0f, 1e-5f);
  EXPECT_EQ(got.m_strSprName, want.m_strSprName);
  EXPECT_NEAR(got.m_vSprSize.x, want.m_vSprSize.x, 1e-5f);
  EXPECT_NEAR(got.m_vSprSize.y, want.m_vSprSize.y, 1e-5f);
  EXPECT_NEAR(got.m_colSpr.r, want.m_colSpr.r, 1e-5f);
  EXPECT_NEAR(got.m_colSpr.g, want.m_colSpr.g, 1e-5f);
  EXPECT_NEAR(got.m_colSpr.b, want.m_colSpr.b, 1e-5f);
  EXPECT_NEAR(got.m_colSpr.a, want.m_colSpr.a, 1e-5f);
  EXPECT_NEAR(got.m_fAcMinDistance, want.m_fAcMinDistance, 1e-5f);
  EXPECT_NEAR(got.m_fAcMaxDistance, want.m_fAcMaxDistance, 1e-5f);
}

class ParkRoundTrip : public ParkStageTest {
 protected:
  void SetUp() override {
    ParkStageTest::SetUp();
    // Game time stands still: the windmill, the map director and the particles keep the
    // values the test gives them.
    engine::Clock::SetScale(0.0f);
  }
  void TearDown() override {
    engine::Clock::SetScale(1.0f);
    ParkStageTest::TearDown();
  }

  // Changes about a third of the classified objects below the roots, each in one way of
  // eight.
  int Mutate(scr_03_96_StageManagerCtrl& stage, uint64_t seed) {
    std::mt19937 rng(static_cast<uint32_t>(seed));
    std::uniform_real_distribution<float> f(-1.0f, 1.0f);
    const auto& infos = hub->m_pSpriteMngCtrl->m_arySpriteInfos;
    int changed = 0;
    for (const auto& e : stage.m_lstAllStgObjI) {
      engine::Node* n = e.m_pNode.Get();
      // A root's own change is recorded but never replayed (its path holds no "/").
      if (e.m_eObjType == Kind::NONE || !n || !n->Parent() || rng() % 3 != 0) continue;
      auto* view = n->Get<engine::render::SpriteView>();
      auto* source = n->Get<engine::audio::Source>();
      ++changed;
      switch (rng() % 8) {
        case 0: n->Activate(!n->IsOwnActive()); break;
        case 1: n->SetLocalPosition(n->LocalPosition() + engine::Vec3(f(rng), f(rng), f(rng))); break;
        case 2: n->SetLocalEuler({0.0f, 0.0f, 180.0f * (f(rng) + 1.0f)}); break;
        case 3:
          if (view) view->SetColor({(f(rng) + 1) / 2, (f(rng) + 1) / 2, (f(rng) + 1) / 2, 1.0f});
          else n->SetLocalScale(engine::Vec3(1.5f));
          break;
        case 4:
          if (view) view->SetSize({1.0f + f(rng) / 2, 1.0f + f(rng) / 2});
          else n->SetLocalScale(engine::Vec3(0.5f));
          break;
        case 5:
          if (view) {
            const auto& info = infos[rng() % infos.size()];
            view->SetSprite(hub->m_pSpriteMngCtrl->GetSprite(info->m_strSprName));
          } else {
            n->Activate(!n->IsOwnActive());
          }
          break;
        case 6:
          // A view left without a sprite: an empty name through the text, not none.
          if (view) view->SetSprite(nullptr);
          else n->Activate(!n->IsOwnActive());
          break;
        default:
          if (source) {
            source->SetMinDistance(2.0f + f(rng));
            source->SetMaxDistance(20.0f + f(rng));
          } else {
            n->SetLocalPosition(n->LocalPosition() + engine::Vec3(0.0f, 0.5f, 0.0f));
          }
          break;
      }
    }
    return changed;
  }
};

class ParkRoundTripSeeds : public ParkRoundTrip, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(ParkRoundTripSeeds, EveryClassifiedObjectComesBackAndASecondRefreshWritesTheSameText) {
  const uint64_t seed = GetParam();
  SCOPED_TRACE(seed);
  Stage* stage = LoadPark();
  ASSERT_TRUE(stage);
  // The windmill's creak is the scene's one audio source: always part of the change.
  Root("Obj")->FindPath("Windmill")->Get<engine::audio::Source>()->SetMaxDistance(15.0f);
  ASSERT_GT(Mutate(*stage, seed), 5);
  RunFrames(1);
  const auto before = Classified(*stage);

  scr_03_91_FieldStageSaveDataI saved;
  saved.TakeSnapshot(hub);
  const std::string text = saved.ToJsonText();
  ASSERT_FALSE(saved.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos.empty());

  scr_03_91_FieldStageSaveDataI read;
  ASSERT_TRUE(read.FromJsonText(text));
  UnloadPark();
  stage = LoadPark(read.m_aryStgPlaceObjeUpdateMng[0]->m_lstInfos);
  ASSERT_TRUE(stage);
  const auto after = Classified(*stage);
  ASSERT_EQ(after.size(), before.size());
  for (const auto& [path, want] : before) {
    SCOPED_TRACE(path);
    auto it = after.find(path);
    ASSERT_NE(it, after.end());
    ExpectSame(want, it->second);
  }

  scr_03_91_FieldStageSaveDataI again;
  again.TakeSnapshot(hub);
  EXPECT_EQ(again.ToJsonText(), text);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ParkRoundTripSeeds,
                         ::testing::Values(uint64_t{12345}, uint64_t{7}, uint64_t{2026}));

}  // namespace
}  // namespace fieldtest
