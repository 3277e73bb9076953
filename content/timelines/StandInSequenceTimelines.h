#pragma once
// The stand-in event sequence of the house stage: one timeline using each of the
// field's own character, camera and sound track kinds, two activation tracks and a
// pickup clip. Track names are the streams the stage binds: the motion track and
// "Dummy_Chara" are bound by the character binder.
#include <memory>

#include "platform/anim/timeline/Track.h"

namespace content {

inline constexpr const char* kStandInSeqMotTrack = "Tlt_03_94_Chage Req Char Mot Track";
inline constexpr const char* kStandInSeqLookTrack = "CharLookAt";
inline constexpr const char* kStandInSeqJumpTrack = "CharJump";
inline constexpr const char* kStandInSeqMoveTrack = "CharMove";
inline constexpr const char* kStandInSeqCamCharTrack = "CamChar";
inline constexpr const char* kStandInSeqCamTransTrack = "CamTransform";
inline constexpr const char* kStandInSeqStepEffTrack = "FootStepEff";
inline constexpr const char* kStandInSeqStepVolTrack = "FootStepVol";
inline constexpr const char* kStandInSeqLoopTrack = "Loop";
inline constexpr const char* kStandInSeqSoundTrack = "Sound";
inline constexpr const char* kStandInSeqVaseTrack = "Vase";
inline constexpr const char* kStandInSeqOpenTrack = "OpenBalloon";
inline constexpr const char* kStandInSeqPickupTrack = "Pickup";
inline constexpr double kStandInSeqSeconds = 3.0;

// A fresh asset each call: every sequence object keeps its own clips.
std::shared_ptr<engine::timeline::TimelineAsset> StandInWalkTimeline(const std::string& name);

}  // namespace content
