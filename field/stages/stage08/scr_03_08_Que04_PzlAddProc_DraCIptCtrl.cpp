/*
 * Fills a row of panels from the dial, one per release, and compares it with the code. The dial
 * calls CallOnDecidePanel, which writes at m_iPnlIdx and moves it on; CallUpdate polls the reset
 * button, redraws the panels from the row and gives the verdict. Init sizes the row, so it must
 * run before RefLoadData, which accepts only a record of that size.
 */
#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraCIptCtrl.h"

#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_PzlAddProc_SwitchInfoBaseCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_PzlSwitchTouch.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"

using P = scr_03_08_Que04_PzlAddProc_DraCIptCtrl;
using T = P::ePANEL_TYPE;

const char* P::TypeName(ePANEL_TYPE t) {
  switch (t) {
    case T::SUN: return "SUN";
    case T::CLOUD: return "CLOUD";
    case T::RAIN: return "RAIN";
    case T::SNOW: return "SNOW";
    default: return "NONE";
  }
}

void P::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  scr_03_95_PzlAddProcBaseCtrl::Init(pFieldMngCtrl);
  // Sized by the code and not by the panel objects, so the two vectors can be compared directly.
  m_arySetPanel.assign(ArrayCorrectPanels.size(), T::NONE);
  if (ArrayPanelObjects.size() > ArrayCorrectPanels.size()) {
    engine::Log::Error("dial {}: {} panels for a code of {}, the extra panels stay empty", PathOf(node()),
                       ArrayPanelObjects.size(), ArrayCorrectPanels.size());
  }
  m_aryPanleSpriteRenders.clear();
  // An unset panel still adds a null entry, which keeps the indices in step with the row.
  for (const auto& p : ArrayPanelObjects) m_aryPanleSpriteRenders.emplace_back(p ? p->Get<engine::render::SpriteView>() : nullptr);
  if (DialCtrl) {
    engine::Ref<P> self(this);
    DialCtrl->SetCallOnDecidePanel([self] {
      if (P* p = self.Get()) p->CallOnDecidePanel();
    });
  }
  ResetSetPanel();
}

void P::ResetSetPanel() {
  for (auto& v : m_arySetPanel) v = T::NONE;
  m_iPnlIdx = 0;
}

bool P::IsSwipe() const { return DialCtrl && DialCtrl->m_bIsSwipe; }

void P::CallOnDecidePanel() {
  // A full row ignores further releases until the reset, which also keeps the index in range: with
  // a code of four, index 4 returns here.
  if (m_iPnlIdx >= static_cast<int>(m_arySetPanel.size())) return;
  const T t = DialCtrl ? DialCtrl->GetPanelType() : T::NONE;
  m_arySetPanel[static_cast<size_t>(m_iPnlIdx)] = t;
  fieldcore::Trace("dial panel " + std::to_string(m_iPnlIdx) + " " + TypeName(t));
  ++m_iPnlIdx;
  PlayPzlPushSE(m_pFieldMngCtrl.Get(), SE_DecidePanel.Get());
}

P::eANSWER_STATE P::CallUpdate(scr_03_91_FieldManagerCtrl* /*pFieldMngCtrl*/, float /*deltaTime*/) {
  // The lock takes every touch; its balloon decides what closes it.
  m_bIsEnabelTouch = true;
  PzlSwitchCheckTouch(TchEvResetBtn.Get(), [&] {
    ResetSetPanel();
    fieldcore::Trace("dial reset");
  });
  for (size_t i = 0; i < m_aryPanleSpriteRenders.size(); ++i) {
    engine::render::SpriteView* view = m_aryPanleSpriteRenders[i].Get();
    if (!view) continue;
    const size_t t = i < m_arySetPanel.size() ? static_cast<size_t>(m_arySetPanel[i]) : 0;
    // The type's number is the sprite's index, so the list must follow the order of ePANEL_TYPE.
    // Drawing from the row on each update means that reset, release and load need not touch the
    // sprites.
    view->SetSprite(t < ArrayRepSpriteList.size() ? ArrayRepSpriteList[t] : nullptr);
  }
  // A row that is not yet full is never judged: three panels of a code of four give BEF.
  if (m_iPnlIdx != static_cast<int>(m_arySetPanel.size())) return eANSWER_STATE::BEF;
  return m_arySetPanel == ArrayCorrectPanels ? eANSWER_STATE::CORRECT : eANSWER_STATE::BEF;
}

P::SaveDataPtr P::SaveData() {
  SaveDataPtr r = NewSaveData();
  for (T t : m_arySetPanel) r->AddIntVal(static_cast<int>(t));
  return r;
}

void P::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  if (in.empty() || in.size() != m_arySetPanel.size()) return;
  // The whole record is checked before anything is written, so a bad value cannot leave the row
  // half restored.
  for (int32_t v : in) {
    if (v < static_cast<int>(T::NONE) || v >= static_cast<int>(T::nMAX)) {
      engine::Log::Warning("dial {}: saved panel {} is no weather, record left out", m_pLoadData->m_strPath, v);
      return;
    }
  }
  for (size_t i = 0; i < in.size(); ++i) {
    m_arySetPanel[i] = static_cast<T>(in[i]);
    // The last non-empty panel decides: SUN, RAIN, NONE, NONE leaves the index at 2, so the next
    // release fills the third panel.
    if (m_arySetPanel[i] != T::NONE) m_iPnlIdx = static_cast<int>(i) + 1;
  }
}

bool scr_03_08_Que04_BlnPzl_DraCIptCtrl::bIsNotTouch() {
  auto* dial = dynamic_cast<scr_03_08_Que04_PzlAddProc_DraCIptCtrl*>(PzlAddProc.Get());
  // During a drag the answer is false whatever the base says. With no puzzle, or one of another
  // kind, the cast gives null and the base's answer stands.
  return scr_03_95_TEC_BalloonPzlCtrl::bIsNotTouch() && !(dial && dial->IsSwipe());
}
