/*
 * Builds the bird's flight as a single clip: a straight line from x -9 to x 9 that climbs from 4.5
 * to 5 while z stays at 9.
 */
#include "content/timelines/field/ParkTimelines.h"

#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/TimelineBuilder.h"

namespace content {

std::shared_ptr<engine::timeline::TimelineAsset> ParkMapTimeline() {
  // Curve, clip and timeline all take their length from kParkMapSeconds, so the flight fills the
  // whole loop without a pause.
  const auto t1 = static_cast<float>(kParkMapSeconds);
  engine::anim::ClipBuilder fly(t1, true);
  fly.Position("", engine::anim::Curve3::Linear(0.0f, {-9.0f, 4.5f, 9.0f}, t1, {9.0f, 5.0f, 9.0f}));
  engine::timeline::TimelineBuilder t(kParkMapSeconds);
  t.Animation(kParkMapBirdTrack).Clip(0.0, kParkMapSeconds, fly.Build("mot_03_01_Park_Bird"));
  return t.Build("MapSequence/seq_03_01_Park_Map");
}

}  // namespace content
