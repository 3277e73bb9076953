#pragma once
// The navigation meshes of an engine: built once per scene name and reused when the scene
// loads again; the meshes of loaded scenes are active and answer agents.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/nav/NavMesh.h"

namespace engine::nav {

class NavSystem final : public EngineSystem {
 public:
  // The scene's mesh, built from the geometry the first time the name is seen, and
  // made active. Later calls with the same name return the cached mesh unchanged.
  std::shared_ptr<NavMesh> BuildForScene(const std::string& scene, const NavGeometry& geometry,
                                         const NavSettings& settings);
  // Registers a mesh built elsewhere under the scene's name, and makes it active.
  void SetSceneMesh(const std::string& scene, std::shared_ptr<NavMesh> mesh);
  std::shared_ptr<NavMesh> Cached(const std::string& scene) const;
  // A scene unloading takes its mesh out of use; the cache keeps it.
  void Deactivate(const std::string& scene);
  void Forget(const std::string& scene);

  // The active mesh the point stands on (within the extents), else the first active one.
  NavMesh* MeshAt(Vec3 point, float radius, float height) const;
  std::vector<NavMesh*> ActiveMeshes() const;

 private:
  struct Entry {
    std::string scene;
    std::shared_ptr<NavMesh> mesh;
    bool active = false;
  };
  Entry* Find(const std::string& scene);
  const Entry* Find(const std::string& scene) const;
  std::vector<Entry> m_entries;  // in the order scenes were first seen
};

NavSystem& CurrentNav();

}  // namespace engine::nav
