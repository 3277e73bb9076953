// The overlay's save to the album and share, both ending through the bottom bar's back.
#include <fmt/format.h>

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "online/SocialManager.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Node.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

using Share = scr_00_30_CameraShareControl;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Msg = LanguageCommonData::eMSG_LIST;
using Err = SocialManager::eERROR_LIST;
using screentrace::Trace;

// When the node has no SocialManager the ref stays empty and each user reports its own error:
// SCREENSHOT for the capture, SAVE_GALLERY for the save, TEMP_TEX for the share.
void Share::OnStart() { m_SocialManager = node()->Get<SocialManager>(); }

void Share::_OnClick_Save() {
  SocialManager* social = m_SocialManager.Get();
  if (!social) {
    _GalleryCallBackFunc(Err::SAVE_GALLERY);
    return;
  }
  // The album's answer may come after the overlay has ended, so the callback holds a Ref and tests
  // it instead of using this.
  engine::Ref<Share> self = this;
  social->SaveGallery([self](Err e) {
    if (Share* s = self.Get()) {
      s->_GalleryCallBackFunc(e);
    } else {
      _GalleryEndCallBackFunc();  // the overlay went meanwhile: still give the bar back
    }
  });
}

// Static, with a plain function pointer, so the window needs no live overlay. CaptureReported
// passes null because it has already released the overlay.
void Share::ShowSaveFailed(void (*done)()) {
  Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_CAMERA_SAVE_FALSE),
                         Win::eWindowTYPE::OkOnly,
                         [done](Win*, Win::eMsgWinRESID) {
                           if (done) done();
                         },
                         false, true, true);
}

// Both results end in _GalleryEndCallBackFunc, but only from the window's callback, so the bar's
// back waits for the player to have seen the message.
void Share::_GalleryCallBackFunc(Err error) {
  Trace(fmt::format("share save {}", engine::EnumName(error)));
  if (error != Err::NONE) {
    ShowSaveFailed(&_GalleryEndCallBackFunc);
    return;
  }
  // Closes itself after two seconds or at a click.
  Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_CAMERA_SAVE),
                         [](Win*, Win::eMsgWinRESID) { _GalleryEndCallBackFunc(); }, true);
}

// Static because it must also work once the overlay is gone; it reaches the bar through the bar's
// own refacc.
void Share::_GalleryEndCallBackFunc() {
  scr_10_01_MenuIconController* bar = scr_10_01_MenuIconController::refacc.Get();
  if (!bar) return;
  bar->m_IsClickEnable = true;
  bar->_BottomBar_onClick_Back();
}

// Counted as soon as the share sheet opened: a cancelled sheet still counts.
void Share::_OnClick_Share() {
  SocialManager* social = m_SocialManager.Get();
  // Without a manager the result is an error, so the count stays as it is.
  const Err result = social ? social->Share() : Err::TEMP_TEX;
  if (result == Err::NONE) {
    if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) {
      // The new count is set first and then saved: from 4, the record holds 5 and 5 is stored.
      g->_order_SetShareCount(g->_order_GetShareCount() + 1);
      g->_order_Save_ShareCount();
      Trace(fmt::format("share count {}", g->_order_GetShareCount()));
    }
  }
  // Runs for a failed share too, which shows no window here.
  _GalleryEndCallBackFunc();
}
