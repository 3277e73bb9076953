#pragma once
// The track kinds that act on scene objects: switch an object on or off, set an
// animator parameter, and hold a model's animator controller while the timeline's own
// animation tracks move it.
#include <memory>
#include <string>

#include "field/tracks/tlt_TrackKindBase.h"
#include "platform/anim/Animator.h"

// --- tlt_03_94_ChangeActivation: the clip's own flag switches the bound object ---
class tlt_03_94_ChangeActivationBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_94_ChangeActivationClip : public tlt_ClipBase<tlt_03_94_ChangeActivationBehaviour> {
 public:
  bool GetIsActive() const { return m_bIsActive; }
  bool m_bIsActive = true;
};
// The Enable and Disable clips fix the flag whenever a graph is built, so the value a
// clip was stored with does not count.
class tlt_03_94_ChangeActivationEnableClip : public tlt_03_94_ChangeActivationClip {
 public:
  std::shared_ptr<engine::timeline::BehaviourBase> CreateBehaviour(engine::timeline::Director& d) override {
    m_bIsActive = true;
    return tlt_03_94_ChangeActivationClip::CreateBehaviour(d);
  }
};
class tlt_03_94_ChangeActivationDisableClip : public tlt_03_94_ChangeActivationClip {
 public:
  std::shared_ptr<engine::timeline::BehaviourBase> CreateBehaviour(engine::timeline::Director& d) override {
    m_bIsActive = false;
    return tlt_03_94_ChangeActivationClip::CreateBehaviour(d);
  }
};
class tlt_03_94_ChangeActivationMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ChangeActivationClip, engine::Node, tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_94_ChangeActivationClip& clip, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_94_ChangeActivationTrack
    : public tlt_TrackBase<tlt_03_94_ChangeActivationClip, tlt_03_94_ChangeActivationMixerBehaviour> {
 public:
  // The clips content places: switch on, or off, from start to end.
  tlt_03_94_ChangeActivationClip* AddEnableClip(double start, double end) {
    return PlaceClip(std::make_shared<tlt_03_94_ChangeActivationEnableClip>(), start, end);
  }
  tlt_03_94_ChangeActivationClip* AddDisableClip(double start, double end) {
    return PlaceClip(std::make_shared<tlt_03_94_ChangeActivationDisableClip>(), start, end);
  }
};

// --- tlt_03_94_ChangeReqAnimatorParam: one parameter of the bound animator ---
class tlt_03_94_ChangeReqAnimatorParamBehaviour : public engine::timeline::BehaviourBase {
 public:
  enum class TYPE : int { INT = 0, FLOAT = 1, BOOL = 2, TRIGGER = 3 };
  TYPE m_eType = TYPE::TRIGGER;
  std::string m_strKeyWord;
  int m_iPrmINT = 0;
  float m_fPrmFLOAT = 0.0f;
  bool m_bPrmBOOL = false;
};
class tlt_03_94_ChangeReqAnimatorParamClip : public tlt_ClipBase<tlt_03_94_ChangeReqAnimatorParamBehaviour> {};
class tlt_03_94_ChangeReqAnimatorParamMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ChangeReqAnimatorParamClip, engine::anim::Animator, tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_94_ChangeReqAnimatorParamClip&, const Behaviour& beh, engine::timeline::Director&) override;
};
class tlt_03_94_ChangeReqAnimatorParamTrack
    : public tlt_TrackBase<tlt_03_94_ChangeReqAnimatorParamClip, tlt_03_94_ChangeReqAnimatorParamMixerBehaviour> {};

// --- tlt_03_94_ReqStopAnimator: a model without its controller for the whole play ---
class tlt_03_94_ReqStopAnimatorBehaviour : public engine::timeline::BehaviourBase {
 public:
  engine::Ref<engine::Node> DeleteAnimObj;
};
class tlt_03_94_ReqStopAnimatorClip : public tlt_ClipBase<tlt_03_94_ReqStopAnimatorBehaviour> {
 public:
  // Resolved through the playing director at every graph build, into the template.
  engine::timeline::ExposedRef<engine::Node> DeleteAnimObj;

 protected:
  void Resolve(tlt_03_94_ReqStopAnimatorBehaviour& beh, engine::timeline::Director& d) override;
};
// Takes the controller of the first named model when the graph starts and gives it back
// on the frame the director's time reaches the timeline's duration.
class tlt_03_94_ReqStopAnimatorMixerBehaviour : public engine::timeline::Mixer<tlt_03_94_ReqStopAnimatorClip> {
 public:
  void OnBuild(engine::timeline::Director& d) override;
  void Process(const engine::timeline::Frame& f, engine::Object* bound) override;
  // A play stopped before its end still gives the controller back, so the model is not
  // left without one for the rest of the visit.
  void OnTeardown(engine::timeline::Director&) override { GiveBack(); }

  std::shared_ptr<engine::anim::Controller> m_pModelRuntimeAnimCtrl;
  engine::Ref<engine::Node> m_pModelObject;
  engine::Ref<engine::anim::Animator> m_pModelAnimator;
  bool m_ReqStopAnim = false;  // not read

 private:
  void GiveBack();
};
class tlt_03_94_ReqStopAnimatorTrack
    : public tlt_TrackBase<tlt_03_94_ReqStopAnimatorClip, tlt_03_94_ReqStopAnimatorMixerBehaviour> {};
