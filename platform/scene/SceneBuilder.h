#pragma once
// The fluent API scene and template builders are written in.
//
//   Content::Scene("scn_Title", [](SceneBuilder& b) {
//     auto canvas = b.Root("Canvas").Layer("UI");
//     auto logo = canvas.Child("Logo").Pos({0, 200, 0}).Add<Logo>([](Logo& l) { l.speed = 2; });
//     canvas.Path("Menu/Buttons").Place("prf_Button");
//     b.Later([logo, &b] { logo->menu = b.Node("Canvas/Menu").Get<Menu>(); });
//   });
//
// Hooks are held while a builder runs; the result is activated afterwards. Setters return
// a copy of the builder (two pointers), so chains never dangle. A NodeBuilder without a
// node (a failed lookup) ignores every call and adds nothing.
// Other modules add shortcuts as free functions over node() and use them through With():
//   n.With([](NodeBuilder& x) { x.Add<Image>(...); })  or  n.With(ui::Canvas(mode, order)).
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"

namespace engine {

class Scene;

// What one build shares: its scene, the calls deferred until the tree exists and the
// roots to move into the persistent scene.
class BuildContext {
 public:
  explicit BuildContext(Scene* scene) : m_scene(scene) {}
  BuildContext(const BuildContext&) = delete;
  BuildContext& operator=(const BuildContext&) = delete;

  Scene* scene() const { return m_scene; }
  void Later(std::function<void()> fn) { m_later.push_back(std::move(fn)); }
  void Persist(engine::Node* n) { m_persistent.emplace_back(n); }
  // Runs the deferred calls in order (and those they defer), then moves persistent roots.
  void Finish();

 private:
  Scene* m_scene;
  std::vector<std::function<void()>> m_later;
  std::vector<Ref<engine::Node>> m_persistent;
};

class NodeBuilder {
 public:
  NodeBuilder() = default;
  // ctx may be null for a live node; then Place spawns and Persistent applies at once.
  NodeBuilder(engine::Node* n, BuildContext* ctx) : m_node(n), m_ctx(ctx) {}

  engine::Node* node() const { return m_node; }
  BuildContext* context() const { return m_ctx; }
  explicit operator bool() const { return m_node != nullptr; }

  // A new child, last among its siblings.
  NodeBuilder Child(std::string name) const;
  // "a/b/c" below this node: existing levels are reused (first child of the name),
  // missing ones created.
  NodeBuilder Path(std::string_view path) const;
  // A template instance built into this scene as the last child of this node; its root is
  // named after the template. An unknown template logs an error and leaves an empty node.
  NodeBuilder Place(const std::string& templateName) const;

  NodeBuilder Name(std::string name) const;
  NodeBuilder Active(bool on) const;
  NodeBuilder Tag(std::string tag) const;
  NodeBuilder Layer(int layer) const;
  NodeBuilder Layer(std::string_view layerName) const;  // a registered layer name
  NodeBuilder Pos(Vec3 local) const;
  NodeBuilder Rot(Vec3 localEulerDeg) const;
  NodeBuilder Scale(Vec3 local) const;
  NodeBuilder Scale(float uniform) const { return Scale(Vec3(uniform)); }
  NodeBuilder Sibling(int index) const;
  // Moves this root into the persistent scene once the build is over.
  NodeBuilder Persistent() const;

  template <typename T>
  Ref<T> Add() const {
    return m_node ? m_node->Add<T>() : Ref<T>();
  }
  // Adds and sets fields inline; returns the component's Ref like Add<T>().
  template <typename T, typename F, typename = std::enable_if_t<std::is_invocable_v<F&, T&>>>
  Ref<T> Add(F&& init) const {
    Ref<T> r = Add<T>();
    if (T* c = r.Get()) init(*c);
    return r;
  }
  // The first component of that type already on the node.
  template <typename T>
  Ref<T> Get() const {
    return Ref<T>(m_node ? m_node->Get<T>() : nullptr);
  }

  // Runs fn(*this); the way module shortcuts chain: n.With(Shortcut(args)).Tag("x").
  template <typename F>
  NodeBuilder With(F&& fn) const {
    NodeBuilder self = *this;
    if (m_node) fn(self);
    return *this;
  }
  // Deferred until the whole tree exists (at once when there is no build).
  void Later(std::function<void()> fn) const;

 private:
  engine::Node* m_node = nullptr;
  BuildContext* m_ctx = nullptr;
};

class SceneBuilder {
 public:
  explicit SceneBuilder(BuildContext& ctx) : m_ctx(&ctx) {}

  Scene* scene() const { return m_ctx->scene(); }
  BuildContext& context() const { return *m_ctx; }

  // A new root, after the roots built so far.
  NodeBuilder Root(std::string name) const;
  // A template instance as a new root.
  NodeBuilder Place(const std::string& templateName) const;
  // A node of this scene by path; the first name is a root's ("Canvas/Menu/Start").
  // A missing node logs an error and gives an empty NodeBuilder.
  NodeBuilder Node(std::string_view path) const;
  void Later(std::function<void()> fn) const { m_ctx->Later(std::move(fn)); }

 private:
  BuildContext* m_ctx;
};

// A template's builder writes into the instance root it is handed.
class TemplateBuilder {
 public:
  TemplateBuilder(engine::Node* root, BuildContext& ctx) : m_root(root), m_ctx(&ctx) {}

  Scene* scene() const { return m_ctx->scene(); }
  BuildContext& context() const { return *m_ctx; }

  NodeBuilder Root() const { return NodeBuilder(m_root, m_ctx); }
  // A node below the instance root by relative path ("" is the root itself).
  NodeBuilder Node(std::string_view path) const;
  void Later(std::function<void()> fn) const { m_ctx->Later(std::move(fn)); }

 private:
  engine::Node* m_root;
  BuildContext* m_ctx;
};

}  // namespace engine
