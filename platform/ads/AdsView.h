#pragma once
// What the stand-in's ads look like on the screen and how a full-screen ad takes the
// pointer. One screen overlay in the ads band (above every game canvas, below the debug
// interface) draws, from the stand-in's state each frame: banners as labelled strips at
// their position codes, an interstitial over the whole screen with a close box, and a
// rewarded video with a countdown, a progress bar and the same close box.
//
// Input. While a full-screen ad is up, an overlay canvas sorted in the ads band holds one
// invisible hit target over the whole screen. The pointer raycast's front-most hit is
// then the ad, so nothing beneath gets a down, up or click (the UI's one blocking rule:
// front-most wins); a click that starts and ends in the close box closes the ad. Its
// node lives in the persistent scene, made on the first full-screen show and inactive
// between shows. Code that reads raw touches still sees them. The view raises no
// background or focus notice: a full-screen ad does not pause the game.
#include <memory>

#include "platform/ads/StandIn.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"

namespace engine {
class Node;
}
namespace engine::render {
class Painter;
}
namespace engine::ui {
struct PointerEventData;
}

namespace engine::ads {

// Screen geometry in pixels from the bottom-left corner.
namespace view {
// Pixels per density-independent pixel: a phone's short side is about 360 dp.
float Density(Vec2 screen);
// A banner at its position code (0 top, 1 bottom, 2 top left, 3 top right, 4 bottom
// left, 5 bottom right, 6 centre; any other code is top), never wider than the screen.
Rect BannerRect(AdSize size, int position, Vec2 screen);
// The full-screen ad's close box, in the top-right corner.
Rect CloseBoxRect(Vec2 screen);
// The rewarded video's progress bar along the bottom.
Rect ProgressRect(Vec2 screen);

inline constexpr Color kBannerFill{0.93f, 0.93f, 0.90f, 1.0f};
inline constexpr Color kBannerEdge{0.35f, 0.35f, 0.35f, 1.0f};
inline constexpr Color kBadge{1.0f, 0.76f, 0.10f, 1.0f};
inline constexpr Color kInterstitialBack{0.10f, 0.14f, 0.22f, 1.0f};
inline constexpr Color kRewardedBack{0.18f, 0.10f, 0.24f, 1.0f};
inline constexpr Color kPanel{0.25f, 0.45f, 0.75f, 1.0f};
inline constexpr Color kCloseBox{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kCloseMark{0.15f, 0.15f, 0.15f, 1.0f};
inline constexpr Color kTrack{0.35f, 0.35f, 0.40f, 1.0f};
inline constexpr Color kProgress{1.0f, 0.80f, 0.20f, 1.0f};
inline constexpr Color kText{0.10f, 0.10f, 0.10f, 1.0f};
}  // namespace view

class AdsView : public EngineSystem {
 public:
  // The current engine's view, made and hooked into the drawing on first call.
  static AdsView& Install();
  static AdsView* Find();

  AdsView();
  ~AdsView() override;

  // Before the event system's dispatch (order 0), so the blocker is in place for it.
  int SystemOrder() const override { return -1; }
  void UiDispatch() override;

  // Draws what the stand-in shows now.
  void Draw(render::Painter& p) const;
  // The blocker's root node (null before the first full-screen show).
  Node* Blocker() const;

 private:
  void SyncBlocker();
  void MakeBlocker();
  void OnClick(const ui::PointerEventData& e);

  int m_overlay = 0;
  Ref<Node> m_blocker;
  // The render system may go first at shutdown: the overlay checks this and stays quiet.
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace engine::ads
