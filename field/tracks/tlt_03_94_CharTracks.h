#pragma once
// The track kinds that act on the character: turn it to a transform (through the
// queue's with-start steps), jump it, walk it, and its foot-step effects and volume.
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/tracks/tlt_TrackKindBase.h"
#include "platform/math/Vec.h"

class scr_03_91_FieldManagerCtrl;

// --- tlt_03_94_ReqCharLookAt: the character turns to the bound transform's rotation ---
class tlt_03_94_ReqCharLookAtBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_94_ReqCharLookAtClip : public tlt_ClipBase<tlt_03_94_ReqCharLookAtBehaviour> {};
class tlt_03_94_ReqCharLookAtMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqCharLookAtClip, engine::Node, tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_94_ReqCharLookAtClip&, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_94_ReqCharLookAtTrack
    : public tlt_TrackBase<tlt_03_94_ReqCharLookAtClip, tlt_03_94_ReqCharLookAtMixerBehaviour> {};

// --- tlt_03_94_ReqJumpCharPos: position through the character, rotation on the object ---
class tlt_03_94_ReqJumpCharPosBehaviour : public engine::timeline::BehaviourBase {
 public:
  engine::Vec3 Position{0.0f};
  engine::Vec3 Rotation{0.0f};  // Euler degrees
};
class tlt_03_94_ReqJumpCharPosClip : public tlt_ClipBase<tlt_03_94_ReqJumpCharPosBehaviour> {};
class tlt_03_94_ReqJumpCharPosMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqJumpCharPosClip, scr_03_92_FieldCharaCtrl, tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_94_ReqJumpCharPosClip&, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_94_ReqJumpCharPosTrack
    : public tlt_TrackBase<tlt_03_94_ReqJumpCharPosClip, tlt_03_94_ReqJumpCharPosMixerBehaviour> {};

// --- tlt_03_94_ReqMoveCharPos: the live character walks to the bound transform ---
class tlt_03_94_ReqMoveCharPosBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_94_ReqMoveCharPosClip : public tlt_ClipBase<tlt_03_94_ReqMoveCharPosBehaviour> {};
class tlt_03_94_ReqMoveCharPosMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqMoveCharPosClip, engine::Node, tltrack::Window::Closed> {
 protected:
  bool BeginFrame(const engine::timeline::Frame&) override;
  void Fire(const tlt_03_94_ReqMoveCharPosClip&, const Behaviour&, engine::timeline::Director&) override;

 private:
  scr_03_92_FieldCharaCtrl* m_pLiveChar = nullptr;
};
class tlt_03_94_ReqMoveCharPosTrack
    : public tlt_TrackBase<tlt_03_94_ReqMoveCharPosClip, tlt_03_94_ReqMoveCharPosMixerBehaviour> {};

// --- tlt_03_94_ReqCharFootStepEff: the bound set overrides the character's foot steps ---
class tlt_03_94_ReqCharFootStepEffBehaviour : public engine::timeline::BehaviourBase {
 public:
  engine::Ref<scr_03_92_FieldCharFootStepEffCtrl> FootStepEffCtrl;  // not read: the binding is
};
class tlt_03_94_ReqCharFootStepEffClip : public tlt_ClipBase<tlt_03_94_ReqCharFootStepEffBehaviour> {};
class tlt_03_94_ReqCharFootStepEffMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqCharFootStepEffClip, scr_03_92_FieldCharFootStepEffCtrl,
                               tltrack::Window::HalfOpen> {
 public:
  scr_03_91_FieldManagerCtrl* m_pFieldManageCtrl = nullptr;

 protected:
  void Fire(const tlt_03_94_ReqCharFootStepEffClip&, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_94_ReqCharFootStepEffTrack
    : public tlt_TrackBase<tlt_03_94_ReqCharFootStepEffClip, tlt_03_94_ReqCharFootStepEffMixerBehaviour> {};

// --- tlt_03_94_ReqCharFootStepVol: a foot-step volume ramp over each clip ---
class tlt_03_94_ReqCharFootStepVolBehaviour : public engine::timeline::BehaviourBase {
 public:
  int StartVol = 100;  // percent
  int EndVol = 100;
};
class tlt_03_94_ReqCharFootStepVolClip : public tlt_ClipBase<tlt_03_94_ReqCharFootStepVolBehaviour> {};
// A per-clip state machine in the fire list: 0 before the clip, 1 inside it.
class tlt_03_94_ReqCharFootStepVolMixerBehaviour
    : public engine::timeline::Mixer<tlt_03_94_ReqCharFootStepVolClip> {
 public:
  void Process(const engine::timeline::Frame& f, engine::Object* bound) override;
  void OnTeardown(engine::timeline::Director&) override {}

  std::vector<int> m_aryStates;
  scr_03_91_FieldManagerCtrl* m_pFieldManageCtrl = nullptr;
  int m_iDeltaVal = 0;
};
class tlt_03_94_ReqCharFootStepVolTrack
    : public tlt_TrackBase<tlt_03_94_ReqCharFootStepVolClip, tlt_03_94_ReqCharFootStepVolMixerBehaviour> {};
