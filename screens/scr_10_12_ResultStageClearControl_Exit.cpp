// The result screen's end: the doubling offer and its answers, and the way out to the
// world map or, after the tutorial, home.
#include "data/SaveDataManager.h"
#include "data/scr_GameDataInfo.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "online/AnalyticsController.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "screens/scr_10_12_PigmentData.h"
#include "screens/scr_10_12_ResultBoot.h"
#include "screens/scr_10_12_ResultStageClearControl.h"
#include "screens/scr_10_12_ResultStageClearControl_Util.h"
#include "system/scr_00_00_SystemBaseControl.h"
#include "system/scr_10_00_MessageWindowItemGetCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentCtrl.h"
#include "system/scr_10_00_MessageWindowPigmentx9Ctrl.h"
#include "system/scr_10_00_RewardViewControl.h"

namespace {
using Ctl = scr_10_12_ResultStageClearControl;
using Kind = scr_10_12_ResultBoot::eKIND_KIST;
using Win = scr_10_00_MessageWindowBaseCtrl;
using R = Win::eMsgWinRESID;
using Access = scr_00_10_BackEndAccessManager;
using Reward = scr_10_00_RewardViewControl;
using A = AnalyticsController;
using Proc = A::eAD_PROC_LIST;
using Info = scr_GameDataInfo;

using resultctl::AdsOff;
using resultctl::Is;
using resultctl::Trace;
void Hide(engine::Node* n) {
  if (n) n->Activate(false);
}
// A window handler that reaches the result control only while it lives.
Win::MessageWindowResultHandller ToSelf(Ctl* c, void (Ctl::*method)(R)) {
  engine::Ref<Ctl> self = c;
  Win::MessageWindowResultHandller h;
  h += [self, method](Win*, R r) {
    if (Ctl* t = self.Get()) (t->*method)(r);
  };
  return h;
}
// The enum value is a bit position, so it is shifted into a mask before it is merged into the
// flags.
constexpr int kFirstPlayOpMovie = 1 << static_cast<int>(Info::eFirstPlayFLAG::OPMOVIE_PLAYED);
}  // namespace

// The first value sums all displays in the list, so it is one colour's gain only when the list
// holds a single display. Missing displays count as 0.
std::pair<int, int> Ctl::Gains() const {
  int left = 0;
  for (auto& r : m_PigmentObjList) {
    if (scr_10_12_PigmentData* d = r.Get()) left += d->m_Num;
  }
  return {left, m_RareObj ? m_RareObj->m_Num : 0};
}

void Ctl::ReportAd(int proc) const {
  const auto p = static_cast<Proc>(proc);
  const auto stage = scr_00_00_SystemBaseControl::m_RegNowClearStageID;
  if (Is(Kind::MINIGAME)) {
    // Without an installed source the game number is 0. A number outside the bonus stages is not
    // reported, which keeps the cast below within the enum.
    const int game = s_MiniGameNo ? s_MiniGameNo() : 0;
    if (game >= 0 && game < Info::kBonusStageCount) A::AdMiniGameFin(p, static_cast<Info::eBonusSTAGE>(game));
  } else if (Is(Kind::OMAKE_CLEAR)) {
    A::AdStageClear(p, A::ConvetStageID(stage, scr_00_00_SystemBaseControl::m_RegNowClearExtraStageID));
  } else {
    A::AdStageClear(p, A::ConvetStageID(stage));
  }
}

void Ctl::OfferDoubling() {
  const auto [left, rare] = Gains();
  // Either gain alone is enough for an offer: colours 0 and rare 2 still gets one, while 0 and 0
  // leaves at once.
  if (Is(Kind::TUTORIAL_CLEAR) || (left <= 0 && rare <= 0)) {
    Trace("leave without doubling");
    _ExitNext(false);
    return;
  }
  Trace("doubling offer");
  const auto answer = ToSelf(this, &Ctl::OnOfferAnswer);
  // The order of the tests matters: a costume result with a rare gain offers the rare pigment
  // alone, even when a target colour is set. With no rare gain it falls through to the colour
  // windows.
  if (m_ModelId != eCharaModelID::_nMAX && rare > 0) {
    Win::ShowMessageWindow_PigDuble(answer, ePigmentID::_08_Rar, rare, ePigmentID::_nMAX, 0, false);
  } else if (m_TargetePigment == ePigmentID::_nMAX) {
    std::vector<int> counts;
    // A missing display still pushes 0 so that later counts keep their places. The rare count goes
    // last; with eight displays it lands at index 8, the value of kRare.
    for (auto& r : m_PigmentObjList) counts.push_back(r ? r->m_Num : 0);
    counts.push_back(rare);
    Win::ShowMessageWindow_Pigx9Duble(answer, counts);
  } else {
    Win::ShowMessageWindow_PigDuble(answer, m_TargetePigment, left, ePigmentID::_08_Rar, rare, Is(Kind::MINIGAME));
  }
  ReportAd(static_cast<int>(Proc::OFFER));
}

void Ctl::OnOfferAnswer(R result) {
  if (result != R::Ok) {
    _ExitNext(false);
    return;
  }
  // With ads off no video is requested, and the answer is handled as if one had been watched to
  // its end.
  if (AdsOff()) {
    OnRewardEnd(static_cast<int>(Reward::eRESULT::SHOWEND));
    return;
  }
  // The handler may run after this control is gone, so it holds a Ref and checks it instead of
  // capturing this.
  engine::Ref<Ctl> self = this;
  Reward::RewardExitEventHandller h;
  h += [self](Reward::eRESULT r) {
    if (Ctl* c = self.Get()) c->OnRewardEnd(static_cast<int>(r));
  };
  Reward::_ReqRewardViewShow(h);
  ReportAd(static_cast<int>(Proc::START));
}

void Ctl::OnRewardEnd(int result) {
  // Only SHOWEND leads to the doubling. SKIP leaves with the plain gain, and any other result lets
  // the player retry or leave.
  switch (static_cast<Reward::eRESULT>(result)) {
    case Reward::eRESULT::SHOWEND:
      Trace("doubled");
      ShowDoubled();
      ReportAd(static_cast<int>(Proc::COMLETE));
      break;
    case Reward::eRESULT::SKIP:
      ReportAd(static_cast<int>(Proc::SKIP));
      _ExitNext(false);
      break;
    default: {
      Trace("video failed");
      engine::Ref<Ctl> self = this;
      Win::MessageWindowResultHandller h;
      h += [self](Win*, R r) {
        Ctl* c = self.Get();
        if (!c) return;
        // The check timer is kept, so the offer comes back on the next frame.
        if (r == R::Ok) {
          c->m_CtrlStatus = static_cast<int>(eSTATUS_LIST::END);
        } else {
          c->_ExitNext(false);
        }
      };
      Win::ShowMessageWindow_NetworkError(h, false);
      break;
    }
  }
}

// Shows the doubled numbers but leaves the record alone; the extra pigments are added by
// _ExitNext(true) when the window closes. A gain of 4 is shown as 4 and 8.
void Ctl::ShowDoubled() {
  const auto [left, rare] = Gains();
  Win::MessageWindowResultHandller closed;
  engine::Ref<Ctl> self = this;
  closed += [self](Win*, R) {
    if (Ctl* c = self.Get()) c->_ExitNext(true);
  };
  const int rareId = static_cast<int>(ePigmentID::_08_Rar);
  if (m_ModelId != eCharaModelID::_nMAX) {
    if (auto* w = Win::ShowMessageWindow_GetItem(closed, true)) {
      w->_SetPigInfo(0, true, rareId, rare, 2 * rare, Win::_GiftPigmentSprite(rareId));
      w->_SetPigInfo(1, false);
    }
  } else if (m_TargetePigment == ePigmentID::_nMAX) {
    if (auto* w = Win::ShowMessageWindow_GetItemx9(closed)) {
      int idx = 0;
      for (auto& r : m_PigmentObjList) {
        const int n = r ? r->m_Num : 0;
        // A missing display uses its slot number as its pigment id. The id is read before idx++
        // below, so slot and id still agree, and after the loop idx is the free slot for the rare
        // pigment.
        const int id = r ? static_cast<int>(r->m_eKind) : idx;
        w->_SetPigInfo(idx++, true, id, n, 2 * n, Win::_GiftPigmentSprite(id));
      }
      w->_SetPigInfo(idx, true, rareId, rare, 2 * rare, Win::_GiftPigmentSprite(rareId));
    }
  } else if (auto* w = Win::ShowMessageWindow_GetItem(closed, true)) {
    const int first = !m_PigmentObjList.empty() && m_PigmentObjList[0] ? m_PigmentObjList[0]->m_Num : 0;
    const int colour = static_cast<int>(m_TargetePigment);
    w->_SetPigInfo(0, true, colour, first, 2 * first, Win::_GiftPigmentSprite(colour));
    w->_SetPigInfo(1, true, rareId, rare, 2 * rare, Win::_GiftPigmentSprite(rareId));
  }
  // The result's nodes are switched off rather than destroyed, since _ExitNext still reads the
  // gains from the displays.
  Hide(m_Canvas.Get());
  if (scr_10_12_PigmentData* st9 = m_St9RareObj.Get()) Hide(st9->node());
  for (auto& n : m_DelObj) Hide(n.Get());
}

void Ctl::_ExitNext(bool doubled) {
  if (!doubled) {
    _ExitFin();
    return;
  }
  // Adds each gain once, not twice: with 10 held and a gain of 4 the record becomes 14. The
  // window's 2 * n also counts the plain gain, which is not added here.
  if (Info* info = Info::Instance()) {
    for (auto& r : m_PigmentObjList) {
      if (scr_10_12_PigmentData* d = r.Get()) {
        const int id = static_cast<int>(d->m_eKind);
        info->_order_SetPigmentNum(id, info->_order_GetNowPigmentNum(id) + d->m_Num);
      }
    }
    if (scr_10_12_PigmentData* d = m_RareObj.Get()) {
      info->_order_SetPigmentNum(kRare, info->_order_GetNowPigmentNum(kRare) + d->m_Num);
    }
  }
  // Saving comes after the new counts are set, so the save includes them, and before the upload is
  // requested.
  SaveDataManager::Save();
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, [](Access::eRESULT r) {
    // The handler captures nothing and _ExitFin is static, so it can run without this control.
    // Results other than SUCC do nothing here.
    if (r == Access::eRESULT::SUCC) _ExitFin();
  });
}

void Ctl::_ExitFin() {
  using Base = scr_00_00_SystemBaseControl;
  if (Is(Kind::TUTORIAL_CLEAR)) {
    Trace("exit home");
    // After the tutorial the result is committed here, and the way home opens only once that
    // access succeeds. The flag is set before Save so that it is part of what is saved.
    SaveResultData([](int r) {
      if (r != static_cast<int>(Access::eRESULT::SUCC)) return;
      // The OR keeps the first-play flags that are already set.
      if (Info* info = Info::Instance()) info->_order_SetFirstPlayFlag(info->_order_GetFirstPlayFlag() | kFirstPlayOpMovie);
      SaveDataManager::Save();
      Base::_RequestToHome(false, false);
    });
  } else if (m_priv_IsFirstClear) {
    Trace("exit world map, new road");
    Base::_RequestToWorldMap(true, false);
    // Reached only on a first clear, so a repeated clear of the same kind does not ask for the
    // review again.
    if (Is(Kind::STAGE_CLEAR9)) scr_01_00_HomeBaseControl::ReqShowRequestReview();
  } else {
    Trace("exit world map");
    Base::_RequestToWorldMap(false, false);
  }
}
