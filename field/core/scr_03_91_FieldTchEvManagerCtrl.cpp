// The touch-event dispatch: classification of the hit nodes, the offer of the touch and
// the outside test.
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"

#include <algorithm>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerRouter.h"

using TE = scr_03_91_FieldTchEvManagerCtrl;
using eSTATE = scr_03_91_FieldTouchManagerCtrl::deviUtilTouchScrnCtrl::eSTATE;

void TE::TchEvListI::Clear() {
  m_aryObjList.clear();
  m_aryTchEvBaseCtrlList.clear();
  m_aryTchEvCtrlList.clear();
  m_aryTchEvUICtrlList.clear();
  m_aryNotTchEvObjList.clear();
}

// A null or inactive node is not listed at all, so it can neither take the touch nor count as hit.
// A node with several touch events is listed once, and each of its events separately.
void TE::TchEvListI::AddTouchEvObject(engine::Node* obj) {
  if (!obj || !obj->IsActiveInTree()) return;
  m_aryObjList.emplace_back(obj);
  const std::vector<scr_03_95_TouchEventBaseCtrl*> events = obj->GetAll<scr_03_95_TouchEventBaseCtrl>();
  if (events.empty()) {
    m_aryNotTchEvObjList.emplace_back(obj);
    return;
  }
  for (scr_03_95_TouchEventBaseCtrl* e : events) {
    // Each event goes into the base list whatever its kind, which lets IsNotTouch_TouchEvent
    // search a single list. An event of neither kind below stays there only, and CallTchEvent does
    // not offer it the touch.
    m_aryTchEvBaseCtrlList.emplace_back(e);
    if (auto* stage = dynamic_cast<scr_03_95_TouchEventCtrl*>(e)) {
      m_aryTchEvCtrlList.emplace_back(stage);
    } else if (auto* hud = dynamic_cast<scr_03_95_TouchUIEventCtrl*>(e)) {
      m_aryTchEvUICtrlList.emplace_back(hud);
    }
  }
}

void TE::TchEvListI::CopyFrom(const TchEvListI& src) {
  // Copying a list onto itself would otherwise clear the source before it is read.
  if (&src == this) return;
  Clear();
  m_aryObjList.insert(m_aryObjList.end(), src.m_aryObjList.begin(), src.m_aryObjList.end());
  m_aryTchEvBaseCtrlList.insert(m_aryTchEvBaseCtrlList.end(), src.m_aryTchEvBaseCtrlList.begin(),
                                src.m_aryTchEvBaseCtrlList.end());
  m_aryTchEvCtrlList.insert(m_aryTchEvCtrlList.end(), src.m_aryTchEvCtrlList.begin(), src.m_aryTchEvCtrlList.end());
  m_aryTchEvUICtrlList.insert(m_aryTchEvUICtrlList.end(), src.m_aryTchEvUICtrlList.begin(),
                              src.m_aryTchEvUICtrlList.end());
  m_aryNotTchEvObjList.insert(m_aryNotTchEvObjList.end(), src.m_aryNotTchEvObjList.begin(),
                              src.m_aryNotTchEvObjList.end());
}

void TE::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  // Clearing comes before the early returns, so a frame without a touch leaves no hits or taker
  // from the frame before.
  m_pTchEvList.Clear();
  m_pBootTchEvBaseCtrl = nullptr;
  if (!pFieldMngCtrl || !pFieldMngCtrl->m_pTchMngCtrl) return;
  const auto& tch = *pFieldMngCtrl->m_pTchMngCtrl->m_pTchCtrl;
  if (tch.m_eState == eSTATE::NONE) return;
  for (const engine::ui::PointerHit& hit : engine::ui::PointerRouter::HitAll(tch.m_vPos)) {
    m_pTchEvList.AddTouchEvObject(hit.node.Get());
  }
  if (tch.m_eState == eSTATE::MOVED) return;  // the lists stay filled for the frame
  // A click may change the lists' nodes (a balloon closing itself): walk copies.
  const std::vector<engine::Ref<engine::Node>> objs = m_pTchEvList.m_aryObjList;
  if (tch.m_eState == eSTATE::ENDED) {
    // The release counts only on nodes also hit at the press. Press over A and B, release over B
    // and C: only B is offered ON_RELEASE.
    const auto& began = m_pTchEvList_Began.m_aryObjList;
    for (const auto& obj : objs) {
      if (std::find(began.begin(), began.end(), obj) == began.end()) continue;
      if (CallTchEvent(pFieldMngCtrl, obj.Get(), eTOUCH_REF_POINT::ON_RELEASE)) break;
    }
  } else if (tch.m_eState == eSTATE::BEGAN) {
    // The press is recorded before any event runs, so what a click changes cannot alter what the
    // release is compared with.
    m_pTchEvList_Began.CopyFrom(m_pTchEvList);
    for (const auto& obj : objs) {
      // A node that takes nothing lets the touch through to the next one in hit order; the first
      // taker ends the walk.
      if (CallTchEvent(pFieldMngCtrl, obj.Get(), eTOUCH_REF_POINT::ON_CLICK)) break;
    }
  }
}

namespace {
// "field touch <node> ON_CLICK|ON_RELEASE" where the dispatch runs an event.
void Click(scr_03_95_TouchEventBaseCtrl* e, engine::Node* obj, TE::eTOUCH_REF_POINT point) {
  // The node's name is read before OnClick runs, since the click may change or remove the node.
  fieldcore::Trace("touch " + obj->Name() + (point == TE::eTOUCH_REF_POINT::ON_CLICK ? " ON_CLICK" : " ON_RELEASE"));
  e->OnClick();
}
}  // namespace

bool TE::CallTchEvent(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, engine::Node* tchObj, eTOUCH_REF_POINT tchPoint) {
  if (!pFieldMngCtrl || !tchObj || pFieldMngCtrl->m_bPauseFlag) return false;
  bool allowed = true;
  // Touches are open when no sequence plays or when the sequence waits for one. Otherwise
  // IsSequenceCancelTchEv decides.
  if (pFieldMngCtrl->IsPlaySequence() && !pFieldMngCtrl->IsSequenceWaitTchEv()) {
    allowed = pFieldMngCtrl->IsSequenceCancelTchEv();
  }
  const auto uiEvents = m_pTchEvList.m_aryTchEvUICtrlList;
  for (const auto& ref : uiEvents) {
    scr_03_95_TouchUIEventCtrl* e = ref.Get();
    if (!e || e->node() != tchObj || e->TouchPoint != tchPoint || !e->m_bIsEnableTouch) continue;
    // The carousel's swipe tracker and the HUD icons take touches during any sequence.
    const bool always = dynamic_cast<scr_03_00_FieldCmn_UIExSwipeCtrl*>(e) || dynamic_cast<scr_03_00_FieldCmn_UIExIcnCtrl*>(e);
    // The loop goes on instead of returning, because a later event on the same node may be one of
    // the kinds that take touches during any sequence.
    if (!allowed && !always) continue;
    Click(e, tchObj, tchPoint);
    return true;
  }
  // The HUD events have had their turn by now, so this and the pending-get test below hold back
  // stage events only.
  if (!allowed) return false;
  // While a get presentation waits for its window's tap, that tap is the window's only.
  if (pFieldMngCtrl->m_pItemMngCtrl && pFieldMngCtrl->m_pItemMngCtrl->IsGetPending()) return false;
  const auto stageEvents = m_pTchEvList.m_aryTchEvCtrlList;
  for (const auto& ref : stageEvents) {
    scr_03_95_TouchEventCtrl* e = ref.Get();
    if (!e || e->node() != tchObj || e->TouchPoint != tchPoint || !e->m_bIsEnable || !e->m_bIsEnableTouch) continue;
    // Set before the click, so code run by OnClick can already see which event took the touch. A
    // HUD event leaves it null.
    m_pBootTchEvBaseCtrl = e;
    Click(e, tchObj, tchPoint);
    return true;
  }
  return false;
}

bool TE::IsNotTouch_TouchEvent(const scr_03_95_TouchEventBaseCtrl* tchEvCtrl) const {
  if (m_pTchEvList.m_aryObjList.empty()) return true;
  // The first test keeps a null argument from matching an event that no longer exists, so asking
  // about null gives true.
  return std::none_of(m_pTchEvList.m_aryTchEvBaseCtrlList.begin(), m_pTchEvList.m_aryTchEvBaseCtrlList.end(),
                      [&](const auto& e) { return e.Get() && e.Get() == tchEvCtrl; });
}
