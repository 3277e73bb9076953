#pragma once
// A node's structure stamp kept with work derived from its part of the trees. The stamp
// is read again only after some tree changed since it was last found the same, so a frame
// without any change pays one comparison, and a change elsewhere one walk up a chain.
#include <cstdint>

#include "platform/core/StructureVersion.h"

namespace engine::ui {

struct KeptStamp {
  uint64_t checkedAt = ~uint64_t(0);  // the StructureVersion it was last found the same at
  uint64_t stamp = ~uint64_t(0);

  // Whether `now()` still gives the stamp kept. When it does not, the new one is kept and
  // the caller makes its work again.
  template <typename F>
  bool Holds(F&& now) {
    const uint64_t global = StructureVersion();
    if (checkedAt == global) return true;
    checkedAt = global;
    const uint64_t fresh = now();
    if (fresh == stamp) return true;
    stamp = fresh;
    return false;
  }
};

}  // namespace engine::ui
