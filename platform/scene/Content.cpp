/*
 * Stores builders by kind and name, with their types erased to shared_ptr<void>, next to the name
 * of the boot scene. Put fills the table of a kind, and Get and List read it without creating one.
 * The registry is a function-local static, so it is ready even for registrations made during
 * static initialisation.
 */
#include "platform/scene/Content.h"

#include <map>
#include <unordered_map>

#include "platform/core/Log.h"

namespace engine::Content {
namespace {

struct Table {
  std::vector<std::string> order;
  // std::less<> lets a string_view be looked up without building a string.
  std::map<std::string, std::shared_ptr<void>, std::less<>> builders;
};

struct Registry {
  std::unordered_map<std::type_index, Table> tables;
  std::string bootScene;
};

Registry& Reg() {
  static Registry r;
  return r;
}

}  // namespace

namespace detail {

void Put(std::type_index kind, const char* kindName, std::string name, std::shared_ptr<void> fn) {
  Table& t = Reg().tables[kind];
  auto it = t.builders.find(name);
  if (it != t.builders.end()) {
    Log::Warning("{} '{}' is registered twice; the later builder is used", kindName, name);
    // Only the builder changes; the name keeps its first place in order.
    it->second = std::move(fn);
    return;
  }
  t.order.push_back(name);
  t.builders.emplace(std::move(name), std::move(fn));
}

// The table still owns the result, which may dangle once the builder is replaced or Clear runs.
const void* Get(std::type_index kind, std::string_view name) {
  auto& tables = Reg().tables;
  auto t = tables.find(kind);
  if (t == tables.end()) return nullptr;
  auto it = t->second.builders.find(name);
  return it == t->second.builders.end() ? nullptr : it->second.get();
}

std::vector<std::string> List(std::type_index kind) {
  auto& tables = Reg().tables;
  auto t = tables.find(kind);
  return t == tables.end() ? std::vector<std::string>{} : t->second.order;
}

}  // namespace detail

void SetBootScene(std::string name) { Reg().bootScene = std::move(name); }
const std::string& BootScene() { return Reg().bootScene; }
std::vector<std::string> SceneNames() { return Names<SceneKind>(); }

void Clear() {
  Reg().tables.clear();
  Reg().bootScene.clear();
}

}  // namespace engine::Content
