#pragma once
// Starts the item or the paint pickup of the touch event that booted the running
// sequence, with that event's quest; the rules are the binding's, a component on the
// sequence object.
#include "field/core/scr_03_94_TBO_ReqCallGetItemBln.h"
#include "field/tracks/tlt_TrackKindBase.h"

class tlt_03_94_ReqBootGetItemBaloonBehaviour : public engine::timeline::BehaviourBase {};
class tlt_03_94_ReqBootGetItemBaloonClip : public tlt_ClipBase<tlt_03_94_ReqBootGetItemBaloonBehaviour> {};
class tlt_03_94_ReqBootGetItemBaloonMixerBehaviour
    : public tlt_FireMixerBase<tlt_03_94_ReqBootGetItemBaloonClip, scr_03_94_TBO_ReqCallGetItemBln,
                               tltrack::Window::Closed> {
 protected:
  void Fire(const tlt_03_94_ReqBootGetItemBaloonClip&, const Behaviour&, engine::timeline::Director& d) override;
};
class tlt_03_94_ReqBootGetItemBaloonTrack
    : public tlt_TrackBase<tlt_03_94_ReqBootGetItemBaloonClip, tlt_03_94_ReqBootGetItemBaloonMixerBehaviour> {};
