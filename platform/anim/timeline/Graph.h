#pragma once
// A director's playing graph: per track its mixer and the behaviours of its clips.
#include <memory>
#include <utility>
#include <vector>

#include "platform/anim/timeline/Track.h"

namespace engine::timeline {

class Graph {
 public:
  struct TrackRun {
    TrackAsset* track = nullptr;
    std::shared_ptr<MixerBase> mixer;
    std::vector<std::pair<ClipAsset*, std::shared_ptr<BehaviourBase>>> behaviours;
  };
  std::shared_ptr<TimelineAsset> asset;  // kept alive while the graph plays
  std::vector<TrackRun> tracks;
};

}  // namespace engine::timeline
