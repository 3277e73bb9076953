#pragma once
// Builder shortcuts for UI nodes, used through NodeBuilder::With:
//
//   auto canvas = b.Root("Canvas").With(build::Canvas(CanvasMode::Overlay, 10)).With(build::Fit(2048, 1152));
//   canvas.Child("Start")
//       .With(build::Rect(Anchors::Center, {0, -200}, {400, 120}))
//       .With(build::Image("Sprites/Img/btn_start", Color::White))
//       .With(build::Button());
//   auto button = canvas.Node("Start").Get<Button>();
//
// Each adds one component (and the node's rect when it has none) and sets it up.
#include <string>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Vec.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace engine::ui {

struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
  static const Anchors Center, Stretch, BottomLeft, TopLeft, TopRight, BottomRight, Top, Bottom, Left, Right;
};
inline const Anchors Anchors::Center{{0.5f, 0.5f}, {0.5f, 0.5f}};
inline const Anchors Anchors::Stretch{{0.0f, 0.0f}, {1.0f, 1.0f}};
inline const Anchors Anchors::BottomLeft{{0.0f, 0.0f}, {0.0f, 0.0f}};
inline const Anchors Anchors::TopLeft{{0.0f, 1.0f}, {0.0f, 1.0f}};
inline const Anchors Anchors::TopRight{{1.0f, 1.0f}, {1.0f, 1.0f}};
inline const Anchors Anchors::BottomRight{{1.0f, 0.0f}, {1.0f, 0.0f}};
inline const Anchors Anchors::Top{{0.5f, 1.0f}, {0.5f, 1.0f}};
inline const Anchors Anchors::Bottom{{0.5f, 0.0f}, {0.5f, 0.0f}};
inline const Anchors Anchors::Left{{0.0f, 0.5f}, {0.0f, 0.5f}};
inline const Anchors Anchors::Right{{1.0f, 0.5f}, {1.0f, 0.5f}};

namespace build {

struct CanvasStep {
  CanvasMode mode;
  int order;
  void operator()(NodeBuilder& n) const;
};
// A canvas; nested in another canvas it overrides the sorting order.
inline CanvasStep Canvas(CanvasMode mode = CanvasMode::Overlay, int sortingOrder = 0) { return {mode, sortingOrder}; }

struct FitStep {
  Vec2 design;
  bool letterbox;
  void operator()(NodeBuilder& n) const;
};
// The design size fitted into the screen; (0, 0) keeps one unit per pixel.
inline FitStep Fit(float width, float height, bool letterbox = false) { return {{width, height}, letterbox}; }

struct RectStep {
  Anchors anchors;
  Vec2 pos, sizeDelta, pivot;
  void operator()(NodeBuilder& n) const;
};
// Anchors, anchored position, size delta (the size for point anchors) and pivot.
inline RectStep Rect(Anchors anchors, Vec2 pos, Vec2 sizeDelta, Vec2 pivot = Vec2(0.5f)) {
  return {anchors, pos, sizeDelta, pivot};
}

struct ImageStep {
  std::string sprite;  // asset path; "" for none
  Color color;
  void operator()(NodeBuilder& n) const;
};
inline ImageStep Image(std::string_view spritePath = {}, Color color = Color::White) {
  return {std::string(spritePath), color};
}

struct TextureImageStep {
  void operator()(NodeBuilder& n) const;
};
inline TextureImageStep TextureImage() { return {}; }

struct TextStep {
  std::string text;
  float size;
  TextAlign align;
  void operator()(NodeBuilder& n) const;
};
inline TextStep Text(std::string_view text, float size = 32.0f, TextAlign align = TextAlign::MiddleCenter) {
  return {std::string(text), size, align};
}

struct ButtonStep {
  void operator()(NodeBuilder& n) const;
};
// A button; it is hit through a graphic on its node (add an Image).
inline ButtonStep Button() { return {}; }

struct ToggleStep {
  bool on;
  void operator()(NodeBuilder& n) const;
};
inline ToggleStep Toggle(bool on = false) { return {on}; }

struct SliderStep {
  float min, max;
  void operator()(NodeBuilder& n) const;
};
inline SliderStep Slider(float min = 0.0f, float max = 1.0f) { return {min, max}; }

struct ScrollViewStep {
  bool horizontal, vertical;
  void operator()(NodeBuilder& n) const;
};
inline ScrollViewStep ScrollView(bool horizontal, bool vertical) { return {horizontal, vertical}; }

struct GroupStep {
  float alpha;
  void operator()(NodeBuilder& n) const;
};
inline GroupStep Group(float alpha = 1.0f) { return {alpha}; }

}  // namespace build
}  // namespace engine::ui
