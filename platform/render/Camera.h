#pragma once
// Cameras. Screen positions are pixels from the bottom-left corner of the camera's
// target (the screen, or its render texture), y up. View space looks down -z: View()
// is the inverse camera transform with z negated and Projection() is OpenGL-style clip
// space, so Projection() * View() * p gives clip coordinates (no perspective division).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/render/Texture.h"

namespace engine::render {

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit
  Vec3 At(float distance) const { return origin + direction * distance; }
};

enum class ClearMode : int { SolidColor = 0, DepthOnly, Nothing };

class Camera : public Component {
 public:
  Camera();
  Camera(const Camera& o);
  Camera& operator=(const Camera&) = default;
  ~Camera() override;

  bool Orthographic() const { return m_ortho; }
  void SetOrthographic(bool on) { m_ortho = on; Touched(); }
  // Half the visible height in world units.
  float OrthographicSize() const { return m_orthoSize; }
  void SetOrthographicSize(float s) { m_orthoSize = s; Touched(); }
  // Vertical, in degrees.
  float FieldOfView() const { return m_fov; }
  void SetFieldOfView(float deg) { m_fov = deg; Touched(); }
  float Near() const { return m_near; }
  void SetNear(float d) { m_near = d; Touched(); }
  float Far() const { return m_far; }
  void SetFar(float d) { m_far = d; Touched(); }
  // Fractions of the target, bottom-left origin.
  const Rect& Viewport() const { return m_viewport; }
  void SetViewport(const Rect& r) { m_viewport = r; Touched(); }
  // Lower depth draws first.
  float Depth() const { return m_depth; }
  void SetDepth(float d) { m_depth = d; Touched(); }
  Color ClearColor() const { return m_clearColor; }
  void SetClearColor(Color c) { m_clearColor = c; Touched(); }
  ClearMode Clear() const { return m_clear; }
  void SetClear(ClearMode m) { m_clear = m; Touched(); }
  bool IsMain() const { return m_main; }
  void SetMain(bool on) { m_main = on; Touched(); }
  // Layers (bit n = node layer n) whose renderers this camera draws.
  uint32_t CullingMask() const { return m_cullingMask; }
  void SetCullingMask(uint32_t m) { m_cullingMask = m; Touched(); }
  // Null: the screen.
  const std::shared_ptr<Texture>& RenderTarget() const { return m_target; }
  void SetRenderTarget(std::shared_ptr<Texture> t) { m_target = std::move(t); Touched(); }

  // Pointer raycaster settings read by the UI event system.
  bool Raycasts2D() const { return m_ray2D; }
  void SetRaycasts2D(bool on) { m_ray2D = on; Touched(); }
  bool Raycasts3D() const { return m_ray3D; }
  void SetRaycasts3D(bool on) { m_ray3D = on; Touched(); }
  uint32_t RaycastMask() const { return m_rayMask; }
  void SetRaycastMask(uint32_t m) { m_rayMask = m; Touched(); }

  // Moves on whenever a setter runs (each camera's numbers are its own), so work derived
  // from the settings can be kept while it stays.
  uint64_t SettingsVersion() const { return m_settingsVersion; }

  // Target size in pixels, the viewport in pixels and its aspect (width / height).
  Vec2 TargetSize() const;
  Rect PixelRect() const;
  float Aspect() const;

  Mat4 Projection() const;
  Mat4 View() const;
  // x, y in pixels; z is the distance along the view direction.
  Vec3 ToScreen(Vec3 world) const;
  // The world point at pixel (x, y) and distance z along the view direction.
  Vec3 ToWorld(Vec3 screen) const;
  // From the near plane through the pixel.
  Ray ScreenRay(Vec2 screen) const;
  // Distance along the view direction (what drawing sorts back to front).
  float ViewDistance(Vec3 world) const;

  // Enabled cameras on active nodes, in find order.
  static std::vector<Camera*> All();
  // The first enabled camera marked main, in find order; null when there is none.
  static Camera* Main();
  // Moves whenever Main's answer may have changed (a tree, activity or component change,
  // a camera made or gone, any camera's settings, another current engine): a caller that
  // keeps Main's answer across frames asks again only when this moved.
  static uint64_t MainGeneration();
  // Whole-tree searches Main has made (it walks the tree only when several cameras
  // could be the main one); benchmarks read it.
  static uint64_t MainSearches();

 private:
  void Touched() { m_settingsVersion = ++s_settingsCounter; }

  static inline uint64_t s_settingsCounter = 0;
  uint64_t m_settingsVersion = ++s_settingsCounter;
  bool m_ortho = false;
  float m_orthoSize = 5.0f;
  float m_fov = 60.0f;
  float m_near = 0.3f;
  float m_far = 1000.0f;
  Rect m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
  float m_depth = 0.0f;
  Color m_clearColor{0.19f, 0.3f, 0.47f, 0.0f};
  ClearMode m_clear = ClearMode::SolidColor;
  bool m_main = false;
  uint32_t m_cullingMask = 0xffffffffu;
  std::shared_ptr<Texture> m_target;
  bool m_ray2D = false;
  bool m_ray3D = false;
  uint32_t m_rayMask = 0xffffffffu;
};

}  // namespace engine::render
