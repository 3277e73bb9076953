#pragma once
// The cat of a stage scene: it rests in "Idle_Def", blinks, now and then plays an idle
// motion drawn by the stage's weights, hands its model over to sequences and to the
// map animations that move it. Stepped and paused by its stage manager, put into
// sequence mode by the event-sequence queue.
//   timers    idle and blink run on the engine's frame time; the loop timer (how long a
//             looping idle motion plays) on the time its stage manager hands in
//   draws     engine::Engine::Rand(); integer draws 1 to 99 include 99
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Node;
class TextAsset;
namespace anim {
class Animator;
class Controller;
}  // namespace anim
namespace audio {
class Clip;
}
namespace render {
class Material;
}
namespace timeline {
class Director;
}
}  // namespace engine
class scr_03_00_IdolingMotionInfo;
class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldCmn_CatCtrl : public engine::Component {
 public:
  enum class eANIM_STATE_LAYER_IDX : int { BASE_LAYER = 0, FACE_SYNC = 1, FACE_ADD = 2, nMAX = 3 };
  enum class eIDOLING_MOTION : int { DEF = 0, SIT_LICK = 1, SITE_RUB = 2, SIT_SHAKE = 3, SIT_SLEEP = 4, SITE_WAG = 5, nMAX = 6 };
  enum class eFACE_ADD_MOTION : int { NONE = 0, BLINK = 1, LOOK_DOWN = 2, SMILE = 3, nMAX = 4 };

  static constexpr const char* STR_MODEL_OBJECT_PATH = "mdl_10_00_Cat_Mdl";

  // Every skinned mesh below the cat, inactive ones included, takes the material (none:
  // nothing changes).
  virtual void StageInit(std::shared_ptr<engine::render::Material> mat);
  // One frame of the cat while the field runs and its stage has loaded.
  virtual void CallUpdate(float deltaTime);
  // Model animator to speed 0 and every map director paused; the release undoes both.
  virtual void ReqPause();
  virtual void ReqReleasePause();
  // A sequence starts: idle cancelled, patterns 0; a sequence that drives the cat's
  // animation takes the controller off (kept), any other gives a kept one back.
  void StartPlaySequence(bool bIsBindAnim);
  // The last sequence ended: a kept controller back, fresh idle and blink timers.
  void EndPlaySequence();
  bool IsMapPlaceSeq(const engine::Node* seqObj) const;
  void ResetBootBlinkMotTime();
  void ResetBootIdleMotTime();

  float BootIdolingMotion_Min = 10.0f;
  float BootIdolingMotion_Max = 20.0f;
  float BootBlinkMotion_Min = 5.0f;
  float BootBlinkMotion_Max = 10.0f;
  std::shared_ptr<engine::TextAsset> IdolingMotionList;
  std::vector<engine::Ref<engine::timeline::Director>> ArrayMapPlayables;

  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<engine::Node> m_pModelObject;
  engine::Ref<engine::anim::Animator> m_pModelAnimator;
  std::shared_ptr<engine::anim::Controller> m_pModelRuntimeAnimCtrl;
  int iAnimPrm_IdlePtn = 0;
  int iAnimPrm_FaceAddPtn = 0;
  bool m_bAnimPrm_IdleCancel = false;
  int m_iBefIdlAnmPtn = 0;
  float m_fBootIdleMotTime = 0.0f;
  float m_fBootBlinkMotTime = 0.0f;
  float m_fIdlMotLoopSec = 0.0f;
  std::vector<std::shared_ptr<scr_03_00_IdolingMotionInfo>> m_aryIdolMotInfos;
  // One working weight per line; empty without a list.
  std::vector<float> m_aryIdleMotRatio;
  bool m_bIsPlaySeq = false;

 protected:
  void OnStart() override;

 private:
  void UpdateIdle(float deltaTime);
  // The pattern of a run-out idle timer; 0 without the stage's weights.
  int DrawIdleMotion();
  // Takes the controller off the model's animator and keeps it (once).
  void DetachController();
  void RestoreController();
};

// The cat's model: its walk clips call OnFootStep, which plays one of the footstep
// sounds, never the same one twice in a row.
class scr_03_00_FieldCmn_CatModelCtrl : public engine::Component {
 public:
  // The foot type is not used.
  void OnFootStep(const std::string& strFootType);

  std::vector<std::shared_ptr<engine::audio::Clip>> ArrayFootStepSEs;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  int m_iBefPlaySEIdx = -1;

 protected:
  void OnCreate() override;
  void OnStart() override;
};
