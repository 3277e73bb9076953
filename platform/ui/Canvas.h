#pragma once
// Canvases: the roots below which UI nodes are drawn and hit. A root canvas sizes its
// own rect to the screen (overlay), to its camera's view (camera) or leaves it to the
// content (world). A nested canvas draws with its parent's canvas unless it overrides
// the sorting order, in which case it sorts as a unit of its own.
#include <cstdint>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/ui/KeptStamp.h"

namespace engine::render {
class Camera;
}

namespace engine::ui {

class CanvasFit;
class RectLayout;

enum class CanvasMode : int { Overlay = 0, Camera = 1, World = 2 };

class Canvas : public Component {
 public:
  static constexpr float kDefaultPlaneDistance = 100.0f;

  CanvasMode Mode() const { return m_mode; }
  void SetMode(CanvasMode m);
  // Higher draws later and is hit first.
  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order);
  bool OverrideSorting() const { return m_override; }
  void SetOverrideSorting(bool on);
  // The camera of a camera canvas (none behaves as an overlay) and the camera a world
  // canvas is seen through (none: the main camera).
  render::Camera* GetCamera() const;
  void SetCamera(render::Camera* c);
  float PlaneDistance() const { return m_planeDistance; }
  void SetPlaneDistance(float d);

  // No enabled canvas above this one.
  bool IsRoot() const;
  Canvas* RootCanvas() const;
  // The canvas whose sorting order this one draws with: itself when root or overriding.
  const Canvas* SortingUnit() const;
  // The mode of the root; a camera canvas without a camera counts as an overlay.
  CanvasMode EffectiveMode() const;
  // The camera the root is drawn and hit through (null for overlays).
  render::Camera* ViewCamera() const;
  // Canvas units to screen pixels: the root's fit scale (1 without a fit).
  float ScaleFactor() const;

  // Fits a root canvas to the screen or its camera; nested canvases do nothing.
  void Refresh();
  // The same with the UI system's screen size already at hand (the layout pass).
  void Refresh(Vec2 screen);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Changed();
  // The enabled canvas above this one (null for a root), found again only after a change
  // of its node or an ancestor: the UI asks it of every canvas several times a frame.
  Canvas* ParentCanvas() const;

  // What the last refresh placed the node for: the screen or camera rect, the fit scale,
  // the plane distance, the camera with its settings and node versions, and the node's
  // own transform version after the placing.
  struct Placed {
    Rect pixels;
    float scale = 1.0f;
    float planeDistance = 0.0f;
    const render::Camera* camera = nullptr;
    uint64_t cameraSettings = 0;
    uint64_t cameraMoves = 0;
    uint64_t moves = 0;
    bool operator==(const Placed&) const = default;
  };

  // All a refresh reads, as the last one that ran to its end left it: while it all stays,
  // another refresh would find its rect set and its pose placed, and does nothing.
  struct Refreshed {
    uint64_t structure = 0;  // the node's stamp up: its parts, whether it is a root
    uint64_t inputs = 0;
    Vec2 screen{0.0f};
    uint64_t moves = 0;
    CanvasMode mode = CanvasMode::Overlay;
    float planeDistance = 0.0f;
    const render::Camera* camera = nullptr;
    uint64_t cameraSettings = 0;
    uint64_t cameraMoves = 0;
    Rect cameraPixels;
    bool operator==(const Refreshed&) const = default;
  };
  Refreshed RefreshInputs(Vec2 screen) const;

  // What Refresh and ParentCanvas found, for the node's structure stamps they found it
  // at; a copy starts empty.
  struct Found {
    Found() = default;
    Found(const Found&) {}
    Found& operator=(const Found&) { return *this; }
    KeptStamp parentUp;
    Canvas* parent = nullptr;
    uint64_t partsVersion = ~uint64_t(0);  // the node's own stamp
    RectLayout* layout = nullptr;
    CanvasFit* fit = nullptr;
    std::optional<Placed> placed;
    std::optional<Refreshed> refreshed;
  };
  mutable Found m_found;

  CanvasMode m_mode = CanvasMode::Overlay;
  int m_sortingOrder = 0;
  bool m_override = false;
  float m_planeDistance = kDefaultPlaneDistance;
  Ref<render::Camera> m_camera;
  float m_scale = 1.0f;
};

// The nearest enabled canvas on the node or above it; null when none.
Canvas* CanvasOf(const Node* n);

}  // namespace engine::ui
