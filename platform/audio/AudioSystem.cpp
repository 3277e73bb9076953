/*
 * Shares the backend's channels among sources and keeps their volumes current. A source takes a
 * channel through Acquire and holds it until Release, or until AudioUpdate finds that the channel
 * has fallen silent. AudioUpdate also works out each sounding source's volume from its own volume,
 * the master, its mixer group and its distance to the listener.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

namespace engine::audio {

AudioSystem::AudioSystem() : m_backend(MakeNullBackend()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() { return Engine::Current().System<AudioSystem>(); }

AudioSystem* AudioSystem::Find() {
  if (!Engine::HasCurrent()) return nullptr;
  return &Engine::Current().System<AudioSystem>();
}

void AudioSystem::UseBackend(std::unique_ptr<Backend> backend) {
  if (!backend) return;
  // Owners are told and cleared while the old backend is still in place, because their channel
  // numbers mean nothing to the new one.
  for (int c = 0; c < Backend::kChannels; ++c) {
    if (Source* s = m_owners[size_t(c)].Get()) s->Ended();
    m_owners[size_t(c)] = nullptr;
  }
  m_backend = std::move(backend);
}

bool AudioSystem::OpenDevice(const char* driver) {
  auto device = OpenDeviceBackend(driver);
  if (!device) return false;
  UseBackend(std::move(device));
  return true;
}

void AudioSystem::SetListenerVolume(float v) { m_master = std::clamp(v, 0.0f, 1.0f); }

std::shared_ptr<MixerGroup> AudioSystem::DefineGroup(std::string_view name, std::string_view parent) {
  std::shared_ptr<MixerGroup> p;
  if (!parent.empty()) {
    p = FindGroup(parent);
    // An unknown parent only warns, and the group is then made without one. If the name already
    // exists, that group is returned and the parent given here is ignored.
    if (!p) Log::Warning("Audio: mixer group '{}' has an unknown parent '{}'", name, parent);
  }
  if (auto g = FindGroup(name)) return g;
  m_groups.push_back(std::make_shared<MixerGroup>(std::string(name), std::move(p)));
  return m_groups.back();
}

std::shared_ptr<MixerGroup> AudioSystem::FindGroup(std::string_view name) const {
  for (auto& g : m_groups) {
    if (g->Name() == name) return g;
  }
  return nullptr;
}

// Claims the lowest channel that is both unowned and silent, or gives -1 when there is none. It
// starts no sound: if the channel is still not busy at the next AudioUpdate, the claim is dropped
// and the source gets Ended.
int AudioSystem::Acquire(Source* s) {
  for (int c = 0; c < Backend::kChannels; ++c) {
    auto& owner = m_owners[size_t(c)];
    if (!owner && !m_backend->IsBusy(c)) {
      owner = Ref<Source>(s);
      return c;
    }
  }
  return -1;
}

void AudioSystem::Release(int channel) {
  if (channel >= 0 && channel < Backend::kChannels) m_owners[size_t(channel)] = nullptr;
}

int AudioSystem::BusyChannels() const {
  int n = 0;
  for (int c = 0; c < Backend::kChannels; ++c) n += m_backend->IsBusy(c) ? 1 : 0;
  return n;
}

namespace {
const Listener* HearingListener() {
  for (Listener* l : FindAll<Listener>()) {
    if (l->enabled()) return l;
  }
  return nullptr;
}

// Logarithmic roll-off: full inside the minimum distance, held beyond the maximum.
float Rolloff(const Source& s, const Listener* l) {
  // With distances 1 and 10 and full blend, a source 4 away gets 0.25 and one 40 away is held at
  // 0.1. A blend of 0.5 mixes in the flat sound: 0.25 becomes 0.625.
  if (s.SpatialBlend() <= 0.0f || !l || !l->node() || !s.node()) return 1.0f;
  float d = glm::length(s.node()->Position() - l->node()->Position());
  const float minD = std::max(s.MinDistance(), 1e-4f);
  d = std::min(d, std::max(s.MaxDistance(), minD));
  const float g = d <= minD ? 1.0f : minD / d;
  return g * s.SpatialBlend() + (1.0f - s.SpatialBlend());
}
}  // namespace

// AudioUpdate repeats this formula inline so that it looks up the listener at most once per pass;
// change both together.
float AudioSystem::EffectiveVolume(const Source& s) const {
  float v = s.Volume() * m_master;
  if (s.Output()) v *= s.Output()->Gain();
  if (s.SpatialBlend() > 0.0f) v *= Rolloff(s, HearingListener());
  return std::clamp(v, 0.0f, 1.0f);
}

void AudioSystem::AudioUpdate(float unscaledDt) {
  // Advancing first lets clips that run out in this step free their channels in the same pass.
  m_backend->Advance(unscaledDt);
  const Listener* listener = nullptr;
  bool listenerKnown = false;
  for (int c = 0; c < Backend::kChannels; ++c) {
    auto& owner = m_owners[size_t(c)];
    // Slot 0 means no owner. A destroyed source leaves a non-zero slot whose Get is null, and that
    // case must still stop the channel.
    if (owner.GetHandle().slot == 0) continue;
    Source* s = owner.Get();
    if (!s) {  // destroyed without its hooks having stopped it
      m_backend->Stop(c);
      owner = nullptr;
      continue;
    }
    if (!m_backend->IsBusy(c)) {
      owner = nullptr;
      s->Ended();
      continue;
    }
    float v = s->Volume() * m_master;
    if (s->Output()) v *= s->Output()->Gain();
    if (s->SpatialBlend() > 0.0f) {
      if (!listenerKnown) listener = HearingListener();
      listenerKnown = true;
      v *= Rolloff(*s, listener);
    }
    v = std::clamp(v, 0.0f, 1.0f);
    // Sending only real changes also keeps unchanged volumes from adding a line to the backend's
    // call record every frame.
    if (std::fabs(v - s->m_applied) > 1e-6f) {
      s->m_applied = v;
      m_backend->SetVolume(c, v);
    }
  }
}

}  // namespace engine::audio
