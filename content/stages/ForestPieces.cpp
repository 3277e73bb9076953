/*
 * Supplies the small building blocks from which the forest's gates, extras, maps and puzzles are
 * put together. Pictures are loaded by name and put on a node, with a 2D box added where the
 * pointer must hit them. Sequence turns a list of timed nodes into a timeline with a director that
 * plays it. The set-up lambdas borrow local variables by reference, so they rely on Add calling
 * them before it returns.
 */
#include "content/stages/ForestPieces.h"

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/Sprites.h"

namespace content::forest {
namespace tl = engine::timeline;

namespace {
constexpr int kIgnoreRaycastLayer = 2;
}  // namespace

engine::Vec3 Ground(float x, float z, float lift) {
  // The height follows from the depth alone; x plays no part in it.
  return {x, standin::GroundHeight(standin::StageLayout{}, z) + lift, z};
}

std::shared_ptr<engine::render::Sprite> Pic(const std::string& name) {
  return engine::render::Sprites::Load("Sprites/Field/" + name);
}

engine::Ref<engine::render::SpriteView> Picture(engine::NodeBuilder n, engine::Vec2 size, const std::string& name) {
  return n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetSprite(Pic(name));
  });
}

engine::Ref<engine::render::SpriteView> TapPicture(engine::NodeBuilder n, engine::Vec2 size, const std::string& name) {
  auto v = Picture(n, size, name);
  // The hit box has the picture's size, so resizing one resizes both.
  n.Add<engine::physics2d::BoxCollider2D>([&](engine::physics2d::BoxCollider2D& c) { c.SetSize(size); });
  return v;
}

engine::Ref<engine::Node> Piece(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                                const std::string& pic, bool active) {
  auto n = parent.Child(name).Pos(at).Active(active);
  Picture(n, size, pic);
  return n.node();
}

engine::Node* Sequence(engine::SceneBuilder& b, const std::string& name, double seconds,
                       const std::vector<Shown>& shown) {
  tl::TimelineBuilder t(seconds);
  for (size_t i = 0; i < shown.size(); ++i) {
    // The track name carries the list index, and the director binds nodes by the same text below.
    // Both must be built alike: entry 0 is "Shown 0" in either place. An empty list gives a
    // sequence that just lasts its time.
    t.Activation("Shown " + std::to_string(i))
        .Clip(shown[i].from, shown[i].to)
        .After(shown[i].activeAfter ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
  }
  auto asset = t.Build("Sequence/" + name);
  auto seq = standin::parkpzl::SequenceRoot(b).Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(asset);
    for (size_t i = 0; i < shown.size(); ++i) d.SetBinding("Shown " + std::to_string(i), shown[i].node);
  });
  return seq.node();
}

engine::NodeBuilder TriggerBox(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at,
                               engine::Vec3 size) {
  auto area = parent.Child(name).Pos(at).Layer(kIgnoreRaycastLayer);
  area.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) {
    c.SetSize(size);
    c.SetTrigger(true);
  });
  return area;
}

}  // namespace content::forest
