// The stand-in sequence: a nod, a turn to a post, a sound, a short walk under a falling
// foot-step volume with the sequence's own step effects, the camera on the character and
// then on a post, a hop back; at the end whatever is bound to "Vase" goes off and what is
// bound to "OpenBalloon" comes on; the pickup clip asks the booting event for its get,
// which a plain call-sequence event, having no quest, never starts. The loop span sits on the last instant, so the sequence
// ends as a plain one does; a cut that loops puts it earlier and stops by code.
#include "content/timelines/StandInSequenceTimelines.h"
#include "field/tracks/PlaySoundTimeLineTrack.h"
#include "field/tracks/tlt_03_94_CameraTracks.h"
#include "field/tracks/tlt_03_94_CharTracks.h"
#include "field/tracks/tlt_03_94_ChageReqCharMot.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "field/tracks/tlt_03_94_ReqBootGetItemBaloon.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"

namespace content {

std::shared_ptr<engine::timeline::TimelineAsset> StandInWalkTimeline(const std::string& name) {
  using Lerp = scr_03_93_FieldCameraCtrl::LerpMoveI::eLERP_TYPE;
  engine::timeline::TimelineBuilder t(kStandInSeqSeconds);
  t.Custom<tlt_03_94_ChageReqCharMotTrack>(kStandInSeqMotTrack).Clip(0.0, 0.1, [](auto& b) {
    b.m_strSeqMotName = "Seq_Nod";
  });
  t.Custom<tlt_03_94_ReqCharLookAtTrack>(kStandInSeqLookTrack).Clip(0.2, 0.3);
  t.Custom<PlaySoundTimeLineTrackTrack>(kStandInSeqSoundTrack).Clip(0.3, 0.4, [](auto& b) {
    b.m_pAudioClip = engine::audio::Clips::Tone("snd_StandIn_SeqChime");
    b.m_eType = PlaySoundTimeLineTrackBehaviour::eTYPE::SE;
  });
  t.Custom<tlt_03_94_ReqCharFootStepEffTrack>(kStandInSeqStepEffTrack).Clip(0.5, 2.0);
  t.Custom<tlt_03_94_ReqCharFootStepVolTrack>(kStandInSeqStepVolTrack).Clip(0.5, 2.0, [](auto& b) {
    b.StartVol = 100;
    b.EndVol = 40;
  });
  t.Custom<tlt_03_94_ReqMoveCharPosTrack>(kStandInSeqMoveTrack).Clip(0.5, 0.6);
  t.Custom<tlt_03_94_ReqLookAtCharTrack>(kStandInSeqCamCharTrack).Clip(1.0, 1.1);
  t.Custom<tlt_03_94_ReqLookAtTransformTrack>(kStandInSeqCamTransTrack).Clip(1.8, 1.9, [](auto& b) {
    b.LerpTime = 0.5f;
    b.LerpType = Lerp::EASE_IO_Cubic;
  });
  t.Custom<tlt_03_94_ReqJumpCharPosTrack>(kStandInSeqJumpTrack).Clip(2.6, 2.7, [](auto& b) {
    b.Position = {1.5f, 0.65f, 2.6f};
    b.Rotation = {0.0f, 180.0f, 0.0f};
  });
  t.Custom<tlt_03_94_ChangeActivationTrack>(kStandInSeqVaseTrack).track()->AddDisableClip(2.8, 2.9);
  t.Custom<tlt_03_94_ChangeActivationTrack>(kStandInSeqOpenTrack).track()->AddEnableClip(2.8, 2.9);
  t.Custom<tlt_03_94_ReqBootGetItemBaloonTrack>(kStandInSeqPickupTrack).Clip(2.9, 3.0);
  t.Custom<tlt_03_94_PerCode_LOOPTrack>(kStandInSeqLoopTrack).Clip(kStandInSeqSeconds, kStandInSeqSeconds);
  return t.Build(name);
}

}  // namespace content
