#pragma once
// The layout the closet and the sketch book share: the preview point with its own camera
// on the left between the two arrows that bound the drag band, the rate with its "%" on
// top, a two-column grid of icons in a scroll view with a vertical bar on the right, and
// "BackButton", "ShopButton" and "ScrnShotButton". The icon template "prf_10_08_Icon"
// holds one scr_10_08_ClosetIcon with one scr_10_08_ClosetTouchObjectCtrl below it.
//   auto p = content::BuildIconListScene(b, "scn_10_08_Closet");
//   p.root.Add<MyList>([&](MyList& c) { p.Wire(c); ... });
#include <string>

#include "platform/scene/SceneBuilder.h"

namespace engine::ui {
class Button;
}
class scr_10_08_14_IconListCtrl;
class scr_10_00_CmnNumImageControl;

namespace content {

inline constexpr const char* kIconTemplate = "prf_10_08_Icon";
// The grid's numbers, chosen so the scroll step is known: rows 200 apart, 600 in view.
inline constexpr float kIconSize = 180.0f;
inline constexpr float kIconSpacingY = 20.0f;
inline constexpr float kIconViewHeight = 600.0f;

struct IconListParts {
  engine::NodeBuilder root;
  engine::Ref<engine::ui::Button> back, shop, shot;
  void Wire(scr_10_08_14_IconListCtrl& c) const;

  engine::NodeBuilder preview, content, arrowL, arrowR;
  engine::Ref<scr_10_00_CmnNumImageControl> rate;
};

IconListParts BuildIconListScene(engine::SceneBuilder& b, const std::string& sceneName);

// The whole screen: the layout with the controller Ctl on its root, its buttons wired.
template <typename Ctl>
void BuildIconListScreen(engine::SceneBuilder& b, const std::string& sceneName) {
  const IconListParts p = BuildIconListScene(b, sceneName);
  p.root.Add<Ctl>([&](Ctl& c) {
    p.Wire(c);
    c.m_AtachButton_Close = p.back;
    c.m_AtachButton_Shop = p.shop;
    c.m_AtachButton_ScreenShot = p.shot;
  });
}
// The icon template and the decide sound; registered once with the two scenes.
void RegisterIconTemplate();

}  // namespace content
