// The game windows: stage start, three-line notice, bonus pictures and the
// pigment-missing warning.
#include <string>

#include "content/templates/MessageWindows.h"
#include "content/templates/MsgWinFamily.h"
#include "platform/render/Sprites.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiBuilder.h"
#include "system/scr_10_00_MessageWindowFieldStageStart.h"
#include "system/scr_10_00_MessageWindowMultiCommentCtrl.h"
#include "system/scr_10_00_MessageWindowOmakeCtrl.h"
#include "system/scr_10_00_MessageWindowPigNotEnough.h"

namespace content::msgwin {
namespace {
namespace ub = engine::ui::build;
using engine::Color;
using engine::Vec2;
using Sprites = engine::render::Sprites;

// Builds the insides of four game windows and registers each with its own component type. Register
// receives a look for the common frame and a function that adds the special parts to the body and
// stores references to them in the window's fields. Those functions also move the comment text,
// which they expect the frame to have made already. Pictures are left blank or loaded into lists
// here, and list order is what ties an entry to its number.
constexpr Vec2 kChoice{420.0f, 120.0f};  // the longest caption of the six languages fits
constexpr Color kChoiceColor{0.25f, 0.45f, 0.70f, 1.0f};
constexpr Color kExtraColor{0.60f, 0.40f, 0.15f, 1.0f};
constexpr Color kIconColor{0.30f, 0.30f, 0.40f, 1.0f};
// The row in Omake starts at x -390 with a step of 260, which is centred only for four slots;
// another count needs another start.
constexpr int kOmakeSlots = 4;

// Pads to two digits, so 1 becomes 01 while 10 stays 10. The result must match the node and sprite
// names exactly.
std::string Numbered(const char* prefix, int i) {
  std::string n = std::to_string(i);
  return prefix + (n.size() < 2 ? "0" + n : n);
}

void StageStart(scr_10_00_MessageWindowFieldStageStart& w, Parts& p) {
  w.m_AtachBtn_Beginning =
      Button(p.body, "prf_10_00_Btn_Beginning", {-220, -250}, kChoice, Msg::POPUP_WORLDMAP_PLAY_FIRST, kChoiceColor);
  w.m_AtachBtn_Continue =
      Button(p.body, "prf_10_00_Btn_Continue", {220, -250}, kChoice, Msg::POPUP_WORLDMAP_PLAY_CONTINUE, kChoiceColor);
  // The two extra buttons share this parent, so switching the one node shows or hides both. Their
  // positions are relative to it: y 0 here is y -60 in the body, above the first row at -250.
  auto extra = p.body.Child("ExtraStage").With(ub::Rect(engine::ui::Anchors::Center, {0, -60}, {900, 140}));
  w.m_AtachBtn_ExtraStage =
      Button(extra, "prf_10_00_Btn_ExtraStage", {-220, 0}, kChoice, Msg::WORLDMAP_EX_STAGE_BTN, kExtraColor);
  w.m_AtachBtn_ExtraStage2 =
      Button(extra, "prf_10_00_Btn_ExtraStage2", {220, 0}, kChoice, Msg::WORLDMAP_EX_STAGE_PLAY_BTN, kExtraColor);
}

// The window must be registered with the comment flag, because its first line is the frame's own
// comment, dereferenced without a check. The three lines sit at y 120, 10 and -100, a step of 110.
void MultiComment(scr_10_00_MessageWindowMultiCommentCtrl& w, Parts& p) {
  w.m_AtachText_Comment->node()->SetLocalPosition({0, 120, 0});
  w.m_AtachText_Comment2 = Label(p.body, "Text_Comment2", {0, 10}, {1000, 100}, 40.0f);
  w.m_AtachText_Comment3 = Label(p.body, "Text_Comment3", {0, -100}, {1000, 100}, 40.0f);
}

void Omake(scr_10_00_MessageWindowOmakeCtrl& w, Parts& p) {
  for (int k = 0; k < kOmakeSlots; ++k) {
    // Slots 0 to 3 land at x -390, -130, 130 and 390, with 30 between the 230-wide boxes. Index k
    // in m_ImageList is Img_Omake_0k.
    auto slot = Box(p.body, Numbered("Img_Omake_", k), {-390.0f + 260.0f * float(k), 20.0f}, {230, 230}, Color::White);
    w.m_ImageList.push_back(slot.Get<engine::ui::Image>());
  }
}

// A button under an icon; the window writes its caption.
engine::Ref<engine::ui::Button> IconButton(engine::NodeBuilder column, const char* name, bool on) {
  // A button built with on set to false still exists and is returned, so the window can hold it
  // and activate it later.
  auto b = Box(column, name, {0, -150}, {300, 90}, kIconColor).With(ub::Button()).Active(on);
  Label(b, "Text", {0, 0}, {300, 90}, 36.0f);
  return b.Get<engine::ui::Button>();
}

void PigNotEnough(scr_10_00_MessageWindowPigNotEnough& w, Parts& p) {
  // The comment runs in one line between the pigments and the choices.
  w.m_AtachText_Comment->node()->SetLocalPosition({0, 110, 0});
  // The minimum size gives a long translation room to shrink instead of leaving its single line.
  w.m_AtachText_Comment->SetMinSize(28.0f);
  // At y 110 a height of 80 covers 70 to 150. The pigment pictures start at 155 and the choice
  // icons end at 70, so a taller box would run into both.
  if (auto* r = w.m_AtachText_Comment->node()->Get<engine::ui::RectLayout>()) r->SetSizeDelta({1280, 80});
  auto ex = p.body.Child("ExStage").With(ub::Rect(engine::ui::Anchors::Center, {-300, -80}, {320, 400}));
  w.m_SpriteExStage = Box(ex, "Img_ExStage", {0, 40}, {220, 220}, Color::White).Get<engine::ui::Image>();
  w.m_BtnExStage = IconButton(ex, "Btn_ExStage", true);
  auto mg = p.body.Child("MiniGame").With(ub::Rect(engine::ui::Anchors::Center, {300, -80}, {320, 400}));
  w.m_SpriteMiniGame = Box(mg, "Img_MiniGame", {0, 40}, {220, 220}, Color::White).Get<engine::ui::Image>();
  w.m_BtnMiniGame = IconButton(mg, "Btn_MiniGame", true);
  // The lock button occupies the same place as Btn_MiniGame and starts inactive. Only one of the
  // two should be active at a time.
  w.m_BtnLock = IconButton(mg, "Btn_Lock", false);
  // The home reads the extra-stage choice as Back, the mini game as Cancel, room select as OK.
  w.m_AtachButton_Back = w.m_BtnExStage;
  // Both fields refer to buttons built above. The look of this window asks for OK but for neither
  // Back nor Cancel, so the frame has no button of its own for them.
  w.m_AtachButton_Cancel = w.m_BtnMiniGame;
  w.m_SpritePigmentL = Box(p.body, "Img_PigmentL", {-60, 200}, {90, 90}, Color::White).Get<engine::ui::Image>();
  w.m_SpritePigmentR = Box(p.body, "Img_PigmentR", {60, 200}, {90, 90}, Color::White).Get<engine::ui::Image>();
  // File numbers start at 1 but list indexes at 0, so stage icon 01 is entry 0 and 09 is entry 8.
  for (int i = 1; i <= 9; ++i)
    w.m_StageIconList.push_back(Sprites::Load(Numbered("Sprites/Img/spr_10_00_Icn_ExStage_", i)));
  // Both lists grow in the same pass, so one index picks the normal and the secret icon of the
  // same mini game.
  for (int g = 1; g <= 3; ++g) {
    w.m_MiniGameIconList.push_back(Sprites::Load(Numbered("Sprites/Img/spr_10_00_Icn_MiniGame_", g)));
    w.m_SecretIconList.push_back(Sprites::Load(Numbered("Sprites/Img/spr_10_00_Icn_MiniGame_Secret_", g)));
  }
}
}  // namespace

void RegisterGameWindows() {
  Register(MsgWinTemplate("_10_Stg"), {}, Window<scr_10_00_MessageWindowFieldStageStart>(StageStart));
  Register(MsgWinTemplate("_05_01"), {.ok = true, .title = false, .comment = true},
           Window<scr_10_00_MessageWindowMultiCommentCtrl>(MultiComment));
  Register(MsgWinTemplate("_11_Omake"), {.size = Size::Large, .ok = true},
           Window<scr_10_00_MessageWindowOmakeCtrl>(Omake));
  Register(MsgWinTemplate("_15_REditQue_L"), {.size = Size::Large, .ok = true, .comment = true},
           Window<scr_10_00_MessageWindowPigNotEnough>(PigNotEnough));
}

}  // namespace content::msgwin
