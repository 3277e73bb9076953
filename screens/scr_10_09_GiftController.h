#pragma once
// The gift box "scn_10_09_Gift": one row per held gift, each taken with its button (a
// rewarded video first unless ads are off), the pigments added at once. Leaving uploads
// the record; home's fade-in waits on "BackEnd PlayerDataUplord" until the upload's SUCC
// has written the gift keys, which may come after this scene is gone.
//
// Life: start (menu None, group "BackButton", "ScrnShotButton", rows "GetGift_<n>",
// message, fade released) -> takes (clicks off until the video's outcome) -> Back
// (upload started, home requested) -> unloaded by home's fade-out; the upload's handler
// lives on without the scene.
#include <memory>
#include <vector>

#include "data/scr_GameDataInfo.h"
#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/scene/TemplateRef.h"

namespace engine::ui {
class Button;
class RectLayout;
class ScrollBar;
class Text;
}  // namespace engine::ui
class zorvTouchPushActGroup;
class scr_10_09_GetSetControl;

class scr_10_09_GiftController : public engine::Component {
 public:
  static constexpr const char* GET_GIFT_BTN_NAME = "GetGift_";
  using GiftRef = scr_GameDataInfo::GiftRef;
  using CheckPtr = zorvFadeControl::CheckPtr;

  // Set in the scene.
  engine::TemplateRef m_InstancePrf_Get_Set;
  engine::Ref<engine::ui::Button> m_AtachButton_Close;
  engine::Ref<engine::ui::Button> m_AtachButton_ScreenShot;
  engine::Ref<engine::ui::ScrollBar> m_AtachScrollBar;
  engine::Ref<engine::ui::RectLayout> m_AtachRect_ScrollView;
  engine::Ref<engine::Node> m_priv_GiftContent;
  engine::Ref<engine::ui::Text> m_priv_Message;
  float m_Atach_AdjustScrollMulti = 2.0f;

  int m_iAddGift = 0;        // rows in the list, and the number of the next row's name
  int m_iFocusGiftIdx = -1;  // row of the focused take button; -1 elsewhere
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_GiftBase;
  std::vector<engine::Ref<engine::ui::RectLayout>> m_lstAddGiftRect;
  bool m_IsClickEnable = true;
  engine::Ref<scr_10_09_GetSetControl> m_SelectedGetSetCtrl;
  CheckPtr m_priv_FadeInWaitCheckI = std::make_shared<zorvFadeControl::InWaitCHECK_I>("BackEnd PlayerDataUplord");

  void _AddGiftSet(const GiftRef& _GiftDataI);
  void _RefreshMessage();
  void _InputUpdateEventFunc_GiftBase(zorvTouchPushActGroup* group);
  void _OnClickButton_Back();
  // The rectangle on the screen: x and width from the top-left and bottom-right world
  // corners through the canvas's camera, y the bottom, height up to the top.
  static engine::Rect CalcurateScreenSpaceRect(const engine::ui::RectLayout* rectTrans);
  void _OnClickGiftEventCallBackFunc(scr_10_09_GetSetControl* row);
  void _RewardShowExitCallBackFunc(int result);
  void UpdateButton();
  void _GetGiftUpdate(bool _IsDubole);
  // The upload's end; it holds only the wait check, so it runs after the scene is gone.
  static void _BackEndAccessExitResultCallBackFunc(const CheckPtr& check, int result);
  void _OnClickButton_ScreenShot();
  void _OnStartScreenShot();
  void _OnRelaseScreenShot();
  // Clicks on, no screenshot overlay and no screen fade.
  bool IsClickEnable() const;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  // The group index of the row's take button; -1 when it is not in the group.
  int GroupIndexOf(const scr_10_09_GetSetControl* row) const;
  void KeepFocusedRowInView();
  void ShowButtons(bool on);
};
