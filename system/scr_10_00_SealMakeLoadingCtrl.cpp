/*
 * Runs a timed overlay from one status number, which OnFrame moves through a fade in, two
 * animation steps and a fade out. ShowSealMakeLoading spawns it and stores the caller's handler,
 * and the frame times summed in m_priv_TimeCounter do the rest. When the fade out is over, _Exit
 * passes on the result and destroys the node. SetAlpha drives the canvas and the native ad
 * together, so they fade as one.
 */
#include "system/scr_10_00_SealMakeLoadingCtrl.h"

#include "data/scr_GameDataInfo.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtils.h"
#include "online/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/scene/Spawn.h"
#include "platform/ui/GroupAlpha.h"

namespace {
using Ctl = scr_10_00_SealMakeLoadingCtrl;

AdsManager* Ads() {
  zorvUtils* u = zorvUtils::refacc.Get();
  return u ? u->_GetAdsManager() : nullptr;
}
// Without game data this answers false, so ads count as on.
bool AdsOff() {
  scr_GameDataInfo* info = scr_GameDataInfo::refacc.Get();
  return info && info->_order_GetAdsDisable();
}
}  // namespace

Ctl* Ctl::ShowSealMakeLoading(SealMakeLoadingResultHandller handler) {
  scr_SysCommonRsrcInfo* rsrc = scr_SysCommonRsrcInfo::Instance();
  engine::Node* root = rsrc ? engine::Spawn(rsrc->m_InstancePrf_LoadSealCtrl) : nullptr;
  // Without the template a bare overlay still times out and reports Finish.
  if (!root) root = engine::Node::Create("prf_10_00_LoadSealCtrl(Clone)");
  auto* ctrl = root->Get<Ctl>();
  if (!ctrl) ctrl = root->Add<Ctl>().Get();
  ctrl->m_AtachCallBackHandller = std::move(handler);
  return ctrl;
}

void Ctl::OnCreate() {
  if (engine::Node* main = node()->FindPath("Canvas_Main")) m_CanvasGrp = main->Get<engine::ui::GroupAlpha>();
  if (engine::ui::GroupAlpha* g = m_CanvasGrp.Get()) g->SetAlpha(0.0f);
}

void Ctl::OnStart() {
  AdsManager* ads = Ads();
  if (!AdsOff() && ads) {
    if (engine::Node* cm = m_CMWindow.Get()) cm->Activate(true);
    ads->NativeAdShow();
    ads->NativeAdSetPos(0.0f, 10.0f);
    ads->NativeAdSetAlpha(0.0f);
    // From here on SetAlpha also drives the ad and the fade out hides it.
    m_bIsNativeAd = true;
  }
  if (engine::Node* cm = m_CMWindow.Get()) cm->Activate(false);
}

void Ctl::SetNativeAdAlpha(float alpha) {
  if (AdsManager* ads = Ads()) ads->NativeAdSetAlpha(alpha);
}

void Ctl::SetAlpha(float alpha) {
  if (engine::ui::GroupAlpha* g = m_CanvasGrp.Get()) g->SetAlpha(alpha);
  if (m_bIsNativeAd) SetNativeAdAlpha(alpha);
}

void Ctl::OnFrame() {
  if (m_bIsExit) return;
  // A status of 18 splits into phase 16 and step 2.
  const int phase = m_StatusCtrl & ~0xF;
  const int step = m_StatusCtrl & 0xF;
  if (step == 0) {
    // Step 0 lasts one frame: it marks the phase's start time and moves on to step 1, so 16
    // becomes 17.
    m_priv_CheckTime = m_priv_TimeCounter;
    ++m_StatusCtrl;
    if (phase == 0) SetAlpha(0.0f);
    if (phase == 32) SetAlpha(1.0f);
  } else if (phase == 0) {
    // Half way, at 0.1 s, alpha is 0.5. The last frame may overshoot 1, so it is set to exactly 1
    // below.
    SetAlpha(Elapsed() / kFadeTime);
    if (Elapsed() >= kFadeTime) {
      SetAlpha(1.0f);
      m_StatusCtrl = 16;
    }
  } else if (phase == 16) {
    // Both limits count from the start of the phase, as going to step 2 skips step 0 and leaves
    // the start time alone. The end animation therefore gets 1.8 - 1.5 = 0.3 s.
    if (step == 1 && Elapsed() >= kLoopEndTime) {
      if (engine::Node* loop = m_LoopSeqObj.Get()) loop->Activate(false);
      if (engine::Node* end = m_EndSeqObj.Get()) end->Activate(true);
      m_StatusCtrl = 16 + 2;
    } else if (step == 2 && Elapsed() >= kAnimEndTime) {
      m_Result = eRESULT::Finish;
      m_StatusCtrl = 32;
    }
  } else if (phase == 32) {
    SetAlpha(1.0f - Elapsed() / kFadeTime);
    if (Elapsed() >= kFadeTime) {
      if (AdsManager* ads = Ads(); ads && m_bIsNativeAd) ads->NativeAdHide();
      _Exit(m_Result);
      SetAlpha(0.0f);
    }
  }
  // Added after the phase work, so the first Elapsed() after a step 0 equals that frame's delta.
  m_priv_TimeCounter += engine::Engine::Current().Time().delta;
}

void Ctl::_Exit(eRESULT result) {
  m_bIsExit = true;
  auto handler = m_AtachCallBackHandller;
  if (handler) handler(result);
  if (node()) engine::Destroy(node());
}
