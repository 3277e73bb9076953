#pragma once
// The base of the game's own timeline track kinds. A kind is four classes: its behaviour
// (the clip's parameters as fields), its clip (a template behaviour, copied into each
// graph; no clip capabilities), its track (creates the mixer with the director and the
// clips) and its mixer, which does the work. Once-per-clip mixers fire each clip the
// first time an evaluated frame has the director's time inside the clip's window; the
// fire states live with the mixer, so every play (a fresh graph) fires every clip again.
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Playable.h"
#include "platform/anim/timeline/Track.h"

namespace tltrack {

// [s, e], [s, e), or from s on with no end (a clip the time passed still fires).
enum class Window { Closed, HalfOpen, FromStart };

inline bool InWindow(const engine::timeline::ClipAsset& clip, double t, Window w) {
  switch (w) {
    case Window::Closed:
      return clip.Contains(t);
    case Window::HalfOpen:
      return clip.ContainsOpen(t);
    case Window::FromStart:
      return t >= clip.Start();
  }
  return false;
}

// Kinds whose mixer reads no binding.
struct NoBinding {};

}  // namespace tltrack

// The clip of a kind: its template behaviour; it reports no capabilities.
template <typename B>
class tlt_ClipBase : public engine::timeline::ClipBase<B> {
 public:
  static constexpr int kClipCaps = 0;
  int clipCaps() const { return kClipCaps; }
};

// The track of a kind: the engine's default, a mixer with the director and the clips.
template <typename C, typename M>
class tlt_TrackBase : public engine::timeline::TrackBase<C, M> {
 protected:
  // Kinds whose content places clip subclasses add them through this.
  template <typename D>
  D* PlaceClip(std::shared_ptr<D> c, double start, double end) {
    c->SetSpan(start, end);
    return this->AddClip(std::move(c));
  }
};

// A mixer that fires each clip once per play. Bind is the type the track's bound object
// must have (tltrack::NoBinding: none is read); W the clip window.
template <typename C, typename Bind, tltrack::Window W>
class tlt_FireMixerBase : public engine::timeline::Mixer<C> {
 public:
  using Behaviour = typename C::BehaviourType;
  static constexpr bool kReadsBinding = !std::is_same_v<Bind, tltrack::NoBinding>;

  void Process(const engine::timeline::Frame& f, engine::Object* bound) override {
    if constexpr (kReadsBinding) {
      m_TrackBinding = engine::timeline::BoundAs<Bind>(bound);
      if (!m_TrackBinding) return;
    }
    FireClips(f);
  }
  void OnTeardown(engine::timeline::Director&) override {}

  std::conditional_t<kReadsBinding, Bind*, std::nullptr_t> m_TrackBinding = nullptr;
  std::vector<int> m_aryStates;

 protected:
  // The clips' window tests and actions of one frame, after the binding test.
  void FireClips(const engine::timeline::Frame& f) {
    engine::timeline::Director* d = this->MixDirector();
    if (!d || !BeginFrame(f)) return;
    const auto& clips = this->MixClips();
    for (size_t i = 0; i < clips.size(); ++i) {
      if (m_aryStates.size() <= i) m_aryStates.push_back(0);
      // Read anew for each clip: an action may move the time.
      const double t = d->Time();
      if (m_aryStates[i] == 0 && tltrack::InWindow(*clips[i], t, W)) {
        Fire(*clips[i], clips[i]->Template(), *d);
        ++m_aryStates[i];
      }
    }
  }
  // Once per frame before the clips; false: nothing this frame (a live object is missing).
  virtual bool BeginFrame(const engine::timeline::Frame&) { return true; }
  virtual void Fire(const C& clip, const Behaviour& beh, engine::timeline::Director& d) = 0;
};
