#pragma once
// What a canvas draws in one frame, in drawing order: textured or solid quads and text
// runs, each with the clip rect in force. The UI fills it without touching a backend;
// Playback hands it to render's painter. Positions are screen pixels, bottom-left, y up.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/render/Text.h"

namespace engine {
class Node;
}

namespace engine::render {
class Texture;
class Material;
class Painter;
}  // namespace engine::render

namespace engine::ui {

enum class DrawKind : int { Quad = 0, Text = 1 };

struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  // Quad corners bottom-left, top-left, top-right, bottom-right; the text box.
  std::array<Vec2, 4> corners{};
  Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
  const render::Texture* texture = nullptr;  // null: a solid fill
  const render::Material* material = nullptr;
  Color tint = Color::White;
  int clip = -1;  // index into DrawList::clips, -1 unclipped
  float alpha = 1.0f;  // text: the groups' alpha over the layout's own colours
  // Text: the laid-out lines (shared with the widget's cache) and the style in pixels.
  std::shared_ptr<const render::TextLayout> layout;
  render::TextStyle style;
  Ref<Node> source;  // the node that drew it

  Rect Bounds() const;
};

struct DrawList {
  std::vector<DrawItem> items;
  std::vector<Rect> clips;

  void Clear() {
    items.clear();
    clips.clear();
  }
  // Registers a clip rect and returns its index.
  int AddClip(const Rect& r) {
    clips.push_back(r);
    return int(clips.size()) - 1;
  }
};

// Draws the list in order with the painter (clips pushed as they change).
void Playback(const DrawList& list, render::Painter& painter);

}  // namespace engine::ui
