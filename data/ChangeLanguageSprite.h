#pragma once
// Replaces the node's sprite with the current language's picture of the same name when
// it starts.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::render {
class SpriteView;
}

class ChangeLanguageSprite : public engine::Component {
 public:
  void OnStart() override;

  engine::Ref<engine::render::SpriteView> m_SpriteRenderer;
};
