// The extra-stage pop-up: four panels in a row over a dim backdrop, each with its stage
// and extra-stage numbers, a play button, a lock with its two keys, a clear stamp and two
// rewards. A panel's unlock timeline shows its stamp and opens the next panel's lock.
#include <array>
#include <string>

#include "content/templates/ExtraStagePopup.h"
#include "content/templates/MsgWinFamily.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/render/Sprites.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/ui/UiBuilder.h"
#include "screens/scr_02_WorldMapExtraStagePoupCtrl.h"
#include "screens/scr_CharaModelInfo.h"
#include "system/scr_10_00_CmnNumImageControl.h"

namespace content {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::NodeBuilder;
using engine::Vec2;
using engine::ui::Anchors;
using Popup = scr_02_WorldMapExtraStagePoupCtrl;
using Config = scr_02_WorldMapExtraStageConfigCtrl;
using Type = scr_GameDataInfo::eItemTYPE;
using NumRef = engine::Ref<scr_10_00_CmnNumImageControl>;

constexpr const char* kDigits = "Sprites/Img/spr_10_00_Num_00";
constexpr const char* kGiftSheet = "Sprites/Img/spr_02_Img_Omk_Gift";
constexpr const char* kSeqClear = "seq_02_WorldMap_ExStage_Clear";
constexpr const char* kSeqClearLast = "seq_02_WorldMap_ExStage_Clear_Last";
// The stamp's clip runs to this time, while the lock and key clips end at 0.6 s, so a shorter
// value must still leave room for them.
constexpr double kClearSeconds = 0.8;
// The panels' canvas uses this order and the canvas with the X button uses one more (151), which
// keeps that button above the panels and the backdrop.
constexpr int kCanvasOrder = 150;
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.01f};  // takes the taps, the dim comes from the backdrop below
constexpr Color kPanelColor{0.93f, 0.89f, 0.80f, 1.0f};
constexpr Color kPlayColor{0.25f, 0.60f, 0.35f, 1.0f};
constexpr Color kLockColor{0.35f, 0.35f, 0.40f, 1.0f};
constexpr Color kStampColor{0.85f, 0.25f, 0.20f, 0.9f};

// Builds a two-digit display around a single slot image, which the control takes as its base. The
// width is 0.7 of the height per digit: a height of 60 gives a display 84 wide with a slot of
// 39.6.
NumRef Number(NodeBuilder parent, const std::string& name, Vec2 pos, float digitHeight) {
  auto n = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {digitHeight * 1.4f, digitHeight}));
  auto image = n.Child("Digit").With(ub::Rect(Anchors::Center, {0, 0}, {digitHeight * 0.66f, digitHeight}))
                   .With(ub::Image())
                   .Get<engine::ui::Image>();
  return n.Add<scr_10_00_CmnNumImageControl>([&](scr_10_00_CmnNumImageControl& c) {
    c.ImageNumBase = image;
    c.NumOfDigits = 2;
    c.AlignLR = scr_10_00_CmnNumBaseControl::eALIGN_LR::CENTER;
    // Sprites are pushed in the order 0 to 9 so that the index in the list equals the digit.
    for (int d = 0; d < 10; ++d) c.ArrayNumberSprite.push_back(engine::render::Sprites::FromSheet(kDigits, std::to_string(d)));
    image->SetSprite(c.ArrayNumberSprite[0]);
  });
}

// Builds the nodes of one reward and returns only the references the panel's config needs. The
// picture gets no sprite here; the candidates are in the lists from GiftPictures.
Config::AtachGiftPARAM_I GiftSlot(NodeBuilder parent, const std::string& name, Vec2 pos) {
  auto slot = parent.Child(name).With(ub::Rect(Anchors::Center, pos, {180, 180}));
  Config::AtachGiftPARAM_I g;
  g.m_AtachImg_Gift = slot.Child("Img_Gift").With(ub::Rect(Anchors::Center, {0, 20}, {130, 130})).With(ub::Image())
                          .Get<engine::ui::Image>();
  g.m_AtachCmnNum_Gift_0 = Number(slot, "Num_Gift", {0, -70}, 40.0f);
  return g;
}

// What Build still needs once a panel is made: its config and play button for the pop-up, and the
// nodes that its own clear timeline or the previous panel's will switch.
struct PanelParts {
  engine::Ref<Config> config;
  engine::Ref<engine::ui::Button> play;
  NodeBuilder panel, lock, keyClosed, keyOpen, stamp;
};

PanelParts Panel(NodeBuilder body, int ex) {
  PanelParts p;
  // Centres the row on the screen: the four panels stand at -690, -230, 230 and 690, and with a
  // width of 420 each there is a gap of 40 between neighbours.
  const float x = -690.0f + 460.0f * float(ex);
  // Node names count from 1 while `ex` counts from 0, so index 0 becomes "ExStage_1".
  p.panel = msgwin::Box(body, "ExStage_" + std::to_string(ex + 1), {x, 0}, {420, 760}, kPanelColor);
  auto stageNum = Number(p.panel, "Num_StageID", {-60, 300}, 60.0f);
  auto exNum = Number(p.panel, "Num_ExStageID", {80, 300}, 60.0f);
  auto gift0 = GiftSlot(p.panel, "Gift_0", {-100, -220});
  auto gift1 = GiftSlot(p.panel, "Gift_1", {100, -220});
  auto playNode = msgwin::Box(p.panel, "Btn_Play", {0, 60}, {300, 160}, kPlayColor).With(ub::Button());
  playNode.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("PLAY", 56));
  p.play = playNode.Get<engine::ui::Button>();
  // The lock has the same position and size as the play button and is added after it, so the two
  // share one spot. The clear timeline of the previous panel turns the lock off again.
  p.lock = msgwin::Box(p.panel, "Btn_Lock", {0, 60}, {300, 160}, kLockColor).With(ub::Button());
  p.keyClosed = p.lock.Child("spr_02_Img_Omk_Key_00").With(ub::Rect(Anchors::Center, {0, 0}, {90, 90}))
                    .With(ub::Image("Sprites/Img/spr_02_Img_Omk_Key_00"));
  // Lies exactly on the closed key and starts inactive; the timeline swaps the two keys at 0.3 s.
  p.keyOpen = p.lock.Child("spr_02_Img_Omk_Key_01").With(ub::Rect(Anchors::Center, {0, 0}, {90, 90}))
                  .With(ub::Image("Sprites/Img/spr_02_Img_Omk_Key_01")).Active(false);
  p.stamp = msgwin::Box(p.panel, "Img_Clear", {110, 180}, {160, 160}, kStampColor).Active(false);
  p.stamp.Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("CLEAR", 34));
  auto stamp = p.stamp.Get<engine::ui::Image>();
  auto lock = p.lock.Get<engine::ui::Button>();
  auto play = p.play;
  p.config = p.panel.Add<Config>([&](Config& c) {
    c.m_AtachCmnNum_StageID = stageNum;
    c.m_AtachCmnNum_ExStageID = exNum;
    c.m_AtachBtn_Play = play;
    c.m_AtachBtn_Lock = lock;
    c.m_AtachImg_Clear = stamp;
    c.m_AtachGift_Gift_0 = gift0;
    c.m_AtachGift_Gift_1 = gift1;
  });
  return p;
}

// The pictures by item type: pigments and the seal sheet from the gift sheet, costume
// rewards as their costume icons, motions as their icons.
Config::SpriteLists GiftPictures() {
  using engine::render::Sprites;
  // The outer index is the item type. The inner index means something different for each type, so
  // the order of the pushes below matters.
  Config::SpriteLists lists;
  // Pigment pictures are stored by their number, 0 to 8.
  auto& pig = lists[static_cast<std::size_t>(Type::Pigment)].m_SpriteList;
  for (int i = 0; i < 9; ++i) pig.push_back(Sprites::FromSheet(kGiftSheet, "spr_02_Img_Omk_Gift_Pig_" + std::to_string(i)));
  lists[static_cast<std::size_t>(Type::SealSheet)].m_SpriteList.push_back(
      Sprites::FromSheet(kGiftSheet, "spr_02_Img_Omk_Gift_Seal"));
  // A costume's picture is found by its position in ArrayGiftModelList, not by its model id, so
  // reordering that list reorders these pictures too.
  for (auto id : Popup::ArrayGiftModelList) {
    lists[static_cast<std::size_t>(Type::Clothes)].m_SpriteList.push_back(scr_CharaModelInfo::GetIconSprite(id));
  }
  // Motion pictures follow the row order of the motion table, each from the sheet its row names.
  for (const auto& m : scr_CharaModelInfo::m_CharaMotionDataInfoTable) {
    lists[static_cast<std::size_t>(Type::Motion)].m_SpriteList.push_back(
        Sprites::FromSheet("Sprites/Img/" + m.m_IconAssetName, m.m_IconDataName));
  }
  return lists;
}

void Build(engine::TemplateBuilder& t) {
  auto root = t.Root();
  auto canvas = root.Child("Canvas_Main_Pup")
                    .With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder))
                    .With(ub::Fit(2048, 1152));
  auto mask = canvas.Child("RectMask").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  mask.Child("Panel").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Image("", kBackdrop));
  auto body = mask.Child("Canvas_Main_Pup_Ctrl").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0}));
  std::array<PanelParts, Popup::kExStageCount> panels;
  // All panels are built before any timeline is bound, because each panel's director refers to
  // nodes of the panel after it.
  for (int ex = 0; ex < Popup::kExStageCount; ++ex) panels[static_cast<std::size_t>(ex)] = Panel(body, ex);
  for (int ex = 0; ex < Popup::kExStageCount; ++ex) {
    PanelParts& p = panels[static_cast<std::size_t>(ex)];
    const bool last = ex + 1 == Popup::kExStageCount;
    // The panels before the last share one timeline, and each director binds it to its own nodes.
    // The last panel has no successor, so it takes the timeline without the lock tracks.
    engine::timeline::DirectorSetup setup(last ? kSeqClearLast : kSeqClear);
    setup.Bind("Stamp", p.stamp.node());
    if (!last) {
      // For example, the director of panel 0 shows the stamp of panel 0 but opens the lock of
      // panel 1.
      const PanelParts& next = panels[static_cast<std::size_t>(ex + 1)];
      setup.Bind("NextLock", next.lock.node()).Bind("NextKeyClosed", next.keyClosed.node())
          .Bind("NextKeyOpen", next.keyOpen.node());
    }
    // The director sits on a child of the panel rather than on the stamp or the lock, since the
    // timeline switches those two on and off.
    auto director = p.panel.Child("PD_Clear").With(setup).Get<engine::timeline::Director>();
    // The config was added in the first pass, before its director existed, so this one field is
    // filled in afterwards.
    if (Config* c = p.config.Get()) c->m_AtachPD_Clear = director;
  }
  auto ui = root.Child("Canvas_UI").With(ub::Canvas(engine::ui::CanvasMode::Overlay, kCanvasOrder + 1))
                .With(ub::Fit(2048, 1152));
  auto icn = ui.Path("UI_Back/Icn");
  msgwin::Box(icn, "prf_10_01_Icn_T_Batu", {860, 410}, {140, 140}, kLockColor).With(ub::Button())
      .Child("Text").With(ub::Rect(Anchors::Stretch, {0, 0}, {0, 0})).With(ub::Text("X", 64));
  root.Add<Popup>([&](Popup& c) {
    c.m_PopupWindowID = Popup::ePOPUPWINDOWID::NONE;
    // The fields count from 1 and the array from 0. They are written out one by one, so a change
    // of kExStageCount also needs changes here.
    c.m_AtachExStageCofig_1 = panels[0].config;
    c.m_AtachExStageCofig_2 = panels[1].config;
    c.m_AtachExStageCofig_3 = panels[2].config;
    c.m_AtachExStageCofig_4 = panels[3].config;
    c.m_AtachBTN_PlayExStage_1 = panels[0].play;
    c.m_AtachBTN_PlayExStage_2 = panels[1].play;
    c.m_AtachBTN_PlayExStage_3 = panels[2].play;
    c.m_AtachBTN_PlayExStage_4 = panels[3].play;
    c.m_AtachSpr_GiftRepList = GiftPictures();
  });
}

// Fills in either clear timeline. The track names must match those Build binds, and `opensNext`
// must be true just for the timeline whose directors bind the "Next" nodes.
void ClearTimeline(engine::timeline::TimelineBuilder& t, bool opensNext) {
  using engine::timeline::AfterPlay;
  t.Duration(kClearSeconds);
  // The stamp appears at 0.4 s, while the next lock is still opening, and stays on after the
  // timeline ends.
  t.Activation("Stamp").Clip(0.4, kClearSeconds).After(AfterPlay::Active);
  if (!opensNext) return;
  // The lock remains visible until 0.6 s so that the key change can be seen, then goes off and
  // leaves the play button in its place.
  t.Activation("NextLock").Clip(0.0, 0.6).After(AfterPlay::Inactive);
  t.Activation("NextKeyClosed").Clip(0.0, 0.3).After(AfterPlay::Inactive);
  // Takes over at the moment the closed key goes off. It is left active, yet vanishes at 0.6 s
  // with the lock, which is its parent.
  t.Activation("NextKeyOpen").Clip(0.3, 0.6).After(AfterPlay::Active);
}
}  // namespace

void RegisterExtraStagePopup() {
  engine::Content::Timeline(kSeqClear, [](engine::timeline::TimelineBuilder& t) { ClearTimeline(t, true); });
  engine::Content::Timeline(kSeqClearLast, [](engine::timeline::TimelineBuilder& t) { ClearTimeline(t, false); });
  engine::Content::Template(kExtraStagePopupTemplate, Build);
  // The extra-stage clear reads the rewards whether or not the world map is loaded.
  Popup::InstallLinks();
}

}  // namespace content
