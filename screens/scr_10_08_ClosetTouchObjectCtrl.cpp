/*
 * Turns a click on an icon into calls on its list: OnStart connects the click event, and the
 * handler passes on the model, motion and position stored here.
 */
#include "screens/scr_10_08_ClosetTouchObjectCtrl.h"

#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "screens/scr_10_08_14_IconListCtrl.h"

using Touch = scr_10_08_ClosetTouchObjectCtrl;

std::string Touch::DebugLine(CharaModelCatalogue::eCharaModelID model, CharaModelCatalogue::eCharaMotionID motion) {
  return std::string(engine::EnumName(model)) + ":" + std::string(engine::EnumName(motion));
}

void Touch::OnStart() {
  engine::Ref<Touch> self = this;
  m_AtachOnClickEvent.Connect([self] {
    if (Touch* t = self.Get()) t->_TargetOnPointerClick();
  });
}

void Touch::_TargetOnPointerClick() {
  engine::Log::Info("{}", DebugLine(m_eModel, m_eMotion));
  scr_10_08_14_IconListCtrl* list = m_IconListCtrl.Get();
  // A closed icon, or a list with clicks switched off, drops the click after logging it.
  if (!list || !list->m_IsClickEnable || !m_IsOpen) return;
  list->_ChangeModel(m_eModel);
  list->_ChangeMotion(m_eMotion);
  list->SetCursol(m_Pos);
  list->DecideButton(m_Pos);
}
