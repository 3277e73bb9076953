#pragma once
// A flow without its scenes, a sound manager whose music channel the test reads back
// each frame, and a test game on the base: enough for the timer, the score and the fever
// rules. The flow stays in LOAD_GAME (no scene manager), ticking the timer every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/templates/NumberDisplay.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtilSoundPlayer.h"
#include "minigames/MgCommon.h"
#include "minigames/MgTimmer.h"
#include "minigames/MiniGameBase.h"
#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"
#include "platform/core/Node.h"
#include "platform/scene/SceneBuilder.h"
#include "tests/support/EngineFixture.h"

namespace mgtest {

// Calls the fever frame while the flow is not paused, as every game does.
class TestGame : public MiniGameBase {
 public:
  void GameStart() override {}
  void Retry() override {}
  MgCommon::eRESULT_LIST GetResult() override { return m_eResult; }
  int m_FeverEnds = 0;

 protected:
  void OnCreate() override { Init(); }
  void OnFrame() override {
    if (IsClickEnable()) UpdateFeverTime();
  }
  void EndFeverTime() override { ++m_FeverEnds; }
};

class MgBaseTest : public wftest::EngineTest {
 protected:
  using Sound = zorvUtil::SoundManager;

  void SetUp() override {
    EngineTest::SetUp();
    sound = engine::Node::Create("SoundManager")->Add<Sound>();
    engine::Node* f = engine::Node::Create("Flow");
    f->Activate(false);
    flow = f->Add<MgCommon>();
    engine::NodeBuilder hud(engine::Node::Create("Hud"), nullptr);
    flow->m_TimeNum = content::DigitNumber(hud, "Num_Timmer", {0, 0}, 90.0f, 3);
    flow->m_HurryUpBgm = engine::audio::Clips::Tone("Bgm_HurryUp");
    flow->m_FeverBgm = engine::audio::Clips::Tone("Bgm_Fever");
    flow->m_SeCounter = engine::audio::Clips::Tone("Se_Counter");
    f->Activate(true);
    engine::Node* g = engine::Node::Create("Game");
    g->Activate(false);
    game = g->Add<TestGame>();
    game->m_Bgm = engine::audio::Clips::Tone("Bgm_Game");
    g->Activate(true);
    RunFrames(1);
  }

  MgTimmer& T() { return *flow->m_MgTimmer; }
  // The clip on the first music channel ("" for none).
  std::string Music() {
    Sound::PlayerPtr p = sound->GetBgmSoundPlayer(Sound::eBGM_LIST::BGM01);
    engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
    return s && s->GetClip() && s->IsPlaying() ? Sound::ClipName(s->GetClip()) : "";
  }
  // Effects playing the clip.
  int Playing(const std::string& clip) {
    int n = 0;
    for (const auto& p : sound->m_SePlayerList) {
      engine::audio::Source* s = p ? p->m_Source.Get() : nullptr;
      if (s && s->IsPlaying() && s->GetClip() && Sound::ClipName(s->GetClip()) == clip) ++n;
    }
    return n;
  }
  int Shown() { return flow->m_TimeNum->m_iNumber; }
  // Starts a run of `seconds`, as the flow does at the game's start.
  void StartRun(float seconds) {
    T().SetTime(seconds);
    T().TimmerStart(true);
  }

  engine::Ref<Sound> sound;
  engine::Ref<MgCommon> flow;
  engine::Ref<TestGame> game;
};

}  // namespace mgtest
