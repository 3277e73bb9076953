// The room's handler of its interiors' pointer actions: delete, flip, drag and drop.
#include <fmt/format.h>

#include <cmath>

#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_01_RoomInteriorCtrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

using Room = scr_01_01_RoomBaseCtrl;
using Interior = scr_01_01_RoomInteriorCtrl;
using Editor = scr_01_02_RoomEditController;
using Code = Room::PointerCode;
using Res = Room::LayerSetCheckRES_I;

namespace {
// The mode is a static of the editor class, so it can be read even when no editor instance exists.
bool QuestionMode() { return Editor::m_eNowMode == Editor::eMODE_LIST::QUESTION; }

template <typename... A>
void Trace(fmt::format_string<A...> f, A&&... a) {
  // The text is formatted only while tracing is on, but callers' arguments are evaluated either
  // way.
  engine::Engine& e = engine::Engine::Current();
  if (e.Tracing()) e.TraceEvent(fmt::format(f, std::forward<A>(a)...));
}

void PlayDrop(const Editor* editor) {
  if (!editor || !editor->SE_Btn_Select || editor->m_priv_EditCtrlStatus == Editor::eEditCtrlSTTUS::SealDelete) return;
  if (auto* sound = zorvUtil::SoundManager::Instance()) sound->PlaySE(editor->SE_Btn_Select, false);
}
}  // namespace

// Edit_Delete acts on clicks alone, and Edit_Move runs a press as Down, then Move steps, then Up
// through _DragStep. In any other mode the action is dropped. The editor may be none: dragging
// still works, without sound or paste handling.
void Room::_InteriorPointerActionCallBackFunc(Code code, Interior* ctrl, engine::Vec2 point) {
  if (!ctrl || !ctrl->node()) return;
  Editor* editor = Editor::refacc.Get();
  const bool pasting = editor && editor->m_priv_EditCtrlStatus == Editor::eEditCtrlSTTUS::SealPaste;
  const bool question = QuestionMode();

  if (m_priv_RoomCtrlMode == eRoomCtrlMode::Edit_Delete) {
    if (code != Code::Click) return;
    const auto stack = ctrl->node()->FindAllInSubtree<Interior>(true);
    // The names live in the interiors, so they are handed to the editor before the node and its
    // children are destroyed.
    if (editor) {
      // The clicked one first, then what stands on it in hierarchy order.
      for (const Interior* c : stack) editor->_OneSealRelease(c->m_ItrSealObjName);
    }
    Trace("room delete {} with {} on it", ctrl->m_ItrSealObjName, stack.size() - 1);
    engine::Destroy(ctrl->node());
    return;
  }
  if (m_priv_RoomCtrlMode != eRoomCtrlMode::Edit_Move) return;

  switch (code) {
    case Code::Click:
      // A click flips only if a Down armed it and no Move has changed the cell since. Clearing the
      // flag afterwards keeps one press to one flip.
      if (!m_IsFlipEnable) return;
      ctrl->Flip();
      m_IsFlipEnable = false;
      Trace("room flip {}", ctrl->m_ItrSealObjName);
      if (question) CheckAnswer();
      return;
    case Code::Down:
      if (!pasting) m_IsFlipEnable = true;
      // One drag at a time: a press on a second interior leaves the start values of the held one
      // alone.
      if (m_MoveCtrl_AtachRoomItrCtrl) return;
      m_MoveCtrl_StartTouchPoint = point;
      m_MoveCtrl_StartUnitWorldPosition = ctrl->m_UnitWorldPosition();
      m_MoveCtrl_StartParentNode = ctrl->node()->Parent();
      m_MoveCtrl_StartLayer = static_cast<eSetBaseLayer>(_RoomItrCtrl_GetNowSetLayer(ctrl->node()));
      m_MoveCtrl_AtachRoomItrCtrl = ctrl;
      // This first step has a zero offset, so the place is judged and the rectangles show before
      // the finger moves.
      _DragStep(code, ctrl, point, pasting, question);
      return;
    case Code::Up:
    case Code::Move:
      if (ctrl != m_MoveCtrl_AtachRoomItrCtrl.Get()) {
        if (code == Code::Up && question) CheckAnswer();
        return;
      }
      _DragStep(code, ctrl, point, pasting, question);
      return;
  }
}

void Room::_DragStep(Code code, Interior* ctrl, engine::Vec2 point, bool pasting, bool question) {
  Editor* editor = Editor::refacc.Get();
  const engine::Vec2 offset = point - m_MoveCtrl_StartTouchPoint;
  const Interior::RectInt r = ctrl->_GetGroupRectSize();
  const glm::ivec2 start = m_MoveCtrl_StartUnitWorldPosition;
  // Four cells make one unit and the part cell is cut towards zero, so moves under 0.25 units
  // either way stay on the start cell. From column 30, a drag of 1.5 units gives 36; for a lone
  // interior 4 cells wide FitToGrid brings that back to 32.
  int32_t x = FitToGrid(start.x + static_cast<int32_t>(std::trunc(offset.x * 4.0f)), r.x, r.width, m_EditUnitWidth);
  int32_t y = FitToGrid(start.y + static_cast<int32_t>(std::trunc(offset.y * 4.0f)), r.y, r.height, m_EditUnitHeight);
  // Moves the interior before the check, because _LayerSetCheck can return early without moving
  // it, and its question test reads the cells of the stacked interiors, which follow this one.
  ctrl->_PotisonUpdate(x, y);
  // A dragged interior is not flipped by the click that ends the drag.
  if (code == Code::Move && glm::ivec2(x, y) != start) m_IsFlipEnable = false;

  const std::vector<Res> candidates = _LayerSetCheck(x, y, ctrl);
  // Stays NoPlace with no support while nothing fits, and also when a pasted seal is dropped
  // there, as it has no earlier place to return to.
  eSetBaseLayer layer = eSetBaseLayer::NoPlace;
  engine::Node* support = nullptr;
  bool placeable = false;
  if (!candidates.empty()) {
    const Res* chosen = &candidates.front();
    // There is no break on purpose: candidates come in rising layer order, so the last Tenmen wins
    // over earlier ones and over any Default.
    for (const Res& c : candidates) {
      if (c.m_OkType == Res::eOKTYPE::Tenmen) chosen = &c;
    }
    layer = chosen->m_SetBaseLayer;
    if (chosen->m_OkType == Res::eOKTYPE::Tenmen && chosen->m_TenmenParentCtrl) {
      support = chosen->m_TenmenParentCtrl->node();
    }
    placeable = true;
  } else if (code == Code::Up && !pasting) {
    // Back where the drag began.
    x = start.x;
    y = start.y;
    // The old parent may be a supporting interior or a plain layer base; the layer saved at Down
    // covers the second case.
    support = m_MoveCtrl_StartParentNode.Get();
    layer = m_MoveCtrl_StartLayer;
  }

  const bool fixed = code == Code::Up;
  if (fixed) {
    // A pasted seal without a place keeps showing its rectangles for the next try.
    if (!(pasting && !placeable)) ctrl->_ReqRectFill_CLEAR();
    m_MoveCtrl_AtachRoomItrCtrl = nullptr;
    if (placeable) PlayDrop(editor);
    if (pasting && placeable && editor) editor->SealPasteComplete(ctrl);
  } else {
    ctrl->_ReqRectFill_ON(placeable);
  }
  if (question) {
    int area = -1;
    const glm::ivec2 cell = ctrl->m_UnitWorldPosition();
    // Only the area matters here. An interior at (10, 5) counted 3 rows high reaches 8, above 7,
    // so hint 0 turns faint; -1 makes all hints opaque again.
    IsQuestionItrCheck(cell.x, cell.y, engine::Vec2(ctrl->m_UnitSize()), area);
    HintImgColorUpdate(area);
  }
  _RoomItrCtrl_PotisonUpdate(ctrl, x, y, layer, fixed, support);
  if (fixed) {
    const Interior* on = support ? support->Get<Interior>() : nullptr;
    Trace("room drop {} at ({}, {}) {}{}{}", ctrl->m_ItrSealObjName, x, y, Room::LayerName(layer),
          on ? " on " + on->m_ItrSealObjName : std::string(), !placeable && !pasting ? " back" : "");
  }
  // Must come after the final placement, since the answer is read from the live layout.
  if (fixed && question) CheckAnswer();
}
