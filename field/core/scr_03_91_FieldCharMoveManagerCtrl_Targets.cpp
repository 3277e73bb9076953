// Move-target candidates: the record, what the touch ray meets under a screen point,
// and the choice of one (ranking, object-touch policy, pruning, walls, ground snap).
#include <algorithm>

#include "field/core/scr_03_91_FieldCharMoveManagerCtrl.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "platform/core/Node.h"
#include "platform/physics3d/Physics3D.h"
#include "platform/render/Camera.h"

using M = scr_03_91_FieldCharMoveManagerCtrl;
using R = M::ReqMoveAtI;
using P = M::MoveAtPosI;
using T = M::eMOVE_AT_POS_TYPE;
using engine::Vec3;
namespace p3 = engine::physics3d;

namespace {
// Turns a touch into one place for the character to go. A ray along z through the touched point
// records candidates in a shared list, each with position, kind and hit. GetMoveAtPosI then sorts
// that list by kind and depth, applies the object-touch policy, prunes walls, and returns the
// first record after setting it on the ground. Candidates must therefore be added before the
// choice, and the choice edits the list and its records in place, so a second call works on what
// the first one left.
constexpr float kRayStartZ = 100.0f;
constexpr float kNudge = 0.1f;
constexpr float kGroundProbe = 10.0f;
constexpr Vec3 kBehind{0.0f, 0.0f, -1.0f};

// The character stands behind a wall when the half-line from it towards -z crosses the
// plane of the wall's hit.
bool IsBehind(const scr_03_92_FieldCharaCtrl* chara, const p3::RayHit3D& hit) {
  // Without a character or its node the answer is false, so walls are then taken from the front.
  const engine::Node* n = chara ? chara->node() : nullptr;
  return n && R::CheckPlaneHalfLineHit(hit.point, hit.normal, n->Position(), kBehind);
}

// Lower ranks sort first. Ground, far end, walls, pigment and CHAR_POS share rank 3, so among them
// only depth decides.
int Rank(T t) {
  switch (t) {
    case T::TCH_EV_OBJECT: return 0;
    case T::OBJECT: return 1;
    case T::REQ_MOV_AT: return 2;
    default: return 3;
  }
}

bool IsAny(T t, std::initializer_list<T> kinds) { return std::find(kinds.begin(), kinds.end(), t) != kinds.end(); }
}  // namespace

// --- the record ---

P::MoveAtPosI(Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj) : m_vPos(vPos), m_eType(type), m_pObj(obj) {}

P::MoveAtPosI(Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj, const p3::RayHit3D& hit)
    : m_vPos(vPos), m_eType(type), m_pObj(obj), m_stHit(hit) {}

// Overwrites the record in place, so every holder of its shared pointer sees the new target.
void P::Set(Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj, const p3::RayHit3D& hit) {
  m_vPos = vPos;
  m_eType = type;
  m_pObj = obj;
  m_stHit = hit;
}

// Kind outweighs depth: an OBJECT at z 5 comes before a GROUND at z 1, because rank 1 beats rank
// 3. Within one rank the smaller z wins, which is the end the touch ray starts from. Both pointers
// are dereferenced, so the list must hold no null.
bool P::Comparer::operator()(const std::shared_ptr<MoveAtPosI>& a, const std::shared_ptr<MoveAtPosI>& b) const {
  const int ra = Rank(a->m_eType), rb = Rank(b->m_eType);
  if (ra != rb) return ra < rb;
  return a->m_vPos.z < b->m_vPos.z;
}

// --- the list ---

void R::Reset() {
  m_aryMoveAtPosList.clear();
  m_bIsUseNav = false;
  m_bIsNeedTarget = false;
}

void R::AddMoveAtPosI(Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj) {
  m_aryMoveAtPosList.push_back(std::make_shared<MoveAtPosI>(vPos, type, obj));
}

void R::AddMoveAtPosI(Vec3 vPos, eMOVE_AT_POS_TYPE type, engine::Node* obj, const p3::RayHit3D& hit) {
  m_aryMoveAtPosList.push_back(std::make_shared<MoveAtPosI>(vPos, type, obj, hit));
}

// The zero position carries no meaning here. The kind CHAR_POS marks the stop, and GetMoveAtPosI
// leaves its position as it is.
void R::ReqStop() { AddMoveAtPosI(Vec3(0.0f), T::CHAR_POS, nullptr); }

bool R::IsExistMoveAtPosI(eMOVE_AT_POS_TYPE type) const {
  return std::any_of(m_aryMoveAtPosList.begin(), m_aryMoveAtPosList.end(),
                     [type](const MoveAtPosPtr& m) { return m->m_eType == type; });
}

void R::DeleteMoveAtPosI(eMOVE_AT_POS_TYPE type) {
  std::erase_if(m_aryMoveAtPosList, [type](const MoveAtPosPtr& m) { return m->m_eType == type; });
}

// --- what the touch ray meets ---

void R::ReqMoveAtScrnPos(const scr_03_92_FieldCharaCtrl* pCharCtrl, engine::Vec2 vTouchPosScrn, bool bChkAll) {
  const engine::render::Camera* cam = engine::render::Camera::Main();
  // With no main camera nothing is added and the list stays as it was.
  if (!cam) return;
  const Vec3 w = cam->ToWorld(Vec3(vTouchPosScrn.x, vTouchPosScrn.y, 0.0f));
  // Only x and y of the world point are used. The ray runs parallel to z from -100 towards +z, so
  // it collects hits at different depths in one column.
  const std::vector<p3::RayHit3D> hits = p3::CastRayAll(Vec3(w.x, w.y, -kRayStartZ), Vec3(0.0f, 0.0f, 1.0f));
  for (const p3::RayHit3D& hit : hits) {
    engine::Node* obj = hit.node.Get();
    // Pulled 0.1 back towards the ray's start, so a hit at z 2.0 gives a target at z 1.9, just in
    // front of the surface.
    const Vec3 front{hit.point.x, hit.point.y, hit.point.z - kNudge};
    if (hit.tag == "Field_Ground") {
      // Ground keeps the exact hit point and records no node.
      AddMoveAtPosI(hit.point, T::GROUND, nullptr, hit);
    } else if (hit.tag == "Field_FarEnd") {
      AddMoveAtPosI(front, T::FAR_END, obj, hit);
    } else if (!bChkAll) {
      // Without bChkAll only ground and far end count; the branches below are skipped.
      continue;
    } else if (hit.tag == "Field_Wall" || hit.tag == "Field_WallNotOver") {
      const bool notOver = hit.tag == "Field_WallNotOver";
      if (IsBehind(pCharCtrl, hit)) {
        // The wall's back face: the same column cast from behind, on this wall only.
        for (const p3::RayHit3D& back : p3::CastRayAll(Vec3(w.x, w.y, kRayStartZ), Vec3(0.0f, 0.0f, -1.0f))) {
          // The reverse ray meets everything in the column, so hits on other nodes are passed
          // over. If it misses this wall, the wall adds no candidate.
          if (back.node != hit.node) continue;
          // Behind the wall the nudge goes the other way, towards +z.
          AddMoveAtPosI({back.point.x, back.point.y, back.point.z + kNudge},
                        notOver ? T::WALL_NOTOVER_BACK : T::WALL_BACK, obj, back);
        }
      } else {
        AddMoveAtPosI(front, notOver ? T::WALL_NOTOVER_FRONT : T::WALL_FRONT, obj, hit);
      }
    } else if (hit.tag == "Field_Pigment") {
      AddMoveAtPosI(front, T::PIGMENT, obj, hit);
    } else if (hit.tag == "Field_TouchObejct") {
      AddMoveAtPosI(front, T::OBJECT, obj, hit);
    }
  }
}

// Solves for the distance t along the line at which it meets the plane. The normal stands in both
// numerator and divisor, so flipping it changes nothing. Wall at z 2 with normal (0,0,-1), start
// at z 5, direction -z: d is 1, t is -2 + 5 = 3, so it hits. From z 1, t is -1 and it does not.
bool R::CheckPlaneHalfLineHit(Vec3 vPointOnPlane, Vec3 vPlaneNormal, Vec3 vLineStartPoint, Vec3 vLineDir) {
  const float d = engine::Dot(vPlaneNormal, vLineDir);
  // A line parallel to the plane counts as no hit, which also avoids the division by zero.
  if (d == 0.0f) return false;
  const float t = (engine::Dot(vPlaneNormal, vPointOnPlane) - engine::Dot(vPlaneNormal, vLineStartPoint)) / d;
  // The squared length is positive here, so only the sign of t matters. A start lying on the plane
  // gives 0 and counts as no hit.
  return t * engine::SqrLength(vLineDir) > 0.0f;
}

Vec3 R::GetMoveAtOnGround(Vec3 vPos) {
  // The cast starts 10 above the point, so ground somewhat higher than the point is found too.
  // With no ground below the start, the point comes back unchanged.
  const auto hit = p3::CastRayFirstTagged(vPos + Vec3(0.0f, kGroundProbe, 0.0f), Vec3(0.0f, -1.0f, 0.0f), "Field_Ground");
  return hit ? hit->point : vPos;
}

// --- the choice ---

R::MoveAtPosPtr R::GetMoveAtPosI(scr_03_91_FieldManagerCtrl* pFieldMngCtrl) {
  auto& list = m_aryMoveAtPosList;
  if (list.empty()) return nullptr;
  // The stable sort keeps the order of adding for records with equal rank and depth.
  std::stable_sort(list.begin(), list.end(), MoveAtPosI::Comparer{});

  using Policy = scr_03_91_FieldManagerCtrl::eOBJECT_TOUCH_TYPE;
  const Policy policy = pFieldMngCtrl ? pFieldMngCtrl->m_eObjectTchType : Policy::ObjectTch_MOVE;
  scr_03_92_FieldCharaCtrl* chara = pFieldMngCtrl ? pFieldMngCtrl->m_pCharCtrl.Get() : nullptr;
  // Without a hub or touch manager the touch counts as held for 0 seconds.
  const float held = pFieldMngCtrl && pFieldMngCtrl->m_pTchMngCtrl ? pFieldMngCtrl->m_pTchMngCtrl->m_fSwipeSec : 0.0f;
  if (policy == Policy::ObjectTch_ChkAndMove) {
    const T first = list.front()->m_eType;
    // A touch shorter than m_fChkObjTchSec whose best candidate is an object kind only checks the
    // object. The whole list gives way to one CHAR_POS record, which passes the later filters
    // untouched and is returned as the stop.
    if (held < m_fChkObjTchSec && IsAny(first, {T::OBJECT, T::TCH_EV_OBJECT, T::REQ_MOV_AT})) {
      if (first == T::OBJECT && chara) chara->iAnimPrm_ActMotID = 1;
      Reset();
      ReqStop();
    }
  } else if (policy == Policy::ObjectTch_NONE) {
    std::erase_if(list, [](const MoveAtPosPtr& m) { return IsAny(m->m_eType, {T::TCH_EV_OBJECT, T::OBJECT, T::REQ_MOV_AT}); });
  }
  if (list.empty()) return nullptr;

  if (m_bIsTouchMove) {
    // A touch move may still head for objects but drops not-over walls; otherwise the object kinds
    // go. What is left then all has rank 3 and is ordered by z alone, which PruneWalls relies on.
    std::erase_if(list, [](const MoveAtPosPtr& m) { return IsAny(m->m_eType, {T::WALL_NOTOVER_BACK, T::WALL_NOTOVER_FRONT}); });
  } else {
    std::erase_if(list, [](const MoveAtPosPtr& m) { return IsAny(m->m_eType, {T::TCH_EV_OBJECT, T::OBJECT, T::REQ_MOV_AT}); });
  }
  if (list.empty()) return nullptr;

  if (!m_bIsTouchMove) {
    // The pruning comes first, so the casts in StopAtNotOverWalls are made only for surviving
    // targets. Neither step empties the list.
    PruneWalls();
    StopAtNotOverWalls(chara);
  }

  MoveAtPosI& first = *list.front();
  if (IsAny(first.m_eType, {T::FAR_END, T::WALL_FRONT, T::WALL_BACK, T::PIGMENT, T::OBJECT, T::TCH_EV_OBJECT,
                            T::WALL_NOTOVER_FRONT, T::WALL_NOTOVER_BACK, T::REQ_MOV_AT})) {
    // Wall and object hits can lie at any height, so they are dropped to the ground. GROUND is
    // there already.
    first.m_vPos = GetMoveAtOnGround(first.m_vPos);
  }
  return list.front();
}

void R::PruneWalls() {
  auto& list = m_aryMoveAtPosList;
  const auto lastOf = [&](std::initializer_list<T> kinds) {
    for (size_t i = list.size(); i-- > 0;) {
      if (IsAny(list[i]->m_eType, kinds)) return static_cast<std::ptrdiff_t>(i);
    }
    return std::ptrdiff_t{-1};
  };
  // Back faces take precedence over front faces. With WALL_FRONT at 1.9, WALL_BACK at 4.1 and
  // GROUND at 6, back is 1: the front wall goes first, then the back wall, because ground remains,
  // and GROUND is left.
  if (const std::ptrdiff_t back = lastOf({T::WALL_BACK, T::WALL_NOTOVER_BACK}); back >= 0) {
    list.erase(list.begin(), list.begin() + back);
    if (std::any_of(list.begin(), list.end(), [](const MoveAtPosPtr& m) { return m->m_eType == T::GROUND; })) {
      list.erase(list.begin());  // the ground behind the wall is chosen
    }
  } else if (const std::ptrdiff_t front = lastOf({T::WALL_FRONT, T::WALL_NOTOVER_FRONT}); front >= 0) {
    // Everything deeper than the farthest front face is dropped, while the wall itself stays.
    list.erase(list.begin() + front + 1, list.end());
  }
}

void R::StopAtNotOverWalls(const scr_03_92_FieldCharaCtrl* pCharCtrl) {
  const engine::Node* charNode = pCharCtrl ? pCharCtrl->node() : nullptr;
  if (!charNode) return;
  const Vec3 from = charNode->Position();
  for (const MoveAtPosPtr& m : m_aryMoveAtPosList) {
    if (!IsAny(m->m_eType, {T::GROUND, T::FAR_END, T::PIGMENT})) continue;
    const Vec3 v = m->m_vPos - from;
    const float len = engine::Length(v);
    // A target at the character's own position has no direction, and dividing by the length would
    // fail.
    if (len <= 0.0f) continue;
    // The cast covers just the way from the character to the target, so a wall beyond the target
    // does not stop it.
    if (const auto hit = p3::CastRayFirstTagged(from, v / len, "Field_WallNotOver", len)) {
      if (IsBehind(pCharCtrl, *hit)) {
        // The record becomes the wall's own target but keeps its place in the list, as no new sort
        // follows.
        m->Set(hit->point - v * kNudge, T::WALL_NOTOVER_BACK, hit->node.Get(), *hit);
      } else {
        m->Set({hit->point.x, hit->point.y, hit->point.z - kNudge}, T::WALL_NOTOVER_FRONT, hit->node.Get(), *hit);
      }
    }
  }
}
