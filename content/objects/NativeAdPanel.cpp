/*
 * Builds the node tree a native ad is laid out on and returns the component that holds its parts.
 * The parts are made first, through two helpers that place a centred picture or label, and
 * AdmobNativeImage goes on the root last with references to them. The root starts inactive, so
 * nothing shows until other code activates it.
 */
#include "content/objects/NativeAdPanel.h"

#include "online/AdMobNative.h"
#include "online/AdmobNativeImage.h"
#include "platform/render/Sprites.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {

using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::ui::Anchors;
namespace ub = engine::ui::build;

constexpr Color kButton{0.2f, 0.55f, 0.85f, 1.0f};

engine::Ref<engine::ui::TextureImage> Picture(NodeBuilder parent, const char* name, Vec2 pos, Vec2 size) {
  return parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::TextureImage()).Get<engine::ui::TextureImage>();
}

}  // namespace

// The text starts empty and wrapped; a caller that needs a single line turns the wrap off through
// the returned reference.
engine::Ref<engine::ui::Text> NativeAdLabel(NodeBuilder parent, const char* name, Vec2 pos, Vec2 size, float fontSize,
                                            engine::ui::TextAlign align, Color color) {
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Text("", fontSize, align));
  auto text = n.Get<engine::ui::Text>();
  if (auto* t = text.Get()) {
    t->SetColor(color);
    t->SetWrap(true);
  }
  return text;
}

engine::Ref<AdmobNativeImage> BuildNativeAdPanel(NodeBuilder parent, int canvasOrder) {
  auto root = parent.Child("AdmobNativeImage").Active(false).With(ub::Group(1.0f));
  auto canvas = root.Child("Canvas_Main");
  // Only a panel with its own canvas gets the 2048 x 1152 fit. Otherwise Canvas_Main stretches
  // over its parent, and the positions below count in the parent canvas's units.
  if (canvasOrder > 0) {
    canvas.With(ub::Canvas(engine::ui::CanvasMode::Overlay, canvasOrder)).With(ub::Fit(2048, 1152));
  } else {
    canvas.With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  }
  // Over the manager's own canvas the texts are white; on a light overlay they are dark.
  const Color ink = canvasOrder > 0 ? Color::White : Color{0.2f, 0.18f, 0.16f, 1.0f};
  // Positions as the wrapper's layout gives them for a full 540 x 384 image.
  auto image = canvas.Child("ImageMain").With(ub::Rect(Anchors::Center, {0, 50}, AdMobNative::kImageBox)).With(ub::TextureImage());
  auto raw = image.Get<engine::ui::TextureImage>();
  // The parts stack without gaps around an image reaching from -192 to 192: the title covers 192
  // to 256, the body -192 to -288 and the button -288 to -344. Change one height and its
  // neighbours must move too.
  auto title = NativeAdLabel(image, "TitleText", {0, 224}, {540, 64}, 36.0f, engine::ui::TextAlign::MiddleCenter, ink);
  auto body = NativeAdLabel(image, "BodylineText", {0, -240}, {540, 96}, 28.0f, engine::ui::TextAlign::UpperCenter, ink);
  auto button = image.Child("CallToAction").With(ub::Rect(Anchors::Center, {0, -316}, {260, 56})).With(ub::Image("", kButton));
  auto action = NativeAdLabel(button, "CallToActionText", {0, 0}, {260, 56}, 30.0f, engine::ui::TextAlign::MiddleCenter,
                      Color::White);
  auto choices = Picture(image, "AdChoiceImage", {255, 177}, AdMobNative::kChoicesBox);
  auto badge = Picture(image, "AdBadgeImage", {-246, 180}, {48, 24});
  if (auto* b = badge.Get()) b->SetTexture(engine::render::Placeholders::MakeTexture("AD", {48, 24}));
  auto group = root.Get<engine::ui::GroupAlpha>();
  // The callback holds locals by reference, so it must not outlive this call. The label rects are
  // reached through their texts and stay null when a label has none.
  return root.Add<AdmobNativeImage>([&](AdmobNativeImage& p) {
    p.m_TitleText = title;
    p.m_BodylineText = body;
    p.m_RawImage = raw;
    p.m_AdChoiceImage = choices;
    p.m_AdBadgeImage = badge;
    p.m_TitleRect = title.Get() ? title->node()->Get<engine::ui::RectLayout>() : nullptr;
    p.m_BodylineRect = body.Get() ? body->node()->Get<engine::ui::RectLayout>() : nullptr;
    p.m_CallToActionText = action;
    p.m_CallToActionRect = button.Get<engine::ui::RectLayout>();
    p.m_CanvasGroup = group;
  });
}

}  // namespace content
