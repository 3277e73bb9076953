/*
 * Two of these kinds send a request to a camera, bound or looked up; the third steers the
 * director's own time.
 */
#include "field/tracks/tlt_03_94_CameraTracks.h"

#include "platform/core/Find.h"
#include "platform/core/Node.h"

namespace tl = engine::timeline;

void tlt_03_94_ReqLookAtCharMixerBehaviour::Fire(const tlt_03_94_ReqLookAtCharClip&, const Behaviour&, tl::Director&) {
  m_TrackBinding->ReqFollowChar(true);
}

bool tlt_03_94_ReqLookAtTransformMixerBehaviour::BeginFrame(const tl::Frame&) {
  // Fire uses this pointer unchecked and relies on the false result to keep it from running
  // without a camera.
  m_pLiveCam = engine::FindFirst<scr_03_93_FieldCameraCtrl>();
  return m_pLiveCam != nullptr;
}

void tlt_03_94_ReqLookAtTransformMixerBehaviour::Fire(const tlt_03_94_ReqLookAtTransformClip&, const Behaviour& beh,
                                                      tl::Director&) {
  m_pLiveCam->ReqDrawTransform(m_TrackBinding, beh.LerpTime, beh.LerpType);
}

void tlt_03_94_PerCode_LOOPMixerBehaviour::Process(const tl::Frame&, engine::Object*) {
  tl::Director* d = MixDirector();
  if (!d) return;
  for (const tlt_03_94_PerCode_LOOPClip* clip : MixClips()) {
    // With a clip from 2 to 5, a time of 5.3 becomes 2, so the overshoot is dropped.
    if (d->Time() >= clip->End()) d->SetTime(clip->Start());
  }
}
