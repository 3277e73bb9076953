// The ads view's life and its pointer blocker; the drawing is in AdsViewDraw.cpp.
#include "platform/ads/AdsView.h"

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerHooks.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"

namespace engine::ads {

namespace {

// A hit target that draws nothing: the ad itself is drawn by the overlay.
class FullScreenHit : public ui::Graphic {
 public:
  void Emit(ui::DrawList&, const ui::EmitContext&) const override {}
};

constexpr const char* kBlockerName = "AdsStandInView";

}  // namespace

AdsView& AdsView::Install() { return Engine::Current().System<AdsView>(); }

AdsView* AdsView::Find() { return Engine::HasCurrent() ? Engine::Current().FindSystem<AdsView>() : nullptr; }

AdsView::AdsView() {
  m_overlay = render::Overlays::Add(render::overlay_order::kAds, [this, alive = m_alive](render::Painter& p) {
    if (*alive) Draw(p);
  });
}

AdsView::~AdsView() { *m_alive = false; }

Node* AdsView::Blocker() const { return m_blocker.Get(); }

void AdsView::UiDispatch() { SyncBlocker(); }

void AdsView::SyncBlocker() {
  const bool fullScreen = StandIn::Of().Showing().has_value();
  Node* b = m_blocker.Get();
  if (!b) {
    if (!fullScreen) return;
    MakeBlocker();
    b = m_blocker.Get();
  }
  if (b && b->IsOwnActive() != fullScreen) b->Activate(fullScreen);
}

void AdsView::MakeBlocker() {
  Node* root = Node::CreateIn(Engine::Current().PersistentScene(), kBlockerName);
  root->Activate(false);
  auto canvas = root->Add<ui::Canvas>();
  canvas->SetMode(ui::CanvasMode::Overlay);
  // In the ads band, above every game canvas.
  canvas->SetSortingOrder(render::overlay_order::kAds - render::overlay_order::kUi);
  Node* hit = Node::Create("FullScreen", root);
  auto rect = hit->Add<ui::RectLayout>();
  rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
  rect->SetSizeDelta(Vec2(0.0f));
  hit->Add<FullScreenHit>();
  // A node with hooks handles every pointer kind, so no event walks up past it.
  hit->Add<ui::PointerHooks>()->Add(ui::PointerEventKind::Click, [this](ui::PointerEventData& e) { OnClick(e); });
  m_blocker = root;
}

void AdsView::OnClick(const ui::PointerEventData& e) {
  const Rect box = view::CloseBoxRect(ui::UiSystem::Current().ScreenSize());
  if (!box.Contains(e.pressPosition) || !box.Contains(e.position)) return;
  if (StandIn::Of().ClickClose()) SyncBlocker();
}

}  // namespace engine::ads
