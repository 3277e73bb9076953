#pragma once
// A pigment pickup on the map and a pigment spawn point of a stage scene. The character's
// foot takes a pickup on contact; the pickup counts itself, plays its sound and removes
// itself once its get animation has played to its end.
#include <memory>
#include <vector>

#include "data/scr_PigmetInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
namespace anim {
class Animator;
}
namespace audio {
class Clip;
}
}  // namespace engine
class scr_03_91_FieldManagerCtrl;

class scr_03_00_BasePigmentCtrl : public engine::Component {
 public:
  static constexpr const char* kGetState = "ani_03_00_Obj_Pig_Get";

  void OnCreate() override;
  void OnActivate() override {}
  void OnStart() override;
  void OnFrame() override;
  virtual void Get();
  // Takes an active pickup once; an inactive one ignores the call.
  virtual void GetFromContact();

  void SetID(int id) { m_eID = static_cast<scr_PigmetInfo::ePigmentID>(id); }
  // Appear with a fade-in, or at once in the idle loop.
  void ReqPlayIN() { Trigger("In"); }
  void ReqPlayLP() { Trigger("Loop"); }
  void ReqPause() { SetSpeed(0.0f); }
  void ReqReleasePause() { SetSpeed(1.0f); }

  engine::Ref<engine::anim::Animator> Anim_PigObj;
  engine::Ref<engine::anim::Animator> Anim_Effect;
  std::shared_ptr<engine::audio::Clip> AudioClip_SE;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  std::vector<engine::Ref<engine::anim::Animator>> m_lstAnimators;
  scr_PigmetInfo::ePigmentID m_eID{};
  bool m_bIsActive = true;
  int m_iGetEnbaleEndCnt = 0;

 private:
  void Trigger(const char* name);
  void SetSpeed(float speed);
};

// The two kinds differ only in their templates.
class scr_03_00_NormalPigmentCtrl : public scr_03_00_BasePigmentCtrl {};
class scr_03_00_RarePigmentCtrl : public scr_03_00_BasePigmentCtrl {};

class scr_03_00_PigmentPlacementCtrl : public engine::Component {
 public:
  int GetPlaceNo() const { return PlaceNO; }
  scr_PigmetInfo::ePigmentID GetPigID() const { return PigmentID; }
  float GetReplaceTime() const { return ReplaceTime; }

  int PlaceNO = -1;
  scr_PigmetInfo::ePigmentID PigmentID{};
  float ReplaceTime = 10.0f;
  float ReplaceTimeMax = 10.0f;
};
