/*
 * Builds two event sequences, each with its own markers, a director and a touchable box that boots
 * it. Both come from one helper and play the same kind of walk timeline; they differ in where the
 * character is placed beforehand. The first also gets the tracks for the pickup, the vase and the
 * coin balloon, so the vase and the balloon must already be in the scene. The camera's binding is
 * put off to a later callback of the builder.
 */
#include "content/stages/HouseStandInSequence.h"

#include <string>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/HouseStandInCoin.h"
#include "content/timelines/StandInSequenceTimelines.h"
#include "field/core/scr_03_92_FieldCharFootStepEffCtrl.h"
#include "field/core/scr_03_93_FieldCameraCtrl.h"
#include "field/core/scr_03_94_CharPosBefSeqStart.h"
#include "field/core/scr_03_94_PDB_CharCtrl.h"
#include "field/core/scr_03_94_TBO_ReqCallGetItemBln.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "platform/anim/timeline/Director.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
using engine::Vec3;
namespace tl = engine::timeline;

// Adds the lift to the ground's height at depth z, so a marker moved in depth needs its height
// worked out again.
Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// What sets one sequence apart from the other: the names of its event and sequence nodes, the
// world places of the event box and the walk marker, and the marker's turn about the vertical
// axis.
struct SeqPlace {
  const char* event;
  const char* seq;
  Vec3 eventAt;
  Vec3 markerAt;
  float markerYaw;
};

// The sequence object, its marker and the event that boots it; returns the director.
engine::Ref<tl::Director> Sequence(engine::SceneBuilder& b, engine::NodeBuilder obj, const SeqPlace& p) {
  auto root = b.Root(std::string(p.seq) + "_Set");
  auto marker = root.Child("pos_Walk").Pos(p.markerAt).Rot({0.0f, p.markerYaw, 0.0f});
  // This and the next two places are offsets from the walk marker, each with its own ground
  // height. For a marker at x 2.5, z 1.2 the look-at point is at 1.5, 2.2, the move target at 3.3,
  // 0.8 and the view point at 1.0, 1.2.
  auto look = root.Child("pos_LookAt").Pos(OnGround(p.markerAt.x - 1.0f, p.markerAt.z + 1.0f)).Rot({0, -90.0f, 0});
  auto move = root.Child("pos_Move").Pos(OnGround(p.markerAt.x + 0.8f, p.markerAt.z - 0.4f));
  auto view = root.Child("pos_View").Pos(OnGround(p.markerAt.x - 1.5f, p.markerAt.z));
  auto dummy = root.Child("Dummy_Chara");
  auto steps = root.Child("eff_Steps");
  steps.Add<scr_03_92_FieldCharFootStepEffCtrl>();
  auto seq = root.Child(p.seq);
  // Gives the step before playback its goal: the character is brought to pos_Walk before the
  // timeline starts.
  seq.Add<scr_03_94_CharMoveBefSeqStart>([&](scr_03_94_CharMoveBefSeqStart& m) { m.PlayerTransform = marker.node(); });
  seq.Add<scr_03_94_PDB_CharCtrl>();
  // Binds the tracks that both sequences use. The pickup, vase and open tracks stay unbound here,
  // and only the walk's caller fills them in.
  auto director = seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(StandInWalkTimeline(std::string("Sequence/") + p.seq));
    d.SetBinding(kStandInSeqLookTrack, look.node());
    d.SetBinding(kStandInSeqJumpTrack, dummy.node());
    d.SetBinding(kStandInSeqMoveTrack, move.node());
    d.SetBinding(kStandInSeqCamTransTrack, view.node());
    d.SetBinding(kStandInSeqStepEffTrack, steps.node());
  });
  // The camera control is looked up when this callback runs, not while the sequence is being
  // built. The builder is captured by reference, so it must still be alive then; the director is
  // held as a reference that is checked before use.
  b.Later([&b, director] {
    tl::Director* d = director.Get();
    engine::Node* cam = b.Node("Main Camera").node();
    if (d && cam) d->SetBinding(kStandInSeqCamCharTrack, cam->Get<scr_03_93_FieldCameraCtrl>());
  });
  auto ev = obj.Child(p.event).Pos(p.eventAt);
  ev.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(Vec3(0.6f)); });
  ev.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) {
    v.SetSize({0.6f, 0.6f});
    v.SetColor({0.3f, 0.55f, 0.85f, 1.0f});
  });
  auto seqNode = seq.node();
  // The box knows only the sequence's node, and a touch on it is what starts the walk.
  ev.Add<scr_03_95_TEC_CallSeqCtrl>([seqNode](scr_03_95_TEC_CallSeqCtrl& c) { c.SeqObj = seqNode; });
  return director;
}
}  // namespace

// Call this after the vase and the coin balloon have been added under "Obj", because the walk
// binds both by path.
void AddHouseStandInSequences(engine::SceneBuilder& b) {
  auto obj = b.Node("Obj");
  // Only this sequence's director is kept, since it alone gets the extra bindings below. Its
  // marker is turned by 180 degrees, the other one's by 0.
  auto walk =
      Sequence(b, obj, {"tch_StandIn_Seq", "seq_StandIn_Walk", OnGround(1.0f, 2.6f, 0.3f), OnGround(2.5f, 1.2f), 180.0f});
  if (tl::Director* d = walk.Get()) {
    auto pickup = d->node()->Add<scr_03_94_TBO_ReqCallGetItemBln>();
    // Names the same item the coin sequence hands out, so the pickup shown on this track and the
    // later reward agree.
    pickup->GetItem.GetItemCodeKeyWord = kCoinItem;
    d->SetBinding(kStandInSeqPickupTrack, pickup.Get());
    d->SetBinding(kStandInSeqVaseTrack, b.Node("Obj/obj_Vase").node());
    // Lets this timeline switch on the balloon that was created inactive, which makes the coin
    // sequence reachable by a tap.
    d->SetBinding(kStandInSeqOpenTrack, b.Node(std::string("Obj/") + kCoinBalloon).node());
  }
  // Inside the front wall, where a walk into it ends stuck. The walk before a sequence
  // has the character's colliders off, so on this stage it ends at the wall's foot and
  // the queue puts the character on the marker.
  Sequence(b, obj,
           {"tch_StandIn_SeqStuck", "seq_StandIn_Stuck", OnGround(-4.0f, 2.6f, 0.3f), OnGround(0.0f, 3.2f), 0.0f});
}

}  // namespace content::standin
