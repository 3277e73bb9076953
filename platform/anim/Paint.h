#pragma once
// How clips reach what a node draws: a component that takes sprite and colour keys
// itself (Paintable, as UI images do), then an installed adapter (drawing components
// this module does not know), then the renderer's sprite view. Sprite keys are sprite
// paths.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/Color.h"

namespace engine {
class Node;
}

namespace engine::anim {

class Paintable {
 public:
  virtual ~Paintable() = default;
  virtual void ApplySprite(std::string_view spriteName) = 0;
  virtual Color PaintColor() const = 0;
  virtual void ApplyColor(const Color& c) = 0;
};

struct PaintAdapter {
  std::function<bool(Node*, std::string_view)> setSprite;  // false: nothing on the node
  std::function<std::optional<Color>(Node*)> getColor;
  std::function<bool(Node*, const Color&)> setColor;
};

class Paint {
 public:
  static void Install(PaintAdapter adapter);
  static void SetSprite(Node* n, std::string_view sprite);
  static std::optional<Color> GetColor(Node* n);
  static void SetColor(Node* n, const Color& c);

  // The node's own paintable component (null: none), for callers that keep it while the
  // node's components stay the same, and the calls above given it.
  static Paintable* Find(Node* n);
  static void SetSprite(Node* n, Paintable* own, std::string_view sprite);
  static std::optional<Color> GetColor(Node* n, Paintable* own);
  static void SetColor(Node* n, Paintable* own, const Color& c);
};

}  // namespace engine::anim
