/*
 * Draws each frame by finding the cameras and views in the node trees, drawing the enabled cameras
 * by depth, and then the overlays bound to no camera on top. Render drives a frame and reads it
 * back when a capture is wanted; AfterRender then hands the image to those who asked, while
 * DrawNow draws and reads at once. The found lists are refreshed only when the structure version
 * moves. For cameras that cull no layer, the sorted views are also kept between frames and are
 * checked against the structure and transform versions before reuse. Draw callbacks may change the
 * trees or overlays, or draw again, so lists in use are guarded or copied.
 */
#include "platform/render/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/StructureVersion.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshView.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderView.h"
#include "platform/render/SdlOutput.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace engine::render {

namespace {

// What a view's place in a camera's drawing order was found from besides the node
// transforms: a sprite view's (or what derives from it) sprite and drawn size, a mesh
// view's shape; any other view's bounds may move by themselves (particles) and are
// measured each frame.
enum class Basis : uint8_t { Measured, Sprite, Mesh };
// Which fields count depends on basis. The sprite pointer is only compared, never followed, so it
// need not keep the sprite alive.
struct Place {
  Basis basis = Basis::Measured;
  const Sprite* sprite = nullptr;
  Vec2 size{0.0f};
  uint64_t shape = 0;
};

// The casts also accept derived classes, so anything built on a sprite view is judged by its
// sprite and size.
Place PlaceOf(const RenderView& v) {
  if (const auto* s = dynamic_cast<const SpriteView*>(&v)) return {Basis::Sprite, s->GetSprite().get(), s->Size(), 0};
  if (const auto* m = dynamic_cast<const MeshView*>(&v)) return {Basis::Mesh, nullptr, Vec2(0.0f), m->ShapeVersion()};
  return {};
}

// The static casts rely on the basis having come from PlaceOf for this same view. Measured always
// answers false, which makes the caller measure again. The size is compared by its bytes, so a NaN
// size counts as unchanged instead of as new in each frame.
bool StillPlaced(const Place& p, const RenderView& v) {
  switch (p.basis) {
    case Basis::Sprite: {
      const auto& s = static_cast<const SpriteView&>(v);
      const Vec2 size = s.Size();
      return s.GetSprite().get() == p.sprite && std::memcmp(&size, &p.size, sizeof size) == 0;
    }
    case Basis::Mesh:
      return static_cast<const MeshView&>(v).ShapeVersion() == p.shape;
    case Basis::Measured:
      break;
  }
  return false;
}

// Views ahead of the camera have a negative z in its space, so the sign is turned to make larger
// mean farther: z = -5 gives 5.
float ViewDistance(const CameraFrame& frame, const RenderView& v) {
  return -MultiplyPointAffine(frame.view, v.WorldBounds().center).z;
}

// index is the view's position in the found list. It is unique there, so it settles ties and makes
// the result independent of how the sort treats equals.
struct Ordered {
  RenderView* view;
  int order;
  float distance;
  size_t index;
  Place place;
};

// Sorting order, then back to front, then find order.
bool DrawsBefore(const Ordered& a, const Ordered& b) {
  if (a.order != b.order) return a.order < b.order;
  if (a.distance != b.distance) return a.distance > b.distance;
  return a.index < b.index;
}

// A camera's visible views in drawing order (for a camera that culls no layer), kept
// while the trees' structure and every node's transform stay; each frame only the
// sorting orders and what each view's place was found from are read again.
struct KeptOrder {
  const RenderSystem* system = nullptr;
  const Camera* camera = nullptr;
  uint64_t structure = 0;
  uint64_t transforms = 0;
  // Tells a new entry from a filled one, as its zero versions alone would not.
  bool valid = false;
  bool drawing = false;  // its list is being drawn: a nested draw sorts its own
  std::vector<Ordered> items;
};

// Shared by all render systems, hence the system in each entry. Entries are held by pointer
// because DrawCamera keeps the address of one while its views draw, and a nested draw may add
// another and move the vector's storage.
std::vector<std::unique_ptr<KeptOrder>>& KeptOrders() {
  static std::vector<std::unique_ptr<KeptOrder>> kept;
  return kept;
}

void OrderViews(const std::vector<RenderView*>& found, const CameraFrame& frame, std::vector<Ordered>& items) {
  items.clear();
  for (size_t i = 0; i < found.size(); ++i) {
    RenderView* v = found[i];
    if (!v->Visible()) continue;
    items.push_back({v, v->SortingOrder(), ViewDistance(frame, *v), i, PlaceOf(*v)});
  }
  std::sort(items.begin(), items.end(), DrawsBefore);
}

// True when the kept order still holds, brought up to date with the sorting orders and
// the places measured again.
bool KeptOrderHolds(KeptOrder& k, const CameraFrame& frame) {
  // Must run only while the structure is the one the list was made from, since it follows the kept
  // view pointers.
  bool moved = false, unordered = false;
  for (Ordered& it : k.items) {
    const RenderView& v = *it.view;
    const int order = v.SortingOrder();
    if (order != it.order) {
      it.order = order;
      moved = true;
    }
    if (!StillPlaced(it.place, v)) {
      const float d = ViewDistance(frame, v);
      // Written as a negated equality so that a NaN distance counts as moved.
      if (!(d == it.distance)) moved = true;
      it.distance = d;
      if (it.place.basis != Basis::Measured) it.place = PlaceOf(v);
    }
    // Only NaN differs from itself, so this finds any distance that cannot be ordered.
    unordered = unordered || it.distance != it.distance;
  }
  if (!moved) return true;
  // Without a NaN distance the order is total, so sorting the kept list gives what sorting
  // the found one would; with one, the found order decides as it did.
  if (unordered) return false;
  std::sort(k.items.begin(), k.items.end(), DrawsBefore);
  return true;
}

}  // namespace

RenderSystem::RenderSystem() { RegisterAssetKinds(); }
RenderSystem::~RenderSystem() {
  // The kept orders outlive the system; without this, a later system at the same address could
  // pick up its entries.
  std::erase_if(KeptOrders(), [this](const auto& k) { return k->system == this; });
}

RenderSystem& RenderSystem::Get() { return Engine::Current().System<RenderSystem>(); }

RenderSystem* RenderSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr;
}

// Any earlier output is closed first, so after a failure nothing is open. On success the size is
// taken from the output itself, and a resize still waiting from before is dropped.
bool RenderSystem::Open(bool headless, int width, int height, const std::string& title) {
  Close();
  std::string error;
  const bool vsync = Engine::HasCurrent() ? Engine::Current().VSync() : true;
  m_out = detail::SdlOutput::Open(headless, width, height, title, vsync, &error);
  if (!m_out) {
    Log::Error("Render: cannot open the {} output: {}", headless ? "offscreen" : "window", error);
    return false;
  }
  auto [w, h] = m_out->OutputSize();
  m_screen = {float(w), float(h)};
  m_pendingSize.reset();
  return true;
}

void RenderSystem::Close() { m_out.reset(); }

// With no output open there is no window, which counts as headless.
bool RenderSystem::IsHeadless() const { return !m_out || m_out->Headless(); }

// Only notes the size, and a later request replaces an earlier one; PlatformEvents applies it, so
// the output does not change size in the middle of a frame. Each side is held to 1..16384: 0 by
// 20000 becomes 1 by 16384.
void RenderSystem::RequestSize(int width, int height) {
  m_pendingSize = std::make_pair(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
}

void RenderSystem::PlatformEvents() {
  if (m_pendingSize) {
    if (m_out) m_out->Resize(m_pendingSize->first, m_pendingSize->second);
    else m_screen = {float(m_pendingSize->first), float(m_pendingSize->second)};
    m_pendingSize.reset();
  }
  // Read back each time, so the screen size follows what the output really has. A zero side keeps
  // the last good size, so nothing downstream divides by or lays out for an empty screen.
  if (m_out) {
    auto [w, h] = m_out->OutputSize();
    if (w > 0 && h > 0) m_screen = {float(w), float(h)};
  }
}

int RenderSystem::AddOverlay(int order, OverlayDraw draw, Camera* camera) {
  const int id = ++m_nextOverlay;
  // Whether a camera was given is stored apart from the reference: once that camera is gone, the
  // overlay must not turn into a screen overlay.
  m_overlays.push_back(
      std::make_shared<const Overlay>(Overlay{id, order, std::move(draw), camera != nullptr, Ref<Camera>(camera)}));
  // Stable, so overlays of equal order draw in the order they were added.
  std::stable_sort(m_overlays.begin(), m_overlays.end(), [](auto& a, auto& b) { return a->order < b->order; });
  return id;
}

// An id that is not there changes nothing. A pass already under way holds its own references and
// still draws the removed overlay once.
void RenderSystem::RemoveOverlay(int id) {
  std::erase_if(m_overlays, [id](const auto& o) { return o->id == id; });
}

void RenderSystem::RequestCapture(std::function<void(const Image&)> done) {
  if (done) m_captures.push_back(std::move(done));
}

void RenderSystem::RequestScreenshot(std::filesystem::path path, std::function<void(bool)> done) {
  RequestCapture([path = std::move(path), done = std::move(done)](const Image& img) {
    const bool ok = WritePng(img, path);
    if (!ok) Log::Error("Render: cannot write the screenshot {}", path.string());
    if (done) done(ok);
  });
}

void RenderSystem::Render() {
  if (!m_out) return;
  const bool capture = !m_captures.empty();
  // A headless output nobody reads needs no drawing, so the frame is skipped and not counted
  // unless a capture waits or drawing is forced.
  if (m_out->Headless() && !capture && !m_alwaysDraw) return;
  m_out->WaitForPixels(capture);
  DrawFrame();
  m_out->WaitForPixels(true);
  if (capture) {
    // A failed read still reaches the callbacks, as an empty image, so nobody waits for an answer
    // that never comes.
    if (!m_out->Read(m_frame)) m_frame = Image{};
    // Also takes requests made while this frame was drawn, if one was already waiting before it;
    // otherwise a request made during drawing waits for the next Render.
    m_ready = std::move(m_captures);
    m_captures.clear();
  }
  m_out->Present();
  m_out->EndFrame();
}

// The list is moved out first, so a callback may ask for another capture without disturbing this
// loop. The image is lent from m_frame, which the next capture overwrites; a callback that needs
// it longer must copy it.
void RenderSystem::AfterRender() {
  auto ready = std::move(m_ready);
  m_ready.clear();
  for (auto& cb : ready) Engine::Guard("capture", [&] { cb(m_frame); });
}

// Draws even when headless, shows nothing on the window and leaves waiting captures alone. The
// image is empty when no output is open or the read fails.
Image RenderSystem::DrawNow() {
  Image img;
  if (!m_out) return img;
  DrawFrame();
  if (!m_out->Read(img)) img = Image{};
  m_out->EndFrame();
  return img;
}

void RenderSystem::DrawFrame() {
  SDL_Renderer* r = m_out->Renderer();
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  RefreshFound();
  std::vector<Camera*> cams = Borrow(m_cameraScratch);
  for (Camera* c : m_foundCameras) {
    if (c->IsEnabledInTree()) cams.push_back(c);
  }
  // By depth, ties in find order (an insertion sort: a handful of cameras, no buffer).
  for (size_t i = 1; i < cams.size(); ++i) {
    Camera* c = cams[i];
    size_t j = i;
    for (; j > 0 && c->Depth() < cams[j - 1]->Depth(); --j) cams[j] = cams[j - 1];
    cams[j] = c;
  }
  for (Camera* c : cams) DrawCamera(*c);
  m_cameraScratch = std::move(cams);
  // The last camera may have drawn into its own target; screen overlays belong on the output, over
  // all cameras.
  SDL_SetRenderTarget(r, nullptr);
  Painter screen(*m_out, m_screen);
  DrawOverlays(screen, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  ++m_framesDrawn;
}

// Does nothing while the structure version stands. When it has moved, kept orders from older
// structures are dropped, except one being drawn, whose list a loop further up the stack is still
// walking.
void RenderSystem::RefreshFound() {
  if (m_foundVersion == StructureVersion()) return;
  m_foundCameras = FindAll<Camera>();
  m_foundViews = FindAll<RenderView>();
  m_foundVersion = StructureVersion();
  // Kept orders of another tree name views and cameras that may be gone.
  std::erase_if(KeptOrders(), [&](const auto& k) { return !k->drawing && k->structure != m_foundVersion; });
}

void RenderSystem::DrawCamera(Camera& cam) {
  RefreshFound();  // an earlier camera's draws may have changed a tree
  SDL_Renderer* r = m_out->Renderer();
  const auto& target = cam.RenderTarget();
  if (target) {
    SDL_Texture* t = m_out->Target(target);
    if (!t) return;
    SDL_SetRenderTarget(r, t);
  } else {
    SDL_SetRenderTarget(r, nullptr);
  }
  const Vec2 size = cam.TargetSize();
  const Rect px = cam.PixelRect();
  if (px.width <= 0.0f || px.height <= 0.0f) return;
  Painter painter(*m_out, size);
  if (cam.Clear() == ClearMode::SolidColor) {
    const Rgba8 c = ToRgba8(cam.ClearColor());
    // Blending is off so that the fill replaces what was there, alpha included. A render target
    // keeps the clear colour's alpha and can stay see-through; the screen is always filled opaque.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, target ? c.a : 255);
    // The camera's rect counts y from the bottom and SDL from the top: with a height of 720, a
    // rect at y = 100 and 200 high starts at 720 - 300 = 420.
    const SDL_FRect f{px.x, size.y - (px.y + px.height), px.width, px.height};
    SDL_RenderFillRectF(r, &f);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  }
  painter.PushClip(px);

  const CameraFrame frame = CameraFrame::Of(cam);
  // A node's layer moves no version: a camera that culls one finds its views each frame.
  KeptOrder* kept = nullptr;
  if (cam.CullingMask() == ~0u) {
    for (const auto& k : KeptOrders()) {
      if (k->system == this && k->camera == &cam) kept = k.get();
    }
    if (!kept) {
      kept = KeptOrders().emplace_back(std::make_unique<KeptOrder>()).get();
      kept->system = this;
      kept->camera = &cam;
    }
    // A draw callback is drawing this same camera again: the outer loop is walking the kept list,
    // so this pass sorts into a list of its own below.
    if (kept->drawing) kept = nullptr;
  }
  if (kept) {
    const uint64_t structure = StructureVersion(), transforms = Node::LastTransformVersion();
    // The order of these tests matters: KeptOrderHolds follows view pointers, and only matching
    // versions show that they still point at the views of this structure.
    if (!kept->valid || kept->structure != structure || kept->transforms != transforms ||
        !KeptOrderHolds(*kept, frame)) {
      OrderViews(m_foundViews, frame, kept->items);
      // The versions read before drawing are stored, so a change made by a view's own draw is
      // noticed next time and the order is built anew.
      kept->structure = structure;
      kept->transforms = transforms;
      kept->valid = true;
    }
    kept->drawing = true;
    for (const Ordered& it : kept->items) Engine::Guard("draw", [&] { it.view->Draw(painter, frame); });
    kept->drawing = false;
    DrawOverlays(painter, &cam);
    painter.PopClip();
    return;
  }
  // The path for cameras that cull layers and for nested draws: views are filtered and sorted
  // afresh by the same three rules as DrawsBefore.
  std::vector<DrawItem> items = Borrow(m_itemScratch);
  const std::vector<RenderView*>& views = m_foundViews;
  for (size_t i = 0; i < views.size(); ++i) {
    RenderView* v = views[i];
    if (!v->Visible()) continue;
    const int layer = v->node()->Layer();
    // Layer 3 is tested against bit value 8. A layer outside 0..31 has no bit in the mask, so it
    // is never culled, and the range test also keeps the shift defined.
    if (layer >= 0 && layer < 32 && !(cam.CullingMask() & (1u << unsigned(layer)))) continue;
    const Vec3 c = v->WorldBounds().center;
    items.push_back({v, v->SortingOrder(), -MultiplyPointAffine(frame.view, c).z, i});
  }
  std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.distance != b.distance) return a.distance > b.distance;
    return a.index < b.index;
  });
  for (const DrawItem& it : items) Engine::Guard("draw", [&] { it.view->Draw(painter, frame); });
  m_itemScratch = std::move(items);
  DrawOverlays(painter, &cam);
  painter.PopClip();
}

// With a null camera it draws the overlays bound to none; otherwise those bound to that camera.
void RenderSystem::DrawOverlays(Painter& p, const Camera* cam) {
  // A draw may add or remove overlays: this pass draws the ones there when it began.
  std::vector<std::shared_ptr<const Overlay>> pass = Borrow(m_passScratch);
  for (const auto& o : m_overlays) {
    if (o->bound == (cam != nullptr)) pass.push_back(o);
  }
  for (const auto& o : pass) {
    if (cam && o->camera.Get() != cam) continue;
    Engine::Guard("overlay", [&] { o->draw(p); });
  }
  // Lets go of the overlays now, so one removed during the pass is not kept alive by the scratch
  // list, while the list's storage is kept for the next pass.
  pass.clear();
  m_passScratch = std::move(pass);
}

bool Backend::IsOpen() {
  auto* s = RenderSystem::Find();
  return s && s->IsOpen();
}

bool Backend::IsHeadless() {
  auto* s = RenderSystem::Find();
  return !s || s->IsHeadless();
}

// Before a render system exists, callers still get the default size to lay out with.
Vec2 Screen::Size() {
  if (auto* s = RenderSystem::Find()) return s->ScreenSize();
  return {float(RenderSystem::kDefaultWidth), float(RenderSystem::kDefaultHeight)};
}

// Draws a frame of its own instead of waiting for the next Render, and needs a current engine, as
// Get does.
bool Capture::ScreenshotNow(const std::filesystem::path& path) {
  const Image img = RenderSystem::Get().DrawNow();
  if (img.Empty()) return false;
  const bool ok = WritePng(img, path);
  if (!ok) Log::Error("Render: cannot write the screenshot {}", path.string());
  return ok;
}

std::optional<Vec2> NodeScreenPoint(const Node* node) {
  if (!node || node->IsDestroyed()) return std::nullopt;
  const Camera* cam = Camera::Main();
  if (!cam) return std::nullopt;
  const Vec3 s = cam->ToScreen(node->Position());
  // A negative z means the node is behind the camera, where a projected point would be misleading.
  // Points beside the screen are still returned, so the caller must check the bounds if that
  // matters.
  if (s.z < 0.0f) return std::nullopt;
  return Vec2(s.x, s.y);
}

}  // namespace engine::render
