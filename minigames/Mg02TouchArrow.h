#pragma once
// One arrow button of the sweets catch: a pointer going down on it writes its direction
// into the game; going up on it or leaving it writes IDLE, but only while the game still
// holds this button's direction (so releasing one arrow keeps the other held).
#include "minigames/Mg02PlayerManager.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/PointerEvents.h"

class Mg02Main;

class Mg02TouchArrow : public engine::Component,
                       public engine::ui::PointerDownHandler,
                       public engine::ui::PointerUpHandler,
                       public engine::ui::PointerExitHandler {
 public:
  Mg02PlayerManager::eSTATE_LIST m_eArrowState = Mg02PlayerManager::eSTATE_LIST::WALK_L;
  engine::Ref<Mg02Main> m_MinigameMain;

  void OnPointerDown(engine::ui::PointerEventData& e) override;
  void OnPointerUp(engine::ui::PointerEventData& e) override;
  void OnPointerExit(engine::ui::PointerEventData& e) override;

 protected:
  void OnStart() override;

 private:
  void Release();
};
