/*
 * Ties the treasure-box balloon to the stage manager's pictures and to the box manager's
 * out-sequence. Start-up assigns the paint materials and the background once; after that the frame
 * hook turns the outside test into a sequence request, and the after-frame hook swaps the key's
 * sprite. Activation clears m_bIsCallOutSeq and a placed request sets it, so the two must stay
 * paired for the balloon to close again on its next opening.
 */
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"

#include <string>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/HudHitTest.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/formats/Numbers.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

using Bln = scr_03_95_TUEC_BalloonTreBoxCtrl;
using Mng = scr_03_00_FieldCmn_TreBoxMngCtrl;

engine::Node* fieldinteraction::TreBoxSeqObj(engine::Ref<Mng>& mng, const scr_03_91_FieldManagerCtrl* hub,
                                             Mng::GET_SEQ_TYPE type) {
  // The reference belongs to the caller, so a manager found through the hub stays cached for later
  // calls.
  if (!mng && hub) mng = hub->m_pTreBoxMngCtrl;
  const Mng* m = mng.Get();
  return m ? m->GetTreBoxSeqObj(type) : nullptr;
}

void Bln::OnCreate() {
  scr_03_95_TouchUIEventCtrl::OnCreate();
  if (!m_pTreBoxMngCtrl) m_pTreBoxMngCtrl = engine::FindFirst<Mng>();
}

void Bln::OnActivate() {
  scr_03_95_TouchUIEventCtrl::OnActivate();
  // Has to follow the base activation, whose ResetTouch clears m_bIsEnableTouch.
  SetEnableTouch();
  m_bIsCallOutSeq = false;
}

void Bln::OnStart() {
  SetEnableTouch();
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!stage) return;
  for (size_t i = 0; i < kPlaceCount; ++i) {
    engine::ui::Image* place = ArrayPaintImagess[i].Get();
    auto mat = stage->GetTreBoxMaterial(static_cast<int>(i));
    // A missing place or material leaves that place as it was; the others are still set.
    if (place && mat) place->SetMaterial(std::move(mat));
  }
  auto* window = node()->Get<engine::ui::Image>();
  auto bg = stage->GetTreBoxBGSprite();
  if (window && bg) window->SetSprite(std::move(bg));
}

bool Bln::bIsNotTouch() {
  if (!scr_03_95_TouchUIEventCtrl::bIsNotTouch()) return false;
  return fieldinteraction::IsTouchOffHud(m_pFieldMngCtrl.Get());
}

void Bln::OnFrame() {
  const bool outside = bIsNotTouch();
  if (m_bIsEnableTouch && outside) m_eTouchState = eTOUCH_STATE::TOUCH_OUTSIDE;
  if (!outside || m_bIsCallOutSeq) return;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  engine::Node* seq = fieldinteraction::TreBoxSeqObj(m_pTreBoxMngCtrl, hub, Mng::GET_SEQ_TYPE::TRE_BOX_OUT);
  // Returning before the flag is set lets a later outside touch try again when the hub or the
  // sequence was not there.
  if (!hub || !seq) return;
  hub->ReqBootTouchEvent_CallSeq(seq, this, nullptr, nullptr, nullptr);
  m_bIsCallOutSeq = true;
}

void Bln::OnAfterFrame() {
  engine::ui::Image* key = FallKeyImage.Get();
  const engine::render::Sprite* shown = key ? key->GetSprite().get() : nullptr;
  if (!shown) return;
  const std::string& name = shown->Name();
  // For a name ending in "_3" the text after the last underscore parses to 3, and the stage is
  // asked for sprite 3. Without an underscore or a readable number the key keeps its sprite.
  const size_t cut = name.rfind('_');
  if (cut == std::string::npos) return;
  const auto idx = engine::ParseInt(std::string_view(name).substr(cut + 1));
  const scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_96_StageManagerCtrl* stage = hub ? hub->m_pStageMngCtrl.Get() : nullptr;
  if (!idx || !stage) return;
  // The stage's getter answers none outside its list.
  if (auto lock = stage->GetTresureBoxLockOpenSprite_InBln(*idx)) key->SetSprite(std::move(lock));
}
