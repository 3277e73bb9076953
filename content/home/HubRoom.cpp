/*
 * Builds the hub room below a given root: a back picture, a canvas with touchable furniture, a
 * record player, trophies and two bears, and the controller that holds references to them. Pair
 * and Single make the furniture from the constants, and Touchable gives each piece its id and
 * sound. The parts come first, then the touch group that needs their touch components, then the
 * controller that needs everything. The record player's directors name two timelines, which
 * RegisterHubRoomTimelines must have registered under the same names.
 */
#include "content/home/HubRoom.h"

#include <fmt/format.h>

#include <array>
#include <string>
#include <utility>

#include "data/HomeEnums.h"
#include "framework/zorvTouchPushActGroup.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_01_Room102TouchObjectCtrl.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/core/Node.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::ui::Anchors;
using Room = scr_01_01_Room102Ctrl;
using Touch = scr_01_01_Room102TouchObjectCtrl;
using Id = Touch::eR102TouchObjectID;

constexpr const char* kHubBack = "Home/spr_01_01_Img_Room102_BG";
constexpr const char* kImg = "Sprites/Img/";
constexpr const char* kNewBadge = "Sprites/Img/spr_10_08_Img_New";
constexpr const char* kTouchSound = "Sounds/SE/snd_10_01_Se_Itm_Select";
constexpr const char* kRecordIn = "seq_01_01_Gramophone_IN";
constexpr const char* kRecordOut = "seq_01_01_Gramophone_OUT";
// Used for the timeline, its clip and the curve alike, so the slide fills the whole timeline.
constexpr float kRecordSeconds = 0.5f;

// One piece of furniture: node name, id, picture, place and size on the 2048 x 1152 canvas.
struct Furniture {
  const char* name;
  Id id;
  const char* picture;
  engine::Vec2 pos, size;
};
const Furniture kEasel{"Btn_WorldMapCanvas", Id::Canvas, "spr_01_00_Img_Easel", {0, 40}, {420, 300}};
const Furniture kSketchBook{"Btn_SketchBook", Id::SketchBook, "spr_01_00_Img_SketchBook", {-300, -340}, {260, 180}};
const Furniture kTreBox{"Btn_Gallery", Id::Gallery, "spr_01_00_Img_Gallery", {600, 240}, {300, 200}};
const Furniture kGift{"Btn_Gift", Id::Gift, "spr_01_00_Img_GiftBox", {-640, -320}, {280, 200}};
const Furniture kCloset{"Btn_Closet", Id::Closet, "spr_01_00_Img_Closet", {640, -300}, {280, 240}};

// The control name is the enumerator's spelling, so renaming an id changes m_CtrlName as well.
void Touchable(engine::NodeBuilder n, Id id) {
  n.Add<Touch>([&](Touch& t) {
    t.m_TouchObjectID = id;
    t.m_CtrlName = std::string(engine::EnumName(id));
    t.m_AudioClip_Touch = engine::audio::Clips::Load(kTouchSound);
  });
}

engine::NodeBuilder Single(engine::NodeBuilder canvas, const Furniture& f) {
  auto n = canvas.Child(f.name).With(ub::Rect(Anchors::Center, f.pos, f.size))
               .With(ub::Image(std::string(kImg) + f.picture));
  Touchable(n, f.id);
  return n;
}

// A normal and a NEW variant filling one holder of the piece's name, so a tap on the name
// lands on whichever is shown.
std::pair<engine::NodeBuilder, engine::NodeBuilder> Pair(engine::NodeBuilder canvas, const Furniture& f) {
  auto holder = canvas.Child(f.name).With(ub::Rect(Anchors::Center, f.pos, f.size));
  // Both variants stretch over the holder, so place and size are set once and cannot drift apart.
  auto normal = holder.Child("Icon").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                    .With(ub::Image(std::string(kImg) + f.picture));
  Touchable(normal, f.id);
  auto marked = holder.Child("Icon_New").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                    .With(ub::Image(std::string(kImg) + f.picture));
  // The NEW variant carries the same id as the normal one, so the id alone does not tell which of
  // them was tapped.
  Touchable(marked, f.id);
  marked.Child("Img_New").With(ub::Rect(Anchors::TopRight, {-10, -10}, {90, 66})).With(ub::Image(kNewBadge));
  // The NEW variant starts hidden, so the two never overlap in the freshly built room.
  marked.Active(false);
  return {normal, marked};
}

Touch* TouchOf(engine::NodeBuilder n) { return n.Get<Touch>().Get(); }

// Moves along x only: y is held at 40, the height at which BuildHubRoom places the record, so
// changing one means changing the other.
void RecordSlide(tl::TimelineBuilder& t, float from, float to, const char* clip) {
  t.Duration(kRecordSeconds);
  engine::anim::ClipBuilder c(kRecordSeconds, false);
  c.Position("", engine::anim::Curve3::EaseInOut(0.0f, engine::Vec3(from, 40.0f, 0.0f), kRecordSeconds,
                                                   engine::Vec3(to, 40.0f, 0.0f)));
  t.Animation("Record").Clip(0.0, kRecordSeconds, c.Build(clip));
}
}  // namespace

// Everything goes below root and nothing is looked up outside it, so the room scene and the
// room-select miniature can each build a copy of their own.
void BuildHubRoom(engine::NodeBuilder root) {
  engine::render::Placeholders::Declare(kHubBack, {1800.0f, 900.0f});
  root.Child("Back").Pos({0.0f, 0.0f, 0.5f}).With([](engine::NodeBuilder& n) {
    n.Add<engine::render::SpriteView>(
        [](engine::render::SpriteView& v) { v.SetSprite(engine::render::Sprites::Load(kHubBack)); });
  });
  root.Child("Interior");
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 0)).With(ub::Fit(2048, 1152));

  auto [sketch, sketchNew] = Pair(canvas, kSketchBook);
  auto [tre, treNew] = Pair(canvas, kTreBox);
  auto [gift, giftNew] = Pair(canvas, kGift);
  auto easel = Single(canvas, kEasel);
  auto [closet, closetNew] = Pair(canvas, kCloset);

  // The record player: its label slides out and back in while the track changes.
  auto player = canvas.Child("Btn_Gramophone").With(ub::Rect(Anchors::Center, {-640, 200}, {300, 260}))
                    .With(ub::Image(std::string(kImg) + "spr_01_01_Img_Gramophone"));
  // The player has a single look, so it is made touchable directly and needs neither Single nor
  // Pair.
  Touchable(player, Id::Gramophone);
  auto record = player.Child("Record").With(ub::Rect(Anchors::Center, {0, 40}, {150, 150}))
                    .With(ub::Image(std::string(kImg) + "spr_01_01_Img_Record_00"));
  // Both directors bind the same node. The name "Record" must match the track that RecordSlide
  // creates, or the slide has nothing to move.
  auto in = root.Child("PD_GramophoneIn").With(tl::DirectorSetup(kRecordIn).Bind("Record", record.node()))
                .Get<tl::Director>();
  auto out = root.Child("PD_GramophoneOut").With(tl::DirectorSetup(kRecordOut).Bind("Record", record.node()))
                 .Get<tl::Director>();

  // Trophies: a shelf row per mini game, its four levels left to right.
  std::array<engine::Ref<engine::Node>, Room::kTrophyCount> trophies{};
  for (int i = 0; i < Room::kTrophyCount; ++i) {
    // Four columns 120 apart, with y falling by 110 per row. Trophy 6 is in column 6 % 4 = 2 and
    // row 6 / 4 = 1, so it stands at x 260 + 240 = 500 and y 470 - 110 = 360.
    const engine::Vec2 at{260.0f + 120.0f * float(i % 4), 470.0f - 110.0f * float(i / 4)};
    // The picture depends on the column only, so every row uses the same four. All trophies start
    // hidden.
    trophies[i] = canvas.Child(fmt::format("Img_Trophy_{:02}", i)).With(ub::Rect(Anchors::Center, at, {100, 100}))
                      .With(ub::Image(fmt::format("{}spr_01_01_Img_Trophy_{}", kImg, i % 4))).Active(false).node();
  }
  auto bear = canvas.Child("Img_Bear").With(ub::Rect(Anchors::Center, {-300, 300}, {180, 180}))
                  .With(ub::Image(std::string(kImg) + "spr_01_01_Img_Bear"));
  // Shares the place and size of the plain bear and starts hidden, so that one bear shows at a
  // time.
  auto bearClear = canvas.Child("Img_Bear_Clear").With(ub::Rect(Anchors::Center, {-300, 300}, {180, 180}))
                       .With(ub::Image(std::string(kImg) + "spr_01_01_Img_Bear_Clear")).Active(false);

  auto group = root.Child("TouchGroup_Room102");
  group.Add<zorvTouchPushActGroup>([&](zorvTouchPushActGroup& g) {
    g.m_GroupName = "Room102";
    // The five slots, then the NEW closet, which has no slot but must still click.
    for (auto* t : {TouchOf(sketch), TouchOf(tre), TouchOf(gift), TouchOf(easel), TouchOf(closet), TouchOf(closetNew)}) {
      g._Add(t);
    }
  });
  zorvTouchPushActGroup* grp = group.Get<zorvTouchPushActGroup>().Get();
  // Added last, because the callback copies references to nodes, directors and the group that must
  // already exist.
  root.Add<Room>([&](Room& r) {
    r.m_AtachRoomID = scr_01_00_HomeBaseControl_eROOMID::No102;
    r.m_AtachTouchPushActGrp_Room102 = grp;
    r.m_Gramophone = player.node();
    r.m_GramophoneIn = in;
    r.m_GramophoneOut = out;
    for (int i = 0; i < 3; ++i) {
      // The position in the list is the number in the picture's name. Entry 0 is the label the
      // record is built with.
      r.m_RecordList.push_back(engine::render::Sprites::Load(fmt::format("{}spr_01_01_Img_Record_{:02}", kImg, i)));
    }
    r.m_BearIcon = bear.node();
    r.m_BearIcon_Clear = bearClear.node();
    // The index is row times 4 plus column: the third level of the second mini game is 1 * 4 + 2 =
    // 6.
    r.m_AryTrophy = trophies;
    r.m_SketchBookIcon = sketch.node();
    r.m_SketchBookIcon_New = sketchNew.node();
    r.m_TreBoxIcon = tre.node();
    r.m_TreBoxIcon_New = treNew.node();
    r.m_ClosetIcon = closet.node();
    r.m_ClosetIcon_New = closetNew.node();
    r.m_GiftIcon = gift.node();
    r.m_GiftIcon_New = giftNew.node();
    // Finds the badge by the child name that Pair gives it; the two names must stay the same.
    r.m_GiftNewIcon = giftNew.Path("Img_New").node();
  });
}

void RegisterHubRoomTimelines() {
  // Out runs from 0 to 400 and In from 400 back to 0, so In begins where Out has left the record.
  engine::Content::Timeline(kRecordOut, [](tl::TimelineBuilder& t) { RecordSlide(t, 0.0f, 400.0f, "mot_01_01_Record_Out"); });
  engine::Content::Timeline(kRecordIn, [](tl::TimelineBuilder& t) { RecordSlide(t, 400.0f, 0.0f, "mot_01_01_Record_In"); });
}

}  // namespace content
