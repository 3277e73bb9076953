/*
 * Carries one interstitial request from spawn to report. The opening timeline, or its absence,
 * leads to _CallInterstitial, which subscribes to the ads manager's events and shows the ad. A
 * close, a failure or an ad that cannot be shown leads to _End, which reports the result and
 * destroys the overlay. The static call flag is set by the request and cleared by _End.
 */
#include "system/scr_10_00_InterstatialControl.h"

#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvPlayableDirector.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Statics.h"
#include "platform/scene/Spawn.h"

namespace {
using Ctl = scr_10_00_InterstatialControl;

ENGINE_STATICS_RESET([] {
  Ctl::m_movCheckCnt = 0;
  Ctl::m_bCallInterstartial = false;
});

AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->_GetAdsManager() : nullptr;
}
}  // namespace

void Ctl::_ReqInterstartialViewShow(InterstatialExitEventHandller handler, eTYPE type) {
  engine::Log::Info("scr_10_00_InterstatialControl request.");
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  engine::Node* root = rsrc ? engine::Spawn(rsrc->m_InstancePrf_10_00_InterstatialControl) : nullptr;
  // Without the template a bare overlay still asks for the ad and reports.
  if (!root) root = engine::Node::Create("prf_10_00_InterstatialControl(Clone)");
  auto* ctrl = root->Get<Ctl>();
  // Covers both the bare node and a template that lacks the control.
  if (!ctrl) ctrl = root->Add<Ctl>().Get();
  ctrl->m_InterstatialExitEventHandller = std::move(handler);
  ctrl->m_eType = type;
  m_bCallInterstartial = true;
}

void Ctl::OnStart() {
  engine::Log::Info("scr_10_00_InterstatialControl Start.");
  if (!Seq_InDrct) {
    _CallInterstitial();
    return;
  }
  zorvPlayableDirector* ppd = zorvPlayableDirector::_Create(Seq_InDrct.Get(), true);
  ppd->m_PlayEndEventHandler += engine::Bind(this, &Ctl::_InEndEventFunc);
}

void Ctl::_InEndEventFunc(zorvPlayableDirector*) { _CallInterstitial(); }

void Ctl::_CallInterstitial() {
  // _End is public and may run during the opening; the timeline's end must not bring up an ad
  // after that.
  if (m_bIsEnd) return;
  if (engine::Node* top = TopObj_InDrct.Get()) top->Activate(false);
  engine::Log::Info("scr_10_00_InterstatialControl call.");
  AdsManager* ads = Ads();
  // A missing manager also gives a null ad, so the test below stops before it would use ads.
  AdMobInterstitial* ad = ads ? ads->GetAdMobInterstitial() : nullptr;
  // No event would ever come: the overlay ends as for a failed ad.
  if (!ad || !ads->CanShowInterstitial()) {
    _End(eRESULT::FAIL);
    return;
  }
  engine::Log::Info("scr_10_00_InterstatialControl show.");
  // Both handlers and the flag are in place before Show, so an event raised inside that call is
  // received and its handlers can be removed.
  ads->m_InterstitialClosedEvent += engine::Bind(this, &Ctl::_ClosedEventFunc);
  ads->m_InterstitialFailEvent += engine::Bind(this, &Ctl::_FailEventFunc);
  m_bIsAdsHandlers = true;
  ad->Show();
}

void Ctl::_RemoveAdsHandlers() {
  if (!m_bIsAdsHandlers) return;
  m_bIsAdsHandlers = false;
  if (AdsManager* ads = Ads()) {
    ads->m_InterstitialClosedEvent -= engine::Bind(this, &Ctl::_ClosedEventFunc);
    ads->m_InterstitialFailEvent -= engine::Bind(this, &Ctl::_FailEventFunc);
  }
}

void Ctl::_End(eRESULT result) {
  if (m_bIsEnd) return;  // both ad events, or an event after a destroy, report once
  // Set before the handler runs, so a handler that calls _End again returns at once.
  m_bIsEnd = true;
  engine::Log::Info("scr_10_00_InterstatialControl End = {}.", engine::EnumName(result));
  auto handler = m_InterstatialExitEventHandller;
  if (handler) handler(result);
  _RemoveAdsHandlers();
  // Cleared after the handler, which therefore still sees IsCallInterstartial return true.
  m_bCallInterstartial = false;
  if (node()) engine::Destroy(node());
}

void Ctl::OnDestroyed() {
  // Taken down with its scene before an ad event: the ads manager must not call it later.
  _RemoveAdsHandlers();
}
