#pragma once
// What the carousel's last drawing of its icon views left. A drawing with the same inputs,
// while no tree changed shape and each view's root, transform version, image and sprite
// are as it left them, would set every place, x, scale, draw order and sprite to what it
// holds: the carousel leaves it out.
#include <array>
#include <cstdint>

namespace engine {
class Node;
namespace ui {
class Image;
}
}  // namespace engine

namespace fieldinteraction {

// The drawing's inputs; floats by their bits.
struct CarouselDrawInputs {
  static constexpr int kFloats = 17;  // offset, three deltas, two scales, seven place xs
  int base = 0;
  int selected = 0;
  int count = 0;
  uint64_t shape = 0;  // ShapeVersion after the drawing: draw orders, nodes and images made or gone
  std::array<uint32_t, kFloats> bits{};
  bool operator==(const CarouselDrawInputs&) const = default;
};

// One view as the drawing left it.
struct CarouselDrawnView {
  const engine::Node* root = nullptr;
  uint64_t transform = 0;  // the root's version after the drawing
  const engine::ui::Image* image = nullptr;
  bool operator==(const CarouselDrawnView&) const = default;
};

template <int Views>
struct CarouselKeptDraw {
  bool valid = false;
  CarouselDrawInputs inputs;
  std::array<CarouselDrawnView, Views> views{};
};

}  // namespace fieldinteraction
