/*
 * Runs one backend access at a time, either the login with its daily bonus or the player data
 * step, as a small state machine driven by OnFrame. A request sets m_NowAccess and step 0; even
 * steps start work, odd steps wait for an answer. Failures go through _Retry, which asks the
 * player and resumes at a chosen step, and _Exit reports the result and returns to idle. The login
 * path first prepares the save record, then adds the bonus gift, saving after each change so that
 * progress survives a later failure.
 */
#include "online/scr_00_10_BackEndAccessManager.h"

#include <string>
#include <vector>

#include "data/LangugeResourceManager.h"
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "data/scr_GiftInfo_OneGiftDATA_I.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "online/zorvNCMBInheritanceSaveData.h"
#include "online/zorvNCMBServerPlayerData.h"
#include "platform/core/Engine.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {

using Mgr = scr_00_10_BackEndAccessManager;
using eAccessCODE = Mgr::eAccessCODE;
using eRESULT = Mgr::eRESULT;
using Gift = scr_GiftInfo::OneGiftDATA_I;
using Msg = LanguageCommonData::eMSG_LIST;
using zorvNCMB::AutoLogin;
using zorvNCMB::LoginBonusManager;

ENGINE_STATICS_RESET([] { Mgr::refacc = nullptr; });

const char* Name(eAccessCODE c) {
  switch (c) {
    case eAccessCODE::AutoLogin: return "AutoLogin";
    case eAccessCODE::PlayerDataUplord: return "PlayerDataUplord";
    case eAccessCODE::NONE: break;
  }
  return "NONE";
}

// Under --trace an access writes one line when it starts and one when it ends.
void Trace(const std::string& text) {
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("backend " + text);
}

bool IsDailyGift(const scr_GameDataInfo::GiftRef& g) {
  // Compares the upper 16 bits, so codes that differ in the lower half count as the same kind:
  // 0x00030001 and 0x00030007 both shift to 3. The unsigned casts keep a negative code from
  // dragging its sign along.
  return g && (static_cast<uint32_t>(g->m_GiftCode) >> 16) == (static_cast<uint32_t>(Gift::kCodeDailyLogin) >> 16);
}

AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  // The manager held by zorvUtils comes first; the global instance is used when that one is
  // missing.
  if (AdsManager* a = u ? u->_GetAdsManager() : nullptr) return a;
  return AdsManager::Instance();
}

// The pigment counts come from the server once, and only from a record the server sent
// with counts in it: the offline answer's empty record would zero every count.
bool HasServerCounts(const zorvNCMB::ServerPlayerData* playerData) { return playerData && !playerData->pig.empty(); }

}  // namespace

void Mgr::OnCreate() { ServiceCheck(refacc); }

// A request is dropped without calling its handler when the code is NONE, no manager is live or
// another access is running. Otherwise the work begins with the next OnFrame, not in this call.
void Mgr::_RequestAccess(eAccessCODE _code, AccessExitResultEventHandller _AccessExitResultEventHandller) {
  Mgr* self = refacc.Get();
  if (_code == eAccessCODE::NONE || !self || self->m_NowAccess != eAccessCODE::NONE) return;
  self->m_NowAccess = _code;
  self->m_NowCtrlStatus = 0;
  self->m_AccessExitResultEventHandller = std::move(_AccessExitResultEventHandller);
  Trace(std::string(Name(_code)) + " start");
  self->ShowConnecting();
}

bool Mgr::IsExec() {
  Mgr* self = refacc.Get();
  return self && self->m_NowAccess != eAccessCODE::NONE;
}

void Mgr::OnFrame() {
  switch (m_NowAccess) {
    case eAccessCODE::AutoLogin: _LocalUpdate_AutoLogin(); break;
    case eAccessCODE::PlayerDataUplord: _LocalUpdate_PlayerDataUplord(); break;
    case eAccessCODE::NONE: break;
  }
}

void Mgr::ShowConnecting() {
  // Removes an indicator left from before, so a retry cannot leave two on screen. Without the
  // resource object the access runs with no indicator.
  HideConnecting();
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  if (rsrc) m_priv_ConnectingObject = engine::Spawn(rsrc->m_InstancePrf_Nikukyu);
}

void Mgr::HideConnecting() {
  if (engine::Node* n = m_priv_ConnectingObject.Get()) engine::Destroy(n);
  m_priv_ConnectingObject = nullptr;
}

// The code is copied first because m_NowAccess is back to NONE by the time the trace line is
// written. The handler is called through a local copy, and the member is cleared after it returns.
void Mgr::_Exit(eRESULT result) {
  HideConnecting();
  const eAccessCODE code = m_NowAccess;
  // Still running while the handler runs, so a request from inside it is ignored.
  AccessExitResultEventHandller handler = m_AccessExitResultEventHandller;
  if (handler) handler(result);
  m_AccessExitResultEventHandller = nullptr;
  m_NowAccess = eAccessCODE::NONE;
  m_NowCtrlStatus = 0;
  Trace(std::string(Name(code)) + (result == eRESULT::SUCC ? " SUCC" : " FAIL"));
}

// The current step is left alone: callers have moved on to a waiting step, or do so right after,
// so nothing restarts while the window is open. The step to resume from is kept aside until the
// player answers.
void Mgr::_Retry(int iRestartStatus) {
  HideConnecting();
  m_BackEndRetryRestartStatus = iRestartStatus;
  engine::Ref<Mgr> self(this);
  m_RetryWindow = Win::ShowMessageWindow_NetworkError(
      [self](Win* w, Win::eMsgWinRESID r) {
        // An abandoned window's answer is no one's.
        if (self && self->m_RetryWindow.Get() == w) self->_RetryMessageWinResultCallBackFunc(w, r);
      },
      false);
}

// Ends an access that is waiting on the retry window as a failure, and returns whether it did. It
// does not cover the question about returning to the title, since m_RetryWindow is already null by
// then.
bool Mgr::_AbandonRetry() {
  Mgr* m = refacc.Get();
  Win* w = m ? m->m_RetryWindow.Get() : nullptr;
  // A window that has not yet built itself is left to do so first (asked again later).
  if (!w || !w->HasStarted() || w->IsCloseRequested() || m->m_NowAccess == eAccessCODE::NONE) return false;
  // Cleared before the close request, so the window's Cancel answer fails the comparison in _Retry
  // and does not open the title question.
  m->m_RetryWindow = nullptr;
  w->_ReqClose(Win::eMsgWinRESID::Cancel);
  m->_Exit(eRESULT::FAIL);
  return true;
}

void Mgr::_RetryMessageWinResultCallBackFunc(Win*, Win::eMsgWinRESID result) {
  m_RetryWindow = nullptr;
  if (result == Win::eMsgWinRESID::Ok) {
    // Resumes at the stored step: 0 logs in again, while 2 repeats just the bonus check.
    m_NowCtrlStatus = m_BackEndRetryRestartStatus;
    ShowConnecting();
    return;
  }
  engine::Ref<Mgr> self(this);
  Win::ShowMessageWindow(LangugeResourceManager::GetCommonMessage(Msg::POPUP_NETWORK_ERROR_GOTO_TITLE),
                         Win::eWindowTYPE::OkCancel,
                         [self](Win* w, Win::eMsgWinRESID r) {
                           if (self) self->_GotoTitleDialogCallBackFunc(w, r);
                         },
                         false, false, true);
}

void Mgr::_GotoTitleDialogCallBackFunc(Win*, Win::eMsgWinRESID result) {
  if (result == Win::eMsgWinRESID::Ok) {
    // The access is ended before the change of scene is requested, so its handler has already run
    // and the manager is idle.
    _Exit(eRESULT::FAIL);
    scr_00_00_SystemBaseControl::_RequestToCompanyLogo();
    return;
  }
  // Declining brings the retry window back, now with step 0: even after a failed bonus check, the
  // next attempt starts from the login.
  _Retry(0);
}

void Mgr::_LocalUpdate_AutoLogin() {
  switch (m_NowCtrlStatus) {
    case 0: {
      engine::Log::Info("BackEndAccess : {}", Name(m_NowAccess));
      // Advanced before the call, because the callback accepts an answer at step 1 only; an answer
      // given inside ExecAutoLogin would otherwise be ignored.
      m_NowCtrlStatus += 1;
      AutoLogin* login = AutoLogin::Instance();
      if (!login) {
        _Retry(0);
        return;
      }
      engine::Ref<Mgr> self(this);
      login->ExecAutoLogin([self](bool isCreateUser, std::shared_ptr<zorvNCMB::InheritanceSaveData> saveData,
                                  std::shared_ptr<zorvNCMB::ServerPlayerData> playerData, AutoLogin::eERROR_LIST e) {
        if (self) self->_AutoLoginEndCallBack(isCreateUser, std::move(saveData), std::move(playerData), e);
      });
      break;
    }
    case 2: {
      engine::Log::Info("BackEndAccess : {}", Name(m_NowAccess));
      // As with the login, step 3 must be set before the check can answer.
      m_NowCtrlStatus += 1;
      LoginBonusManager* bonus = LoginBonusManager::Instance();
      if (!bonus) {
        _Retry(2);
        return;
      }
      engine::Ref<Mgr> self(this);
      bonus->StartTask(bonus->Check([self](std::optional<zorvNCMB::LoginBonusData> d, LoginBonusManager::eERROR_LIST e) {
        if (self) self->_LoginBonusEndCallBack(std::move(d), e);
      }));
      break;
    }
    default:  // 1 and 3 wait for their callbacks
      break;
  }
}

void Mgr::_AutoLoginEndCallBack(bool isCreateUser, std::shared_ptr<zorvNCMB::InheritanceSaveData> saveData,
                                std::shared_ptr<zorvNCMB::ServerPlayerData> playerData,
                                AutoLogin::eERROR_LIST eError) {
  // An answer that arrives after the access has ended or moved to another step is ignored.
  if (m_NowAccess != eAccessCODE::AutoLogin || m_NowCtrlStatus != 1) return;
  if (eError != AutoLogin::eERROR_LIST::NONE) {
    _Retry(0);
    return;
  }
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  if (!info) {
    engine::Log::Warning("scr_00_10_BackEndAccessManager: no save owner; the login is retried");
    _Retry(0);
    return;
  }
  if (saveData && saveData->m_UserGameDataI) {
    // The inherited data is attached and saved before the record is set up, so the loads in
    // SetUpSaveRecord come after it.
    scr_GameDataInfo::_AtachUGDI(saveData->m_UserGameDataI);
    SaveDataManager::Save();
  }
  SetUpSaveRecord(*info, isCreateUser, playerData.get());
  SaveDataManager::Save();
  // Applied after the record is set up, so the ads setting is taken from the final data.
  if (AdsManager* ads = Ads()) ads->SetRemoveAds(info->_order_GetAdsDisable());

  int daily = 0;
  for (const auto& g : info->_order_GetNowOneGiftDataIList()) daily += IsDailyGift(g) ? 1 : 0;
  // With LOGIN_BONUS_MAX daily gifts already waiting in the list, the bonus check is skipped and
  // the login still counts as a success.
  if (daily >= LOGIN_BONUS_MAX) {
    _Exit(eRESULT::SUCC);
    return;
  }
  // Moves from 1 to 2, and the next frame starts the bonus check.
  m_NowCtrlStatus += 1;
}

// Prepares the record in one of two ways. A new player gets starting data and an install gift; a
// returning one has the stored parts loaded and, at most once, the pigment counts taken from the
// server.
void Mgr::SetUpSaveRecord(scr_GameDataInfo& info, bool isCreateUser, const zorvNCMB::ServerPlayerData* playerData) {
  // Any first-play bit: the player has played before, whatever the server says.
  if (info._order_GetFirstPlayFlag() != 0) isCreateUser = false;
  if (isCreateUser) {
    // The sound volumes and the checked news index are read before _StartUpDataSet and written
    // back after it, so they keep their values through the reset.
    const float bgm = info._GetParam_LocalOptionSoundBGMValue();
    const float se = info._GetParam_LocalOptionSoundSEValue();
    const int news = info._order_GetCheckedNewsIndex();
    info._StartUpDataSet();
    info._SetParam_LocalOptionSoundBGMValue(bgm);
    info._SetParam_LocalOptionSoundSEValue(se);
    info._order_SetCheckedNewsIndex(news);
    info._order_AddGiftList({std::make_shared<Gift>(Gift::kCodeInstallOrClear, scr_GameDataInfo::eItemTYPE::Pigment,
                                                    8, 10, Msg::GIFT_INSTALL)},
                            true);
    // A new record counts as already loaded, so later logins do not replace its pigments with
    // server counts.
    info._order_SetIsLoadPigFromSvr(true);
    return;
  }
  for (int room = 0; room < scr_GameDataInfo::kRoomCount; ++room) {
    if (room == static_cast<int>(scr_GameDataInfo::eROOMID::No102)) continue;  // the hub room
    info._order_Load_RoomEditData(room);
  }
  info._order_Load_SealHaves();
  info._order_Load_HaveGifts();
  info._order_Load_RecordItmGetParam();
  info._order_Load_ShareCount();
  for (int s = 0; s < scr_GameDataInfo::kFieldStageCount; ++s) info._order_Load_StageClearParam(s);

  if (info._order_GetIsLoadPigFromSvr() || !HasServerCounts(playerData)) return;
  // Slots 0 to 7 come from the list and slot 8 from the rare count. A short list is filled with
  // zeros: with 3 entries, slots 0 to 2 take them and 3 to 7 become 0.
  for (int c = 0; c < 8; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    info._order_SetPigmentNum(c, i < playerData->pig.size() ? playerData->pig[i] : 0);
  }
  info._order_SetPigmentNum(8, playerData->rare);
  info._order_SetIsLoadPigFromSvr(true);
}

void Mgr::_LoginBonusEndCallBack(std::optional<zorvNCMB::LoginBonusData> bonusData,
                                 LoginBonusManager::eERROR_LIST eError) {
  if (m_NowAccess != eAccessCODE::AutoLogin || m_NowCtrlStatus != 3) return;
  switch (eError) {
    case LoginBonusManager::eERROR_LIST::NONE: {
      scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
      // Kinds 0 to 8 and a count of at least 1 are accepted. Anything else, or a missing bonus,
      // adds no gift, yet the access still ends as a success.
      if (info && bonusData && bonusData->kind >= 0 && bonusData->kind <= 8 && bonusData->num >= 1) {
        info->_order_AddGiftList({std::make_shared<Gift>(Gift::kCodeDailyLogin, scr_GameDataInfo::eItemTYPE::Pigment,
                                                         bonusData->kind, bonusData->num, Msg::GIFT_PLAY_DAILY)},
                                 true);
        // The day is already counted and committed: the gift is committed with it.
        SaveDataManager::Save();
      }
      _Exit(eRESULT::SUCC);
      break;
    }
    // This answer ends the login successfully without a gift; other errors repeat the bonus check
    // alone.
    case LoginBonusManager::eERROR_LIST::DATE:
      _Exit(eRESULT::SUCC);
      break;
    default:
      _Retry(2);
      break;
  }
}

// Saves locally in both cases. While ads are enabled, success also needs a reachability answer;
// with ads disabled, or with no save owner, step 1 ends the access on the next frame without
// asking.
void Mgr::_LocalUpdate_PlayerDataUplord() {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  const bool adsShown = info && !info->_order_GetAdsDisable();
  switch (m_NowCtrlStatus) {
    case 0: {
      if (adsShown) {
        engine::Ref<Mgr> self(this);
        zorvNCMB::DataStoreManager::CheckInternetReachability([self](zorvNCMB::DataStoreManager::eERROR_LIST e) {
          if (self) self->_SaveServerPlayerDataEndCallBack(e);
        });
      }
      // After the reachability answer, which may already have ended the access.
      SaveDataManager::Save();
      // If the answer came during the call and ended the access, the step must stay 0. If it was a
      // failure, the step moves to 1, where the access waits for the retry window.
      if (m_NowAccess == eAccessCODE::PlayerDataUplord) m_NowCtrlStatus += 1;
      break;
    }
    case 1:
      if (!adsShown) _Exit(eRESULT::SUCC);
      break;
    default:
      break;
  }
}

void Mgr::_SaveServerPlayerDataEndCallBack(zorvNCMB::DataStoreManager::eERROR_LIST eError) {
  if (eError == zorvNCMB::DataStoreManager::eERROR_LIST::NONE) {
    _Exit(eRESULT::SUCC);
  } else {
    // Starting again at step 0 repeats the local save as well as the reachability check.
    _Retry(0);
  }
}
