#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CallCost.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/core/StructureVersion.h"
#include "platform/math/Scalar.h"
#include "platform/render/RenderSystem.h"

namespace engine::render {

namespace {
// Every live camera, so that finding the main one looks at cameras, not at every node.
std::vector<Camera*>& Live() {
  static std::vector<Camera*> cameras;
  return cameras;
}
uint64_t g_mainSearches = 0;
uint64_t g_liveChanges = 0;

// In a tree the finds walk: its root is a root of a scene of the current engine.
bool InFindTree(const Node* n) {
  while (n->Parent()) n = n->Parent();
  Scene* s = n->GetScene();
  if (!s || !s->HasRoot(n) || !Engine::HasCurrent()) return false;
  Engine& e = Engine::Current();
  if (s == e.PersistentScene()) return true;
  for (Scene* loaded : e.Scenes()) {
    if (loaded == s) return true;
  }
  return false;
}

// What a kept camera list was made from. Which cameras are enabled in a tree the finds
// walk, and their order, change only with a tree, activity or component change, a camera
// made or gone, or another current engine; the main flag is read at each call.
struct CameraListKey {
  uint64_t structure = 0;
  uint64_t live = 0;
  const Engine* engine = nullptr;
  bool valid = false;

  static CameraListKey Now() {
    return {StructureVersion(), g_liveChanges, Engine::HasCurrent() ? &Engine::Current() : nullptr, true};
  }
  bool operator==(const CameraListKey&) const = default;
};

struct KeptCameras {
  CameraListKey key;
  std::vector<Camera*> cameras;
};

// The live cameras that are enabled in a tree the finds walk, in Live() order.
const std::vector<Camera*>& EligibleCameras() {
  static KeptCameras kept;
  const CameraListKey now = CameraListKey::Now();
  if (kept.key == now) return kept.cameras;
  kept.cameras.clear();
  for (Camera* cam : Live()) {
    if (cam->IsEnabledInTree() && InFindTree(cam->node())) kept.cameras.push_back(cam);
  }
  kept.key = now;
  return kept.cameras;
}
}  // namespace

Camera::Camera() {
  Live().push_back(this);
  ++g_liveChanges;
}
Camera::Camera(const Camera& o) : Component(o) {
  *this = o;
  Touched();  // a copy is a camera of its own
  Live().push_back(this);
  ++g_liveChanges;
}
Camera::~Camera() {
  std::erase(Live(), this);
  ++g_liveChanges;
}

uint64_t Camera::MainSearches() { return g_mainSearches; }

Vec2 Camera::TargetSize() const {
  if (m_target) return m_target->Size();
  return Screen::Size();
}

Rect Camera::PixelRect() const {
  const Vec2 t = TargetSize();
  const float x0 = std::clamp(m_viewport.x, 0.0f, 1.0f), y0 = std::clamp(m_viewport.y, 0.0f, 1.0f);
  const float x1 = std::clamp(m_viewport.x + m_viewport.width, 0.0f, 1.0f);
  const float y1 = std::clamp(m_viewport.y + m_viewport.height, 0.0f, 1.0f);
  return {x0 * t.x, y0 * t.y, std::max(0.0f, x1 - x0) * t.x, std::max(0.0f, y1 - y0) * t.y};
}

float Camera::Aspect() const {
  const Rect r = PixelRect();
  return r.width > 0.0f && r.height > 0.0f ? r.width / r.height : 1.0f;
}

Mat4 Camera::Projection() const {
  if (m_ortho) return Ortho(m_orthoSize, Aspect(), m_near, m_far);
  return Perspective(m_fov, Aspect(), m_near, m_far);
}

Mat4 Camera::View() const {
  const Node* n = node();
  if (!n) return Mat4Identity;
  return CameraView(n->Position(), n->Rotation());
}

float Camera::ViewDistance(Vec3 world) const { return -MultiplyPointAffine(View(), world).z; }

Vec3 Camera::ToScreen(Vec3 world) const {
  const Mat4 view = View();
  const Vec4 v = view * Vec4(world, 1.0f);
  Vec4 clip = Projection() * v;
  if (std::fabs(clip.w) < 1e-20f) clip.w = clip.w < 0.0f ? -1e-20f : 1e-20f;
  const Rect r = PixelRect();
  const float nx = clip.x / clip.w, ny = clip.y / clip.w;
  return {r.x + (nx * 0.5f + 0.5f) * r.width, r.y + (ny * 0.5f + 0.5f) * r.height, -v.z};
}

Vec3 Camera::ToWorld(Vec3 screen) const {
  const Rect r = PixelRect();
  const float nx = r.width > 0.0f ? (screen.x - r.x) / r.width * 2.0f - 1.0f : 0.0f;
  const float ny = r.height > 0.0f ? (screen.y - r.y) / r.height * 2.0f - 1.0f : 0.0f;
  const float z = screen.z;
  Vec3 v;
  if (m_ortho) {
    v = {nx * m_orthoSize * Aspect(), ny * m_orthoSize, -z};
  } else {
    const float t = std::tan(m_fov * DegToRad * 0.5f);
    v = {nx * t * Aspect() * z, ny * t * z, -z};
  }
  return MultiplyPointAffine(Inverse(View()), v);
}

Ray Camera::ScreenRay(Vec2 screen) const {
  Ray ray;
  ray.origin = ToWorld({screen.x, screen.y, m_near});
  const Node* n = node();
  if (m_ortho) {
    ray.direction = n ? n->Forward() : axis::Forward;
  } else {
    const Vec3 far = ToWorld({screen.x, screen.y, m_near + 1.0f});
    ray.direction = Normalized(far - ray.origin);
  }
  return ray;
}

namespace {
// A camera's place in find order, compared as a sequence: its scene's (the persistent
// scene first, then load order), its root's, each child's down to its node (one past
// the child's place, so that the node's own components, marked 0, come before its
// children), then its place among the node's components.
std::vector<size_t> FindOrderPlace(const Camera& cam) {
  std::vector<size_t> place;
  const Node* n = cam.node();
  const auto& comps = n->Components();
  size_t c = 0;
  while (c < comps.size() && comps[c].get() != &cam) ++c;
  place.push_back(c);
  place.push_back(0);
  for (; n->Parent(); n = n->Parent()) place.push_back(size_t(n->SiblingIndex()) + 1);
  place.push_back(size_t(n->SiblingIndex()));
  const Engine& e = Engine::Current();
  size_t scene = 0;
  if (n->GetScene() != e.PersistentScene()) {
    const std::vector<Scene*> loaded = e.Scenes();
    scene = 1 + size_t(std::find(loaded.begin(), loaded.end(), n->GetScene()) - loaded.begin());
  }
  place.push_back(scene);
  std::reverse(place.begin(), place.end());
  return place;
}
}  // namespace

// What a whole-tree find of enabled cameras returns, from the live cameras: they are few,
// the nodes many.
std::vector<Camera*> Camera::All() {
  static KeptCameras kept;
  const CameraListKey now = CameraListKey::Now();
  if (kept.key == now) return kept.cameras;
  const std::vector<Camera*>& eligible = EligibleCameras();
  std::vector<std::pair<std::vector<size_t>, Camera*>> placed;
  placed.reserve(eligible.size());
  for (Camera* c : eligible) placed.emplace_back(FindOrderPlace(*c), c);
  std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  kept.cameras.clear();
  for (const auto& p : placed) kept.cameras.push_back(p.second);
  kept.key = now;
  return kept.cameras;
}

namespace {
Camera* FindMain() {
  Camera* only = nullptr;
  int candidates = 0;
  for (Camera* c : EligibleCameras()) {
    if (c->IsMain() && ++candidates == 1) only = c;
  }
  if (candidates <= 1) return only;
  // Several: the first in find order.
  ++g_mainSearches;
  for (Camera* c : FindAll<Camera>()) {
    if (c->IsMain() && c->IsEnabledInTree()) return c;
  }
  return nullptr;
}
}  // namespace

namespace {
// Main's answer with what it was found from: the eligible list's key and the settings
// counter, which every main flag change moves; the generation counts the key's changes.
struct KeptMain {
  CameraListKey list;
  uint64_t settings = 0;
  uint64_t generation = 0;
  bool found = false;
  Camera* main = nullptr;
};
KeptMain g_keptMain;

void RefreshMainKey(uint64_t settings) {
  const CameraListKey now = CameraListKey::Now();
  if (g_keptMain.list == now && g_keptMain.settings == settings) return;
  g_keptMain.list = now;
  g_keptMain.settings = settings;
  ++g_keptMain.generation;
  g_keptMain.found = false;
}
}  // namespace

uint64_t Camera::MainGeneration() {
  RefreshMainKey(s_settingsCounter);
  return g_keptMain.generation;
}

Camera* Camera::Main() {
  const CallCostScope cost(call_cost::cameraMain);
  RefreshMainKey(s_settingsCounter);
  if (!g_keptMain.found) {
    g_keptMain.main = FindMain();
    g_keptMain.found = true;
  }
  return g_keptMain.main;
}

}  // namespace engine::render
