#pragma once
// The frog jump, the mini game of bonus stages 0 and 4: drag sideways anywhere to set the
// jump power, release to make the front frog jump onto the leaves drifting past; coins
// score, rare pigments count, clocks add time, a power-up makes a frog big, a fever item
// starts the fever (every leaf a big coin); rain fells frogs in the air. Ends at time-up.
//
// Steps: NONE -> START (GameStart) -> MAIN <-> JUMP_WAIT -> NEXT_WAIT -> MAIN ... ->
// AFTER_TIME (clock at 0) -> END -> RESULT (result END). A retry returns to NONE and keeps
// the frog queue, the rain delay and a running fever.
#include <memory>

#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "minigames/MiniGameBase.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}
class Mg01FrogController;
class Mg01FrogManager;
class Mg01ItemData;
class Mg01LeafManager;
class Mg01Navi;
class Mg01RainManager;
namespace zorvUtil {
class SoundPlayer;
}

class Mg01Main : public MiniGameBase {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START = 1, MAIN = 2, JUMP_WAIT = 3, NEXT_WAIT = 4, AFTER_TIME = 5, END = 6,
                     RESULT = 7)
  static constexpr float kNextFrogWait = 0.5f;
  static constexpr float kNextFrogDepth = -0.1f;
  static constexpr float kFullPowerWidth = 0.25f;  // of the screen width

  // --- editor ---
  std::shared_ptr<engine::audio::Clip> m_LoopSE;
  engine::Ref<Mg01LeafManager> m_LeafManager;
  engine::Ref<Mg01FrogManager> m_FrogManager;
  engine::Ref<Mg01RainManager> m_RainManager;
  engine::Ref<engine::anim::Animator> m_MotherFrogAnim;
  engine::Ref<Mg01Navi> m_Navi;
  float m_RainInitTime = 10.0f;
  float m_RainNextTime = 10.0f;
  float m_CreateFeverItemTime = 20.0f;

  // --- run time ---
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  float m_WaitTime = 0.0f;
  engine::Ref<Mg01FrogController> m_FrogController;
  float m_RainTime = 0.0f;
  float m_RainRandTime = 2.0f;
  scr_03_91_FieldTouchManagerCtrl m_TouchManager;

  void PreGameStart() override;
  void GameStart() override { m_eStep = eSTEP_LIST::START; }
  MgCommon::eRESULT_LIST GetResult() override { return m_eResult; }
  void Retry() override;
  void ItemGetEvent(Mg01ItemData& item);
  // Debug: the leaves' fever on.
  void Test();

  // Power of a drag from x0 to x (pixels) on a screen `width` pixels wide, 0 to 1.
  static float DragPower(float x0, float x, float width);

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void EndFeverTime() override;

 private:
  void UpdateRain();
  void StepMain();
  void TakeNextFrog();
  void ShowNavi(bool on, float power);
  bool NaviShown() const;

  std::shared_ptr<zorvUtil::SoundPlayer> m_LoopPlayer;
};
