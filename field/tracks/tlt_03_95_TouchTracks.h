#pragma once
// The track kinds of touch events: boot an action icon, make the running sequence wait
// for a touch event, or let a touch outside an event cancel it. The wait and cancel
// kinds keep one state for the whole track, advanced at most one step per clip in its
// window and frame.
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/tracks/tlt_TrackKindBase.h"

// --- tlt_03_95_BootActionIcon: the bound icon boots from the sequence ---
class tlt_03_95_BootActionIconBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_95_BootActionIconClip : public tlt_ClipBase<tlt_03_95_BootActionIconBehaviour> {};
class tlt_03_95_BootActionIconMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_95_BootActionIconClip, scr_03_95_TEC_ActionIconCtrl, tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_95_BootActionIconClip&, const Behaviour&, engine::timeline::Director&) override {
    m_TrackBinding->BootFromSeq();
  }
};
class tlt_03_95_BootActionIconTrack
    : public tlt_TrackBase<tlt_03_95_BootActionIconClip, tlt_03_95_BootActionIconMixerBehaviour> {};

// One state for the whole track; Step runs the kind's step for one clip in its window.
template <typename C>
class tlt_TouchStepMixerBase : public engine::timeline::Mixer<C> {
 public:
  void Process(const engine::timeline::Frame&, engine::Object* bound) override {
    m_TrackBinding = engine::timeline::BoundAs<scr_03_95_TouchEventBaseCtrl>(bound);
    engine::timeline::Director* d = this->MixDirector();
    if (!m_TrackBinding || !d) return;
    for (C* clip : this->MixClips()) {
      if (clip->Contains(d->Time())) Step(*clip, *d);
    }
  }
  void OnTeardown(engine::timeline::Director&) override {}

  scr_03_95_TouchEventBaseCtrl* m_TrackBinding = nullptr;
  int iState = 0;

 protected:
  virtual void Step(C& clip, engine::timeline::Director& d) = 0;
};

// --- tlt_03_95_PostWaitTouchEvent: register the wait, then jump to the clip's end ---
class tlt_03_95_PostWaitTouchEventBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_95_PostWaitTouchEventClip : public tlt_ClipBase<tlt_03_95_PostWaitTouchEventBehaviour> {};
// The queue holds the wait: the sequence reaches its end but completes only once the
// event is disabled.
class tlt_03_95_PostWaitTouchEventMixerBehaviour : public tlt_TouchStepMixerBase<tlt_03_95_PostWaitTouchEventClip> {
 protected:
  void Step(tlt_03_95_PostWaitTouchEventClip& clip, engine::timeline::Director& d) override;
};
class tlt_03_95_PostWaitTouchEventTrack
    : public tlt_TrackBase<tlt_03_95_PostWaitTouchEventClip, tlt_03_95_PostWaitTouchEventMixerBehaviour> {};

// --- tlt_03_95_PostCancelTouchEvent: on its second frame the event becomes the canceller ---
class tlt_03_95_PostCancelTouchEventBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_95_PostCancelTouchEventClip : public tlt_ClipBase<tlt_03_95_PostCancelTouchEventBehaviour> {
 public:
  static constexpr int kClipCaps = 16;  // blending
  int clipCaps() const { return kClipCaps; }
};
class tlt_03_95_PostCancelTouchEventMixerBehaviour
    : public tlt_TouchStepMixerBase<tlt_03_95_PostCancelTouchEventClip> {
 protected:
  void Step(tlt_03_95_PostCancelTouchEventClip& clip, engine::timeline::Director& d) override;
};
class tlt_03_95_PostCancelTouchEventTrack
    : public tlt_TrackBase<tlt_03_95_PostCancelTouchEventClip, tlt_03_95_PostCancelTouchEventMixerBehaviour> {};
