// The edit status and the editor's buttons: one row per status of what Back, Fin, Change
// and Delete show, then the frame timeline and Hint.
#include <optional>

#include "framework/zorvPlayableDirector.h"
#include "home/SealImageEffect.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Engine.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using Editor = scr_01_02_RoomEditController;
using Status = Editor::eEditCtrlSTTUS;

namespace {
// A button's setting in a row: none leaves it as it is.
using Opt = std::optional<bool>;
struct StatusRow {
  Status status;
  Opt backShown, finShown, change, deleteNormal, deleteQuestion;
};
constexpr StatusRow kStatusRows[] = {
    {Status::SealMove, false, true, true, true, false},
    {Status::SealDelete, true, false, true, false, false},
    {Status::SealEdit, true, false, false, true, false},
    {Status::SealPaste, true, false, false, false, false},
};

void Show(const engine::Ref<engine::ui::Button>& b, Opt on) {
  if (engine::ui::Button* button = b.Get(); button && on) button->node()->Activate(*on);
}
void Enable(const engine::Ref<engine::ui::Button>& b, Opt on) {
  if (engine::ui::Button* button = b.Get(); button && on) button->SetInteractable(*on);
}
}  // namespace

void Editor::_ChangeEditCtrlStatus(Status status) {
  engine::Log::Info("_ChangeEditCtrlStatus : {}", engine::EnumName(status));
  const StatusRow* row = nullptr;
  for (const StatusRow& r : kStatusRows) {
    if (r.status == status) row = &r;
  }
  if (row) {
    const bool question = m_eNowMode == eMODE_LIST::QUESTION;
    Opt change = row->change, del = question ? row->deleteQuestion : row->deleteNormal;
    Show(m_Button_Back, row->backShown);
    Show(m_Button_Fin, row->finShown);
    if (status == Status::SealMove && IsPaste()) {
      // A paste still running: Fin waits, Change and (decorating) Delete stay as they are.
      Enable(m_Button_Fin, false);
      change.reset();
      if (!question) del.reset();
    } else if (status == Status::SealMove) {
      // Fin comes back once no paste runs, or a paste that ended would leave it off for good.
      Enable(m_Button_Fin, true);
    }
    Enable(m_Button_Change, change);
    Enable(m_Button_Delete, del);
  }
  engine::timeline::Director* frame = (status == Status::SealDelete ? m_AtachPD_ChgFrameRED : m_AtachPD_ChgFrameWHT).Get();
  if (frame) zorvPlayableDirector::_Create(frame, true);
  if (status == Status::SealMove) {
    const scr_01_01_RoomBaseCtrl* room = scr_01_00_HomeBaseControl::_GetNowRoomBaselCtrl();
    const engine::Node* answer = room ? room->m_AnsSeal.Get() : nullptr;
    if (room && !(answer && answer->IsOwnActive())) Enable(m_Button_Hint, true);
  } else {
    Enable(m_Button_Hint, false);
  }
  m_priv_EditCtrlStatus = status;
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent("roomedit status " + std::string(engine::EnumName(status)));
}
