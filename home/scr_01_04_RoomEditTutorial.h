#pragma once
// The room editor's lessons, found by type in the home's scenes. The No101 lesson leads the
// player through the question editor with pointing timelines, lesson dialogs and guided
// drags; it moves only forward, from its per-frame step (own touch reader first), from
// timeline ends, dialog answers and the editor's reports, each looked up in a table:
//   scr_01_04_RoomEditTutorial.cpp          statics, start, timelines, dialogs, lookups
//   scr_01_04_RoomEditTutorial_Steps.cpp    the step tables
//   scr_01_04_RoomEditTutorial_Frame.cpp    the per-frame work and the gestures
// The same component plays the short seal-delete lesson the menu bar starts.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Enum.h"
#include "platform/core/Object.h"
#include "platform/math/Vec.h"
#include "platform/scene/TemplateRef.h"
#include "system/scr_10_00_MessageWindowBaseCtrl.h"

namespace engine {
class Node;
namespace timeline {
class Director;
}
namespace physics2d {
class BoxCollider2D;
}
namespace ui {
class Canvas;
}
}  // namespace engine
class scr_01_01_RoomInteriorCtrl;
class scr_01_01_RoomBaseCtrl;
class scr_01_02_QuestionData;
class scr_03_91_FieldTouchManagerCtrl;
class zorvPlayableDirector;

class scr_01_04_RoomEditTutorial : public engine::Component {
 public:
  ENGINE_NESTED_ENUM(eSTEP_LIST, NONE = 0, START_BUTTON_TAP = 1, START_BUTTON_TAP_IN_WAIT = 2,
                     START_BUTTON_TAP_WAIT = 3, START_BUTTON_TAP_WAIT2 = 4, ROOM_EDIT_WAIT = 5, HINT = 6,
                     HINT_IN_WAIT = 7, HINT_WAIT = 8, HINT_WAIT2 = 9, RUG_MOVE = 10, RUG_MOVE_IN_WAIT = 11,
                     RUG_MOVE_WAIT = 12, RUG_MOVE_WAIT2 = 13, SEAL_DIALOG = 14, SEAL_DIALOG_WAIT = 15,
                     SEL_SHEET = 16, SEL_SHEET_IN_WAIT = 17, SEL_SHEET_WAIT = 18, SEL_SHEET_WAIT2 = 19,
                     SEL_CHEST = 20, SEL_CHEST_IN_WAIT = 21, SEL_CHEST_WAIT = 22, SEL_CHEST_WAIT2 = 23,
                     EXPLAIN_PIG = 24, EXPLAIN_PIG_IN_WAIT = 25, EXPLAIN_PIG_WAIT = 26, EXPLAIN_PIG_WAIT2 = 27,
                     CREATE = 28, CREATE_IN_WAIT = 29, CREATE_WAIT = 30, CREATE_WAIT2 = 31, POPUP = 32,
                     POPUP_IN_WAIT = 33, POPUP_WAIT = 34, DIALOG_IN_WAIT = 35, DIALOG_WAIT = 36, PUT = 37,
                     PUT_IN_WAIT = 38, PUT_WAIT = 39, PASTE_MODE_IN = 40, PASTE_MODE_FIN_WAIT = 41,
                     PASTE_MODE_FIN_WAIT2 = 42, EXPLAIN_REVERSE = 43, EXPLAIN_REVERSE_IN_WAIT = 44,
                     EXPLAIN_REVERSE_WAIT = 45, REVERSE = 46, REVERSE_IN_WAIT = 47, REVERSE_WAIT = 48,
                     REVERSE_WAIT2 = 49, PUT_DIALOG = 50, PUT_DIALOG_IN_WAIT = 51, PUT_DIALOG_TIME_WAIT = 52,
                     PUT_DIALOG_WAIT = 53, MOVE_CLOCK = 54, MOVE_CLOCK_WAIT = 55, MOVE_CLOCK_WAIT2 = 56,
                     MOVE_DIALOG = 57, MOVE_DIALOG_IN_WAIT = 58, MOVE_DIALOG_TIME_WAIT = 59, MOVE_DIALOG_WAIT = 60,
                     EXPLAIN_MOVE = 61, EXPLAIN_MOVE_IN_WAIT = 62, EXPLAIN_MOVE_TIME_WAIT = 63,
                     EXPLAIN_MOVE_WAIT = 64, END_DIALOG = 65, END = 66, END_WAIT = 67, WAIT = 68)

  static constexpr const char* kSealDelIn = "seq_01_02_Tut_SealDel_IN";
  static constexpr const char* kSealDelOut = "seq_01_02_Tut_SealDel_OUT";
  // The room's interiors the lesson steers, by object name.
  static constexpr const char* kRugName = "spr_01_01_Img_Itr_Bed_00_Rug";
  static constexpr const char* kClockName = "spr_01_01_Img_Itr_Bed_00_Alarm";
  static constexpr const char* kChestName = "spr_01_01_Img_Itr_Bed_01_Chest";
  static constexpr int kTimelineCount = 30;
  static constexpr int kCanvasOrder = 10010;
  static constexpr int kCanvasOrderOverWindows = 20010;

  // The lesson is running; the editor reads it.
  static inline bool m_IsStart = false;

  // --- scene data ---
  std::vector<engine::Ref<engine::timeline::Director>> m_TimeLineList;  // IN/OUT pairs
  std::vector<engine::Ref<engine::Node>> m_TutorialList;                // not read
  engine::TemplateRef m_PeelTemplate;                                   // the seal-delete lesson object
  engine::Ref<engine::Node> m_SealRug, m_SealClock, m_SealChest;       // drag pictures
  engine::Ref<engine::Node> m_MaskObj;                                  // input mask while the editor opens

  // --- found while the lesson runs ---
  engine::Ref<engine::physics2d::BoxCollider2D> m_ColRug, m_ColClock, m_ColChest;
  engine::Ref<engine::Node> m_OrgRug, m_OrgClock, m_OrgChest;
  engine::Ref<scr_01_01_RoomInteriorCtrl> m_PasteSeal;
  engine::Ref<engine::ui::Canvas> m_Canvas;

  // --- run-time state ---
  eSTEP_LIST m_eStep = eSTEP_LIST::NONE;
  float m_WaitTime = 0.0f;
  bool m_IsWaitInput = false;
  bool m_IsWaitDialog = false;  // written, not read
  bool m_IsWait = false;        // the whole per-frame work waits (the make question is open)
  bool m_IsPlayEndAnim = false;
  engine::Ref<scr_01_01_RoomInteriorCtrl> m_NowMoveObj;
  const scr_01_02_QuestionData* m_AnsRug = nullptr;  // written, not read
  std::shared_ptr<scr_03_91_FieldTouchManagerCtrl> m_TouchManager;
  engine::Ref<engine::Node> m_SelaDel;  // the seal-delete lesson's instance, made by StartSealDel

  scr_01_04_RoomEditTutorial();
  ~scr_01_04_RoomEditTutorial() override;

  // The home's challenge of No101 accepted before the lesson was done. Nothing without a
  // lesson object.
  static void TutorialStart();
  // The editor's reports (Change, a cell, Make, Ok on the make question, Put, a paste's
  // end); ignored while no lesson runs or no lesson object exists.
  static void TutorialNextStep();
  // The editor after a seal was made: the lesson waits no longer.
  static void TutorialWaitCancel();
  // On the live lesson object; nothing while none exists.
  static void StartSealDel();
  static void EndSealDel();

  // Debug entry points: the current step's OUT timeline; a start at step 1 without the
  // input wait and without the menu bar; the current step's OUT timeline again.
  void NextStep();
  void Test();
  void Test2();

  // Moves to the step, with its trace line.
  void SetStep(eSTEP_LIST step);
  // The input wait: the step actions pause and the editor's clicks stay off.
  void SetInputWait(float seconds);
  // The pair of the step: the IN entry when isIn, else the OUT entry; a step outside the
  // pair table plays nothing. Some steps move on first (the pre-play advances).
  void Play(eSTEP_LIST step, bool isIn);
  // Every lesson dialog's answer and every timeline's end, through the tables.
  void TutorialDialog_MessageWindowResult(scr_10_00_MessageWindowBaseCtrl* win,
                                          scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID result);
  void PlayEndEventFuncIN(zorvPlayableDirector* wrapper);
  void PlayEndEventFuncOUT(zorvPlayableDirector* wrapper);

  // Rows of the tables (scr_01_04_RoomEditTutorial_Steps.cpp); a step without a row has
  // nothing there.
  using Fn = void (*)(scr_01_04_RoomEditTutorial&);
  struct Row {
    eSTEP_LIST step;
    Fn fn;
  };
  struct PairRow {
    eSTEP_LIST step;
    int in;  // the OUT entry is in + 1
  };
  struct AdvanceRow {
    eSTEP_LIST from, to;
    bool clicksOff;
  };
  static const std::vector<PairRow>& PairTable();
  static const std::vector<AdvanceRow>& AdvanceTable();
  static const std::vector<Row>& ActionTable();
  static const std::vector<Row>& InEndTable();
  static const std::vector<Row>& OutEndTable();
  static const std::vector<Row>& DialogTable();

  // A touch's start and current points as fractions of the centred 16:9 area, y up.
  struct TouchPoints {
    float bx = 0.0f, by = 0.0f, cx = 0.0f, cy = 0.0f;
  };
  // A zone of the 16:9 area; bounds inclusive or not.
  struct Zone {
    float x0, x1, y0, y1;
    enum class Kind { HalfOpen, Closed, Strict } kind;
    bool Contains(float x, float y) const;
  };
  static const Zone kRugZone, kClockZone, kChestZone, kPasteZone, kFlipZone;

 protected:
  void OnStart() override;
  void OnFrame() override;

 private:
  static scr_01_04_RoomEditTutorial* Find();
  void PlaySealDel(const char* timeline);

  // --- what the steps do (shared by the tables and the gestures) ---
  static scr_01_01_RoomBaseCtrl* Room();
  // The room's interiors in hierarchy order.
  static std::vector<scr_01_01_RoomInteriorCtrl*> Interiors();
  // The first interior of that name, or the last when last.
  static scr_01_01_RoomInteriorCtrl* FindInterior(const char* name, bool last = false);
  static void SetEditorClicks(bool on);
  static void SetMenuClicks(bool on);
  static void SetWindowClicks(bool on);
  static void SetHintEnabled(bool on);
  static void SetInteriorColliders(bool on);
  static void Show(const engine::Ref<engine::Node>& n, bool on);
  // The interior's collider off, kept with its object.
  static void LookUp(const char* name, engine::Ref<engine::physics2d::BoxCollider2D>& col,
                     engine::Ref<engine::Node>& obj);
  void SetCanvasOrder(int order);
  void ShowLessonDialog(int messageId, bool clearBackdrop);
  void ShowEndDialog();

  // --- the per-frame work ---
  TouchPoints ReadTouch() const;
  void RunRow(const std::vector<Row>& table, eSTEP_LIST step);
  void GestureRug(const TouchPoints& p);
  void GesturePaste(const TouchPoints& p);
  void GestureFlip(const TouchPoints& p);
  void GestureClock(const TouchPoints& p);
  void GestureChest(const TouchPoints& p);

};
