/*
 * Implements the candles and the tree that judges them. A tree's CallUpdate passes taps on to its
 * candles, a candle's CallOnClick flips its panel, and OnAfterFrame shows the flame from that
 * panel. Init numbers the candles for the trace and reopens the tree, which then stays open until
 * SetDisable.
 */
#include "field/stages/stage06/scr_03_06_Que02_PzlAddProc_CandleTreeCtrl.h"

#include <fmt/format.h>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldItemMngCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/stages/stage06/scr_03_06_SceneFind.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Candle = scr_03_06_Que02_PzlAddProc_SwInfo_CandleTreeCtrl;
using Tree = scr_03_06_Que02_PzlAddProc_CandleTreeCtrl;
using ITEM_CODE = scr_03_91_FieldItemMngCtrl::ITEM_CODE;

void Candle::CallOnClick(scr_03_91_FieldManagerCtrl* hub, scr_03_95_TouchEventCtrl* /*tchEvCtrl*/, int /*pnlAdd*/) {
  // Putting out is tried first and needs no item, so a tap with the burning branch on a lit candle
  // also puts it out.
  if (m_iNowPnlIdx != 0) {
    m_iNowPnlIdx = 0;
    PlayPzlPushSE(hub, PushSE_LightOFF.Get());
  } else {
    const scr_03_91_FieldItemMngCtrl* items = hub ? hub->m_pItemMngCtrl.Get() : nullptr;
    // Returning here skips both sound and trace, so trace lines stand for real changes.
    if (!items || items->GetSelItemCode() != ITEM_CODE::STAGE06_BRANCH_FIRE) return;
    m_iNowPnlIdx = Tree::kLit;
    PlayPzlPushSE(hub, PushSE_LightON.Get());
  }
  fieldcore::Trace(fmt::format("candle {} {} {}", m_iTreeNo, m_iCandleNo, m_iNowPnlIdx));
}

void Candle::OnAfterFrame() {
  if (engine::Node* fire = FieldFireObject.Get()) fire->Activate(m_iNowPnlIdx == Tree::kLit);
}

void Tree::Init(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  m_bIsEnable = true;
  scr_03_95_PzlAddProc_PlacementPzlCtrl::Init(pFieldMngCtrl);
  // The tree's number is how many trees come before it in the scene list: the third one gets 2.
  int tree = 0;
  for (const Tree* t : stage06::AllInScene<Tree>(node())) {
    if (t == this) break;
    ++tree;
  }
  // The index counts every slot, so a switch that is not a candle leaves a gap in the numbers
  // instead of shifting them.
  for (size_t i = 0; i < ArraySwitchInfos.size(); ++i)
    if (auto* c = dynamic_cast<Candle*>(ArraySwitchInfos[i].Get())) c->SetNumbers(tree, static_cast<int>(i));
}

Tree::eANSWER_STATE Tree::CallUpdate(scr_03_91_FieldManagerCtrl* pFieldMngCtrl, float deltaTime) {
  // Judged before the candles are stepped, so a tap taken in this call shows in the answer of the
  // next one.
  bool solved = true;
  for (auto& c : ArraySwitchInfos) {
    if (c && !c->IsCorrect()) {
      solved = false;
      break;
    }
  }
  bool rest = true;
  for (auto& c : ArraySwitchInfos)
    if (c && !c->IsEnableClick()) rest = false;
  // Busy (the balloon stays open) only while a candle is; a closed tree takes no tap but
  // lets its balloon close.
  m_bIsEnabelTouch = rest;
  // For a closed tree at rest, m_bIsEnabelTouch is true while takeTaps is false.
  const bool takeTaps = m_bIsEnable && rest;
  // Stepped when right as well, so a right tree can be changed again.
  for (auto& c : ArraySwitchInfos)
    if (c) c->CallUpdate(pFieldMngCtrl, deltaTime, ClickWaitSecNoAnimation, takeTaps);
  return solved ? eANSWER_STATE::CORRECT : eANSWER_STATE::BEF;
}

void Tree::RefLoadData() {
  if (!m_pLoadData) return;
  const auto& in = m_pLoadData->m_lstIntVal;
  // Only the overlap of record and candles is read: with 5 candles and 3 values, the last two keep
  // their panels. Each value is checked by itself, so one bad value does not discard the others.
  for (size_t i = 0; i < ArraySwitchInfos.size() && i < in.size(); ++i) {
    if (!ArraySwitchInfos[i]) continue;
    if (in[i] != 0 && in[i] != kLit) {
      engine::Log::Warning("candle tree record {}: candle {} saved as {}, left as it is", m_pLoadData->m_strPath, i,
                           in[i]);
      continue;
    }
    ArraySwitchInfos[i]->LoadPanelIndex(in[i]);
  }
}
