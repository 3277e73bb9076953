/*
 * Shows received pigments in rows and closes on a touch. The two openers differ in the prefab they
 * use, and the first can also book a gift in the save data. m_priv_CtrlStatus links the remaining
 * steps: it becomes 16 when the opening sequence has ended, and the input update accepts a touch
 * only in that state.
 */
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace {
using Base = scr_10_00_MessageWindowBaseCtrl;
using Rsrc = scr_SysCommonRsrcInfo;
}  // namespace

scr_10_00_MessageWindowItemGetCtrl* Base::ShowMessageWindow_GetItem(
    const MessageWindowResultHandller& _ResultCallBackHandller, bool isPigx2) {
  auto* w = _OpenMsgWin<scr_10_00_MessageWindowItemGetCtrl>(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_06,
                                                            _ResultCallBackHandller);
  // The count goes up and is saved only when the window really opened, and before the player
  // closes it.
  if (w && isPigx2) {
    if (scr_GameDataInfo* info = scr_GameDataInfo::Instance()) {
      info->_order_SetPigx2Num(info->_order_GetPigx2Num() + 1);
      SaveDataManager::Save();
    }
  }
  return w;
}

scr_10_00_MessageWindowItemGetCtrl* Base::ShowMessageWindow_GetItemx9(
    const MessageWindowResultHandller& _ResultCallBackHandller) {
  return _OpenMsgWin<scr_10_00_MessageWindowItemGetCtrl>(&Rsrc::m_InstancePrf_MsgWin_10_00_PupMsg_06_09,
                                                         _ResultCallBackHandller);
}

// Gives null both for an index outside the list and for an entry with no node, so callers need one
// check.
engine::Node* scr_10_00_MessageWindowItemGetCtrl::Row(int idx) const {
  if (idx < 0 || idx >= static_cast<int>(m_AtachGetPigList.size())) return nullptr;
  return m_AtachGetPigList[static_cast<size_t>(idx)].Get();
}

void scr_10_00_MessageWindowItemGetCtrl::_SetPigInfo(int _idx, bool IsEnalbe, int /*_pigid*/, int /*_num_before*/,
                                                     int _num_next, SpritePtr _imgSprite) {
  engine::Node* row = Row(_idx);
  if (!row) return;
  row->Activate(IsEnalbe);
  if (auto* number = row->FindInSubtree<scr_10_00_CmnNumImageControl>(true)) number->SetNumber(_num_next);
  // Without a sprite the row keeps the picture it already has.
  if (auto* image = row->FindInSubtree<engine::ui::TextureImage>(true); image && _imgSprite) {
    image->SetTexture(_imgSprite->GetTexture());
  }
}

void scr_10_00_MessageWindowItemGetCtrl::_SetPigInfo(int _idx, bool IsEnalbe) {
  engine::Node* row = Row(_idx);
  if (!row) return;
  row->Activate(IsEnalbe);
  if (auto* number = row->FindInSubtree<scr_10_00_CmnNumImageControl>(true)) number->SetNumber(0);
}

void scr_10_00_MessageWindowItemGetCtrl::_ReqOpen_SeqEndFunc(zorvPlayableDirector* wrapper) {
  Base::_ReqOpen_SeqEndFunc(wrapper);
  // A close requested during the opening leaves the status alone, so a touch cannot request a
  // second one.
  if (!IsCloseRequested()) m_priv_CtrlStatus = 16;
}

void scr_10_00_MessageWindowItemGetCtrl::_InputUpdateEventFunc_MsgWinMain(zorvTouchPushActGroup* group) {
  Base::_InputUpdateEventFunc_MsgWinMain(group);
  if (m_priv_CtrlStatus == 16 && engine::input::Touches::PointerDown()) {
    // Leaving 16 before the request makes this branch run once per opening; later touches find 32
    // and do nothing here.
    m_priv_CtrlStatus = 32;
    _ReqClose(eMsgWinRESID::Ok);
  }
}
