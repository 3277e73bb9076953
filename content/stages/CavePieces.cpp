/*
 * Supplies the building blocks from which the cave's sub-stages are put together: show-and-hide
 * sequences, doors, item pickups, buttons, icon areas and balloon processes. The helpers create
 * child nodes or add components to a given node, and return the node or component so that the
 * caller can wire it further. Sequences are made under a common root passed in by the caller,
 * while processes live on children of their balloon. Items are tied together by keyword alone, so
 * a pickup, a use and a hand-out of one item must carry the same string.
 */
#include "content/stages/CavePieces.h"

#include <fmt/format.h>

#include "content/animators/FieldAnimators.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInDoorCtrl.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"

namespace content::standin::cave {
namespace {
namespace tl = engine::timeline;
constexpr int kIgnoreRaycastLayer = 2;
constexpr engine::Vec2 kIconSize{0.5f, 0.5f};
constexpr engine::Vec3 kDoorSize{0.7f, 1.2f, 0.2f};
}  // namespace

// Makes one activation track per pair and binds it to the pair's node. An empty list gives a
// sequence that merely lasts its time.
engine::NodeBuilder ShowSequence(engine::NodeBuilder seqs, const std::string& name, double seconds,
                                 const std::vector<std::pair<engine::Node*, bool>>& shows) {
  tl::TimelineBuilder t(seconds);
  for (size_t i = 0; i < shows.size(); ++i) {
    // Shown at the end only; hidden after being shown through the clip.
    const double from = shows[i].second ? seconds * 0.8 : 0.0;
    // The after-play state is what makes the result last once the clip has ended.
    t.Activation("Target_" + std::to_string(i)).Clip(from, seconds).After(shows[i].second ? tl::AfterPlay::Active
                                                                                         : tl::AfterPlay::Inactive);
  }
  auto seq = seqs.Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + name));
    // Bindings are found by track name, so this string must be formed exactly as in the loop
    // above.
    for (size_t i = 0; i < shows.size(); ++i) d.SetBinding("Target_" + std::to_string(i), shows[i].first);
  });
  return seq;
}

// The two-digit format turns sub-stage 4 into "door_StandIn_04". Two doors to the same sub-stage
// under one parent would share a name.
void Door(engine::NodeBuilder obj, int to, int arrival, engine::Vec3 at) {
  auto n = obj.Child(fmt::format("door_StandIn_{:02}", to)).Pos(at);
  // The collider and the drawn box use one size, so the door reacts where it is seen.
  n.Add<engine::physics3d::BoxCollider3D>([&](engine::physics3d::BoxCollider3D& c) { c.SetSize(kDoorSize); });
  LookBox(n, kDoorSize, look::kWood, "spr_03_00_StandIn_Door");
  n.Add<StandInDoorCtrl>([&](StandInDoorCtrl& d) {
    // The cast checks nothing; the caller must pass a number that is a valid eSUB_STAGE.
    d.SubStage = static_cast<scr_03_91_FieldManagerCtrl::eSUB_STAGE>(to);
    d.Arrival = arrival;
    d.NeedInterstatial = false;
  });
}

// The returned builder is the balloon, not the object it belongs to; the object is the balloon's
// parent.
engine::NodeBuilder Pickup(engine::NodeBuilder obj, engine::NodeBuilder seqs, const std::string& name,
                           const std::string& keyword, engine::Vec3 at, const std::string& picture) {
  auto bln = BalloonOn(obj, seqs, name, at, look::kCream, picture);
  bln.Add<scr_03_95_TEC_BalloonGetItemCtrl>([&](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.GetItem.GetItemCodeKeyWord = keyword;
  });
  return bln;
}

// Panel and picture share the size. The touch event is left to the caller, who adds it to the
// returned node.
engine::NodeBuilder Button(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, engine::Vec2 size,
                           const std::string& picture) {
  auto n = parkpzl::Panel(parent.Child(name).Pos(at), size, look::kCream);
  LookQuad(n, size, picture);
  return n;
}

engine::NodeBuilder IconArea(engine::NodeBuilder parent, const std::string& name, engine::Vec3 at, float scale) {
  // The box is given no size of its own, so scale alone sets how far the area reaches. On this
  // layer the large box does not catch rays meant for the objects inside it.
  auto area = parent.Child(name).Pos(at).Scale(scale).Layer(kIgnoreRaycastLayer);
  area.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetTrigger(true); });
  return area;
}

// The listed nodes should start inactive, or using the item changes nothing to be seen.
scr_03_95_BlnMul_AddProc_UseItemCtrl* UseProc(engine::NodeBuilder bln, const std::string& name, const char* keyword,
                                             std::vector<engine::Ref<engine::Node>> shows) {
  auto* p = Proc<scr_03_95_BlnMul_AddProc_UseItemCtrl>(bln, name);
  p->UseItem.UseItemCodeKeyWord = keyword;
  p->UseItem.SwitchObject.EnableObjectList = std::move(shows);
  return p;
}

// The counterpart of UseProc: passing the same node to both lets an item be put on and taken back.
scr_03_95_BlnMul_AddProc_GeItemCtrl* GetProc(engine::NodeBuilder bln, const std::string& name, const char* keyword,
                                            std::vector<engine::Ref<engine::Node>> hides) {
  auto* p = Proc<scr_03_95_BlnMul_AddProc_GeItemCtrl>(bln, name);
  p->GetItem.GetItemCodeKeyWord = keyword;
  p->GetItem.SwitchObject.DisableObjectList = std::move(hides);
  return p;
}

void IconLook(engine::NodeBuilder icon, const std::string& picture) {
  LookQuad(icon, kIconSize, picture);
  // The 2D box has the picture's size, so both change together with kIconSize.
  icon.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) { c.SetSize(kIconSize); });
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
}

}  // namespace content::standin::cave
