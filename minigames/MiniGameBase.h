#pragma once
// The base of every mini game, a component of the game's scene: the link to the flow, the
// score and rare-pigment count with their caps and displays, the common sounds, added time,
// the fever (ten seconds of stopped clock and fever music) and the hurry-up music under
// twenty seconds. A game calls Init when it is created and UpdateFeverTime once per frame
// while the flow is not paused.
#include <memory>

#include "minigames/MgCommon.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::audio {
class Clip;
}
namespace engine::render {
class Sprite;
}

class MiniGameBase : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eFEVER_STEP_LIST, NONE = 0, START = 1, FEVER = 2, END = 3)
  static constexpr int kScoreCap = 9999;
  static constexpr int kRareCap = 99;
  static constexpr float kFeverSeconds = 10.0f;
  static constexpr float kHurryUpSeconds = 20.0f;

  // --- editor ---
  float m_MaxTime = 0.0f;  // above 0 the flow sets the timer to it and starts it
  std::shared_ptr<engine::render::Sprite> m_ScoreSprite;
  std::shared_ptr<engine::audio::Clip> m_Bgm;

  // --- run time ---
  engine::Ref<MgCommon> m_MgCommon;
  MgCommon::eRESULT_LIST m_eResult = MgCommon::eRESULT_LIST::NONE;
  int m_NumScore = 0;
  int m_NumRare = 0;
  eFEVER_STEP_LIST m_eFeverStep = eFEVER_STEP_LIST::NONE;
  float m_NowFeverTime = 0.0f;
  bool m_IsNormalBgm = true;

  // Slots, in this order.
  virtual void GameStart() = 0;
  virtual void Retry() = 0;
  virtual MgCommon::eRESULT_LIST GetResult() = 0;
  virtual void PreGameStart() {}
  virtual void EndFunc() {}

  void Init();
  bool IsClickEnable() const;
  void UpdateFeverTime();
  void StartFeverTime() { m_eFeverStep = eFEVER_STEP_LIST::START; }
  bool IsFeverTime() const { return m_eFeverStep != eFEVER_STEP_LIST::NONE; }
  void AddScore(int score, int rare);
  void AddTime(float seconds);
  void PlaySeItemGet() const;
  void PlaySeAddTime() const;
  void PlaySeGetRarePigment() const;
  void Reset();

 protected:
  virtual void EndFeverTime() {}

 private:
  MgTimmer* Timmer() const;
  void PlayMusic(const std::shared_ptr<engine::audio::Clip>& clip) const;
};
