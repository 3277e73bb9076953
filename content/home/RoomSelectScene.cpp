// Room select "scn_01_03_RoomSelect": a canvas with its group alpha, "BackButton",
// "ScrnShotButton" and nine tiles "Btn_Room_No101" .. "Btn_Room_No303" (cover, current-room
// icon, NEW icon; No102 has none, it is never a question room), each a raw image of its
// room's miniature; nine holders away from the view, each with a copy of its room built
// from the save by the room scenes' builders and a camera drawing it into its tile's
// texture; zoom-in, zoom-out and opening timelines per room.
#include <fmt/format.h>

#include <memory>
#include <string>

#include "content/home/HomeScenes.h"
#include "content/home/HubRoom.h"
#include "content/home/StandInRoom.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "home/scr_01_03_RoomSelectRoomTouch.h"
#include "platform/anim/ClipBuilder.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Button.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuilder.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::ui::Anchors;
using Ctl = scr_01_03_RoomSelectController;
using Tile = scr_01_03_RoomSelectRoomTouch;
using RoomId = scr_01_00_HomeBaseControl_eROOMID;

constexpr const char* kTileFrame = "Sprites/Img/spr_01_03_Img_RoomFrame";
constexpr const char* kCover = "Sprites/Img/spr_01_03_Img_RoomCover";
constexpr const char* kNowIcon = "Sprites/Img/spr_01_03_Img_NowRoom";
constexpr const char* kNewIcon = "Sprites/Img/spr_10_08_Img_New";
constexpr const char* kBack = "Sprites/Img/spr_01_03_Btn_Back";
constexpr const char* kShot = "Sprites/Img/spr_01_03_Btn_ScrnShot";
constexpr const char* kBackdrop = "Sprites/Img/spr_01_03_Img_House_BG";
// Stand-in lengths of the zoom-in, zoom-out and opening animations.
constexpr float kInSeconds = 0.4f, kOutSeconds = 0.3f, kOpenSeconds = 0.8f;
constexpr engine::Vec2 kTileSize{480.0f, 270.0f};
// The miniature sees what the home's camera sees: 10.24 x 5.76 units around the room.
constexpr int kMiniatureWidth = 512, kMiniatureHeight = 288;
constexpr float kMiniatureHalfHeight = 2.88f;
// Holders stand apart by more than a miniature's width, so each camera sees one room.
constexpr float kHolderSpacing = 30.0f;
const engine::Color kMiniatureClear{0.93f, 0.88f, 0.78f, 1.0f};
const engine::Color kLabelBand{0.25f, 0.16f, 0.08f, 0.6f};

// A camera over the holder's room drawing into target, before the screen's cameras.
void MiniatureCamera(engine::NodeBuilder holder, const std::shared_ptr<engine::render::Texture>& target) {
  holder.Child("Camera").Pos({0.0f, 0.0f, -10.0f}).Add<engine::render::Camera>([&](engine::render::Camera& c) {
    c.SetOrthographic(true);
    c.SetOrthographicSize(kMiniatureHalfHeight);
    c.SetClearColor(kMiniatureClear);
    c.SetDepth(-200.0f);
    c.SetRenderTarget(target);
  });
}

std::string TimelineName(const char* kind, int room) { return fmt::format("seq_01_03_Room{}_{}", kind, room); }

void Pulse(tl::TimelineBuilder& t, float seconds, float from, float to, const std::string& clip) {
  t.Duration(seconds);
  engine::anim::ClipBuilder c(seconds, false);
  c.Scale("", engine::anim::Curve3::EaseInOut(0.0f, engine::Vec3(from), seconds, engine::Vec3(to)));
  t.Animation("Tile").Clip(0.0, seconds, c.Build(clip));
}
}  // namespace

void BuildRoomSelectScene(engine::SceneBuilder& b) {
  auto root = b.Root(Ctl::kSceneName);
  auto canvas = root.Child("Canvas").With(ub::Canvas(engine::ui::CanvasMode::Overlay, 100)).With(ub::Fit(2048, 1152));
  canvas.Add<engine::ui::GroupAlpha>();
  canvas.Child("Backdrop").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image(kBackdrop));
  auto back = canvas.Child("BackButton").With(ub::Rect(Anchors::Center, {-860, 440}, {150, 150})).With(ub::Image(kBack))
                  .With(ub::Button());
  auto shot = canvas.Child("ScrnShotButton").With(ub::Rect(Anchors::Center, {860, 440}, {150, 150}))
                  .With(ub::Image(kShot)).With(ub::Button());
  auto holders = root.Child("Holders").Pos({0.0f, 1000.0f, 0.0f});
  Ctl::PerRoom<engine::Node> holderRefs;
  Ctl::PerRoom<Tile> tiles;
  Ctl::PerRoom<tl::Director> ins, outs, opens;
  for (int i = 0; i < Ctl::kRooms; ++i) {
    const auto room = static_cast<RoomId>(i);
    const std::string name(engine::EnumName(room));
    // Room r: column r mod 3 of floor r div 3, the top floor at the top.
    const engine::Vec2 pos{-560.0f + 560.0f * float(i % 3), -320.0f + 320.0f * float(i / 3)};
    auto target = engine::render::Texture::CreateRenderTarget("rt_01_03_Room_" + name, kMiniatureWidth, kMiniatureHeight);
    canvas.Child("Frame_" + name).With(ub::Rect(Anchors::Center, pos, kTileSize + engine::Vec2(30.0f))).With(ub::Image(kTileFrame));
    auto tile = canvas.Child("Btn_Room_" + name).With(ub::Rect(Anchors::Center, pos, kTileSize)).With(ub::TextureImage());
    tile.Get<engine::ui::TextureImage>()->SetTexture(target);
    // The room number on a band of its own, readable over any wallpaper.
    auto band = tile.Child("LabelBand").With(ub::Rect(Anchors::Bottom, {0, 32}, {160, 56})).With(ub::Image("", kLabelBand));
    band.Get<engine::ui::Image>()->SetHitTarget(false);
    band.Child("Label").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text(name.substr(2), 44));
    auto cover = tile.Child("Cover").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image(kCover)).Active(false);
    auto now = tile.Child("Icn_Now").With(ub::Rect(Anchors::TopLeft, {50, -45}, {90, 90})).With(ub::Image(kNowIcon))
                   .Active(false);
    engine::Node* newIcon = nullptr;
    if (room != RoomId::No102) {
      newIcon = tile.Child("Icn_New").With(ub::Rect(Anchors::TopRight, {-55, -40}, {100, 70})).With(ub::Image(kNewIcon))
                    .Active(false).node();
    }
    tile.Add<Tile>([&](Tile& t) {
      t.m_AtachRoomID = room;
      t.m_CtrlName = name;
      t.m_OpenObj = cover.node();
      t.m_IconNow = now.node();
      t.m_NewIcon = newIcon;
    });
    tiles[i] = tile.Get<Tile>();
    // The zooms are played through players; an opening plays once its node is switched on
    // and stops at its end, which lets the room-select lesson's mask go.
    auto director = [&](const char* kind, bool opening) {
      return root.Child(fmt::format("PD_{}_{}", kind, name))
          .With(tl::DirectorSetup(TimelineName(kind, i), opening ? tl::Wrap::None : tl::Wrap::Hold)
                    .Bind("Tile", tile.node())
                    .PlayOnEnable(opening))
          .Get<tl::Director>();
    };
    ins[i] = director("IN", false);
    outs[i] = director("OUT", false);
    opens[i] = director("OPEN", true);
    opens[i]->node()->Activate(false);
    auto holder = holders.Child("Holder_" + name).Pos({kHolderSpacing * float(i), 0.0f, 0.0f});
    holderRefs[i] = holder.node();
    MiniatureCamera(holder, target);
    auto copy = holder.Child("Room" + name);
    if (room == RoomId::No102) {
      BuildHubRoom(copy);
    } else {
      BuildStandInRoom(copy, room);
    }
  }
  root.Add<Ctl>([&](Ctl& c) {
    c.m_ArryRenderTextureRooms = holderRefs;
    c.m_ArrySelectRoomTouchs = tiles;
    c.m_AtachButton_Close = back.Get<engine::ui::Button>();
    c.m_AtachButton_ScreenShot = shot.Get<engine::ui::Button>();
    c.m_AtachMainCanvas = canvas.node();
    c.m_AtachP_IN_List = ins;
    c.m_AtachP_OUT_List = outs;
    c.m_AtachP_OPEN_List = opens;
  });
}

void RegisterRoomSelectScene() {
  engine::Content::Scene(Ctl::kSceneName, &BuildRoomSelectScene);
  for (int i = 0; i < Ctl::kRooms; ++i) {
    engine::Content::Timeline(TimelineName("IN", i), [i](tl::TimelineBuilder& t) {
      Pulse(t, kInSeconds, 1.0f, 1.15f, fmt::format("mot_01_03_Room_In_{}", i));
    });
    engine::Content::Timeline(TimelineName("OUT", i), [i](tl::TimelineBuilder& t) {
      Pulse(t, kOutSeconds, 1.15f, 1.0f, fmt::format("mot_01_03_Room_Out_{}", i));
    });
    engine::Content::Timeline(TimelineName("OPEN", i), [i](tl::TimelineBuilder& t) {
      Pulse(t, kOpenSeconds, 0.6f, 1.0f, fmt::format("mot_01_03_Room_Open_{}", i));
    });
  }
}

}  // namespace content
