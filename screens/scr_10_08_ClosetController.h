#pragma once
// The closet "scn_10_08_Closet": the costumes as a two-column grid (45 rows, then the
// unlocked Shop costumes), the chosen costume on a turnable preview, the owned rate, and
// back, shop and screenshot buttons. Leaving with another costume chosen asks first and
// stores it.
//
// Life: start (menu None, fade released, group "BackButton", "ShopButton",
// "ScrnShotButton", rate; the load task) -> one frame later the preview and the grid ->
// decisions -> the shop (RESET_WAIT rebuild when the locked count changed, the cursor
// back one frame later) -> Back (question when changed; save; home).
#include "platform/core/Enum.h"
#include "screens/scr_10_08_14_IconListCtrl.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::ui {
class Button;
}

class scr_10_08_ClosetController : public scr_10_08_14_IconListCtrl {
 public:
  ENGINE_NESTED_ENUM(STEP_TYPE, NONE = 0, RESET_WAIT = 1, nMax = 2)

  STEP_TYPE m_nowstep = STEP_TYPE::NONE;
  engine::Ref<engine::ui::Button> m_AtachButton_Close;
  engine::Ref<engine::ui::Button> m_AtachButton_ScreenShot;
  engine::Ref<engine::ui::Button> m_AtachButton_Shop;
  engine::Ref<zorvTouchPushActGroup> m_AtachTouchPushActGrp_Closet;
  int OpenShopCloCount = 0;
  AssetBundle m_ModelAssetBundle;

  void _ChangeModel(eCharaModelID _CharaModelID) override;
  void DecideButton(int pos) override;
  void _OnClickButton_Shop() override;
  void ResetIconData() override;
  void SetCursol(int modelid) override;

  void _OnClickButton_Back();
  void _ClosetMsgWinCloseCallBackFunc(scr_10_00_MessageWindowBaseCtrl* window,
                                      scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID result);
  void _OnClickButton_ScreenShot();
  void _OnStartScreenShot();
  void _OnRelaseScreenShot();
  void _RequestAssetBundle();
  void _LoadEndCallBack(AssetBundle modelAssetBundle, AssetBundle iconAssetBundle);
  void SetIconData();
  void AddIconData(const CharaModelCatalogue::CharaModelDateInfo& data);
  void _SetCursol(int pos);
  static int ShopCloLockCount();
  void DestroyChildObject(engine::Node* parent);
  static void UpdateNewMark();
  eCharaModelID GetNowCharaModeleID() const { return m_eNowCharaModelID; }
  void NotScroll_Tuatrial(bool is_active);

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  void InstallTutorialLinks();
  void GoHome();
  int m_OpenIcons = 0;
};
