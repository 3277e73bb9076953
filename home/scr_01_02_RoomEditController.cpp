/*
 * Keeps the static handles to the live editor: creation fills both, the status query goes through
 * refacc and gives nullopt without an editor, and IsPaste counts a missing effect as not running.
 */
#include "home/scr_01_02_RoomEditController.h"

#include "home/SealImageEffect.h"
#include "platform/core/Statics.h"

using Editor = scr_01_02_RoomEditController;

ENGINE_STATICS_RESET([] {
  Editor::m_eNowMode = Editor::eMODE_LIST::NORMAL;
  Editor::refacc = nullptr;
  Editor::Instance = nullptr;
});

void Editor::OnCreate() {
  refacc = this;
  Instance = this;
}

std::optional<Editor::eEditCtrlSTTUS> Editor::_GetNowEditStatus() {
  const Editor* e = refacc.Get();
  if (!e) return std::nullopt;
  return e->m_priv_EditCtrlStatus;
}

bool Editor::IsPaste() const {
  const SealImageEffect* effect = m_SealImageEffect.Get();
  return effect && effect->IsPaste();
}
