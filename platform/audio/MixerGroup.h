#pragma once
// A named gain node with a parent (the stage effect group under the master group).
#include <memory>
#include <string>

namespace engine::audio {

class MixerGroup {
 public:
  MixerGroup(std::string name, std::shared_ptr<MixerGroup> parent)
      : m_name(std::move(name)), m_parent(std::move(parent)) {}

  const std::string& Name() const { return m_name; }
  const std::shared_ptr<MixerGroup>& Parent() const { return m_parent; }
  float Volume() const { return m_volume; }
  void SetVolume(float v) { m_volume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
  // Own volume times every ancestor's.
  float Gain() const {
    float g = 1.0f;
    for (const MixerGroup* p = this; p; p = p->m_parent.get()) g *= p->m_volume;
    return g;
  }

 private:
  std::string m_name;
  std::shared_ptr<MixerGroup> m_parent;
  float m_volume = 1.0f;
};

}  // namespace engine::audio
