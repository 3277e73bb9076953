#pragma once
// Control track: a clip drives the director on its source object as a sub-timeline, from
// the clip's start ([s, e]): the sub-director's time is the parent's time minus the
// clip start. Leaving the clip shows the sub-timeline's state at the clip's end and
// pauses it; the parent's stop stops it. The source is an exposed reference resolved when
// the graph is built, so it can be re-pointed before each play.
#include <vector>

#include "platform/anim/timeline/Track.h"

namespace engine::timeline {

class ControlClip : public ClipAsset {
 public:
  static constexpr const char* kDefaultName = "ControlPlayableAsset";
  ControlClip() { SetDisplayName(kDefaultName); }
  ExposedRef<Node> m_Source;
  bool m_Activate = false;  // the source is active only inside the clip
};

class ControlMixer : public Mixer<ControlClip> {
 public:
  void OnBuild(Director& d) override;
  void OnTeardown(Director& d) override;
  void Process(const Frame& f, Object* bound) override;

 private:
  struct Sub {
    Ref<Node> source;
    Ref<Director> director;
    bool inside = false;
    bool started = false;
  };
  std::vector<Sub> m_subs;
};

class ControlTrack : public TrackBase<ControlClip, ControlMixer> {};

}  // namespace engine::timeline
