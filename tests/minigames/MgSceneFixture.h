#pragma once
// A game's own scene over the source assets, with a flow that has no scenes of its own (it
// stays in LOAD_GAME and ticks the timer), a sound manager and a trace; the run started as
// the flow starts it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/RegisterAll.h"
#include "content/templates/NumberDisplay.h"
#include "framework/zorvUtilSoundManager.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "minigames/MiniGameBase.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "tests/support/EngineFixture.h"

namespace mgtest {

class MgSceneTest : public wftest::EngineTest {
 protected:
  // The flow, then the game's scene.
  void LoadGame(const char* scene) {
    trace.clear();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    content::RegisterAll();
    sound = engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>();
    engine::Node* f = engine::Node::Create("Flow");
    f->Activate(false);
    flow = f->Add<MgCommon>();
    engine::NodeBuilder hud(engine::Node::Create("Hud"), nullptr);
    flow->m_TimeNum = content::DigitNumber(hud, "Num_Timmer", {0, 0}, 90.0f, 3);
    flow->m_SeItemGet = engine::audio::Clips::Tone("Se_ItemGet");
    f->Activate(true);
    ASSERT_TRUE(engine::Scenes::Load(scene));
    RunFrames(1);
  }
  void TearDown() override {
    E().SetTraceSink({});
    engine::Content::Clear();
    engine::Assets::ResetRoot();
    EngineTest::TearDown();
  }
  MgTimmer& T() { return *flow->m_MgTimmer; }
  // As the flow does after the start animation: the timer from the game's full time.
  void StartRun(MiniGameBase& game) {
    game.PreGameStart();
    T().SetTime(game.m_MaxTime);
    T().TimmerStart(true);
    game.GameStart();
  }
  int Lines(const std::string& text) const {
    int n = 0;
    for (const auto& l : trace) n += l.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  // The frame of the first line containing the text; -1 when none.
  int FrameOf(const std::string& text) const {
    for (const auto& l : trace) {
      if (l.find(text) != std::string::npos) return std::stoi(l.substr(6));
    }
    return -1;
  }

  std::vector<std::string> trace;
  engine::Ref<zorvUtil::SoundManager> sound;
  engine::Ref<MgCommon> flow;
};

}  // namespace mgtest
