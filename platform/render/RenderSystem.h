#pragma once
// Per-engine rendering: the output (window or offscreen), the screen size snapshot,
// overlay drawing hooks, frame captures, and the phase 13 frame.
//
// A frame: the screen is cleared black; cameras draw by depth (ties in find order),
// each clearing its viewport as asked and drawing its world renderers (RenderView) and
// then its camera overlays; then the screen overlays by order (ties in the order they
// were added). UI canvases, the ads stand-in and the debug interface draw through
// overlays in the bands below. Headless, a frame is drawn only while a capture is
// pending (or SetAlwaysDraw is on).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/render/Image.h"

namespace engine {
class Node;
}

namespace engine::render {

class Camera;
class Painter;
class RenderView;

namespace detail {
class SdlOutput;
}

using OverlayDraw = std::function<void(Painter&)>;

// Order keys of screen overlays: UI canvases add their sorting order to kUi.
namespace overlay_order {
inline constexpr int kUi = 0;
inline constexpr int kAds = 1'000'000;
inline constexpr int kDebug = 2'000'000;
}  // namespace overlay_order

class RenderSystem : public EngineSystem {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  RenderSystem();
  ~RenderSystem() override;

  // The current engine's system (made on first use); Find gives null without one.
  static RenderSystem& Get();
  static RenderSystem* Find();

  // A window (SDL's renderer) or, headless, SDL's software renderer over an offscreen
  // surface that needs no display. False, with an Error, when SDL refuses.
  bool Open(bool headless, int width, int height, const std::string& title);
  void Close();
  bool IsOpen() const { return m_out != nullptr; }
  bool IsHeadless() const;
  detail::SdlOutput* Output() const { return m_out.get(); }

  // Screen size in pixels as seen since the last phase 2 (the drawable size, or the
  // requested size without an output).
  Vec2 ScreenSize() const { return m_screen; }
  // Takes effect in the next phase 2.
  void RequestSize(int width, int height);

  // Screen overlays (camera null) or overlays of one camera, drawn after its world
  // renderers inside its viewport and into its target. Returns an id for Remove.
  int AddOverlay(int order, OverlayDraw draw, Camera* camera = nullptr);
  void RemoveOverlay(int id);

  // The whole frame drawn in this frame's phase 13, read as RGB24 and handed over in
  // phase 14 before end-of-frame tasks. Requests made later wait for the next frame.
  void RequestCapture(std::function<void(const Image&)> done);
  // A capture written as PNG; done(ok) after the file is written.
  void RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done = {});
  bool CapturePending() const { return !m_captures.empty(); }
  // Draws a frame now and reads it (headless too); empty when nothing is open.
  Image DrawNow();
  void SetAlwaysDraw(bool on) { m_alwaysDraw = on; }
  uint64_t FramesDrawn() const { return m_framesDrawn; }

  int SystemOrder() const override { return 100; }
  void PlatformEvents() override;
  void Render() override;
  void AfterRender() override;

 private:
  struct Overlay {
    int id;
    int order;
    OverlayDraw draw;
    bool bound;  // drawn by a camera (and not at all once that camera is gone)
    Ref<Camera> camera;
  };
  struct DrawItem {
    RenderView* view;
    int order;
    float distance;
    size_t index;
  };
  // A frame's scratch vector, emptied; a nested draw finds none and makes its own.
  template <typename T>
  static std::vector<T> Borrow(std::vector<T>& kept) {
    std::vector<T> v = std::move(kept);
    kept.clear();
    v.clear();
    return v;
  }
  void DrawFrame();
  void DrawCamera(Camera& cam);
  void DrawOverlays(Painter& p, const Camera* cam);
  // Cameras and world renderers in find order, found again only when a tree changed.
  void RefreshFound();

  std::unique_ptr<detail::SdlOutput> m_out;
  Vec2 m_screen{float(kDefaultWidth), float(kDefaultHeight)};
  std::optional<std::pair<int, int>> m_pendingSize;
  std::vector<std::shared_ptr<const Overlay>> m_overlays;  // shared, so a pass copies no draws
  int m_nextOverlay = 0;
  std::vector<std::function<void(const Image&)>> m_captures;
  std::vector<std::function<void(const Image&)>> m_ready;
  Image m_frame;
  bool m_alwaysDraw = false;
  uint64_t m_framesDrawn = 0;
  uint64_t m_foundVersion = ~uint64_t(0);
  std::vector<Camera*> m_foundCameras;
  std::vector<RenderView*> m_foundViews;
  std::vector<Camera*> m_cameraScratch;
  std::vector<DrawItem> m_itemScratch;
  std::vector<std::shared_ptr<const Overlay>> m_passScratch;
};

// Shorthands on the current engine's render system.
struct Backend {
  static bool Open(bool headless, int width, int height, const std::string& title = "Wispfell") {
    return RenderSystem::Get().Open(headless, width, height, title);
  }
  static void Close() { RenderSystem::Get().Close(); }
  static bool IsOpen();
  static bool IsHeadless();
};

struct Screen {
  static Vec2 Size();  // the default size without an engine
  static int Width() { return int(Size().x); }
  static int Height() { return int(Size().y); }
  static void SetSize(int width, int height) { RenderSystem::Get().RequestSize(width, height); }
};

struct Capture {
  static void Request(std::function<void(const Image&)> done) { RenderSystem::Get().RequestCapture(std::move(done)); }
  static void Screenshot(std::filesystem::path path, std::function<void(bool)> done = {}) {
    RenderSystem::Get().RequestScreenshot(std::move(path), std::move(done));
  }
  // The current state drawn and written at once (the app's final screenshot).
  static bool ScreenshotNow(const std::filesystem::path& path);
};

struct Overlays {
  static int Add(int order, OverlayDraw draw, Camera* camera = nullptr) {
    return RenderSystem::Get().AddOverlay(order, std::move(draw), camera);
  }
  static void Remove(int id) {
    if (auto* s = RenderSystem::Find()) s->RemoveOverlay(id);
  }
};

// Where a node shows on the screen through the main camera (its world position);
// nullopt without a main camera or behind it. The script runner's fallback for
// tap-node when the UI does not know the node.
std::optional<Vec2> NodeScreenPoint(const Node* node);

}  // namespace engine::render
