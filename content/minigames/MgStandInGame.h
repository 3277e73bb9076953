#pragma once
// A stand-in game until each game of its own replaces its scene: every tap during MAIN
// scores 10, and time-up ends the game. It uses the base as a game would (Init at
// creation, the fever and hurry-up frame while not paused).
#include "minigames/MiniGameBase.h"

namespace content {

class MgStandInGame : public MiniGameBase {
 public:
  static constexpr int kTapScore = 10;

  void GameStart() override { m_IsStarted = true; }
  void Retry() override;
  MgCommon::eRESULT_LIST GetResult() override { return m_eResult; }

 protected:
  void OnCreate() override { Init(); }
  void OnFrame() override;

 private:
  bool m_IsStarted = false;
};

}  // namespace content
