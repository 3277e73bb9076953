// Action icons: showing and hiding, the per-frame step over the area requests, the
// boot from sequences and the proxy, and the entry fade rule.
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldActionIconManager.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTchEvManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_95_ActionIconAreaCtrl.h"
#include "field/interaction/scr_03_95_TEC_BootActIcnCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "system/scr_00_00_SystemBaseLinks.h"

using Icon = scr_03_95_TEC_ActionIconCtrl;

namespace {
constexpr const char* kLoopState = "Icn_Action_LP";
// Frames after the colliders return before an area's "not inside" counts: two physics
// steps hand a begin on to the frame.
constexpr int kAreaSettleFrames = 3;
}  // namespace

// The path is put together only while tracing is on.
void Icon::TraceIcon(const char* what) const {
  if (fieldcore::Tracing() && node()) fieldcore::Trace("icon " + node()->FullPath() + " " + what);
}

bool Icon::IsPlaySequence() const {
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  return hub && hub->IsPlaySequence();
}

// The tutorial stage is open at once. Elsewhere a load fade that has started but not ended blocks,
// and after that the world map's fade must have ended; without a world map check the answer is
// false.
bool Icon::IsEntryFadeOpen(const scr_03_91_FieldManagerCtrl* hub) {
  if (hub && hub->m_eStageID == scr_03_91_FieldManagerCtrl::eFieldStageID::_Tutorial) return true;
  const auto& load = hub ? hub->m_pLoadScnFadeWaitCheckI : nullptr;
  if (load && load->m_IsFadeInSt && !load->m_IsFadeInEnd) return false;
  const auto& map = scr_00_00_SystemBaseLinks::WorldMapFadeInWaitCheckI();
  return map && map->m_IsFadeInEnd;
}

void Icon::SetEnable() {
  // Keeps the registration single: AddActionIcon runs once per change from hidden to shown,
  // matched by DelActionIcon in SetDisable.
  if (m_bIsEnable) return;
  // Back to the state before a touch, so code that watches for the change to TOUCH sees the next
  // tap as a new one.
  m_eTouchState = eTOUCH_STATE::BEF_TOUCH;
  m_bIsEnable = true;
  if (engine::physics2d::Collider2D* c = m_pCollider.Get()) c->SetEnabled(true);
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (scr_03_91_FieldActionIconManager* reg = hub ? hub->m_pActIcnMngCtrl.Get() : nullptr) reg->AddActionIcon(this);
  TraceIcon("show");
}

// Leaves m_eTouchState as it is, so a TOUCH can still be read after the icon has gone.
void Icon::SetDisable() {
  if (!m_bIsEnable) return;
  m_bIsEnable = false;
  if (engine::physics2d::Collider2D* c = m_pCollider.Get()) c->SetEnabled(false);
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (scr_03_91_FieldActionIconManager* reg = hub ? hub->m_pActIcnMngCtrl.Get() : nullptr) reg->DelActionIcon(this);
  TraceIcon("hide");
}

// Hides the icon and blocks later area and boot requests until OnFrame finds no area request. Both
// boot flags have to fall as well, since OnFrame skips that release while either is set.
void Icon::SetForceDisable() {
  m_bIgnoreReqEnable = true;
  SetDisable();
  m_bAnimPrm_triForceDisable = true;
  m_bBootFromSeq = false;
  m_bBootFromBootActIcnCtrl = false;
}

void Icon::OnClick() {
  scr_03_95_TouchEventCtrl::OnClick();
  TraceIcon("tap");
  SetForceDisable();
}

// Raises both requests, because standing in the enable area also has to keep OnFrame from hiding
// the icon.
void Icon::EnableArea_Stay() {
  m_bReqEnable = true;
  m_bReqDisable = true;
}

// Raises the keep request alone: a shown icon stays, a hidden one stays hidden.
void Icon::DisableArea_Stay() { m_bReqDisable = true; }

bool Icon::EnableArea_Enter() {
  // A running sequence holds the areas back, but an icon that the sequence booted passes.
  if (!m_bBootFromSeq && IsPlaySequence()) return false;
  if (m_bIgnoreReqEnable) return false;
  SetEnable();
  return true;
}

void Icon::BootFromSeq() {
  if (m_bIgnoreReqEnable) return;
  // Set before EnableArea_Enter, which would refuse during a sequence without it.
  m_bBootFromSeq = true;
  EnableArea_Enter();
  if (scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get()) hub->AddBootInSeqActIcnCtrl(this);
}

void Icon::BootFromBootActIcnCtrl() {
  // Tested before the flag is set: with the flag on and no icon shown, OnFrame would stop
  // following the areas.
  if (IsPlaySequence() || m_bIgnoreReqEnable) return;
  m_bBootFromBootActIcnCtrl = true;
  EnableArea_Enter();
}

void Icon::UnbootFromBootActIcnCtrl() {
  // Without the flag the icon was shown by other means or already hidden by force, and is left
  // alone.
  if (!m_bBootFromBootActIcnCtrl) return;
  m_bBootFromBootActIcnCtrl = false;
  SetDisable();
}

// The node given for the character comes first, then the enable area; with neither the result is
// the origin.
engine::Vec3 Icon::GetBootCharPos() const {
  if (engine::Node* n = BootCharPosition.Get()) return n->Position();
  if (engine::Node* n = EnableArea_Object.Get()) return n->Position();
  return engine::Vec3(0.0f);
}

void Icon::UpdateAnimate() {
  engine::anim::Animator* a = m_pAnimator.Get();
  if (!a || !a->GetController()) return;
  static const engine::anim::ParamName kNear{"iNear"}, kTouch{"triTouch"};
  if (!m_bAnimPrm_triForceDisable) {
    a->Set(kNear, m_bIsEnable);
    return;
  }
  // A forced hide fires the trigger once and then drops its flag. The return above for a missing
  // animator or controller leaves the flag set, so the trigger can still fire later.
  a->Set(kNear, false);
  a->Fire(kTouch);
  m_bAnimPrm_triForceDisable = false;
}

void Icon::OnStart() {
  if (!m_pCollider) m_pCollider = node()->Get<engine::physics2d::Collider2D>();
  if (!m_pStageMngCtrl) m_pStageMngCtrl = engine::FindFirst<scr_03_96_StageManagerCtrl>();
  if (!m_pAnimator) m_pAnimator = node()->Get<engine::anim::Animator>();
  m_bAnimPrm_triForceDisable = false;
  if (engine::Node* area = EnableArea_Object.Get()) {
    area->Add<scr_03_95_ActionIconAreaCtrl>()->SetParent(this, scr_03_95_ActionIconAreaCtrl::eAREA_TYPE::ENABLE);
  }
  if (engine::Node* proxy = BootTouch_Object.Get()) {
    proxy->Add<scr_03_95_TEC_BootActIcnCtrl>()->Init(this);
    if (!proxy->Get<engine::physics2d::Collider2D>()) {
      // Sized by what the proxy shows (its sprite or rect).
      proxy->Add<engine::physics2d::BoxCollider2D>()->SetTrigger(true);
    }
  }
  MakeDisableArea();
  // Returns early when the icon is not marked as shown, which is why the collider is switched off
  // separately below.
  SetDisable();
  // A hidden icon takes no rays: its collider is on only while it shows.
  if (engine::physics2d::Collider2D* c = m_pCollider.Get()) c->SetEnabled(false);
  m_bBootFromSeq = false;
  m_bBootFromBootActIcnCtrl = false;
  m_bReqEnable = false;
  m_bReqDisable = false;
  m_bIgnoreReqEnable = false;
}

void Icon::OnFrame() {
  scr_03_95_TouchEventCtrl::OnFrame();
  const scr_03_96_StageManagerCtrl* stage = m_pStageMngCtrl.Get();
  // Until the stage has loaded, requests are neither answered nor cleared, so one raised early
  // still counts on the first frame that gets here.
  if (stage && stage->m_eLoadProcState == scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::COMPLETE) {
    scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
    // Tapping one icon hides every shown icon.
    if (m_bIsEnable) {
      const scr_03_95_TouchEventBaseCtrl* took =
          hub && hub->m_pTchEvMngCtrl ? hub->m_pTchEvMngCtrl->m_pBootTchEvBaseCtrl.Get() : nullptr;
      // The cast gives null for no event and for other kinds of event, so those hide nothing.
      if (dynamic_cast<const Icon*>(took)) SetForceDisable();
    }
    // With the character's colliders off (a sequence) the areas cannot see it, so a tap's
    // hold is kept; they are asked again only once their physics steps have seen it back.
    const scr_03_92_FieldCharaCtrl* chara = hub ? hub->m_pCharCtrl.Get() : nullptr;
    // Set to 3 on each frame with the colliders off, then counted 2, 1, 0; the area rules below
    // run again in the frame that reaches 0, the third after the return.
    if (chara && !chara->IsCollidersEnabled()) {
      m_iAreaSettleFrames = kAreaSettleFrames;
    } else if (m_iAreaSettleFrames > 0) {
      --m_iAreaSettleFrames;
    }
    // A booted icon is not tied to the areas, so a lack of requests must not hide it.
    if (!m_bBootFromSeq && !m_bBootFromBootActIcnCtrl && m_iAreaSettleFrames == 0) {
      // An icon already shown falls through to the second test, where the keep request that
      // EnableArea_Stay also raises lets it stay.
      if (m_bReqEnable && !m_bIsEnable) {
        if (IsEntryFadeOpen(hub)) EnableArea_Enter();
      } else if (!m_bReqDisable) {
        // Outside both areas.
        SetDisable();
        // Being outside both areas is what lets a tapped icon be shown again.
        m_bIgnoreReqEnable = false;
      }
    }
    // Requests hold for one frame; unless an area asks again, the next frame treats the character
    // as outside.
    m_bReqEnable = false;
    m_bReqDisable = false;
  }
  if (m_bIsEnable) {
    const engine::anim::Animator* a = m_pAnimator.Get();
    static const int32_t kLoop = engine::anim::Animator::Hash(kLoopState);
    // The collider is on as soon as the icon shows, but touch waits for the loop state; without an
    // animator touch is switched off here.
    if (a && a->Current(0).IsHash(kLoop)) {
      SetEnableTouch();
    } else {
      m_bIsEnableTouch = false;
    }
  }
  // Comes after the decisions above, so a show or hide made in this frame reaches the animator in
  // the same frame.
  UpdateAnimate();
}
