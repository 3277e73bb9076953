#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/core/CallCost.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/StructureVersion.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/CanvasFit.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/ColliderSizeSource.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RectLayout.h"

namespace engine::ui {

// Every program with the UI module sizes added 2D boxes by what they show.
static const bool s_colliderSizeSource = (InstallColliderSizeSource(), true);

UiSystem& UiSystem::Current() { return Engine::Current().System<UiSystem>(); }

Vec2 UiSystem::ScreenSize() const {
  if (m_screen) return *m_screen;
  return render::Screen::Size();
}

void UiSystem::Register(Canvas* c) {
  for (auto& r : m_canvases) {
    if (r.Get() == c) return;
  }
  m_treesAt = ~uint64_t(0);
  m_laidOut.reset();
  m_settled.valid = false;
  m_rootsAt.reset();
  m_unitsKey.reset();
  m_canvases.emplace_back(c);
  SyncOverlays();
}

void UiSystem::Unregister(Canvas* c) {
  m_treesAt = ~uint64_t(0);
  m_laidOut.reset();
  m_settled.valid = false;
  m_rootsAt.reset();
  m_unitsKey.reset();
  m_canvases.erase(std::remove_if(m_canvases.begin(), m_canvases.end(),
                                  [c](const Ref<Canvas>& r) { return !r || r.Get() == c; }),
                   m_canvases.end());
  SyncOverlays();
}

namespace {
void AppendEnabled(const std::vector<Ref<Canvas>>& canvases, std::vector<Canvas*>& out) {
  for (auto& r : canvases) {
    if (Canvas* c = r.Get(); c && c->IsEnabledInTree()) out.push_back(c);
  }
}
}  // namespace

std::vector<Canvas*> UiSystem::Canvases() const {
  std::vector<Canvas*> out;
  AppendEnabled(m_canvases, out);
  return out;
}

namespace {
std::vector<int> OrderKey(const Node* n);
}

namespace {
uint64_t g_canvasChanges = 0;
}  // namespace

void UiSystem::NoteCanvasChange() { ++g_canvasChanges; }
uint64_t UiSystem::CanvasChanges() { return g_canvasChanges; }

std::vector<Canvas*> UiSystem::DrawUnits() const { return SortedUnits(); }

// Read again only after some tree changed: a walk up from each canvas.
inline uint64_t UiSystem::CanvasTrees() const {
  if (m_treesAt == StructureVersion()) return m_trees;
  return RecountTrees();
}

uint64_t UiSystem::RecountTrees() const {
  m_treesAt = StructureVersion();
  uint64_t stamp = 0;
  size_t live = 0;
  for (auto& r : m_canvases) {
    if (const Canvas* c = r.Get()) {
      ++live;
      if (const Node* n = c->node()) stamp = std::max(stamp, n->ChainStructureVersion());
    }
  }
  if (stamp != m_treesStamp || live != m_treesLive) {
    ++m_trees;
    m_treesStamp = stamp;
    m_treesLive = live;
  }
  return m_trees;
}

const std::vector<Canvas*>& UiSystem::SortedUnits() const {
  const UnitsKey key{CanvasTrees(), g_canvasChanges};
  if (m_unitsKey && *m_unitsKey == key) return m_units;
  struct Unit {
    Canvas* canvas;
    std::vector<int> key;
  };
  std::vector<Unit> units;
  for (Canvas* c : Canvases()) {
    if (c->SortingUnit() == c) units.push_back({c, OrderKey(c->node())});
  }
  std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) {
    if (a.canvas->SortingOrder() != b.canvas->SortingOrder()) return a.canvas->SortingOrder() < b.canvas->SortingOrder();
    return a.key < b.key;
  });
  m_units.clear();
  m_units.reserve(units.size());
  for (auto& u : units) m_units.push_back(u.canvas);
  m_unitsKey = key;
  return m_units;
}

namespace {
uint64_t g_layoutPasses = 0;
uint64_t g_unsettledCalls = 0;

void LayoutTree(Node& n, std::vector<Ref<Grid>>& grids) {
  if (!n.IsActiveInTree()) return;
  if (auto* l = n.Get<RectLayout>()) l->Sync();
  if (auto* g = n.Get<Grid>(); g && g->enabled()) {
    g->Arrange();
    grids.emplace_back(g);
  }
  for (size_t i = 0; i < n.ChildCount(); ++i) LayoutTree(*n.Child(i), grids);
}
}  // namespace

uint64_t UiSystem::LayoutPasses() { return g_layoutPasses; }
uint64_t UiSystem::UnsettledCalls() { return g_unsettledCalls; }

// A pass over the trees only when a tree or a rect's inputs changed since the last one:
// otherwise every rect is where the last pass left it. Grids are arranged either way,
// as they put back children moved by hand, unless nothing at all changed since a call
// that itself changed nothing.
void UiSystem::UpdateLayout() {
  const CallCostScope cost(call_cost::uiLayoutAndDispatch);
  const Vec2 screen = ScreenSize();
  if (IsSettled(screen)) return;
  ++g_unsettledCalls;
  const uint64_t movesBefore = Node::LastTransformVersion();
  // The list storage is kept between calls (two a frame); a nested call finds it taken
  // and makes its own.
  static std::vector<Canvas*> kept;
  std::vector<Canvas*> roots = std::move(kept);
  roots.assign(RootCanvases().begin(), RootCanvases().end());
  for (Canvas* c : roots) c->Refresh(screen);
  const LayoutKey now{CanvasTrees(), LayoutInputsVersion(), roots.size()};
  if (m_laidOut && *m_laidOut == now) {
    for (auto& g : m_grids) {
      if (Grid* grid = g.Get(); grid && grid->IsEnabledInTree()) grid->Arrange();
    }
  } else {
    ++g_layoutPasses;
    m_grids.clear();
    for (Canvas* c : roots) {
      if (Node* n = c->node()) LayoutTree(*n, m_grids);
    }
    m_laidOut = LayoutKey{CanvasTrees(), LayoutInputsVersion(), roots.size()};
  }
  NoteSettled(screen, roots, movesBefore);
  kept = std::move(roots);
}

// The enabled root canvases in registration order; which canvases are enabled and which
// have an enabled canvas above them changes only with a tree or the registrations.
const std::vector<Canvas*>& UiSystem::RootCanvases() {
  if (m_rootsAt == CanvasTrees()) return m_roots;
  m_roots.clear();
  AppendEnabled(m_canvases, m_roots);
  std::erase_if(m_roots, [](Canvas* c) { return !c->IsRoot(); });
  m_rootsAt = CanvasTrees();
  return m_roots;
}

// A call that moved nothing and left the trees and rect inputs as its pass found them is
// a fixed point: another call with the same inputs would do nothing again.
void UiSystem::NoteSettled(Vec2 screen, const std::vector<Canvas*>& roots, uint64_t movesBefore) {
  Settled& s = m_settled;
  s.valid = false;
  const LayoutKey now{CanvasTrees(), LayoutInputsVersion(), roots.size()};
  if (Node::LastTransformVersion() != movesBefore || !m_laidOut || *m_laidOut != now) return;
  s.structure = now.structure;
  s.inputs = now.inputs;
  s.moves = movesBefore;
  s.stillAt = movesBefore;
  s.camerasAliveAt = StructureVersion();
  s.canvases = g_canvasChanges;
  s.screen = screen;
  s.cameras.clear();
  s.watched.clear();
  for (Canvas* c : roots) {
    if (const Node* n = c->node()) s.watched.push_back(n);
    if (render::Camera* cam = c->Mode() == CanvasMode::Camera ? c->GetCamera() : nullptr) {
      s.cameras.push_back({cam, cam, cam->SettingsVersion(), cam->PixelRect()});
      if (const Node* cn = cam->node()) s.watched.push_back(cn);
    }
  }
  for (auto& g : m_grids) {
    const Grid* grid = g.Get();
    const Node* n = grid && grid->IsEnabledInTree() ? grid->node() : nullptr;
    for (size_t i = 0; n && i < n->ChildCount(); ++i) {
      if (const Node* child = n->Child(i); !child->IsDestroyed()) s.watched.push_back(child);
    }
  }
  s.valid = true;
}

// Nothing a pass reads has changed since a settled call: no tree, rect input, canvas,
// grid or fit setting, screen size, nor the settings or pixel rect of a camera a root
// canvas is fitted to, and no watched node moved. The tree check comes first: while it
// holds, every canvas and grid child kept is still alive; then the cameras, so that their
// nodes are alive when the watched ones are read.
bool UiSystem::IsSettled(Vec2 screen) const {
  const Settled& s = m_settled;
  if (!s.valid) return false;
  if (s.structure != CanvasTrees() || s.inputs != LayoutInputsVersion() || s.canvases != g_canvasChanges ||
      s.screen != screen) {
    return false;
  }
  if (const uint64_t structure = StructureVersion(); structure != s.camerasAliveAt) {
    for (const SettledCamera& c : s.cameras) {
      if (c.alive.Get() != c.camera) return false;
    }
    s.camerasAliveAt = structure;
  }
  for (const SettledCamera& c : s.cameras) {
    if (c.camera->SettingsVersion() != c.settings || c.camera->PixelRect() != c.pixels) return false;
  }
  if (const uint64_t moves = Node::LastTransformVersion(); moves != s.stillAt) {
    for (const Node* n : s.watched) {
      if (n->TransformVersion() > s.moves) return false;
    }
    s.stillAt = moves;
  }
  return true;
}

void UiSystem::PlatformEvents() {
  if (auto* in = input::InputSystem::Find(); in && !in->Locator()) {
    in->SetNodeLocator([](const Node* n) { return NodeScreenCenter(n); });
  }
  UpdateLayout();
  SyncOverlays();
}

// The render system may be gone already when the engine shuts down, so the overlays
// are not removed; they check the token and draw nothing once this system is gone.
UiSystem::~UiSystem() { *m_alive = false; }

void UiSystem::DrawSlot(const render::Camera* camera, int order, DrawList& out) const {
  // Read in place: drawing changes no tree, so the sorted units stay as they are.
  for (Canvas* c : SortedUnits()) {
    if (c->SortingOrder() == order && c->ViewCamera() == camera) DrawUnit(*c, out);
  }
}

void UiSystem::SyncOverlays() {
  auto* render = render::RenderSystem::Find();
  if (!render) render = &render::RenderSystem::Get();
  const UnitsKey units{CanvasTrees(), g_canvasChanges};
  auto keyFor = [&](bool seeMain) { return OverlaysKey{units, render, seeMain ? render::Camera::Main() : nullptr}; };
  // The canvas trees do not hold the cameras: a slot's camera gone matches the slots again.
  const uint64_t structure = StructureVersion();
  const bool camerasAlive = m_slotsAliveAt == structure || std::all_of(m_slots.begin(), m_slots.end(), [](const Slot& s) {
                              return !s.bound || s.camera;
                            });
  if (m_overlaysKey && m_overlaysKey->units == units && camerasAlive && *m_overlaysKey == keyFor(m_overlaysSeeMain)) {
    m_slotsAliveAt = structure;
    return;  // the same units match the same slots
  }
  bool seeMain = false;
  std::vector<Slot> want;
  for (Canvas* c : DrawUnits()) {
    render::Camera* cam = c->ViewCamera();
    const Canvas* root = c->RootCanvas();
    seeMain = seeMain || (root->EffectiveMode() == CanvasMode::World && !root->GetCamera());
    if (c->EffectiveMode() != CanvasMode::Overlay && !cam) continue;  // nothing to see it through
    bool known = std::any_of(want.begin(), want.end(), [&](const Slot& s) {
      return s.order == c->SortingOrder() && s.camera.Get() == cam;
    });
    if (!known) want.push_back(Slot{cam, cam != nullptr, c->SortingOrder(), 0});
  }
  // Keep the slots still wanted, drop the rest, add the new ones.
  std::vector<Slot> keep;
  for (auto& s : m_slots) {
    auto it = std::find_if(want.begin(), want.end(), [&](const Slot& w) {
      return w.order == s.order && w.bound == s.bound && w.camera == s.camera && s.camera.Get() == w.camera.Get();
    });
    if (it != want.end() && (!s.bound || s.camera)) {
      keep.push_back(s);
      want.erase(it);
    } else {
      render->RemoveOverlay(s.id);
    }
  }
  for (auto& w : want) {
    render::Camera* cam = w.camera.Get();
    int order = w.order;
    w.id = render->AddOverlay(render::overlay_order::kUi + order,
                              [this, alive = m_alive, cam = w.camera, order](render::Painter& p) {
                                if (!*alive) return;
                                m_scratch.Clear();
                                DrawSlot(cam.Get(), order, m_scratch);
                                Playback(m_scratch, p);
                              },
                              cam);
    keep.push_back(w);
  }
  m_slots = std::move(keep);
  m_overlaysKey = keyFor(seeMain);
  m_overlaysSeeMain = seeMain;
  m_slotsAliveAt = StructureVersion();
}

namespace {
// Scene position in find order, then sibling indices from the root down.
std::vector<int> OrderKey(const Node* n) {
  std::vector<int> key;
  for (const Node* p = n; p; p = p->Parent()) key.push_back(p->SiblingIndex());
  int sceneIndex = 0;
  if (Scene* s = n->GetScene(); s && !s->IsPersistent()) {
    auto scenes = Engine::Current().Scenes();
    auto it = std::find(scenes.begin(), scenes.end(), s);
    sceneIndex = 1 + int(it - scenes.begin());
  }
  key.push_back(sceneIndex);
  std::reverse(key.begin(), key.end());
  return key;
}
}  // namespace

std::optional<Vec2> NodeScreenCenter(const Node* n) {
  if (!n || !n->Get<RectLayout>()) return std::nullopt;
  Canvas* c = CanvasOf(n);
  if (!c) return std::nullopt;
  n->Get<RectLayout>()->SyncChain();
  return ScreenRectOf(*n, ScreenMapOf(*c)).Center();
}

bool HierarchyBefore(const Node* a, const Node* b) {
  if (!a || !b || a == b) return false;
  return OrderKey(a) < OrderKey(b);
}

}  // namespace engine::ui
