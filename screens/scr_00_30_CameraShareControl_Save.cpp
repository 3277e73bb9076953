// The overlay's save to the album and share, both ending through the bottom bar's back.
#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "online/SocialManager.h"
#include "platform/core/Node.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Share = scr_00_30_CameraShareControl;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Msg = LanguageCommonData::eMSG_LIST;
using Err = SocialManager::eERROR_LIST;

void Share::OnStart() { m_SocialManager = node()->Get<SocialManager>(); }

void Share::_OnClick_Save() {
  SocialManager* social = m_SocialManager.Get();
  if (!social) {
    _GalleryCallBackFunc(static_cast<int>(Err::SAVE_GALLERY));
    return;
  }
  engine::Ref<Share> self = this;
  social->SaveGallery([self](Err e) {
    if (Share* s = self.Get()) {
      s->_GalleryCallBackFunc(static_cast<int>(e));
    } else {
      _GalleryEndCallBackFunc();  // the overlay went meanwhile: still give the bar back
    }
  });
}

void Share::_GalleryCallBackFunc(int error) {
  const auto done = [](Win*, Win::eMsgWinRESID) { _GalleryEndCallBackFunc(); };
  if (static_cast<Err>(error) != Err::NONE) {
    Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_CAMERA_SAVE_FALSE),
                           Win::eWindowTYPE::OkOnly, done, false, true, true);
  } else {
    Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_CAMERA_SAVE), done, true);
  }
}

void Share::_GalleryEndCallBackFunc() {
  scr_10_01_MenuIconController* bar = scr_10_01_MenuIconController::refacc.Get();
  if (!bar) return;
  bar->m_IsClickEnable = true;
  bar->_BottomBar_onClick_Back();
}

void Share::_OnClick_Share() {
  SocialManager* social = m_SocialManager.Get();
  if (social && social->Share() == Err::NONE) {
    if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) {
      g->_order_SetShareCount(g->_order_GetShareCount() + 1);
      g->_order_Save_ShareCount();
    }
  }
  _GalleryEndCallBackFunc();
}
