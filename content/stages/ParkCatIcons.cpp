// The Park's action icons: each over its object with its enable area (on "Ignore
// Raycast", which the field camera's pointer raycast leaves out), their sequences, the
// kennel's balloon and the walk-to markers.
#include <memory>
#include <string>

#include "content/animators/FieldAnimators.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkCat.h"
#include "field/interaction/scr_03_95_TEC_ActionIconKinds.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_96_StageManagerCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
namespace tl = engine::timeline;
namespace p3 = engine::physics3d;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Stage = scr_03_96_StageManagerCtrl;

// The areas are volumes around the objects. On a layer that the pointer raycast sees, a touch
// could end on an area and not on what stands inside it.
constexpr int kIgnoreRaycastLayer = 2;
// Given to the picture alone; the icon's 2D box has no size of its own and follows the picture.
constexpr engine::Vec2 kIconSize{0.5f, 0.5f};

// The height comes from the default StageLayout at depth z, plus the lift, so a marker and an
// object at the same z stand on the same ground height.
Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

void Panel(engine::NodeBuilder n, engine::Vec2 size, engine::Color color) {
  n.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize(size);
    v.SetColor(color);
  });
}

// An icon node: its picture, a 2D box sized by the picture, the icon animator, and T.
template <typename T, typename Fn>
engine::NodeBuilder IconNode(engine::NodeBuilder parent, const std::string& name, Vec3 pos, Fn&& setUp) {
  // The order matters here: the picture comes before the box, which takes its size from it, and
  // the controller T comes last, when the picture, box and animator are already on the node.
  auto icon = parent.Child(name).Pos(pos);
  Panel(icon, kIconSize, {1.0f, 0.85f, 0.3f, 1.0f});
  icon.Add<engine::physics2d::BoxCollider2D>();
  icon.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  icon.Add<T>(std::forward<Fn>(setUp));
  return icon;
}

// The collider keeps its default size, so the node's scale alone sets how large the area is. As a
// trigger it reports what enters it and does not block the character's walk.
engine::NodeBuilder BoxArea(engine::NodeBuilder parent, const std::string& name, Vec3 pos, float scale) {
  auto area = parent.Child(name).Pos(pos).Scale(scale).Layer(kIgnoreRaycastLayer);
  area.Add<p3::BoxCollider3D>([](p3::BoxCollider3D& c) { c.SetTrigger(true); });
  return area;
}

// Builds a sequence under the "Sequence" root. With a target, one activation clip spans the whole
// length and leaves the target switched on afterwards. With a null target the timeline has no
// track and only takes its time; the track name is not read then and may be null too.
engine::NodeBuilder Sequence(engine::SceneBuilder& b, const std::string& name, double seconds, const char* track,
                             engine::Node* bound) {
  tl::TimelineBuilder t(seconds);
  if (bound) t.Activation(track).Clip(0.0, seconds).After(tl::AfterPlay::Active);
  auto asset = t.Build("Sequence/" + name);
  auto seq = b.Node("Sequence").Child(name);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(asset);
    // The binding goes by track name, so it has to use the same string as the Activation call
    // above.
    if (bound) d.SetBinding(track, bound);
  });
  return seq;
}

void Kennel(engine::SceneBuilder& b, engine::NodeBuilder obj) {
  auto kennel = obj.Child("Kennel").Pos(OnGround(3.4f, 3.0f));
  Panel(kennel.Child("House").Pos({0.0f, 0.3f, 0.0f}), {0.8f, 0.6f}, {0.6f, 0.45f, 0.3f, 1.0f});
  auto board = kennel.Child("Board").Pos({-0.7f, 0.5f, -0.1f});
  Panel(board, {0.3f, 0.4f}, {0.85f, 0.75f, 0.5f, 1.0f});  // the proxy's box comes from its picture
  // Starts closed; the activation track of seq_03_01_Kennel opens it and leaves it open after the
  // sequence ends.
  auto bln = kennel.Child("bln_Kennel").Pos({0.0f, 2.1f, -0.2f}).Active(false);
  Panel(bln, {1.0f, 0.6f}, {1.0f, 0.95f, 0.85f, 1.0f});
  bln.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) { c.SetSize({1.0f, 0.6f}); });
  bln.Add<scr_03_95_TEC_BalloonCallSeqCtrl>();
  // Needs the balloon's node as its target and is itself needed by the icon, hence its place
  // between the two.
  auto seq = Sequence(b, "seq_03_01_Kennel", 1.0, "Balloon", bln.node());
  // The scale of 2 works together with the icon's DisableArea_Multiple of 1.5: 2 x 1.5 gives a
  // scale of 3 for the disable range.
  auto area = BoxArea(kennel, "area_Kennel", {0.0f, 0.5f, 0.0f}, 2.0f);
  IconNode<scr_03_95_TEC_ActionIconMQCallSeqCtrl>(kennel, "icn_Kennel", {0.0f, 1.3f, -0.3f},
                                                  [&](scr_03_95_TEC_ActionIconMQCallSeqCtrl& c) {
                                                    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
                                                    c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_00;
                                                    c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
                                                    c.BootSequenceObject = seq.node();
                                                    c.EnableArea_Object = area.node();
                                                    c.DisableArea_Multiple = 1.5f;
                                                    // The board stands 0.7 to the side of the kennel and
                                                    // serves as a second place to touch for the same
                                                    // icon.
                                                    c.BootTouch_Object = board.node();
                                                  });
}

void Mailbox(engine::NodeBuilder obj) {
  auto box = obj.Child("Mailbox").Pos(OnGround(-2.5f, 6.5f));
  Panel(box.Child("Post").Pos({0.0f, 0.4f, 0.0f}), {0.3f, 0.8f}, {0.8f, 0.3f, 0.3f, 1.0f});
  // The area stays at scale 1, so the radii below are in the stage's own units.
  auto area = box.Child("area_Mailbox").Pos({0.0f, 0.5f, 0.0f}).Layer(kIgnoreRaycastLayer);
  area.Add<p3::SphereCollider3D>([](p3::SphereCollider3D& c) {
    c.SetRadius(0.8f);
    c.SetTrigger(true);
  });
  // Shares its parent's centre, so a ring 0.6 wide lies between the enable radius of 0.8 and this
  // radius of 1.4. The name is the parent's name plus "_dis"; keep the two together when renaming
  // the area. The icon sets no disable factor, unlike the kennel's.
  area.Child("area_Mailbox_dis").Layer(kIgnoreRaycastLayer).Add<p3::SphereCollider3D>([](p3::SphereCollider3D& c) {
    c.SetRadius(1.4f);
    c.SetTrigger(true);
  });
  IconNode<scr_03_95_TEC_ActionIconMQGetItemCtrl>(box, "icn_Mailbox", {0.0f, 1.2f, -0.3f},
                                                  [&](scr_03_95_TEC_ActionIconMQGetItemCtrl& c) {
                                                    c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
                                                    c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_00;
                                                    c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
                                                    // The doghouse icon looks for this same keyword. If
                                                    // the two strings differ, the item from the mailbox
                                                    // no longer selects the doghouse's have-item
                                                    // sequence.
                                                    c.GetItem.GetItemCodeKeyWord = "STAGE01_HASU";
                                                    c.EnableArea_Object = area.node();
                                                  });
}

void Door(engine::SceneBuilder& b, engine::NodeBuilder obj) {
  auto door = obj.Child("Door").Pos(OnGround(4.5f, 1.4f));
  Panel(door.Child("Leaf").Pos({0.0f, 0.5f, 0.0f}), {0.6f, 1.0f}, {0.45f, 0.3f, 0.2f, 1.0f});
  auto area = BoxArea(door, "area_Door", {0.0f, 0.5f, 0.0f}, 1.5f);
  IconNode<scr_03_95_TEC_ActionIconDoorOpenCtrl>(door, "icn_Door", {0.0f, 1.5f, -0.3f},
                                                 [&](scr_03_95_TEC_ActionIconDoorOpenCtrl& c) {
                                                   // The icon gets its area only. The sequence that
                                                   // opens the door is held by the stage manager, set
                                                   // at the end of this function.
                                                   c.EnableArea_Object = area.node();
                                                 });
  auto open = Sequence(b, "seq_03_01_Park_Door", 1.0, nullptr, nullptr);
  // Without a stage manager the sequence is still built, but nothing points to it.
  if (auto stage = b.Node("StageMng").Get<Stage>()) stage->DoorOpenSequenceObject = open.node();
}

void Path(engine::NodeBuilder obj) {
  auto path = obj.Child("Path").Pos(OnGround(6.2f, 1.6f));
  Panel(path.Child("Stones").Pos({0.0f, 0.05f, 0.0f}), {0.6f, 0.2f}, {0.7f, 0.7f, 0.65f, 1.0f});
  auto area = BoxArea(path, "area_Path", {0.0f, 0.5f, 0.0f}, 1.0f);
  // This icon boots no sequence; its target and fade times are all in StageChange.
  IconNode<scr_03_95_TEC_ActionIconStgChgCtrl>(path, "icn_Path", {0.0f, 1.0f, -0.3f},
                                               [&](scr_03_95_TEC_ActionIconStgChgCtrl& c) {
                                                 c.EnableArea_Object = area.node();
                                                 c.StageChange.SubStageSceneIndex = Stage::eSUB_STAGE::_00;
                                                 // The index picks where the character stands after
                                                 // the change, so sub-stage 0 needs an entry with
                                                 // index 1.
                                                 c.StageChange.CharTransformIndex = 1;
                                                 c.StageChange.FadeOutTime = 0.3f;
                                                 c.StageChange.FadeInTime = 0.3f;
                                               });
}

void Doghouse(engine::SceneBuilder& b, engine::NodeBuilder obj) {
  auto house = obj.Child("Doghouse").Pos(OnGround(2.8f, 6.8f));
  Panel(house.Child("Roof").Pos({0.0f, 0.4f, 0.0f}), {0.8f, 0.6f}, {0.4f, 0.5f, 0.7f, 1.0f});
  auto area = BoxArea(house, "area_Doghouse", {0.0f, 0.5f, 0.0f}, 1.5f);
  // The two sequences have no tracks and the same length, so they differ in name only; the name
  // tells which branch was taken.
  auto plain = Sequence(b, "seq_03_01_Doghouse", 1.0, nullptr, nullptr);
  auto have = Sequence(b, "seq_03_01_Doghouse_Have", 1.0, nullptr, nullptr);
  IconNode<scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl>(house, "icn_Doghouse", {0.0f, 1.3f, -0.3f},
                                                          [&](scr_03_95_TEC_ActionIconMQCallSeqHaveItemCtrl& c) {
                                                            c.MainQueType = Q::MAIN_Q_TYPE::NO_2;
                                                            // The same range of steps as the mailbox icon, so
                                                            // the item can be fetched and used within one
                                                            // stretch of the quest.
                                                            c.Enable_MainQueStep = Q::MAIN_Q_STEP::STEP_00;
                                                            c.Disable_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
                                                            c.HaveItemCodeKeyWord = "STAGE01_HASU";
                                                            c.BootSequenceObject = plain.node();
                                                            c.HaveItemBootSequenceObject = have.node();
                                                            c.EnableArea_Object = area.node();
                                                          });
}

void TreBoxIcon(engine::SceneBuilder& b) {
  // The area and icon below use stage coordinates as offsets from this node, which holds only
  // while TreBox stands at the origin, unscaled and unturned.
  auto box = b.Node("TreBox");
  // On the far line, where a walk to the far end behind the fence stops.
  auto area = box.Child("area_TreBox").Pos(OnGround(-0.5f, 7.5f, 0.8f)).Layer(kIgnoreRaycastLayer);
  area.Add<p3::CapsuleCollider3D>([](p3::CapsuleCollider3D& c) {
    c.SetRadius(0.6f);
    // Half of this height is 0.8, the lift given to the area's node, which stands the capsule on
    // the ground instead of sinking it.
    c.SetHeight(1.6f);
    c.SetTrigger(true);
  });
  // Sits 0.2 nearer in z than the area's centre and 0.8 higher, so the picture is in front of the
  // area's middle.
  IconNode<scr_03_95_TEC_ActionIconBootTreBoxCtrl>(box, "icn_TreBox", OnGround(-0.5f, 7.3f, 1.6f),
                                                   [&](scr_03_95_TEC_ActionIconBootTreBoxCtrl& c) {
                                                     c.EnableArea_Object = area.node();
                                                   });
}

// Booted by the boot-icon clip of the bench balloon's sequence.
void BenchIcon(engine::SceneBuilder& b) {
  // This node comes from AddParkBalloons. The link runs both ways: the sequence boots the icon,
  // and the icon boots the sequence again.
  auto seq = b.Node("Sequence/seq_03_01_Bench");
  auto icon = IconNode<scr_03_95_TEC_ActionIconCallSeqCtrl>(
      b.Node("Obj/Bench"), "icn_Bench", {0.8f, 1.2f, -0.3f},
      [&](scr_03_95_TEC_ActionIconCallSeqCtrl& c) { c.BootSequenceObject = seq.node(); });
  // The track is bound to the icon's controller and not to its node. If the sequence has no
  // Director yet, the binding is skipped without an error, and the clip at 1.0 s has no icon to
  // boot.
  if (auto d = seq.Get<tl::Director>()) d->SetBinding(kBenchIconTrack, icon.Get<scr_03_95_TEC_ActionIconCallSeqCtrl>().Get());
}

void Markers(engine::SceneBuilder& b) {
  auto markers = b.Root("Markers");
  // Same x as the kennel, with z 2.8 against its 3.0. The door and path markers keep their
  // object's x in the same way, with a z 0.2 larger.
  markers.Child("mk_Kennel").Pos(OnGround(3.4f, 2.8f));
  markers.Child("mk_Middle").Pos(OnGround(2.6f, 2.4f));
  // Ground points above the HUD for walks across the stage.
  markers.Child("mk_Centre").Pos(OnGround(2.0f, 3.8f));
  // Shares z 3.8 with mk_Centre, so a walk between the two runs along one depth for 2.0 + 1.5 =
  // 3.5 units.
  markers.Child("mk_West").Pos(OnGround(-1.5f, 3.8f));
  markers.Child("mk_Door").Pos(OnGround(4.5f, 1.6f));
  markers.Child("mk_Path").Pos(OnGround(6.2f, 1.8f));
}
}  // namespace

// Expects the "Obj", "Sequence", "TreBox" and "StageMng" nodes. BenchIcon is the one step here
// that builds on objects from another function, the bench and its sequence, both made by
// AddParkBalloons.
void AddParkCatIcons(engine::SceneBuilder& b) {
  auto obj = b.Node("Obj");
  Kennel(b, obj);
  Mailbox(obj);
  Door(b, obj);
  Path(obj);
  Doghouse(b, obj);
  TreBoxIcon(b);
  BenchIcon(b);
  Markers(b);
}

}  // namespace content::standin
