/*
 * Builds a template instance into a running scene. The template and parent are checked before
 * anything is created, so a failed spawn leaves no node behind. The builder and its deferred calls
 * then run with hooks held, and the finished root is renamed, placed and activated in that order.
 */
#include "platform/scene/Spawn.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneInternal.h"

namespace engine {
namespace {

Node* SpawnImpl(const TemplateRef& tmpl, Node* parent, const Vec3* pos, const Quat* rot) {
  if (tmpl.empty()) {
    Log::Error("Spawn: no template given");
    return nullptr;
  }
  const auto* fn = Content::Find<TemplateKind>(tmpl.name);
  if (!fn) {
    Log::Error("Spawn: template '{}' is not registered", tmpl.name);
    return nullptr;
  }
  if (parent && parent->IsDestroyed()) {
    Log::Error("Spawn: the parent of '{}' is destroyed", tmpl.name);
    return nullptr;
  }
  Engine& e = Engine::Current();
  Scene* scene = parent ? parent->GetScene() : e.ActiveScene();
  BuildContext ctx(scene);
  Node* root = nullptr;
  {
    scene_detail::HookHold hold(e);
    root = parent ? Node::Create(tmpl.name, parent) : Node::CreateIn(scene, tmpl.name);
    scene_detail::RunTemplate(*fn, root, ctx);
    ctx.Finish();
  }
  // Appended after the build, so a builder that renames its root to "Start" yields "Start(Clone)".
  root->SetName(root->Name() + "(Clone)");
  // Set after the build to override the builder's own placement, and before activation so that
  // hooks already read the final position.
  if (pos) root->SetPosition(*pos);
  if (rot) root->SetRotation(*rot);
  e.RunActivation(root);
  return root;
}

}  // namespace

Node* Spawn(const TemplateRef& tmpl, Node* parent) { return SpawnImpl(tmpl, parent, nullptr, nullptr); }

Node* Spawn(const TemplateRef& tmpl, Vec3 worldPos, Quat worldRot, Node* parent) {
  return SpawnImpl(tmpl, parent, &worldPos, &worldRot);
}

}  // namespace engine
