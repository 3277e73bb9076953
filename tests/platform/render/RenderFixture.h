#pragma once
// A headless engine with the offscreen output open, and helpers to build a scene by
// hand and read back a frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Texture.h"
#include "tests/support/EngineFixture.h"

namespace wftest {

class RenderTest : public EngineTest {
 protected:
  static constexpr int kW = 320;
  static constexpr int kH = 180;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(engine::render::Backend::Open(true, kW, kH));
  }

  // The next frame's picture.
  engine::render::Image Frame() {
    engine::render::Image out;
    engine::render::Capture::Request([&](const engine::render::Image& img) { out = img; });
    RunFrames(1);
    return out;
  }

  // An orthographic camera at z = -10 looking along +z: 1 unit = kH / 10 pixels.
  engine::render::Camera* MakeCamera(engine::Color clear, float depth = 0.0f, bool main = true) {
    auto* n = engine::Node::Create("Camera");
    n->SetPosition({0.0f, 0.0f, -10.0f});
    auto cam = n->Add<engine::render::Camera>();
    cam->SetOrthographic(true);
    cam->SetOrthographicSize(5.0f);
    cam->SetClearColor(clear);
    cam->SetDepth(depth);
    cam->SetMain(main);
    return cam.Get();
  }

  static std::shared_ptr<engine::render::Texture> Solid(const std::string& name, int w, int h, engine::Rgba8 c) {
    std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < px.size(); i += 4) {
      px[i] = c.r;
      px[i + 1] = c.g;
      px[i + 2] = c.b;
      px[i + 3] = c.a;
    }
    return std::make_shared<engine::render::Texture>(name, w, h, std::move(px));
  }

  // A sprite view of a solid square (100 px = 1 unit) at a world position.
  engine::render::SpriteView* MakeSprite(const std::string& name, engine::Rgba8 c, engine::Vec3 pos,
                                         int sortingOrder = 0) {
    auto* n = engine::Node::Create(name);
    n->SetPosition(pos);
    auto v = n->Add<engine::render::SpriteView>();
    v->SetSprite(engine::render::Sprite::Whole(name, Solid(name, 100, 100, c)));
    v->SetSortingOrder(sortingOrder);
    return v.Get();
  }

  // Screen pixel of a world point through the camera (x, y bottom-left).
  static engine::Rgba8 At(const engine::render::Image& img, const engine::render::Camera& cam, engine::Vec3 world) {
    const engine::Vec3 s = cam.ToScreen(world);
    return img.At(int(s.x), int(s.y));
  }
};

inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::string Str(engine::Rgba8 c) {
  return "(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

}  // namespace wftest
