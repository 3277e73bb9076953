// Collecting a record's reward: the item or doubling window, the rewarded video (or at
// once with ads off), the retry after a failed video, and the grant. Every path ends in a
// grant, doubled or not; clicks stay off until it.
#include <fmt/format.h>

#include "data/LangugeResourceManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo.h"
#include "online/AnalyticsController.h"
#include "screens/ScreenTrace.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "screens/scr_10_05_RecordController.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_RewardViewControl.h"

using Ctl = scr_10_05_RecordController;
using Row = scr_10_05_RecordSetCtrl;
using Type = Ctl::eRecordTYPE;
using Item = scr_GameDataInfo::eItemTYPE;
using Win = scr_10_00_MessageWindowBaseCtrl;
using R = Win::eMsgWinRESID;
using Msg = LanguageCommonData::eMSG_LIST;
using Reward = scr_10_00_RewardViewControl;
using AC = AnalyticsController;
using Proc = AC::eAD_PROC_LIST;
using screentrace::Trace;

namespace {
// Windows and the video report back to the live pop-up only.
template <typename... A>
std::function<void(A...)> ToSelf(Ctl* self, void (Ctl::*method)(A...)) {
  // The Ref is captured in place of the raw pointer and looked up when the answer arrives, as a
  // window or video can outlast the pop-up. A late answer is then dropped.
  engine::Ref<Ctl> ref = self;
  return [ref, method](A... a) {
    if (Ctl* c = ref.Get()) (c->*method)(a...);
  };
}

// Read from the row on each call, so the id names the record and level the row holds at that
// moment.
std::string AchvId(const Row& row) {
  return AC::BuildAchvID(static_cast<int>(row.m_AtachRecordType), static_cast<int>(row.m_AtachRecordLevel));
}

// Pigments never ask for a text here, since they go to the doubling window; the default case
// therefore serves motions.
Msg EtcItemText(Item type) {
  switch (type) {
    case Item::SealSheet: return Msg::POPUP_RECORD_TEXT_SEALSEAT;
    case Item::Clothes: return Msg::POPUP_RECORD_TEXT_CLOSET_3;
    default: return Msg::POPUP_RECORD_TEXT_SKETCH_3;
  }
}
}  // namespace

void Ctl::ShowBadges(bool on) {
  if (auto* bar = scr_10_01_MenuIconController::refacc.Get()) bar->SetVisibleNewIconExternal(on);
}

// Starts a collect. The clicked row is kept in m_priv_GetClickRecSetCtrl because the later steps
// are callbacks that receive only a result and must find the row again. Pigments go on to the
// doubling offer; other items are granted when their window reports back, whatever the answer.
void Ctl::_OnClickItemGetCallBackFunc(Row* _RecSetCtrl) {
  if (!m_IsClickEnable || !_RecSetCtrl) return;
  // Switched off before a window opens, so a second click can't begin another collect over this
  // one. _ItemGetExit switches it on again.
  m_IsClickEnable = false;
  m_priv_GetClickRecSetCtrl = _RecSetCtrl;
  const CheckPARAM_I& entry = _RecSetCtrl->m_AtachCheckParamI;
  if (entry.m_ItemTYPE != Item::Pigment) {
    auto granted = ToSelf(this, &Ctl::_ItemGetExit);
    Win::ShowMessageWindow_GetEtcItem(LangugeResourceManager::GetCommonMessage(EtcItemText(entry.m_ItemTYPE)), "", "",
                                      [granted](Win*, R) { granted(false); });
    return;
  }
  OfferDoubling(_RecSetCtrl);
}

// Shows the row's pigment and its plain amount; nothing is granted until OnDoublingAnswer gets the
// result.
void Ctl::OfferDoubling(Row* row) {
  const CheckPARAM_I& entry = row->m_AtachCheckParamI;
  auto answer = ToSelf(this, &Ctl::OnDoublingAnswer);
  Win::ShowMessageWindow_PigDuble([answer](Win*, R r) { answer(static_cast<int>(r)); },
                                  static_cast<scr_PigmetInfo::ePigmentID>(entry.m_ItemID), entry.m_ItemNUM, true);
  AC::AdAchv(Proc::OFFER, AchvId(*row));
}

void Ctl::OnDoublingAnswer(int result) {
  // Declining the doubling still grants the reward, at its plain amount.
  if (static_cast<R>(result) != R::Ok) {
    _ItemGetExit(false);
    return;
  }
  const scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // With ads disabled the result of a fully shown video is passed on directly, so the player gets
  // the doubled amount without watching one.
  if (g && g->_order_GetAdsDisable()) {
    OnRewardEnd(static_cast<int>(Reward::eRESULT::SHOWEND));
  } else {
    auto ended = ToSelf(this, &Ctl::OnRewardEnd);
    Reward::RewardExitEventHandller h;
    h += [ended](Reward::eRESULT r) { ended(static_cast<int>(r)); };
    Reward::_ReqRewardViewShow(h);
  }
  if (Row* row = m_priv_GetClickRecSetCtrl.Get()) AC::AdAchv(Proc::START, AchvId(*row));
}

// Turns the video's result into a grant: shown to the end doubles, skipped gives the plain amount,
// and any other result opens the network error window, where the player chooses.
void Ctl::OnRewardEnd(int result) {
  Row* row = m_priv_GetClickRecSetCtrl.Get();
  if (!row) return;
  switch (static_cast<Reward::eRESULT>(result)) {
    case Reward::eRESULT::SHOWEND: {
      AC::AdAchv(Proc::COMLETE, AchvId(*row));
      const CheckPARAM_I entry = row->m_AtachCheckParamI;
      auto closed = ToSelf(this, &Ctl::OnDoubledWindowClosed);
      if (auto* w = Win::ShowMessageWindow_GetItem([closed](Win*, R) { closed(); }, true)) {
        // The window receives both amounts, so a reward of 30 is passed as 30 and 60. The second
        // slot is switched off because a record gives one kind of pigment.
        w->_SetPigInfo(0, true, entry.m_ItemID, entry.m_ItemNUM, entry.m_ItemNUM * 2,
                       scr_GiftInfo::_GetImageSprite(entry.m_ItemTYPE, entry.m_ItemID));
        w->_SetPigInfo(1, false);
      }
      // The grant happens now, without waiting for the window to close. Closing it only refreshes
      // the records that the doubling itself may have moved.
      _ItemGetExit(true);
      break;
    }
    case Reward::eRESULT::SKIP:
      AC::AdAchv(Proc::SKIP, AchvId(*row));
      _ItemGetExit(false);
      break;
    default: {
      // Ok tries the same row again; anything else grants without doubling.
      auto retry = ToSelf(this, &Ctl::_OnClickItemGetCallBackFunc);
      auto plain = ToSelf(this, &Ctl::_ItemGetExit);
      engine::Ref<Row> again = row;
      engine::Ref<Ctl> self = this;
      Win::ShowMessageWindow_NetworkError(
          [retry, plain, again, self](Win*, R r) {
            if (r != R::Ok) {
              plain(false);
              return;
            }
            // The first click left clicks off, and the click handler returns at once while they
            // are off, so they must be on before the retry. The retry begins again at the doubling
            // window.
            if (Ctl* c = self.Get()) c->m_IsClickEnable = true;
            retry(again.Get());
          },
          false);
      break;
    }
  }
}

// The doubling counted one more doubled reward: its record and the records' own may move.
void Ctl::OnDoubledWindowClosed() {
  _NowStatusSetting_NBase(Type::WatchMovCM, false, false, true, false);
  // Comes after the WatchMovCM row because the count of this record is made from the levels
  // reached in the others.
  _NowStatusSetting_NBase(Type::AchieveRecord, false, false, true, false);
  RefreshRate();
  if (IsNewArrival(false)) ShowBadges(true);
}

// The common end of every collect: it adds the item to the game data, stores the level as
// collected, refreshes the row and the rate, and allows clicks again. Only pigments use the
// doubled count; the other kinds just set a flag.
void Ctl::_ItemGetExit(bool IsPigDouble) {
  Row* row = m_priv_GetClickRecSetCtrl.Get();
  scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get();
  // If the row or the game data has gone, nothing is granted or stored, but clicks must still come
  // back or the pop-up would stay locked.
  if (!row || !g) {
    m_IsClickEnable = true;
    return;
  }
  const CheckPARAM_I& entry = row->m_AtachCheckParamI;
  const int count = IsPigDouble ? entry.m_ItemNUM * 2 : entry.m_ItemNUM;
  switch (entry.m_ItemTYPE) {
    case Item::Pigment:
      // The setter takes the new total, not the difference: 40 held and a doubled 30 store 100.
      g->_order_SetPigmentNum(entry.m_ItemID, g->_order_GetNowPigmentNum(entry.m_ItemID) + count);
      break;
    case Item::SealSheet:
      g->_order_SetHaveSealSheet(static_cast<scr_GameDataInfo::eSealSheetGrpID>(entry.m_ItemID), true);
      break;
    case Item::Clothes:
      // The hub room's icons follow the new marks once the home screen carries them.
      g->_order_SetClothesOpenFlag(static_cast<scr_GameDataInfo::eCharaModelID>(entry.m_ItemID),
                                   scr_GameDataInfo::eCLOTH_STATE_LIST::NEW);
      g->_order_SetClosetNewMark(true);
      break;
    case Item::Motion:
      g->_order_SetMotionsOpenFlag(static_cast<scr_GameDataInfo::eCharaMotionID>(entry.m_ItemID), true);
      g->_order_SetSketchBookNewMark(true);
      break;
    default:
      break;
  }
  // Copied before the refresh below, so the stored level and the refreshed record are the ones
  // just collected.
  const Type type = row->m_AtachRecordType;
  const int level = static_cast<int>(row->m_AtachRecordLevel);
  Trace(fmt::format("record collect {} {} {} {} x{}", engine::EnumName(type), engine::EnumName(row->m_AtachRecordLevel),
                    engine::EnumName(entry.m_ItemTYPE), entry.m_ItemID, count));
  AC::CheckAchvList(AchvId(*row));
  // Stores how many levels are collected, not the level's index: collecting Lv2, index 1, stores
  // 2, which _Evaluate then reads as the next level to check. It must come before IsNewArrival, or
  // the reward just taken would still count as waiting.
  g->_order_SetRecordItemGetParam(static_cast<int>(type), level + 1);
  _NowStatusSetting_NBase(type, true, false, false, false);
  RefreshRate();
  // Badges go off only when no other record has a reward ready.
  if (!IsNewArrival(false)) ShowBadges(false);
  m_IsClickEnable = true;
}
