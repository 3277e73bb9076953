/*
 * Ties a scene's navigation mesh to this component's life, under the scene name taken at creation.
 */
#include "platform/nav/NavMeshSource.h"

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/nav/NavSystem.h"

namespace engine::nav {

void NavMeshSource::OnCreate() {
  Scene* s = node() ? node()->GetScene() : nullptr;
  m_scene = s ? s->Name() : std::string();
  if (!CurrentNav().BuildForScene(m_scene, geometry, settings)) {
    Log::Error("no navigation mesh could be built for scene '{}'", m_scene);
  }
}

void NavMeshSource::OnDestroyed() {
  // The name stays set after a failed build, so Deactivate is called then too.
  if (!m_scene.empty()) CurrentNav().Deactivate(m_scene);
}

}  // namespace engine::nav
