#pragma once
// What cameras draw in the world: sprite views and mesh stand-ins derive from this.
// Drawing order per camera: sorting order (lower first), then back to front by the
// view distance of the bounds centre, ties in hierarchy pre-order.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"
#include "platform/render/Material.h"

namespace engine::render {

class Camera;
class Painter;

// One camera's projection while it draws.
struct CameraFrame {
  const Camera* camera = nullptr;
  Mat4 view{1.0f};
  Mat4 viewProjection{1.0f};
  Rect pixelRect;

  static CameraFrame Of(const Camera& c);
  // Target pixels of a world point; false when it lies behind the camera.
  bool Project(Vec3 world, Vec2& out) const;
};

class RenderView : public Component {
 public:
  RenderView() = default;
  // A copy shares the original's materials; reading one gives the copy its own.
  RenderView(const RenderView& o);
  RenderView& operator=(const RenderView&) = delete;

  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  // The first material, this view's own copy: the first read copies a shared one.
  std::shared_ptr<Material> GetMaterial();
  // The first material without copying (null when there is none).
  std::shared_ptr<Material> SharedMaterial() const;
  // Used as given, shared with whoever else holds it.
  void SetMaterial(std::shared_ptr<Material> m);
  std::vector<std::shared_ptr<Material>> GetMaterials();  // own copies, as GetMaterial
  const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return m_materials; }
  void SetMaterials(std::vector<std::shared_ptr<Material>> ms);

  virtual Box3 WorldBounds() const = 0;
  virtual void Draw(Painter& painter, const CameraFrame& frame) = 0;
  // Enabled on an active node.
  bool Visible() const { return IsEnabledInTree(); }

 protected:
  const Material* DrawMaterial() const { return m_materials.empty() ? nullptr : m_materials.front().get(); }

 private:
  std::shared_ptr<Material> Own(size_t i);

  int m_sortingOrder = 0;
  std::vector<std::shared_ptr<Material>> m_materials;
  std::vector<bool> m_owned;
};

}  // namespace engine::render
