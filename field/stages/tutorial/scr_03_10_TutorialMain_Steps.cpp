// The guide's step table, one row per step: its per-frame work (steps 1 to 55), its work
// when a dialog closes (D) and when a timeline ends (T). Each entry moves the step on
// itself; a frame entry answers whether it did.
#include <algorithm>

#include "data/SaveDataManager.h"
#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "field/core/scr_03_91_FieldTouchManagerCtrl.h"
#include "field/core/scr_03_92_FieldCharaCtrl.h"
#include "field/interaction/scr_03_00_FieldCmn_UIExMngCtrl.h"
#include "field/interaction/scr_03_95_TUEC_BalloonTreBoxCtrl.h"
#include "field/stages/tutorial/scr_03_10_TutorialMain.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics3d/Collider3D.h"
#include "system/scr_10_00_TutorialLinks.h"

using Main = scr_03_10_TutorialMain;
using Step = Main::eTUTORIAL_LIST;
using TL = Main::eTIMELINE_LIST;
using Region = Main::Region;

namespace {
constexpr engine::Vec3 kSwipeTarget{-1.2f, -3.5f, -15.0f};
// Differs from the walk target on purpose of the test: the squared distance between the two is
// 0.05² + 0.5² = 0.2525, below 0.49, so a character standing on the target already counts as near.
constexpr engine::Vec3 kSwipeNear{-1.15f, -3.5f, -15.5f};
constexpr engine::Vec3 kMovePointNear{3.0f, -2.4f, -11.0f};
constexpr engine::Vec3 kBoxTarget{0.2f, -2.4f, -11.0f};
// Fractions of the band with y going up, so this drag runs from the lower right towards the
// middle. On a 1920x1080 screen it begins within x 1344 to 1728 and y 0 to 216, and must reach x
// 576 to 960 and y 216 to 432.
constexpr Region kWalkFrom{0.7f, 0.9f, 0.0f, 0.2f}, kWalkTo{0.3f, 0.5f, 0.2f, 0.4f};
constexpr Region kBoxFrom{0.7f, 0.9f, 0.2f, 0.4f}, kBoxTo{0.4f, 0.6f, 0.2f, 0.4f};
constexpr Region kSlideFrom{0.7f, 0.9f, 0.8f, 1.0f}, kSlideTo{0.5f, 0.7f, 0.8f, 1.0f};
constexpr int kFirstPlayTutorialNaviBit = 4;  // TUTORIAL_NAVI, 0x10
constexpr float kLaterWait = 0.5f;
}  // namespace

// The table's entries reach the guide's private helpers through this friend.
struct TutorialSteps {
  using M = Main;
  static scr_03_00_FieldCmn_UIExMngCtrl* Carousel(M& m) {
    scr_03_91_FieldManagerCtrl* hub = m.m_pFieldMngCtrl.Get();
    return hub ? hub->m_pUIMngCtrl.Get() : nullptr;
  }
  static bool IsItemPictureShown(M& m) {
    const scr_03_00_FieldCmn_UIExMngCtrl* ui = Carousel(m);
    const engine::Node* pic = ui ? ui->GetItemSeqDrawObj.Get() : nullptr;
    // Tests the whole tree, so a picture under a hidden parent counts as gone.
    return pic && pic->IsActiveInTree();
  }
  static bool IsFieldSequence(M& m) {
    const scr_03_91_FieldManagerCtrl* hub = m.m_pFieldMngCtrl.Get();
    return hub && hub->IsPlaySequence();
  }
  // Moves on when the wait has run out.
  static bool After(M& m, Step next) {
    // Returns true in the one frame in which the step changes. Callers put their one-time work
    // after it, where it cannot repeat.
    if (!m.WaitElapsed()) return false;
    m.SetStep(next);
    return true;
  }
  static void To(M& m, Step next) { m.SetStep(next); }
  // Steps 16 and 17: the received-item picture gone, then a wait.
  static bool ItemGetWait(M& m) {
    if (IsItemPictureShown(m)) return false;
    m.SetWait(kLaterWait);
    To(m, Step::ITEM_GET_TIME_WAIT);
    return true;
  }

  static const std::vector<Main::StepRow>& Table() {
    // Built on the first call and shared afterwards. The lambdas capture nothing, as plain
    // function pointers require, so all state between frames has to live in the guide.
    static const std::vector<Main::StepRow> rows = {
        {Step::START,
         [](M& m) {
           // The order matters: while the back end is busy the wait is not counted, so the initial
           // 1.0 second starts once it is idle.
           if (scr_00_10_BackEndAccessManager::IsExec() || !m.WaitElapsed()) return false;
           m.CameraFollow();
           m.CharMovePause(true);
           M::Show(m.m_MovePoint01, false);
           // The box, the paint and the box picture are closed to taps here, and later steps open
           // them one at a time when the guide reaches them.
           M::SetCollider(m.m_TreBoxCol, false);
           M::SetCollider(m.m_PaintCol, false);
           m.SetTreBoxImageTaps(false);
           m.SetCarouselClick(false);
           To(m, Step::OP_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::OP_WAIT,
         [](M& m) {
           if (IsFieldSequence(m)) return false;
           // The step is set before the window is shown, so the close handler finds the row whose
           // dialog entry belongs to this window. The other dialog steps keep the same order.
           To(m, Step::DIALOG_MOVE);
           m.ShowDialog(272, 273, false);
           // Switches off everything in both lists. The paint and box colliders are enabled singly
           // later, the 3D list returns when the box opens, and both lists return before the last
           // dialog.
           for (auto& c : m.m_ColliderList)
             if (c) c->SetEnabled(false);
           for (auto& c : m.m_Collider3DList)
             if (c) c->SetEnabled(false);
           m.CharMovePause(true);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_MOVE, nullptr,
         [](M& m) {
           m.Play(TL::WALK_SLIDE_ON);
           if (scr_03_92_FieldCharaCtrl* c = m.Chara()) c->SetMoveType(scr_03_92_FieldCharaCtrl::eMOVE_CTRL_LIST::SWIPE);
           m.FieldPause(false);
           To(m, Step::MOVE_SWIPE_INPUT);
         },
         nullptr},
        {Step::MOVE_SWIPE_INPUT,
         [](M& m) {
           // The guide recognises the swipe itself and sends the character to a fixed point, so
           // the walk ends in the same place however the finger moved.
           if (!m.DragFrom(kWalkFrom, kWalkTo)) return false;
           m.SendChar(kSwipeTarget);
           To(m, Step::MOVE_SWIPE_WAIT);
           m.CharMovePause(true);
           m.Play(TL::WALK_SLIDE_OFF);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_SWIPE_WAIT,
         [](M& m) {
           m.CameraStay();
           // The stay request above is repeated on each frame of the walk; the step ends by
           // distance, not by an arrival report.
           if (!m.IsCharNear(kSwipeNear)) return false;
           M::Show(m.m_MaskCol01, false);
           To(m, Step::MOVE_SWIPE_WAIT2);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_SWIPE_WAIT2,
         [](M& m) {
           M::Show(m.m_MaskCol00, false);
           M::Show(m.m_MaskCol03, false);
           m.CameraStay();
           m.SetWait(kLaterWait);
           To(m, Step::MOVE_SWIPE_TIME_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_SWIPE_TIME_WAIT,
         [](M& m) {
           if (!After(m, Step::MOVE_TOUCH_IN_WAIT)) return false;
           // Reached once, after the wait. The move point is shown only now, so it cannot be
           // tapped during the swipe lesson.
           m.FieldPause(false);
           M::Show(m.m_MovePoint01, true);
           m.Play(TL::WALK_TAP_ON);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_TOUCH_IN_WAIT, nullptr, nullptr,
         [](M& m) {
           m.FieldPause(false);
           To(m, Step::MOVE_TOUCH_WAIT);
         }},
        {Step::MOVE_TOUCH_WAIT,
         [](M& m) {
           m.CameraStay();
           const scr_03_92_FieldCharaCtrl* c = m.Chara();
           // Waits for the character to stop reporting that it has arrived, which means that a
           // walk has begun, such as the one the move point's click requests. Without a character
           // the step holds.
           if (!c || c->IsArriveAtPos()) return false;
           m.CameraWaitFollow();
           m.Play(TL::WALK_TAP_OFF);
           M::Show(m.m_MaskCol01, true);
           To(m, Step::MOVE_TOUCH_WAIT2);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_TOUCH_WAIT2,
         [](M& m) {
           // The move point's own target is set in the scene and has to lie within 0.7 of this
           // position for the step to end.
           if (!m.IsCharNear(kMovePointNear)) return false;
           m.CharMovePause(true);
           m.SetWait(kLaterWait);
           To(m, Step::MOVE_TOUCH_TIME_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_TOUCH_TIME_WAIT,
         [](M& m) {
           // Repeated on each frame of the wait, so the paint cannot be tapped before its dialog
           // has been shown.
           M::SetCollider(m.m_PaintCol, false);
           if (!After(m, Step::DIALOG_ICON)) return false;
           M::Show(m.m_MaskCol01, false);
           M::Show(m.m_MovePoint01, false);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_ICON,
         [](M& m) {
           m.FieldPause(true);
           To(m, Step::DIALOG_ICON_IN_WAIT);
           m.ShowDialog(274, 275, false);
           // The paint becomes tappable here, while the field is still paused behind the dialog.
           M::SetCollider(m.m_PaintCol, true);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_ICON_IN_WAIT, nullptr,
         [](M& m) {
           // The step does not change here. Closing the dialog starts the timeline, and the end of
           // that timeline moves the same row on through its other entry.
           m.FieldPause(false);
           m.Play(TL::TAP_PAINT_ON);
         },
         [](M& m) { To(m, Step::DIALOG_ICON_WAIT); }},
        {Step::DIALOG_ICON_WAIT,
         [](M& m) {
           // The paint collider going off, by itself or through a parent, is the sign that the
           // paint was taken.
           if (M::IsColliderOn(m.m_PaintCol)) return false;
           m.Play(TL::TAP_PAINT_OFF);
           To(m, Step::ITEM_PICKUP_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::ITEM_PICKUP_WAIT,
         [](M& m) {
           // Looks at the object's own flag. An empty reference counts as picked up, so a paint
           // that was not found does not hold the step.
           if (m.m_PaintObj && m.m_PaintObj->IsOwnActive()) return false;
           m.SetCarouselClick(false);
           To(m, Step::ITEM_GET_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::ICON_TOUCH_WAIT, ItemGetWait, nullptr, nullptr},
        {Step::ITEM_GET_WAIT, ItemGetWait, nullptr, nullptr},
        {Step::ITEM_GET_TIME_WAIT,
         [](M& m) {
           if (!After(m, Step::MOVE_IN_INPUT)) return false;
           m.CameraStay();
           M::Show(m.m_MaskCol03, true);
           m.FieldPause(false);
           m.SetCarouselClick(false);
           m.Play(TL::WALK_BOX_ON);
           // The box area is hidden for the walk and comes back in MOVE_TIME_WAIT, after the
           // character has reached the box.
           M::Show(m.m_AreaTreBox, false);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_IN_INPUT, nullptr, nullptr, [](M& m) { To(m, Step::MOVE_INPUT); }},
        {Step::MOVE_INPUT,
         [](M& m) {
           // A level drag to the left: both regions span heights 0.2 to 0.4, while x goes from
           // 0.7-0.9 to 0.4-0.6.
           if (!m.DragFrom(kBoxFrom, kBoxTo)) return false;
           m.SendChar(kBoxTarget);
           To(m, Step::MOVE_WAIT);
           m.Play(TL::WALK_BOX_OFF);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_WAIT,
         [](M& m) {
           m.CameraStay();
           // The same constant is the walk's goal and the test point, so the mesh point found for
           // it must lie within 0.7 of it.
           if (!m.IsCharNear(kBoxTarget)) return false;
           m.SetWait(kLaterWait);
           To(m, Step::MOVE_TIME_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::MOVE_TIME_WAIT,
         [](M& m) {
           if (!After(m, Step::ICON_TOUCH_BOX)) return false;
           M::Show(m.m_AreaTreBox, true);
           M::Show(m.m_MaskCol03, false);
           return true;
         },
         nullptr, nullptr},
        {Step::ICON_TOUCH_BOX,
         [](M& m) {
           m.CameraStay();
           To(m, Step::ICON_TOUCH_BOX_IN_WAIT);
           m.Play(TL::TAP_BOX_ON);
           return true;
         },
         nullptr, nullptr},
        {Step::ICON_TOUCH_BOX_IN_WAIT, nullptr, nullptr,
         [](M& m) {
           // The box has been untappable since the first step. It opens to taps once the pointing
           // timeline has finished, so it cannot be opened ahead of the guide.
           M::SetCollider(m.m_TreBoxCol, true);
           To(m, Step::ICON_TOUCH_BOX_WAIT);
         }},
        {Step::ICON_TOUCH_BOX_WAIT,
         [](M& m) {
           m.CameraStay();
           // The sprite fading below full alpha shows that the box was tapped, so the guide needs
           // no callback from the box.
           if (!m.IsTreBoxOpening()) return false;
           m.SetWait(kLaterWait);
           To(m, Step::ICON_TOUCH_BOX_TIME_WAIT);
           m.Play(TL::TAP_BOX_OFF);
           m.FieldPause(true);
           // Held from here until DIALOG_HINT lifts it, so it spans all the dialogs about the open
           // box.
           m.SetTreBoxPauseSeq(true);
           // Brings back the 3D list alone; the 2D list stays off until the last dialog.
           m.SetAllColliders(false, true);
           return true;
         },
         nullptr, nullptr},
        {Step::ICON_TOUCH_BOX_TIME_WAIT,
         [](M& m) {
           if (!After(m, Step::WINDOW_OPEN_WAIT)) return false;
           m.FieldPause(false);
           // The wait that just ran out is below 0, so it has to be set again or the next step
           // would pass on its first frame.
           m.SetWait(kLaterWait);
           m.CameraWaitFollow();
           return true;
         },
         nullptr, nullptr},
        {Step::WINDOW_OPEN_WAIT,
         [](M& m) {
           if (!After(m, Step::DIALOG_SCALE1)) return false;
           m.FieldPause(true);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_SCALE1,
         [](M& m) {
           To(m, Step::DIALOG_SCALE1_WAIT);
           m.ShowDialog(276, 277, false);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_SCALE1_WAIT, nullptr,
         [](M& m) {
           // Set when the dialog closes, so the time spent reading it does not use up the wait.
           m.SetWait(kLaterWait);
           To(m, Step::DIALOG_SCALE1_TIME_WAIT);
         },
         nullptr},
        {Step::DIALOG_SCALE1_TIME_WAIT,
         [](M& m) {
           if (!After(m, Step::DIALOG_SCALE1_WAIT2)) return false;
           // Both timelines are started together, and the first one to end moves
           // DIALOG_SCALE1_WAIT2 on.
           m.Play(TL::SEL_ITEM_ON);
           m.Play(TL::SEL_ITEM_01);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_SCALE1_WAIT2, nullptr, nullptr, [](M& m) { To(m, Step::DIALOG_ITEM_WINDOW1); }},
        {Step::DIALOG_ITEM_WINDOW1,
         [](M& m) {
           To(m, Step::DIALOG_ITEM_WINDOW1_WAIT);
           m.ShowDialog(278, 279, true);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_ITEM_WINDOW1_WAIT, nullptr,
         [](M& m) {
           To(m, Step::DIALOG_ITEM_WINDOW1_WAIT2);
           m.Play(TL::SEL_ITEM_OFF);
           // The board covers the time between the two item window dialogs and is hidden again
           // when the second one closes.
           M::Show(m.m_BlackBoard, true);
         },
         nullptr},
        {Step::DIALOG_ITEM_WINDOW1_WAIT2, nullptr, nullptr, [](M& m) { To(m, Step::DIALOG_ITEM_WINDOW2); }},
        {Step::DIALOG_ITEM_WINDOW2,
         [](M& m) {
           To(m, Step::DIALOG_ITEM_WINDOW2_WAIT);
           m.ShowDialog(278, 280, true);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_ITEM_WINDOW2_WAIT, nullptr,
         [](M& m) {
           M::Show(m.m_BlackBoard, false);
           To(m, Step::ITEM_SLIDE);
           m.Play(TL::SWIPE_ITEM_ON);
         },
         nullptr},
        {Step::ITEM_SLIDE,
         [](M& m) {
           // The field runs again, but clicks and drags on the carousel are shut off, so the swipe
           // is left for the guide to read in ITEM_SLIDE_WAIT.
           m.FieldPause(false);
           m.SetCarouselClick(false);
           m.SetCarouselDrag(false);
           To(m, Step::ITEM_SLIDE_IN_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::ITEM_SLIDE_IN_WAIT, nullptr, nullptr, [](M& m) { To(m, Step::ITEM_SLIDE_WAIT); }},
        {Step::ITEM_SLIDE_WAIT,
         [](M& m) {
           if (!m.DragFrom(kSlideFrom, kSlideTo)) return false;
           // With dragging paused the carousel does not follow the finger, so the guide moves the
           // icons itself once it has seen the swipe.
           if (scr_03_00_FieldCmn_UIExMngCtrl* ui = Carousel(m)) ui->CallOnClickIcon_ForceDrawIcons(1);
           To(m, Step::ITEM_SLIDE_ANIM_WAIT);
           return true;
         },
         nullptr, nullptr},
        {Step::ITEM_SLIDE_ANIM_WAIT,
         [](M& m) {
           const scr_03_00_FieldCmn_UIExMngCtrl* ui = Carousel(m);
           // Needs both the selection at paint index 0 and the icons at rest, so the closing
           // timeline does not start during the slide. A missing carousel holds the step.
           if (!ui || ui->GetSelPaintIdx_StoreObject() != 0 || ui->IsIconMove()) return false;
           To(m, Step::ITEM_SLIDE_WAIT2);
           m.Play(TL::SWIPE_ITEM_OFF);
           m.SetCarouselClick(false);
           return true;
         },
         nullptr, nullptr},
        {Step::ITEM_SLIDE_WAIT2, nullptr, nullptr,
         [](M& m) {
           m.SetWait(kLaterWait);
           To(m, Step::DIALOG_SCALE2);
         }},
        {Step::DIALOG_SCALE2,
         [](M& m) {
           // The wait was set when SWIPE_ITEM_OFF ended, so the dialog comes half a second after
           // that timeline.
           if (!After(m, Step::DIALOG_SCALE2_WAIT)) return false;
           m.FieldPause(true);
           m.ShowDialog(276, 281, false);
           // First point since the guide began at which the box picture takes taps; the coming
           // steps ask for the paint to be used on it.
           m.SetTreBoxImageTaps(true);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_SCALE2_WAIT, nullptr,
         [](M& m) {
           m.SetWait(kLaterWait);
           To(m, Step::ROCK_TOUCH);
         },
         nullptr},
        {Step::ROCK_TOUCH,
         [](M& m) {
           if (!After(m, Step::ROCK_TOUCH_IN_WAIT)) return false;
           m.Play(TL::USE_PAINT_ON);
           return true;
         },
         nullptr, nullptr},
        {Step::ROCK_TOUCH_IN_WAIT, nullptr, nullptr,
         [](M& m) {
           // The field is released when the pointing timeline has finished, not when it starts.
           m.FieldPause(false);
           To(m, Step::ROCK_TOUCH_WAIT);
         }},
        {Step::ROCK_TOUCH_WAIT,
         [](M& m) {
           // Hidden until the paint is on the box, so the active-only lookup runs again.
           if (!m.m_TreBoxPaint) m.m_TreBoxPaint = engine::FindActiveByName(M::kTreBoxPaintName);
           // An empty reference and a hidden object both mean that the paint is not on the box
           // yet, so the lookup above repeats until it finds one.
           if (!m.m_TreBoxPaint || !m.m_TreBoxPaint->IsOwnActive()) return false;
           To(m, Step::DIALOG_HINT);
           m.Play(TL::USE_PAINT_OFF);
           // Set here for DIALOG_HINT, which starts counting once the paint sequence has stopped.
           m.SetWait(kLaterWait);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_HINT,
         [](M& m) {
           // While the sequence plays, the second test is skipped and the countdown stands still,
           // so the half second begins after the sequence and not beside it.
           if (m.IsTreBoxPaintSeqPlaying() || !m.WaitElapsed()) return false;
           m.FieldPause(true);
           To(m, Step::DIALOG_HINT_WAIT);
           m.ShowDialog(181, 282, false);
           m.SetTreBoxPauseSeq(false);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_HINT_WAIT, nullptr, [](M& m) { To(m, Step::CLOSE_DISP); }, nullptr},
        {Step::CLOSE_DISP,
         [](M& m) {
           To(m, Step::CLOSE_DISP_IN_WAIT);
           m.Play(TL::TAP_FIELD_ON);
           return true;
         },
         nullptr, nullptr},
        {Step::CLOSE_DISP_WAIT,
         [](M& m) {
           const scr_03_95_TUEC_BalloonTreBoxCtrl* box = m.m_TreBoxCtrl.Get();
           // Waits for the box balloon to be closed, judged by its own flag. A missing balloon
           // counts as closed.
           if (box && box->node() && box->node()->IsOwnActive()) return false;
           m.FieldPause(true);
           m.CharMovePause(true);
           To(m, Step::CLOSE_DISP_WAIT2);
           m.Play(TL::TAP_FIELD_OFF);
           return true;
         },
         nullptr, nullptr},
        {Step::CLOSE_DISP_IN_WAIT, nullptr, nullptr,
         [](M& m) {
           m.FieldPause(false);
           To(m, Step::CLOSE_DISP_WAIT);
         }},
        {Step::CLOSE_DISP_WAIT2, nullptr, nullptr, [](M& m) { To(m, Step::DIALOG_LAST); }},
        {Step::DIALOG_LAST,
         [](M& m) {
           // Gives back what the guide took: both collider lists, then the carousel's drag and
           // click. The field itself stays paused until the dialog is closed.
           m.SetAllColliders(true, true);
           m.FieldPause(true);
           m.SetCarouselDrag(true);
           m.SetCarouselClick(true);
           To(m, Step::DIALOG_LAST_WAIT);
           m.ShowTitleDialog(283);
           return true;
         },
         nullptr, nullptr},
        {Step::DIALOG_LAST_WAIT, nullptr,
         [](M& m) {
           m.FieldPause(false);
           m.SetCarouselClick(true);
           m.CharMovePause(false);
           // The bit must be set before the save below, or the saved data would still ask for the
           // guide at the next start.
           scr_10_00_TutorialLinks::SetFirstPlayBit(kFirstPlayTutorialNaviBit);
           // No further step is set. The guide rests in DIALOG_LAST_WAIT, which has no frame
           // entry, so nothing more happens by itself.
           SaveDataManager::Save();
         },
         nullptr},
    };
    return rows;
  }
};

const std::vector<Main::StepRow>& Main::StepTable() { return TutorialSteps::Table(); }

const Main::StepRow* Main::RowOf(Step step) {
  const auto& rows = StepTable();
  // A linear search by step. A step without a row gives null, which the callers treat as nothing
  // to do; the pointer stays valid because the table is never changed after it is built.
  auto it = std::find_if(rows.begin(), rows.end(), [step](const StepRow& r) { return r.step == step; });
  return it == rows.end() ? nullptr : &*it;
}

void Main::OnFrame() {
  // Polled before the step's work so that DragFrom sees this frame's touch. It also runs before
  // the guide starts and after it ends.
  m_TouchManager->CallUpdate();
  const int s = static_cast<int>(m_eNowStep);
  if (s < static_cast<int>(Step::START) || s > static_cast<int>(Step::DIALOG_LAST)) return;
  // One row runs per frame and its answer is not used. A step set here gets its own frame entry on
  // the next frame, so a chain of short steps takes a frame for each.
  if (const StepRow* row = RowOf(m_eNowStep); row && row->frame) row->frame(*this);
}
