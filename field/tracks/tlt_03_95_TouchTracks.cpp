/*
 * Drives touch event requests from a sequence, one state per Step call: the wait clip registers
 * with the hub and then jumps the director, while the cancel clip lets one call pass before
 * posting. State 2 ends both.
 */
#include "field/tracks/tlt_03_95_TouchTracks.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Find.h"

namespace tl = engine::timeline;

void tlt_03_95_PostWaitTouchEventMixerBehaviour::Step(tlt_03_95_PostWaitTouchEventClip& clip, tl::Director& d) {
  if (iState == 0) {
    // The sequence object is the one that carries the playing director.
    if (auto* hub = engine::FindFirst<scr_03_91_FieldManagerCtrl>()) hub->ReqWaitTchEvInSeq(m_TrackBinding, d.node());
    // The state advances even when no hub was found, so the jump still follows.
    iState = 1;
  } else if (iState == 1) {
    d.SetTime(clip.Start() + clip.Duration());
    iState = 2;
  }
}

void tlt_03_95_PostCancelTouchEventMixerBehaviour::Step(tlt_03_95_PostCancelTouchEventClip&, tl::Director& d) {
  if (iState == 0) {
    iState = 1;
  } else if (iState == 1) {
    m_TrackBinding->PostCacelTouchEvInSeq(d.node());
    iState = 2;
  }
}
