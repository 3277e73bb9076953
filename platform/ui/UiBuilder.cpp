/*
 * Applies the settings stored in a builder step to a node when the step is called with that node's
 * builder. Most steps call LayoutOf first, so the rect is there before their component is added.
 * Settings are made inside the callback given to Add.
 */
#include "platform/ui/UiBuilder.h"

#include "platform/render/Sprites.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"

namespace engine::ui::build {

namespace {
// Reuses a rect that an earlier step added, so an image step and a rect step on one node share it,
// whichever comes first.
RectLayout& LayoutOf(NodeBuilder& n) {
  if (auto* r = n.node()->Get<RectLayout>()) return *r;
  return *n.Add<RectLayout>().Get();
}
}  // namespace

void CanvasStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::Canvas>([&](ui::Canvas& c) {
    c.SetMode(mode);
    c.SetSortingOrder(order);
    // A nested canvas given an order means to sort by it.
    c.SetOverrideSorting(CanvasOf(c.node() ? c.node()->Parent() : nullptr) != nullptr);
  });
}

void FitStep::operator()(NodeBuilder& n) const {
  n.Add<CanvasFit>([&](CanvasFit& f) {
    // Both sides must be positive: (2048, 0) leaves the design size unset, just as (0, 0) does.
    if (design.x > 0.0f && design.y > 0.0f) f.SetDesign(design);
    f.SetLetterbox(letterbox);
  });
}

void RectStep::operator()(NodeBuilder& n) const {
  RectLayout& r = LayoutOf(n);
  r.SetAnchors(anchors.min, anchors.max);
  r.SetPivot(pivot);
  r.SetSizeDelta(sizeDelta);
  r.SetAnchoredPosition(pos);
}

void ImageStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::Image>([&](ui::Image& img) {
    if (!sprite.empty()) img.SetSprite(render::Sprites::Load(sprite));
    img.SetColor(color);
  });
}

void TextureImageStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::TextureImage>();
}

void TextStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::Text>([&](ui::Text& t) {
    t.SetText(text);
    t.SetSize(size);
    t.SetAlign(align);
  });
}

void ButtonStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::Button>();
}

void ToggleStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::Toggle>([&](ui::Toggle& t) { t.SetIsOnSilently(on); });
}

void SliderStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::Slider>([&](ui::Slider& s) {
    // The range goes in before the value: with 5 to 10 the slider starts at 5 instead of its
    // default 0, and Changed is not raised.
    s.SetRange(min, max);
    s.SetValueSilently(min);
  });
}

void ScrollViewStep::operator()(NodeBuilder& n) const {
  LayoutOf(n);
  n.Add<ui::ScrollView>([&](ui::ScrollView& s) {
    s.SetHorizontal(horizontal);
    s.SetVertical(vertical);
  });
}

void GroupStep::operator()(NodeBuilder& n) const {
  // Unlike the image or button steps, this one does not ask for a rect.
  n.Add<GroupAlpha>([&](GroupAlpha& g) { g.SetAlpha(alpha); });
}

}  // namespace engine::ui::build
