#pragma once
// The common step machine of a room's roaming character and cats: idle motions picked by
// weight, walks between a few fixed x slots along the front of the room, blinks. It
// drives its animator by named parameters and reads its states by name.
//
// Steps: IDLING_START -> IDLING_BEFORE (at least 1 s and the motion's loop time) ->
// IDLING -> IDLING_END (or IDLING_SLEEP -> IDLING_END) -> IDLING_START or MOVE_START ->
// MOVE -> MOVE_END -> IDLING. Hiding the object freezes the machine where it stands.
// Moves go a fixed distance per frame, not scaled by the frame time.
#include <array>
#include <string_view>
#include <vector>

#include "data/CharaModelCatalogue.h"
#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"

namespace engine::anim {
class Animator;
}

class scr_01_00_RoomCharaBase : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, IDLING_START = 1, IDLING_BEFORE = 2, IDLING = 3, IDLING_END = 4,
                     MOVE_START = 5, MOVE = 6, MOVE_END = 7, IDLING_SLEEP = 8, MAX = 9)
  ENGINE_NESTED_ENUM(eTYPE_LIST, NONE = 0, NORMAL = 1, HOME = 2, CAT = 3, MAX = 4)
  using eCharaMotionID = CharaModelCatalogue::eCharaMotionID;

  struct CharaMotionHome {
    eCharaMotionID m_CharaMotionId;
    float m_SetIdleTimeMax;  // loop time bounds; -1 to -1: no loop time of its own
    float m_SetIdleTimeMin;
    int m_AppearanceProbability;  // weight
  };
  static const std::array<CharaMotionHome, 12> m_CharaMotionDataInfoTable;

  // The first row whose running weight sum reaches r (r in [0, sum)); r = 0 picks row 0
  // whatever its weight. -1 when none does.
  static int WeightedPick(const std::vector<int>& weights, int r);

  float m_IdleTimeMax = 6.0f;  // scene data
  float m_IdleTimeMin = 3.0f;
  float BootBlinkMotion_Max = 10.0f;
  float BootBlinkMotion_Min = 5.0f;
  engine::Ref<engine::anim::Animator> m_Animator;
  eSTEP_LIST m_eNowStep = eSTEP_LIST::NONE;
  eTYPE_LIST m_eType = eTYPE_LIST::NONE;
  float m_IdleTime = 0.0f;
  float m_IdlingBeforeTime = 0.0f;
  float m_fBootBlinkMotTime = 0.0f;
  float m_MoveSize = 0.0f;
  float m_MotionLoopTime = 0.0f;
  std::vector<float> m_PosList;
  int m_Pos = -1;
  float m_WaitTime_Face = 0.0f;
  float m_Anim_InitialValue = 0.0f;
  float m_MoveBlend = 0.0f;

  int m_MotionProbability() const;

  void SetType(eTYPE_LIST type) { m_eType = type; }
  int GetPos() const { return m_Pos; }
  // A slot not in the list (at most 1000 draws; then slot 0).
  int GetEnablePos(const std::vector<int>& omitPosList);
  void SetInitPos(const std::vector<int>& omitPosList) { SetPosition(GetEnablePos(omitPosList)); }
  void SetIdleTime();
  void ResetBootBlinkMotTime();
  void SetLoopTime(int row);
  void Test() { m_eNowStep = eSTEP_LIST::MOVE_START; }

  // Operations the character and the cat make their own.
  virtual void MovePos();
  virtual void IsStopMove();
  virtual void IdlingStart() {}
  virtual void Idling();
  virtual void Idling_end();
  virtual void MoveStart();
  virtual void SetPosition(int pos);
  virtual void SetActive(bool isActive);
  virtual void BlinkMotion();
  virtual void BlinkTimeLength() { BlinkTimeLength("Chr_Mot_Fac_Blink"); }
  virtual void SetCharaPosX();

  void OnCreate() override { SetUpCreate(); }
  void OnStart() override { SetUpStart(); }
  void OnFrame() override;

 protected:
  virtual void SetUpCreate();
  virtual void SetUpStart();
  float Dt() const;
  engine::anim::Animator* Anim() const;
  // Parameter writes; nothing without an animator.
  void SetParam(std::string_view name, int v) const;
  void SetParam(std::string_view name, bool v) const;
  void SetParam(std::string_view name, float v) const;
  bool InTransition() const;
  bool StateIs(std::string_view name, int layer = 0) const;
  float NormalizedTime() const;
  // Switches the object off and on again, which restarts its animator.
  virtual void Restart();
  void Face(float yaw);
  // A new slot other than the current one (at most 1000 draws), walk or run by distance.
  int DrawOtherSlot() const;
  void BlinkTimeLength(std::string_view clip);
  void Blink(bool mayStart);
  // The per-frame step toward the target slot, facing by the given yaws.
  void StepToSlot(float leftYaw, float rightYaw);
  int Rand(int min, int maxExclusive) const;
  float RandF(float a, float b) const;
};
