// The room-edit lesson's object in the home scene: its canvas with the input mask and one
// pointing hand per timeline pair, the 30 pointing timelines, the three drag pictures in
// the room's world, and the seal-delete lesson's template with its two timelines.
#include "content/home/RoomEditTutorialContent.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "content/home/SealPictures.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/TimelineBuilder.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using Tut = scr_01_04_RoomEditTutorial;
using engine::Vec2;
using engine::Vec3;
using engine::ui::Anchors;

constexpr const char* kHandPicture = "Sprites/Img/spr_01_04_Tut_Hand";
constexpr Vec2 kHandSize{130.0f, 130.0f};
// OUT stays short: Put's must end before the paste it starts does.
constexpr double kInSeconds = 1.0, kOutSeconds = 0.3;
constexpr float kDragZ = -4.0f;  // in front of every room layer

// One hand per timeline pair, at centre-relative design points: its fingertip (the top)
// on what it points at, below a button, over the lower edge of a room object.
struct HandAt {
  const char* name;
  Vec2 at;
};
constexpr HandAt kHands[15] = {
    {"QuestionIcon", {-514, 290}},  // the menu's question-edit icon
    {"Hint", {-840, 290}},          // the editor's Hint button
    {"Rug", {-475, -330}},          // the rug, drag to the right
    {"Change", {650, -370}},        // the editor's Change button
    {"ChestCell", {115, 300}},      // the chest's cell on the question sheet
    {"Pigments", {-416, 150}},      // the making window's pigments
    {"Make", {-560, -150}},         // the making window's Make button
    {"MakeOk", {0, -260}},          // the make question's OK
    {"Put", {-272, -150}},          // the making window's Put button
    {"ClockLook", {-650, -250}},    // the alarm clock, explained
    {"ClockTap", {-650, -250}},     // the alarm clock, tap to flip
    {"ClockDrag", {-330, -250}},    // the clock onto the chest
    {"ChestDrag", {0, -330}},       // the chest, drag upwards
    {"End", {840, -370}},           // the editor's finish button
    {"PastedChest", {0, -330}},     // the pasted chest, tap to confirm
};

// IN shows the hand pulsing and leaves it shown; OUT shows it a little longer and hides it.
engine::Ref<tl::Director> AddTimeline(engine::NodeBuilder parent, const std::string& name, engine::Node* hand, bool in) {
  const double sec = in ? kInSeconds : kOutSeconds;
  tl::TimelineBuilder t(sec);
  // A held timeline keeps evaluating its end, so the hiding clip ends before it.
  t.Activation("Hand").Clip(0.0, in ? sec : sec * 0.8).After(in ? tl::AfterPlay::Active : tl::AfterPlay::Inactive);
  engine::anim::ClipBuilder pulse(static_cast<float>(sec), false);
  pulse.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.25f), static_cast<float>(sec), Vec3(1.0f)));
  t.Animation("Pulse").Clip(0.0, sec, pulse.Build("mot_" + name));
  return parent.Child(name).Add<tl::Director>([&](tl::Director& d) {
    d.SetPlayOnEnable(false);
    d.SetAsset(t.Build("Tutorial/" + name));
    d.SetBinding("Hand", hand);
    d.SetBinding("Pulse", hand);
  });
}

engine::Node* AddHand(engine::NodeBuilder canvas, const std::string& name, Vec2 at) {
  auto hand = canvas.Child(name).With(ub::Rect(Anchors::Center, at, kHandSize)).With(ub::Image(kHandPicture)).Active(false);
  if (auto img = hand.Get<engine::ui::Image>()) img->SetHitTarget(false);
  return hand.node();
}

// A seal's picture in the room's world, its node at the picture's bottom centre as the
// room's interiors are, hidden until a drag shows it.
engine::Ref<engine::Node> AddDragPicture(engine::NodeBuilder root, const char* name, const char* seal, Vec3 at) {
  auto n = root.Child(name).Pos(at).Active(false);
  auto sprite = SealPicture(seal);
  const float h = sprite ? sprite->PixelSize().y / 100.0f : 0.0f;
  n.Child("Picture").Pos({0.0f, h * 0.5f, 0.0f}).Add<engine::render::SpriteView>(
      [sprite](engine::render::SpriteView& v) { v.SetSprite(sprite); });
  return n.node();
}

void BuildSealDelTemplate(engine::TemplateBuilder& b) {
  auto root = b.Root();
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, Tut::kCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  // Points at the editor's Delete button.
  engine::Node* hand = AddHand(canvas, "Img_Hand_Delete", {460, -370});
  AddTimeline(root, Tut::kSealDelIn, hand, true);
  AddTimeline(root, Tut::kSealDelOut, hand, false);
}
}  // namespace

void BuildRoomEditTutorial(engine::SceneBuilder& b) {
  auto root = b.Root("RoomEditTutorial");
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, Tut::kCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  // Clear, but it takes every touch while the editor opens.
  auto mask = canvas.Child("Img_Mask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                  .With(ub::Image("", engine::Color{0.0f, 0.0f, 0.0f, 0.0f})).Active(false);
  std::vector<engine::Ref<tl::Director>> list;
  for (const HandAt& h : kHands) {
    engine::Node* hand = AddHand(canvas, fmt::format("Img_Hand_{}", h.name), h.at);
    list.push_back(AddTimeline(root, fmt::format("seq_01_04_Tut_{}_IN", h.name), hand, true));
    list.push_back(AddTimeline(root, fmt::format("seq_01_04_Tut_{}_OUT", h.name), hand, false));
  }
  // Where the drags start: the rug at cell 1, the clock at cell (3, 2), the chest on the floor.
  auto rug = AddDragPicture(root, "Drag_Rug", Tut::kRugName, {-2.375f, -1.75f, kDragZ});
  auto clock = AddDragPicture(root, "Drag_Clock", Tut::kClockName, {-3.25f, -1.25f, kDragZ});
  auto chest = AddDragPicture(root, "Drag_Chest", Tut::kChestName, {0.0f, -1.75f, kDragZ});
  root.Add<Tut>([&](Tut& t) {
    t.m_TimeLineList = list;
    t.m_PeelTemplate = engine::TemplateRef{kSealDelTemplate};
    t.m_SealRug = rug;
    t.m_SealClock = clock;
    t.m_SealChest = chest;
    t.m_MaskObj = mask.node();
    t.m_Canvas = canvas.Get<engine::ui::Canvas>();
  });
}

void RegisterRoomEditTutorial() { engine::Content::Template(kSealDelTemplate, &BuildSealDelTemplate); }

}  // namespace content
