// The stand-in's placeholder ads: plain shapes and labels, so that a capture shows where
// an ad sits and what it is, and tests can probe its pixels.
#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "platform/ads/AdsView.h"
#include "platform/core/Engine.h"
#include "platform/render/Painter.h"
#include "platform/render/Text.h"

namespace engine::ads {

namespace view {

// A 1080 x 1920 screen gives 1080 / 360 = 3. The floor of 1 keeps small screens from shrinking ads
// below their nominal size.
float Density(Vec2 screen) { return std::max(1.0f, std::min(screen.x, screen.y) / 360.0f); }

Rect BannerRect(AdSize size, int position, Vec2 screen) {
  const float d = Density(screen);
  // A 320 x 50 banner on a 1080 x 1920 screen has density 3, so it measures 960 x 150. Centred at
  // the top, it starts at x = (1080 - 960) / 2 = 60 and y = 1920 - 150 = 1770.
  const float w = std::min(float(size.width) * d, screen.x);
  const float h = std::min(float(size.height) * d, screen.y);
  const float left = 0.0f, centre = (screen.x - w) * 0.5f, right = screen.x - w;
  const float top = screen.y - h, bottom = 0.0f, middle = (screen.y - h) * 0.5f;
  switch (position) {
    case 1: return {centre, bottom, w, h};
    case 2: return {left, top, w, h};
    case 3: return {right, top, w, h};
    case 4: return {left, bottom, w, h};
    case 5: return {right, bottom, w, h};
    case 6: return {centre, middle, w, h};
    default: return {centre, top, w, h};
  }
}

Rect CloseBoxRect(Vec2 screen) {
  // The side is 9% of the shorter screen side but at least 48 pixels: 1080 gives 97.2.
  // AdsView::OnClick tests the pointer against this same rectangle, so a change here moves the
  // drawn box and the clickable area together.
  const float side = std::max(48.0f, std::min(screen.x, screen.y) * 0.09f);
  const float margin = side * 0.4f;
  return {screen.x - margin - side, screen.y - margin - side, side, side};
}

Rect ProgressRect(Vec2 screen) {
  // The floor of 8 pixels applies to screens less than 400 pixels high.
  const float h = std::max(8.0f, screen.y * 0.02f);
  return {screen.x * 0.1f, screen.y * 0.08f, screen.x * 0.8f, h};
}

}  // namespace view

namespace {

using render::Painter;
using render::TextStyle;

TextStyle Label(float size, Color color, render::HAlign h = render::HAlign::Center) {
  TextStyle s;
  s.size = size;
  s.color = color;
  // Ad unit names go through this style, so text in them is drawn as it stands and not read as
  // markup.
  s.rich = false;
  s.hAlign = h;
  s.vAlign = render::VAlign::Middle;
  return s;
}

// A bar of thickness t from a to b.
void Bar(Painter& p, Vec2 a, Vec2 b, float t, Color c) {
  Vec2 dir = b - a;
  const float len = std::sqrt(dir.x * dir.x + dir.y * dir.y);
  if (len <= 0.0f) return;
  // The perpendicular of the direction, scaled to half the thickness. From (0, 0) to (10, 0) with
  // t = 4 it is (0, 2), so the corners lie 2 above and 2 below the line. The length check above
  // keeps this division from dividing by zero.
  const Vec2 n = Vec2(-dir.y, dir.x) * (t * 0.5f / len);
  const render::Quad corners{a - n, b - n, b + n, a + n};
  p.DrawQuad(nullptr, corners, render::QuadOf(render::kFullUv), c);
}

void DrawBanner(Painter& p, const BannerOnScreen& b, Vec2 screen) {
  const Rect r = view::BannerRect(b.size, b.position, screen);
  const float edge = std::max(1.0f, view::Density(screen));
  p.FillRect(r, view::kBannerFill);
  p.StrokeRect(r, view::kBannerEdge, edge);
  // Cuts a long unit name off at the banner's edge. It must be paired with the PopClip below, or
  // later drawing would be clipped too.
  p.PushClip(r);
  const float badge = r.height * 0.5f;
  const Rect badgeRect{r.x + r.height * 0.25f, r.y + r.height * 0.25f, badge * 1.4f, badge};
  p.FillRect(badgeRect, view::kBadge);
  p.DrawText("Ad", badgeRect, Label(badge * 0.6f, view::kText));
  const float textLeft = badgeRect.x + badgeRect.width + r.height * 0.2f;
  const Rect text{textLeft, r.y, r.x + r.width - textLeft - edge * 2.0f, r.height};
  p.DrawText(fmt::format("Test banner  {}", b.unit), text, Label(r.height * 0.28f, view::kText, render::HAlign::Left));
  p.PopClip();
}

void DrawCloseBox(Painter& p, Vec2 screen) {
  const Rect box = view::CloseBoxRect(screen);
  p.FillRect(box, view::kCloseBox);
  const float inset = box.width * 0.25f;
  const float t = std::max(2.0f, box.width * 0.08f);
  // The inset keeps the cross a quarter of the box's width away from its edges; the second bar
  // swaps the y values to make the other diagonal.
  const Vec2 lo = box.Min() + Vec2(inset), hi = box.Max() - Vec2(inset);
  Bar(p, lo, hi, t, view::kCloseMark);
  Bar(p, {lo.x, hi.y}, {hi.x, lo.y}, t, view::kCloseMark);
}

void DrawFullScreen(Painter& p, const FullScreenOnScreen& s, Vec2 screen) {
  const bool rewarded = s.kind == AdKind::Rewarded;
  p.FillRect({0.0f, 0.0f, screen.x, screen.y}, rewarded ? view::kRewardedBack : view::kInterstitialBack);
  const Rect panel{screen.x * 0.2f, screen.y * 0.25f, screen.x * 0.6f, screen.y * 0.5f};
  p.FillRect(panel, view::kPanel);
  const float big = screen.y * 0.07f, small = screen.y * 0.035f;
  // y grows upwards, so the title's band at 55% to 85% of the panel lies above the unit's at 15%
  // to 45%.
  const Rect title{panel.x, panel.y + panel.height * 0.55f, panel.width, panel.height * 0.3f};
  const Rect unit{panel.x, panel.y + panel.height * 0.15f, panel.width, panel.height * 0.3f};
  p.DrawText(rewarded ? "Test rewarded video" : "Test interstitial", title, Label(big, Color::White));
  p.DrawText(s.unit, unit, Label(small, Color::White));
  if (rewarded) {
    const Rect track = view::ProgressRect(screen);
    // With 300 frames and 75 left, the bar is 225 / 300 = 0.75 full. A video of no length counts
    // as finished, which also avoids a division by zero.
    const float done = s.frames > 0 ? float(s.frames - s.framesLeft) / float(s.frames) : 1.0f;
    p.FillRect(track, view::kTrack);
    p.FillRect({track.x, track.y, track.width * std::clamp(done, 0.0f, 1.0f), track.height}, view::kProgress);
    const int fps = std::max(1, Engine::Current().FrameRate());
    // Rounds up, so the countdown shows 0 only when no frames are left: 61 frames at 30 per second
    // give (61 + 29) / 30 = 3.
    const int seconds = (s.framesLeft + fps - 1) / fps;
    std::string line = s.rewarded ? "Reward earned" : "Video complete";
    // Replaces the end text while the video still runs, so the reward flag affects the label only
    // once no frames are left.
    if (s.framesLeft > 0) line = fmt::format("Reward in {} s", seconds);
    const Rect lineBox{track.x, track.y + track.height, track.width, small * 2.0f};
    p.DrawText(line, lineBox, Label(small, Color::White));
  }
  // Drawn last so that nothing covers it, and for both kinds of ad, even during the countdown.
  DrawCloseBox(p, screen);
}

}  // namespace

void AdsView::Draw(render::Painter& p) const {
  const Vec2 screen = p.TargetSize();
  StandIn& ads = StandIn::Of();
  // Banners go first so that a full-screen ad covers them.
  for (const BannerOnScreen& b : ads.VisibleBanners()) DrawBanner(p, b, screen);
  if (auto s = ads.Showing()) DrawFullScreen(p, *s, screen);
}

}  // namespace engine::ads
