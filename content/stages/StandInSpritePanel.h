#pragma once
// A stand-in object's picture: a flat sprite of one colour and size on the node.
#include "platform/render/SpriteView.h"
#include "platform/scene/SceneBuilder.h"

namespace content::standin {

inline engine::NodeBuilder SpritePanel(engine::NodeBuilder n, engine::Vec2 size, engine::Color colour) {
  n.Add<engine::render::SpriteView>([=](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(colour);
  });
  return n;
}

}  // namespace content::standin
