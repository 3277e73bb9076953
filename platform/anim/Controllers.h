#pragma once
// Controllers by path, built from the content registry on first use and shared.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/anim/ControllerBuilder.h"
#include "platform/scene/Content.h"

namespace engine {
// The content kind of animator controllers: Content::Controller(path, builder).
struct ControllerKind {
  using Builder = std::function<void(anim::ControllerBuilder&)>;
  static constexpr const char* kName = "controller";
};
}  // namespace engine

namespace engine::anim {

class Controllers {
 public:
  // Null (with an Error) when no builder has the path. Leading "/" ignored.
  static std::shared_ptr<Controller> Load(std::string_view path);
};

}  // namespace engine::anim
