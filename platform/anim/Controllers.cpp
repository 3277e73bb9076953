/*
 * Turns a content path into a shared animator controller, building it on the first request and
 * reusing it afterwards. The registry is asked before the cache, so a path that is not registered
 * gives null even if a controller was once built for it.
 */
#include "platform/anim/Controllers.h"

#include <map>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Statics.h"

namespace engine::anim {
namespace {
struct Built {
  const void* builder;  // which registration it came from
  std::shared_ptr<Controller> controller;
};
std::map<std::string, Built, std::less<>>& Cache() {
  static std::map<std::string, Built, std::less<>> cache;
  return cache;
}
ENGINE_STATICS_RESET([] { Cache().clear(); });
}  // namespace

std::shared_ptr<Controller> Controllers::Load(std::string_view path) {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  const auto* fn = Content::Find<ControllerKind>(path);
  if (!fn) {
    Log::Error("No animator controller is registered at '{}'", path);
    return nullptr;
  }
  auto& cache = Cache();
  // A cached controller counts only while the registry still returns the builder pointer it was
  // made from; otherwise it is rebuilt and the entry replaced, while holders of the old one keep
  // it alive.
  if (auto it = cache.find(path); it != cache.end() && it->second.builder == fn) return it->second.controller;
  ControllerBuilder b;
  (*fn)(b);
  auto c = b.Build(std::string(path));
  cache.insert_or_assign(std::string(path), Built{fn, c});
  return c;
}

}  // namespace engine::anim
