#pragma once
// Timelines as content writes them:
//   TimelineBuilder t(2.0);
//   t.Activation("Activation Track").Clip(0.0, 1.5);
//   t.Animation("Prop").Clip(0.0, 1.0, clip);
//   t.Audio("SE").Clip(0.5, 1.0, "Sounds/snd_pop");
//   t.Control("Sub").Clip(1.0, 2.0).Source("SourceObj");
//   t.Custom<MyTrack>("My Track").Clip(0.2, 0.4, [](auto& beh) { beh.m_Value = 3; });
//   auto asset = t.Build("tl_name");
// Track names are the output stream names code binds by; they are typed exactly.
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/anim/timeline/Activation.h"
#include "platform/anim/timeline/AnimationTrack.h"
#include "platform/anim/timeline/AudioTrack.h"
#include "platform/anim/timeline/ControlTrack.h"

namespace engine::timeline {

template <typename T>
class TrackBuilder {
 public:
  using ClipType = typename T::ClipType;

  explicit TrackBuilder(T* track) : m_track(track) {}
  T* track() const { return m_track; }
  ClipType* LastClip() const { return m_last; }

  TrackBuilder& Clip(double start, double end) {
    auto c = std::make_shared<ClipType>();
    c->SetSpan(start, end);
    m_last = m_track->AddClip(std::move(c));
    return *this;
  }
  // A clip of a game kind, its template behaviour set by fn.
  // C defers the clip type's members to the call, so tracks without them still build.
  template <typename F, typename C = ClipType>
    requires requires { typename C::BehaviourType; } && std::is_invocable_v<F&, typename C::BehaviourType&>
  TrackBuilder& Clip(double start, double end, F&& fn) {
    Clip(start, end);
    fn(m_last->Template());
    return *this;
  }
  TrackBuilder& Clip(double start, double end, std::shared_ptr<anim::Clip> clip)
    requires std::is_base_of_v<AnimationTrack, T>
  {
    Clip(start, end);
    m_last->m_Clip = std::move(clip);
    return *this;
  }
  TrackBuilder& Clip(double start, double end, std::string clipPath, float volume = 1.0f)
    requires std::is_base_of_v<AudioTrack, T>
  {
    Clip(start, end);
    m_last->m_Path = std::move(clipPath);
    m_last->m_Volume = volume;
    return *this;
  }
  TrackBuilder& Source(std::string exposedName)
    requires std::is_base_of_v<ControlTrack, T>
  {
    if (m_last) m_last->m_Source.name = std::move(exposedName);
    return *this;
  }
  TrackBuilder& After(AfterPlay a)
    requires std::is_base_of_v<ActivationTrack, T>
  {
    m_track->m_After = a;
    return *this;
  }
  // The display name of the last clip.
  TrackBuilder& Name(std::string displayName) {
    if (m_last) m_last->SetDisplayName(std::move(displayName));
    return *this;
  }
  // Fields of the last clip itself.
  template <typename F>
  TrackBuilder& Setup(F&& fn) {
    if (m_last) fn(*m_last);
    return *this;
  }
  TrackBuilder& Muted(bool on = true) {
    m_track->SetMuted(on);
    return *this;
  }

 private:
  T* m_track;
  ClipType* m_last = nullptr;
};

class TimelineBuilder {
 public:
  TimelineBuilder() = default;
  explicit TimelineBuilder(double duration) : m_duration(duration) {}
  // Unset: the end of the last clip.
  TimelineBuilder& Duration(double d) {
    m_duration = d;
    return *this;
  }

  TrackBuilder<ActivationTrack> Activation(std::string name) { return Custom<ActivationTrack>(std::move(name)); }
  TrackBuilder<AnimationTrack> Animation(std::string name) { return Custom<AnimationTrack>(std::move(name)); }
  TrackBuilder<AudioTrack> Audio(std::string name) { return Custom<AudioTrack>(std::move(name)); }
  TrackBuilder<ControlTrack> Control(std::string name) { return Custom<ControlTrack>(std::move(name)); }
  template <typename T>
  TrackBuilder<T> Custom(std::string name) {
    auto t = std::make_shared<T>();
    t->SetName(std::move(name));
    T* raw = t.get();
    m_tracks.push_back(std::move(t));
    return TrackBuilder<T>(raw);
  }

  std::shared_ptr<TimelineAsset> Build(std::string name) const;

 private:
  std::optional<double> m_duration;
  std::vector<std::shared_ptr<TrackAsset>> m_tracks;
};

}  // namespace engine::timeline
