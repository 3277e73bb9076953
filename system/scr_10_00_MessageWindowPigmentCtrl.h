#pragma once
// The offer to double a pigment gain by watching a rewarded video, for one or two
// pigments: each side shows the pigment, its count and the doubled count. With ads off
// for the player a single OK button takes the doubled gain at once.
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine::ui {
class TextureImage;
}
class scr_10_00_CmnNumImageControl;

class scr_10_00_MessageWindowPigmentCtrl : public scr_10_00_MessageWindowBaseCtrl {
 public:
  engine::Ref<engine::ui::TextureImage> m_LeftImage;
  engine::Ref<engine::ui::TextureImage> m_RightImage;
  engine::Ref<engine::ui::Button> m_ButtonOK;
  engine::Ref<scr_10_00_CmnNumImageControl> m_LeftNumCtrl;
  engine::Ref<scr_10_00_CmnNumImageControl> m_LeftNumx2Ctrl;
  engine::Ref<scr_10_00_CmnNumImageControl> m_RightNumCtrl;
  engine::Ref<scr_10_00_CmnNumImageControl> m_RightNumx2Ctrl;
  bool m_IsDisableAds = false;
  int m_priv_CtrlStatus = 0;  // 16 open (tap-to-close mode), 32 closed by a tap

  // Tap-to-close mode: no banner area; a touch after the IN timeline closes with Cancel.
  void SetDisableAds();
  // Left side always; the right column only for a pigment id below _nMAX.
  void SetPigments(ePigmentID eLeftPig, int leftPigNum, ePigmentID eRightPig, int rightPigNum);

  // The start step both double offers share: with ads off for the player, `buttonOK`
  // alone stands in for OK and Cancel and the comment says so.
  static void _SetupOfferButtons(scr_10_00_MessageWindowBaseCtrl& window, engine::ui::Button* buttonOK);
  // A picture slot showing the pigment's gift picture (unchanged when there is none).
  static void _ShowPigment(engine::ui::TextureImage* image, int pigmentId);

 protected:
  void OnStart() override;
  void _ReqOpen_SeqEndFunc(zorvPlayableDirector* wrapper) override;
  void _InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) override;
};
