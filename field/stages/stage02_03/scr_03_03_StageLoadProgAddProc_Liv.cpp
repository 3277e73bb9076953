/*
 * Registers a callback for the end of loading that compares quest 2's main step with 4 and, from
 * there on, switches the table's nodes by path. The trace line is written in either case, before
 * the scene is touched.
 */
#include "field/stages/stage02_03/scr_03_03_StageLoadProgAddProc_Liv.h"

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

using L = scr_03_03_StageLoadProgAddProc_Liv;
using Q = scr_03_91_FieldQueStepMngCtrl;

namespace {
constexpr const char* kRootName = "Stage_02_00";
constexpr const char* kTable = "Obj/spr_03_02_Obj_Liv_TableCake/spr_03_02_Obj_Liv_TableCake_";
// Each entry completes the last node name of kTable, so the first ends in TableCake_b_00; the
// second is a child of that node and needs it active to be seen.
constexpr const char* kShown[] = {"b_00", "b_00/spr_03_02_Obj_Kcn_TableFork"};
constexpr const char* kHidden[] = {"a_00", "a_01", "b_0", "c", "d"};

void Set(engine::Node* root, const char* leaf, bool on) {
  // A path that is not found under this root is skipped.
  if (engine::Node* n = root->FindPath(std::string(kTable) + leaf)) n->Activate(on);
}
}  // namespace

void L::OnCreated() {
  scr_03_96_StageLoadProgAddProc_BaseCtrl::OnCreated();
  engine::Ref<L> self(this);
  m_fpOnEndLoadProgress = [self] {
    if (L* l = self.Get()) l->OnEndLoadProgress();
  };
}

void L::OnEndLoadProgress() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  const Q* steps = hub ? hub->m_pQueStepMngCtrl.get() : nullptr;
  // Without a hub or quest manager the step counts as not reached: 3 skips, 4 and above apply.
  const bool later = steps && static_cast<int>(steps->GetMainQueStep(Q::MAIN_Q_TYPE::NO_2)) >= 4;
  fieldcore::Trace(std::string("loadhook scr_03_03_StageLoadProgAddProc_Liv ") + (later ? "applied" : "skipped"));
  if (!later || !node() || !node()->GetScene()) return;
  for (engine::Node* root : node()->GetScene()->RootNodes()) {
    // The loop goes on after a match, since several roots may carry the name.
    if (!root || root->Name() != kRootName) continue;
    for (const char* leaf : kShown) Set(root, leaf, true);
    for (const char* leaf : kHidden) Set(root, leaf, false);
  }
}
