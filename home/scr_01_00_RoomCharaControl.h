#pragma once
// The room's roaming character in the costume the player wears: the common step machine
// with the character's idle motions (weighted over m_CharaMotionDataInfoTable) and a walk
// of m_MoveSizeWalk per frame for one or two slots, a run of m_MoveSizeRun for more. The
// hub room's character (HOME) stands at one spot and only changes idle motions.
#include <memory>
#include <string>

#include "home/scr_01_00_RoomCharaBase.h"

namespace engine {
class Package;
}

class scr_01_00_RoomCharaControl : public scr_01_00_RoomCharaBase {
 public:
  float m_MoveSizeWalk = 0.04f;  // scene data
  float m_MoveSizeRun = 0.08f;
  std::shared_ptr<engine::Package> m_ModelAssetBundle;

  // Puts on the costume model with the shared character animator.
  void ChangeModel(CharaModelCatalogue::eCharaModelID id);
  void Move() {}

  void IdlingStart() override;
  void MoveStart() override;

 protected:
  void SetUpStart() override;
  void Restart() override;
};

// Receives the costume model's footstep events; the home does nothing with them.
class scr_01_00_RoomCharaEvent : public engine::Component {
 public:
  void OnFootStep(const std::string& strFootType) { (void)strFootType; }
  void OnCreate() override;
};
