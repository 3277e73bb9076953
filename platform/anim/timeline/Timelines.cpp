/*
 * Runs registered builder functions to make timeline assets by name, and puts directors on nodes.
 * Load looks the builder up, runs it on an empty TimelineBuilder and caches what Build returns, so
 * callers asking for one name share an asset. DirectorSetup gets its asset through Load, then
 * hands its settings and bindings to the new Director.
 */
#include "platform/anim/timeline/Timelines.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace engine::timeline {
namespace {
struct Built {
  const void* builder;
  std::shared_ptr<TimelineAsset> asset;
};
std::map<std::string, Built, std::less<>>& Cache() {
  static std::map<std::string, Built, std::less<>> cache;
  return cache;
}
ENGINE_STATICS_RESET([] { Cache().clear(); });
}  // namespace

// The asset holds the builder's own track objects, not copies, so later changes through a
// TrackBuilder show in it.
std::shared_ptr<TimelineAsset> TimelineBuilder::Build(std::string name) const {
  auto a = std::make_shared<TimelineAsset>(std::move(name));
  double end = 0.0;
  for (const auto& t : m_tracks) {
    end = std::max(end, t->End());
    a->AddTrack(t);
  }
  a->SetDuration(m_duration.value_or(end));
  return a;
}

std::shared_ptr<TimelineAsset> Timelines::Load(std::string_view name) {
  const auto* fn = Content::Find<TimelineKind>(name);
  if (!fn) {
    Log::Error("No timeline is registered as '{}'", name);
    return nullptr;
  }
  auto& cache = Cache();
  // A hit needs the same builder address too, so a name now registered at another address is built
  // again.
  if (auto it = cache.find(name); it != cache.end() && it->second.builder == fn) return it->second.asset;
  TimelineBuilder b;
  (*fn)(b);
  auto asset = b.Build(std::string(name));
  cache.insert_or_assign(std::string(name), Built{fn, asset});
  return asset;
}

void DirectorSetup::operator()(NodeBuilder& n) const {
  Director* d = n.Add<Director>().Get();
  if (!d) return;
  d->SetAsset(Timelines::Load(m_name));
  d->SetWrapMode(m_wrap);
  d->SetMode(m_mode);
  d->SetPlayOnEnable(m_playOnEnable);
  for (const auto& [track, target] : m_binds) d->SetBinding(std::string_view(track), target);
  for (const auto& [name, target] : m_exposed) d->SetReference(name, target);
}

}  // namespace engine::timeline
