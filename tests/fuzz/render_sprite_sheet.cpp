// Sprite-sheet descriptions from outside: any text gives sprites that lie inside their
// texture, or none.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "tests/fuzz/support/FuzzInput.h"

namespace {
// Never released: engine objects must not outlive the handle table in exit-time destructors.
std::shared_ptr<engine::render::Texture>* g_texture;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  g_texture = new std::shared_ptr<engine::render::Texture>(std::make_shared<engine::render::Texture>("fuzz", 64, 32));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  for (const auto& s : engine::render::ParseSheet(fuzz::Text(data, size), *g_texture, "fuzz")) {
    const auto r = s->PixelRect();
    if (!(r.Size().x >= 0 && r.Size().y >= 0 && r.Size().x <= 64 && r.Size().y <= 32)) std::abort();
    (void)s->UvRect();
    (void)s->UnitSize();
  }
  return 0;
}
