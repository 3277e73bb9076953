#pragma once
// The cannon shot, the mini game of bonus stages 2, 3, 6 and 7: a cannon on the left, a
// chain conveyor carrying towers of cat-food cans up on the right. A drag back to the left
// aims (the guide shows the power) and the release fires; cans knocked off their plate
// score, rare cans count, time items add seconds, a power-up loads a strong bullet, the
// fever item starts the fever (strong shots fired by themselves, a fast chain of full
// blocks, the balloons blown away). Balloons soak up shots. The flow owns the timer and
// the finish.
//
// Steps: NONE -> START (GameStart) -> MAIN (until time-up) -> END -> RESULT -> NONE.
// A retry resets step, result, score and rare count, and frees every tower.
#include <memory>

#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "minigames/MiniGameBase.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"

namespace engine::anim {
class Animator;
}
namespace engine::audio {
class Clip;
}
namespace zorvUtil {
class SoundPlayer;
}
class Mg01Navi;
class Mg07BalloonManager;
class Mg07CanonManager;
class Mg07CatFoodManager;
class Mg07ItemBase;

class Mg07Main : public MiniGameBase {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, MAIN = 2, END = 3, RESULT = 4)
  using ClipPtr = std::shared_ptr<engine::audio::Clip>;
  static constexpr float kFullPowerWidth = 0.25f;  // of the screen width
  static constexpr float kLeastPower = 0.05f;
  static constexpr float kBlinkMin = 4.0f;
  static constexpr float kBlinkMax = 5.0f;
  static constexpr int kBlink1Share = 70;
  static constexpr float kEffectDepth = -2.0f;
  static constexpr float kEffectSeconds = 2.0f;
  // Automatic shots closer than the reload plus a frame are refused and lost.
  static constexpr float kLeastAutoShotTime = 0.3f;

  // --- editor ---
  float m_AutoShotTime = 0.45f;
  engine::Ref<Mg07CanonManager> m_CanonManager;
  engine::Ref<Mg01Navi> m_Navi;
  float m_CreateFeverItemTime = 20.0f;
  engine::TemplateRef m_ItemGetEffect;
  ClipPtr m_SeChain, m_SeChainFast, m_SeChainChange;
  engine::Ref<engine::anim::Animator> m_BgAnim;

  // --- run time ---
  engine::Ref<Mg07CatFoodManager> m_CatFoodManager;
  engine::Ref<Mg07BalloonManager> m_BalloonManager;
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  std::shared_ptr<zorvUtil::SoundPlayer> m_ChainSoundPlayer;
  float m_NextShotTime = 0.0f;
  scr_03_91_FieldTouchManagerCtrl m_TouchManager;
  float m_NextBlinkTime = 0.0f;

  void GameStart() override { m_eStep = eSTEP_LIST::START; }
  void Retry() override;
  MgCommon::eRESULT_LIST GetResult() override { return m_eResult; }
  void PreGameStart() override;
  void EndFunc() override;

  void ItemGetEvent(Mg07ItemBase& item);
  // The guide's value for a drag of r screen widths: min(r, 0.25) x 4, 1 in the fever.
  static float GuideValue(float r, bool fever);
  // The shot's power for a release at r screen widths: clamp(r, 0.05, 0.25) x 4.
  static float ShotValue(float r);
  bool NaviShown() const;

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void EndFeverTime() override;

 private:
  void StepMain();
  void Aim();
  void Blink();
  void ShowNavi(bool on);
  void StopChainSound();
  void PlayChainLoop(const ClipPtr& clip);
  void StartFever();
  void AutoShot();
  void CreateItemGetEffect(const Mg07ItemBase& item);
  void TraceRate();
  int m_RateSecond = -1;
};
