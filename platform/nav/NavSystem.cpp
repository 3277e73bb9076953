/*
 * Caches navigation meshes by scene name in a flat list with at most one entry per name, since
 * adding first looks for an existing one. Deactivate only clears an entry's flag, and building
 * under the same name sets it again without new work. Point queries walk the active entries in
 * list order.
 */
#include "platform/nav/NavSystem.h"

#include "platform/core/Engine.h"

namespace engine::nav {

NavSystem& CurrentNav() { return Engine::Current().System<NavSystem>(); }

NavSystem::Entry* NavSystem::Find(const std::string& scene) {
  for (auto& e : m_entries) {
    if (e.scene == scene) return &e;
  }
  return nullptr;
}
const NavSystem::Entry* NavSystem::Find(const std::string& scene) const {
  return const_cast<NavSystem*>(this)->Find(scene);
}

std::shared_ptr<NavMesh> NavSystem::BuildForScene(const std::string& scene, const NavGeometry& geometry,
                                                  const NavSettings& settings) {
  if (Entry* e = Find(scene)) {
    // A mesh switched off by Deactivate comes back here; an entry holding null stays inactive and
    // null is returned.
    e->active = e->mesh != nullptr;
    return e->mesh;
  }
  auto mesh = NavMesh::Build(geometry, settings);
  // A failed build is remembered too, so a broken scene is not rebuilt on every load.
  m_entries.push_back({scene, mesh, mesh != nullptr});
  return mesh;
}

void NavSystem::SetSceneMesh(const std::string& scene, std::shared_ptr<NavMesh> mesh) {
  if (Entry* e = Find(scene)) {
    e->mesh = std::move(mesh);
    e->active = e->mesh != nullptr;
    return;
  }
  // Read before the move below, which leaves mesh null.
  const bool active = mesh != nullptr;
  m_entries.push_back({scene, std::move(mesh), active});
}

std::shared_ptr<NavMesh> NavSystem::Cached(const std::string& scene) const {
  const Entry* e = Find(scene);
  return e ? e->mesh : nullptr;
}

void NavSystem::Deactivate(const std::string& scene) {
  if (Entry* e = Find(scene)) e->active = false;
}

void NavSystem::Forget(const std::string& scene) {
  std::erase_if(m_entries, [&](const Entry& e) { return e.scene == scene; });
}

// The entries own these meshes, so do not keep the raw pointers across Forget or SetSceneMesh.
std::vector<NavMesh*> NavSystem::ActiveMeshes() const {
  std::vector<NavMesh*> out;
  for (auto& e : m_entries) {
    if (e.active && e.mesh) out.push_back(e.mesh.get());
  }
  return out;
}

// Where active meshes overlap, the earlier entry wins. A non-null result does not prove the point
// is on that mesh; null means no mesh is active.
NavMesh* NavSystem::MeshAt(Vec3 point, float radius, float height) const {
  NavMesh* first = nullptr;
  for (const auto& e : m_entries) {
    if (!e.active || !e.mesh) continue;
    NavMesh* m = e.mesh.get();
    if (!first) first = m;
    if (m->IsOnMesh(point, radius, height)) return m;
  }
  return first;
}

}  // namespace engine::nav
