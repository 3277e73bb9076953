/*
 * Keeps a tree of owned nodes consistent while it is moved, rearranged, switched on and off and
 * taken apart. Transform setters store local values and mark the world caches of the subtree
 * stale; the world getters rebuild them on demand through the parent. Changes of tree, name,
 * activity or components go through a global count first and are then stamped on the node and its
 * ancestors, so that order must be kept. Activity flags are pushed down from parent to child
 * before the engine is asked to run hooks.
 */
#include "platform/core/Node.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/StructureVersion.h"
#include "platform/math/Euler.h"

namespace engine {
uint64_t Node::s_lastTransformVersion = 0;

Node::Node(std::string name) : m_name(std::move(name)) {}

void Node::SetName(std::string n) {
  if (n == m_name) return;
  m_name = std::move(n);
  engine::NoteStructureChange();  // paths through it now find other nodes
  NoteOwnStructureChange();
}

// Children go first, while this node is still whole. Components are shared and may outlive the
// node, so each is detached from it.
Node::~Node() {
  m_children.clear();
  for (auto& c : m_components) c->Detach();
}

Node* Node::Create(std::string name, Node* parent) {
  if (parent) {
    auto n = std::make_unique<Node>(std::move(name));
    Node* raw = n.get();
    parent->AdoptChild(std::move(n));
    // Needs the parent set by AdoptChild: under an inactive parent the new node has its own flag
    // on but is not active in the tree.
    raw->RefreshActiveInTree();
    return raw;
  }
  return CreateIn(Engine::Current().ActiveScene(), std::move(name));
}

Node* Node::CreateIn(Scene* scene, std::string name) {
  Node* raw = scene->AddRoot(std::make_unique<Node>(std::move(name)));
  raw->RefreshActiveInTree();
  return raw;
}

void Node::Activate(bool on) {
  if (m_active == on || m_destroyed) return;
  m_active = on;
  // The flags of the whole subtree are settled before any hook runs, so hooks read the new state.
  RefreshActiveInTree();
  if (Engine::HasCurrent() && !Engine::Current().HooksSuppressed()) Engine::Current().RunActivation(this);
}

void Node::RefreshActiveInTree() {
  RefreshActiveBelow();
  NoteOwnStructureChange();  // the nodes below see it through this one
}

void Node::RefreshActiveBelow() {
  engine::NoteActivityChange();
  bool parentActive = m_parent ? m_parent->m_activeInTree : true;
  // Set before the loop, because each child reads its parent's result.
  m_activeInTree = parentActive && m_active;
  for (auto& c : m_children) c->RefreshActiveBelow();
}

// Destroyed children are left out, so a position in this list can differ from SiblingIndex and
// Child, which count them.
std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(m_children.size());
  for (auto& c : m_children) {
    if (!c->m_destroyed) out.push_back(c.get());
  }
  return out;
}

// Also 0 for a node with neither parent nor scene, so 0 alone does not prove it is the first of
// several.
int Node::SiblingIndex() const {
  if (m_parent) {
    for (size_t i = 0; i < m_parent->m_children.size(); ++i) {
      if (m_parent->m_children[i].get() == this) return static_cast<int>(i);
    }
  } else if (m_scene) {
    auto roots = m_scene->RootNodes();
    for (size_t i = 0; i < roots.size(); ++i) {
      if (roots[i] == this) return static_cast<int>(i);
    }
  }
  return 0;
}

// Orders children only; a root is left where it is. Out-of-range values are clamped: 9 for the
// child at 1 of 3 becomes 2, so it is taken out and put back last.
void Node::SetSiblingIndex(int i) {
  if (!m_parent) return;
  auto& v = m_parent->m_children;
  auto it = std::find_if(v.begin(), v.end(), [this](auto& p) { return p.get() == this; });
  if (it == v.end()) return;
  // Where it is already: nothing moves (callers set the order every frame).
  if (it - v.begin() == std::clamp(i, 0, static_cast<int>(v.size()) - 1)) return;
  engine::NoteStructureChange();
  const size_t from = static_cast<size_t>(it - v.begin());
  // Moved out first, so that the erase destroys an empty pointer and not the node.
  auto self = std::move(*it);
  v.erase(it);
  size_t at = static_cast<size_t>(std::clamp(i, 0, static_cast<int>(v.size())));
  v.insert(v.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
  // Every sibling between the two places changed its order with this one.
  for (size_t k = std::min(from, at); k <= std::max(from, at); ++k) v[k]->NoteOwnStructureChange();
}

bool Node::IsDescendantOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->m_parent) {
    if (n == ancestor) return true;
  }
  return false;
}

// Hands ownership to the caller, or null if the node is not a child here. The child's m_scene
// stays set, which Reparent relies on to find the scene for a new root.
std::unique_ptr<Node> Node::DetachChild(Node* child) {
  engine::NoteStructureChange();
  NoteChangeBelow();
  auto it = std::find_if(m_children.begin(), m_children.end(), [child](auto& p) { return p.get() == child; });
  if (it == m_children.end()) return nullptr;
  auto out = std::move(*it);
  m_children.erase(it);  // the others keep their order among themselves
  out->m_parent = nullptr;
  out->MarkWorldCachesDirty();  // what it kept came from the old parent
  out->NoteOwnStructureChange();
  return out;
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
  // The count must move on even right after DetachChild: the child already carries that call's
  // stamp, and NoteChangeBelow would stop at it without reaching the new ancestors.
  engine::NoteStructureChange();
  child->m_parent = this;
  child->SetSceneRecursive(m_scene);
  // The world pose now derives from another parent, so the whole subtree gets new versions.
  // Activity is not updated here; Create and Reparent refresh it afterwards.
  child->MarkDirty();
  m_children.push_back(std::move(child));
  m_children.back()->NoteOwnStructureChange();
}

void Node::SetSceneRecursive(Scene* s) {
  m_scene = s;
  for (auto& c : m_children) c->SetSceneRecursive(s);
}

void Node::Reparent(Node* parent, bool keepWorld) {
  if (m_destroyed) return;
  // IsDescendantOf counts the node itself, so this also refuses making a node its own parent.
  if (parent && parent->IsDescendantOf(this)) {
    Log::Error("cannot make '{}' a child of its own descendant", m_name);
    return;
  }
  if (parent == m_parent && (parent || (m_scene && m_scene->HasRoot(this)))) {
    // Same parent: the child still goes last.
  }
  // Read before detaching, since the world getters go through the old parent.
  glm::vec3 wp = Position();
  glm::quat wr = Rotation();
  glm::vec3 ws = LossyScale();
  std::unique_ptr<Node> self;
  if (m_parent) {
    self = m_parent->DetachChild(this);
  } else if (m_scene) {
    self = m_scene->DetachRoot(this);
  }
  // A node that is in no parent and no scene has nobody to hand it over, and stays as it was.
  if (!self) return;
  Scene* oldScene = m_scene;
  if (parent) {
    parent->AdoptChild(std::move(self));
  } else {
    oldScene->AddRoot(std::move(self));
  }
  if (keepWorld) {
    SetPosition(wp);
    SetRotation(wr);
    // World scale is divided by the new parent's, axis by axis: 6 under a parent of 2 gives a
    // local 3. Where the parent's is 0 the world value is stored as it is.
    glm::vec3 ps = m_parent ? m_parent->LossyScale() : glm::vec3(1.0f);
    auto safe = [](float a, float b) { return b != 0.0f ? a / b : a; };
    m_localScale = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
    MarkDirty();
  }
  RefreshActiveInTree();
  if (Engine::HasCurrent() && !Engine::Current().HooksSuppressed()) Engine::Current().RunActivation(this);
}

// Empty parts are skipped, so "a//b" and "/a/b/" find the same as "a/b", and an empty path gives
// this node. There is no backtracking: if the first child called "a" has no "b", a second "a" is
// not tried.
Node* Node::FindPath(std::string_view path) const {
  const Node* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!part.empty()) {
      const Node* next = nullptr;
      for (auto& c : cur->m_children) {
        if (!c->m_destroyed && c->m_name == part) {
          next = c.get();
          break;
        }
      }
      cur = next;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return const_cast<Node*>(cur);
}

// A destroyed child is skipped together with everything below it.
Node* Node::FindDescendant(std::string_view name) const {
  for (auto& c : m_children) {
    if (c->m_destroyed) continue;
    if (c->m_name == name) return c.get();
    if (Node* d = c->FindDescendant(name)) return d;
  }
  return nullptr;
}

// Collected from the node up and joined from the top, such as "Root/Arm/Hand". The top node's name
// is included, while FindPath on that node would start at "Arm".
std::string Node::FullPath() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n; n = n->m_parent) chain.push_back(n);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->m_name;
  }
  return out;
}

// --- transform ---

void Node::MarkDirty() {
  // One counter serves all nodes, so no two changes share a version: from 7, a node with two
  // childless children takes 8 and they take 9 and 10.
  m_version = ++s_lastTransformVersion;
  m_worldDirty = m_worldRotDirty = m_lossyScaleDirty = true;
  // Every descendant's version moves on, dirty or not.
  for (auto& c : m_children) c->MarkDirty();
}

void Node::MarkWorldCachesDirty() {
  // All three must be stale to stop here; a single clean one may have clean copies below. Versions
  // are left alone, unlike in MarkDirty.
  if (m_worldDirty && m_worldRotDirty && m_lossyScaleDirty) return;  // so are its descendants
  m_worldDirty = m_worldRotDirty = m_lossyScaleDirty = true;
  for (auto& c : m_children) c->MarkWorldCachesDirty();
}

// --- structure stamps ---

void Node::NoteOwnStructureChange() {
  m_ownStructure = engine::StructureVersion();
  NoteChangeBelow();
}

// With the count at 12, a second change under the same ancestor climbs only until it meets a 12.
// This holds only if the count moves before each change to the tree.
void Node::NoteChangeBelow() {
  const uint64_t v = engine::StructureVersion();
  // An ancestor stamped with this count already had its own ancestors stamped with it.
  for (Node* n = this; n && n->m_subtreeStructure != v; n = n->m_parent) n->m_subtreeStructure = v;
}

uint64_t Node::UpStructureVersion() const {
  uint64_t v = 0;
  for (const Node* n = this; n; n = n->m_parent) v = std::max(v, n->m_ownStructure);
  return v;
}

uint64_t Node::ChainStructureVersion() const {
  // The subtree stamp already covers this node's own changes, so only the ancestors are added. A
  // subtree at 9 under a parent whose own stamp is 12 gives 12.
  return std::max(m_subtreeStructure, m_parent ? m_parent->UpStructureVersion() : 0);
}

void Node::ComputeWorld() const {
  if (!m_worldDirty) return;
  // Applied right to left: scale, then rotation, then translation. The parent's matrix is brought
  // up to date by the same call, climbing until a clean ancestor or the root.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), m_localPos) * glm::mat4_cast(m_localRot) *
                    glm::scale(glm::mat4(1.0f), m_localScale);
  m_world = m_parent ? m_parent->LocalToWorld() * local : local;
  m_worldDirty = false;
}

const glm::mat4& Node::LocalToWorld() const {
  ComputeWorld();
  return m_world;
}
// Inverted anew on each call, so keep the result when converting many points.
glm::mat4 Node::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

namespace {
// Setting what a node holds already, to the bit, changes nothing: nothing is marked
// moved then (scripts and animators set the same values every frame).
template <typename T>
bool SameBits(const T& a, const T& b) {
  // Bytes, not float equality: 0.0 and -0.0 count as different, and a NaN with the same bits
  // counts as unchanged.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Node::SetLocalPosition(const glm::vec3& p) {
  if (SameBits(m_localPos, p)) return;
  m_localPos = p;
  MarkDirty();
}
void Node::SetLocalRotation(const glm::quat& q) {
  // A rotation that is unit already is kept as given: normalising it again can move its
  // last bits, so a rotation read back and set again would drift.
  constexpr float kUnitTolerance = 1e-6f;
  const glm::quat r = std::abs(glm::dot(q, q) - 1.0f) <= kUnitTolerance ? q : glm::normalize(q);
  if (SameBits(m_localRot, r)) return;
  m_localRot = r;
  MarkDirty();
}
void Node::SetLocalScale(const glm::vec3& s) {
  if (SameBits(m_localScale, s)) return;
  m_localScale = s;
  MarkDirty();
}

glm::vec3 Node::Position() const { return glm::vec3(LocalToWorld()[3]); }

void Node::SetPosition(const glm::vec3& p) {
  // The world point is taken into the parent's space: x 12 under an unrotated parent at x 10 with
  // scale 2 gives a local x of 1.
  const glm::vec3 local = m_parent ? glm::vec3(m_parent->WorldToLocal() * glm::vec4(p, 1.0f)) : p;
  if (SameBits(m_localPos, local)) return;
  m_localPos = local;
  MarkDirty();
}

glm::quat Node::Rotation() const {
  if (!m_parent) return m_localRot;
  if (m_worldRotDirty) {
    // Built from rotations alone, so scale cannot skew it as it would a rotation read from the
    // matrix. Normalising keeps rounding from building up down the chain.
    m_worldRot = glm::normalize(m_parent->Rotation() * m_localRot);
    m_worldRotDirty = false;
  }
  return m_worldRot;
}

void Node::SetRotation(const glm::quat& q) {
  // Undoes the parent's rotation first, so that parent times local gives q again.
  const glm::quat local = m_parent ? glm::normalize(glm::inverse(m_parent->Rotation()) * q) : glm::normalize(q);
  if (SameBits(m_localRot, local)) return;
  m_localRot = local;
  MarkDirty();
}

glm::vec3 Node::LossyScale() const {
  if (!m_parent) return m_localScale;
  if (m_lossyScaleDirty) {
    // A product per axis that ignores rotation: parent (2,1,1) and child (1,3,1) give (2,3,1)
    // however the child is turned.
    m_lossyScale = m_parent->LossyScale() * m_localScale;
    m_lossyScaleDirty = false;
  }
  return m_lossyScale;
}

// Worked out from the quaternion, so the angles can differ from those that were set while meaning
// the same rotation.
glm::vec3 Node::LocalEuler() const { return ToEuler(m_localRot); }
void Node::SetLocalEuler(const glm::vec3& deg) { SetLocalRotation(engine::Euler(deg)); }
glm::vec3 Node::Euler() const { return ToEuler(Rotation()); }
void Node::SetEuler(const glm::vec3& deg) { SetRotation(engine::Euler(deg)); }

// The axes are rotated without scale, so they stay unit length for a unit rotation; forward is +Z.
glm::vec3 Node::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Node::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Node::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Node::TransformPoint(const glm::vec3& p) const { return glm::vec3(LocalToWorld() * glm::vec4(p, 1.0f)); }
glm::vec3 Node::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(WorldToLocal() * glm::vec4(p, 1.0f));
}

// --- components ---

Component* Node::AddComponent(std::shared_ptr<Component> c) {
  engine::NoteStructureChange();
  NoteOwnStructureChange();
  Component* raw = c.get();
  raw->m_node = this;
  // A component added to a destroyed node counts as destroyed from the start, and no activation is
  // run for it.
  raw->m_destroyed = m_destroyed;
  m_components.push_back(std::move(c));
  if (m_activeInTree && !m_destroyed && Engine::HasCurrent() && !Engine::Current().HooksSuppressed()) {
    Engine::Current().RunActivation(this);
  }
  return raw;
}

void Node::RemoveComponent(Component* c) {
  engine::NoteStructureChange();
  NoteOwnStructureChange();
  auto it = std::find_if(m_components.begin(), m_components.end(), [c](auto& p) { return p.get() == c; });
  if (it == m_components.end()) return;
  // Keeps the component alive past the erase, which may drop the last other reference, until
  // Detach is done.
  auto hold = *it;
  m_components.erase(it);
  hold->Detach();
}

// Marks without freeing: the nodes stay in m_children, which is why the searches test m_destroyed.
// Invalidate retires the handle now, and its later call from the destructor then does nothing.
void Node::MarkDestroyedRecursive() {
  engine::NoteStructureChange();
  NoteOwnStructureChange();
  m_destroyed = true;
  for (auto& c : m_components) c->Kill();
  Invalidate();
  for (auto& ch : m_children) ch->MarkDestroyedRecursive();
}

// --- layers ---

namespace {
std::array<std::string, 32>& LayerNames() {
  // Filled on first use; the indices not set here stay empty, which means unnamed.
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
  auto& n = LayerNames();
  for (int i = 0; i < 32; ++i) {
    // Unnamed layers are skipped, so an empty name gives -1 and not 3. If two layers share a name,
    // the lower index wins.
    if (!n[i].empty() && n[i] == name) return i;
  }
  return -1;
}
std::string Layers::LayerToName(int layer) { return layer >= 0 && layer < 32 ? LayerNames()[layer] : std::string(); }
// An index outside 0 to 31 is ignored. An empty name makes the layer unnamed again.
void Layers::Register(int layer, std::string name) {
  if (layer >= 0 && layer < 32) LayerNames()[layer] = std::move(name);
}

}  // namespace engine
