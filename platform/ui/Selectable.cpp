#include "platform/ui/Selectable.h"

#include "platform/core/Node.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Graphic.h"

namespace engine::ui {

// The same value again changes no state; what groups changed meanwhile shows after the
// frame, as it does without a call.
void Selectable::SetInteractable(bool on) {
  if (on == m_interactable) return;
  m_interactable = on;
  if (!on) m_pressed = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const {
  if (!m_interactable || !IsEnabledInTree()) return false;
  return GroupStateOf(node()).interactable;
}

Graphic* Selectable::TargetGraphic() const {
  if (m_target) return m_target.Get();
  return m_ownGraphic.Get([this] { return Get<Graphic>(); });
}

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = TargetGraphic(); old && old != g) old->SetStateTint(Color::White);
  m_target = g;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  // A disabled component keeps its look; only the switch and the groups tint.
  bool interactable = m_interactable && GroupStateOf(node()).interactable;
  if (!interactable) g->SetStateTint(m_tints.disabled);
  else g->SetStateTint(m_pressed ? m_tints.pressed : m_tints.normal);
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  m_pressed = true;
  ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
  m_pressed = false;
  ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
  m_pressed = false;
  ApplyTint();
}

void Selectable::OnDeactivate() {
  m_pressed = false;
  ApplyTint();
}

}  // namespace engine::ui
