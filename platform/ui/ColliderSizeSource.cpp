// Sprite view and rect sizes for 2D box colliders added without one.
#include "platform/ui/ColliderSizeSource.h"

#include <optional>

#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/SpriteView.h"
#include "platform/ui/RectLayout.h"

namespace engine::ui {

void InstallColliderSizeSource() {
  physics2d::BoxCollider2D::InstallSizeSource([](const Node& n) -> std::optional<Vec2> {
    if (const auto* v = n.Get<render::SpriteView>()) return v->Size();
    if (const auto* r = n.Get<RectLayout>()) return r->Size();
    return std::nullopt;
  });
}

}  // namespace engine::ui
