// The pot balloon "Obj/Pot/bln_Pot": closed at load, opened by the pots' step icons
// through "seq_03_07_PotBln_Open", placed beside the pot it serves. Its four layouts:
//   Lay_TOP      the character's hand holding the key over the pot's mouth; the key
//                drops in through "seq_03_07_PotL_UseKeyTop" / "..._PotR_UseKeyTop" (1 s)
//   Lay_MID      a key or a small ice can lie in the pot: both can be taken back
//   Lay_MID_BTM  pot R at step 2: a key and a small ice
//   Lay_BTM      at the bottom: the big ice as well
#include <array>
#include <string>

#include "content/stages/ClockTowerPotsPieces.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_Bln_PotCtrl.h"
#include "field/stages/stage07/scr_03_07_Que01_PosPotBlnCtrl.h"
#include "platform/render/SpriteView.h"

namespace content::standin::clocktower {
namespace {
using Bln = scr_03_07_Que01_Bln_PotCtrl;
using Layout = scr_03_07_Que01_PosPotBlnCtrl;
using LPos = Layout::ePOT_BLN_POS;
using Q = scr_03_91_FieldQueStepMngCtrl;

constexpr engine::Vec2 kBalloonSize{2.2f, 1.6f};
constexpr engine::Vec2 kBgSize{2.0f, 1.4f};
constexpr engine::Vec2 kGoodsSize{0.45f, 0.45f};
constexpr float kBalloonZ = -2.0f;
constexpr double kKeyDropSec = 1.0;
constexpr double kTopOpenSec = 0.3;

struct LayoutShape {
  LPos pos;
  const char* name;
  bool key, small, big, hand;
};

// A goods picture in the layout with its take-back touch event.
scr_03_95_TouchEventCtrl* Goods(engine::NodeBuilder lay, const char* name, float x, const char* picture,
                                engine::Ref<engine::Node>& object) {
  auto g = TapPanel(lay.Child(name).Pos({x, -0.15f, -0.1f}), kGoodsSize, {1, 1, 1, 1}, picture);
  object = g.node();
  return g.Add<scr_03_95_TouchEventCtrl>().Get();
}

engine::Ref<Layout> AddLayout(engine::NodeBuilder bln, const LayoutShape& s) {
  auto lay = bln.Child(s.name).Pos({0.0f, 0.0f, -0.05f}).Active(false);
  const std::string bg = std::string("spr_03_07_Bln_Pot_") + s.name + "_";
  auto back = Picture(lay.Child("BG"), kBgSize, {1, 1, 1, 1}, bg + "L");
  Layout l;
  l.Pos = s.pos;
  l.SprrBG = back.Get<engine::render::SpriteView>();
  l.SprBG_L = PictureSprite(bg + "L", kBgSize);
  l.SprBG_R = PictureSprite(bg + "R", kBgSize);
  if (s.hand) {
    l.CharHandObject =
        Picture(lay.Child("Hand").Pos({0.0f, 0.35f, -0.1f}), {0.6f, 0.45f}, {1, 1, 1, 1}, "spr_03_07_Bln_Pot_Hand").Active(false).node();
  }
  if (s.key) l.TchEv_GetKey = Goods(lay, "Key", -0.6f, "spr_03_07_Itm_Lock", l.KeyObject);
  if (s.small) l.TchEv_GetSmallIce = Goods(lay, "SmallIce", 0.0f, "spr_03_07_Itm_IceS", l.SmallIceObject);
  if (s.big) l.TchEv_GetBigIce = Goods(lay, "BigIce", 0.6f, "spr_03_07_Itm_IceL", l.BigIceObject);
  return lay.Add<Layout>([&](Layout& c) { c = l; });
}

// The key falling from above the pot into it.
engine::Node* KeyDrop(engine::SceneBuilder& b, const char* pot) {
  auto potNode = b.Node(std::string("Obj/Pot") + pot + "/Pot");
  auto key = Picture(potNode.Child("KeyFall").Pos({0.0f, 1.0f, -0.1f}), {0.25f, 0.25f}, {1, 1, 1, 1},
                     "spr_03_07_Itm_Lock")
                 .Active(false);
  return Sequence(b, std::string("seq_03_07_Pot") + pot + "_UseKeyTop", kKeyDropSec, {{key.node(), false}},
                  {key.node(), {0.0f, 1.0f, -0.1f}, {0.0f, 0.0f, -0.1f}});
}
}  // namespace

void AddPotBalloon(engine::SceneBuilder& b) {
  auto holder = RootNamed(b, "Obj").Child("Pot");
  auto posL = holder.Child("pos_BlnL").Pos({-1.6f, 3.9f, kBalloonZ});
  auto posR = holder.Child("pos_BlnR").Pos({1.6f, 3.9f, kBalloonZ});
  auto bln = TapPanel(holder.Child("bln_Pot").Pos({-1.6f, 3.9f, kBalloonZ}).Active(false), kBalloonSize,
                      {0.98f, 0.95f, 0.86f, 1.0f}, {});
  const LayoutShape shapes[] = {{LPos::TOP, "Lay_TOP", false, false, false, true},
                              {LPos::MID, "Lay_MID", true, true, false, false},
                              {LPos::BTM, "Lay_BTM", true, true, true, false},
                              {LPos::MID_BTM, "Lay_MID_BTM", true, true, false, false}};
  std::array<engine::Ref<Layout>, 4> layouts;
  for (const LayoutShape& s : shapes) layouts[static_cast<size_t>(s.pos)] = AddLayout(bln, s);
  Sequence(b, "seq_03_07_PotBln_Open", 0.2, {{bln.node(), true}});
  engine::Node* topOpen = Sequence(b, "seq_03_07_PotBln_TopOpen", kTopOpenSec, {});
  scr_03_00_FieldAudioClipData* useKey = Sound(holder, "se_PotUseKey");
  scr_03_00_FieldAudioClipData* useBig = Sound(holder, "se_PotUseIceBig");
  scr_03_00_FieldAudioClipData* useSmall = Sound(holder, "se_PotUseIceSmall");
  // The key drops into the pots, which are built after the balloon: filled in later.
  bln.Add<Bln>([&](Bln& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_1;
    c.ArrayPotBln = layouts;
    c.ArrayPos = {posL.node(), posR.node()};
    c.SeqObjTopOpen = topOpen;
    c.SE_UseKey = useKey;
    c.SE_UseIceBig = useBig;
    c.SE_UseIceSmall = useSmall;
  });
}

void AddPotKeyDrops(engine::SceneBuilder& b) {
  if (Bln* bln = b.Node("Obj/Pot/bln_Pot").Get<Bln>().Get()) bln->ArraySeqObjUseKeyTop = {KeyDrop(b, "L"), KeyDrop(b, "R")};
}

}  // namespace content::standin::clocktower
