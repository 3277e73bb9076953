#pragma once
// The base of everything a canvas draws and hits: a colour, a hit-target switch and the
// node's rect. Derived widgets add their drawing through Emit.
#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/KeptFound.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/ui/DrawList.h"

namespace engine::render {
class Camera;
class Material;
}  // namespace engine::render

namespace engine::ui {

class RectLayout;
class Canvas;

// Maps world points of a canvas to screen pixels and screen pixels to rays.
struct ScreenMap {
  render::Camera* camera = nullptr;  // null: overlay, world units are pixels

  Vec2 ToScreen(Vec3 world) const;
  // Origin and unit direction of the pointer ray; an overlay ray runs along +z.
  void Ray(Vec2 screen, Vec3& origin, Vec3& direction) const;
};
ScreenMap ScreenMapOf(const Canvas& c);

// What the walk over a canvas hands each graphic.
struct EmitContext {
  ScreenMap map;
  float alpha = 1.0f;  // groups above
  int clip = -1;
  bool interactable = true;
};

class Graphic : public Component {
 public:
  Graphic() = default;
  // A copy shares the material until it reads its own.
  Graphic(const Graphic& o);
  Graphic& operator=(const Graphic&) = delete;

  Color GetColor() const { return m_color; }
  void SetColor(Color c) { m_color = c; }
  // Keeps the colour's RGB.
  void SetAlpha(float a) { m_color.a = a; }
  bool HitTarget() const { return m_hitTarget; }
  void SetHitTarget(bool on) { m_hitTarget = on; }

  // The widget state's tint (pressed, disabled) over the colour; set by selectables.
  Color StateTint() const { return m_stateTint; }
  void SetStateTint(Color c) { m_stateTint = c; }

  // Material: the shared one, or (GetMaterial) this graphic's own copy made on first read.
  const std::shared_ptr<render::Material>& SharedMaterial() const { return m_material; }
  void SetMaterial(std::shared_ptr<render::Material> m);
  std::shared_ptr<render::Material> GetMaterial();

  RectLayout* Layout() const;
  // The point in the node's rect plane (local units) under the screen position.
  bool ScreenToLocal(const ScreenMap& map, Vec2 screen, Vec2& local, Vec3& world, float& distance) const;
  // Whether a local point counts as inside (the rect, closed edges).
  virtual bool ContainsLocal(Vec2 local) const;

  // Adds this graphic's items to the list.
  virtual void Emit(DrawList& out, const EmitContext& ctx) const = 0;

 protected:
  // The node's rect corners in screen pixels (bottom-left, top-left, top-right, bottom-right).
  std::array<Vec2, 4> ScreenCorners(const ScreenMap& map) const;
  // A quad of a local sub-rect.
  void EmitQuad(DrawList& out, const EmitContext& ctx, const Rect& local, const render::Texture* t, const Rect& uv,
                Color tint, const render::Material* m) const;

 private:
  Color m_color = Color::White;
  Color m_stateTint = Color::White;
  bool m_hitTarget = true;
  std::shared_ptr<render::Material> m_material;
  bool m_ownMaterial = false;
  // The node's rect layout (drawing asks every frame).
  mutable KeptFound<RectLayout*> m_foundLayout;
};

}  // namespace engine::ui
