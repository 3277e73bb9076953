// Load-progress add-procedures.
#include "field/interaction/scr_03_96_StageLoadProgAddProc.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"

using Base = scr_03_96_StageLoadProgAddProc_BaseCtrl;
using Common = scr_03_96_StageLoadProgAddProc_Common;
using Item = scr_03_96_StageLoadProgAddProc_Item;
using QType = Item::MAIN_Q_TYPE;

// Sets stage objects by quest progress when a load ends. OnCreated stores the action in
// m_fpOnEndLoadProgress; when run, it takes the hub's quest steps, asks each item whether it
// applies and switches that item's objects on or off. Without a hub or its step controller no
// object changes.
void Base::OnCreated() {
  m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  m_fpOnEndLoadProgress = nullptr;
}

bool Item::IsApply(const scr_03_91_FieldQueStepMngCtrl& steps) const {
  // The step is a minimum: for an item at step value 2, a quest at 2 or 3 passes and one at 1 does
  // not.
  if (static_cast<int>(steps.GetMainQueStep(m_MainQType)) < static_cast<int>(m_MainQStep)) return false;
  if (m_SubStep == -1) return true;
  // A bit outside the mask cannot be set.
  if (m_SubStep < 0 || m_SubStep > 31) return false;
  // Unsigned, so that bit 31 shifts down cleanly. With flags 6 (binary 110), sub-step 2 gives 1
  // and applies, while sub-step 0 gives 0.
  const uint32_t flags = static_cast<uint32_t>(steps.GetSubStepFlag(m_MainQType));
  return (flags >> m_SubStep) & 1u;
}

void Common::OnCreated() {
  // The base call comes first because it clears the action set below.
  Base::OnCreated();
  engine::Ref<Common> self(this);
  m_fpOnEndLoadProgress = [self] {
    if (Common* c = self.Get()) c->OnEndLoadProgress();
  };
}

void Common::OnEndLoadProgress() {
  // A stage scene made before the hub still finds it at its load's end.
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const scr_03_91_FieldQueStepMngCtrl* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  if (!steps) return;
  for (const auto& ref : m_ItemList) {
    const Item* item = ref.Get();
    if (!item || !item->IsApply(*steps)) continue;
    for (const auto& obj : item->m_EnableObjList) {
      if (engine::Node* n = obj.Get()) n->Activate(true);
    }
    for (const auto& obj : item->m_DisableObjList) {
      if (engine::Node* n = obj.Get()) n->Activate(false);
    }
  }
  for (int q = static_cast<int>(QType::NO_1); q <= static_cast<int>(QType::NO_4); ++q) {
    const auto type = static_cast<QType>(q);
    engine::Log::Info("{0}:{1}:{2}", q, static_cast<int>(steps->GetMainQueStep(type)), steps->GetSubStepFlag(type));
  }
}
