/*
 * Builds the park's minor interactions while the scene is assembled: two scrolling layers, pieces
 * that answer a touch, and two trigger boxes that start a sequence. AddParkSmallEvents is the
 * entry and creates the shared object and sequence roots, which the helpers hang their nodes on. A
 * piece that plays something gets its timeline first, with tracks bound by name to nodes, and then
 * a component that refers to the sequence node. At run time that component starts the sequence,
 * and the sequence acts on the bound nodes.
 */
#include "content/stages/ParkSmallEvents.h"

#include <string>

#include "content/scenes/Scenes.h"
#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkPuzzles.h"
#include "field/interaction/scr_03_00_AnimStateBehavior.h"
#include "field/interaction/scr_03_00_BGScrollCtrl.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_00_FieldSoundObject.h"
#include "field/interaction/scr_03_95_TEC_SmallTouchEvents.h"
#include "field/interaction/scr_03_97_CallSeqObjCtrl.h"
#include "field/tracks/tlt_03_94_CharTracks.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/audio/Clips.h"
#include "platform/audio/Source.h"
#include "platform/physics3d/Collider3D.h"
#include "platform/render/SpriteView.h"

namespace content::standin {
namespace {
namespace tl = engine::timeline;
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;

constexpr const char* kFountainAnimator = "Objects/Animators/ant_03_01_Park_Fountain";
// Both the length of the sequence and of the clip that keeps the water on, so the two cannot drift
// apart.
constexpr double kFountainSeconds = 2.0;
// Far longer than the move clip inside it, which is over within the first 0.3 s, so the sequence
// goes on running after the request has been made.
constexpr double kTriggerSeconds = 2.5;

// The height depends on depth z alone; lift is added on top of it, usually to raise a piece's
// centre above the ground.
Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// A layer as wide as the stage, far behind it; the limits keep it within 8 of where it
// was authored.
void Layer(engine::NodeBuilder bg, const char* name, float multiple, float y, float z, engine::Color color) {
  auto layer = bg.Child(name).Pos({0.0f, y, z});
  layer.Add<engine::render::SpriteView>([&](engine::render::SpriteView& v) {
    v.SetSize({24.0f, 3.0f});
    v.SetColor(color);
    v.SetSortingOrder(-10);
  });
  layer.Add<scr_03_00_BGScrollCtrl>([&](scr_03_00_BGScrollCtrl& s) {
    // One factor drives both axes, so the layer moves by the same share sideways and up.
    s.ScrollMulitipleX = s.ScrollMulitipleY = multiple;
    s.ScrollMinX = -8.0f;
    s.ScrollMaxX = 8.0f;
    // The x limits are plain because layers are authored at x 0, but y needs its own base: Far at
    // 4.2 may range from -3.8 to 12.2.
    s.ScrollMinY = y - 8.0f;
    s.ScrollMaxY = y + 8.0f;
  });
}

std::shared_ptr<engine::anim::Controller> FountainController() {
  engine::anim::ControllerBuilder c;
  engine::anim::ClipBuilder splash(1.0f, true);
  // The height grows from 1 to 1.1 over a second and the clip loops, so each round snaps back to 1
  // rather than easing down.
  splash.Scale("", engine::anim::Curve3::Linear(0.0f, Vec3(1.0f), 1.0f, {1.0f, 1.1f, 1.0f}));
  c.Layer("Base Layer")
      .State("Splash", splash.Build("mot_03_01_Park_Fountain_Splash"))
      .Default()
      .Hook<scr_03_00_AnimStateBehavior>();
  return c.Build(kFountainAnimator);
}

void Fountain(engine::NodeBuilder obj, engine::NodeBuilder seqRoot) {
  auto fountain = parkpzl::Panel(obj.Child("Fountain").Pos(OnGround(1.3f, 4.0f, 0.3f)), {0.8f, 0.6f},
                                 {0.6f, 0.75f, 0.95f, 1.0f});
  fountain.Add<engine::anim::Animator>([](engine::anim::Animator& a) { a.SetController(FountainController()); });
  // Starts off and is switched only by the sequence below, through the binding named "Water".
  auto water = fountain.Child("Water").Pos({0.0f, 0.4f, -0.05f}).Active(false);
  water.Add<engine::audio::Source>([](engine::audio::Source& s) {
    s.SetClip(engine::audio::Clips::Tone("se_03_01_Park_Fountain_Water"));
    // A loop has no end of its own, so it is the sequence turning this node off that has to end
    // the sound.
    s.SetLoop(true);
  });
  water.Add<scr_03_00_FieldSoundObject>();
  tl::TimelineBuilder t(kFountainSeconds);
  // Inactive returns the node to its starting state, which lets the next touch switch it on again.
  t.Activation("Water").Clip(0.0, kFountainSeconds).After(tl::AfterPlay::Inactive);
  auto seq = seqRoot.Child("seq_03_01_Fountain");
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/seq_03_01_Fountain"));
    d.SetBinding("Water", water.node());
  });
  fountain.Add<scr_03_95_TEC_CallSeqCtrl>([&](scr_03_95_TEC_CallSeqCtrl& e) { e.SeqObj = seq.node(); });
}

// A 3D box trigger on the stage layer (the pointer does not see it) whose sequence walks
// the character to the marker "Out" beside it.
template <typename T>
T* Trigger(engine::NodeBuilder obj, engine::NodeBuilder seqRoot, const char* name, float x, float z, float outX) {
  // The lift of 0.6 is half the box's height of 1.2, so the box stands on the ground.
  auto trig = obj.Child(name).Layer(kFieldStageLayer).Pos(OnGround(x, z, 0.6f));
  trig.Add<engine::physics3d::BoxCollider3D>([](engine::physics3d::BoxCollider3D& c) {
    c.SetSize({1.0f, 1.2f, 1.6f});
    c.SetTrigger(true);
  });
  // The offset is local to the trigger: outX - x gives 1.5 for the gate and 1.15 for the door, and
  // -0.6 undoes the lift. Both lie beyond the box's half width of 0.5; a marker inside it would
  // leave the character standing in the trigger.
  auto out = trig.Child("Out").Pos({outX - x, -0.6f, 0.0f});
  tl::TimelineBuilder t(kTriggerSeconds);
  t.Custom<tlt_03_94_ReqMoveCharPosTrack>("CharMove").Clip(0.1, 0.2);
  const std::string seqName = std::string("seq_03_01_") + name;
  auto seq = seqRoot.Child(seqName);
  seq.Add<tl::Director>([&](tl::Director& d) {
    d.SetAsset(t.Build("Sequence/" + seqName));
    // The track is bound to the marker, not to the character: the bound node is where to go.
    d.SetBinding("CharMove", out.node());
  });
  // T must have BootSequenceObject. The component is returned so that the caller can fill in the
  // quest fields, which differ by trigger.
  T* c = trig.Add<T>().Get();
  c->BootSequenceObject = seq.node();
  return c;
}
}  // namespace

void AddParkSmallEvents(engine::SceneBuilder& b) {
  auto bg = b.Node("BG");
  // The deeper layer has the smaller factor, so the two shift against each other as the camera
  // moves and give depth.
  Layer(bg, "Far", 0.5f, 4.2f, 30.0f, {0.7f, 0.8f, 0.95f, 1.0f});
  Layer(bg, "Near", 0.8f, 3.2f, 20.0f, {0.55f, 0.75f, 0.55f, 1.0f});

  auto obj = b.Node("Obj");
  auto seqRoot = parkpzl::SequenceRoot(b);
  auto chime = parkpzl::Panel(obj.Child("Chime").Pos(OnGround(-2.4f, 4.5f, 0.5f)), {0.4f, 0.5f},
                              {0.95f, 0.85f, 0.3f, 1.0f});
  // Has to come before the touch event below, which looks up the sound data on this node.
  parkpzl::AddPushSE(chime, "se_03_01_Park_Chime");
  chime.Add<scr_03_95_TEC_CallSECtrl>(
      [&](scr_03_95_TEC_CallSECtrl& e) { e.SEData = chime.node()->Get<scr_03_00_FieldAudioClipData>(); });

  Fountain(obj, seqRoot);

  auto bridge = parkpzl::Panel(obj.Child("Bridge").Pos(OnGround(6.0f, 3.0f, 0.1f)), {1.4f, 0.3f},
                               {0.6f, 0.45f, 0.3f, 1.0f});
  // A child of the bridge, so the walk-to point follows if the bridge is moved.
  auto target = bridge.Child("Target").Pos({0.6f, 0.0f, 0.6f});
  bridge.Add<scr_03_95_TEC_ReqMoveAtCtrl>([&](scr_03_95_TEC_ReqMoveAtCtrl& e) { e.TargetPos = target.node(); });

  auto* gate = Trigger<scr_03_97_CallSeqObjCtrl>(obj, seqRoot, "GateTrigger", -7.0f, 1.5f, -5.5f);
  gate->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  gate->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_02;
  auto* door = Trigger<scr_03_97_CallSeqObjExCtrl>(obj, seqRoot, "DoorTrigger", 3.45f, 2.55f, 4.6f);
  // The door has this condition on top of its quest fields, which is why it uses the Ex kind of
  // trigger.
  door->BOOT_EX = scr_03_97_CallSeqObjExCtrl::eBOOT_EX::CHECK_TRESURE_BOX_PAINT_COMPLETE;
  door->MainQueType = Q::MAIN_Q_TYPE::CAT;
  door->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_16;
}

}  // namespace content::standin
