/*
 * Puts the open, current-room and NEW states of one room tile on its nodes, and passes a click to
 * the controller with the tile's room.
 */
#include "home/scr_01_03_RoomSelectRoomTouch.h"

#include "home/scr_01_03_RoomSelectController.h"
#include "platform/core/Node.h"

void scr_01_03_RoomSelectRoomTouch::SetOpen(bool isVisible, bool isAnim) {
  engine::Node* cover = m_OpenObj.Get();
  if (!cover) {
    // A tile without a cover counts as open, even when isVisible is false.
    m_IsOpen = true;
    return;
  }
  // With isAnim the cover stays as it is and only the flag changes.
  if (!isAnim) cover->Activate(!isVisible);
  m_IsOpen = isVisible;
}

void scr_01_03_RoomSelectRoomTouch::SetNewIcon(bool isVisible) {
  if (engine::Node* n = m_NewIcon.Get()) n->Activate(isVisible);
}

void scr_01_03_RoomSelectRoomTouch::SetNowIcon(bool isVisible) {
  if (engine::Node* n = m_IconNow.Get()) n->Activate(isVisible);
}

void scr_01_03_RoomSelectRoomTouch::OnStart() {
  engine::Ref<scr_01_03_RoomSelectRoomTouch> self(this);
  m_AtachOnClickEvent.Connect([self] {
    scr_01_03_RoomSelectRoomTouch* t = self.Get();
    if (scr_01_03_RoomSelectController* c = t ? t->m_ParentController.Get() : nullptr) c->_TouchSelectRoom(t->m_AtachRoomID);
  });
}
