// The lesson's tables: which timeline pair a step plays, the steps that move on before
// playing, what a step does each frame, and what the end of an IN timeline, of an OUT
// timeline and the close of a lesson dialog do at the step of that moment.
#include "data/scr_GameDataInfo.h"
#include "home/HomeTrace.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"
#include "system/scr_10_00_TutorialLinks.h"

using Tut = scr_01_04_RoomEditTutorial;
using S = Tut::eSTEP_LIST;
using Editor = scr_01_02_RoomEditController;
using Win = scr_10_00_MessageWindowBaseCtrl;

namespace {
// Lesson messages (POPUP_MODIFY_TUTORIAL_MES01..08).
constexpr int kMesHint = 182, kMesSeal = 183, kMesReverse = 187, kMesPut = 188, kMesMove = 189;
}  // namespace

// A step and its waits share one pair, so either name reaches the same timelines: Play(HINT, true)
// in ActionTable and Play(HINT_WAIT, false) in DialogTable both resolve to 2. MOVE_CLOCK_WAIT uses
// 22, the pair opened after the put dialog, and EXPLAIN_MOVE_WAIT uses 24, the one opened after
// the move dialog. A step handed to Play needs its row here.
const std::vector<Tut::PairRow>& Tut::PairTable() {
  static const std::vector<PairRow> t{
      {S::START_BUTTON_TAP, 0},  {S::START_BUTTON_TAP_WAIT, 0}, {S::START_BUTTON_TAP_WAIT2, 0},
      {S::HINT, 2},              {S::HINT_WAIT, 2},
      {S::RUG_MOVE, 4},          {S::RUG_MOVE_WAIT, 4},
      {S::SEL_SHEET, 6},         {S::SEL_SHEET_WAIT, 6},
      {S::SEL_CHEST, 8},         {S::SEL_CHEST_WAIT, 8},
      {S::EXPLAIN_PIG, 10},      {S::EXPLAIN_PIG_WAIT, 10},
      {S::CREATE, 12},           {S::CREATE_WAIT, 12},
      {S::POPUP, 14},            {S::POPUP_WAIT, 14},
      {S::PUT, 16},              {S::PUT_WAIT, 16},
      {S::EXPLAIN_REVERSE, 18},  {S::EXPLAIN_REVERSE_WAIT, 18},
      {S::REVERSE, 20},          {S::REVERSE_WAIT, 20},
      {S::PUT_DIALOG, 22},       {S::PUT_DIALOG_WAIT, 22},        {S::MOVE_CLOCK_WAIT, 22}, {S::MOVE_CLOCK_WAIT2, 22},
      {S::MOVE_DIALOG, 24},      {S::MOVE_DIALOG_WAIT, 24},       {S::EXPLAIN_MOVE_WAIT, 24},
      {S::END, 26},              {S::END_WAIT, 26},
      {S::PASTE_MODE_IN, 28},    {S::PASTE_MODE_FIN_WAIT, 28},
  };
  return t;
}

// Takes a WAIT step to its WAIT2 step so that the end of the OUT finds a row: OutEndTable lists
// HINT_WAIT2, not HINT_WAIT. When the hint dialog closes, DialogTable plays the OUT at HINT_WAIT,
// the step becomes HINT_WAIT2, and the OUT's end goes on to RUG_MOVE. POPUP_WAIT, PUT_WAIT and
// EXPLAIN_REVERSE_WAIT need no row, as OutEndTable lists them under their own names.
const std::vector<Tut::AdvanceRow>& Tut::AdvanceTable() {
  static const std::vector<AdvanceRow> t{
      {S::HINT_WAIT, S::HINT_WAIT2, false},           {S::SEL_SHEET_WAIT, S::SEL_SHEET_WAIT2, false},
      {S::SEL_CHEST_WAIT, S::SEL_CHEST_WAIT2, true},  {S::EXPLAIN_PIG_WAIT, S::EXPLAIN_PIG_WAIT2, false},
      {S::CREATE_WAIT, S::CREATE_WAIT2, false},       {S::REVERSE_WAIT, S::REVERSE_WAIT2, false},
  };
  return t;
}

// A row runs for as long as its step is current, so a row that plays a timeline must also change
// the step, or the timeline would start again on the next frame. The gesture rows pass on a fresh
// touch reading instead. A step without a row, such as HINT_IN_WAIT, waits for a timeline's end or
// a dialog's close.
const std::vector<Tut::Row>& Tut::ActionTable() {
  static const std::vector<Row> t{
      {S::START_BUTTON_TAP,
       [](Tut& u) {
         SetMenuClicks(true);
         u.Play(S::START_BUTTON_TAP, true);
         u.m_NowMoveObj = nullptr;
         u.SetStep(S::START_BUTTON_TAP_IN_WAIT);
       }},
      {S::START_BUTTON_TAP_WAIT,
       [](Tut& u) {
         // A mode left QUESTION by an earlier question editor passes at once.
         if (Editor::m_eNowMode != Editor::eMODE_LIST::QUESTION) return;
         // The step changes before the OUT starts, because OutEndTable handles its end under
         // START_BUTTON_TAP_WAIT2.
         u.SetStep(S::START_BUTTON_TAP_WAIT2);
         u.Play(S::START_BUTTON_TAP, false);
       }},
      {S::ROOM_EDIT_WAIT,
       [](Tut& u) {
         // The OUT can end before the room editor exists, so the lesson stays on this step until
         // there is an instance.
         if (!Editor::refacc) return;
         u.SetStep(S::HINT);
         Show(u.m_MaskObj, true);
       }},
      {S::HINT,
       [](Tut& u) {
         if (auto* rug = FindInterior(kRugName, true)) u.m_OrgRug = rug->node();
         // Interior colliders and the hint go off here and come back in END. Another way out of
         // the lesson would have to restore both.
         SetInteriorColliders(false);
         Show(u.m_MaskObj, false);
         SetHintEnabled(false);
         u.Play(S::HINT, true);
         u.SetStep(S::HINT_IN_WAIT);
       }},
      {S::RUG_MOVE,
       [](Tut& u) {
         u.Play(S::RUG_MOVE, true);
         u.m_NowMoveObj = FindInterior(kRugName);
         u.SetStep(S::RUG_MOVE_IN_WAIT);
       }},
      {S::RUG_MOVE_WAIT, [](Tut& u) { u.GestureRug(u.ReadTouch()); }},
      {S::SEAL_DIALOG,
       [](Tut& u) {
         // This lesson has no timeline of its own: the dialog's close, in DialogTable, leads
         // straight to SEL_SHEET.
         u.ShowLessonDialog(kMesSeal, false);
         u.SetStep(S::SEAL_DIALOG_WAIT);
       }},
      {S::SEL_SHEET,
       [](Tut& u) {
         // Editor clicks are shut while the IN plays; the SEL_SHEET_IN_WAIT row of InEndTable
         // opens them again.
         SetEditorClicks(false);
         u.Play(S::SEL_SHEET, true);
         u.m_NowMoveObj = nullptr;
         u.SetStep(S::SEL_SHEET_IN_WAIT);
       }},
      {S::SEL_CHEST,
       [](Tut& u) {
         SetEditorClicks(false);
         u.Play(S::SEL_CHEST, true);
         u.m_NowMoveObj = nullptr;
         // The step entered here has its own row that shuts the clicks again on each frame, so
         // nothing that opens them during the IN has a lasting effect. The IN's end opens them and
         // leaves that step in one go, which stops the row.
         u.SetStep(S::SEL_CHEST_IN_WAIT);
       }},
      {S::SEL_CHEST_IN_WAIT, [](Tut&) { SetEditorClicks(false); }},
      {S::EXPLAIN_PIG,
       [](Tut& u) {
         u.Play(S::EXPLAIN_PIG, true);
         u.SetStep(S::EXPLAIN_PIG_IN_WAIT);
       }},
      {S::CREATE,
       [](Tut& u) {
         SetEditorClicks(false);
         u.Play(S::CREATE, true);
         u.SetStep(S::CREATE_IN_WAIT);
       }},
      {S::POPUP,
       [](Tut& u) {
         u.Play(S::POPUP, true);
         // Raised for the popup; PUT sets the order back to kCanvasOrder.
         u.SetCanvasOrder(kCanvasOrderOverWindows);
         // Until the seal is made (TutorialWaitCancel).
         u.m_IsWait = true;
         u.SetStep(S::POPUP_IN_WAIT);
       }},
      {S::DIALOG_IN_WAIT,
       [](Tut& u) {
         // Waiting for the message window takes two steps: first for it to appear, then for it to
         // go. With the second step alone, the moment before the window opens would pass for a
         // closed one.
         if (scr_10_00_TutorialLinks::FindMessageWindow()) u.SetStep(S::DIALOG_WAIT);
       }},
      {S::DIALOG_WAIT,
       [](Tut& u) {
         if (scr_10_00_TutorialLinks::FindMessageWindow()) return;
         SetEditorClicks(false);
         u.SetStep(S::PUT);
       }},
      {S::PUT,
       [](Tut& u) {
         u.Play(S::PUT, true);
         u.SetCanvasOrder(kCanvasOrder);
         u.m_NowMoveObj = nullptr;
         u.SetStep(S::PUT_IN_WAIT);
       }},
      {S::PASTE_MODE_IN,
       [](Tut& u) {
         // Waits here until the paste's end has found the chest.
         if (!u.m_OrgChest) return;
         u.Play(S::PASTE_MODE_IN, true);
         u.SetInputWait(1.0f);
         // Cleared before the step changes, so GesturePaste starts without a seal kept from
         // earlier.
         u.m_PasteSeal = nullptr;
         u.SetStep(S::PASTE_MODE_FIN_WAIT);
       }},
      {S::PASTE_MODE_FIN_WAIT, [](Tut& u) { u.GesturePaste(u.ReadTouch()); }},
      {S::EXPLAIN_REVERSE,
       [](Tut& u) {
         u.Play(S::EXPLAIN_REVERSE, true);
         u.SetStep(S::EXPLAIN_REVERSE_IN_WAIT);
       }},
      {S::REVERSE,
       [](Tut& u) {
         u.Play(S::REVERSE, true);
         u.m_NowMoveObj = FindInterior(kClockName);
         // The reference was filled when the hint dialog closed. If it is empty the step goes on
         // without touching a collider.
         if (auto* c = u.m_ColClock.Get()) c->SetEnabled(false);
         u.SetStep(S::REVERSE_IN_WAIT);
       }},
      {S::REVERSE_WAIT, [](Tut& u) { u.GestureFlip(u.ReadTouch()); }},
      {S::PUT_DIALOG,
       [](Tut& u) {
         u.ShowLessonDialog(kMesPut, false);
         u.SetStep(S::PUT_DIALOG_WAIT);
       }},
      {S::PUT_DIALOG_TIME_WAIT, [](Tut& u) { u.SetStep(S::MOVE_CLOCK); }},
      {S::MOVE_CLOCK,
       [](Tut& u) {
         u.m_NowMoveObj = FindInterior(kClockName);
         // Just z changes, so the clock keeps its place in x and y. If no clock is found, the step
         // still moves on and the lesson isn't held up here.
         if (engine::Node* n = u.m_NowMoveObj ? u.m_NowMoveObj->node() : nullptr) {
           engine::Vec3 p = n->LocalPosition();
           p.z = -3.0f;
           n->SetLocalPosition(p);
         }
         u.SetStep(S::MOVE_CLOCK_WAIT);
       }},
      {S::MOVE_CLOCK_WAIT, [](Tut& u) { u.GestureClock(u.ReadTouch()); }},
      {S::MOVE_DIALOG,
       [](Tut& u) {
         u.ShowLessonDialog(kMesMove, false);
         u.SetStep(S::MOVE_DIALOG_WAIT);
       }},
      {S::MOVE_DIALOG_TIME_WAIT, [](Tut& u) { u.SetStep(S::EXPLAIN_MOVE); }},
      {S::EXPLAIN_MOVE,
       [](Tut& u) {
         u.m_NowMoveObj = FindInterior(kChestName);
         u.SetStep(S::EXPLAIN_MOVE_WAIT);
       }},
      {S::EXPLAIN_MOVE_WAIT, [](Tut& u) { u.GestureChest(u.ReadTouch()); }},
      {S::END_DIALOG,
       [](Tut& u) {
         u.m_NowMoveObj = nullptr;
         // The end dialog's close drives nothing in these tables, since DialogTable has no row for
         // END or END_WAIT. The step is therefore set to END here, and END's row does the
         // clean-up.
         u.SetStep(S::END);
         u.SetInputWait(0.0f);
         u.ShowEndDialog();
       }},
      {S::END,
       [](Tut& u) {
         SetEditorClicks(true);
         u.Play(S::END, false);
         // Without a game data instance the order is skipped, but the rest of the clean-up still
         // runs.
         if (scr_GameDataInfo* g = scr_GameDataInfo::refacc.Get()) g->_order_SetQuestionTutorial(true);
         // END_WAIT has no row in this table, so the clean-up runs once and doesn't wait for the
         // OUT to finish.
         u.SetStep(S::END_WAIT);
         SetInteriorColliders(true);
         SetHintEnabled(true);
         m_IsStart = false;
         home::TraceLine("tutorial end");
       }},
  };
  return t;
}

// The step at the moment an IN ends picks the row, so the action that started the IN must already
// have entered the matching IN_WAIT step. Input shut for the IN is opened here, just before the
// WAIT step that needs it.
const std::vector<Tut::Row>& Tut::InEndTable() {
  static const std::vector<Row> t{
      {S::START_BUTTON_TAP_IN_WAIT, [](Tut& u) { u.SetStep(S::START_BUTTON_TAP_WAIT); }},
      {S::HINT_IN_WAIT,
       [](Tut& u) {
         u.ShowLessonDialog(kMesHint, true);
         u.SetStep(S::HINT_WAIT);
       }},
      {S::RUG_MOVE_IN_WAIT,
       [](Tut& u) {
         u.SetInputWait(1.5f);
         u.SetStep(S::RUG_MOVE_WAIT);
       }},
      {S::SEL_SHEET_IN_WAIT,
       [](Tut& u) {
         SetEditorClicks(true);
         u.SetStep(S::SEL_SHEET_WAIT);
       }},
      {S::SEL_CHEST_IN_WAIT,
       [](Tut& u) {
         SetEditorClicks(true);
         u.SetStep(S::SEL_CHEST_WAIT);
       }},
      {S::EXPLAIN_PIG_IN_WAIT,
       [](Tut& u) {
         // The close of this window is handled under EXPLAIN_PIG_WAIT, so its result must not
         // arrive before the next line has set that step.
         Win::ShowMessageWindow_QTutorial(engine::BindWeak(&u, &Tut::TutorialDialog_MessageWindowResult));
         u.SetStep(S::EXPLAIN_PIG_WAIT);
       }},
      {S::CREATE_IN_WAIT,
       [](Tut& u) {
         SetEditorClicks(true);
         u.SetStep(S::CREATE_WAIT);
       }},
      {S::POPUP_IN_WAIT,
       [](Tut& u) {
         // Undoes the SetWindowClicks(false) made at the end of CREATE's OUT, so the windows take
         // no clicks until the popup's IN is over.
         SetWindowClicks(true);
         u.SetStep(S::POPUP_WAIT);
       }},
      {S::PUT_IN_WAIT,
       [](Tut& u) {
         SetEditorClicks(true);
         u.SetStep(S::PUT_WAIT);
       }},
      {S::EXPLAIN_REVERSE_IN_WAIT,
       [](Tut& u) {
         u.ShowLessonDialog(kMesReverse, true);
         u.SetStep(S::EXPLAIN_REVERSE_WAIT);
       }},
      {S::REVERSE_IN_WAIT, [](Tut& u) { u.SetStep(S::REVERSE_WAIT); }},
      {S::PUT_DIALOG_IN_WAIT,
       [](Tut& u) {
         // PUT_DIALOG_TIME_WAIT counts no time itself; its action goes straight to MOVE_CLOCK. The
         // length of the pause is set here.
         u.SetInputWait(1.0f);
         u.SetStep(S::PUT_DIALOG_TIME_WAIT);
       }},
      {S::MOVE_DIALOG_IN_WAIT,
       [](Tut& u) {
         u.SetInputWait(1.0f);
         if (auto* c = u.m_ColChest.Get()) c->SetEnabled(false);
         u.SetStep(S::MOVE_DIALOG_TIME_WAIT);
       }},
      {S::EXPLAIN_MOVE_IN_WAIT, [](Tut& u) { u.SetStep(S::EXPLAIN_MOVE_WAIT); }},
      {S::END_WAIT, [](Tut& u) { u.Play(S::END, false); }},
  };
  return t;
}

// Some OUTs can end under either of two steps. PASTE_MODE_FIN_WAIT and PASTE_MODE_FIN_WAIT2 lead
// to the same next step, and so do MOVE_CLOCK_WAIT and MOVE_CLOCK_WAIT2. A change to one row of
// such a pair belongs in the other as well.
const std::vector<Tut::Row>& Tut::OutEndTable() {
  static const std::vector<Row> t{
      {S::START_BUTTON_TAP_WAIT2, [](Tut& u) { u.SetStep(S::ROOM_EDIT_WAIT); }},
      {S::HINT_WAIT2, [](Tut& u) { u.SetStep(S::RUG_MOVE); }},
      {S::RUG_MOVE_WAIT2, [](Tut& u) { u.SetStep(S::SEAL_DIALOG); }},
      {S::SEL_SHEET_WAIT2,
       [](Tut& u) {
         u.SetInputWait(1.0f);
         u.SetStep(S::SEL_CHEST);
       }},
      {S::SEL_CHEST_WAIT2, [](Tut& u) { u.SetStep(S::EXPLAIN_PIG); }},
      {S::EXPLAIN_PIG_WAIT2, [](Tut& u) { u.SetStep(S::CREATE); }},
      {S::CREATE_WAIT2,
       [](Tut& u) {
         // Shut before POPUP starts, since its IN is still to play over the windows.
         SetWindowClicks(false);
         u.SetInputWait(0.5f);
         u.SetStep(S::POPUP);
       }},
      {S::POPUP_WAIT, [](Tut& u) { u.SetStep(S::DIALOG_IN_WAIT); }},
      {S::PUT_WAIT,
       [](Tut& u) {
         // PASTE_MODE_IN then also holds until m_OrgChest is set, so the IN may start later than
         // this wait alone suggests.
         u.SetInputWait(3.0f);
         u.SetStep(S::PASTE_MODE_IN);
       }},
      {S::PASTE_MODE_FIN_WAIT,
       [](Tut& u) {
         u.SetInputWait(0.5f);
         u.SetStep(S::EXPLAIN_REVERSE);
       }},
      {S::PASTE_MODE_FIN_WAIT2,
       [](Tut& u) {
         u.SetInputWait(0.5f);
         u.SetStep(S::EXPLAIN_REVERSE);
       }},
      {S::EXPLAIN_REVERSE_WAIT,
       [](Tut& u) {
         u.SetInputWait(0.5f);
         u.SetStep(S::REVERSE);
       }},
      {S::REVERSE_WAIT2,
       [](Tut& u) {
         if (auto* c = u.m_ColClock.Get()) c->SetEnabled(false);
         u.SetStep(S::PUT_DIALOG);
       }},
      {S::MOVE_CLOCK_WAIT, [](Tut& u) { u.SetStep(S::MOVE_DIALOG); }},
      {S::MOVE_CLOCK_WAIT2, [](Tut& u) { u.SetStep(S::MOVE_DIALOG); }},
      {S::EXPLAIN_MOVE_WAIT, [](Tut& u) { u.SetStep(S::END); }},
  };
  return t;
}

// A dialog's close either plays the OUT of the pair already showing, as for the hint, or starts
// the IN of the next gesture, as for the put and move dialogs. The seal dialog does neither and
// just changes the step.
const std::vector<Tut::Row>& Tut::DialogTable() {
  static const std::vector<Row> t{
      {S::HINT_WAIT,
       [](Tut& u) {
         // Fills the clock references that REVERSE and the end of its OUT use later to switch off
         // the clock's collider.
         LookUp(kClockName, u.m_ColClock, u.m_OrgClock);
         u.SetInputWait(0.5f);
         // No SetStep follows: AdvanceTable supplies the move to HINT_WAIT2.
         u.Play(S::HINT_WAIT, false);
       }},
      {S::SEAL_DIALOG_WAIT,
       [](Tut& u) {
         u.SetInputWait(0.5f);
         u.SetStep(S::SEL_SHEET);
       }},
      {S::EXPLAIN_PIG_WAIT,
       [](Tut& u) {
         u.SetInputWait(0.5f);
         u.Play(S::EXPLAIN_PIG_WAIT, false);
       }},
      {S::EXPLAIN_REVERSE_WAIT,
       [](Tut& u) {
         // Fills the chest references; the end of the move dialog's IN switches off this collider.
         LookUp(kChestName, u.m_ColChest, u.m_OrgChest);
         u.Play(S::EXPLAIN_REVERSE_WAIT, false);
       }},
      {S::PUT_DIALOG_WAIT,
       [](Tut& u) {
         // Here the IN plays after the dialog, not before it. Its end is handled under
         // PUT_DIALOG_IN_WAIT, which the next line sets.
         u.Play(S::PUT_DIALOG_WAIT, true);
         u.SetStep(S::PUT_DIALOG_IN_WAIT);
       }},
      {S::MOVE_DIALOG_WAIT,
       [](Tut& u) {
         u.Play(S::MOVE_DIALOG_WAIT, true);
         u.SetStep(S::MOVE_DIALOG_IN_WAIT);
       }},
  };
  return t;
}
