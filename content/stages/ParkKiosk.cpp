/*
 * Builds the kiosk with a four-button balloon, two more paint balloons and six pigment places.
 * Each kiosk button pairs a touch event with an action, and the action is then entered in the
 * balloon component's list, which is how the balloon gets to know its buttons. Nod supplies the
 * sequences that the talk and use actions play. The paint balloons come from AddParkPaintBalloon
 * and go under the same object and sequence roots as the kiosk.
 */
#include "content/stages/ParkKiosk.h"

#include <fmt/format.h>

#include <string>

#include "content/stages/FieldStageStandIn.h"
#include "content/stages/ParkGetUse.h"
#include "content/stages/ParkPuzzles.h"
#include "data/scr_PigmetInfo.h"
#include "field/interaction/scr_03_00_BasePigmentCtrl.h"
#include "field/interaction/scr_03_95_BlnMul_AddProcKinds.h"
#include "platform/anim/ClipBuilder.h"

namespace content::standin {
namespace {
using engine::Vec3;
using Q = scr_03_91_FieldQueStepMngCtrl;
using Paint = scr_03_91_FieldPaintMngCtrl::PAINT_IDX_CODE;

constexpr const char* kLeaf = "STAGE01_HASU";
constexpr engine::Vec2 kButtonSize{0.38f, 0.3f};
// On the open ground in view; places 2 and 3 lie on the walk from the start to the
// middle of the stage.
constexpr float kPlaceAt[6][2] = {{-2.0f, 2.4f}, {-1.2f, 3.2f}, {1.3f, 1.95f}, {2.0f, 2.2f}, {4.0f, 2.6f}, {-4.5f, 3.2f}};

// Turns a place on the ground plan into a position: the height comes from the default layout at
// depth z, with lift added on top.
Vec3 OnGround(float x, float z, float lift = 0.0f) { return {x, GroundHeight(StageLayout{}, z) + lift, z}; }

// The kiosk nods for the sequence's length.
engine::Node* Nod(engine::NodeBuilder seqRoot, const std::string& name, double sec, engine::Node* kiosk) {
  engine::anim::ClipBuilder c(static_cast<float>(sec), false);
  // Starts at 1.1 and settles at 1. The node need not be the kiosk: the wrong sequence passes the
  // balloon.
  c.Scale("", engine::anim::Curve3::EaseInOut(0.0f, Vec3(1.1f), static_cast<float>(sec), Vec3(1.0f)));
  return parkpzl::ClipSequence(seqRoot, name, sec, c.Build("mot_" + name), kiosk).node();
}

// A button on the balloon, in front of it, with its touch event and action.
template <typename T, typename Fn>
T* Button(engine::NodeBuilder bln, const char* name, int column, engine::Color color, Fn&& setUp) {
  // Columns are 0.44 apart, so 0 to 3 give x -0.66, -0.22, 0.22 and 0.66. With a width of 0.38
  // that leaves gaps of 0.06, and the outer edges at 0.85 stay inside the balloon's half width of
  // 0.95.
  auto btn = parkpzl::Panel(bln.Child(name).Pos({-0.66f + 0.44f * static_cast<float>(column), 0.0f, -0.05f}),
                            kButtonSize, color);
  auto ev = btn.Add<scr_03_95_TouchEventCtrl>();
  T* action = btn.Add<T>(std::forward<Fn>(setUp)).Get();
  // Linked here for every kind of action, so a setUp does not have to know the touch event; the
  // close button's setUp is empty for that reason.
  action->TouchObject = ev.Get();
  return action;
}

void Kiosk(engine::NodeBuilder obj, engine::NodeBuilder seqRoot) {
  auto kiosk = parkpzl::Panel(obj.Child("Kiosk").Pos(OnGround(-3.4f, 4.6f, 0.5f)), {0.8f, 0.9f}, {0.85f, 0.55f, 0.35f, 1.0f});
  auto bln = parkpzl::Panel(kiosk.Child("bln_Kiosk").Pos({0.0f, 1.5f, -0.2f}), {1.9f, 0.5f}, {0.95f, 0.95f, 0.9f, 1.0f});
  // Made before the buttons because add, below, writes into its list.
  auto* balloon = bln.Add<scr_03_95_TEC_BalloonMultiProcCtrl>([](scr_03_95_TEC_BalloonMultiProcCtrl& c) {
                       c.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                     }).Get();
  engine::Node* talk = Nod(seqRoot, "seq_03_01_Kiosk_Talk", 1.0, kiosk.node());
  engine::Node* correct = Nod(seqRoot, "seq_03_01_Kiosk_Use", 0.6, kiosk.node());
  engine::Node* wrong = Nod(seqRoot, "seq_03_01_Kiosk_Wrong", 0.3, bln.node());
  auto add = [&](scr_03_95_BlnMul_AddProcBaseCtrl* a) { balloon->ArrayMultiProcList.emplace_back(a); };
  add(Button<scr_03_95_BlnMul_AddProc_CallSeqStepCtrl>(bln, "btn_Talk", 0, {0.6f, 0.8f, 1.0f, 1.0f},
                                                        [&](scr_03_95_BlnMul_AddProc_CallSeqStepCtrl& a) {
                                                          a.MainQueType = Q::MAIN_Q_TYPE::NO_3;
                                                          a.BootSequenceObject = talk;
                                                          a.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
                                                        }));
  add(Button<scr_03_95_BlnMul_AddProc_GeItemCtrl>(bln, "btn_Take", 1, {0.6f, 1.0f, 0.6f, 1.0f},
                                                   [](scr_03_95_BlnMul_AddProc_GeItemCtrl& a) {
                                                     a.GetItem.GetItemCodeKeyWord = kLeaf;
                                                   }));
  add(Button<scr_03_95_BlnMul_AddProc_UseItemCtrl>(bln, "btn_Use", 2, {1.0f, 0.85f, 0.5f, 1.0f},
                                                    [&](scr_03_95_BlnMul_AddProc_UseItemCtrl& a) {
                                                      a.UseItem.UseItemCodeKeyWord = kLeaf;
                                                      a.UseItem.UseItemType = scr_03_95_UseItemCtrl::eUSE_TYPE::RE_USE;
                                                      a.UseItem.PlaySequence_Correct = correct;
                                                      a.UseItem.PlaySequence_Wrong = wrong;
                                                    }));
  add(Button<scr_03_95_BlnMul_AddProc_CloseBlnCtrl>(bln, "btn_Close", 3, {1.0f, 0.6f, 0.6f, 1.0f},
                                                     [](scr_03_95_BlnMul_AddProc_CloseBlnCtrl&) {}));
  parkpzl::AddBalloonOpener(kiosk, seqRoot, "Kiosk", bln.node());
}

// One index picks the row of kPlaceAt, whose pairs are x and z, and also gives the name, the place
// number and the pigment ID. Index 1 makes "pos_Pigment_01" at x -1.2, z 3.2. A seventh place
// needs a seventh row as well as a higher loop limit.
void PigmentPlaces(engine::SceneBuilder& b) {
  auto root = b.Root("PigmentPlace");
  for (int i = 0; i < 6; ++i) {
    root.Child(fmt::format("pos_Pigment_{:02}", i))
        .Pos(OnGround(kPlaceAt[i][0], kPlaceAt[i][1]))
        .Add<scr_03_00_PigmentPlacementCtrl>([i](scr_03_00_PigmentPlacementCtrl& c) {
          c.PlaceNO = i;
          c.PigmentID = static_cast<scr_PigmetInfo::ePigmentID>(i);
        });
  }
}
}  // namespace

void AddParkKiosk(engine::SceneBuilder& b) {
  auto obj = b.Node("Obj");
  auto seqRoot = parkpzl::SequenceRoot(b);
  Kiosk(obj, seqRoot);
  // If Obj already has a "Bush", the balloon is attached to that one, with a sign at this place to
  // tap.
  AddParkPaintBalloon(obj, seqRoot, "Bush", {-2.4f, 2.3f, 6.5f}, Paint::IDX_3, false);
  AddParkPaintBalloon(obj, seqRoot, "Lantern", {2.6f, 2.3f, 6.5f}, Paint::IDX_4, true);
  PigmentPlaces(b);
}

}  // namespace content::standin
