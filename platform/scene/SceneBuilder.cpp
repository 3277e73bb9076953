/*
 * Turns the chained calls of scene and template builders into nodes as they are made, with one
 * BuildContext shared by the outer build and the templates placed inside it. Work that needs the
 * whole tree waits in that context: Finish first runs the deferred calls, then moves the
 * persistent roots. A NodeBuilder that has a node but no context works on a live tree, so Place
 * spawns and Persistent and Later take effect at once.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneInternal.h"
#include "platform/scene/Spawn.h"

namespace engine {

void BuildContext::Finish() {
  // By index: a deferred call may defer more.
  for (size_t i = 0; i < m_later.size(); ++i) {
    // Copied out because a call that defers another appends to m_later, which can reallocate and
    // destroy the function while it is still running.
    auto fn = m_later[i];
    Engine::Guard("builder later call", fn);
  }
  m_later.clear();
  for (auto& r : m_persistent) {
    // A deferred call may have destroyed the node since it was queued; its Ref then reads null and
    // is skipped.
    if (engine::Node* n = r.Get()) Engine::Current().MarkPersistent(n);
  }
  m_persistent.clear();
}

// --- NodeBuilder ---

NodeBuilder NodeBuilder::Child(std::string name) const {
  if (!m_node) return {};
  return NodeBuilder(engine::Node::Create(std::move(name), m_node), m_ctx);
}

NodeBuilder NodeBuilder::Path(std::string_view path) const {
  if (!m_node) return {};
  engine::Node* cur = m_node;
  size_t start = 0;
  // For "Menu/Buttons" the first pass takes "Menu" and the second starts at 5 and takes "Buttons".
  // Empty segments are skipped, so "a//b" equals "a/b" and an empty path gives this node itself.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    size_t end = slash == std::string_view::npos ? path.size() : slash;
    std::string_view segment = path.substr(start, end - start);
    if (!segment.empty()) {
      engine::Node* next = nullptr;
      for (engine::Node* c : cur->Children()) {
        if (c->Name() == segment) {
          next = c;
          break;
        }
      }
      cur = next ? next : engine::Node::Create(std::string(segment), cur);
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return NodeBuilder(cur, m_ctx);
}

NodeBuilder NodeBuilder::Place(const std::string& templateName) const {
  if (!m_node) return {};
  // Unlike a placement during a build, this runs the hooks before returning, adds "(Clone)" to the
  // root's name and gives an empty NodeBuilder for an unknown template.
  if (!m_ctx) return NodeBuilder(Spawn(TemplateRef{templateName}, m_node), nullptr);
  engine::Node* root = engine::Node::Create(templateName, m_node);
  if (auto* fn = Content::Find<TemplateKind>(templateName)) {
    scene_detail::RunTemplate(*fn, root, *m_ctx);
  } else {
    Log::Error("template '{}' is not registered; an empty node stands in its place", templateName);
  }
  return NodeBuilder(root, m_ctx);
}

NodeBuilder NodeBuilder::Name(std::string name) const {
  if (m_node) m_node->SetName(std::move(name));
  return *this;
}
NodeBuilder NodeBuilder::Active(bool on) const {
  if (m_node) m_node->Activate(on);
  return *this;
}
NodeBuilder NodeBuilder::Tag(std::string tag) const {
  if (m_node) m_node->SetTag(std::move(tag));
  return *this;
}
NodeBuilder NodeBuilder::Layer(int layer) const {
  if (!m_node) return *this;
  if (layer < 0 || layer > 31) {
    Log::Error("layer {} of '{}' is out of range 0..31", layer, m_node->Name());
  } else {
    m_node->SetLayer(layer);
  }
  return *this;
}
NodeBuilder NodeBuilder::Layer(std::string_view layerName) const {
  if (!m_node) return *this;
  int l = Layers::NameToLayer(layerName);
  if (l < 0) {
    Log::Error("layer '{}' of '{}' is not registered", layerName, m_node->Name());
    return *this;
  }
  m_node->SetLayer(l);
  return *this;
}
NodeBuilder NodeBuilder::Pos(Vec3 local) const {
  if (m_node) m_node->SetLocalPosition(local);
  return *this;
}
NodeBuilder NodeBuilder::Rot(Vec3 localEulerDeg) const {
  if (m_node) m_node->SetLocalEuler(localEulerDeg);
  return *this;
}
NodeBuilder NodeBuilder::Scale(Vec3 local) const {
  if (m_node) m_node->SetLocalScale(local);
  return *this;
}
NodeBuilder NodeBuilder::Sibling(int index) const {
  if (m_node) m_node->SetSiblingIndex(index);
  return *this;
}
NodeBuilder NodeBuilder::Persistent() const {
  if (!m_node) return *this;
  if (m_ctx) {
    // Queued, not moved now: SceneLoad::Activate lists the scene's roots after the builder
    // returns, and a root that had already left the scene would miss its activation.
    m_ctx->Persist(m_node);
  } else {
    Engine::Current().MarkPersistent(m_node);
  }
  return *this;
}

void NodeBuilder::Later(std::function<void()> fn) const {
  if (m_ctx) {
    m_ctx->Later(std::move(fn));
  } else {
    Engine::Guard("builder later call", fn);
  }
}

// --- SceneBuilder and TemplateBuilder ---

NodeBuilder SceneBuilder::Root(std::string name) const {
  return NodeBuilder(engine::Node::CreateIn(m_ctx->scene(), std::move(name)), m_ctx);
}

NodeBuilder SceneBuilder::Place(const std::string& templateName) const {
  engine::Node* root = engine::Node::CreateIn(m_ctx->scene(), templateName);
  if (auto* fn = Content::Find<TemplateKind>(templateName)) {
    scene_detail::RunTemplate(*fn, root, *m_ctx);
  } else {
    Log::Error("template '{}' is not registered; an empty node stands in its place", templateName);
  }
  return NodeBuilder(root, m_ctx);
}

NodeBuilder SceneBuilder::Node(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  // "Canvas/Menu/Start" gives "Canvas" here and "Menu/Start" for FindPath. Without a slash the
  // count is npos, so the whole path is the root's name.
  std::string_view rootName = path.substr(0, slash);
  for (engine::Node* r : m_ctx->scene()->RootNodes()) {
    if (r->Name() != rootName) continue;
    engine::Node* n = slash == std::string_view::npos ? r : r->FindPath(path.substr(slash + 1));
    if (n) return NodeBuilder(n, m_ctx);
    // Only the first root of that name is searched; a later root with the same name is not tried.
    break;
  }
  Log::Error("scene '{}' has no node '{}'", m_ctx->scene()->Name(), path);
  return {};
}

NodeBuilder TemplateBuilder::Node(std::string_view path) const {
  if (engine::Node* n = m_root->FindPath(path)) return NodeBuilder(n, m_ctx);
  Log::Error("template instance '{}' has no node '{}'", m_root->Name(), path);
  return {};
}

namespace scene_detail {

void RunTemplate(const TemplateKind::Builder& fn, engine::Node* root, BuildContext& ctx) {
  static thread_local int depth = 0;
  // The outermost template runs at depth 0 and the 32nd level at depth 31, so the 33rd is refused.
  if (depth >= 32) {
    Log::Error("template '{}' is nested more than 32 deep; the instance is left empty", root->Name());
    return;
  }
  auto builder = fn;  // the registry may change while it runs
  ++depth;
  TemplateBuilder tb(root, ctx);
  // Guard keeps a builder's exception from leaving here, so depth is lowered again; nodes made
  // before the throw stay under root.
  Engine::Guard("template builder", [&] { builder(tb); });
  --depth;
}

}  // namespace scene_detail
}  // namespace engine
