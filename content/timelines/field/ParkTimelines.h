#pragma once
// The Park's map animation: a bird crossing the sky behind the stage in 8 s, on the
// track kParkMapBirdTrack; the map director loops it.
#include <memory>

#include "platform/anim/timeline/Track.h"

namespace content {

inline constexpr const char* kParkMapBirdTrack = "Bird";
inline constexpr double kParkMapSeconds = 8.0;

std::shared_ptr<engine::timeline::TimelineAsset> ParkMapTimeline();

}  // namespace content
