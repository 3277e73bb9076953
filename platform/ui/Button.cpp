/*
 * Turns pointer clicks into events for buttons and toggles while they are interactable. A toggle
 * also sets its checkmark's enabled state from its own on state whenever the state or the
 * checkmark is set and on activation.
 */
#include "platform/ui/Button.h"

#include "platform/core/Node.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void Button::Click() {
  if (IsInteractable()) m_clicked.Emit();
}

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Toggle::SetIsOn(bool on) {
  if (on == m_on) return;
  SetIsOnSilently(on);
  // Emitted last, so listeners find the new state and checkmark in place.
  m_changed.Emit(on);
}

void Toggle::SetIsOnSilently(bool on) {
  m_on = on;
  ShowCheck();
}

Graphic* Toggle::Checkmark() const { return m_check.Get(); }

void Toggle::SetCheckmark(Graphic* g) {
  m_check = g;
  ShowCheck();
}

Text* Toggle::Label() const {
  Node* n = node();
  if (!n) return nullptr;
  for (Node* c : n->Children()) {
    if (Text* t = c->FindInSubtree<Text>(true)) return t;
  }
  return nullptr;
}

void Toggle::ShowCheck() {
  if (Graphic* g = m_check.Get()) g->SetEnabled(m_on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (IsInteractable()) SetIsOn(!m_on);
}

void Toggle::OnActivate() {
  Selectable::OnActivate();
  ShowCheck();
}

}  // namespace engine::ui
