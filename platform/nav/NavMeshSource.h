#pragma once
// The navigation geometry a scene's content supplies. When the scene activates, the mesh
// is built (or taken from the per-scene cache); when the scene goes, it leaves use.
//   b.Root("Nav").Add<nav::NavMeshSource>([&](auto& s) { s.geometry = ...; });
#include <string>

#include "platform/core/Component.h"
#include "platform/nav/NavMesh.h"

namespace engine::nav {

class NavMeshSource : public Component {
 public:
  NavGeometry geometry;
  NavSettings settings;

  // The scene name the mesh is kept under (the node's scene at creation).
  const std::string& SceneName() const { return m_scene; }

 protected:
  void OnCreate() override;
  void OnDestroyed() override;

 private:
  std::string m_scene;
};

}  // namespace engine::nav
