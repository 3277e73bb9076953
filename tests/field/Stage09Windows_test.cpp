// Stage 9's item windows: the stubble slots (apple or ball, the no-item sequence, the
// correct sequence at each completing set, take-back hiding the pictures) and the button
// slots (right only once the use completes, the correct sequence once per opening, no
// take-back during the get presentation), and the start step that reads the restored
// sprite only once the stage has loaded.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldEvSeqManagerCtrl.h"
#include "field/core/scr_03_91_FieldEvSeqPlaySeqCtrlI.h"
#include "field/stages/stage09/scr_03_09_Que01_Win_Stubble00.h"
#include "field/stages/stage09/scr_03_09_Que04_WinSquA00.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Stubble = scr_03_09_Que01_BlnMulAddProc_Win_Stubble00_Ctrl;
using StubbleBln = scr_03_09_Que01_BlnMul_Win_Stubble00_Ctrl;
using Button = scr_03_09_Que04_BlnMulAddProc_WinSquA00_Ctrl;
using ButtonBln = scr_03_09_Que04_BlnMul_WinSquA00_Ctrl;
using Item = Stubble::ITEM_CODE;
using Sprite = engine::render::Sprite;

// Each code is also the item's row number in Stage09List, which writes rows 0 to 91 and takes
// kPurple as the last. The five have to stay consecutive and in the order of the names there.
constexpr int kApple = 87, kBall = 88, kBerry = 89, kPink = 90, kPurple = 91;

// Rows up to the stage 9 items, each code at its own row.
std::string Stage09List() {
  // Indexed by code minus kApple, so code 89 gives entry 2, BERRY.
  const char* named[] = {"APPLE", "BALL", "BERRY", "BTN_PNK", "BTN_PUR"};
  std::string s;
  for (int i = 0; i <= kPurple; ++i) {
    const bool ours = i >= kApple;
    // The 87 filler rows R0 to R86 are there only to push the apple down to row 87. Stage code and
    // code are separate fields here, while the slots ask for them joined, as STAGE09_APPLE.
    s += std::string("{\"m_strStageCode\":\"") + (ours ? "STAGE09" : "STAGE00") + "\",\"m_strExStageCode\":\"\",\"m_strCode\":\"" +
         (ours ? named[i - kApple] : "R" + std::to_string(i)) + "\",\"m_strName\":\"\",\"m_iUseCnt\":1}\n";
  }
  return s;
}

std::shared_ptr<Sprite> Spr(const std::string& name) {
  // Only the name tells one sprite from another in these tests; SpriteOf reads it back.
  return std::make_shared<Sprite>(name, nullptr, engine::Rect{0.0f, 0.0f, 8.0f, 8.0f});
}

class Stage09Windows : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    // items and hub belong to the base fixture, so its SetUp has to run before this line.
    items->Init(hub.Get(), List(Stage09List()));
    apple = {Spr("apple_0"), Spr("apple_1")};
    ball = {Spr("ball_0"), Spr("ball_1")};
    pink = Spr("pink");
    purple = Spr("purple");
  }
  engine::Node* Picture(engine::Node* parent, const char* name) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->Add<engine::render::SpriteView>();
    // Starts hidden, because a slot whose picture is hidden counts as empty at the start step.
    n->Activate(false);
    return n;
  }
  // Builds what both kinds of slot share: the node under the balloon, the touch control on that
  // same node, the quest, and the one item that makes the slot right. Pictures and sprites differ
  // by kind, so the callers add those.
  template <typename T>
  T* Slot(engine::Node* bln, const std::string& name, const char* want, Q::MAIN_Q_TYPE quest) {
    engine::Node* n = engine::Node::Create(name, bln);
    T* s = n->Add<T>().Get();
    s->TouchObject = n->Add<scr_03_95_TouchEventCtrl>().Get();
    s->MainQueType = quest;
    s->CorrectUseItemCodeKeyWord = want;
    return s;
  }
  // Apple, ball, apple; the balloon stays closed until Open.
  void MakeStubble() {
    engine::Node* n = engine::Node::Create("bln_Stubble");
    n->Activate(false);
    stubble = n->Add<StubbleBln>().Get();
    stubble->MainQueType = Q::MAIN_Q_TYPE::NO_1;
    // The sub-step whose flag is set for quest NO_1 once all three slots are right.
    stubble->Archive_MainQueSubStep = 3;
    stubble->PlaySequence_Correct = engine::Node::Create("seq_Correct");
    const char* want[3] = {"STAGE09_APPLE", "STAGE09_BALL", "STAGE09_APPLE"};
    for (int i = 0; i < 3; ++i) {
      Stubble* s = Slot<Stubble>(n, "slot_" + std::to_string(i), want[i], Q::MAIN_Q_TYPE::NO_1);
      // Two pictures per slot, each showing the entry of its own index from the apple or ball
      // sprites.
      s->ArraySpriteObject = {Picture(s->node(), "Pic_0"), Picture(s->node(), "Pic_1")};
      s->m_UseItemuPlece = s->ArraySpriteObject[0];
      s->ArraySprite_Apple = apple;
      s->ArraySprite_Ball = ball;
      s->NoItemSelPlaySeqObj = engine::Node::Create("seq_NoItem");
      stubble->ArrayMultiProcList.emplace_back(s);
      slots.push_back(s);
    }
  }
  void MakeButtons() {
    engine::Node* n = engine::Node::Create("bln_WinBtn");
    n->Activate(false);
    buttons = n->Add<ButtonBln>().Get();
    buttons->MainQueType = Q::MAIN_Q_TYPE::NO_4;
    // The step quest NO_4 is expected to hold once both buttons are right.
    buttons->Achieve_MainQueStep = Q::MAIN_Q_STEP::STEP_01;
    buttons->PlaySequence_Correct = engine::Node::Create("seq_Buttons");
    const char* want[2] = {"STAGE09_BTN_PNK", "STAGE09_BTN_PUR"};
    for (int i = 0; i < 2; ++i) {
      Button* s = Slot<Button>(n, "btn_" + std::to_string(i), want[i], Q::MAIN_Q_TYPE::NO_4);
      s->SpriteObject = Picture(s->node(), "Pic");
      s->m_UseItemuPlece = s->SpriteObject;
      s->Sprite_PinkButton = pink;
      s->Sprite_PurpleButton = purple;
      buttons->ArrayMultiProcList.emplace_back(s);
      btns.push_back(s);
    }
  }
  // The frame gives the slots the chance to take their start step, which they put off as long as
  // the stage is loading.
  void Open(engine::Node* bln) {
    bln->Activate(true);
    RunFrames(1);
  }
  // The tap that sets an item is the same CallOnClick that takes one back, so the tests call this
  // only on an empty slot. No frame runs here, and the slot can be checked at once.
  void Set(scr_03_09_BlnMulAddProc_ItemSlotCtrl* s, int code) {
    Select(code);
    s->CallOnClick();
  }
  // n must carry a SpriteView, as Picture's nodes do. A view without a sprite gives an empty name.
  std::string SpriteOf(engine::Node* n) const {
    const auto& s = n->Get<engine::render::SpriteView>()->GetSprite();
    return s ? s->Name() : "";
  }
  int CountPlayed(const std::string& seq) const {
    int k = 0;
    for (const auto& p : Played()) k += p == seq;
    return k;
  }
  // The HUD's get presentation plays its in-sequence.
  void GetPresentationPlays() {
    // The entry stands for a running presentation until the test clears m_aryPlaySeqCtrls.
    auto c = std::make_shared<scr_03_91_FieldEvSeqManagerCtrl::PlaySeqCtrlI>(hub.Get());
    c->m_pExecPlaySeqI =
        std::make_shared<scr_03_91_FieldEvSeqManagerCtrl::PlaySeqI>(ui->SeqObjGetItemIN.Get(), nullptr, nullptr, nullptr, nullptr);
    queue->m_aryPlaySeqCtrls.push_back(c);
  }

  std::vector<std::shared_ptr<Sprite>> apple, ball;
  std::shared_ptr<Sprite> pink, purple;
  StubbleBln* stubble = nullptr;
  ButtonBln* buttons = nullptr;
  // In the balloon's order: slots 0 and 2 want an apple, slot 1 the ball.
  std::vector<Stubble*> slots;
  std::vector<Button*> btns;
};

TEST_F(Stage09Windows, ABerryPlaysTheNoItemSequenceAndSetsNothing) {
  MakeStubble();
  Open(stubble->node());
  // The berry is a stage 9 item but neither apple nor ball, so the slot refuses it.
  Set(slots[0], kBerry);
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_NoItem"}));
  EXPECT_EQ(slots[0]->m_eSetItem, Item::STAGE00_NONE);
  EXPECT_FALSE(slots[0]->ArraySpriteObject[0]->IsOwnActive());
  EXPECT_EQ(items->GetSelItemCode(), static_cast<Item>(kBerry));  // not used up
  // An apple is taken: the first picture shows entry 0, the other entry 1.
  Set(slots[0], kApple);
  EXPECT_EQ(slots[0]->m_eSetItem, Item::STAGE09_APPLE);
  EXPECT_EQ(SpriteOf(slots[0]->ArraySpriteObject[0]), "apple_0");
  EXPECT_EQ(SpriteOf(slots[0]->ArraySpriteObject[1]), "apple_1");
  EXPECT_TRUE(slots[0]->IsCorrect());
}

TEST_F(Stage09Windows, TheCorrectSequencePlaysAgainAtEachCompletingSetWhileAllAreRight) {
  MakeStubble();
  Open(stubble->node());
  Set(slots[0], kApple);
  Set(slots[2], kApple);
  // Two of the three slots are right, and the empty centre holds the sequence back.
  EXPECT_EQ(CountPlayed("seq_Correct"), 0);
  Set(slots[1], kBall);
  EXPECT_EQ(CountPlayed("seq_Correct"), 1);
  // The 3 is the Archive_MainQueSubStep given in MakeStubble.
  EXPECT_TRUE(Quests().IsSetSubStepFlagON(Q::MAIN_Q_TYPE::NO_1, 3));
  // A ball in the centre is taken back and set again: all right once more, again.
  slots[1]->CallOnClick();
  EXPECT_EQ(slots[1]->m_eSetItem, Item::STAGE00_NONE);
  // Plays out the get presentation of the ball taken back, in and then out, before the ball is set
  // again.
  Finish("ItemIN");
  items->CallGetItemOut();
  Finish("ItemOUT");
  Set(slots[1], kBall);
  EXPECT_EQ(CountPlayed("seq_Correct"), 2);
  // A wrong item completes a set but plays nothing.
  slots[0]->CallOnClick();
  // The slot accepts a ball as well as an apple but wants the apple, so the row is now ball, ball,
  // apple: full, yet not right.
  Set(slots[0], kBall);
  EXPECT_FALSE(slots[0]->IsCorrect());
  EXPECT_EQ(CountPlayed("seq_Correct"), 2);
}

TEST_F(Stage09Windows, ATakeBackHidesThePicturesSoAReloadCountsTheSlotEmpty) {
  MakeStubble();
  Open(stubble->node());
  Set(slots[0], kApple);
  // Without this check the test could pass with pictures that were never shown.
  ASSERT_TRUE(slots[0]->ArraySpriteObject[0]->IsOwnActive());
  slots[0]->CallOnClick();
  EXPECT_EQ(slots[0]->m_eSetItem, Item::STAGE00_NONE);
  EXPECT_FALSE(slots[0]->m_bIsUseItemComp);
  for (const auto& p : slots[0]->ArraySpriteObject) EXPECT_FALSE(p->IsOwnActive());
  // What a reload's start step then reads: a hidden picture is an empty slot.
  slots[0]->CallOnStart();
  EXPECT_EQ(slots[0]->m_eSetItem, Item::STAGE00_NONE);
}

TEST_F(Stage09Windows, StartReadsTheRestoredSpriteOnlyOnceTheStageHasLoaded) {
  MakeStubble();
  // Has to come before Open, or the slots could start in Open's frame and read pictures that are
  // still empty.
  Loading(true);
  // The replay has not run yet: the picture still shows nothing.
  Open(stubble->node());
  RunFrames(2);
  EXPECT_FALSE(slots[1]->IsStarted());
  // The replay shows a ball on the centre and an apple, hidden, on the left.
  slots[1]->ArraySpriteObject[0]->Activate(true);
  // A new sprite object, not the one held in ArraySprite_Ball, so the start step can't be matching
  // by pointer; the name is what the two share.
  slots[1]->ArraySpriteObject[0]->Get<engine::render::SpriteView>()->SetSprite(Spr("ball_0"));
  slots[0]->ArraySpriteObject[0]->Get<engine::render::SpriteView>()->SetSprite(Spr("apple_0"));
  Loading(false);
  RunFrames(1);
  ASSERT_TRUE(slots[1]->IsStarted());
  EXPECT_EQ(slots[1]->m_eSetItem, Item::STAGE09_BALL);
  // Right straight from the start step, with no item used in this test.
  EXPECT_TRUE(slots[1]->IsCorrect());
  EXPECT_EQ(slots[0]->m_eSetItem, Item::STAGE00_NONE);
  // Read once: later sprite changes are the slot's own.
  slots[1]->ArraySpriteObject[0]->Activate(false);
  // If the slot read its picture again in this frame, the hidden picture would empty it.
  RunFrames(1);
  EXPECT_EQ(slots[1]->m_eSetItem, Item::STAGE09_BALL);
}

TEST_F(Stage09Windows, ButtonsAreRightOnlyOnceTheUseCompletesAndPlayOncePerOpening) {
  MakeButtons();
  // Gives each use a sequence to wait for. Its completion stays with the queue until the test
  // calls it below.
  for (Button* b : btns) b->UseItem.PlaySequence_Correct = engine::Node::Create("seq_Use");
  Open(buttons->node());
  Set(btns[0], kPink);
  Set(btns[1], kPurple);
  EXPECT_EQ(SpriteOf(btns[1]->SpriteObject), "purple");
  EXPECT_TRUE(btns[1]->SpriteObject->IsOwnActive());
  RunFrames(2);
  // Both slots already hold the right button, but their uses are still running.
  EXPECT_FALSE(btns[0]->IsCorrect());
  EXPECT_EQ(CountPlayed("seq_Buttons"), 0);
  // Completes the uses by hand. The slots turn right within these calls, before another frame
  // runs.
  for (auto& r : queue->reqs)
    if (r.seq == "seq_Use" && r.complete) r.complete();
  EXPECT_TRUE(btns[0]->IsCorrect() && btns[1]->IsCorrect());
  // Three frames with everything right, yet one play: the sequence does not repeat while the
  // balloon stays open.
  RunFrames(3);
  EXPECT_EQ(CountPlayed("seq_Buttons"), 1);
  EXPECT_EQ(Quests().GetMainQueStep(Q::MAIN_Q_TYPE::NO_4), Q::MAIN_Q_STEP::STEP_01);
  // Closed and opened again: once more.
  buttons->node()->Activate(false);
  Open(buttons->node());
  // The buttons are still set and right, so opening alone is enough for the second play.
  RunFrames(2);
  EXPECT_EQ(CountPlayed("seq_Buttons"), 2);
}

TEST_F(Stage09Windows, ATakeBackIsRefusedWhileTheGetPresentationPlays) {
  MakeButtons();
  Open(buttons->node());
  // The first slot wants pink, but a wrong button is set all the same and can be taken back.
  Set(btns[0], kPurple);
  ASSERT_EQ(btns[0]->m_eSetItem, Item::STAGE09_BTN_PUR);
  GetPresentationPlays();
  btns[0]->CallOnClick();
  EXPECT_EQ(btns[0]->m_eSetItem, Item::STAGE09_BTN_PUR);
  EXPECT_TRUE(btns[0]->SpriteObject->IsOwnActive());
  queue->m_aryPlaySeqCtrls.clear();
  btns[0]->CallOnClick();
  EXPECT_EQ(btns[0]->m_eSetItem, Item::STAGE00_NONE);
  EXPECT_FALSE(btns[0]->SpriteObject->IsOwnActive());
  // The take-back that goes through starts the get presentation itself.
  EXPECT_EQ(Played().back(), "ItemIN");
}

TEST_F(Stage09Windows, ASetSoundsOnTheBalloonsNextStep) {
  MakeButtons();
  buttons->SE_SetBtn = Se("se_SetBtn");
  Open(buttons->node());
  // Leaves the tap to be picked up in a frame instead of calling CallOnClick, because the order of
  // frames is what is tested: the first sets the button, the second starts the sound.
  btns[0]->TouchObject->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH;
  Select(kPink);
  RunFrames(1);
  ASSERT_EQ(btns[0]->m_eSetItem, Item::STAGE09_BTN_PNK);
  RunFrames(1);
  EXPECT_EQ(Playing(buttons->SE_SetBtn.Get()), 1);
}

}  // namespace
}  // namespace fieldtest
