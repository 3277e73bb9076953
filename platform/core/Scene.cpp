/*
 * Keeps a scene's root nodes in an ordered list that owns them. AddRoot takes ownership and
 * DetachRoot hands it back. A destroyed root stays in the list, hidden from RootNodes but still
 * counted by RootCount, until PurgeDestroyed erases it.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/core/StructureVersion.h"

namespace engine {

Scene::Scene(std::string name, bool persistent) : m_name(std::move(name)), m_persistent(persistent) {}
// Defined here, where Node is a complete type, as deleting the owned roots requires.
Scene::~Scene() = default;

std::vector<Node*> Scene::RootNodes() const {
  std::vector<Node*> out;
  out.reserve(m_roots.size());
  for (auto& r : m_roots) {
    if (!r->IsDestroyed()) out.push_back(r.get());
  }
  return out;
}

float Scene::Age() const {
  // Subtracted in double and narrowed afterwards, so precision depends on the age, not on the
  // total elapsed time.
  return static_cast<float>(Engine::Current().Time().elapsed - m_activatedAt);
}

Node* Scene::AddRoot(std::unique_ptr<Node> n) {
  engine::NoteStructureChange();
  // Kept because the move into m_roots below leaves n empty.
  Node* raw = n.get();
  n->m_parent = nullptr;
  n->SetSceneRecursive(this);
  n->MarkDirty();
  m_roots.push_back(std::move(n));
  raw->NoteOwnStructureChange();
  return raw;
}

std::unique_ptr<Node> Scene::DetachRoot(Node* n) {
  engine::NoteStructureChange();
  auto it = std::find_if(m_roots.begin(), m_roots.end(), [n](auto& p) { return p.get() == n; });
  if (it == m_roots.end()) return nullptr;
  auto out = std::move(*it);
  m_roots.erase(it);  // the others keep their order among themselves
  out->NoteOwnStructureChange();
  return out;
}

void Scene::PurgeDestroyed() {
  engine::NoteStructureChange();
  m_roots.erase(std::remove_if(m_roots.begin(), m_roots.end(), [](auto& r) { return r->IsDestroyed(); }),
                m_roots.end());
}

bool Scene::HasRoot(const Node* n) const {
  return std::any_of(m_roots.begin(), m_roots.end(), [n](auto& p) { return p.get() == n; });
}

}  // namespace engine
