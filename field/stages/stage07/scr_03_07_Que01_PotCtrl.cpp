/*
 * Keeps one pot's step and goods and places its scene nodes to match. Init empties the state, and
 * OnStart collects the icon parts that SetVisibleActionIcon switches. StartMove only records a
 * target; CallUpdate, called by the pot manager each frame, does the moving and on arrival commits
 * the step, switches the icon and requests a save. m_iMoveAtPosIdx below zero means that no move
 * is under way. The goods list does not move the pot by itself: the manager weighs it and chooses
 * the target.
 */
#include "field/stages/stage07/scr_03_07_Que01_PotCtrl.h"

#include <algorithm>
#include <string>

#include "field/core/FieldTrace.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldSaveDataMngCtrl.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"

using P = scr_03_07_Que01_PotCtrl;
using Goods = P::ePUT_GOODS;

namespace {
const char* GoodsName(Goods g) {
  switch (g) {
    case Goods::GROUND_L: return "GROUND_L";
    case Goods::IVY_R: return "IVY_R";
    case Goods::KEY: return "KEY";
    case Goods::SMALL_ICE: return "SMALL_ICE";
    case Goods::BIG_ICE: return "BIG_ICE";
  }
  return "?";
}

void Show(const engine::Ref<engine::Node>& n, bool on) {
  if (engine::Node* node = n.Get()) node->Activate(on);
}

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float f) { return a + (b - a) * f; }
}  // namespace

void P::Init(scr_03_91_FieldManagerCtrl* fieldMng) {
  m_pFieldMngCtrl = fieldMng;
  m_iPosIdx = 0;
  m_iMoveAtPosIdx = -1;
  m_lstPutGoods.clear();
  // The caches get one empty reference per icon; SetVisibleActionIcon skips these until OnStart
  // has filled them.
  m_aryIconSprites.assign(ArrayActiveAI.size(), {});
  m_aryIconColliders.assign(ArrayActiveAI.size(), {});
}

void P::OnStart() {
  UpdateObjectActivation();
  m_aryIconSprites.assign(ArrayActiveAI.size(), {});
  m_aryIconColliders.assign(ArrayActiveAI.size(), {});
  for (size_t i = 0; i < ArrayActiveAI.size(); ++i) {
    engine::Node* icon = ArrayActiveAI[i].Get();
    // An icon that is not set leaves its entries empty, so the cache indexes still match the
    // steps.
    if (!icon) continue;
    m_aryIconSprites[i] = icon->Get<engine::render::SpriteView>();
    m_aryIconColliders[i] = icon->Get<engine::physics2d::Collider2D>();
  }
}

// A step without a marker gives the origin, and MarkerScale gives a scale of 1, so the blend needs
// no null checks.
engine::Vec3 P::MarkerPos(int idx) const {
  engine::Node* n = IsStep(idx) ? ArrayPotPos[static_cast<size_t>(idx)].Get() : nullptr;
  return n ? n->Position() : engine::Vec3(0.0f);
}

engine::Vec3 P::MarkerScale(int idx) const {
  engine::Node* n = IsStep(idx) ? ArrayPotPos[static_cast<size_t>(idx)].Get() : nullptr;
  return n ? n->LocalScale() : engine::Vec3(1.0f);
}

// Checked against its own array, which may be shorter than the list of pot markers.
engine::Vec3 P::BarrelPos(int idx) const {
  const bool in = idx >= 0 && static_cast<size_t>(idx) < ArrayBarrelPos.size();
  engine::Node* n = in ? ArrayBarrelPos[static_cast<size_t>(idx)].Get() : nullptr;
  return n ? n->Position() : engine::Vec3(0.0f);
}

void P::CallUpdate(float deltaTime) {
  if (m_iMoveAtPosIdx < 0) return;
  // Capped at the total, so the blend cannot overshoot and the last frame lands exactly on the
  // target.
  m_fPosLerpTime = std::min(m_fPosLerpTime + deltaTime, m_fPosLerpTimeMax);
  // A total time of zero counts as finished, which avoids the division and completes the move in
  // this call.
  const float f = m_fPosLerpTimeMax > 0.0f ? m_fPosLerpTime / m_fPosLerpTimeMax : 1.0f;
  const int n = StepCount(), i = m_iPosIdx, t = m_iMoveAtPosIdx;
  // With five markers, a move from step 4 to 1 takes the pot from marker 4 to 1 and the counter
  // pot from 0 to 3. After 0.5 of 2 seconds f is 0.25, a quarter of the way for each of them.
  SetPos(Lerp(MarkerPos(i), MarkerPos(t), f), Lerp(MarkerPos(n - 1 - i), MarkerPos(n - 1 - t), f),
         Lerp(BarrelPos(i), BarrelPos(t), f), Lerp(MarkerScale(i), MarkerScale(t), f),
         Lerp(MarkerScale(n - 1 - i), MarkerScale(n - 1 - t), f));
  if (m_fPosLerpTime < m_fPosLerpTimeMax) return;
  // The step changes only on arrival, because the blend above needs the starting step throughout.
  // It has to be stored before the icons are switched and the save is requested, since the icon
  // choice and the manager's record both read m_iPosIdx.
  m_iPosIdx = t;
  SetVisibleActionIcon();
  m_iMoveAtPosIdx = -1;
  fieldcore::Trace("pot " + scr_03_07_Que01_PotMng::PotName(Pot) + " at " + std::to_string(m_iPosIdx));
  scr_03_91_FieldManagerCtrl* hub = m_pFieldMngCtrl.Get();
  if (hub && hub->m_pSaveDataMngCtrl) hub->m_pSaveDataMngCtrl->ReqSaveData();
}

// Places everything at once without a trace line, an icon change or a save request. A target set
// earlier stays, so a caller that wants the move ended must cancel it as well.
void P::SetPos(int idx) {
  m_iPosIdx = idx;
  const int n = StepCount();
  SetPos(MarkerPos(idx), MarkerPos(n - 1 - idx), BarrelPos(idx), MarkerScale(idx), MarkerScale(n - 1 - idx));
}

void P::SetPos(engine::Vec3 movPotPos, engine::Vec3 removPotPos, engine::Vec3 movBarrelPos, engine::Vec3 moveWireScale,
               engine::Vec3 removeWireScale) {
  // Scene coordinates written as parent-relative ones: the scene puts the pots and the
  // markers under parents that do not move, turn or scale.
  auto height = [](engine::Node* n, float y) {
    if (!n) return;
    engine::Vec3 p = n->LocalPosition();
    p.y = y;
    n->SetLocalPosition(p);
  };
  auto across = [](engine::Node* n, float x) {
    if (!n) return;
    engine::Vec3 p = n->LocalPosition();
    p.x = x;
    n->SetLocalPosition(p);
  };
  auto length = [](engine::Node* n, float y) {
    if (!n) return;
    engine::Vec3 s = n->LocalScale();
    s.y = y;
    n->SetLocalScale(s);
  };
  // Only one axis of each node is written: height for the pots, x for the barrels and y scale for
  // the wires. The other axes keep what the scene gave them.
  height(MovePot.PotObject.Get(), movPotPos.y);
  height(ReMovePot.PotObject.Get(), removPotPos.y);
  across(MovePot.BarrelObject_L.Get(), movBarrelPos.x);
  across(MovePot.BarrelObject_R.Get(), movBarrelPos.x);
  length(MovePot.WireObject.Get(), moveWireScale.y);
  length(ReMovePot.WireObject.Get(), removeWireScale.y);
}

void P::SetVisibleActionIcon(bool /*StageStart*/) {
  for (size_t i = 0; i < ArrayActiveAI.size(); ++i) {
    const bool on = static_cast<int>(i) == m_iPosIdx;
    // The caches can differ in size from the icon array until Init or OnStart has sized them,
    // hence the bounds checks.
    if (i < m_aryIconSprites.size()) {
      if (auto* v = m_aryIconSprites[i].Get()) v->SetEnabled(on);
    }
    if (i < m_aryIconColliders.size()) {
      if (auto* c = m_aryIconColliders[i].Get()) c->SetEnabled(on);
    }
  }
}

bool P::Has(ePUT_GOODS goods) const {
  return std::find(m_lstPutGoods.begin(), m_lstPutGoods.end(), goods) != m_lstPutGoods.end();
}

void P::TraceGoods() const {
  if (!fieldcore::Tracing()) return;
  std::string list;
  for (Goods g : m_lstPutGoods) list += (list.empty() ? "" : ",") + std::string(GoodsName(g));
  fieldcore::Trace("pot goods " + scr_03_07_Que01_PotMng::PotName(Pot) + " " + (list.empty() ? "-" : list));
}

// Duplicates are kept: after two puts of the same goods, one PutOFF leaves an entry and Has still
// answers true.
void P::PutON(ePUT_GOODS goods) {
  m_lstPutGoods.push_back(goods);
  UpdateObjectActivation();
  TraceGoods();
}

void P::PutOFF(ePUT_GOODS goods) {
  auto it = std::find(m_lstPutGoods.begin(), m_lstPutGoods.end(), goods);
  // Goods that are not in the pot leave the list as it is.
  if (it != m_lstPutGoods.end()) m_lstPutGoods.erase(it);
  UpdateObjectActivation();
  TraceGoods();
}

void P::ClearGoods() {
  m_lstPutGoods.clear();
  UpdateObjectActivation();
}

// GROUND_L and IVY_R have no object here; they are only entries in the list.
void P::UpdateObjectActivation() {
  Show(MovePot.KeyObject, Has(Goods::KEY));
  Show(MovePot.BigIceObject, Has(Goods::BIG_ICE));
  Show(MovePot.SmallIceObject, Has(Goods::SMALL_ICE));
}

bool P::ReqMoveAt(int idx, float time) {
  if (idx == m_iPosIdx) {
    // Asking for the current step also drops a move under way.
    m_iMoveAtPosIdx = -1;
    return false;
  }
  StartMove(idx, time);
  return true;
}

// idx is not checked here, so the caller must pass a step that has a marker. The elapsed time
// starts again from 0 even when another move was under way.
void P::StartMove(int idx, float time) {
  m_iMoveAtPosIdx = idx;
  m_fPosLerpTime = 0.0f;
  m_fPosLerpTimeMax = time;
  fieldcore::Trace("pot " + scr_03_07_Que01_PotMng::PotName(Pot) + " move " + std::to_string(m_iPosIdx) + " " +
                   std::to_string(idx));
}
