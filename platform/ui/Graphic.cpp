/*
 * Turns a node's rect into screen-space quads, and screen positions back into points on that rect.
 * Both directions go through a ScreenMap. Drawing takes local corners through the node's world
 * matrix and the map into a DrawItem; hit testing sends a ray through the inverse matrix to a
 * local point, which ContainsLocal can then judge. A node or layout that is absent yields no quad
 * and no hit.
 */
#include "platform/ui/Graphic.h"

#include <cmath>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"

namespace engine::ui {

Vec2 ScreenMap::ToScreen(Vec3 world) const {
  if (!camera) return {world.x, world.y};
  Vec3 s = camera->ToScreen(world);
  return {s.x, s.y};
}

void ScreenMap::Ray(Vec2 screen, Vec3& origin, Vec3& direction) const {
  if (!camera) {
    origin = {screen.x, screen.y, 0.0f};
    direction = {0.0f, 0.0f, 1.0f};
    return;
  }
  render::Ray r = camera->ScreenRay(screen);
  origin = r.origin;
  direction = r.direction;
}

ScreenMap ScreenMapOf(const Canvas& c) { return ScreenMap{c.ViewCamera()}; }

// The state tint, own-material flag and kept layout are left at their defaults, so a copy starts
// untinted and its first GetMaterial makes a separate material.
Graphic::Graphic(const Graphic& o)
    : Component(o), m_color(o.m_color), m_hitTarget(o.m_hitTarget), m_material(o.m_material) {}

void Graphic::SetMaterial(std::shared_ptr<render::Material> m) {
  m_material = std::move(m);
  m_ownMaterial = false;
}

std::shared_ptr<render::Material> Graphic::GetMaterial() {
  // The flag limits this to one copy, so later calls return the same object and edits to it last
  // until SetMaterial clears the flag.
  if (m_material && !m_ownMaterial) {
    m_material = m_material->Copy();
    m_ownMaterial = true;
  }
  return m_material;
}

RectLayout* Graphic::Layout() const {
  return m_foundLayout.Get([this] { return Get<RectLayout>(); });
}

bool Graphic::ContainsLocal(Vec2 p) const {
  auto* l = Layout();
  if (!l) return false;
  Rect r = l->LocalRect();
  return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

bool Graphic::ScreenToLocal(const ScreenMap& map, Vec2 screen, Vec2& local, Vec3& world, float& distance) const {
  Node* n = node();
  if (!n) return false;
  Vec3 origin, dir;
  map.Ray(screen, origin, dir);
  // Into the node's space, where its rect lies in the z = 0 plane.
  glm::mat4 inv = n->WorldToLocal();
  Vec3 o = Vec3(inv * Vec4(origin, 1.0f));
  // With w = 0 the direction ignores the node's translation; it is not normalised again, so t
  // means the same in local and world space.
  Vec3 d = Vec3(inv * Vec4(dir, 0.0f));
  // A ray parallel to the rect's plane has no single crossing point, and the division below would
  // blow up.
  if (std::fabs(d.z) < 1e-12f) return false;
  // Solves o.z + t * d.z = 0: o.z = -10 and d.z = 2 give t = 5.
  float t = -o.z / d.z;
  // An overlay ray is the screen's projection line, so either side counts.
  if (t < 0.0f && map.camera) return false;
  Vec3 p = o + d * t;
  local = {p.x, p.y};
  world = n->TransformPoint(Vec3(p.x, p.y, 0.0f));
  // Overlay hits lie on the screen itself.
  distance = map.camera ? Distance(origin, world) : 0.0f;
  return true;
}

std::array<Vec2, 4> Graphic::ScreenCorners(const ScreenMap& map) const {
  std::array<Vec2, 4> out{};
  auto* l = Layout();
  Node* n = node();
  if (!l || !n) return out;
  auto c = l->LocalCorners();
  for (int i = 0; i < 4; ++i) out[i] = map.ToScreen(n->TransformPoint(c[i]));
  return out;
}

void Graphic::EmitQuad(DrawList& out, const EmitContext& ctx, const Rect& r, const render::Texture* t,
                       const Rect& uv, Color tint, const render::Material* m) const {
  Node* n = node();
  if (!n) return;
  const Vec3 local[4] = {{r.x, r.y, 0.0f},
                         {r.x, r.y + r.height, 0.0f},
                         {r.x + r.width, r.y + r.height, 0.0f},
                         {r.x + r.width, r.y, 0.0f}};
  DrawItem& item = out.items.emplace_back();
  item.kind = DrawKind::Quad;
  const glm::mat4& m2w = n->LocalToWorld();
  for (int i = 0; i < 4; ++i) item.corners[i] = ctx.map.ToScreen(Vec3(m2w * Vec4(local[i], 1.0f)));
  item.uv = uv;
  item.texture = t;
  item.material = m;
  item.tint = tint * m_stateTint;
  // Group alpha scales only opacity: a tinted alpha of 0.8 under groups at 0.5 is drawn at 0.4.
  item.tint.a *= ctx.alpha;
  item.clip = ctx.clip;
  item.source = n;
}

}  // namespace engine::ui
