/*
 * Runs one rewarded video behind a spawned overlay and turns the ads manager's events into a
 * single result for the caller. The request stores the handler, quiets the sound and spawns the
 * indicator; the component's start then subscribes to the events and shows the video. A close or
 * failure event, or the lack of a showable ad, ends in _Eixt, which reports and tears everything
 * down. The indicator is static and so shared between overlays, while the two flags belong to each
 * overlay.
 */
#include "system/scr_10_00_RewardViewControl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"

namespace {
using Ctl = scr_10_00_RewardViewControl;

ENGINE_STATICS_RESET([] { Ctl::m_ConnectingObject = nullptr; });

AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->_GetAdsManager() : nullptr;
}
zorvUtil::SoundManager* Sound() { return zorvUtil::SoundManager::Instance(); }
}  // namespace

void Ctl::_ReqRewardViewShow(RewardExitEventHandller handler) {
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  engine::Node* root = rsrc ? engine::Spawn(rsrc->m_InstancePrf_10_00_RewardViewControl) : nullptr;
  // Without the template a bare overlay still reports, so the caller never waits for ever.
  if (!root) root = engine::Node::Create("prf_10_00_RewardViewControl(Clone)");
  auto* ctrl = root->Get<Ctl>();
  if (!ctrl) ctrl = root->Add<Ctl>().Get();
  ctrl->m_RewardExitEventHandller = std::move(handler);
  if (zorvUtil::SoundManager* snd = Sound()) {
    snd->PauseAllBGM();
    snd->StopSE(0.0f);
  }
  // An indicator that is still alive is reused, so a second request does not stack another on top
  // of it.
  if (!m_ConnectingObject && rsrc) m_ConnectingObject = engine::Spawn(rsrc->m_InstancePrf_Nikukyu);
}

void Ctl::OnStart() {
  engine::Log::Info("scr_10_00_RewardViewControl Start.");
  AdsManager* ads = Ads();
  AdMobReward* reward = ads ? ads->GetAdMobReward() : nullptr;
  // No event would ever come: the overlay ends as for a failed video.
  if (!reward || !ads->CanShowReward()) {
    _Eixt(eRESULT::FAIL);
    return;
  }
  // Subscribed before Show, so an event raised during that call is heard too. The show-end event
  // only sets m_IsFinal; the close event that follows reports SHOWEND, or SKIP if the flag was
  // never set.
  ads->m_RewardShowEndEvent += engine::Bind(this, &Ctl::_RewardShowEndEventFunc);
  ads->m_RewardClosedEvent += engine::Bind(this, &Ctl::_RewardClosedEventFunc);
  ads->m_RewardFailEvent += engine::Bind(this, &Ctl::_RewardFailEventFunc);
  m_bIsAdsHandlers = true;
  reward->Show();
}

void Ctl::_RemoveAdsHandlers() {
  if (!m_bIsAdsHandlers) return;
  // Cleared first, so the second call, from OnDestroyed after _Eixt, does nothing.
  m_bIsAdsHandlers = false;
  if (AdsManager* ads = Ads()) {
    ads->m_RewardShowEndEvent -= engine::Bind(this, &Ctl::_RewardShowEndEventFunc);
    ads->m_RewardClosedEvent -= engine::Bind(this, &Ctl::_RewardClosedEventFunc);
    ads->m_RewardFailEvent -= engine::Bind(this, &Ctl::_RewardFailEventFunc);
  }
}

void Ctl::_Eixt(eRESULT result) {
  if (m_bIsExit) return;  // a close after a failure reports nothing more
  // Set before the handler runs, so an event that arrives during the handler cannot report a
  // second result.
  m_bIsExit = true;
  engine::Log::Info("scr_10_00_RewardViewControl End = {}.", engine::EnumName(result));
  auto handler = m_RewardExitEventHandller;
  if (handler) handler(result);
  _RemoveAdsHandlers();
  if (node()) engine::Destroy(node());
  if (zorvUtil::SoundManager* snd = Sound()) snd->ResumeAllBGM();
  if (engine::Node* ind = m_ConnectingObject.Get()) engine::Destroy(ind);
  m_ConnectingObject = nullptr;
}

void Ctl::OnDestroyed() { _RemoveAdsHandlers(); }
