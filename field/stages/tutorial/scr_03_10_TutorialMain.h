#pragma once
// The tutorial stage's guide. The hub starts it at the end of the stage's opening fade-in;
// from then on its per-frame step (its own touch tracker polled first) and its two
// handlers (dialog closed, timeline ended) move m_eNowStep forward through the table in
// scr_03_10_TutorialMain_Steps.cpp, never back. A finished guide (StartTutorial(false))
// lays the stage out as after the guidance and does nothing more.
//   scr_03_10_TutorialMain.cpp        start, lookups, StartTutorial, timelines, dialogs, hooks
//   scr_03_10_TutorialMain_Steps.cpp  the step table and the per-frame update
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Node.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
namespace timeline {
class Director;
}
namespace physics2d {
class Collider2D;
}
namespace physics3d {
class Collider3D;
}
namespace ui {
class Image;
}
}  // namespace engine
class zorvPlayableDirector;
class scr_03_00_FieldCmn_TreBoxMngCtrl;
class scr_03_00_FieldCmn_UIExSwipeCtrl;
class scr_03_91_FieldManagerCtrl;
class scr_03_91_FieldTouchManagerCtrl;
class scr_03_92_FieldCharaCtrl;
class scr_03_93_FieldCameraCtrl;
class scr_03_95_TUEC_BalloonTreBoxCtrl;

class scr_03_10_TutorialMain : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eTUTORIAL_LIST, NONE = 0, START = 1, OP_WAIT = 2, DIALOG_MOVE = 3, MOVE_SWIPE_INPUT = 4,
                     MOVE_SWIPE_WAIT = 5, MOVE_SWIPE_WAIT2 = 6, MOVE_SWIPE_TIME_WAIT = 7, MOVE_TOUCH_IN_WAIT = 8,
                     MOVE_TOUCH_WAIT = 9, MOVE_TOUCH_WAIT2 = 10, MOVE_TOUCH_TIME_WAIT = 11, DIALOG_ICON = 12,
                     DIALOG_ICON_IN_WAIT = 13, DIALOG_ICON_WAIT = 14, ITEM_PICKUP_WAIT = 15, ICON_TOUCH_WAIT = 16,
                     ITEM_GET_WAIT = 17, ITEM_GET_TIME_WAIT = 18, MOVE_IN_INPUT = 19, MOVE_INPUT = 20,
                     MOVE_WAIT = 21, MOVE_TIME_WAIT = 22, ICON_TOUCH_BOX = 23, ICON_TOUCH_BOX_IN_WAIT = 24,
                     ICON_TOUCH_BOX_IN_TIME_WAIT = 25, ICON_TOUCH_BOX_WAIT = 26, ICON_TOUCH_BOX_TIME_WAIT = 27,
                     ICON_TOUCH_BOX_WAIT2 = 28, WINDOW_OPEN_WAIT = 29, DIALOG_SCALE1 = 30, DIALOG_SCALE1_WAIT = 31,
                     DIALOG_SCALE1_TIME_WAIT = 32, DIALOG_SCALE1_WAIT2 = 33, DIALOG_ITEM_WINDOW1 = 34,
                     DIALOG_ITEM_WINDOW1_WAIT = 35, DIALOG_ITEM_WINDOW1_WAIT2 = 36, DIALOG_ITEM_WINDOW2 = 37,
                     DIALOG_ITEM_WINDOW2_WAIT = 38, ITEM_SLIDE = 39, ITEM_SLIDE_IN_WAIT = 40, ITEM_SLIDE_WAIT = 41,
                     ITEM_SLIDE_ANIM_WAIT = 42, ITEM_SLIDE_WAIT2 = 43, DIALOG_SCALE2 = 44, DIALOG_SCALE2_WAIT = 45,
                     ROCK_TOUCH = 46, ROCK_TOUCH_IN_WAIT = 47, ROCK_TOUCH_WAIT = 48, DIALOG_HINT = 49,
                     DIALOG_HINT_WAIT = 50, CLOSE_DISP = 51, CLOSE_DISP_WAIT = 52, CLOSE_DISP_IN_WAIT = 53,
                     CLOSE_DISP_WAIT2 = 54, DIALOG_LAST = 55, DIALOG_LAST_WAIT = 56, END = 57)
  ENGINE_NESTED_ENUM(eTIMELINE_LIST, WALK_SLIDE_ON = 0, WALK_SLIDE_OFF = 1, WALK_TAP_ON = 2, WALK_TAP_OFF = 3,
                     TAP_PAINT_ON = 4, TAP_PAINT_OFF = 5, GET_PAINT_ON = 6, WALK_BOX_ON = 7, WALK_BOX_OFF = 8,
                     TAP_BOX_ON = 9, TAP_BOX_OFF = 10, SEL_ITEM_ON = 11, SEL_ITEM_01 = 12, SEL_ITEM_OFF = 13,
                     SWIPE_ITEM_ON = 14, SWIPE_ITEM_OFF = 15, USE_PAINT_ON = 16, USE_PAINT_OFF = 17,
                     TAP_FIELD_ON = 18, TAP_FIELD_OFF = 19, nMAX = 20)
  static constexpr int kTimelineCount = static_cast<int>(eTIMELINE_LIST::nMAX);
  // "Near" a point: squared distance below this.
  static constexpr float kNearSqr = 0.49f;
  static constexpr float kCameraLocalYGuide = 2.4f;
  static constexpr float kCameraLocalYRestart = -1.4f;
  // The names looked up when the guide starts (active objects only).
  static constexpr const char* kPaintObjName = "spr_03_10_Obj_Paints_01";
  static constexpr const char* kTreBoxPaintName = "spr_03_00_Que_Tre_Key_Pnt_a_SN";
  static constexpr const char* kTreBoxPaintSeqName = "seq_03_00_Que_Tre_Paint_a";
  static constexpr const char* kMask00Name = "MaskObj3D_00";
  static constexpr const char* kMask03Name = "MaskObj3D_03";
  static constexpr const char* kEventObjName = "CSOC_Event";

  // A region of the centred 16:9 band, as fractions (0 at its left and bottom edges).
  struct Region {
    float x0, x1, y0, y1;
    // Strictly inside.
    bool Contains(engine::Vec2 f) const { return f.x > x0 && f.x < x1 && f.y > y0 && f.y < y1; }
  };
  // Screen pixels (origin bottom left) to fractions of the band centred on a screen of
  // that size: the band is h*16/9 wide when that is less than w, else w*9/16 high.
  static engine::Vec2 ToBand(engine::Vec2 pixels, engine::Vec2 screen);

  scr_03_10_TutorialMain();
  ~scr_03_10_TutorialMain() override;

  // isNavi: the guide runs (bit TUTORIAL_NAVI still clear); false lays the finished
  // stage out.
  void StartTutorial(bool isNavi);
  // Plays the kind's director through a wrapper that reports its end to the handler; a
  // missing director plays nothing.
  void Play(eTIMELINE_LIST eKind);
  // Every dialog's result: moves on when the step waits for a dialog.
  void TutorialDialog_MessageWindowResult(scr_10_00_MessageWindowBaseCtrl* win,
                                          scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID result);
  // Every timeline's end: moves on when the step waits for a timeline; always releases
  // the wrapper.
  void PlayEndEventFunc(zorvPlayableDirector* wrapper);
  // Camera hooks kept for the scene's use: stay at local y 2.4, follow the character.
  void test();
  void test2();

  // --- set in the scene ---
  std::vector<engine::Ref<engine::timeline::Director>> m_TimeLineList;
  std::vector<engine::Ref<engine::physics2d::Collider2D>> m_ColliderList;
  std::vector<engine::Ref<engine::physics3d::Collider3D>> m_Collider3DList;
  engine::Ref<engine::Node> m_RestartPos;
  engine::Ref<engine::Node> m_MiniPaintObj;
  engine::Ref<engine::physics2d::Collider2D> m_PaintCol;
  engine::Ref<scr_03_95_TUEC_BalloonTreBoxCtrl> m_TreBoxCtrl;
  engine::Ref<engine::physics2d::Collider2D> m_TreBoxCol;
  engine::Ref<engine::ui::Image> m_TreBoxImage;
  engine::Ref<engine::Node> m_MaskCol01;
  engine::Ref<engine::Node> m_MovePoint01;
  engine::Ref<engine::Node> m_AreaTreBox;
  engine::Ref<engine::Node> m_BlackBoard;
  // The treasure-box manager of the tutorial's own scene (no box scene is loaded here).
  engine::Ref<scr_03_00_FieldCmn_TreBoxMngCtrl> m_TreBoxMngCtrl;

  // --- found when the component starts ---
  engine::Ref<engine::Node> m_PaintObj;
  engine::Ref<engine::Node> m_TreBoxPaint;
  engine::Ref<engine::Node> m_TreBoxPaintSeq;
  engine::Ref<engine::Node> m_MaskCol00;
  engine::Ref<engine::Node> m_MaskCol03;
  engine::Ref<scr_03_93_FieldCameraCtrl> m_pCameraCtrl;
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<scr_03_00_FieldCmn_UIExSwipeCtrl> m_pSwipeCtrl;

  // --- run-time state ---
  eTUTORIAL_LIST m_eNowStep = eTUTORIAL_LIST::NONE;
  std::shared_ptr<scr_03_91_FieldTouchManagerCtrl> m_TouchManager;
  float m_WaitTime = 1.0f;

  // One row of the step table: what the step does each frame (true: it has moved on),
  // when a dialog closes and when a timeline ends. Empty entries mean "nothing then".
  struct StepRow {
    eTUTORIAL_LIST step;
    bool (*frame)(scr_03_10_TutorialMain&);
    void (*dialog)(scr_03_10_TutorialMain&);
    void (*timeline)(scr_03_10_TutorialMain&);
  };
  // The table, in step order; steps 25, 28 and END have no row.
  static const std::vector<StepRow>& StepTable();

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  static const StepRow* RowOf(eTUTORIAL_LIST step);
  void SetStep(eTUTORIAL_LIST step);
  // Counts the wait down by the frame time; true in the frame it falls below 0.
  bool WaitElapsed();
  void SetWait(float seconds) { m_WaitTime = seconds; }
  // The tracker is in MOVED with its begin and current positions in the regions.
  bool DragFrom(const Region& from, const Region& to) const;
  bool IsCharNear(engine::Vec3 p) const;
  // A SEQUENCE move with navigation to the walk-mesh point of p.
  void SendChar(engine::Vec3 p);
  void ShowDialog(int titleId, int textId, bool transparent);
  // An OK-only window with the message as its title, on the standard backdrop.
  void ShowTitleDialog(int textId);
  void SetCameraLocalY(float y);
  void CameraStay();
  void CameraFollow();
  void CameraWaitFollow();
  void FieldPause(bool pause);
  void CharMovePause(bool pause);
  void SetCarouselClick(bool on);
  void SetCarouselDrag(bool on);
  void SetAllColliders(bool on2d, bool on3d);
  static void Show(const engine::Ref<engine::Node>& n, bool on);
  static void SetCollider(const engine::Ref<engine::physics2d::Collider2D>& c, bool on);
  static bool IsColliderOn(const engine::Ref<engine::physics2d::Collider2D>& c);
  // The first sprite below the box collider's object has dropped below full alpha.
  bool IsTreBoxOpening() const;
  bool IsTreBoxPaintSeqPlaying() const;
  void SetTreBoxPauseSeq(bool pause);
  void SetTreBoxImageTaps(bool on);
  void LookUpNamed();
  // The field hub's character, or none.
  scr_03_92_FieldCharaCtrl* Chara() const;

  friend struct TutorialSteps;
};
