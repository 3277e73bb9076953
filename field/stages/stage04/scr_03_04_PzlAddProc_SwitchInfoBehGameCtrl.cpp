/*
 * Between presses the switch rests on m_iNowPnlIdx. CallOnClick asks the hub to play the sequence,
 * whose start and end callbacks set and clear m_bIsPlaySeq, and the end callback alone moves the
 * index. CallLateUpdate derives both rail sprites from these two fields, so no sprite state is
 * kept here.
 */
#include "field/stages/stage04/scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using C = scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl;

void C::Init() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::Init();
  m_bIsPlaySeq = false;
}

bool C::IsEnableClick() {
  // With a sequence the flag alone decides; the base test serves only a switch without one, where
  // CallOnClick plays the push sound and leaves the panel as it is.
  if (SequenceObjectOnClick) return !m_bIsPlaySeq;
  return scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::IsEnableClick();
}

void C::CallOnClick(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, scr_03_95_TouchEventCtrl* tchEvCtrl, int /*pnlAdd*/) {
  PlayPzlPushSE(pFieldMngCtrl, PushSEData.Get());
  if (!SequenceObjectOnClick || !pFieldMngCtrl) return;
  engine::Ref<C> self(this);
  pFieldMngCtrl->ReqBootTouchEvent_CallSeq(
      SequenceObjectOnClick.Get(), tchEvCtrl,
      [self] {
        if (C* c = self.Get()) c->OnStartSeq();
      },
      nullptr,
      [self] {
        if (C* c = self.Get()) c->OnCompleteSeq();
      });
}

void C::OnStartSeq() { m_bIsPlaySeq = true; }

void C::OnCompleteSeq() {
  m_bIsPlaySeq = false;
  m_iNowPnlIdx = NextPanel(m_iNowPnlIdx);
}

void C::CallLateUpdate() {
  scr_03_95_PzlAddProc_SwitchInfoBaseCtrl::CallLateUpdate();
  if (!HasPanels() || ArrayColorSpriteList.empty()) {
    // Both rail warnings share this flag, so whichever comes first silences the other.
    if (!m_bWarnedRail)
      engine::Log::Warning("colour switch {}: {} panels and {} colours, the rails keep their sprites",
                           node() ? node()->Name() : std::string(), PanelCount, ArrayColorSpriteList.size());
    m_bWarnedRail = true;
    return;
  }
  // With 4 panels and index 3, a running sequence shows 0 on top and 3 below. Its end sets the
  // index to 0 and clears the flag, which gives the same pair, so the rails don't jump.
  const int shown = m_bIsPlaySeq ? NextPanel(m_iNowPnlIdx) : m_iNowPnlIdx;
  ShowOnRail(RailSprite_Top.Get(), shown);
  ShowOnRail(RailSprite_Bottom.Get(), shown > 0 ? shown - 1 : PanelCount - 1);
}

void C::ShowOnRail(engine::render::SpriteView* rail, int panel) {
  if (!rail) return;
  if (panel < 0 || panel >= static_cast<int>(ArrayColorSpriteList.size())) {
    if (!m_bWarnedRail)
      engine::Log::Warning("colour switch {}: no colour for panel {} of {}", node() ? node()->Name() : std::string(),
                           panel, ArrayColorSpriteList.size());
    m_bWarnedRail = true;
    return;
  }
  rail->SetSprite(ArrayColorSpriteList[static_cast<size_t>(panel)]);
}
