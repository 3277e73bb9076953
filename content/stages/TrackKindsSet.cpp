/*
 * Builds a group of small sprites and one three-second timeline whose tracks act on them when the
 * event node is touched. AddTrackKindsSet creates the nodes first and keeps the nodes and
 * component references it gets back. It then hands them to a Director under the track and
 * reference names that KindsTimeline wrote into the asset, so the two sides meet only through
 * equal strings. The touch control is added last because it needs the finished sequence node.
 */
#include "content/stages/TrackKindsSet.h"

#include "content/animators/FieldAnimators.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/StandInSpritePanel.h"

#include <memory>
#include <string>

#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/tracks/tlt_03_06_07_PuzzleTracks.h"
#include "field/tracks/tlt_03_94_ObjectTracks.h"
#include "field/tracks/tlt_03_94_ReqTransformTransfer.h"
#include "field/tracks/tlt_03_94_SoundTracks.h"
#include "field/tracks/tlt_03_95_TouchTracks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/Curve.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"

namespace content::standin {
namespace {
using engine::Vec3;
namespace anim = engine::anim;
namespace tl = engine::timeline;
using Btn = scr_03_07_Que03_GimickCtrl;

// The latest clip, on the cancel track, ends at 2.9, so all clips fit inside this length; a longer
// one needs this raised too.
constexpr double kSeconds = 3.0;
// Track names, the streams the set binds.
constexpr const char* kLampTrack = "Kinds Lamp";
constexpr const char* kPropTrack = "Kinds Prop";
constexpr const char* kHeldTrack = "Kinds Held";
constexpr const char* kSoundTrack = "Kinds Sound";
constexpr const char* kIconTrack = "Kinds Icon";
constexpr const char* kWaitTrack = "Kinds Wait";
constexpr const char* kCancelTrack = "Kinds Cancel";
constexpr const char* kBalloonTrack = "Kinds Balloon";

// Idle loops as the default state and the "tHop" trigger moves to Hop, which runs once and falls
// back to Idle. The trigger is the one the timeline sends at 0.4, so the string has to stay the
// same in both places.
std::shared_ptr<anim::Controller> PropController() {
  anim::ControllerBuilder c;
  c.Trigger("tHop");
  auto& base = c.Layer("Base Layer");
  base.State("Idle", anim::ClipBuilder(1.0f, true).Build("mot_StandIn_Kinds_Idle")).Default();
  anim::ClipBuilder hop(0.4f, false);
  // The sprite jumps to 1.3 and shrinks in a straight line, passing 1.15 at 0.2 s. Ending at 1.0
  // lets the return to Idle happen without a visible step.
  hop.Scale("", anim::Curve3::Linear(0.0f, Vec3(1.3f), 0.4f, Vec3(1.0f)));
  base.State("Hop", hop.Build("mot_StandIn_Kinds_Hop"));
  base.Transition("Idle", "Hop").When("tHop");
  // This way back has no trigger; the exit time alone lets it go.
  base.Transition("Hop", "Idle").ExitTime(1.0f);
  return c.Build("Objects/Animators/ant_StandIn_Kinds_Prop");
}

// Its own slow spin, which the hold takes away while the timeline bobs it.
std::shared_ptr<anim::Controller> SpinController() {
  anim::ControllerBuilder c;
  anim::ClipBuilder spin(2.0f, true);
  // A full turn in 2 s is 180 degrees per second. The loop has no visible seam because 0 and 360
  // degrees are the same pose.
  spin.Rotation("", anim::Curve3::Linear(0.0f, Vec3(0.0f), 2.0f, Vec3(0.0f, 0.0f, 360.0f)));
  c.Layer("Base Layer").State("Spin", spin.Build("mot_StandIn_Kinds_Spin")).Default();
  return c.Build("Objects/Animators/ant_StandIn_Kinds_Spin");
}

// The asset holds names, not scene objects. A track renamed here must be renamed in the matching
// SetBinding call of AddTrackKindsSet, and an object named in a clip needs a matching
// SetReference.
std::shared_ptr<tl::TimelineAsset> KindsTimeline() {
  tl::TimelineBuilder t(kSeconds);
  // AddTrackKindsSet makes no binding for this track; a caller can add one through the sequence
  // node it gets back.
  t.Custom<tlt_03_06_PhtmForst_ReqMapMoveTrack>(kTrackKindsGateTrack).Clip(0.1, 0.2);
  t.Custom<tlt_03_06_PhtmForst_RotPzl_ReqRotPzlResetMoveTrack>("Kinds RotPzl").Clip(0.1, 0.2, [](auto& b) {
    b.Degree = 90.0f;
    b.Seconds = 0.5f;
  });
  t.Custom<tlt_03_07_Que02_ChangedLevDirEvTrack>("Kinds Lever").Clip(0.1, 0.2);
  t.Custom<tlt_03_07_Que03_ButtonEvTrack>("Kinds Buttons").Clip(0.1, 0.2, [](auto& b) {
    b.ButtonEvType = Btn::eBUTTON_EV_TYPE::PUSH;
    b.ButtonType = Btn::eBUTTON_TYPE::L_BLUE;
  });
  auto lamp = t.Custom<tlt_03_94_ChangeActivationTrack>(kLampTrack);
  // Between the start of this clip and that of the disable clip the lamp is on for about 1.7 s. It
  // is created inactive, so the enable clip has something to change.
  lamp.track()->AddEnableClip(0.2, 0.3);
  lamp.track()->AddDisableClip(1.9, 2.0);
  auto transfer = t.Custom<tlt_03_94_ReqTransformTransferTrack>("Kinds Transfer");
  auto* up = transfer.track()->AddPosClip(0.0, 0.1);
  up->TransformTargetObj.name = "Kinds_Marker";
  // The marker is created at height 0.2 and this puts it at 1.2. Only the position flag is set on
  // this clip.
  up->Pos = {0.0f, 1.2f, 0.0f};
  up->m_bTransPos = true;
  auto* copy = transfer.track()->AddObjClip(0.0, 0.1);
  copy->TransformTargetObj.name = "Kinds_Copy";
  copy->TransformSourceObj.name = "Kinds_Source";
  // Here all three flags are set, so position, rotation and scale are asked for together. The
  // source stands apart from the copy and is turned by 30 degrees, which makes the transfer easy
  // to see.
  copy->m_bTransPos = copy->m_bTransRot = copy->m_bTransSca = true;
  t.Custom<tlt_03_94_ChangeReqAnimatorParamTrack>(kPropTrack).Clip(0.4, 0.5, [](auto& b) {
    b.m_eType = tlt_03_94_ChangeReqAnimatorParamBehaviour::TYPE::TRIGGER;
    b.m_strKeyWord = "tHop";
  });
  // Starts at 0.0, ahead of the bob at 0.4, so that the spin is out of the way first. The name
  // refers to the same node that kHeldTrack is bound to.
  t.Custom<tlt_03_94_ReqStopAnimatorTrack>("Kinds Hold").Clip(0.0, 0.1).LastClip()->DeleteAnimObj.name = "Kinds_Held";
  anim::ClipBuilder bob(1.6f, false);
  // The 1.6 s length equals the clip's span from 0.4 to 2.0, so the rise to 0.6 plays once and in
  // full.
  bob.Position("", anim::Curve3::EaseInOut(0.0f, Vec3(0.0f), 1.6f, Vec3(0.0f, 0.6f, 0.0f)));
  t.Animation(kHeldTrack).Clip(0.4, 2.0, bob.Build("mot_StandIn_Kinds_Bob"));
  t.Custom<tlt_03_94_ReqPlaySETrack>(kSoundTrack).Clip(0.5, 0.6);
  t.Custom<tlt_03_94_ReqPlayEventSoundTrack>("Kinds Event Sound").Clip(0.8, 0.9, [](auto& b) {
    b.m_pAudioClip = engine::audio::Clips::Tone("se_StandIn_Kinds_Event");
    b.m_eType = tlt_03_94_ReqPlayEventSoundBehaviour::eTYPE::SE;
  });
  auto music = t.Custom<tlt_03_94_ReqSetBGMVolTrack>("Kinds Music");
  // The music goes from 100 to 50 here, and the next clip starts from 50 again, so there is no
  // jump across the gap from 1.2 to 1.4.
  music.Clip(0.8, 1.2, [](auto& b) {
    b.StartVol = 100;
    b.EndVol = 50;
  });
  music.Clip(1.4, 1.8, [](auto& b) {
    b.StartVol = 50;
    b.EndVol = 100;
  });
  t.Custom<tlt_03_95_BootActionIconTrack>(kIconTrack).Clip(1.0, 1.1);
  // Once: a balloon closed by a touch stays closed.
  t.Custom<tlt_03_94_ChangeActivationTrack>(kBalloonTrack).track()->AddEnableClip(2.0, 2.1);
  // The wait and the cancel both begin at 2.2, after the enable clip at 2.0 has switched the
  // balloon on. Moving them earlier would address a control whose node is still inactive.
  t.Custom<tlt_03_95_PostWaitTouchEventTrack>(kWaitTrack).Clip(2.2, 2.3);
  t.Custom<tlt_03_95_PostCancelTouchEventTrack>(kCancelTrack).Clip(2.2, 2.9);
  return t.Build(std::string("Sequence/") + kTrackKindsSequence);
}
}  // namespace

engine::NodeBuilder AddTrackKindsSet(engine::SceneBuilder&, engine::NodeBuilder objRoot, engine::NodeBuilder seqRoot, Vec3 at) {
  auto set = objRoot.Child("Kinds").Pos(at);
  auto ev = SpritePanel(set.Child(kTrackKindsEvent).Pos({0.0f, 0.3f, 0.0f}), {0.6f, 0.6f}, {0.85f, 0.45f, 0.3f, 1.0f});
  // The box is as wide as the 0.6 sprite, so the area that can be touched matches the picture.
  ev.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) { c.SetSize(Vec3(0.6f)); });
  auto lamp = SpritePanel(set.Child("Kinds_Lamp").Pos({0.0f, 1.5f, 0.2f}), {0.3f, 0.3f}, {1.0f, 0.95f, 0.5f, 1.0f});
  lamp.Active(false);
  auto prop = SpritePanel(set.Child("Kinds_Prop").Pos({-0.8f, 0.4f, 0.2f}), {0.3f, 0.3f}, {0.4f, 0.8f, 0.5f, 1.0f});
  // The reference is kept because the prop's track is bound to the Animator component, whereas the
  // held object's track is bound to its node.
  auto propAnim = prop.Add<anim::Animator>([](anim::Animator& a) { a.SetController(PropController()); });
  auto held = SpritePanel(set.Child("Kinds_Held").Pos({0.8f, 0.4f, 0.2f}), {0.3f, 0.3f}, {0.5f, 0.5f, 0.9f, 1.0f});
  held.Add<anim::Animator>([](anim::Animator& a) { a.SetController(SpinController()); });
  auto marker = SpritePanel(set.Child("Kinds_Marker").Pos({0.0f, 0.2f, 0.3f}), {0.15f, 0.15f}, {0.9f, 0.3f, 0.3f, 1.0f});
  // No sprite is added: this node only supplies a pose to copy.
  auto source = set.Child("Kinds_Source").Pos({-0.5f, 1.1f, 0.2f}).Rot({0.0f, 0.0f, 30.0f});
  auto copied = SpritePanel(set.Child("Kinds_Copy").Pos({0.5f, 0.2f, 0.3f}), {0.2f, 0.2f}, {0.9f, 0.6f, 0.9f, 1.0f});
  auto sound = set.Child("Kinds_Sound").Add<scr_03_00_FieldAudioClipData>([](scr_03_00_FieldAudioClipData& d) {
    d.AudioClipData = engine::audio::Clips::Tone("se_StandIn_Kinds_Effect");
  });
  auto iconNode = SpritePanel(set.Child("Kinds_Icon").Pos({0.0f, 1.0f, -0.3f}), {0.4f, 0.4f}, {1.0f, 0.85f, 0.3f, 1.0f});
  iconNode.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kActionIconAnimator)); });
  auto icon = iconNode.Add<scr_03_95_TEC_ActionIconCtrl>();
  auto bln = SpritePanel(set.Child(kTrackKindsBalloon).Pos({0.0f, 1.6f, -0.2f}), {1.0f, 0.6f}, {0.95f, 0.9f, 1.0f, 1.0f});
  bln.Add<engine::physics2d::BoxCollider2D>([](engine::physics2d::BoxCollider2D& c) { c.SetSize({1.0f, 0.6f}); });
  auto balloon = bln.Add<scr_03_95_TEC_BalloonCtrl>();
  // Inactive from the start, so that the balloon first appears when its track enables it.
  bln.Active(false);

  auto seq = seqRoot.Child(kTrackKindsSequence);
  // The lambda captures the locals above by reference, so it depends on being run before this
  // function returns.
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(KindsTimeline());
    d.SetBinding(kLampTrack, lamp.node());
    d.SetBinding(kPropTrack, propAnim.Get());
    d.SetBinding(kHeldTrack, held.node());
    d.SetBinding(kSoundTrack, sound.Get());
    d.SetBinding(kIconTrack, icon.Get());
    // The balloon is bound in two forms: its node for switching it on, and its control for the
    // wait and cancel tracks below.
    d.SetBinding(kBalloonTrack, bln.node());
    d.SetBinding(kWaitTrack, balloon.Get());
    d.SetBinding(kCancelTrack, balloon.Get());
    d.SetReference("Kinds_Marker", marker.node());
    d.SetReference("Kinds_Copy", copied.node());
    d.SetReference("Kinds_Source", source.node());
    d.SetReference("Kinds_Held", held.node());
  });
  auto seqNode = seq.node();
  ev.Add<scr_03_95_TEC_CallSeqCtrl>([seqNode](scr_03_95_TEC_CallSeqCtrl& c) { c.SeqObj = seqNode; });
  return seq;
}

void AddParkTrackKinds(engine::SceneBuilder& b) {
  // The height is worked out from kZ, so moving the set in depth also moves it up or down with the
  // ground.
  constexpr float kX = 1.6f, kZ = 0.4f;
  // Outside "Obj": the held model spins, and the stage record would keep every pose of it.
  AddTrackKindsSet(b, b.Root("TrackKinds"), b.Node("Sequence"), {kX, GroundHeight(StageLayout{}, kZ), kZ});
}

}  // namespace content::standin
