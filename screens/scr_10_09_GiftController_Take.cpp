// Taking a gift: the rewarded video (or at once with ads off), the item-get window, the
// row leaving the list with the focus moved, and the pigments added to the record.
#include <algorithm>

#include <fmt/format.h>

#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "framework/zorvTouchPushActGroup.h"
#include "online/AnalyticsController.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_10_09_GetSetControl.h"
#include "screens/scr_10_09_GiftController.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_RewardViewControl.h"

using Ctl = scr_10_09_GiftController;
using Row = scr_10_09_GetSetControl;
using Item = scr_GameDataInfo::eItemTYPE;
using Win = scr_10_00_MessageWindowBaseCtrl;
using Reward = scr_10_00_RewardViewControl;
using AC = AnalyticsController;
using Proc = AC::eAD_PROC_LIST;
using screentrace::Trace;

namespace {
constexpr int kFirstRow = 2;

int MsgOf(const Row& row) { return row.m_AtachGiftDataI ? static_cast<int>(row.m_AtachGiftDataI->m_eMsg) : 0; }
}  // namespace

void Ctl::_OnClickGiftEventCallBackFunc(Row* row) {
  if (!IsClickEnable() || !row || !row->m_AtachGiftDataI) return;
  m_SelectedGetSetCtrl = row;
  m_IsClickEnable = false;
  const auto& gift = *row->m_AtachGiftDataI;
  if (gift.m_GiftItemTYPE != Item::Pigment) {
    // The record's reader refuses these; one that got in some other way stays in the box.
    engine::Log::Warning("gift of type {} cannot be taken", static_cast<int>(gift.m_GiftItemTYPE));
    m_IsClickEnable = true;
    return;
  }
  AC::AdGift(Proc::START, MsgOf(*row));
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (g && g->_order_GetAdsDisable()) {
    _RewardShowExitCallBackFunc(static_cast<int>(Reward::eRESULT::SHOWEND));
    return;
  }
  engine::Ref<Ctl> self = this;
  Reward::RewardExitEventHandller h;
  h += [self](Reward::eRESULT r) {
    if (Ctl* c = self.Get()) c->_RewardShowExitCallBackFunc(static_cast<int>(r));
  };
  Reward::_ReqRewardViewShow(h);
}

void Ctl::_RewardShowExitCallBackFunc(int result) {
  Row* row = m_SelectedGetSetCtrl.Get();
  if (!row || !row->m_AtachGiftDataI) {
    m_IsClickEnable = true;
    return;
  }
  const int rowIdx = GroupIndexOf(row) - kFirstRow;
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_GiftBase.Get();
  switch (static_cast<Reward::eRESULT>(result)) {
    case Reward::eRESULT::SHOWEND: {
      AC::AdGift(Proc::COMLETE, MsgOf(*row));
      const auto gift = row->m_AtachGiftDataI;
      if (auto* w = Win::ShowMessageWindow_GetItem([](Win*, Win::eMsgWinRESID) {}, false)) {
        w->_SetPigInfo(0, true, gift->m_GiftItemID, gift->m_GiftItemNUM, gift->m_GiftItemNUM, row->m_AtaciImageSprite());
        w->_SetPigInfo(1, false);
      }
      Trace(fmt::format("gift take {} pigment {} x{}", rowIdx, gift->m_GiftItemID, gift->m_GiftItemNUM));
      UpdateButton();
      if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetRecvGiftCount(g->_order_GetRecvGiftCount() + 1);
      // Out of the list (the others move up) and out of sight; the message counts what is left.
      row->node()->Reparent(node(), false);
      row->node()->Activate(false);
      _GetGiftUpdate(false);
      m_IsClickEnable = true;
      break;
    }
    case Reward::eRESULT::SKIP:
      AC::AdGift(Proc::SKIP, MsgOf(*row));
      Trace(fmt::format("gift skip {}", rowIdx));
      if (grp) grp->_SetFocusOff();
      m_iFocusGiftIdx = -1;
      m_IsClickEnable = true;
      break;
    default:
      Trace(fmt::format("gift fail {}", rowIdx));
      if (grp) grp->_SetFocusOff();
      m_iFocusGiftIdx = -1;
      Win::ShowMessageWindow_NetworkError(nullptr, true);
      m_IsClickEnable = true;
      break;
  }
}

// Works from the taken row's place in the group rather than the focus, so the count and
// the rectangles follow a take whatever held the focus. The focus goes to the row above
// when the last row was taken, to the row that moved up otherwise, and to "BackButton"
// when no row is left.
void Ctl::UpdateButton() {
  zorvTouchPushActGroup* grp = m_AtachTouchPushActGrp_GiftBase.Get();
  const int idx = GroupIndexOf(m_SelectedGetSetCtrl.Get());
  if (!grp || idx < kFirstRow) return;
  int next = idx;
  if (m_iAddGift <= 1) {
    next = 0;
  } else if (idx == m_iAddGift + kFirstRow - 1) {
    next = idx - 1;
  }
  const auto rect = static_cast<std::size_t>(idx - kFirstRow);
  if (rect < m_lstAddGiftRect.size()) m_lstAddGiftRect.erase(m_lstAddGiftRect.begin() + static_cast<std::ptrdiff_t>(rect));
  grp->_RemoveAt(idx);
  grp->_SetFocusObject(next, false);
  m_iAddGift = std::max(0, m_iAddGift - 1);
  m_iFocusGiftIdx = next >= kFirstRow ? next - kFirstRow : -1;
}

void Ctl::_GetGiftUpdate(bool _IsDubole) {
  Row* row = m_SelectedGetSetCtrl.Get();
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  if (row && g && row->m_AtachGiftDataI) {
    const auto gift = row->m_AtachGiftDataI;
    if (gift->m_GiftItemTYPE == Item::Pigment) {
      const int add = _IsDubole ? gift->m_GiftItemNUM * 2 : gift->m_GiftItemNUM;
      g->_order_SetPigmentNum(gift->m_GiftItemID, g->_order_GetNowPigmentNum(gift->m_GiftItemID) + add);
    }
    g->_order_RemoveOneGiftDataIList(gift);
  }
  m_SelectedGetSetCtrl = nullptr;
  _RefreshMessage();
}
