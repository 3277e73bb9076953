#pragma once
// The gear machine of the clock tower: the core gear sits in one of three seats (or is
// taken out) and the lever sets the machine's direction. The seat decides which gears
// turn, whether the conveyor runs and whether the lift works; the direction decides
// which way they go. The machine is never solved through the answer: quest 2's steps
// and sub-steps carry its progress, the key falling off the conveyor (lever up with the
// core gear upper left, once) raises it to step 5. Saved: [seat, direction].
// Under --trace: "field gear seat <seat> lever <dir>" at each change, "field gear key fall".
#include <array>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProcBaseCtrl.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
}
class scr_03_07_Que02_LeverCtrl;
class scr_03_07_Que02_RoateGearCtrl;

class scr_03_07_Que02_GimickCtrl : public scr_03_95_PzlAddProcBaseCtrl {
 public:
  enum class eCORE_GEAR_SET_POS : int { NONE = 0, DOWN_R = 1, UP_L = 2, UP_R = 3, nMAX = 4 };
  enum class eLEVER_DIR : int { UP = 0, DOWN = 1, nMAX = 2 };

  // Sub-steps of quest 2 the machine reads and sets.
  static constexpr int kSubBallReady = 1, kSubBallBroken = 2, kSubOnLift = 5, kSubKeyFallen = 6, kSubGear = 7;

  // Not the base's: seat DOWN_R, direction DOWN, gears at frame 0, no change playing.
  // A direction sequence whose timeline has no lever-direction clip is an Error here.
  void Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) override;
  void CallOnEnable() override {}
  void CallOnDisable() override {}
  eANSWER_STATE CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, float /*deltaTime*/) override {
    return eANSWER_STATE::BEF;
  }
  SaveDataPtr SaveData() override;
  // Two values, seat 0-3 and direction 0-1; anything else is discarded with a Warning.
  void RefLoadData() override;

  // Plays the change of direction just made (IsAreaMove: by a stage change, not a lever).
  void PlaySeq(bool IsAreaMove);
  void GetCoreGear();
  void SetCoreGear(eCORE_GEAR_SET_POS pos);
  void MoveConv();
  // The change's timeline reached its event clip: the gears may turn again.
  virtual void CallOnLeverDirChanged();
  // The change's sequence ended: also lets the gears turn, should its clip be missing.
  void OnComplete_PlayChageLeverDir();
  void ReqChageLeverDir();
  void ChangeLeverDir(eLEVER_DIR dir);
  // The lever balloons' flip: unless the core gear sits at DOWN_R.
  void FlipLeverDir();
  eCORE_GEAR_SET_POS GetCoreGearSetPos() const { return m_nCoreGearSetPos; }
  eLEVER_DIR GetLeverDir() const { return m_nLeverDir; }

  std::vector<engine::Ref<scr_03_07_Que02_RoateGearCtrl>> ArrayRotateGearCtrls;
  std::array<engine::Ref<scr_03_07_Que02_LeverCtrl>, 4> ArrayLeverCtrls;
  engine::Ref<engine::Node> SeqObj_LeverUpCommon;
  engine::Ref<engine::Node> SeqObj_LeverDownCommon;
  engine::Ref<engine::Node> SeqObj_BreakBall;
  engine::Ref<engine::Node> SeqObj_MoveKey;
  engine::Ref<engine::Node> SeqObj_StopKey;
  engine::Ref<engine::Node> SeqObj_FallKey;
  engine::Ref<engine::Node> SeqObj_MoveConvLevUp;
  engine::Ref<engine::Node> SeqObj_MoveConvLevDown;
  engine::Ref<engine::Node> SeqObj_StopConv;
  engine::Ref<engine::Node> SeqObj_CharUpFloor;
  engine::Ref<engine::Node> SeqObj_CharDownFloor;
  engine::Ref<engine::Node> SeqObj_LiftToUp;
  engine::Ref<engine::Node> SeqObj_LiftFromUp;

  eCORE_GEAR_SET_POS m_nCoreGearSetPos = eCORE_GEAR_SET_POS::DOWN_R;
  eLEVER_DIR m_nLeverDir = eLEVER_DIR::DOWN;
  bool m_bIsLevDirChanging = false;
  bool m_isPauseGier = false;

 protected:
  // The gears and the lever models.
  void OnFrame() override;

 private:
  void Play(engine::Node* seq) const;
  void TraceState() const;
  void CheckDirectionSequence(const engine::Node* seq, const char* which) const;
};
