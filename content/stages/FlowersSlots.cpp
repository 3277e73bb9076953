// The item windows of the garden: the stubble windows (quest 1: apple, ball, apple) with
// the apples, the ball and a berry to pick, and the key their correct sequence shows;
// the button windows (quest 4: pink, purple) with the two buttons to pick. The slots'
// pictures come from one sprite sheet the field sprite list names, so a reload puts the
// set sprites back and the slots read them.
#include <string>

#include "content/stages/CavePieces.h"
#include "content/stages/FlowersPieces.h"
#include "content/stages/ParkPuzzles.h"
#include "content/stages/StagePieces.h"
#include "content/stages/StandInLook.h"
#include "field/interaction/scr_03_00_FieldAudioClipManager.h"
#include "field/interaction/scr_03_95_TEC_BalloonGetCtrls.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage09/scr_03_09_Que01_Win_Stubble00.h"
#include "field/stages/stage09/scr_03_09_Que04_WinSquA00.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"

namespace content::standin {
namespace {
using Q = scr_03_91_FieldQueStepMngCtrl;
using Stubble = scr_03_09_Que01_BlnMulAddProc_Win_Stubble00_Ctrl;
using StubbleBln = scr_03_09_Que01_BlnMul_Win_Stubble00_Ctrl;
using Button = scr_03_09_Que04_BlnMulAddProc_WinSquA00_Ctrl;
using ButtonBln = scr_03_09_Que04_BlnMul_WinSquA00_Ctrl;
// The back row, above the flowers; nearer than the ground's middle, so drawn over it.
constexpr float kBackZ = 3.2f;
// Shared by the pickups, the key, the stubble and the button window, so the whole row keeps one
// height.
constexpr float kBackLift = 1.6f;
constexpr engine::Vec2 kSlot{0.42f, 0.42f};

// Looks a picture up by its name in the sheet, so the name must be among those declared in
// DeclareSlotSheet.
std::shared_ptr<engine::render::Sprite> SlotSprite(const char* name) {
  return engine::render::Sprites::FromSheet(kFlowersSlotSheet, name);
}

// Declares the sheet with the six pictures the slots ask for. A picture added to a slot needs an
// entry here as well.
void DeclareSlotSheet() {
  engine::render::Placeholders::DeclareSheet(kFlowersSlotSheet, {{"spr_03_09_Slot_Apple_0", {54, 54}},
                                                                 {"spr_03_09_Slot_Apple_1", {54, 54}},
                                                                 {"spr_03_09_Slot_Ball_0", {54, 54}},
                                                                 {"spr_03_09_Slot_Ball_1", {54, 54}},
                                                                 {"spr_03_09_Slot_BtnPink", {54, 54}},
                                                                 {"spr_03_09_Slot_BtnPurple", {54, 54}}});
}

// A slot picture: hidden until something is set.
engine::Node* SlotPicture(engine::NodeBuilder slot, const std::string& name, engine::Vec3 at) {
  // No sprite is given here: the view is only sized, and the slot's own component holds the
  // sprites to choose from.
  auto n = slot.Child(name).Pos(at).Active(false);
  n.Add<engine::render::SpriteView>([](engine::render::SpriteView& v) { v.SetSize({0.3f, 0.3f}); });
  return n.node();
}

// The slot's button in the balloon with its touch event; the action on the same node.
template <typename T>
T* SlotButton(engine::NodeBuilder bln, const std::string& name, float x, const std::string& picture) {
  // Slots differ only in x within their balloon. The panel carries the touch event and the action,
  // and the picture lies slightly behind it.
  auto n = parkpzl::Panel(bln.Child(name).Pos({x, -0.05f, -0.05f}), kSlot, look::kCream);
  LookQuad(n.Child("Look").Pos({0.0f, 0.0f, 0.02f}), kSlot, picture);
  auto* ev = n.Add<scr_03_95_TouchEventCtrl>().Get();
  T* slot = n.Add<T>().Get();
  // Connects the action to the touch event added just before; without this the slot has no touch
  // source.
  slot->TouchObject = ev;
  return slot;
}

// Makes one pickup for the given quest. Several may share a keyword, as the two apples do, but
// each needs its own name.
void Pick(engine::NodeBuilder obj, engine::NodeBuilder seqs, const char* name, const char* keyword, float x,
          Q::MAIN_Q_TYPE quest, const char* picture) {
  auto bln = cave::Pickup(obj, seqs, name, keyword, OnRamp(x, kBackZ, kBackLift), picture);
  bln.node()->Get<scr_03_95_TEC_BalloonGetItemCtrl>()->MainQueType = quest;
  auto* get = bln.node()->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
  // The balloon's parent is the object lying in the garden, so a get removes the object and its
  // balloon together.
  get->GetItem.SwitchObject.DisableObjectList = {bln.node()->Parent()};
}

// Builds the pickups and the key before the balloon, since the balloon's correct sequence refers
// to the key's node.
void Stubbles(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  // Two apples are laid out because the left and the right slot each want one. The berry further
  // down matches none of the three slots.
  Pick(obj, seqs, "Apple_0", "STAGE09_APPLE", -4.4f, Q::MAIN_Q_TYPE::NO_1, "spr_03_09_Obj_Apple");
  Pick(obj, seqs, "Apple_1", "STAGE09_APPLE", -3.6f, Q::MAIN_Q_TYPE::NO_1, "spr_03_09_Obj_Apple");
  Pick(obj, seqs, "Ball", "STAGE09_BALL", -2.8f, Q::MAIN_Q_TYPE::NO_1, "spr_03_09_Obj_Ball");
  Pick(obj, seqs, "Berry", "STAGE09_BERRY", -2.0f, Q::MAIN_Q_TYPE::NO_1, "spr_03_09_Obj_Berry");
  // The key the solved stubble shows: its get takes quest 3 past step 3.
  auto key = cave::Pickup(obj, seqs, "Key", "STAGE09_KEY", OnRamp(-0.2f, kBackZ, kBackLift), "spr_03_09_Obj_Key");
  // The object is switched off, not just its balloon, so neither can be seen until the correct
  // sequence switches the object on.
  key.node()->Parent()->Activate(false);
  auto* keyGet = key.node()->Get<scr_03_95_TEC_BalloonGetItemCtrl>();
  keyGet->MainQueType = Q::MAIN_Q_TYPE::NO_3;
  keyGet->GetItem.Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_04;
  keyGet->GetItem.SwitchObject.DisableObjectList = {key.node()->Parent()};

  auto stub = obj.Child("Stubble").Pos(OnRamp(-1.0f, kBackZ, kBackLift));
  parkpzl::Panel(stub, {0.7f, 0.6f}, look::kWood);
  LookQuad(stub, {0.7f, 0.6f}, "spr_03_09_Obj_Stubble");
  auto bln = parkpzl::Panel(stub.Child("bln_Stubble").Pos({0.0f, 0.9f, -0.3f}).Active(false), {1.6f, 0.7f}, look::kCream);
  LookQuad(bln, {1.6f, 0.7f}, "spr_03_09_Bln_Stubble");
  parkpzl::AddBalloonOpener(stub, seqs, "Stubble", bln.node());
  auto* host = bln.Add<StubbleBln>([](StubbleBln& h) { h.MainQueType = Q::MAIN_Q_TYPE::NO_1; }).Get();
  // Sub-step 0 is a real sub-step here, the first one of quest 1, and does not mean "none".
  host->Archive_MainQueSubStep = 0;
  host->PlaySequence_Correct =
      cave::ShowSequence(seqs, "seq_03_09_Stubble_Correct", 0.6, {{key.node()->Parent(), true}}).node();
  // One sequence serves all three slots. Its list is empty, so it shows and hides nothing and just
  // runs for 0.4 s.
  auto noItem = cave::ShowSequence(seqs, "seq_03_09_Stubble_NoItem", 0.4, {}).node();
  const char* kWant[3] = {"STAGE09_APPLE", "STAGE09_BALL", "STAGE09_APPLE"};
  const char* kSide[3] = {"L", "C", "R"};
  for (int i = 0; i < 3; ++i) {
    // i of 0, 1 and 2 gives x -0.5, 0 and 0.5, matching the name endings L, C and R.
    auto* s = SlotButton<Stubble>(bln, std::string("tch_Stubble_") + kSide[i], -0.5f + 0.5f * float(i), "spr_03_09_Slot_Stubble");
    // SlotButton returns the component, so its node is wrapped again to hang the pictures under
    // it.
    engine::NodeBuilder n(s->node(), &b.context());
    s->MainQueType = Q::MAIN_Q_TYPE::NO_1;
    // The index is cast to the slot's kind, so kWant and kSide must follow the order of
    // ePROC_TYPE.
    s->ProcType = static_cast<Stubble::ePROC_TYPE>(i);
    // The wanted item is written twice, here and in UseItem below; both come from kWant[i] so that
    // they can't drift apart.
    s->CorrectUseItemCodeKeyWord = kWant[i];
    // The second picture sits a little lower, to the right and nearer, so it overlaps the first.
    // Each item has two sprites to go with the two nodes.
    s->ArraySpriteObject = {SlotPicture(n, "Pic_0", {0.0f, 0.05f, -0.04f}), SlotPicture(n, "Pic_1", {0.1f, -0.1f, -0.05f})};
    s->m_UseItemuPlece = s->ArraySpriteObject[0];
    s->ArraySprite_Apple = {SlotSprite("spr_03_09_Slot_Apple_0"), SlotSprite("spr_03_09_Slot_Apple_1")};
    s->ArraySprite_Ball = {SlotSprite("spr_03_09_Slot_Ball_0"), SlotSprite("spr_03_09_Slot_Ball_1")};
    s->NoItemSelPlaySeqObj = noItem;
    s->UseItem.UseItemCodeKeyWord = kWant[i];
    host->ArrayMultiProcList.emplace_back(s);
  }
}

// Works like the stubble windows with two slots and one picture each, but solving it achieves a
// step of quest 4 instead of a sub-step.
void Buttons(engine::SceneBuilder& b, engine::NodeBuilder obj, engine::NodeBuilder seqs) {
  // These go on in the same row: the pickups stand at x 0.6 and 1.4, and the window follows at
  // 2.2.
  Pick(obj, seqs, "BtnPink", "STAGE09_BTN_PNK", 0.6f, Q::MAIN_Q_TYPE::NO_4, "spr_03_09_Obj_BtnPink");
  Pick(obj, seqs, "BtnPurple", "STAGE09_BTN_PUR", 1.4f, Q::MAIN_Q_TYPE::NO_4, "spr_03_09_Obj_BtnPurple");
  auto win = obj.Child("WinBtn").Pos(OnRamp(2.2f, kBackZ, kBackLift));
  parkpzl::Panel(win, {0.7f, 0.6f}, look::kStone);
  LookQuad(win, {0.7f, 0.6f}, "spr_03_09_Obj_WinBtn");
  auto bln = parkpzl::Panel(win.Child("bln_WinBtn").Pos({0.0f, 0.9f, -0.3f}).Active(false), {1.2f, 0.7f}, look::kCream);
  LookQuad(bln, {1.2f, 0.7f}, "spr_03_09_Bln_WinBtn");
  parkpzl::AddBalloonOpener(win, seqs, "WinBtn", bln.node());
  auto se = bln.Child("se_SetBtn");
  parkpzl::AddPushSE(se, "se_03_09_Win_SetBtn");
  auto* host = bln.Add<ButtonBln>([](ButtonBln& h) { h.MainQueType = Q::MAIN_Q_TYPE::NO_4; }).Get();
  host->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
  // The sound belongs to the host, so both slots share it.
  host->SE_SetBtn = se.node()->Get<scr_03_00_FieldAudioClipData>();
  // Nothing is switched on or off by this sequence, unlike the stubble's, which brings out the
  // key.
  host->PlaySequence_Correct = cave::ShowSequence(seqs, "seq_03_09_WinBtn_Correct", 0.6, {}).node();
  const char* kWant[2] = {"STAGE09_BTN_PNK", "STAGE09_BTN_PUR"};
  const char* kSide[2] = {"L", "R"};
  for (int i = 0; i < 2; ++i) {
    // The two slots lie at x -0.3 and 0.3.
    auto* s = SlotButton<Button>(bln, std::string("tch_WinBtn_") + kSide[i], -0.3f + 0.6f * float(i), "spr_03_09_Slot_Button");
    engine::NodeBuilder n(s->node(), &b.context());
    s->MainQueType = Q::MAIN_Q_TYPE::NO_4;
    s->ProcType = static_cast<Button::ePROC_TYPE>(i);
    s->CorrectUseItemCodeKeyWord = kWant[i];
    s->SpriteObject = SlotPicture(n, "Pic", {0.0f, 0.0f, -0.04f});
    // Both fields point to the same picture node, as there is only one per slot.
    s->m_UseItemuPlece = s->SpriteObject;
    // Each slot gets the sprites of both buttons, whichever of them it wants.
    s->Sprite_PinkButton = SlotSprite("spr_03_09_Slot_BtnPink");
    s->Sprite_PurpleButton = SlotSprite("spr_03_09_Slot_BtnPurple");
    s->UseItem.UseItemCodeKeyWord = kWant[i];
    // The purple button's use marks quest 4's sub-step 2, which the watcher waits for.
    if (i == 1) s->UseItem.SubStepAchieveInfo.Achieve_MainQueSubStep = 2;
    // The host gets the slots from left to right, in the order of kWant.
    host->ArrayMultiProcList.emplace_back(s);
  }
}
}  // namespace

// The sheet is declared first because building the slots already fetches sprites from it.
void AddFlowersSlots(engine::SceneBuilder& b, engine::NodeBuilder seqs) {
  DeclareSlotSheet();
  auto obj = b.Node("Obj");
  Stubbles(b, obj, seqs);
  Buttons(b, obj, seqs);
}

}  // namespace content::standin
