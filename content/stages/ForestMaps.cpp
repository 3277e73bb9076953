// The forest's 13 maps, its three routes and map _13's return area; AddForest puts the
// maze manager and every piece together (the layout is listed in Forest.h).
#include <string>

#include "content/stages/Forest.h"
#include "content/stages/ForestPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "field/interaction/scr_03_95_TEC_BalloonCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/stages/scr_03_06_PhantomForestMng.h"
#include "field/stages/stage06/scr_03_06_PhtmForst_KeyCtrls.h"

namespace content::forest {
namespace {
using M = scr_03_06_PhantomForestMng;
using Map = M::eMAP_ID;
using G = M::eGATE_ID;
using K = M::eKEY_ID;
using C = M::eCONSTELLATION_ID;
using Q = scr_03_91_FieldQueStepMngCtrl;
using engine::Vec3;

// One gate of a map: where it leads, at which gate the character comes out there, and the key it
// needs. The default values describe a plain wall.
struct GateRow {
  bool exists = false;
  Map dest = Map::NONE;
  G at = G::NONE;
  K key = K::NONE;
};
constexpr GateRow Wall{};
// Unlike a wall, a closed gate exists and gets a control, but it has no destination.
constexpr GateRow Closed{true, Map::NONE, G::NONE, K::NONE};
// Leaving out the key makes an unlocked gate. A two-way link needs a row on both maps with the
// same key: _05 centre leads to _06 centre and back, both with blue.
constexpr GateRow To(Map m, G g, K k = K::NONE) { return {true, m, g, k}; }

struct MapRow {
  // Indexed like kGateNames: left, centre, right.
  GateRow gates[3];
  bool keyBox = false;
  bool paint = false;
  M::eOWL_TYPE owl = M::eOWL_TYPE::NONE;
  M::eHINT_TYPE hint = M::eHINT_TYPE::NONE;
};

// Linked gates lead both ways (a lock on both sides opens with one key); _09's left gate
// is one way into _06, whose right gate closes behind the character.
const MapRow kMaps[M::kMaps] = {
    /*_01*/ {{Closed, To(Map::_02, G::C, K::A_RED), To(Map::_10, G::R, K::C_YEL)}, true, false, M::eOWL_TYPE::NONE,
             M::eHINT_TYPE::HINT_ARIES},
    /*_02*/ {{To(Map::_03, G::R), To(Map::_01, G::C, K::A_RED), To(Map::_05, G::L)}},
    /*_03*/ {{To(Map::_04, G::R), Wall, To(Map::_02, G::L)}},
    /*_04*/ {{To(Map::_05, G::R), Wall, To(Map::_03, G::L)}, false, true},
    /*_05*/ {{To(Map::_02, G::R), To(Map::_06, G::C, K::B_BLUE), To(Map::_04, G::L)}, false, false, M::eOWL_TYPE::_00},
    /*_06*/ {{To(Map::_07, G::R), To(Map::_05, G::C, K::B_BLUE), Closed}, false, false, M::eOWL_TYPE::_01},
    /*_07*/ {{To(Map::_08, G::R), Wall, To(Map::_06, G::L)}, false, false, M::eOWL_TYPE::NONE,
             M::eHINT_TYPE::HINT_AQUARIUS},
    /*_08*/ {{To(Map::_09, G::R), To(Map::_10, G::C, K::C_YEL), To(Map::_07, G::L)}},
    /*_09*/ {{To(Map::_06, G::R), Wall, To(Map::_08, G::L)}},
    /*_10*/ {{To(Map::_11, G::R), To(Map::_08, G::C, K::C_YEL), To(Map::_01, G::R, K::C_YEL)}, false, false,
             M::eOWL_TYPE::_02},
    /*_11*/ {{To(Map::_12, G::R, K::D_GRE), To(Map::_13, G::C), To(Map::_10, G::L)}},
    /*_12*/ {{Closed, To(Map::GOAL, G::NONE, K::E_PUR), To(Map::_11, G::L, K::D_GRE)}, false, false, M::eOWL_TYPE::NONE,
             M::eHINT_TYPE::HINT_PISCES},
    /*_13*/ {{Wall, To(Map::_11, G::C), Wall}},
};

// Turns each table row into a map node with its gate controls. The row number serves as map ID,
// constellation ID and slot in ArrayMapCtrls, so rows may not be reordered: row 0 is _01 and row
// 12 is _13.
void Maps(engine::SceneBuilder& b, M& m) {
  auto root = b.Root("Maps");
  for (int i = 0; i < M::kMaps; ++i) {
    const MapRow& row = kMaps[i];
    auto map = root.Child(M::MapName(static_cast<Map>(i)));
    std::array<engine::Ref<scr_03_06_PhantomForest_GateCtrl>, 3> gates;
    for (int g = 0; g < 3; ++g) {
      const GateRow& r = row.gates[g];
      // A wall gets no node, and its slot in the array stays empty. For _03 that is the centre
      // slot, so readers of the array must expect gaps.
      if (!r.exists) continue;
      gates[static_cast<size_t>(g)] = map.Child(std::string("Gate_") + kGateNames[g])
                                          .Add<scr_03_06_PhantomForest_GateCtrl>([&](scr_03_06_PhantomForest_GateCtrl& c) {
                                            c.DestinationMapID = r.dest;
                                            c.DestinationGateID = r.at;
                                            c.NeedKeyID = r.key;
                                          });
    }
    // Added after the gates, because the set-up copies the finished gate array into the map
    // control.
    m.ArrayMapCtrls[static_cast<size_t>(i)] = map.Add<scr_03_06_PhantomForest_MapCtrl>([&](scr_03_06_PhantomForest_MapCtrl& c) {
      c.ConstellationID = static_cast<C>(i);
      c.IsKeyBoxPlace = row.keyBox;
      c.IsPaintPlace = row.paint;
      c.PlaceOwlType = row.owl;
      c.PlaceHintType = row.hint;
      c.ArrayGateCtrlCtrl = gates;
    });
  }
}

// The key's glow over the box while the released key is shown.
void Routes(engine::SceneBuilder& b, M& m) {
  // A route with its reward: the maps in walking order, the key it releases, the quest step that
  // goes with it and the number used in the sequence names.
  struct RouteRow {
    std::vector<C> route;
    K key;
    Q::MAIN_Q_STEP step;
    const char* name;
  };
  // Neighbouring entries are joined by gates in kMaps, so a change there can break a route. The
  // first goes left from _03 to _04 to _05, where blue opens the centre gate. The second circles
  // left from _07 through _08 and _09 to _06. The third leaves _10 by the left gate and _11 by the
  // centre for _13, and its green key opens _11's left gate.
  const RouteRow rows[3] = {
      {{C::_03_GEMINI, C::_04_CANCER, C::_05_LEO}, K::B_BLUE, Q::MAIN_Q_STEP::STEP_02, "00"},
      {{C::_07_LIBRA, C::_08_SCORPIO, C::_09_SAGITTARIUS, C::_06_VIRGO}, K::C_YEL, Q::MAIN_Q_STEP::STEP_04, "01"},
      {{C::_10_CAPRICORN, C::_11_AQUARIUS, C::_13_OPHIUCHUS}, K::D_GRE, Q::MAIN_Q_STEP::STEP_08, "02"},
  };
  auto obj = b.Node("Obj");
  // One picture serves all three routes; each Correct sequence shows it for 1.5 s and leaves it
  // hidden.
  auto stars = obj.Child("RouteStars").Pos(Ground(0.0f, 4.0f, 2.0f)).Active(false);
  Picture(stars, {3.0f, 1.2f}, "spr_03_06_Forest_RouteStars");
  for (int i = 0; i < 3; ++i) {
    M::RootPzlInfo& p = m.ArrayRootPzlInfo[static_cast<size_t>(i)];
    p.ArrayCorrectRootID = rows[i].route;
    p.ReleaseKeyID = rows[i].key;
    p.ArchiveStep = rows[i].step;
    p.SeqObj_OnCorrect = Sequence(b, std::string("seq_03_06_Route_") + rows[i].name + "_Correct", 1.5,
                                  {{stars.node(), 0.0, 1.5, false}});
    // Mask and box come on together for 2.0 s. The mask then goes off, while the box stays active.
    // Both nodes are read from the maze here, so AddExtras must have set them.
    p.SeqObj_ReleaseKey = Sequence(b, std::string("seq_03_06_Route_") + rows[i].name + "_Release", 2.0,
                                   {{m.ReleaseKeyMaskObject.Get(), 0.0, 2.0, false}, {m.KeyBoxObject.Get(), 0.0, 2.0, true}});
  }
}
}  // namespace

void AddMap13(engine::SceneBuilder& b, M& m) {
  // Hangs under the root that AddGates makes, so the gates have to be built first.
  m.Map13CharStartPos = b.Node("Gates").Child("Map13_CharStart").Pos(Ground(0.0f, 3.0f)).node();
  // Inactive from the start: the return spot, the puzzle icon and the purple key's balloon appear
  // when the maze switches this one root on through Map13ReturnColObj.
  auto area13 = b.Root("Map13").Active(false);
  m.Map13ReturnColObj = area13.node();
  auto ret = area13.Child("Return").Pos(Ground(-2.6f, 3.2f, 0.8f));
  Picture(ret, {1.0f, 0.6f}, "spr_03_06_Forest_Return");
  auto area = TriggerBox(ret, "area_Return", {0.0f, -0.2f, 1.0f}, {2.0f, 2.4f, 3.4f});
  Icon<scr_03_06_PhtmForst_AI_ReturnStartMapCtrl>(ret, "icn_Return", {0.0f, 1.1f, -0.3f}, "spr_03_06_Forest_Icn_Return",
                                                  [&](scr_03_06_PhtmForst_AI_ReturnStartMapCtrl& c) {
                                                    // Passes 1.0 as the disable multiple, where the
                                                    // forest's other icons use 1.3.
                                                    ForestIcon(c, area.node(), 1.0f);
                                                  });
  auto seqs = standin::parkpzl::SequenceRoot(b);
  AddRotPzl(b, area13);
  // A stand-in until the purple key's own place exists.
  auto purple = standin::BalloonOn(area13, seqs, "StandIn_Purple", Ground(3.4f, 3.2f, 0.7f), {0.6f, 0.45f, 0.8f, 1.0f},
                                   "spr_03_06_Forest_StandIn_Purple");
  purple.Add<scr_03_95_TEC_BalloonGetItemCtrl>([](scr_03_95_TEC_BalloonGetItemCtrl& c) {
    c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
    // The one key word outside the key box's table. Its key belongs to the centre gate of _12,
    // which leads to GOAL.
    c.GetItem.GetItemCodeKeyWord = "STAGE06_LOST_PUR";
    c.GetItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_10;
  });
}

void AddMaps(engine::SceneBuilder& b, M& m) {
  Maps(b, m);
  Routes(b, m);
}

// Builds the maze manager first, since the other steps store their nodes in it. The order matters:
// AddMap13 looks for the Gates root, and the routes in AddMaps bind the mask and the key box made
// by AddExtras.
void AddForest(engine::SceneBuilder& b) {
  auto host = standin::RootNamed(b, "Question").Child("PhantomForest");
  M& m = *host.Add<M>().Get();
  AddGates(b, m);
  AddExtras(b, m);
  AddMap13(b, m);
  AddMaps(b, m);
  standin::AddItemSprites(b.Node("StageManager"), {{41, "spr_03_06_Itm_Key_Blue"},
                                                   {42, "spr_03_06_Itm_Key_Green"},
                                                   {43, "spr_03_06_Itm_Key_Purple"},
                                                   {44, "spr_03_06_Itm_Key_Red"},
                                                   {46, "spr_03_06_Itm_Key_Yellow"}});
}

}  // namespace content::forest
