#pragma once
// Timeline assets by name, built from the content registry on first use and shared, and
// the scene-builder shortcut that puts a director on a node:
//   n.With(timeline::DirectorSetup("tl_window_in").Bind("Activation Track", panel).PlayOnEnable());
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"

namespace engine {
// The content kind of timelines: Content::Timeline(name, builder).
struct TimelineKind {
  using Builder = std::function<void(timeline::TimelineBuilder&)>;
  static constexpr const char* kName = "timeline";
};
}  // namespace engine

namespace engine::timeline {

class Timelines {
 public:
  // Null (with an Error) when no builder has the name.
  static std::shared_ptr<TimelineAsset> Load(std::string_view name);
};

class DirectorSetup {
 public:
  explicit DirectorSetup(std::string timelineName, Wrap wrap = Wrap::Hold)
      : m_name(std::move(timelineName)), m_wrap(wrap) {}
  DirectorSetup& Bind(std::string track, Object* target) {
    m_binds.emplace_back(std::move(track), target);
    return *this;
  }
  DirectorSetup& Expose(std::string name, Object* target) {
    m_exposed.emplace_back(std::move(name), target);
    return *this;
  }
  DirectorSetup& PlayOnEnable(bool on = true) {
    m_playOnEnable = on;
    return *this;
  }
  DirectorSetup& Mode(UpdateMode m) {
    m_mode = m;
    return *this;
  }
  void operator()(NodeBuilder& n) const;

 private:
  std::string m_name;
  Wrap m_wrap;
  UpdateMode m_mode = UpdateMode::Scaled;
  bool m_playOnEnable = false;
  std::vector<std::pair<std::string, Object*>> m_binds;
  std::vector<std::pair<std::string, Object*>> m_exposed;
};

}  // namespace engine::timeline
