#include "content/stages/StandInLook.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/KeptMainCamera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshView.h"
#include "platform/render/Sprites.h"

namespace content::standin {
namespace {
constexpr float kPixelsPerUnit = 128.0f;
// Far enough apart that the painter's order puts the picture in front of the box.
constexpr float kFaceGap = 0.02f;
}  // namespace

std::shared_ptr<engine::render::Sprite> PictureSprite(const std::string& name, engine::Vec2 size) {
  const std::string path = "Field/StandIn/" + name;
  // The size is declared before the load so that the path is known by then; a 0.6 by 0.5 quad asks
  // for 76.8 by 64 pixels.
  engine::render::Placeholders::Declare(path, size * kPixelsPerUnit);
  return engine::render::Sprites::Load(path);
}

engine::NodeBuilder LookQuad(engine::NodeBuilder n, engine::Vec2 size, const std::string& picture) {
  const auto sprite = PictureSprite(picture, size);
  n.Add<engine::render::MeshView>([&](engine::render::MeshView& v) {
    v.SetQuad(size);
    auto m = engine::render::Material::Create("mat_StandIn_" + picture);
    if (sprite) m->SetTexture("_MainTex", sprite->GetTexture());
    v.SetMaterial(std::move(m));
  });
  return n;
}

engine::NodeBuilder LookBox(engine::NodeBuilder piece, engine::Vec3 size, engine::Color colour,
                            const std::string& picture) {
  // Pushes the box back by half its depth plus the gap. At depth 0.3 its centre is at 0.17 and its
  // front at 0.02, and the picture, at -0.17 from there, lands on the piece's own plane.
  auto look = piece.Child("Look").Pos({0.0f, 0.0f, size.z * 0.5f + kFaceGap});
  look.Add<engine::render::MeshView>([&](engine::render::MeshView& v) {
    v.SetBox(size);
    v.SetColor(colour);
  });
  if (!picture.empty()) {
    const float side = std::min(size.x, size.y) * 0.85f;
    LookQuad(look.Child("Picture").Pos({0.0f, 0.0f, -size.z * 0.5f - kFaceGap}), {side, side}, picture);
  }
  return look;
}

void StandInBillboard::Face() {
  static engine::render::KeptMainCamera kept;  // every billboard turns after every frame
  engine::render::Camera* cam = kept.Get();
  // Copies the camera's rotation rather than aiming at its position, so all billboards stay
  // parallel. Without a camera the last rotation stays.
  if (cam && cam->node()) node()->SetRotation(cam->node()->Rotation());
}

engine::NodeBuilder Billboard(engine::NodeBuilder parent, engine::Vec3 centre, engine::Vec2 size,
                              const std::string& picture, float inFront) {
  auto turn = parent.Child("Billboard").Pos(centre);
  turn.Add<StandInBillboard>();
  LookQuad(turn.Child("Picture").Pos({0.0f, 0.0f, -inFront}), size, picture);
  return turn;
}

}  // namespace content::standin
