#include "platform/render/RenderSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/StructureVersion.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/RenderView.h"
#include "platform/render/SdlOutput.h"
#include "platform/render/Sprites.h"

namespace engine::render {

RenderSystem::RenderSystem() { RegisterAssetKinds(); }
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Get() { return Engine::Current().System<RenderSystem>(); }

RenderSystem* RenderSystem::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<RenderSystem>() : nullptr;
}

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

bool RenderSystem::IsHeadless() const { return !m_out || m_out->Headless(); }

void RenderSystem::RequestSize(int width, int height) {
  m_pendingSize = std::make_pair(std::clamp(width, 1, 16384), std::clamp(height, 1, 16384));
}

void RenderSystem::PlatformEvents() {
  if (m_pendingSize) {
    if (m_out) m_out->Resize(m_pendingSize->first, m_pendingSize->second);
    else m_screen = {float(m_pendingSize->first), float(m_pendingSize->second)};
    m_pendingSize.reset();
  }
  if (m_out) {
    auto [w, h] = m_out->OutputSize();
    if (w > 0 && h > 0) m_screen = {float(w), float(h)};
  }
}

int RenderSystem::AddOverlay(int order, OverlayDraw draw, Camera* camera) {
  const int id = ++m_nextOverlay;
  m_overlays.push_back(
      std::make_shared<const Overlay>(Overlay{id, order, std::move(draw), camera != nullptr, Ref<Camera>(camera)}));
  std::stable_sort(m_overlays.begin(), m_overlays.end(), [](auto& a, auto& b) { return a->order < b->order; });
  return id;
}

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
  if (m_out->Headless() && !capture && !m_alwaysDraw) return;
  m_out->WaitForPixels(capture);
  DrawFrame();
  m_out->WaitForPixels(true);
  if (capture) {
    if (!m_out->Read(m_frame)) m_frame = Image{};
    m_ready = std::move(m_captures);
    m_captures.clear();
  }
  m_out->Present();
  m_out->EndFrame();
}

void RenderSystem::AfterRender() {
  auto ready = std::move(m_ready);
  m_ready.clear();
  for (auto& cb : ready) Engine::Guard("capture", [&] { cb(m_frame); });
}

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
  SDL_SetRenderTarget(r, nullptr);
  Painter screen(*m_out, m_screen);
  DrawOverlays(screen, nullptr);
  SDL_RenderSetClipRect(r, nullptr);
  ++m_framesDrawn;
}

void RenderSystem::RefreshFound() {
  if (m_foundVersion == StructureVersion()) return;
  m_foundCameras = FindAll<Camera>();
  m_foundViews = FindAll<RenderView>();
  m_foundVersion = StructureVersion();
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
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, target ? c.a : 255);
    const SDL_FRect f{px.x, size.y - (px.y + px.height), px.width, px.height};
    SDL_RenderFillRectF(r, &f);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  }
  painter.PushClip(px);

  const CameraFrame frame = CameraFrame::Of(cam);
  std::vector<DrawItem> items = Borrow(m_itemScratch);
  const std::vector<RenderView*>& views = m_foundViews;
  for (size_t i = 0; i < views.size(); ++i) {
    RenderView* v = views[i];
    if (!v->Visible()) continue;
    const int layer = v->node()->Layer();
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

Vec2 Screen::Size() {
  if (auto* s = RenderSystem::Find()) return s->ScreenSize();
  return {float(RenderSystem::kDefaultWidth), float(RenderSystem::kDefaultHeight)};
}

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
  if (s.z < 0.0f) return std::nullopt;
  return Vec2(s.x, s.y);
}

}  // namespace engine::render
