#pragma once
// Builders of scenes, templates, timelines and animator controllers, registered under the
// exact names the game asks for. Content registers them explicitly at start-up (never
// from static initialisers); tests call Content::Clear() between cases.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class SceneBuilder;
class TemplateBuilder;

// A kind of content is a tag type naming its builder signature and a word for messages.
struct SceneKind {
  using Builder = std::function<void(SceneBuilder&)>;
  static constexpr const char* kName = "scene";
};
struct TemplateKind {
  using Builder = std::function<void(TemplateBuilder&)>;
  static constexpr const char* kName = "template";
};
// Completed by the animation module, e.g.
//   struct TimelineKind { using Builder = std::function<void(timeline::TimelineBuilder&)>;
//                         static constexpr const char* kName = "timeline"; };
struct TimelineKind;
struct ControllerKind;

namespace Content {

namespace detail {
void Put(std::type_index kind, const char* kindName, std::string name, std::shared_ptr<void> fn);
const void* Get(std::type_index kind, std::string_view name);
std::vector<std::string> List(std::type_index kind);
}  // namespace detail

// A second builder under one name replaces the first (with a warning).
template <typename Kind>
void Register(std::string name, typename Kind::Builder fn) {
  detail::Put(typeid(Kind), Kind::kName, std::move(name),
              std::make_shared<typename Kind::Builder>(std::move(fn)));
}
// Null when nothing of that kind has the name. Valid until that name is registered again
// or the registry is cleared.
template <typename Kind>
const typename Kind::Builder* Find(std::string_view name) {
  return static_cast<const typename Kind::Builder*>(detail::Get(typeid(Kind), name));
}
// Names of one kind in registration order.
template <typename Kind>
std::vector<std::string> Names() {
  return detail::List(typeid(Kind));
}

inline void Scene(std::string name, SceneKind::Builder fn) { Register<SceneKind>(std::move(name), std::move(fn)); }
inline void Template(std::string name, TemplateKind::Builder fn) {
  Register<TemplateKind>(std::move(name), std::move(fn));
}
// K defaults to the kind the animation module completes; the call compiles where it is.
template <typename K = TimelineKind>
void Timeline(std::string name, typename K::Builder fn) {
  Register<K>(std::move(name), std::move(fn));
}
template <typename K = ControllerKind>
void Controller(std::string path, typename K::Builder fn) {
  Register<K>(std::move(path), std::move(fn));
}

// The first scene the application opens.
void SetBootScene(std::string name);
const std::string& BootScene();
std::vector<std::string> SceneNames();

// Forgets every builder of every kind and the boot scene.
void Clear();

}  // namespace Content
}  // namespace engine
