#pragma once
// What a timeline graph is made of: clip behaviours and one mixer per track. The game's
// own track kinds derive from these (a behaviour class, a clip holding a template
// behaviour, a track creating its mixer, and the mixer that does the work each frame).
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/core/PooledMemory.h"

namespace engine::timeline {

class Director;

// One evaluation: the director's time when it began, the frame time that led to it,
// and the node of the track's bound object (a bound component counts as its node).
struct Frame {
  double time = 0.0;
  float delta = 0.0f;
  Director* director = nullptr;
  Node* boundNode = nullptr;
};

// Hooks of a graph member. Copyable, so a clip's template can be copied into each graph.
class BehaviourBase {
 public:
  virtual ~BehaviourBase() = default;
  virtual void OnBuild(Director&) {}     // the graph starts (each fresh play)
  virtual void OnTeardown(Director&) {}  // the graph is destroyed (stop)
  virtual void OnPlay(Director&) {}      // play, and resume after a pause
  virtual void OnPause(Director&) {}     // pause, and before teardown while playing
  // Clip behaviours: while the time is inside their clip. Mixers: every evaluation.
  virtual void Process(const Frame&, Object* /*bound*/) {}

  // False for a clip behaviour whose class keeps the empty Process above (set when a
  // clip makes it), so evaluations skip it.
  bool ProcessesClip() const { return m_processesClip; }
  void SetProcessesClip(bool on) { m_processesClip = on; }

 private:
  bool m_processesClip = true;
};

namespace detail {
// Process counts as overridden unless &B::Process names BehaviourBase's own (an
// override that is not public cannot be named here, and counts too).
template <typename B>
constexpr bool OverridesProcess() {
  using Plain = void (BehaviourBase::*)(const Frame&, Object*);
  return !requires { requires std::is_same_v<decltype(&B::Process), Plain>; };
}
}  // namespace detail

class MixerBase : public BehaviourBase {};

class ClipAsset;

namespace detail {
// A director's handle without the director's definition (mixers are templates).
Handle HandleOf(const Director& d);
}  // namespace detail

// A mixer that receives its director and its track's clips as their own type.
template <typename C>
class Mixer : public MixerBase {
 public:
  using ClipList = std::vector<C*, engine::detail::PoolAllocator<C*>>;
  virtual void SetupMixer(Director& d, std::vector<C*> clips) {
    m_mixDirector = detail::HandleOf(d);
    m_mixDirectorAt = &d;
    m_mixClips.assign(clips.begin(), clips.end());
  }
  // Read by the kinds every evaluation: the handle says whether the director lives.
  Director* MixDirector() const { return engine::detail::Resolve(m_mixDirector) ? m_mixDirectorAt : nullptr; }
  // Read every evaluation: kept with the graph's other per-frame memory.
  const ClipList& MixClips() const { return m_mixClips; }

 private:
  Handle m_mixDirector;
  Director* m_mixDirectorAt = nullptr;
  ClipList m_mixClips;
};

// The object a track is bound to, seen as a node: a bound component counts as its node.
inline Node* AsNode(Object* o) {
  if (!o) return nullptr;
  if (typeid(*o) == typeid(Node)) return static_cast<Node*>(o);  // Node is final: no cast search
  if (auto* c = dynamic_cast<Component*>(o)) return c->node();
  return nullptr;
}
// ... or as a component of a type: the object itself, else the first on its node.
template <typename T>
T* BoundAs(Object* o) {
  if (auto* t = dynamic_cast<T*>(o)) return t;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (Node* n = AsNode(o)) return n->Get<T>();
  }
  return nullptr;
}

// A reference a clip names, resolved through the playing director when a graph is built,
// so one asset serves directors in different scenes. The fallback is used when the
// director has nothing under the name.
template <typename T>
struct ExposedRef {
  std::string name;
  Ref<T> fallback;
  T* Resolve(const Director& d) const;
};

}  // namespace engine::timeline
