#include "platform/ui/Canvas.h"

#include <cmath>
#include <optional>

#include "platform/core/Node.h"
#include "platform/math/Quat.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

Canvas* CanvasOf(const Node* n) {
  for (; n; n = n->Parent()) {
    for (auto& c : n->Components()) {
      if (c->IsDestroyed() || !c->enabled()) continue;
      if (auto* canvas = dynamic_cast<Canvas*>(c.get())) return canvas;
    }
  }
  return nullptr;
}

void Canvas::SetMode(CanvasMode m) {
  m_mode = m;
  UiSystem::NoteCanvasChange();
  Changed();
}

void Canvas::SetSortingOrder(int order) {
  m_sortingOrder = order;
  UiSystem::NoteCanvasChange();
  Changed();
}

void Canvas::SetOverrideSorting(bool on) {
  m_override = on;
  UiSystem::NoteCanvasChange();
  Changed();
}

// Drawing slots follow at once, so a new order draws in this very frame.
void Canvas::Changed() {
  if (!IsEnabledInTree()) return;
  Refresh();
  UiSystem::Current().SyncOverlays();
}

// Read by the next layout call; a change counts as a layout input so that call runs.
void Canvas::SetPlaneDistance(float d) {
  if (d != m_planeDistance) NoteLayoutInputChange();
  m_planeDistance = d;
}

render::Camera* Canvas::GetCamera() const { return m_camera.Get(); }
void Canvas::SetCamera(render::Camera* c) {
  m_camera = c;
  UiSystem::NoteCanvasChange();
  Changed();
}

Canvas* Canvas::ParentCanvas() const {
  const Node* n = node();
  if (!m_found.parentUp.Holds([n] { return n ? n->UpStructureVersion() : 0; })) {
    m_found.parent = n ? CanvasOf(n->Parent()) : nullptr;
  }
  return m_found.parent;
}

bool Canvas::IsRoot() const { return !ParentCanvas(); }

Canvas* Canvas::RootCanvas() const {
  const Canvas* c = this;
  for (;;) {
    Canvas* up = c->ParentCanvas();
    if (!up) return const_cast<Canvas*>(c);
    c = up;
  }
}

const Canvas* Canvas::SortingUnit() const {
  const Canvas* c = this;
  while (!c->m_override) {
    Canvas* up = c->ParentCanvas();
    if (!up) return c;
    c = up;
  }
  return c;
}

CanvasMode Canvas::EffectiveMode() const {
  const Canvas* root = RootCanvas();
  if (root->m_mode == CanvasMode::Camera && !root->m_camera) return CanvasMode::Overlay;
  return root->m_mode;
}

render::Camera* Canvas::ViewCamera() const {
  const Canvas* root = RootCanvas();
  switch (EffectiveMode()) {
    case CanvasMode::Overlay:
      return nullptr;
    case CanvasMode::Camera:
      return root->m_camera.Get();
    case CanvasMode::World:
      return root->m_camera ? root->m_camera.Get() : render::Camera::Main();
  }
  return nullptr;
}

float Canvas::ScaleFactor() const { return RootCanvas()->m_scale; }

namespace {
// World pose of a root canvas; the parent's scale is divided out.
// Only what changed is set, so a canvas that stays put keeps its transforms clean.
void Place(Node* n, Vec3 pos, Quat rot, float scale) {
  Vec3 parentScale = n->Parent() ? n->Parent()->LossyScale() : Vec3(1.0f);
  auto safe = [](float v) { return v == 0.0f ? 1.0f : v; };
  Vec3 local(scale / safe(parentScale.x), scale / safe(parentScale.y), scale / safe(parentScale.z));
  if (n->LocalScale() != local) n->SetLocalScale(local);
  if (n->Rotation() != rot) n->SetRotation(rot);
  if (n->Position() != pos) n->SetPosition(pos);
}
}  // namespace

void Canvas::Refresh() {
  if (Node* n = node(); !n || !IsRoot()) return;
  Refresh(UiSystem::Current().ScreenSize());
}

Canvas::Refreshed Canvas::RefreshInputs(Vec2 screen) const {
  const Node* n = node();
  render::Camera* cam = m_mode == CanvasMode::Camera ? m_camera.Get() : nullptr;
  const Node* cn = cam ? cam->node() : nullptr;
  return {n ? n->UpStructureVersion() : 0,
          LayoutInputsVersion(),
          screen,
          n ? n->TransformVersion() : 0,
          m_mode,
          m_planeDistance,
          cam,
          cam ? cam->SettingsVersion() : 0,
          cn ? cn->TransformVersion() : 0,
          cam ? cam->PixelRect() : Rect{}};
}

void Canvas::Refresh(Vec2 screen) {
  Node* n = node();
  if (!n || !IsRoot()) return;
  if (m_found.refreshed && *m_found.refreshed == RefreshInputs(screen)) return;
  m_found.refreshed.reset();
  if (m_found.partsVersion != n->OwnStructureVersion()) {
    m_found.layout = n->Get<RectLayout>();
    if (!m_found.layout) m_found.layout = n->Add<RectLayout>().Get();
    m_found.fit = n->Get<CanvasFit>();
    m_found.partsVersion = n->OwnStructureVersion();  // after the Add, which counts as a change
  }
  RectLayout* layout = m_found.layout;
  if (m_mode == CanvasMode::World) {
    m_scale = 1.0f;
    return;
  }
  render::Camera* cam = m_mode == CanvasMode::Camera ? m_camera.Get() : nullptr;
  CanvasFit* fit = m_found.fit;
  Rect pixels{0.0f, 0.0f, screen.x, screen.y};
  if (cam) pixels = cam->PixelRect();
  m_scale = fit ? fit->ScaleFor(pixels.Size()) : 1.0f;
  if (m_scale <= 0.0f) m_scale = 1.0f;
  const Vec2 size = pixels.Size() / m_scale;
  if (layout->AnchorMin() == Vec2(0.0f) && layout->AnchorMax() == Vec2(0.0f) && layout->Pivot() == Vec2(0.5f) &&
      layout->SizeDelta() == size) {
    layout->Sync();  // what the setters would do besides setting what is already set
  } else {
    layout->SetAnchors(Vec2(0.0f), Vec2(0.0f));
    layout->SetPivot(Vec2(0.5f));
    layout->SetSizeDelta(size);
  }
  // The pose below follows from these alone; while they stay, the node is where the
  // last refresh put it (its own transform version tells whether anything moved it).
  Node* cn = cam ? cam->node() : nullptr;
  const Placed placed{pixels,
                      m_scale,
                      m_planeDistance,
                      cam,
                      cam ? cam->SettingsVersion() : 0,
                      cn ? cn->TransformVersion() : 0,
                      n->TransformVersion()};
  if (m_found.placed && *m_found.placed == placed) {
    m_found.refreshed = RefreshInputs(screen);
    return;
  }
  m_found.placed.reset();
  if (!cam) {
    Vec2 c = pixels.Center();
    Place(n, Vec3(c.x, c.y, 0.0f), QuatIdentity, m_scale);
  } else {
    // In front of the camera, sized so that one canvas unit covers `scale` pixels.
    if (!cn) return;
    float d = m_planeDistance;
    float visible = cam->Orthographic() ? 2.0f * cam->OrthographicSize()
                                        : 2.0f * d * std::tan(cam->FieldOfView() * 0.5f * 3.14159265f / 180.0f);
    float perPixel = pixels.height > 0.0f ? visible / pixels.height : 1.0f;
    Place(n, cn->Position() + cn->Forward() * d, cn->Rotation(), perPixel * m_scale);
  }
  m_found.placed = placed;
  m_found.placed->moves = n->TransformVersion();
  // A camera carried by the canvas it places would want placing again.
  if (!cn || cn->TransformVersion() == placed.cameraMoves) m_found.refreshed = RefreshInputs(screen);
}

void Canvas::OnCreate() {
  if (Node* n = node(); n && !n->Get<RectLayout>()) n->Add<RectLayout>();
}

void Canvas::OnActivate() {
  EventSystem::Current();  // a canvas is what makes the pointer worth dispatching
  UiSystem::Current().Register(this);
  Refresh();
}

void Canvas::OnDeactivate() { UiSystem::Current().Unregister(this); }

}  // namespace engine::ui
