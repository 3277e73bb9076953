#pragma once
// The sketch book "scn_10_14_SketchBook": the idle motions as icons (ids 0 to 10), the
// worn costume on the preview, a touched open motion played on it, the unlocked rate, and
// back and screenshot buttons. Nothing chosen here is stored.
#include "screens/scr_10_08_14_IconListCtrl.h"

namespace engine::ui {
class Button;
}

class scr_10_14_SketchBookController : public scr_10_08_14_IconListCtrl {
 public:
  engine::Ref<engine::ui::Button> m_AtachButton_Close;
  engine::Ref<engine::ui::Button> m_AtachButton_ScreenShot;
  engine::Ref<engine::ui::Button> m_AtachButton_Shop;
  AssetBundle m_ModelAssetBundle;
  eCharaMotionID m_eNowCharaMotionID = eCharaMotionID::_00_Def;

  void _ChangeMotion(eCharaMotionID _CharaMotionID) override;
  void DecideButton(int pos) override;
  void ResetIconData() override;

  void _InputUpdateEventFunc_SBook(zorvTouchPushActGroup* group);
  void _OnClickButton_Back();
  void _OnClickButton_ScreenShot();
  void _OnStartScreenShot();
  void _OnRelaseScreenShot();
  void _RequestAssetBundle();
  void _LoadEndCallBack(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle);
  void ChangeModel(eCharaModelID _CharaModelID);
  void SetIconData();
  // count × 100 / 12 over the twelve motions, the never-released one included.
  static int UnlockedRate();

 protected:
  void OnStart() override;

};
