#pragma once
// Buttons and toggles. A button raises Clicked on a click while interactable; a
// non-interactable one draws in the disabled tint and swallows the click; a disabled
// button component is not a click handler at all, so the click goes further up.
// A copy (Clone) keeps the listeners connected at the time, as content wires them.
#include <string>

#include "platform/core/Delegate.h"
#include "platform/ui/Selectable.h"

namespace engine::ui {

class Text;

class Button : public Selectable, public PointerClickHandler {
 public:
  Event<>& Clicked() { return m_clicked; }
  // What a click does: raises Clicked when interactable.
  void Click();

  void OnPointerClick(PointerEventData& e) override;

 private:
  Event<> m_clicked;
};

class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool IsOn() const { return m_on; }
  // Raises Changed when the state changes.
  void SetIsOn(bool on);
  void SetIsOnSilently(bool on);
  Event<bool>& Changed() { return m_changed; }

  // Shown while on (enabled), hidden while off.
  Graphic* Checkmark() const;
  void SetCheckmark(Graphic* g);
  // The first text below the toggle.
  Text* Label() const;

  void OnPointerClick(PointerEventData& e) override;
  void OnActivate() override;

 private:
  void ShowCheck();

  bool m_on = false;
  Ref<Graphic> m_check;
  Event<bool> m_changed;
};

}  // namespace engine::ui
