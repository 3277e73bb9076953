#pragma once
// The frog jump's own scene "04_01_FrogJump" with a flow (MgSceneFixture.h); helpers to
// start a run as the flow would, take the current frog, jump it and
// carry a still leaf along under it so a landing meets the leaf at a chosen offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/templates/NumberDisplay.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/Mg01FrogController.h"
#include "minigames/Mg01FrogManager.h"
#include "minigames/Mg01ItemData.h"
#include "minigames/Mg01LeafManager.h"
#include "minigames/Mg01Main.h"
#include "minigames/Mg01Rain.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Spawn.h"
#include "platform/storage/Assets.h"
#include "tests/minigames/MgSceneFixture.h"

namespace mgtest {

class Mg01Test : public MgSceneTest {
 protected:
  using Frog = Mg01FrogController;
  using FStep = Mg01FrogController::eSTEP_LIST;
  using Type = Mg01ItemData::eTYPE_LIST;

  void SetUp() override {
    EngineTest::SetUp();
    LoadGame("04_01_FrogJump");
    game = engine::FindFirst<Mg01Main>();
    ASSERT_TRUE(game);
    leaves = game->m_LeafManager;
  }

  // As the flow does: the leaves flow, the timer starts from the game's full time, the
  // game starts; then the first frog has walked up and stands ready.
  void StartGame() {
    StartRun(*game);
    RunFrames(8);
  }
  // The current frog with the leaves stopped and every leaf gone, so nothing but what a
  // test places is in its way.
  Frog* ReadyFrog() {
    leaves->Stop();
    for (engine::Node* c : leaves->node()->Children()) engine::Destroy(c);
    RunFrames(1);
    return game->m_FrogController.Get();
  }
  // A leaf that stands still (its animator off) at a world position, with an item.
  engine::Node* StillLeaf(engine::Vec2 pos, Type item = Type::NONE, bool withItem = false) {
    engine::Node* leaf = engine::Spawn({"prf_04_01_Leaf"}, leaves->node());
    leaf->Get<engine::anim::Animator>()->SetEnabled(false);
    leaf->SetPosition({pos, 0.0f});
    if (withItem) engine::Spawn({"prf_04_01_Item_" + std::string(engine::EnumName(item))}, leaf);
    return leaf;
  }
  // Frames while the frog flies, the leaf kept `offset` right of it and as high as a
  // landing needs; stops once the frog is out of JUMP (or gone).
  void CarryLeafUnder(engine::Ref<Frog> frog, engine::Node* leaf, float offset, int maxFrames = 60) {
    for (int i = 0; i < maxFrames && frog && frog->m_eStep == FStep::JUMP; ++i) {
      const glm::vec3 p = frog->node()->Position();
      leaf->SetPosition({p.x + offset, leaf->Position().y, 0.0f});
      RunFrames(1);
    }
  }
  int LeafCount() const {
    int n = 0;
    for (engine::Node* c : leaves->node()->Children()) n += c->IsDestroyed() ? 0 : 1;
    return n;
  }

  engine::Ref<Mg01Main> game;
  engine::Ref<Mg01LeafManager> leaves;
};

}  // namespace mgtest
