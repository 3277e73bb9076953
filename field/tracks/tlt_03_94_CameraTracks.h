#pragma once
// The track kinds that move the camera, and the loop that holds a span of the timeline
// until code stops the sequence.
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/tracks/tlt_TrackKindBase.h"

// --- tlt_03_94_ReqLookAtChar: the bound camera reaches the character at once ---
class tlt_03_94_ReqLookAtCharBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_94_ReqLookAtCharClip : public tlt_ClipBase<tlt_03_94_ReqLookAtCharBehaviour> {};
class tlt_03_94_ReqLookAtCharMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqLookAtCharClip, scr_03_93_FieldCameraCtrl, tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_94_ReqLookAtCharClip&, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_94_ReqLookAtCharTrack
    : public tlt_TrackBase<tlt_03_94_ReqLookAtCharClip, tlt_03_94_ReqLookAtCharMixerBehaviour> {};

// --- tlt_03_94_ReqLookAtTransform: the live camera lerps to the bound transform ---
class tlt_03_94_ReqLookAtTransformBehaviour : public engine::timeline::BehaviourBase {
 public:
  float LerpTime = 1.0f;  // seconds
  scr_03_93_FieldCameraCtrl::LerpMoveI::eLERP_TYPE LerpType = scr_03_93_FieldCameraCtrl::LerpMoveI::eLERP_TYPE::TESSEL_SLERP;
};
class tlt_03_94_ReqLookAtTransformClip : public tlt_ClipBase<tlt_03_94_ReqLookAtTransformBehaviour> {};
class tlt_03_94_ReqLookAtTransformMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqLookAtTransformClip, engine::Node, tltrack::Window::Closed> {
 protected:
  bool BeginFrame(const engine::timeline::Frame&) override;
  void Fire(const tlt_03_94_ReqLookAtTransformClip&, const Behaviour&, engine::timeline::Director&) override;

 private:
  scr_03_93_FieldCameraCtrl* m_pLiveCam = nullptr;
};
class tlt_03_94_ReqLookAtTransformTrack
    : public tlt_TrackBase<tlt_03_94_ReqLookAtTransformClip, tlt_03_94_ReqLookAtTransformMixerBehaviour> {};

// --- tlt_03_94_PerCode_LOOP: at or past a clip's end the time goes back to its start ---
class tlt_03_94_PerCode_LOOPBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_94_PerCode_LOOPClip : public tlt_ClipBase<tlt_03_94_PerCode_LOOPBehaviour> {};
class tlt_03_94_PerCode_LOOPMixerBehaviour : public engine::timeline::Mixer<tlt_03_94_PerCode_LOOPClip> {
 public:
  void Process(const engine::timeline::Frame& f, engine::Object* bound) override;
  void OnTeardown(engine::timeline::Director&) override {}
};
class tlt_03_94_PerCode_LOOPTrack
    : public tlt_TrackBase<tlt_03_94_PerCode_LOOPClip, tlt_03_94_PerCode_LOOPMixerBehaviour> {};
