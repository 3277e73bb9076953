#pragma once
// A director's playing graph: per track its mixer and the behaviours of its clips.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/anim/timeline/Track.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/core/PooledMemory.h"

namespace engine::timeline {

class Graph {
 public:
  struct TrackRun {
    // What an evaluation reads, first and together (one cache line a track).
    MixerBase* mixerAt = nullptr;  // the mixer below, null when it has none
    // The track's binding as of bindingsVersion, so an evaluation reads no binding list.
    uint64_t bindingsVersion = 0;
    Ref<Object> target;
    Ref<Node> node;
    bool targetIsNode = false;
    // Of the behaviours below, the ones whose Process does something: all an evaluation calls.
    using Processing = std::pair<const ClipAsset*, BehaviourBase*>;
    std::vector<Processing, engine::detail::PoolAllocator<Processing>> processing;

    TrackAsset* track = nullptr;
    std::shared_ptr<MixerBase> mixer;
    // Clips that have a behaviour, in clip order.
    using Behaviour = std::pair<ClipAsset*, std::shared_ptr<BehaviourBase>>;
    std::vector<Behaviour, engine::detail::PoolAllocator<Behaviour>> behaviours;
  };
  std::shared_ptr<TimelineAsset> asset;  // kept alive while the graph plays
  std::vector<TrackRun, engine::detail::PoolAllocator<TrackRun>> tracks;
};

}  // namespace engine::timeline
