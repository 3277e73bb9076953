// The room-edit lesson over the booted home in No101: the guided gestures as one table of
// scripted touch streams on a wide and a 4:3 screen, the editor's hooks, the stale
// question mode, the input wait, the wait for the pasted chest, the end and the
// seal-delete lesson.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/LanguageCommonData.h"
#include "data/LangugeResourceManager.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/ui/Text.h"
#include "screens/scr_10_01_MenuIconController.h"
#include "tests/home/RoomEditTutorialFixture.h"

namespace {
using namespace tutorialtest;

// Drives the room-edit lesson by scripted touches and direct step changes, then reads back the
// step, the furniture cells and the trace text. The gesture table holds rows of setup, touch
// stream, expected step and check, and one runner plays it on a booted home at two screen sizes.
// The remaining tests call the lesson's static hooks or jump to a step and run frames until it
// settles. The lesson's started flag and the editor's mode are static, so they outlive a lesson
// object and must be set or reset by hand.
class RoomEditTutorial : public TutorialFixture {};

// A missing interior yields (-99, -99), which matches no expected cell, so the check fails with a
// readable value instead of dereferencing null.
glm::ivec2 CellOf(const Interior* c) { return c ? c->m_UnitWorldPosition() : glm::ivec2(-99); }
// Reads the flip from the sign of the picture's x scale, because flipping mirrors the picture's
// transform and not the interior's node.
bool Flipped(Interior* c) { return c && c->GetSpriteTransform()->LocalScale().x < 0.0f; }

// One row of the gesture table. The runner calls setup, plays the stream, compares the lesson's
// step with after and then calls check, so check may rely on the stream having been played in
// full.
struct GestureCase {
  const char* name;
  // Lays the room out and moves the lesson to the gesture's step.
  std::function<void(RoomEditTutorial&)> setup;
  std::vector<TouchAt> stream;
  // Rows come in pairs around a limit: a gesture that falls short expects the same waiting step
  // again, one that passes expects the step that follows it.
  S after;  // the step right after the stream
  std::function<void(RoomEditTutorial&)> check;
};

// Empty because the runner brings the lesson to the rug gesture before it calls any setup.
void AtRug(RoomEditTutorial&) {}
void AtFlip(RoomEditTutorial& f) {
  // SetStep jumps over the earlier gestures; Reach then waits for the lesson to arrive at the step
  // that accepts the tap.
  f.tut->SetStep(S::REVERSE);
  ASSERT_TRUE(f.Reach(S::REVERSE_WAIT));
}
// The chest pasted and its touch box off, as the lesson has it from the paste on.
void WithPastedChest(RoomEditTutorial& f) {
  Interior* chest = f.PasteChest();
  ASSERT_TRUE(chest);
  chest->node()->Get<engine::physics2d::BoxCollider2D>()->SetEnabled(false);
  // Jumping past the paste step skips what it does on finding the chest, so its two lasting
  // effects, the disabled box and this reference, are made by hand.
  f.tut->m_OrgChest = chest->node();
}
void AtClock(RoomEditTutorial& f) {
  // The chest must be in the room first, as the clock drag ends with the clock standing on it.
  WithPastedChest(f);
  f.tut->SetStep(S::MOVE_CLOCK);
  ASSERT_TRUE(f.Reach(S::MOVE_CLOCK_WAIT));
}
void AtChest(RoomEditTutorial& f) {
  WithPastedChest(f);
  f.tut->SetStep(S::EXPLAIN_MOVE);
  ASSERT_TRUE(f.Reach(S::EXPLAIN_MOVE_WAIT));
}
// The paste's end reported at step 40, which finds the chest.
void AtPaste(RoomEditTutorial& f) {
  // TutorialStart is not run here, so the started flag it would raise is set directly before the
  // hook is called.
  Tut::m_IsStart = true;
  f.tut->SetStep(S::PASTE_MODE_IN);
  // The chest has to exist before the hook is called: without one in the room the same call leaves
  // the lesson at PASTE_MODE_IN.
  ASSERT_TRUE(f.PasteChest());
  Tut::TutorialNextStep();
  ASSERT_TRUE(f.Reach(S::PASTE_MODE_FIN_WAIT));
}

// A refused drag must undo both halves of the swap: the real rug is shown again at its first cell
// and the drag picture is hidden.
void RugStays(RoomEditTutorial& f) {
  Interior* rug = f.Find(Tut::kRugName);
  EXPECT_EQ(CellOf(rug), glm::ivec2(1, 0));
  EXPECT_TRUE(rug->node()->IsOwnActive());
  EXPECT_FALSE(f.tut->m_SealRug->IsOwnActive());
}

const GestureCase kCases[] = {
    {"a rug drag from outside the zone", AtRug, RoomEditTutorial::Drag(0.04f, 0.3f, 0.45f, 0.3f), S::RUG_MOVE_WAIT,
     RugStays},
    {"a rug drag 0.29 to the right snaps back", AtRug, RoomEditTutorial::Drag(0.2f, 0.3f, 0.49f, 0.3f),
     S::RUG_MOVE_WAIT, RugStays},
    {"a rug held half way shows the drag picture half way", AtRug,
     RoomEditTutorial::Drag(0.2f, 0.3f, 0.35f, 0.3f, false), S::RUG_MOVE_WAIT,
     [](RoomEditTutorial& f) {
       // The stream's last argument is false, so the finger is still down here. During the drag
       // the picture stands in for the rug, which is why one is active and the other is not.
       EXPECT_TRUE(f.tut->m_SealRug->IsOwnActive());
       EXPECT_FALSE(f.Find(Tut::kRugName)->node()->IsOwnActive());
       EXPECT_NEAR(f.tut->m_SealRug->LocalPosition().x, -1.125f, 1e-4f);
     }},
    {"a rug drag 0.31 to the right puts the rug at (11, 0)", AtRug, RoomEditTutorial::Drag(0.2f, 0.3f, 0.51f, 0.3f),
     S::RUG_MOVE_WAIT2,
     [](RoomEditTutorial& f) {
       // Ten columns right of the starting cell (1, 0). The same cell is expected on both screen
       // sizes, since the stream is given in fractions of the screen and not in pixels.
       EXPECT_EQ(CellOf(f.Find(Tut::kRugName)), glm::ivec2(11, 0));
       EXPECT_TRUE(f.Find(Tut::kRugName)->node()->IsOwnActive());
       EXPECT_TRUE(f.Traced("tutorial gesture rug"));
     }},
    {"a flip tap released outside the zone", AtFlip, RoomEditTutorial::Tap(0.19f, 0.33f, 0.3f, 0.33f), S::REVERSE_WAIT,
     [](RoomEditTutorial& f) { EXPECT_TRUE(Flipped(f.Find(Tut::kClockName))); }},
    {"a flip tap on the zone's edge", AtFlip, RoomEditTutorial::Tap(0.25f, 0.33f, 0.25f, 0.33f), S::REVERSE_WAIT,
     [](RoomEditTutorial& f) { EXPECT_TRUE(Flipped(f.Find(Tut::kClockName))); }},
    {"a flip tap on the clock turns it the right way", AtFlip, RoomEditTutorial::Tap(0.19f, 0.33f, 0.2f, 0.34f),
     S::REVERSE_WAIT2,
     [](RoomEditTutorial& f) {
       EXPECT_FALSE(Flipped(f.Find(Tut::kClockName)));
       EXPECT_TRUE(f.Traced("tutorial gesture flip"));
     }},
    {"a clock drag 0.26 to the right", AtClock, RoomEditTutorial::Drag(0.19f, 0.33f, 0.45f, 0.33f), S::MOVE_CLOCK_WAIT,
     [](RoomEditTutorial& f) { EXPECT_EQ(CellOf(f.Find(Tut::kClockName)), glm::ivec2(3, 2)); }},
    {"a clock drag onto the chest", AtClock, RoomEditTutorial::Drag(0.19f, 0.33f, 0.51f, 0.33f), S::MOVE_CLOCK_WAIT2,
     [](RoomEditTutorial& f) {
       Interior* clock = f.Find(Tut::kClockName);
       // The chest stands at (16, 0), so row 4 is four rows above its base; the parent check below
       // tells standing on the chest from merely hanging at that cell.
       EXPECT_EQ(CellOf(clock), glm::ivec2(16, 4));
       EXPECT_EQ(clock->m_ParentNode(), f.Find(Tut::kChestName)->node());
       EXPECT_TRUE(f.Traced("tutorial gesture clock"));
     }},
    {"a chest drag 0.09 upwards", AtChest, RoomEditTutorial::Drag(0.5f, 0.28f, 0.5f, 0.37f), S::EXPLAIN_MOVE_WAIT,
     [](RoomEditTutorial& f) { EXPECT_EQ(CellOf(f.Find(Tut::kChestName)), glm::ivec2(16, 0)); }},
    {"a chest drag upwards", AtChest, RoomEditTutorial::Drag(0.5f, 0.28f, 0.5f, 0.39f), S::END_DIALOG,
     [](RoomEditTutorial& f) {
       // The drag of 0.11 lifts the chest from row 0 to row 2, while the 0.09 drag of the row
       // above leaves it at row 0.
       EXPECT_EQ(CellOf(f.Find(Tut::kChestName)), glm::ivec2(16, 2));
       EXPECT_TRUE(f.Traced("tutorial gesture chest"));
     }},
    {"a paste tap beside the zone", AtPaste, RoomEditTutorial::Tap(0.56f, 0.28f, 0.56f, 0.28f),
     S::PASTE_MODE_FIN_WAIT, [](RoomEditTutorial& f) { EXPECT_TRUE(f.editor->pasted.empty()); }},
    {"a paste tap on the pasted chest", AtPaste, RoomEditTutorial::Tap(0.55f, 0.35f, 0.55f, 0.35f),
     S::PASTE_MODE_FIN_WAIT2,
     [](RoomEditTutorial& f) {
       // Fatal, because the next line indexes the first element.
       ASSERT_EQ(f.editor->pasted.size(), 1u);
       EXPECT_EQ(f.editor->pasted[0], f.Find(Tut::kChestName));
       EXPECT_TRUE(f.Traced("tutorial gesture paste"));
     }},
};

// Boots the home once for the given size and plays all rows on it. Rows move furniture and leave
// windows or an editor behind, so each starts by entering the room afresh and ends with a cleanup
// that the next one depends on.
void RunGestureTable(RoomEditTutorial& f, int w, int h) {
  f.GoHomeInNo101(w, h);
  for (const GestureCase& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(w) + "x" + std::to_string(h));
    // Traced looks for text in the trace, so a gesture line left by an earlier row would satisfy a
    // later check.
    f.trace.clear();
    f.EnterNo101();
    f.ToRugGesture();
    c.setup(f);
    f.Stream(c.stream);
    // Compared as names so that a failure prints the step's name rather than a number.
    EXPECT_EQ(engine::EnumName(f.tut->m_eStep), engine::EnumName(c.after));
    c.check(f);
    // Lift a finger a held case left down, close what the lesson opened and let its
    // timelines end where they change nothing.
    engine::input::Touches::InjectRelease(0, RoomEditTutorial::Pixels(0.99f, 0.99f));
    // Stops the lesson before the frames run, so it cannot open another window while the open ones
    // are being answered below. A window that cannot be answered ends the table instead of looping
    // forever.
    f.tut->SetStep(S::NONE);
    f.RunFrames(40);
    while (scr_10_00_TutorialLinks::FindMessageWindow()) ASSERT_TRUE(f.AnswerOpenWindow());
    if (f.editor) engine::Destroy(f.editor->node());
    f.editor = nullptr;
    // Static, so it would carry over into the next row.
    Tut::m_IsStart = false;
  }
}

TEST_F(RoomEditTutorial, GesturesOnAWideScreen) { RunGestureTable(*this, 1280, 720); }
TEST_F(RoomEditTutorial, GesturesOnA4By3Screen) { RunGestureTable(*this, 2048, 1536); }

TEST_F(RoomEditTutorial, WithoutTheLessonObjectTheHooksDoNothing) {
  GoHomeInNo101();
  // The frame after Destroy lets the removal take effect before the hooks are called.
  engine::Destroy(tut->node());
  RunFrames(1);
  Tut::TutorialStart();
  EXPECT_FALSE(Tut::m_IsStart);
  Tut::m_IsStart = true;  // as if a lesson had run and its object gone
  Tut::TutorialNextStep();
  Tut::TutorialWaitCancel();
  RunFrames(2);
  EXPECT_FALSE(Traced("tutorial step"));
}

TEST_F(RoomEditTutorial, AStaleQuestionModePassesTheIconStepAtOnce) {
  GoHomeInNo101();
  Editor::m_eNowMode = Editor::eMODE_LIST::QUESTION;  // left by an earlier question editor
  Tut::TutorialStart();
  EXPECT_TRUE(Tut::m_IsStart);
  // The mode is set before the start, so the icon step finds it already in place: step 4 is still
  // traced, yet no scene request follows and the lesson reaches ROOM_EDIT_WAIT.
  ASSERT_TRUE(RunUntil([this] { return tut->m_eStep == S::ROOM_EDIT_WAIT; }, 300));
  EXPECT_TRUE(Traced("tutorial step 4 START_BUTTON_TAP_WAIT2"));
  EXPECT_FALSE(Traced("scene request scn_01_02_RoomEdit"));
}

TEST_F(RoomEditTutorial, EveryFrameOfAnInputWaitClosesTheEditorsClicks) {
  GoHomeInNo101();
  MakeEditor();
  tut->SetInputWait(0.5f);
  int closed = 0, frames = 0;
  // Clicks are reopened before each frame, so a closed state afterwards must come from that frame.
  // The cap of 60 ends the loop if the wait does not, and the count above 10 keeps the equality
  // from passing on an almost empty run.
  while (tut->m_IsWaitInput && frames < 60) {
    editor->m_IsClickEnable = true;
    RunFrames(1);
    ++frames;
    if (!editor->m_IsClickEnable) ++closed;
  }
  EXPECT_GT(frames, 10);
  // The frame that ends the wait closes them too.
  EXPECT_EQ(closed, frames);
  editor->m_IsClickEnable = true;
  RunFrames(1);
  EXPECT_TRUE(editor->m_IsClickEnable);
}

TEST_F(RoomEditTutorial, ThePasteStepWaitsForTheChestAndGoesOnOncePasted) {
  GoHomeInNo101();
  MakeEditor();
  Tut::m_IsStart = true;
  tut->SetStep(S::PUT_WAIT);
  Tut::TutorialNextStep();  // Put
  ASSERT_TRUE(Reach(S::PASTE_MODE_IN));
  RunFrames(30);
  EXPECT_EQ(tut->m_eStep, S::PASTE_MODE_IN);
  // The hook alone is not enough to advance: it also needs the chest, so this call is absorbed and
  // the step must hold for another 30 frames.
  Tut::TutorialNextStep();  // a paste's end with no chest in the room
  RunFrames(30);
  EXPECT_EQ(tut->m_eStep, S::PASTE_MODE_IN);
  Interior* chest = PasteChest();
  ASSERT_TRUE(chest);
  editor->m_IsClickEnable = true;
  Tut::TutorialNextStep();  // its paste ends
  // No frame runs between the hook and these checks, so closing the clicks, disabling the box and
  // storing the chest must happen inside the call itself.
  EXPECT_FALSE(editor->m_IsClickEnable);
  EXPECT_FALSE(chest->node()->Get<engine::physics2d::BoxCollider2D>()->enabled());
  EXPECT_EQ(tut->m_OrgChest.Get(), chest->node());
  ASSERT_TRUE(Reach(S::PASTE_MODE_FIN_WAIT));
}

TEST_F(RoomEditTutorial, TheEndMarksTheLessonDoneAndGivesTheRoomBack) {
  GoHomeInNo101();
  MakeEditor();
  // Cleared first, so that the true read after the end can only have been written by the lesson.
  G()._order_SetQuestionTutorial(false);
  Tut::m_IsStart = true;
  tut->SetStep(S::HINT);
  RunFrames(2);
  for (Interior* c : Room()->node()->FindAllInSubtree<Interior>(true)) {
    EXPECT_FALSE(c->node()->Get<engine::physics2d::BoxCollider2D>()->enabled()) << c->m_ItrSealObjName;
  }
  ASSERT_TRUE(AnswerOpenWindow());
  ASSERT_TRUE(Reach(S::RUG_MOVE_WAIT));
  // Skips the gestures between; the touch boxes switched off at the hint must still come back on
  // at the end.
  tut->SetStep(S::END_DIALOG);
  ASSERT_TRUE(RunUntil([this] { return tut->m_eStep == S::END_WAIT; }, 300));
  EXPECT_FALSE(Tut::m_IsStart);
  EXPECT_TRUE(G()._order_GetQuestionTutorial());
  EXPECT_TRUE(editor->m_IsClickEnable);
  for (Interior* c : Room()->node()->FindAllInSubtree<Interior>(true)) {
    EXPECT_TRUE(c->node()->Get<engine::physics2d::BoxCollider2D>()->enabled()) << c->m_ItrSealObjName;
  }
  EXPECT_TRUE(Traced("tutorial end"));
  ASSERT_TRUE(AnswerOpenWindow());  // message 190
}

// Gives null when the lesson has no seal-delete object or no child of that name, which the
// caller's assertion then reports.
engine::timeline::Director* SealDelTimeline(Tut* t, const char* name) {
  engine::Node* n = t->m_SelaDel ? t->m_SelaDel->FindDescendant(name) : nullptr;
  return n ? n->Get<engine::timeline::Director>() : nullptr;
}

// The home scene's lesson object with its own template, started by the menu bar when the
// editor first opens on a solved room.
TEST_F(RoomEditTutorial, TheSealDeleteLessonPlaysInThenOutOnceItsMessageCloses) {
  GoHomeInNo101();
  // 47 & ~8 is 39: bit 8 is cleared and the other set bits stay. The lesson must set bit 8 again,
  // which is checked once its message is open.
  G()._order_SetFirstPlayFlag(47 & ~8);
  auto* menu = scr_10_01_MenuIconController::refacc.Get();
  ASSERT_TRUE(menu);
  menu->_OnClick_RoomEdit();
  scr_10_00_MessageWindowBaseCtrl* w = nullptr;
  // The lambda stores the window as it tests for it, so w holds the one that ended the wait.
  ASSERT_TRUE(RunUntil([&] { return (w = scr_10_00_TutorialLinks::FindMessageWindow()) != nullptr; }, 600));
  EXPECT_EQ(w->m_AtachText_Comment->GetText(), LangugeResourceManager::GetCommonMessage(
                                                   static_cast<LanguageCommonData::eMSG_LIST>(191)));
  EXPECT_EQ(G()._order_GetFirstPlayFlag() & 8, 8);
  engine::timeline::Director* in = SealDelTimeline(tut, Tut::kSealDelIn);
  engine::timeline::Director* out = SealDelTimeline(tut, Tut::kSealDelOut);
  ASSERT_TRUE(in && out);
  EXPECT_TRUE(in->IsPlaying());
  EXPECT_FALSE(out->IsPlaying());
  ASSERT_TRUE(AnswerOpenWindow());
  // Answering the window may run enough frames for the timeline to finish, so a time above zero
  // counts as having played.
  EXPECT_TRUE(out->IsPlaying() || out->Time() > 0.0);
}

}  // namespace
