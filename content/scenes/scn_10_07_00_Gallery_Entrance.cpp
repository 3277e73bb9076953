// The gallery entrance "scn_10_07_00_Gallery_Entrance": a gallery hall with ten framed
// pictures in two rows of five, in the order the entrance lists their buttons (so the
// pad's next and back move along the rows). Each frame "GalleryObj_<id>" is a button with
// its click sound and a release timeline "seq_10_07_00_Rel_<id>" that shows the frame and
// pops it in (0.6 s). Above the rows hangs the all-released ribbon, hidden, with a
// twinkling animator and its entry timeline. "BackButton" top left, "ScrnShotButton" top
// right.
#include <string>

#include "content/scenes/GalleryScenes.h"
#include "platform/anim/AnimatorSetup.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/anim/Curve.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/core/Enum.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_10_07_00_Gallery_EntranceController.h"
#include "screens/scr_10_07_GalleryEnt_TouchObjectCtrl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace anim = engine::anim;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Anchors;
using Ctl = scr_10_07_00_Gallery_EntranceController;
using ObjId = Ctl::eGALLERY_OBJ_ID;

constexpr const char* kScene = "scn_10_07_00_Gallery_Entrance";
constexpr const char* kBackground = "Sprites/Img/spr_10_07_00_Img_BG";
constexpr const char* kFloor = "Sprites/Img/spr_10_07_00_Img_Floor";
constexpr const char* kSlot = "Sprites/Img/spr_10_07_00_Img_Slot";
constexpr const char* kRibbon = "Sprites/Img/spr_10_07_00_Img_AllRelease";
constexpr const char* kSparkle = "Sprites/Img/spr_10_07_00_Img_Sparkle";
constexpr const char* kClickSound = "Sounds/SE/snd_10_07_Se_Click";
constexpr const char* kAllReleaseTimeline = "seq_10_07_00_AllReleaseIN";
constexpr const char* kTwinkle = "Objects/Animators/ant_10_07_00_Twinkle";
// Both track names serve the ten release timelines and the ribbon's entry timeline alike. The
// directors in Build bind by these names, so a track renamed in a timeline must be renamed in its
// bindings too.
constexpr const char* kRelTrack = "Activation Track";
constexpr const char* kPopTrack = "Pop";

constexpr int kCanvasOrder = 10;
constexpr float kReleaseSeconds = 0.6f;
constexpr float kAllReleaseSeconds = 0.8f;
constexpr Vec2 kFrameSize{300, 300};
// Columns stand 360 apart and frames are 300 wide, so a frame at its largest, 330 at 110 %, still
// keeps clear of its neighbours.
constexpr float kColumns[] = {-720, -360, 0, 360, 720};
// With frames 300 high the top row reaches up to 280. The ribbon, centred at 405 and 170 high,
// reaches down to 320, which leaves 40 units between them.
constexpr float kRows[] = {130, -290};
constexpr Vec2 kRibbonSize{820, 170};
constexpr Vec2 kFloorSize{2048, 170};
// Smaller than kFrameSize, so a released picture's rectangle covers its slot with 30 units to
// spare on each side.
constexpr Vec2 kSlotSize{240, 240};
constexpr engine::Color kSlotTint{1.0f, 1.0f, 1.0f, 0.45f};
// The room's order, left to right, top row first: the entrance's button order.
constexpr ObjId kRoom[Ctl::kObjCount] = {ObjId::STAGE_06, ObjId::STAGE_04, ObjId::STAGE_07, ObjId::STAGE_01,
                                         ObjId::STAGE_09, ObjId::STAGE_03, ObjId::STAGE_05, ObjId::OPENING,
                                         ObjId::STAGE_02, ObjId::STAGE_08};

std::string IdName(ObjId id) { return std::string(engine::EnumName(id)); }
// Build and the registration below both take the path from here, which keeps the declared picture
// and the one shown the same. ReleaseTimeline does the same for the timeline names.
std::string FrameSprite(ObjId id) { return "Sprites/Img/spr_10_07_00_Obj_" + IdName(id); }
std::string ReleaseTimeline(ObjId id) { return "seq_10_07_00_Rel_" + IdName(id); }

// The frame shows, grows to 10 % past its size while it fades in, and settles.
void ReleaseTimelineBuilder(engine::timeline::TimelineBuilder& t, const std::string& name) {
  // The growth takes 0.36 s of the 0.6 s and the settling the remaining 0.24 s. Each clip's keys
  // count from its own start, which is why the settling curve begins at 0 and not at kGrow.
  constexpr float kGrow = kReleaseSeconds * 0.6f;
  anim::ClipBuilder pop(kGrow, false);
  pop.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.4f), kGrow, Vec3(1.1f)))
      .Alpha("", anim::Curve::Linear(0.0f, 0.0f, kGrow, 1.0f));
  anim::ClipBuilder settle(kReleaseSeconds - kGrow, false);
  // This starts at the 1.1 where the growth ended, so the size doesn't jump where the clips meet.
  // Change both values together.
  settle.Scale("", anim::Curve3::Linear(0.0f, Vec3(1.1f), kReleaseSeconds - kGrow, Vec3(1.0f)));
  t.Duration(kReleaseSeconds);
  // The activation clip spans the whole timeline and leaves the node active afterwards, so the
  // frame stays in the room once the pop is over.
  t.Activation(kRelTrack).Clip(0.0, kReleaseSeconds).After(engine::timeline::AfterPlay::Active);
  t.Animation(kPopTrack)
      .Clip(0.0, kGrow, pop.Build(name + "_Pop"))
      .Clip(kGrow, kReleaseSeconds, settle.Build(name + "_Settle"));
}

// Registered as the controller that both sparkles name in their AnimatorSetup. Its single default
// state loops every 1.2 s: the scale is keyed from 0.8 to 1.2 over the first half, the turn from 0
// to 90 about z over the whole loop.
void TwinkleController(anim::ControllerBuilder& c) {
  anim::ClipBuilder loop(1.2f, true);
  loop.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.8f), 0.6f, Vec3(1.2f)))
      .Rotation("", anim::Curve3::Linear(0.0f, Vec3(0.0f), 1.2f, Vec3(0.0f, 0.0f, 90.0f)));
  c.Layer("Base Layer").State("Twinkle", loop.Build("mot_10_07_00_Twinkle")).Default();
}

void Build(engine::SceneBuilder& b) {
  auto root = b.Root(kScene);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder)).With(ub::Fit(2048, 1152));
  canvas.Child("Img_BG").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image(kBackground));
  canvas.Child("Img_Floor").With(ub::Rect(Anchors::Bottom, {0, 0}, kFloorSize, {0.5f, 0.0f})).With(ub::Image(kFloor));

  auto effect = canvas.Child("EffAllRelease").With(ub::Rect(Anchors::Center, {0, 405}, kRibbonSize)).With(ub::Image(kRibbon))
                    .Active(false);
  for (float x : {-470.0f, 470.0f}) {
    effect.Child(x < 0 ? "Sparkle_L" : "Sparkle_R").With(ub::Rect(Anchors::Center, {x, 0}, {120, 120}))
        .With(ub::Image(kSparkle)).With(anim::AnimatorSetup{kTwinkle});
  }
  // Both tracks drive the ribbon node: one switches it on, the other scales it and fades it in.
  // The sparkles are its children and so appear along with it.
  auto effectIn = root.Child("Seq_AllReleaseIN")
                      .With(engine::timeline::DirectorSetup(kAllReleaseTimeline).Bind(kRelTrack, effect.node())
                                .Bind(kPopTrack, effect.node()))
                      .Get<engine::timeline::Director>();

  // An empty frame marks each place until its picture is released over it.
  auto slots = canvas.Child("Slots").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  // The pictures get a parent of their own, made after the slots' parent, and each picture takes
  // the same position as its slot.
  auto objects = canvas.Child("Objects").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  auto seqs = root.Child("ReleaseSeq");
  // Filled by object id, not by place in the room, because the loop below walks the room's order.
  std::array<Ctl::cGelleyObj, Ctl::kObjCount> objs;
  // Loaded once, ahead of the loop; all the frames share this clip.
  const auto click = engine::audio::Clips::Load(kClickSound);
  // The place gives both the object and its position. Place 7 is OPENING, in column 2 and row 1,
  // at (0, -290). Five columns and two rows cover ten places, so a larger kObjCount would need
  // more columns or rows, a new divisor and another entry in kRoom.
  for (int slot = 0; slot < Ctl::kObjCount; ++slot) {
    const ObjId id = kRoom[slot];
    const Vec2 pos{kColumns[slot % 5], kRows[slot / 5]};
    slots.Child("Slot_" + IdName(id)).With(ub::Rect(Anchors::Center, pos, kSlotSize)).With(ub::Image(kSlot, kSlotTint));
    auto frame = objects.Child("GalleryObj_" + IdName(id)).With(ub::Rect(Anchors::Center, pos, kFrameSize))
                     .With(ub::Image(FrameSprite(id))).With(ub::Button());
    auto touch = frame.Add<scr_10_07_GalleryEnt_TouchObjectCtrl>([&](scr_10_07_GalleryEnt_TouchObjectCtrl& t) {
      // The button must already be on the frame when this runs, so it is added in the chain above,
      // before the touch control.
      t.m_AtachButton = frame.Get<engine::ui::Button>();
      t.m_ObjID = id;
      t.m_CtrlName = "GalleryObj_" + IdName(id);
      t.SE_ClickItem = click;
    });
    // The director sits under its own parent outside the canvas, not on the frame: the frame is
    // what the timeline switches on and off.
    auto rel = seqs.Child("Rel_" + IdName(id))
                   .With(engine::timeline::DirectorSetup(ReleaseTimeline(id)).Bind(kRelTrack, frame.node())
                             .Bind(kPopTrack, frame.node()))
                   .Get<engine::timeline::Director>();
    // The id is the index, so ids must run from 0 to kObjCount - 1 without gaps. The first place
    // in the room, STAGE_06, is stored at STAGE_06's own number and not at 0.
    objs[static_cast<size_t>(id)] = {frame.node(), touch, rel};
  }
  auto back = gallery::CornerButton(canvas, "BackButton", false);
  auto shot = gallery::CornerButton(canvas, "ScrnShotButton", true);

  // Added last, since it takes the buttons, frames and directors made above.
  root.Add<Ctl>([&](Ctl& c) {
    c.m_AtachButton_Close = back;
    c.m_AtachButton_ScreenShot = shot;
    c.ArrayGelleryObj = objs;
    c.EffObjAllRelease = effect.node();
    c.SeqObjEffAllReleaseIN = effectIn;
  });
}
}  // namespace

namespace gallery {
// Shared by the entrance and the viewer. The flag picks both the side and the picture: false gives
// the back button at x = -840, true the screenshot button at x = 840. The position is measured
// from the canvas centre, so it suits canvases fitted to 2048 by 1152, as both callers' are.
engine::Ref<engine::ui::Button> CornerButton(const engine::NodeBuilder& canvas, const char* name, bool right) {
  return canvas.Child(name).With(ub::Rect(Anchors::Center, {right ? 840.0f : -840.0f, 410.0f}, {170, 170}))
      .With(ub::Image(right ? kBtnShot : kBtnBack)).With(ub::Button()).Get<engine::ui::Button>();
}
}  // namespace gallery

void RegisterGalleryEntranceScene() {
  // The declared sizes are the same constants that Build gives the rectangles; the background's
  // matches the canvas's fitted size.
  engine::render::Placeholders::Declare(kBackground, {2048, 1152});
  engine::render::Placeholders::Declare(kRibbon, kRibbonSize);
  engine::render::Placeholders::Declare(kFloor, kFloorSize);
  engine::render::Placeholders::Declare(kSlot, kSlotSize);
  for (int id = 0; id < Ctl::kObjCount; ++id) {
    const auto obj = static_cast<ObjId>(id);
    engine::render::Placeholders::Declare(FrameSprite(obj), kFrameSize);
    const std::string name = ReleaseTimeline(obj);
    // The name is captured by value because it is local to this pass of the loop; a reference
    // would dangle if the builder ran after the pass had ended.
    engine::Content::Timeline(name, [name](engine::timeline::TimelineBuilder& t) { ReleaseTimelineBuilder(t, name); });
  }
  engine::Content::Timeline(kAllReleaseTimeline, [](engine::timeline::TimelineBuilder& t) {
    anim::ClipBuilder in(kAllReleaseSeconds, false);
    // A plain growth from 0.2 to full size with a fade over 0.8 s. Unlike the frames it doesn't
    // overshoot, so a single clip is enough.
    in.Scale("", anim::Curve3::Linear(0.0f, Vec3(0.2f), kAllReleaseSeconds, Vec3(1.0f)))
        .Alpha("", anim::Curve::Linear(0.0f, 0.0f, kAllReleaseSeconds, 1.0f));
    t.Duration(kAllReleaseSeconds);
    // As with the frames, the node is left active, so the ribbon goes on showing after its entry.
    t.Activation(kRelTrack).Clip(0.0, kAllReleaseSeconds).After(engine::timeline::AfterPlay::Active);
    t.Animation(kPopTrack).Clip(0.0, kAllReleaseSeconds, in.Build("mot_10_07_00_AllReleaseIN"));
  });
  engine::Content::Controller(kTwinkle, TwinkleController);
  engine::Content::Scene(kScene, Build);
}

}  // namespace content
