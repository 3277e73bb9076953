#pragma once
// A lookup kept for the structure version it was made at: asked again while no tree,
// activity or component changed, it answers in place; after a change it looks again.
// A copy starts empty, so a cloned component makes its own lookup.
#include <cstdint>

#include "platform/core/StructureVersion.h"

namespace engine {

template <class T>
class KeptFound {
 public:
  KeptFound() = default;
  KeptFound(const KeptFound&) {}
  KeptFound& operator=(const KeptFound&) { return *this; }

  // The version is the one before the lookup, so a lookup that changes a tree itself
  // looks again at the next ask.
  template <class F>
  T Get(F&& find) {
    const uint64_t v = StructureVersion();
    if (m_version != v) {
      m_value = find();
      m_version = v;
    }
    return m_value;
  }

 private:
  uint64_t m_version = ~uint64_t(0);
  T m_value{};
};

}  // namespace engine
