/*
 * Builds a two-part item puzzle under "ExStage/Set_00": a crate hands out a ship, which is then
 * used on a pond. The crate's balloon boots a sequence whose pickup track starts the hand-out;
 * when that completes, the ship sequence closes the crate's balloon and opens the pond's. Using
 * the ship there plays the pond sequence, which shows the boat and closes the balloon. The parts
 * are linked by node pointers and track names, so AddParkExtraItems creates each target before
 * whatever refers to it.
 */
#include "content/stages/ParkExtraItems.h"

#include <memory>
#include <string>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/StandInSpritePanel.h"
#include "field/core/scr_03_94_TBO_ReqCallGetItemBln.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonUseItemCtrls.h"
#include "field/interaction/scr_03_96_UseItmAddProc_ClearExStage.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "field/tracks/tlt_03_94_ReqBootGetItemBaloon.h"
#include "field/tracks/tlt_03_94_SoundTracks.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/physics3d/Collider3D.h"

namespace content::standin {
namespace {
using engine::Vec3;
namespace tl = engine::timeline;

// The sprite uses x and y only; the depth of 0.2 gives the 3D box some thickness to be hit.
constexpr Vec3 kBalloonSize{0.9f, 0.5f, 0.2f};
// Used for both the hand-out and the use on the pond, so the item received is the one the pond
// asks for.
constexpr const char* kShipItem = "STAGE01_SHIP";
constexpr const char* kPondSequence = "seq_ExPark_Pond_Correct";
constexpr const char* kCrateSequence = "seq_ExPark_Crate";
constexpr const char* kShipSequence = "seq_ExPark_Ship_Complete";
constexpr const char* kPickupTrack = "Pickup";
constexpr const char* kBoatTrack = "Boat";
// Names a track in two timelines with different targets: the crate's balloon in the ship sequence,
// the pond's balloon in the pond sequence.
constexpr const char* kBalloonTrack = "Balloon";
constexpr const char* kPondTrack = "Pond Balloon";

Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// A balloon above its object, closed until the set is switched on with it.
engine::NodeBuilder Balloon(engine::NodeBuilder obj, const char* name, engine::Color colour) {
  auto bln = SpritePanel(obj.Child(name).Pos({0.0f, 1.4f, -0.2f}), {kBalloonSize.x, kBalloonSize.y}, colour);
  bln.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(kBalloonSize); });
  return bln;
}

// The crate opens (a shake) and the balloon's pickup starts the ship's presentation.
std::shared_ptr<tl::TimelineAsset> CrateTimeline() {
  tl::TimelineBuilder t(0.6);
  t.Custom<tlt_03_94_ReqPlayEventSoundTrack>("Creak").Clip(0.0, 0.1, [](auto& b) {
    b.m_pAudioClip = engine::audio::Clips::Tone("se_ExPark_Crate");
    b.m_eType = tlt_03_94_ReqPlayEventSoundBehaviour::eTYPE::SE;
  });
  // The clip carries no item data; the item is set on the component bound to this track. It starts
  // at 0.4 s, 0.3 s after the creak's clip has ended.
  t.Custom<tlt_03_94_ReqBootGetItemBaloonTrack>(kPickupTrack).Clip(0.4, 0.5);
  return t.Build(std::string("Sequence/") + kCrateSequence);
}

// After the hand-out: the crate's balloon goes, the pond's opens.
std::shared_ptr<tl::TimelineAsset> ShipTimeline() {
  tl::TimelineBuilder t(0.5);
  t.Custom<tlt_03_94_ChangeActivationTrack>(kBalloonTrack).track()->AddDisableClip(0.0, 0.1);
  // Starts 0.2 s after the disable clip has ended, so the two balloons are not open together.
  t.Custom<tlt_03_94_ChangeActivationTrack>(kPondTrack).track()->AddEnableClip(0.3, 0.4);
  return t.Build(std::string("Sequence/") + kShipSequence);
}

std::shared_ptr<tl::TimelineAsset> PondTimeline() {
  tl::TimelineBuilder t(1.0);
  // Starts together with the splash at 0.2 s. The balloon closes at 0.8 s, which leaves the boat
  // 0.6 s on show before that.
  t.Custom<tlt_03_94_ChangeActivationTrack>(kBoatTrack).track()->AddEnableClip(0.2, 0.3);
  t.Custom<tlt_03_94_ReqPlayEventSoundTrack>("Splash").Clip(0.2, 0.3, [](auto& b) {
    b.m_pAudioClip = engine::audio::Clips::Tone("se_ExPark_Splash");
    b.m_eType = tlt_03_94_ReqPlayEventSoundBehaviour::eTYPE::SE;
  });
  t.Custom<tlt_03_94_ChangeActivationTrack>(kBalloonTrack).track()->AddDisableClip(0.8, 0.9);
  return t.Build(std::string("Sequence/") + kPondSequence);
}
}  // namespace

void AddParkExtraItems(engine::SceneBuilder& b) {
  // Everything below hangs under this node, the sequences included, so the whole puzzle is
  // switched on and off with the set.
  auto set = b.Node("ExStage/Set_00");
  auto seqRoot = set.Child("Sequence");
  auto crate = SpritePanel(set.Child("ExPark_Crate").Pos(OnGround(2.0f, 1.2f, 0.35f)), {0.7f, 0.7f}, {0.6f, 0.4f, 0.2f, 1.0f});
  auto pond = SpritePanel(set.Child("ExPark_Pond").Pos(OnGround(-2.5f, 1.6f, 0.05f)), {1.4f, 0.4f}, {0.3f, 0.55f, 0.9f, 1.0f});
  auto boat = SpritePanel(pond.Child("ExPark_Boat").Pos({0.0f, 0.25f, -0.05f}), {0.5f, 0.3f}, {0.95f, 0.95f, 0.9f, 1.0f});
  // Hidden until the pond sequence's boat track enables it.
  boat.Active(false);
  // Opened once the ship is in hand: a touch on one balloon closes the others.
  auto bln = Balloon(pond, "bln_ExPark_Pond", {1.0f, 0.95f, 0.8f, 1.0f});
  bln.Active(false);

  // Only the balloon's node is made here. Its controller follows further down, because it needs
  // the crate's sequence, which needs the ship's sequence, which in turn needs this node.
  auto ship = Balloon(crate, "bln_ExPark_Ship", {0.85f, 0.95f, 1.0f, 1.0f});
  auto shipSeq = seqRoot.Child(kShipSequence);
  shipSeq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(ShipTimeline());
    d.SetBinding(kBalloonTrack, ship.node());
    d.SetBinding(kPondTrack, bln.node());
  });
  // The crate's sequence hands the ship out through its pickup track, for the balloon's
  // quest.
  auto crateSeq = seqRoot.Child(kCrateSequence);
  auto pickup = crateSeq.Add<scr_03_94_TBO_ReqCallGetItemBln>([&](scr_03_94_TBO_ReqCallGetItemBln& p) {
    p.GetItem.GetItemCodeKeyWord = kShipItem;
    // Chains the two sequences: the ship sequence runs once the hand-out is complete, not at the
    // end of the crate's timeline.
    p.GetItem.PlaySequence_Complete = shipSeq.node();
  });
  crateSeq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(CrateTimeline());
    // This track takes the pickup component itself, while the activation tracks are bound to
    // nodes.
    d.SetBinding(kPickupTrack, pickup.Get());
  });
  ship.Add<scr_03_95_TEC_BalloonCallSeqCtrl>([&](scr_03_95_TEC_BalloonCallSeqCtrl& c) {
    c.MainQueType = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE::NO_1;
    c.BootSequenceObject = crateSeq.node();
  });

  // Added ahead of the balloon's controller, which takes it as AddProc.
  auto clear = bln.Add<scr_03_96_UseItmAddProc_ClearExStage>();
  auto seq = seqRoot.Child(kPondSequence);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(PondTimeline());
    d.SetBinding(kBoatTrack, boat.node());
    d.SetBinding(kBalloonTrack, bln.node());
  });
  auto seqNode = seq.node();
  bln.Add<scr_03_95_TEC_BalloonUseItemCtrl>([&](scr_03_95_TEC_BalloonUseItemCtrl& c) {
    c.UseItem.UseItemCodeKeyWord = kShipItem;
    // This sequence belongs to the matching item; no sequence is set here for a different one.
    c.UseItem.PlaySequence_Correct = seqNode;
    c.UseItem.AddProc = clear;
  });
}

}  // namespace content::standin
