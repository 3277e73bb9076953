#pragma once
// Nodes: a named transform in a hierarchy, owning its children and components.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/PooledMemory.h"
#include "platform/core/Object.h"

namespace engine {

class Component;
class Scene;

class Node final : public Object {
 public:
  explicit Node(std::string name = "GameObject");
  ~Node() override;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  // A new node at run time: under `parent` (local values kept) or as the last root of
  // the active scene. Its components' hooks run as they are added.
  static Node* Create(std::string name, Node* parent = nullptr);
  static Node* CreateIn(Scene* scene, std::string name);

  const std::string& Name() const { return m_name; }
  void SetName(std::string n);
  const std::string& Tag() const { return m_tag; }
  void SetTag(std::string t) { m_tag = std::move(t); }
  bool CompareTag(std::string_view t) const { return m_tag == t; }
  int Layer() const { return m_layer; }
  void SetLayer(int l) { m_layer = l; }

  // Activity: the own flag, and whether this node and all its ancestors are active.
  bool IsOwnActive() const { return m_active; }
  bool IsActiveInTree() const { return m_activeInTree; }
  void Activate(bool on);
  bool IsDestroyed() const { return m_destroyed; }

  // Hierarchy.
  Node* Parent() const { return m_parent; }
  Scene* GetScene() const { return m_scene; }
  size_t ChildCount() const { return m_children.size(); }
  Node* Child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
  std::vector<Node*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int i);
  // keepWorld keeps the world pose; otherwise local values are kept. The child goes last.
  void Reparent(Node* parent, bool keepWorld = true);
  bool IsDescendantOf(const Node* ancestor) const;  // true for the node itself

  // "a/b/c" below this node, inactive nodes included, first child of each name.
  Node* FindPath(std::string_view path) const;
  // First node of that name below this one, pre-order, inactive included.
  Node* FindDescendant(std::string_view name) const;
  std::string FullPath() const;

  // Transform. World values are computed on first read after a change of this node or an
  // ancestor and kept until the next one, so a change is seen at once.
  glm::vec3 LocalPosition() const { return m_localPos; }
  void SetLocalPosition(const glm::vec3& p);
  glm::quat LocalRotation() const { return m_localRot; }
  void SetLocalRotation(const glm::quat& q);
  glm::vec3 LocalScale() const { return m_localScale; }
  void SetLocalScale(const glm::vec3& s);
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 LossyScale() const;
  glm::vec3 LocalEuler() const;  // degrees, each in [0, 360)
  void SetLocalEuler(const glm::vec3& deg);
  glm::vec3 Euler() const;
  void SetEuler(const glm::vec3& deg);
  glm::vec3 Forward() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  // Bumped on every transform change of this node or an ancestor (physics sync).
  uint64_t TransformVersion() const { return m_version; }
  // The last version given to any node: while it stays, no node has moved.
  static uint64_t LastTransformVersion() { return s_lastTransformVersion; }

  // Where in the trees a structure change happened, in StructureVersion's counts, so that
  // work derived from one subtree can be kept while other trees change. Own: the last
  // change of this node itself (parent or scene, order among its siblings, name,
  // activity, components). Subtree: the last change at it or anywhere below it. A node
  // taken out keeps the others' order, so their stamps stay.
  uint64_t OwnStructureVersion() const { return m_ownStructure; }
  uint64_t SubtreeStructureVersion() const { return m_subtreeStructure; }
  // The last own change of this node or of an ancestor: what a walk up from here sees.
  uint64_t UpStructureVersion() const;
  // The same and the subtree: what a walk from the top of the tree down to this node and
  // through all below it sees.
  uint64_t ChainStructureVersion() const;
  // Engine use: stamps this node's own change (the count has moved already) on it and up.
  void NoteOwnStructureChange();

  // Components. Add runs the creation and enable hooks at once on an active node.
  template <typename T, typename... A>
  Ref<T> Add(A&&... args);
  Component* AddComponent(std::shared_ptr<Component> c);  // engine use: adopts a built component
  template <typename T>
  T* Get() const;
  template <typename T>
  std::vector<T*> GetAll() const;
  template <typename T>
  T* FindInSubtree(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindAllInSubtree(bool includeInactive = false) const;
  template <typename T>
  T* FindInAncestors() const;
  const std::vector<std::shared_ptr<Component>>& Components() const { return m_components; }

  // Engine internals used by scene loading and destruction.
  void SetSceneRecursive(Scene* s);
  std::unique_ptr<Node> DetachChild(Node* child);
  void AdoptChild(std::unique_ptr<Node> child);
  void MarkDestroyedRecursive();
  void RefreshActiveInTree();
  void RemoveComponent(Component* c);

 private:
  friend class Scene;
  void MarkDirty();
  void MarkWorldCachesDirty();
  // Stamps a change among this node's children on its subtree and up, not on itself.
  void NoteChangeBelow();
  // RefreshActiveInTree's recursion; the stamp is made once, on the node it starts from.
  void RefreshActiveBelow();
  void ComputeWorld() const;
  template <typename T, typename F>
  void Walk(bool includeInactive, F&& f) const;

  std::string m_name;
  std::string m_tag = "Untagged";
  int m_layer = 0;
  bool m_active = true;
  bool m_activeInTree = true;
  bool m_destroyed = false;
  Node* m_parent = nullptr;
  Scene* m_scene = nullptr;
  std::vector<std::unique_ptr<Node>> m_children;
  std::vector<std::shared_ptr<Component>> m_components;

  glm::vec3 m_localPos{0.0f};
  glm::quat m_localRot{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 m_localScale{1.0f};
  mutable glm::mat4 m_world{1.0f};
  mutable glm::quat m_worldRot{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 m_lossyScale{1.0f};
  // Each set with its parent's clean: a dirty node's descendants are all dirty.
  mutable bool m_worldDirty = true;
  mutable bool m_worldRotDirty = true;
  mutable bool m_lossyScaleDirty = true;
  uint64_t m_version = 0;
  uint64_t m_ownStructure = 0;
  uint64_t m_subtreeStructure = 0;
  static uint64_t s_lastTransformVersion;
};

// Registered layer names (index 0..31).
struct Layers {
  static int NameToLayer(std::string_view name);  // -1 when unknown
  static std::string LayerToName(int layer);
  static void Register(int layer, std::string name);
};

namespace detail {
template <typename T>
std::shared_ptr<Component> CloneAs(const Component& c) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return MakePooled<T>(static_cast<const T&>(c));
  } else {
    return nullptr;
  }
}
}  // namespace detail

}  // namespace engine

#include "platform/core/Component.h"

namespace engine {

namespace detail {
// A hook counts as overridden unless &T::Hook names Component's own (an override that
// is not public cannot be named here, and counts too).
template <typename T>
constexpr uint8_t FrameHooksOf() {
  using Plain = void (Component::*)();
  uint8_t m = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFixedStep), Plain>; }) m |= Component::kHookFixedStep;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnFrame), Plain>; }) m |= Component::kHookFrame;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::OnAfterFrame), Plain>; }) m |= Component::kHookAfterFrame;
  return m;
}
}  // namespace detail

template <typename T, typename... A>
Ref<T> Node::Add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = detail::MakePooled<T>(std::forward<A>(args)...);
  c->SetCloner(&detail::CloneAs<T>);
  c->SetFrameHooks(detail::FrameHooksOf<T>());
  T* raw = c.get();
  AddComponent(std::move(c));
  return Ref<T>(raw);
}

template <typename T>
T* Node::Get() const {
  for (auto& c : m_components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Node::GetAll() const {
  std::vector<T*> out;
  for (auto& c : m_components) {
    if (c->IsDestroyed()) continue;
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
  return out;
}

template <typename T, typename F>
void Node::Walk(bool includeInactive, F&& f) const {
  if (m_destroyed || (!includeInactive && !m_activeInTree)) return;
  if (!f(this)) return;
  for (auto& ch : m_children) ch->Walk<T>(includeInactive, f);
}

template <typename T>
T* Node::FindInSubtree(bool includeInactive) const {
  T* found = nullptr;
  Walk<T>(includeInactive, [&](const Node* n) {
    if (found) return false;
    found = n->Get<T>();
    return found == nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> Node::FindAllInSubtree(bool includeInactive) const {
  std::vector<T*> out;
  Walk<T>(includeInactive, [&](const Node* n) {
    for (T* t : n->GetAll<T>()) out.push_back(t);
    return true;
  });
  return out;
}

template <typename T>
T* Node::FindInAncestors() const {
  for (const Node* n = this; n; n = n->m_parent) {
    if (n->m_destroyed) return nullptr;
    if (T* t = n->Get<T>()) return t;
  }
  return nullptr;
}

}  // namespace engine
