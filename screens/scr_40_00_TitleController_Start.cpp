// The title's news step, the start and where the login's success leads.
#include <memory>

#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "field/core/scr_03_91_FieldBootManagerCtrl.h"
#include "framework/zorvUtilSoundManager.h"
#include "online/scr_00_40_AssetBundleDLManager.h"
#include "screens/scr_40_00_TitleController.h"
#include "system/scr_00_00_SystemBaseControl.h"

namespace {
using Ctl = scr_40_00_TitleController;
using Info = scr_10_00_MessageWindowInfoCtrl;
using Access = scr_00_10_BackEndAccessManager;
using Data = scr_GameDataInfo;

constexpr int kLastNews = static_cast<int>(Info::eNEWS_LIST::CHANGE_STAGE9);
// The enum gives a bit position, and the first-play flags hold one such bit per item.
constexpr int kTutorialPlayed = 1 << static_cast<int>(Data::eFirstPlayFLAG::TUTORIAL_PLYAED);
constexpr int kOpeningPlayed = 1 << static_cast<int>(Data::eFirstPlayFLAG::OPMOVIE_PLAYED);
constexpr int kStage8 = static_cast<int>(Data::eFieldSTAGE::_08);

// The title never shows these items.
bool NeverShown(int id) {
  return id == static_cast<int>(Info::eNEWS_LIST::INHERITANCE) || id == static_cast<int>(Info::eNEWS_LIST::EMULATOR);
}
}  // namespace

// Past the last id, or for -1, the search starts over at 1. Candidates 1 to 3 are replaced by
// ADD_CLOTH, so a previous id of -1, 0 or 2 leads there, while 4 gives 5. A previous id of -5
// gives -4, which becomes 0.
int Ctl::NewsCandidate(int prev) {
  int candidate = (prev > kLastNews || prev == -1) ? 1 : prev + 1;
  if (candidate >= 1 && candidate <= 3) candidate = static_cast<int>(Info::eNEWS_LIST::ADD_CLOTH);
  // A stored value below -1 is nobody's id; start from the first.
  return candidate < 0 ? 0 : candidate;
}

// Opens at most one window; its result callback calls this again with the item just closed, and so
// the list is worked through. Dismissed items are bits of one number: with 32 stored, bit 5 is set
// and id 5 is skipped.
void Ctl::ShowNews(eNEWS_LIST _ePrevNews) {
  Data* info = Data::refacc.Get();
  int dismissed = 0;
  if (info) {
    dismissed = info->_order_GetCheckedNewsIndex();
    // In -1 every bit is set, so used as a mask it would hide all the news. It is replaced by 0
    // both here and in the game data.
    if (dismissed == -1) {
      dismissed = 0;
      info->_order_SetCheckedNewsIndex(0);
    }
  }
  engine::Ref<Ctl> self = this;
  for (int id = NewsCandidate(static_cast<int>(_ePrevNews)); id <= kLastNews; ++id) {
    if (NeverShown(id) || (dismissed & (1 << id)) != 0) continue;
    auto handler = [self](scr_10_00_MessageWindowBaseCtrl* w, scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID r) {
      if (Ctl* c = self.Get()) c->_NewsWindowResultCallBackFunc(w, r);
    };
    if (Info::ShowInfoWindow(static_cast<eNEWS_LIST>(id), handler)) return;
    break;  // no window template: nothing more can be shown
  }
  AllowStartAndOption();
}

void Ctl::_NewsWindowResultCallBackFunc(scr_10_00_MessageWindowBaseCtrl* win,
                                        scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID) {
  auto* news = dynamic_cast<Info*>(win);
  if (!news) return;
  const eNEWS_LIST item = news->m_eNowNews;
  // The item is dismissed for good only if the window's check is set. The new bit is added to the
  // old ones, so 32 with item 6 becomes 96. Without the check nothing is stored and the item can
  // come up again at a later title.
  if (news->IsCheck()) {
    if (Data* info = Data::refacc.Get()) {
      info->_order_SetCheckedNewsIndex(info->_order_GetCheckedNewsIndex() | (1 << static_cast<int>(item)));
      SaveDataManager::Save();
    }
  }
  ShowNews(item);
}

// Goes straight to the login when there is no download manager or the finished cache check found
// nothing to fetch. A check still running also takes the download path, because that task begins
// by waiting for it.
void Ctl::_OnClick_Start() {
  if (!m_IsShowNews || m_IsTouchStart) return;
  using DL = scr_00_40_AssetBundleDLManager;
  DL* dl = DL::refacc.Get();
  if (!dl || (dl->m_eState >= DL::eSTATE::CACHE_CHECKED && !dl->IsNeedDownload())) {
    _StartAutoLogin();
    return;
  }
  // Set before the task starts, so a second tap cannot start a second download step.
  m_IsTouchStart = true;
  StartTask(_DownloadStepTask());
}

bool Ctl::_StartAutoLogin() {
  // A refused request never calls its handler: take the start only when it is accepted,
  // so a refused tap leaves the title waiting for the next one.
  if (!Access::refacc || Access::IsExec()) return false;
  engine::Ref<Ctl> self = this;
  m_IsTouchStart = true;
  Access::_RequestAccess(Access::eAccessCODE::AutoLogin, [self](eRESULT r) {
    if (Ctl* c = self.Get()) c->_AutoLoginEndEventFunc(r);
  });
  // Played after the request was accepted, so a refused tap stays silent.
  if (auto* sound = zorvUtil::SoundManager::Instance(); sound && m_AudioClip_Start) {
    sound->PlaySE(m_AudioClip_Start, false);
  }
  return true;
}

void Ctl::_AutoLoginEndEventFunc(eRESULT result) {
  // A failure is the access's own dialogs' business.
  if (result != eRESULT::SUCC) return;
  Data* info = Data::refacc.Get();
  // Without game data the flags read 0 and the tutorial test is skipped, so the opening event is
  // chosen. With data, a missing tutorial bit wins over the opening bit; home needs both.
  const int flags = info ? info->_order_GetFirstPlayFlag() : 0;
  if (info && (flags & kTutorialPlayed) == 0) {
    m_bIsBootTutorial = true;
    scr_03_91_FieldBootManagerCtrl::BootTutorialFieldMain(m_priv_FadeInWaitCheckI);
  } else if ((flags & kOpeningPlayed) != 0) {
    scr_00_00_SystemBaseControl::_RequestToHome(m_priv_FadeInWaitCheckI, false, false);
  } else {
    scr_00_00_SystemBaseControl::_RequestToOP();
  }
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->StopBGM(1.0f, zorvUtil::SoundManager::eBGM_LIST::BGM01);
  // The tutorial and home requests above were given this check for their fade to wait on, so it
  // has to be passed once the destination is chosen, or that fade would keep waiting.
  m_priv_FadeInWaitCheckI->_CheckOK();
  RepairStage8ClearState();
}

// Acts when stage 8 has a clear value, its clear state is still NONE and at least one question
// room is not in EDIT. The first such room settles it. If all of them are in EDIT, the state stays
// NONE.
void Ctl::RepairStage8ClearState() {
  Data* info = Data::refacc.Get();
  if (!info || info->_order_GetStageClearParam(kStage8) == 0) return;
  if (info->_order_GetStage8ClearState() != Data::eSTAGE8CLEAR_STATE_LIST::NONE) return;
  for (int room = 0; room < Data::kRoomCount; ++room) {
    if (room == 1) continue;  // not a question room
    if (info->_order_GetQuestionRoomState(static_cast<Data::eROOMID>(room)) != Data::eQROOM_STATE_LIST::EDIT) {
      info->_order_SetStage8ClearState(Data::eSTAGE8CLEAR_STATE_LIST::PLAY);
      return;
    }
  }
}
