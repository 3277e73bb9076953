#pragma once
// Activation track: the bound node is active while the time is inside one of its clips
// ([s, e]) and inactive outside them; when the graph is destroyed the node takes the
// state the content chose.
#include "platform/anim/timeline/Track.h"

namespace engine::timeline {

enum class AfterPlay { Revert, Active, Inactive, Leave };

class ActivationClip : public ClipAsset {};

class ActivationMixer : public Mixer<ActivationClip> {
 public:
  void OnTeardown(Director& d) override;
  void Process(const Frame& f, Object* bound) override;
  AfterPlay m_After = AfterPlay::Leave;

 private:
  Ref<Node> m_node;
  bool m_wasActive = true;
};

class ActivationTrack : public TrackBase<ActivationClip, ActivationMixer> {
 public:
  AfterPlay m_After = AfterPlay::Leave;
  std::shared_ptr<MixerBase> CreateMixer(Director& d, const std::vector<ClipAsset*>& clips) override;
};

}  // namespace engine::timeline
