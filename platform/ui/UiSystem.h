#pragma once
// The UI's share of the engine: the live canvases, the screen size they fit to and the
// layout pass that keeps rects current before the UI dispatch and the drawing.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec.h"
#include "platform/ui/DrawList.h"

namespace engine {
class Node;
}

namespace engine::render {
class Camera;
}

namespace engine::ui {

class Canvas;
class Grid;
struct DrawList;

class UiSystem final : public EngineSystem {
 public:
  // After input (0) in phase 2, so the screen size of this frame is known.
  static constexpr int kSystemOrder = 200;
  int SystemOrder() const override { return kSystemOrder; }

  static UiSystem& Current();

  // The screen in pixels: the size set here (tests, headless runs), else the renderer's
  // drawable size, else the design size.
  Vec2 ScreenSize() const;
  void SetScreenSize(Vec2 pixels) { m_screen = pixels; }
  void ClearScreenSize() { m_screen.reset(); }

  // Live canvases in the order they became active.
  void Register(Canvas* c);
  void Unregister(Canvas* c);
  std::vector<Canvas*> Canvases() const;
  // Root canvases and overriding nested ones, sorted by sorting order, ties in
  // hierarchy order: the order they draw in (hits go the other way).
  std::vector<Canvas*> DrawUnits() const;
  // A canvas's mode, sorting order, override or camera changed: the draw units are
  // sorted again.
  static void NoteCanvasChange();
  // How many such changes there were so far (work derived from them keeps it).
  static uint64_t CanvasChanges();

  // Re-fits root canvases and brings every layout below them up to date.
  void UpdateLayout();
  // Layout passes over the trees so far (benchmarks read it).
  static uint64_t LayoutPasses();
  // Layout calls so far that found something they read changed and looked again
  // (benchmarks and tests read it).
  static uint64_t UnsettledCalls();

  // The units of one drawing slot (the overlay of a camera, or of the screen when
  // camera is null, at one sorting order) drawn into a list, in hierarchy order.
  void DrawSlot(const render::Camera* camera, int order, DrawList& out) const;
  // Makes render's overlays match the units: one overlay per (camera, sorting order).
  // Canvases call it when they come, go or change order; the dispatch once a frame.
  void SyncOverlays();
  size_t OverlayCount() const { return m_slots.size(); }

  ~UiSystem() override;
  void PlatformEvents() override;

 private:
  struct Slot {
    Ref<render::Camera> camera;
    bool bound = false;
    int order = 0;
    int id = 0;
  };

  struct LayoutKey {
    uint64_t structure = 0;
    uint64_t inputs = 0;
    size_t roots = 0;
    bool operator==(const LayoutKey&) const = default;
  };

  // What the canvases' walks see of the trees: it moves with a change in a registered
  // canvas's subtree or above it, and when one of them is gone, not with changes in other
  // trees (a pickup made in the field). The layout, units and overlays are kept for it.
  uint64_t CanvasTrees() const;
  uint64_t RecountTrees() const;  // after some tree changed
  mutable uint64_t m_treesAt = ~uint64_t(0);  // the StructureVersion it was found at
  mutable uint64_t m_treesStamp = 0;          // the newest chain stamp of the canvases
  mutable size_t m_treesLive = 0;             // how many of them were alive
  mutable uint64_t m_trees = 0;

  // The sorted draw units, kept for the canvas trees and canvas changes they were sorted
  // at: several passes a frame ask for them.
  struct UnitsKey {
    uint64_t structure = 0;
    uint64_t canvases = 0;
    bool operator==(const UnitsKey&) const = default;
  };
  const std::vector<Canvas*>& SortedUnits() const;
  mutable std::optional<UnitsKey> m_unitsKey;
  mutable std::vector<Canvas*> m_units;
  // What the overlays were matched for: the units, the render system and, when a world
  // canvas without a camera of its own is seen through it, the main camera.
  struct OverlaysKey {
    UnitsKey units;
    const void* render = nullptr;
    const void* mainCamera = nullptr;
    bool operator==(const OverlaysKey&) const = default;
  };
  std::optional<OverlaysKey> m_overlaysKey;
  bool m_overlaysSeeMain = false;
  // The StructureVersion the slots' cameras were last found alive at: a camera gone moves it.
  uint64_t m_slotsAliveAt = ~uint64_t(0);

  // What a call that changed nothing saw; while it all stays, a call has nothing to do
  // (the dispatch's call after the platform events' one, a frame where no node moved).
  struct SettledCamera {
    Ref<render::Camera> alive;  // the canvas trees do not hold the cameras
    const render::Camera* camera = nullptr;
    uint64_t settings = 0;
    Rect pixels;
  };
  // Of all transforms, a call reads only those of the root canvas nodes, of the cameras
  // they are placed in front of and of the grids' children (put back when moved by
  // hand): the nodes watched. A node moved after the call gets a version above `moves`.
  struct Settled {
    bool valid = false;
    uint64_t structure = 0;
    uint64_t inputs = 0;
    uint64_t moves = 0;
    uint64_t canvases = 0;
    Vec2 screen{0.0f};
    std::vector<SettledCamera> cameras;
    std::vector<const Node*> watched;
    // The transform counter when the watched nodes were last found still: while it stays,
    // no node has moved since, and they need not be read again.
    mutable uint64_t stillAt = 0;
    // The StructureVersion the cameras were last found alive at (a camera gone moves it).
    mutable uint64_t camerasAliveAt = 0;
  };
  const std::vector<Canvas*>& RootCanvases();
  std::optional<uint64_t> m_rootsAt;
  std::vector<Canvas*> m_roots;
  bool IsSettled(Vec2 screen) const;
  void NoteSettled(Vec2 screen, const std::vector<Canvas*>& roots, uint64_t movesBefore);
  Settled m_settled;

  std::optional<Vec2> m_screen;
  std::optional<LayoutKey> m_laidOut;
  std::vector<Ref<Grid>> m_grids;
  std::vector<Ref<Canvas>> m_canvases;
  std::vector<Slot> m_slots;
  DrawList m_scratch;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The centre of a UI node's rect on the screen; nullopt outside a canvas or without a
// rect. The input module's tap-node uses it.
std::optional<Vec2> NodeScreenCenter(const Node* n);

// True when a comes before b in global find order (scene order, then pre-order).
bool HierarchyBefore(const Node* a, const Node* b);

}  // namespace engine::ui
