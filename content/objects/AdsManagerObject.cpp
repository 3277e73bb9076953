// The ads manager object. Its panels: the banner's backing strip, sized and moved by the
// banner wrapper in screen pixels (so its canvas has no design fit), and the native-ad
// panel, laid out by the native wrapper around the main image's centre (so the texts,
// the choices logo and the badge are children of "Canvas_Main/ImageMain").
#include "content/objects/AdsManagerObject.h"

#include "content/objects/NativeAdPanel.h"

#include "data/ConstantDefines.h"
#include "online/AdsManager.h"
#include "online/AppLovinNative.h"
#include "online/AppLovinNativeImage.h"
#include "platform/anim/video/Player.h"
#include "platform/ui/PointerHooks.h"
#include "online/AdsSettings.h"
#include "platform/render/Sprites.h"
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

// Below the common canvas (black bars, 32000). The loading overlays carry a panel of
// their own (NativeAdPanel.h): this one shows over the screens.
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

// The ad network's own source: its video player and its panel (picture with a tap
// trigger, headline strip). Nothing shows it; the endpoint, key and package are settings.
void BuildAppLovinNative(NodeBuilder manager) {
  auto root = manager.Child("AppLovinNative");
  auto player = root.Child("VideoPlayer").Add<engine::video::Player>([](engine::video::Player& p) {
    p.m_Width = 540;
    p.m_Height = 304;
  });
  auto panelNode = root.Child("AppLovinNativeImage")
                       .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kNativeCanvasOrder))
                       .With(ub::Fit(2048, 1152));
  auto image = panelNode.Child("RawImage").With(ub::Rect(Anchors::Center, {0, 60}, AdMobNative::kImageBox)).With(ub::TextureImage());
  image.Add<engine::ui::PointerHooks>();
  auto strip = panelNode.Child("HeadlineStrip")
                   .With(ub::Rect(Anchors::Center, {0, -170}, {600, 48}))
                   .With(ub::Image("", Color{0.1f, 0.1f, 0.1f, 0.85f}));
  auto headline =
      NativeAdLabel(strip, "HeadlineText", {0, 0}, {600, 48}, 30.0f, engine::ui::TextAlign::MiddleLeft, Color::White);
  if (auto* t = headline.Get()) t->SetWrap(false);
  auto panel = panelNode.Add<AppLovinNativeImage>([&](AppLovinNativeImage& p) {
    p.m_HeadlineText = headline;
    p.m_RawImage = image.Get<engine::ui::TextureImage>();
    p.m_VideoPlayer = player;
  });
  root.Add<AppLovinNative>([&](AppLovinNative& n) {
    using Settings = ConstantDefines::Settings;
    n.m_EndpointHost = Settings::Get(Settings::kNativeAdHost);
    n.m_SDKKey = Settings::Get(Settings::kNativeAdSdkKey);
    n.m_PackageName = Settings::Get(Settings::kNativeAdPackageName);
    n.m_IsVideo = false;
    n.m_VideoPlayer = player;
    n.SetNativeImage(panel.Get());
  });
}

}  // namespace

engine::Ref<AdsManager> BuildAdsManager(NodeBuilder parent) {
  auto node = parent.Child(kAdsManagerName);
  auto back = BuildBannerBack(node);
  BuildNativeAdPanel(node, kNativeCanvasOrder);
  BuildAppLovinNative(node);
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
