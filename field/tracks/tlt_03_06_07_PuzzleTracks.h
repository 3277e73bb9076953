#pragma once
// The track kinds that send events to the stage-6 forest and the stage-7 gimmicks: a
// gate's map move, the rotation puzzle's reset move, the lever's direction change and
// the buttons' events. All but the gate act on the live puzzle component.
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/scr_03_07_Que01_PotMng.h"
#include "field/tracks/tlt_TrackKindBase.h"

// --- tlt_03_06_PhtmForst_ReqMapMove: leave the current forest map through the bound gate ---
class tlt_03_06_PhtmForst_ReqMapMoveBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_06_PhtmForst_ReqMapMoveClip : public tlt_ClipBase<tlt_03_06_PhtmForst_ReqMapMoveBehaviour> {};
class tlt_03_06_PhtmForst_ReqMapMoveMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_06_PhtmForst_ReqMapMoveClip, scr_03_06_PhtmForst_MapMoveObjCtrl,
                               tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_06_PhtmForst_ReqMapMoveClip&, const Behaviour&, engine::timeline::Director&) override {
    m_TrackBinding->CallOnTrigger();
  }
};
class tlt_03_06_PhtmForst_ReqMapMoveTrack
    : public tlt_TrackBase<tlt_03_06_PhtmForst_ReqMapMoveClip, tlt_03_06_PhtmForst_ReqMapMoveMixerBehaviour> {};

// --- tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMove: from the clip's start on, with no end ---
class tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveBehaviour : public engine::timeline::BehaviourBase {
 public:
  float Degree = 0.0f;
  float Seconds = 0.0f;
};
class tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveClip
    : public tlt_ClipBase<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveBehaviour> {};
class tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveClip, tltrack::NoBinding,
                               tltrack::Window::FromStart> {
 protected:
  void Fire(const tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveClip&, const Behaviour& beh,
            engine::timeline::Director&) override;
};
class tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveTrack
    : public tlt_TrackBase<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveClip,
                           tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveMixerBehaviour> {};

// --- tlt_03_07_Que02_ChangedLevDirEv: the lever's direction changed ---
class tlt_03_07_Que02_ChangedLevDirEvBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_07_Que02_ChangedLevDirEvClip : public tlt_ClipBase<tlt_03_07_Que02_ChangedLevDirEvBehaviour> {};
class tlt_03_07_Que02_ChangedLevDirEvMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_07_Que02_ChangedLevDirEvClip, tltrack::NoBinding, tltrack::Window::HalfOpen> {
 protected:
  void Fire(const tlt_03_07_Que02_ChangedLevDirEvClip&, const Behaviour&, engine::timeline::Director&) override;
};
class tlt_03_07_Que02_ChangedLevDirEvTrack
    : public tlt_TrackBase<tlt_03_07_Que02_ChangedLevDirEvClip, tlt_03_07_Que02_ChangedLevDirEvMixerBehaviour> {};

// --- tlt_03_07_Que03_ButtonEv: a button's push, press or release ---
class tlt_03_07_Que03_ButtonEvBehaviour : public engine::timeline::BehaviourBase {
 public:
  scr_03_07_Que03_GimickCtrl::eBUTTON_EV_TYPE ButtonEvType = scr_03_07_Que03_GimickCtrl::eBUTTON_EV_TYPE::PUSH;
  scr_03_07_Que03_GimickCtrl::eBUTTON_TYPE ButtonType = scr_03_07_Que03_GimickCtrl::eBUTTON_TYPE::R_RED;
};
class tlt_03_07_Que03_ButtonEvClip : public tlt_ClipBase<tlt_03_07_Que03_ButtonEvBehaviour> {};
class tlt_03_07_Que03_ButtonEvMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_07_Que03_ButtonEvClip, tltrack::NoBinding, tltrack::Window::HalfOpen> {
 protected:
  void Fire(const tlt_03_07_Que03_ButtonEvClip&, const Behaviour& beh, engine::timeline::Director&) override;
};
class tlt_03_07_Que03_ButtonEvTrack
    : public tlt_TrackBase<tlt_03_07_Que03_ButtonEvClip, tlt_03_07_Que03_ButtonEvMixerBehaviour> {};
