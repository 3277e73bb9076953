// The stage manager's creation, accessors and load entries.
#include "field/interaction/scr_03_96_StageManagerCtrl.h"

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_96_StgPlacementObjMng.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"

using M = scr_03_96_StageManagerCtrl;

// Prepares the stage manager for its first load and answers look-ups in its scene. A hub reference
// that is already set is kept, and the look-ups give an empty list or null when the node, scene or
// slot is absent.
void M::OnCreate() {
  if (!m_pFieldMngCtrl) m_pFieldMngCtrl = scr_03_91_FieldManagerCtrl::m_pRefAcc;
  m_pOnLoadPlaceObjMng = std::make_shared<scr_03_96_StgPlacementObjMng>();
  m_eLoadProcState = eLOAD_PROC_STATE::NONE;
}

std::vector<engine::Node*> M::GetRootObjs() const {
  engine::Node* n = node();
  engine::Scene* s = n ? n->GetScene() : nullptr;
  return s ? s->RootNodes() : std::vector<engine::Node*>{};
}

engine::Node* M::GetStageMovTransform(int idx) const {
  // With three entries, 0 to 2 are valid; -1 and 3 give null.
  if (idx < 0 || static_cast<size_t>(idx) >= ArrayPlayerMoveStageTransform.size()) return nullptr;
  return ArrayPlayerMoveStageTransform[static_cast<size_t>(idx)].Get();
}

