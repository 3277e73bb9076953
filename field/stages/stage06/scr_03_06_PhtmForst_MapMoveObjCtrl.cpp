// A gate position's passage into the next map.
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/interaction/scr_03_95_ActionIconAreaCtrl.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "platform/core/Find.h"
#include "platform/physics3d/Collider3D.h"

using Move = scr_03_06_PhtmForst_MapMoveObjCtrl;
using M = scr_03_06_PhantomForestMng;

void Move::OnStart() { m_pPhtmForstMng = engine::FindFirst<M>(true); }

void Move::CallOnTrigger() {
  if (M* m = m_pPhtmForstMng.Get()) m->OnCallTriggerEnterMoveObj(static_cast<M::eGATE_ID>(GateID));
}

// Only a begin counts, so a passage ignored while a change runs is not taken up later.
void Move::OnOverlapBegin(engine::physics3d::Collider3D& other) {
  if (other.Tag() != scr_03_95_ActionIconAreaCtrl::kCharaTag) return;
  if (scr_03_91_FieldManagerCtrl::IsPlayFieldSequence()) return;
  CallOnTrigger();
}
