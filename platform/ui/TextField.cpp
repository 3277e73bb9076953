/*
 * Keeps an edited string in step with the text that shows it and the placeholder enabled while it
 * is empty. Insert and Backspace work at the end of the string and only while focused; both go
 * through SetText, so listeners hear of an edit.
 */
#include "platform/ui/Dropdown.h"

#include "platform/core/Node.h"
#include "platform/core/Text.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace engine::ui {

void TextField::SetTextSilently(std::string s) {
  m_text = std::move(s);
  Show();
}

void TextField::SetText(std::string s) {
  if (s == m_text) return;
  SetTextSilently(std::move(s));
  m_changed.Emit(m_text);
}

void TextField::SetTextView(Text* t) {
  m_view = t;
  Show();
}

void TextField::SetPlaceholder(Graphic* g) {
  m_placeholder = g;
  Show();
}

void TextField::Show() {
  if (Text* t = m_view.Get()) t->SetText(m_text);
  if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

void TextField::Focus() {
  if (m_focused || !IsInteractable()) return;
  m_focused = true;
  EventSystem::Current().SetFocus(this);
}

void TextField::Unfocus() {
  if (!m_focused) return;
  // Cleared before the focus moves, so a nested call returns at once and the end of the edit is
  // raised once.
  m_focused = false;
  if (EventSystem::Current().Focus() == this) EventSystem::Current().SetFocus(nullptr);
  m_endEdit.Emit(m_text);
}

void TextField::Insert(std::string_view utf8) {
  if (!m_focused || utf8.empty()) return;
  std::string next = m_text + std::string(utf8);
  // The limit counts UTF-16 units, so most emoji take two; an insert that would pass it is refused
  // whole, not cut short.
  if (m_limit > 0 && text::Utf16Length(next) > size_t(m_limit)) return;
  SetText(std::move(next));
}

void TextField::Backspace() {
  if (!m_focused || m_text.empty()) return;
  // Back over one UTF-8 sequence.
  size_t i = m_text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(m_text[i]) & 0xC0) == 0x80) --i;
  SetText(m_text.substr(0, i));
}

void TextField::OnPointerClick(PointerEventData&) { Focus(); }

void TextField::OnDeactivate() {
  Selectable::OnDeactivate();
  Unfocus();
}

}  // namespace engine::ui
