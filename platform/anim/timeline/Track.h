#pragma once
// Timeline assets: tracks in order (the track name is its output's stream name), clips
// on each track with start, end and duration in seconds (doubles).
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/anim/timeline/Playable.h"
#include "platform/core/PooledMemory.h"

namespace engine::timeline {

class ClipAsset {
 public:
  virtual ~ClipAsset() = default;
  double Start() const { return m_start; }
  double End() const { return m_start + m_duration; }
  double Duration() const { return m_duration; }
  void SetSpan(double start, double end) {
    m_start = start;
    m_duration = end > start ? end - start : 0.0;
  }
  const std::string& DisplayName() const { return m_displayName; }
  void SetDisplayName(std::string n) { m_displayName = std::move(n); }
  // [s, e] and [s, e) as the kinds test them.
  bool Contains(double t) const { return t >= Start() && t <= End(); }
  bool ContainsOpen(double t) const { return t >= Start() && t < End(); }

  // The clip's behaviour in a fresh graph; null: the clip has none.
  virtual std::shared_ptr<BehaviourBase> CreateBehaviour(Director&) { return nullptr; }

 private:
  double m_start = 0.0;
  double m_duration = 0.0;
  std::string m_displayName;
};

// A clip whose behaviour is a copy of its template, made at every graph build.
template <typename B>
class ClipBase : public ClipAsset {
 public:
  using BehaviourType = B;
  B m_Template{};
  B& Template() { return m_Template; }
  const B& Template() const { return m_Template; }

  std::shared_ptr<BehaviourBase> CreateBehaviour(Director& d) override {
    auto b = engine::detail::MakePooled<B>(m_Template);
    b->SetProcessesClip(timeline::detail::OverridesProcess<B>());
    Resolve(*b, d);
    return b;
  }

 protected:
  // Kinds with exposed references resolve them here, through the playing director.
  virtual void Resolve(B&, Director&) {}
};

class TrackAsset {
 public:
  virtual ~TrackAsset() = default;
  const std::string& Name() const { return m_name; }
  void SetName(std::string n) { m_name = std::move(n); }
  bool Muted() const { return m_muted; }
  void SetMuted(bool m) { m_muted = m; }
  const std::vector<std::shared_ptr<ClipAsset>>& Clips() const { return m_clips; }
  template <typename C>
  C* AddClip(std::shared_ptr<C> c) {
    C* raw = c.get();
    m_clips.push_back(std::move(c));
    return raw;
  }
  // A fresh clip of the track's own kind.
  virtual std::shared_ptr<ClipAsset> MakeClip() const = 0;
  virtual std::shared_ptr<MixerBase> CreateMixer(Director& d, const std::vector<ClipAsset*>& clips) = 0;
  double End() const;

 private:
  std::string m_name;
  bool m_muted = false;
  std::vector<std::shared_ptr<ClipAsset>> m_clips;
};

// A track of clips C mixed by M (M has SetupMixer(Director&, std::vector<C*>)).
template <typename C, typename M>
class TrackBase : public TrackAsset {
 public:
  using ClipType = C;
  using MixerType = M;
  std::shared_ptr<ClipAsset> MakeClip() const override { return std::make_shared<C>(); }
  std::shared_ptr<MixerBase> CreateMixer(Director& d, const std::vector<ClipAsset*>& clips) override {
    auto m = engine::detail::MakePooled<M>();
    std::vector<C*> typed;
    typed.reserve(clips.size());
    for (ClipAsset* c : clips) {
      if (auto* t = dynamic_cast<C*>(c)) typed.push_back(t);
    }
    m->SetupMixer(d, std::move(typed));
    return m;
  }
};

class TimelineAsset {
 public:
  explicit TimelineAsset(std::string name) : m_name(std::move(name)) {}
  const std::string& Name() const { return m_name; }
  double Duration() const { return m_duration; }
  void SetDuration(double d) { m_duration = d > 0.0 ? d : 0.0; }
  const std::vector<std::shared_ptr<TrackAsset>>& Tracks() const { return m_tracks; }
  void AddTrack(std::shared_ptr<TrackAsset> t) { m_tracks.push_back(std::move(t)); }
  TrackAsset* FindTrack(std::string_view name) const;

 private:
  std::string m_name;
  double m_duration = 0.0;
  std::vector<std::shared_ptr<TrackAsset>> m_tracks;
};

}  // namespace engine::timeline
