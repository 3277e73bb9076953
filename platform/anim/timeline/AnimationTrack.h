#pragma once
// Animation track: clips pose the bound animator's node (or a bound node) while the time
// is inside them, after the animators have run, so the track overrides their pose; with
// the controller detached it alone drives the bones. Event keys of the clips call their
// receivers on that node once per pass.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Clip.h"
#include "platform/anim/timeline/Track.h"

namespace engine::timeline {

class AnimationClip : public ClipAsset {
 public:
  std::shared_ptr<anim::Clip> m_Clip;
  float m_Speed = 1.0f;
};

class AnimationMixer : public Mixer<AnimationClip> {
 public:
  void OnBuild(Director& d) override;
  void Process(const Frame& f, Object* bound) override;

 private:
  struct Pass {
    bool inside = false;
    float local = 0.0f;
    // The clip's target nodes below the bound node, kept until a tree changes; the clip
    // is held so that a clip put in its place cannot take its address.
    std::shared_ptr<const anim::Clip> bound;
    anim::ClipBinding binding;
  };
  std::vector<Pass, engine::detail::PoolAllocator<Pass>> m_passes;  // read every evaluation
  double m_lastTime = -1.0;
  bool m_evaluated = false;
  std::vector<std::string> m_warned;
};

class AnimationTrack : public TrackBase<AnimationClip, AnimationMixer> {};

}  // namespace engine::timeline
