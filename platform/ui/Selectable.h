#pragma once
// The base of the interactive widgets: an interactable switch, a target graphic and the
// tints it shows per state (normal, pressed, disabled). A widget counts as interactable
// when its own switch is on, it is enabled on an active node and no group above turns
// interaction off.
#include "platform/core/Component.h"
#include "platform/core/KeptFound.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class Graphic;

struct StateTints {
  Color normal = Color::White;
  Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerExitHandler {
 public:
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool on);
  bool IsInteractable() const;
  bool IsPressed() const { return m_pressed; }

  // The graphic tinted by state; none set: the first graphic on this node.
  Graphic* TargetGraphic() const;
  void SetTargetGraphic(Graphic* g);
  const StateTints& Tints() const { return m_tints; }
  void SetTints(const StateTints& t) { m_tints = t; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

  // The tint follows the state (groups may change without telling the widget).
  void OnAfterFrame() override { ApplyTint(); }
  void OnActivate() override { ApplyTint(); }
  void OnDeactivate() override;

 protected:
  void ApplyTint();

 private:
  bool m_interactable = true;
  bool m_pressed = false;
  Ref<Graphic> m_target;
  // The first graphic on the node, for when no target is set (asked every frame).
  mutable KeptFound<Graphic*> m_ownGraphic;
  StateTints m_tints;
};

}  // namespace engine::ui
