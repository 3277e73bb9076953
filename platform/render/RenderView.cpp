/*
 * Projects world points into a camera's viewport and hands out a view's materials, copying shared
 * ones on first read. CameraFrame::Of takes the camera's matrices and rectangle once, and Project
 * then works from that snapshot alone. m_owned runs parallel to m_materials, so a change in the
 * length of one must be made in the other.
 */
#include "platform/render/RenderView.h"

#include "platform/render/Camera.h"

namespace engine::render {

CameraFrame CameraFrame::Of(const Camera& c) {
  CameraFrame f;
  f.camera = &c;
  f.view = c.View();
  f.viewProjection = c.Projection() * f.view;
  f.pixelRect = c.PixelRect();
  return f;
}

bool CameraFrame::Project(Vec3 world, Vec2& out) const {
  const Vec4 clip = viewProjection * Vec4(world, 1.0f);
  // Negated so that a NaN w is refused too; out is then left untouched.
  if (!(clip.w > 1e-6f)) return false;
  // Clip x / w of -1, 0 and 1 lands on the left edge, the middle and the right edge of pixelRect.
  out = {pixelRect.x + (clip.x / clip.w * 0.5f + 0.5f) * pixelRect.width,
         pixelRect.y + (clip.y / clip.w * 0.5f + 0.5f) * pixelRect.height};
  return true;
}

RenderView::RenderView(const RenderView& o)
    : Component(o), m_sortingOrder(o.m_sortingOrder), m_materials(o.m_materials), m_owned(o.m_materials.size(), false) {}

std::shared_ptr<Material> RenderView::Own(size_t i) {
  if (i >= m_materials.size() || !m_materials[i]) return nullptr;
  // Copies once per slot: later reads return the same material until a setter clears the flag.
  if (!m_owned[i]) {
    m_materials[i] = m_materials[i]->Copy();
    m_owned[i] = true;
  }
  return m_materials[i];
}

std::shared_ptr<Material> RenderView::GetMaterial() { return Own(0); }

std::shared_ptr<Material> RenderView::SharedMaterial() const {
  return m_materials.empty() ? nullptr : m_materials.front();
}

void RenderView::SetMaterial(std::shared_ptr<Material> m) {
  if (m_materials.empty()) {
    m_materials.push_back(std::move(m));
    m_owned.push_back(false);
  } else {
    m_materials[0] = std::move(m);
    m_owned[0] = false;
  }
}

std::vector<std::shared_ptr<Material>> RenderView::GetMaterials() {
  for (size_t i = 0; i < m_materials.size(); ++i) Own(i);
  return m_materials;
}

void RenderView::SetMaterials(std::vector<std::shared_ptr<Material>> ms) {
  m_materials = std::move(ms);
  m_owned.assign(m_materials.size(), false);
}

}  // namespace engine::render
