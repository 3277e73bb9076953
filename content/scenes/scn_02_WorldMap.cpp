// The world map's stand-in scene: a map wider than the screen in a horizontal scroll view,
// nine stage icons in a zigzag with three bonus icons on the roads between them, a cat
// marker per icon, the info panel, the paint washes and the stage-9 decorations, the
// character placeholder and the extra-stage pop-up, with the map's timelines.
//
// Layout: the scroll content is 3072 wide (the screen plus the 1024-unit scroll range)
// and its pivot is its left edge, so the local x of an icon's group is its distance from
// the map's left end. A stage icon's x sums over the icon, its group, "Stages" and
// "Map" (the last two at 0); a bonus icon's over the icon, its slot and "Roads".
#include <array>
#include <string>

#include <fmt/format.h>

#include "content/models/CharaModels.h"
#include "content/scenes/Scenes.h"
#include "content/templates/ExtraStagePopup.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Controllers.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clips.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_02_WorldMapController.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "screens/scr_02_WorldMapIcons.h"
#include "system/scr_00_00_SystemBaseLinks.h"
#include "system/scr_10_00_TutorialLinks.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
namespace tl = engine::timeline;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::ui::Anchors;
using Map = scr_02_WorldMapController;
using Sprites = engine::render::Sprites;

constexpr int kMapCanvasOrder = 10;
constexpr int kPanelCanvasOrder = 20;
constexpr float kContentWidth = 3072.0f;
// With a step of 320 the ninth stage lies at 260 + 8 * 320 = 2820, which leaves 252 units to the
// right end of the content. Changing the start, the step or the width means checking that sum
// again.
constexpr float kStageStartX = 260.0f;
constexpr float kStageStepX = 320.0f;
constexpr float kStageRiseY = 150.0f;  // stages alternate above and below the middle
constexpr Vec2 kStageIconSize{180, 180};
constexpr Vec2 kBonusIconSize{130, 130};
constexpr Vec2 kMarkerSize{110, 110};
constexpr float kMarkerAboveY = 130.0f;
// Zero-based road indices, where road j joins stage numbers j + 1 and j + 2. So 1, 4 and 7 put the
// bonus icons between stages 2 and 3, 5 and 6, and 8 and 9.
constexpr std::array<int, 3> kBonusSlots = {1, 4, 7};
constexpr Color kGround{0.55f, 0.75f, 0.50f, 1.0f};
constexpr Color kPaintWash{1.0f, 1.0f, 1.0f, 0.25f};
constexpr Color kPanelColor{0.93f, 0.89f, 0.80f, 0.95f};

// Each sequence name is used twice, by the director that plays it and by the registration of its
// timeline, so both take it from here.
constexpr const char* kSeqCatStay = "seq_02_WorldMap_CatStay";
constexpr const char* kSeqBalloon = "seq_02_WorldMap_AppearBalloon";
constexpr double kCatStaySeconds = 0.2;
constexpr double kNewRoadSeconds = 1.5;
constexpr double kPaintSeconds = 1.5;
constexpr double kBalloonSeconds = 2.0;
constexpr double kPopupInSeconds = 0.2;

// The sequence numbers start at 00, unlike the stage, road and paint nodes, whose names start at
// 01.
std::string NewRoadName(int k) { return fmt::format("seq_02_WorldMap_NewRoad_{:02}", k); }
std::string PaintName(int m) { return fmt::format("seq_02_WorldMap_Paint_{:02}", m); }
constexpr const char* kPopupIn = "seq_02_WorldMap_ExStagePop_IN";
constexpr const char* kPopupOut = "seq_02_WorldMap_ExStagePop_OUT";

float StageX(int k) { return kStageStartX + kStageStepX * static_cast<float>(k); }
// Even indices lie below the middle and odd ones above it, so stage 1 is at -150 and stage 2 at
// +150.
float StageY(int k) { return k % 2 == 0 ? -kStageRiseY : kStageRiseY; }

// Adds a child that plays one timeline, with its tracks tied to nodes of this scene. The track
// names in binds must match those given to Activation in RegisterTimelines, as the name is the
// only link between the two.
engine::Ref<tl::Director> Director(NodeBuilder parent, const std::string& name, const std::string& timeline,
                                   const std::vector<std::pair<std::string, engine::Object*>>& binds) {
  tl::DirectorSetup setup(timeline);
  for (auto& [track, target] : binds) setup.Bind(track, target);
  return parent.Child(name).With(setup).Get<tl::Director>();
}

// A cat marker above an icon and the timeline that shows it there.
engine::Ref<tl::Director> CatStay(NodeBuilder group) {
  // The marker starts inactive, so it is seen only once its timeline switches it on.
  auto cat = group.Child("CatStay").With(ub::Rect(Anchors::Center, {0, kMarkerAboveY}, kMarkerSize))
                 .With(ub::Image("Sprites/Img/spr_02_Img_CatMarker")).Active(false);
  // Every marker shares the one timeline; each director binds its own cat to the "Cat" track.
  return Director(group, "PD_CatStay", kSeqCatStay, {{"Cat", cat.node()}});
}

// Collects what BuildMap creates until the directors and the controller can be wired. The indices
// differ: stages and stageStay go by stage and roads by road, with empty entries where a road has
// no bonus icon, while roadStay is packed by bonus number. The bonus icon in roads[4], for
// example, has its marker director in roadStay[1].
struct Parts {
  std::array<engine::Ref<scr_02_StageIconControl>, Map::kStageCount> stages;
  std::array<engine::Ref<scr_02_BonusMiniGameIcon>, Map::kRoadCount> roads;
  std::array<engine::Ref<tl::Director>, Map::kStageCount> stageStay;
  std::array<engine::Ref<tl::Director>, Map::kRoadCount> roadStay;
  std::vector<engine::Ref<engine::Node>> paints;
  std::vector<engine::Ref<engine::Node>> stage9;
  engine::Ref<engine::Node> balloon;
};

// Fills p as it goes. The icons stay active here, while the markers, washes, stage-9 objects and
// balloon start inactive and wait for something to switch them on.
void BuildMap(NodeBuilder content, Parts& p) {
  auto map = content.Child("Map").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}, {0.0f, 0.5f}))
                 .With(ub::Image("", kGround));
  auto stages = map.Child("Stages");
  for (int k = 0; k < Map::kStageCount; ++k) {
    // The group carries the position and the icon sits at its zero point. The marker is a sibling
    // of the icon, so a timeline that switches the icon leaves the marker alone.
    auto group = stages.Child(fmt::format("Stage_{:02}", k + 1)).Pos({StageX(k), StageY(k), 0});
    auto icon = group.Child(fmt::format("StageIcon_{:02}", k + 1)).With(ub::Rect(Anchors::Center, {0, 0}, kStageIconSize))
                    .With(ub::Image(fmt::format("Sprites/Img/spr_02_Img_Stage_{:02}", k + 1)));
    icon.Child("Label").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text(std::to_string(k + 1), 72));
    p.stages[static_cast<size_t>(k)] = icon.Add<scr_02_StageIconControl>();
    p.stageStay[static_cast<size_t>(k)] = CatStay(group);
  }
  auto roads = map.Child("Roads");
  int bonus = 0;
  for (int j = 0; j < Map::kRoadCount; ++j) {
    // Halfway between the two stages: road index 1 gets (580 + 900) / 2 = 740. Its y is 0 because
    // one neighbour is 150 below the middle and the other 150 above.
    const float x = (StageX(j) + StageX(j + 1)) * 0.5f;
    auto slot = roads.Child(fmt::format("Road_{:02}", j + 1)).Pos({x, 0, 0});
    // The slot node is made for every road, but one without a bonus leaves its entry in p.roads
    // empty, which Build tests before it binds the icon.
    if (std::find(kBonusSlots.begin(), kBonusSlots.end(), j) == kBonusSlots.end()) continue;
    auto icon = slot.Child(fmt::format("BonusIcon_{:02}", bonus + 1)).With(ub::Rect(Anchors::Center, {0, 0}, kBonusIconSize))
                    .With(ub::Image(fmt::format("Sprites/Img/spr_02_Img_Bonus_{:02}", bonus + 1)));
    p.roads[static_cast<size_t>(j)] = icon.Add<scr_02_BonusMiniGameIcon>();
    p.roadStay[static_cast<size_t>(bonus)] = CatStay(slot);
    ++bonus;
  }
  // One wash per question room, shown by its paint timeline.
  auto paints = map.Child("Paints");
  for (int m = 0; m < 8; ++m) {
    // Centred between stages m + 1 and m + 2 and two steps wide, so neighbouring washes overlap by
    // half. The first spans 100 to 740 and the last 2340 to 2980, still inside the content.
    const float x = StageX(m) + kStageStepX * 0.5f;
    p.paints.push_back(paints.Child(fmt::format("Paint_{:02}", m + 1)).Pos({x, 0, 0})
                           .With(ub::Rect(Anchors::Center, {0, 0}, {kStageStepX * 2.0f, 900}))
                           .With(ub::Image("", kPaintWash)).Active(false).node());
  }
  // Sits at the position of the ninth stage, index 8, so the decorations and the balloon are
  // placed relative to that icon.
  auto stage9 = map.Child("Stage9").Pos({StageX(8), StageY(8), 0});
  for (int i = 0; i < Map::kStage9ObjCount; ++i) {
    // Spreads the objects evenly over one full turn, in radians, on an ellipse 200 wide and 160
    // high from its centre. Object 0 lies at {200, 0}; its right edge is at 2820 + 200 + 20 =
    // 3040, just inside the content.
    const float angle = 6.2831853f * static_cast<float>(i) / Map::kStage9ObjCount;
    p.stage9.push_back(stage9.Child(fmt::format("Stage9Obj_{:02}", i))
                           .With(ub::Rect(Anchors::Center, {std::cos(angle) * 200.0f, std::sin(angle) * 160.0f}, {40, 40}))
                           .With(ub::Image("Sprites/Img/spr_02_Img_Stage9_Obj")).Active(false).node());
  }
  p.balloon = stage9.Child("Balloon").With(ub::Rect(Anchors::Center, {0, 260}, {260, 160}))
                  .With(ub::Image("Sprites/Img/spr_02_Img_Balloon")).Active(false).node();
}

// Runs inside the controller's setup and writes straight into its fields. The panel has a canvas
// of its own with a higher order than the map's, and as it is outside the scroll content it does
// not move with the map.
void BuildPanel(NodeBuilder root, Map& c) {
  auto canvas = root.Child("Canvas_Info").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kPanelCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  auto panel = canvas.Child("Panel_StageInfo").With(ub::Rect(Anchors::BottomLeft, {400, 190}, {640, 180}))
                   .With(ub::Image("", kPanelColor));
  c.m_priv_AtachStageText = panel.Child("Txt_StageName").With(ub::Rect(Anchors::Top, {0, -40}, {600, 60}))
                                .With(ub::Text("", 40)).Get<engine::ui::Text>();
  // The images are made without a sprite; the sprites are loaded below and handed to the
  // controller separately.
  auto icon = [&](const char* name, float x) {
    return panel.Child(name).With(ub::Rect(Anchors::Bottom, {x, 55}, {80, 80})).With(ub::Image());
  };
  auto pigment = icon("Icn_Pigment", -160);
  c.m_priv_AtachObj_StgPigmentIcon = pigment.node();
  c.m_priv_AtachImg_StgPigment = pigment.Get<engine::ui::Image>();
  c.m_priv_AtachObj_StgCatIcon = icon("Icn_Cat", 0).node();
  c.m_priv_AtachObj_StgTreBox = icon("Icn_TreBox", 160).node();
  // The size of the controller's array decides how many pictures are loaded, so a new pigment id
  // needs a matching file with a two-digit number.
  for (size_t id = 0; id < c.m_priv_AtachSpr_StgPigment.size(); ++id) {
    c.m_priv_AtachSpr_StgPigment[id] = Sprites::Load(fmt::format("Sprites/Img/spr_02_Img_Pig_{:02}", id));
  }
  c.m_priv_AtachSpr_StgTreBox = Sprites::Load("Sprites/Img/spr_02_Img_TreBox");
  c.m_priv_AtachSpr_StgCat = Sprites::Load("Sprites/Img/spr_02_Img_Cat");
  c.m_priv_AtachNavBtm = canvas.Child("NavBtm").With(ub::Rect(Anchors::Bottom, {0, 40}, {600, 60})).node();
}

// The placed pop-up rests with its canvases off, so a closed pop-up covers nothing; its
// open and close timelines turn them on and off.
void WirePopup(NodeBuilder popup) {
  // All lookups come before the first change. If the controller or either canvas is missing, the
  // pop-up is left as placed, never with its canvases off and no timeline to turn them on.
  auto* ctl = popup.node() ? popup.node()->Get<scr_02_WorldMapExtraStagePoupCtrl>() : nullptr;
  if (!ctl) return;
  engine::Node* main = popup.node()->FindPath("Canvas_Main_Pup");
  engine::Node* ui = popup.node()->FindPath("Canvas_UI");
  if (!main || !ui) return;
  main->Activate(false);
  ui->Activate(false);
  ctl->m_AtachPD_IN = Director(popup, "PD_IN", kPopupIn, {{"Main", main}, {"UI", ui}});
  ctl->m_AtachPD_OUT = Director(popup, "PD_OUT", kPopupOut, {{"Main", main}, {"UI", ui}});
}

// The order follows the bindings: map parts and pop-up first, then the directors that point at
// their nodes, and the controller last, since its setup copies all of these references.
void Build(engine::SceneBuilder& b) {
  auto root = b.Root(Map::kSceneName);
  auto canvas = root.Child("Canvas_Map").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kMapCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  auto scroll = canvas.Child("MapScroll").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}))
                    .With(ub::ScrollView(true, false));
  // Anchored to the left edge over the full height, so only the width is fixed. Against the
  // 2048-unit layout width, 3072 leaves the 1024 units of scrolling.
  auto content = scroll.Child("Content")
                     .With(ub::Rect(Anchors{{0.0f, 0.0f}, {0.0f, 1.0f}}, {0, 0}, {kContentWidth, 0}, {0.0f, 0.5f}));
  if (auto* s = scroll.Get<engine::ui::ScrollView>().Get()) s->SetContent(content.Get<engine::ui::RectLayout>().Get());
  Parts p;
  BuildMap(content, p);

  auto chara = root.Child("CharaRoot").Pos({0, -1.0f, 4.0f});
  auto holder = chara.Child("Chr_Placeholder").Scale(1.0f);
  holder.Add<engine::anim::Animator>(
      [](engine::anim::Animator& a) { a.SetController(engine::anim::Controllers::Load(kCharaAnimator)); });

  auto popup = root.Place(kExtraStagePopupTemplate);
  WirePopup(popup);

  // The new roads reveal the next stage and the bonus icon of the road they open.
  std::vector<engine::Ref<tl::Director>> roadsAndPaints;
  auto directors = root.Child("Directors");
  // Road k reveals the stage with index k + 1: k = 0 binds only stage 2, k = 1 binds stage 3 and
  // the first bonus icon. The bounds checks keep both lookups inside their arrays whatever
  // kNewRoadCount is, and a track without a target is simply not bound.
  for (int k = 0; k < Map::kNewRoadCount; ++k) {
    std::vector<std::pair<std::string, engine::Object*>> binds;
    if (k + 1 < Map::kStageCount) binds.emplace_back("Stage", p.stages[static_cast<size_t>(k + 1)]->node());
    if (k < Map::kRoadCount && p.roads[static_cast<size_t>(k)]) binds.emplace_back("Bonus", p.roads[static_cast<size_t>(k)]->node());
    roadsAndPaints.push_back(Director(directors, fmt::format("PD_NewRoad_{:02}", k), NewRoadName(k), binds));
  }
  // The paint directors go into the same list after the roads, so paint m is at index
  // kNewRoadCount + m. Keep this order, as the controller receives one flat list.
  for (int m = 0; m < 8; ++m) {
    roadsAndPaints.push_back(
        Director(directors, fmt::format("PD_Paint_{:02}", m), PaintName(m), {{"Paint", p.paints[static_cast<size_t>(m)].Get()}}));
  }
  auto balloon = Director(directors, "PD_AppearBalloon", kSeqBalloon,
                          {{"Balloon", p.balloon.Get()}, {"Stage", p.stages[Map::kStageCount - 1]->node()}});

  root.Add<Map>([&](Map& c) {
    c.m_StageIconList = p.stages;
    c.m_RoadIconList = p.roads;
    c.m_AtachPD_NewRoadList = roadsAndPaints;
    c.m_AtachPD_CatStayIconList = p.stageStay;
    c.m_AtachPD_CatStayIconRoadList = p.roadStay;
    c.m_AppearBalloonSeq = balloon;
    c.m_Stage9ObjList = p.stage9;
    c.m_AtachMapScrollRect = scroll.Get<engine::ui::ScrollView>();
    c.m_ScrollAnimCurve = engine::anim::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    c.m_Atach_CharModelObj = holder.node();
    c.m_AtachAC_StageSelect = engine::audio::Clips::Load("Sounds/SE/snd_02_se_StageSelect");
    c.m_AtachAC_EnterStage = engine::audio::Clips::Load("Sounds/SE/snd_02_se_EnterStage");
    BuildPanel(root, c);
  });
}

void RegisterTimelines() {
  using tl::AfterPlay;
  engine::Content::Timeline(kSeqCatStay, [](tl::TimelineBuilder& t) {
    t.Duration(kCatStaySeconds);
    // Revert, where the road icons use Active: the marker is not meant to stay on once its
    // timeline no longer holds it.
    t.Activation("Cat").Clip(0.0, kCatStaySeconds).After(AfterPlay::Revert);
  });
  for (int k = 0; k < Map::kNewRoadCount; ++k) {
    // The bonus icon appears at 0.4 seconds and the stage at 0.8, and both stay on afterwards. One
    // recipe serves every road, with or without a bonus.
    engine::Content::Timeline(NewRoadName(k), [](tl::TimelineBuilder& t) {
      t.Duration(kNewRoadSeconds);
      t.Activation("Bonus").Clip(0.4, kNewRoadSeconds).After(AfterPlay::Active);
      t.Activation("Stage").Clip(0.8, kNewRoadSeconds).After(AfterPlay::Active);
    });
  }
  for (int m = 0; m < 8; ++m) {
    engine::Content::Timeline(PaintName(m), [](tl::TimelineBuilder& t) {
      t.Duration(kPaintSeconds);
      t.Activation("Paint").Clip(0.2, kPaintSeconds).After(AfterPlay::Active);
    });
  }
  // The stage icon comes on at 0.5 seconds while the balloon is still up; the balloon's clip ends
  // at 2.0 - 0.3 = 1.7 and it stays off, while the stage stays on.
  engine::Content::Timeline(kSeqBalloon, [](tl::TimelineBuilder& t) {
    t.Duration(kBalloonSeconds);
    t.Activation("Balloon").Clip(0.0, kBalloonSeconds - 0.3).After(AfterPlay::Inactive);
    t.Activation("Stage").Clip(0.5, kBalloonSeconds).After(AfterPlay::Active);
  });
  engine::Content::Timeline(kPopupIn, [](tl::TimelineBuilder& t) {
    t.Duration(kPopupInSeconds);
    t.Activation("Main").Clip(0.0, kPopupInSeconds).After(AfterPlay::Active);
    t.Activation("UI").Clip(0.0, kPopupInSeconds).After(AfterPlay::Active);
  });
  // The clips keep both canvases on for the 0.2 seconds of closing, and only the state after play
  // turns them off. The opening timeline has the same clips but leaves them on.
  engine::Content::Timeline(kPopupOut, [](tl::TimelineBuilder& t) {
    t.Duration(kPopupInSeconds);
    t.Activation("Main").Clip(0.0, kPopupInSeconds).After(AfterPlay::Inactive);
    t.Activation("UI").Clip(0.0, kPopupInSeconds).After(AfterPlay::Inactive);
  });
}
}  // namespace

void RegisterWorldMapScene() {
  RegisterTimelines();
  engine::Content::Scene(Map::kSceneName, Build);
  // The mode is a static member, so it can be set while no map is loaded. The cast does not check
  // the number, so callers must pass a value of eMODE_LIST.
  scr_00_00_SystemBaseLinks::SetWorldMapMode = [](int mode) { Map::m_eNowMode = static_cast<Map::eMODE_LIST>(mode); };
  scr_10_00_TutorialLinks::IsWorldMapPresent = [] { return engine::Exists<Map>(); };
}

}  // namespace content
