// What the view shows: in-view tests on the main camera's clip space (orthographic, so no
// perspective division), bringing an object into view, and screen and world points.
#include <glm/vec4.hpp>

#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/KeptMainCamera.h"
#include "platform/render/MeshView.h"
#include "platform/render/SpriteView.h"

using Cam = scr_03_93_FieldCameraCtrl;
using engine::Vec3;

namespace {

constexpr int kDrawObjPasses = 3;
constexpr int kDrawObjMovesPerPass = 100;
constexpr float kDrawObjStep = 0.1f;

// The main camera's projection times view, made again only when the camera, its settings,
// its node's transform or its target size changed: the follow check asks every frame.
const engine::Mat4& ViewProjection(const engine::render::Camera& cam) {
  struct Kept {
    const engine::render::Camera* camera = nullptr;
    uint64_t settings = 0;
    const engine::Node* node = nullptr;
    uint64_t moves = 0;
    engine::Vec2 target{0.0f};
    engine::Mat4 pv{1.0f};
  };
  // One slot is enough because only the main camera is passed in. The returned reference points
  // into it, so its contents change when a later call rebuilds the matrix.
  static Kept kept;
  const engine::Node* n = cam.node();
  const uint64_t moves = n ? n->TransformVersion() : 0;
  const engine::Vec2 target = cam.TargetSize();
  if (kept.camera != &cam || kept.settings != cam.SettingsVersion() || kept.node != n || kept.moves != moves ||
      kept.target != target) {
    kept = {&cam, cam.SettingsVersion(), n, moves, target, cam.Projection() * cam.View()};
  }
  return kept.pv;
}

// Clip coordinates of the bounds' two corners, centred on p; false without a main camera.
bool ClipCorners(Vec3 p, float w, float h, glm::vec4& lo, glm::vec4& hi) {
  static engine::render::KeptMainCamera kept;  // the follow check asks every frame
  const engine::render::Camera* cam = kept.Get();
  if (!cam) return false;
  const engine::Mat4& pv = ViewProjection(*cam);
  // As long as the view has no roll, lo is the lower left corner and hi the upper right, which the
  // in-view tests rely on.
  lo = pv * glm::vec4(p.x - w / 2.0f, p.y - h / 2.0f, p.z, 1.0f);
  hi = pv * glm::vec4(p.x + w / 2.0f, p.y + h / 2.0f, p.z, 1.0f);
  return true;
}

// Only the size comes from the bounds; callers centre it on the node's position. Zero size, for a
// null object or one with no sprite, makes the tests check a single point.
engine::Vec2 SpriteSize(const engine::Node* obj) {
  const auto* v = obj ? obj->Get<engine::render::SpriteView>() : nullptr;
  if (!v) return engine::Vec2(0.0f);
  const Vec3 s = v->WorldBounds().Size();
  return {s.x, s.y};
}

engine::Vec2 ModelSize(const engine::Node* obj) {
  const auto* v = obj ? obj->Get<engine::render::MeshView>() : nullptr;
  if (!v) return engine::Vec2(0.0f);
  const Vec3 s = v->WorldBounds().Size();
  return {s.x, s.y};
}

engine::Vec2 Collider2DSize(const engine::Node* obj) {
  if (!obj) return engine::Vec2(0.0f);
  // A box wins over a circle when a node has both.
  if (const auto* box = obj->Get<engine::physics2d::BoxCollider2D>()) {
    const Vec3 s = box->Bounds().Size();
    return {s.x, s.y};
  }
  if (const auto* circle = obj->Get<engine::physics2d::CircleCollider2D>()) return engine::Vec2(2.0f * circle->Radius());
  return engine::Vec2(0.0f);
}

// A null object is thus tested as a point at the world origin, not rejected.
Vec3 PosOf(const engine::Node* obj) { return obj ? obj->Position() : Vec3(0.0f); }

}  // namespace

bool Cam::CheckIsAllInCamera(Vec3 vPos, float w, float h) {
  glm::vec4 lo, hi;
  if (!ClipCorners(vPos, w, h, lo, hi)) return false;
  return lo.x >= -1.0f && lo.y >= -1.0f && hi.x <= 1.0f && hi.y <= 1.0f;
}

bool Cam::CheckIsInCamera(Vec3 vPos, float w, float h, float fMaxY) {
  glm::vec4 lo, hi;
  if (!ClipCorners(vPos, w, h, lo, hi)) return false;
  // Rejects only bounds wholly beyond one side, so touching an edge counts as in view. fMaxY is a
  // clip height: 0.5 also rules out things lying entirely in the top quarter of the view.
  return !(lo.x > 1.0f || hi.x < -1.0f || hi.y < -1.0f || lo.y > fMaxY);
}

bool Cam::CheckIsAllInCamera_Sprite(const engine::Node* obj) {
  const engine::Vec2 s = SpriteSize(obj);
  return CheckIsAllInCamera(PosOf(obj), s.x, s.y);
}

bool Cam::CheckIsAllInCamera_Model(const engine::Node* obj) {
  const engine::Vec2 s = ModelSize(obj);
  return CheckIsAllInCamera(PosOf(obj), s.x, s.y);
}

bool Cam::CheckIsAllInCamera_Collider2D(const engine::Node* obj) {
  const engine::Vec2 s = Collider2DSize(obj);
  return CheckIsAllInCamera(PosOf(obj), s.x, s.y);
}

bool Cam::CheckIsInCamera_Sprite(const engine::Node* obj, float fMaxY) {
  const engine::Vec2 s = SpriteSize(obj);
  return CheckIsInCamera(PosOf(obj), s.x, s.y, fMaxY);
}

bool Cam::CheckIsInCamera_Collider2D(const engine::Node* obj, float fMaxY) {
  const engine::Vec2 s = Collider2DSize(obj);
  return CheckIsInCamera(PosOf(obj), s.x, s.y, fMaxY);
}

bool Cam::IsObjAllInView(const engine::Node* obj, eBOUNDS_TYPE type) const {
  return type == eBOUNDS_TYPE::SPRITE ? CheckIsAllInCamera_Sprite(obj) : CheckIsAllInCamera_Collider2D(obj);
}

void Cam::ReqDrawObj_Sprite(engine::Node* obj, bool bComp) { ReqDrawObj(obj, eBOUNDS_TYPE::SPRITE, bComp); }

void Cam::ReqDrawObj_Collider2D(engine::Node* obj) { ReqDrawObj(obj, eBOUNDS_TYPE::COLLIDER_2D, false); }

// Finds the target by trial: steps the camera node towards the object until the in-view test
// passes, takes that position as the lerp's end, then returns the node to the start or, with
// bComp, leaves it at the target. Needs m_pReqObjDrawI to exist; a null object leaves the mode as
// it was.
void Cam::ReqDrawObj(engine::Node* obj, eBOUNDS_TYPE boundsType, bool bComp) {
  if (!obj || !node()) return;
  const Vec3 start = node()->Position();
  const Vec3 o = obj->Position();
  const Vec3 dir = engine::Normalized(Vec3(o.x - start.x, o.y - start.y, 0.0f));
  // The camera itself moves while probing; the in-view tests read its view.
  float step = kDrawObjStep;
  // Steps are 0.1, 0.05 and 0.025. If 2.33 units are needed, the first pass stops at 2.4 and backs
  // out to 2.3, the second stops at 2.35 and backs out to 2.3, and the third stays at 2.35. The
  // move cap ends a pass when the object cannot fit the view.
  for (int pass = 0; pass < kDrawObjPasses; ++pass) {
    for (int moves = 0; moves < kDrawObjMovesPerPass && !IsObjAllInView(obj, boundsType); ++moves) {
      node()->SetPosition(node()->Position() + dir * step);
    }
    // Back out so the next, finer pass approaches again; the last pass keeps the view
    // that shows the whole object.
    if (pass + 1 < kDrawObjPasses) node()->SetPosition(node()->Position() - dir * step);
    step *= 0.5f;
  }
  m_pReqObjDrawI->m_pTargetObject = obj;
  m_pReqObjDrawI->m_eBoundsType = boundsType;
  LerpMoveI& lerp = *m_pReqObjDrawI->m_pLerpMoveI;
  // The limit is applied after the search, so where it shifts the target the object may not end up
  // wholly in view.
  lerp.Set(start, CheckPositionLimit(node()->Position()), REQ_OBJ_DRAW_LERP_TIME, eLERP_TYPE::TESSEL_SLERP);
  if (bComp) {
    // The time lies beyond the 0.2 duration and the lerp is marked arrived, so later updates
    // return the target instead of gliding.
    lerp.m_fLearpTime = 1.0f;
    lerp.m_bIsArrive = true;
    node()->SetPosition(lerp.m_vAftPos);
  } else {
    // Undoes the probing; the glide starts from here with the lerp's first update.
    node()->SetPosition(start);
  }
  m_eMode = MODE::REQ_DRAW_OBJ;
}

// Also true before any request, since a new lerp starts out as arrived.
bool Cam::IsReqObjDrawArrived() const { return m_pReqObjDrawI && m_pReqObjDrawI->m_pLerpMoveI->m_bIsArrive; }

engine::Vec2 Cam::GetScrnPos(Vec3 vWorldPos) const {
  // Uses this component's own camera, while the in-view tests use the main camera. With no camera
  // the zero result looks the same as a real bottom-left point.
  const engine::render::Camera* cam = m_pCamera ? m_pCamera.Get() : Get<engine::render::Camera>();
  if (!cam) return engine::Vec2(0.0f);
  const Vec3 s = cam->ToScreen(vWorldPos);
  return {s.x, s.y};
}

engine::Vec3 Cam::GetWorldPos(engine::Vec2 vScrnPos) const {
  const engine::render::Camera* cam = m_pCamera ? m_pCamera.Get() : Get<engine::render::Camera>();
  if (!cam) return Vec3(0.0f);
  return cam->ToWorld(Vec3(vScrnPos.x, vScrnPos.y, 0.0f));
}
