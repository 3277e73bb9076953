/*
 * Answers name and hash queries on a controller by linear search: the first match in stored order
 * wins and -1 means none. State names are hashed once and compared with both stored hashes, so a
 * short name and a "Layer.State" path take the same route.
 */
#include "platform/anim/Controller.h"

#include "platform/anim/Hash.h"

namespace engine::anim {

bool StateInfo::Is(std::string_view nameOrPath) const {
  // Must come before the hash test: with no state both hashes are 0 by default, and a hash of 0
  // would match.
  if (!state) return false;
  const int32_t h = NameHash(nameOrPath);
  return h == shortHash || h == fullPathHash;
}

std::string_view StateInfo::Name() const { return state ? std::string_view(state->name) : std::string_view(); }

int Controller::FindParam(std::string_view name) const {
  for (size_t i = 0; i < params.size(); ++i) {
    if (params[i].name == name) return int(i);
  }
  return -1;
}

int Controller::FindLayer(std::string_view name) const {
  for (size_t i = 0; i < layers.size(); ++i) {
    if (layers[i].name == name) return int(i);
  }
  return -1;
}

int Controller::FindState(int layer, std::string_view nameOrPath) const {
  return FindState(layer, NameHash(nameOrPath));
}

int Controller::FindState(int layer, int32_t hash) const {
  if (layer < 0 || size_t(layer) >= layers.size()) return -1;
  const auto& states = layers[size_t(layer)].states;
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].shortHash == hash || states[i].fullPathHash == hash) return int(i);
  }
  return -1;
}

std::vector<std::shared_ptr<Clip>> Controller::Clips() const {
  std::vector<std::shared_ptr<Clip>> out;
  for (const auto& l : layers) {
    for (const auto& s : l.states) {
      // A clip used by several states or blend children is listed once for each use; null clips
      // are skipped.
      if (s.clip) out.push_back(s.clip);
      for (const auto& b : s.blend) {
        if (b.clip) out.push_back(b.clip);
      }
    }
  }
  return out;
}

}  // namespace engine::anim
