// The ads manager object. Its panels: the banner's backing strip, sized and moved by the
// banner wrapper in screen pixels (so its canvas has no design fit), and the native-ad
// panel, laid out by the native wrapper around the main image's centre (so the texts,
// the choices logo and the badge are children of "Canvas_Main/ImageMain").
#include "content/objects/AdsManagerObject.h"

#include "online/AdsManager.h"
#include "online/AdsSettings.h"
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

// Below the common canvas (black bars, 32000), above the loading overlays (up to 30700).
constexpr int kNativeCanvasOrder = 31000;
// The banner wrapper re-sorts this canvas by position (900 top, 32000 bottom).
constexpr int kBannerCanvasOrder = 32000;
constexpr Color kBannerBack{0.12f, 0.12f, 0.12f, 1.0f};

NodeBuilder BuildBannerBack(NodeBuilder manager) {
  auto canvas = manager.Child("BannerCanvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kBannerCanvasOrder));
  // Full width along the bottom; the wrapper sets its height and its y.
  return canvas.Child("BannerBackBg")
      .With(ub::Rect(Anchors{{0, 0}, {1, 0}}, {0, 0}, {0, 160}, {0.5f, 0}))
      .With(ub::Image("", kBannerBack))
      .Active(false);
}

engine::Ref<engine::ui::TextureImage> Picture(NodeBuilder parent, const char* name, Vec2 pos, Vec2 size) {
  return parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::TextureImage()).Get<engine::ui::TextureImage>();
}

engine::Ref<engine::ui::Text> Label(NodeBuilder parent, const char* name, Vec2 pos, Vec2 size, float fontSize,
                                    engine::ui::TextAlign align) {
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, size)).With(ub::Text("", fontSize, align));
  auto text = n.Get<engine::ui::Text>();
  if (auto* t = text.Get()) {
    t->SetColor(Color::White);
    t->SetWrap(true);
  }
  return text;
}

void BuildNativePanel(NodeBuilder manager) {
  auto root = manager.Child("AdmobNativeImage").Active(false).With(ub::Group(1.0f));
  auto canvas = root.Child("Canvas_Main")
                    .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kNativeCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  // Positions as the wrapper's layout gives them for a full 540 x 384 image.
  auto image = canvas.Child("ImageMain").With(ub::Rect(Anchors::Center, {0, 50}, AdMobNative::kImageBox)).With(ub::TextureImage());
  auto raw = image.Get<engine::ui::TextureImage>();
  auto title = Label(image, "TitleText", {0, 224}, {540, 64}, 36.0f, engine::ui::TextAlign::MiddleCenter);
  auto body = Label(image, "BodylineText", {0, -240}, {540, 96}, 28.0f, engine::ui::TextAlign::UpperCenter);
  auto choices = Picture(image, "AdChoiceImage", {255, 177}, AdMobNative::kChoicesBox);
  auto badge = Picture(image, "AdBadgeImage", {-246, 180}, {48, 24});
  if (auto* b = badge.Get()) b->SetTexture(engine::render::Placeholders::MakeTexture("AD", {48, 24}));
  auto group = root.Get<engine::ui::GroupAlpha>();
  root.Add<AdmobNativeImage>([&](AdmobNativeImage& p) {
    p.m_TitleText = title;
    p.m_BodylineText = body;
    p.m_RawImage = raw;
    p.m_AdChoiceImage = choices;
    p.m_AdBadgeImage = badge;
    p.m_TitleRect = title.Get() ? title->node()->Get<engine::ui::RectLayout>() : nullptr;
    p.m_BodylineRect = body.Get() ? body->node()->Get<engine::ui::RectLayout>() : nullptr;
    p.m_CanvasGroup = group;
  });
}

}  // namespace

engine::Ref<AdsManager> BuildAdsManager(NodeBuilder parent) {
  auto node = parent.Child(kAdsManagerName);
  auto back = BuildBannerBack(node);
  BuildNativePanel(node);
  return node.Add<AdsManager>([&](AdsManager& m) {
    // Unit ids and test devices are configuration (test ids: the stand-in serves any id).
    AdsSettings::ApplyTo(m);
    m.m_IsUseBanner = true;
    m.m_eBannerPos = AdMobBanner::ePOS_LIST::Bottom;
    m.m_IsUseReward = true;
    m.m_IsUseInterstitial = true;
    m.m_IsUseNative = true;
    // The manager turns it off again unless the game language is Japanese.
    m.m_IsUseNendNative = true;
    m.m_BannerBackBg = back.node();
  });
}

}  // namespace content
