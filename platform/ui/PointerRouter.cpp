/*
 * Turns a screen position into a list of hits in which order alone says what is in front. No final
 * sort takes place, so the sequence in which HitAll calls the helpers decides the result. It takes
 * the drawing units without a view camera first, then visits the cameras and appends the units, 2D
 * colliders and 3D colliders of each. The helpers share one output vector and only append to it,
 * each in its own front-to-back order. HitFirst takes the head of the same list.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/World2D.h"
#include "platform/physics3d/World3D.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderView.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

namespace {

// A null node counts as layer 0. The range is checked before the shift, because shifting a 32-bit
// mask by 32 or more is undefined. Layer 5 passes with mask 0x20, since 0x20 >> 5 is 1.
bool InLayers(const Node* n, uint32_t mask) {
  int layer = n ? n->Layer() : 0;
  return layer >= 0 && layer < 32 && ((mask >> unsigned(layer)) & 1u) != 0;
}

// Sorting order of the renderer drawing a 2D collider's node (0 without one).
int RendererOrder(const Node* n) {
  auto* v = n->Get<render::RenderView>();
  return v ? v->SortingOrder() : 0;
}

void Hits2D(render::Camera& cam, Vec2 screen, std::vector<PointerHit>& out) {
  auto* world = Engine::Current().FindSystem<physics2d::World2D>();
  if (!world) return;
  render::Ray ray = cam.ScreenRay(screen);
  // A ray nearly parallel to the z = 0 plane has no usable crossing point, and the division below
  // would give huge or infinite coordinates.
  if (std::fabs(ray.direction.z) < 1e-6f) return;
  // The pointer's point in the z = 0 plane (for a camera facing +z, the ray's x, y).
  Vec3 p = ray.At(-ray.origin.z / ray.direction.z);
  struct Found {
    PointerHit hit;
    int order;
    float z;
  };
  std::vector<Found> found;
  for (auto& ref : world->PointOverlap({p.x, p.y})) {
    physics2d::Collider2D* c = ref.Get();
    Node* n = c ? c->node() : nullptr;
    // The overlap query takes no mask, so layers are filtered here, while Hits3D hands its mask to
    // the cast.
    if (!n || !InLayers(n, cam.RaycastMask())) continue;
    Found f;
    f.hit.node = n;
    f.hit.worldPoint = {p.x, p.y, n->Position().z};
    f.hit.distance = Distance(ray.origin, f.hit.worldPoint);
    f.hit.screenPosition = screen;
    f.hit.source = HitSource::Collider2D;
    f.hit.camera = &cam;
    f.order = RendererOrder(n);
    f.z = n->Position().z;
    found.push_back(f);
  }
  // Creation order is kept among equals.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    if (a.order != b.order) return a.order > b.order;
    return a.z < b.z;
  });
  for (auto& f : found) out.push_back(f.hit);
}

void Hits3D(render::Camera& cam, Vec2 screen, std::vector<PointerHit>& out) {
  auto* world = Engine::Current().FindSystem<physics3d::World3D>();
  if (!world) return;
  render::Ray ray = cam.ScreenRay(screen);
  float reach = cam.Far() - cam.Near();
  // Hits are appended in the order the cast returns them, so front-to-back order here rests on
  // CastRayAll.
  for (auto& h : world->CastRayAll(ray.origin, ray.direction, reach, cam.RaycastMask())) {
    if (!h.node) continue;
    PointerHit hit;
    hit.node = h.node;
    hit.worldPoint = h.point;
    hit.distance = h.distance;
    hit.screenPosition = screen;
    hit.source = HitSource::Collider3D;
    hit.camera = &cam;
    out.push_back(hit);
  }
}

}  // namespace

void PointerRouter::HitUnit(const Canvas& unit, Vec2 screen, std::vector<PointerHit>& out) {
  UnitWalk walk;
  WalkUnit(unit, walk);
  // Walked backwards so that the entry drawn last is appended first.
  for (auto it = walk.entries.rbegin(); it != walk.entries.rend(); ++it) {
    Graphic* g = it->graphic;
    if (!g->HitTarget() || !it->blocksHits) continue;
    // A negative index means the entry has no clip. The test is in screen coordinates with edges
    // included: a clip at x 100 with width 50 accepts 100 to 150.
    if (it->ctx.clip >= 0) {
      const Rect& c = walk.clips[size_t(it->ctx.clip)];
      if (screen.x < c.x || screen.x > c.x + c.width || screen.y < c.y || screen.y > c.y + c.height) continue;
    }
    Vec2 local;
    PointerHit hit;
    // Besides the local point, this fills the hit's world point and distance. A failed entry
    // leaves nothing behind, as the hit is appended only at the end.
    if (!g->ScreenToLocal(walk.map, screen, local, hit.worldPoint, hit.distance)) continue;
    if (!g->ContainsLocal(local)) continue;
    hit.node = g->node();
    hit.screenPosition = screen;
    hit.source = HitSource::Ui;
    hit.canvas = &unit;
    hit.camera = walk.map.camera;
    out.push_back(hit);
  }
}

std::vector<PointerHit> PointerRouter::HitAll(Vec2 screen) {
  std::vector<PointerHit> out;
  std::vector<Canvas*> units = UiSystem::Current().DrawUnits();
  for (auto it = units.rbegin(); it != units.rend(); ++it) {
    if (!(*it)->ViewCamera()) HitUnit(**it, screen, out);
  }
  // Cameras drawn later are in front: descending depth, later in find order first.
  std::vector<render::Camera*> cams = render::Camera::All();
  // Reversing before a stable sort settles ties: cameras A, B, C with depths 0, 1, 1 end up as C,
  // B, A.
  std::reverse(cams.begin(), cams.end());
  std::stable_sort(cams.begin(), cams.end(),
                   [](const render::Camera* a, const render::Camera* b) { return a->Depth() > b->Depth(); });
  for (render::Camera* cam : cams) {
    if (cam->RenderTarget()) continue;  // draws into a texture, not onto the screen
    Rect px = cam->PixelRect();
    if (screen.x < px.x || screen.x > px.x + px.width || screen.y < px.y || screen.y > px.y + px.height) continue;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
      if ((*it)->ViewCamera() == cam) HitUnit(**it, screen, out);
    }
    if (cam->Raycasts2D()) Hits2D(*cam, screen, out);
    if (cam->Raycasts3D()) Hits3D(*cam, screen, out);
  }
  return out;
}

PointerHit PointerRouter::HitFirst(Vec2 screen) {
  // The whole list is built even for one hit, so a caller needing both should call HitAll once.
  auto all = HitAll(screen);
  return all.empty() ? PointerHit{} : all.front();
}

}  // namespace engine::ui
