#pragma once
// The cannon shot's own scene "04_07_CanonShot" with a flow (MgSceneFixture.h); helpers to
// start a run, stand a tower of a layout still at a height, drag on the screen through the
// touch tracker, and record what the items report.
#include <string>
#include <vector>

#include "minigames/Mg01Navi.h"
#include "minigames/Mg07Bullet.h"
#include "minigames/Mg07CanonManager.h"
#include "minigames/Mg07CatFoodManager.h"
#include "minigames/Mg07CatFoodTower.h"
#include "minigames/Mg07ItemBase.h"
#include "minigames/Mg07Main.h"
#include "platform/core/Find.h"
#include "platform/input/InputSystem.h"
#include "platform/physics2d/Body2D.h"
#include "platform/render/RenderSystem.h"
#include "tests/minigames/MgSceneFixture.h"

namespace mgtest {

class Mg07Test : public MgSceneTest {
 protected:
  using Kind = Mg07CatFoodTower::eKIND_LIST;
  using TowerType = Mg07CatFoodTower::eTYPE_LIST;
  using Item = Mg07ItemBase::eTYPE_LIST;
  using CStep = Mg07CanonManager::eSTEP_LIST;

  struct Report {
    const Mg07ItemBase* item;  // for identity only: it may be gone since
    int point;
    Item type;
    float y;
    float plateY;
  };

  void SetUp() override {
    EngineTest::SetUp();
    LoadGame("04_07_CanonShot");
    game = engine::FindFirst<Mg07Main>();
    ASSERT_TRUE(game);
    conveyor = game->m_CatFoodManager;
    canon = game->m_CanonManager;
    ASSERT_TRUE(conveyor && canon);
  }
  void StartGame() {
    StartRun(*game);
    RunFrames(2);
  }
  // A tower slot of the scene's templates that the test steps itself; its items report here.
  Mg07CatFoodTower Slot() {
    Mg07CatFoodTower t;
    t.m_Parent = engine::Ref<engine::Node>(conveyor->node());
    t.m_CatFoodTemplate = conveyor->m_CatFoodTemplate;
    t.m_BigCatFoodTemplate = conveyor->m_BigCatFoodTemplate;
    t.m_RareTemplate = conveyor->m_RareTemplate;
    t.m_TimeTemplate = conveyor->m_TimeTemplate;
    t.m_PowerupTemplate = conveyor->m_PowerupTemplate;
    t.m_FeverTemplate = conveyor->m_FeverTemplate;
    t.m_PlateTemplate = conveyor->m_PlateTemplate;
    t.m_ItemGetEvent = [this](Mg07ItemBase& i) {
      const engine::Node* plate = i.m_Plate.Get();
      reports.push_back({&i, i.m_Point, i.m_eType, i.node()->Position().y,
                         plate ? plate->Position().y : 0.0f});
      if (forward) game->ItemGetEvent(i);
    };
    return t;
  }
  // Built and left to settle where it starts (y -6), then lifted to `y` without moving.
  void StandStill(Mg07CatFoodTower& t, Kind kind, Item item, float y, int settle = 30) {
    t.Create(kind, TowerType::NORMAL, item);
    t.Update(false, 0.0f);
    for (int i = 0; i < settle; ++i) {
      t.Update(false, 0.0f);
      RunFrames(1);
    }
    engine::Node* plate = t.m_Plate.Get();
    plate->SetPosition({plate->Position().x, y, plate->Position().z});
    RunFrames(2);
  }
  // The conveyor's own towers out of the way.
  void StopConveyor() {
    conveyor->ReleaseTowers();
    conveyor->m_eStep = Mg07CatFoodManager::eSTEP_LIST::NONE;
  }
  int Items(const Mg07CatFoodTower& t) const {
    const engine::Node* plate = t.m_Plate.Get();
    return plate ? static_cast<int>(plate->FindAllInSubtree<Mg07ItemBase>(true).size()) : 0;
  }
  // A drag through the touch tracker: pressed, moved in `steps` frames, released.
  void Drag(engine::Vec2 from, engine::Vec2 d, int steps = 4, bool release = true) {
    engine::input::Touches::InjectPress(0, from);
    RunFrames(1);
    for (int k = 1; k <= steps; ++k) {
      engine::input::Touches::InjectMove(0, from + d * (static_cast<float>(k) / static_cast<float>(steps)));
      RunFrames(1);
    }
    if (!release) return;
    engine::input::Touches::InjectRelease(0, from + d);
    RunFrames(1);
  }
  void WaitReady() {
    RunUntil([&] { return canon->m_eStep == CStep::SHOT_READY; }, 30);
  }
  float NaviArrowHeight() const {
    return game->m_Navi->m_Arrow->LocalPosition().y / Mg01Navi::kHeightPerPower;
  }

  engine::Ref<Mg07Main> game;
  engine::Ref<Mg07CatFoodManager> conveyor;
  engine::Ref<Mg07CanonManager> canon;
  std::vector<Report> reports;
  bool forward = false;
};

}  // namespace mgtest
