/*
 * Delivers sprite and colour changes to whatever draws a node, trying its own Paintable, then the
 * installed adapter, then the sprite view. The first that takes the call ends the chain. The
 * overloads without a Paintable look it up on each call and forward to those that accept one.
 */
#include "platform/anim/Paint.h"

#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace engine::anim {
namespace {
PaintAdapter& Adapter() {
  static PaintAdapter a;
  return a;
}
Paintable* Own(Node* n) {
  for (auto& c : n->Components()) {
    if (c->IsDestroyed()) continue;
    // Paintable is not derived from Component, so this casts across to it; the first live match in
    // component order wins.
    if (auto* p = dynamic_cast<Paintable*>(c.get())) return p;
  }
  return nullptr;
}

// The renderer's sprite view is known here; other drawing components come through the
// installed adapter.
render::SpriteView* View(Node* n) { return n->Get<render::SpriteView>(); }

// A sprite may be named by its full path or by the last part alone, so the path "ui/hero" matches
// the name "hero". No sprite matches an empty path.
bool SameSprite(const render::Sprite* s, std::string_view path) {
  if (!s) return path.empty();
  const std::string& name = s->Name();
  if (name == path) return true;
  const auto slash = path.rfind('/');
  return slash != std::string_view::npos && name == path.substr(slash + 1);
}
}  // namespace

void Paint::Install(PaintAdapter adapter) { Adapter() = std::move(adapter); }

Paintable* Paint::Find(Node* n) { return Own(n); }

void Paint::SetSprite(Node* n, std::string_view sprite) { SetSprite(n, Own(n), sprite); }
std::optional<Color> Paint::GetColor(Node* n) { return GetColor(n, Own(n)); }
void Paint::SetColor(Node* n, const Color& c) { SetColor(n, Own(n), c); }

void Paint::SetSprite(Node* n, Paintable* own, std::string_view sprite) {
  if (own) return own->ApplySprite(sprite);
  // A false result means the adapter did not handle the node, so the sprite view gets its turn.
  if (Adapter().setSprite && Adapter().setSprite(n, sprite)) return;
  // A sprite already shown is neither loaded nor set again.
  if (auto* v = View(n); v && !SameSprite(v->GetSprite().get(), sprite)) {
    v->SetSprite(sprite.empty() ? nullptr : render::Sprites::Load(sprite));
  }
}

std::optional<Color> Paint::GetColor(Node* n, Paintable* own) {
  if (own) return own->PaintColor();
  if (Adapter().getColor) {
    if (auto c = Adapter().getColor(n)) return c;
  }
  if (auto* v = View(n)) return v->GetColor();
  return std::nullopt;
}

void Paint::SetColor(Node* n, Paintable* own, const Color& c) {
  if (own) return own->ApplyColor(c);
  if (Adapter().setColor && Adapter().setColor(n, c)) return;
  if (auto* v = View(n)) v->SetColor(c);
}

}  // namespace engine::anim
