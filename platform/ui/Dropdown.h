#pragma once
// Dropdowns and text fields.
//
// A dropdown holds option texts and the selected index; its caption shows the selected
// option. A click opens a list of the options over everything (a canvas of its own with
// a blocker behind it); picking one selects it and closes the list.
//
// A text field edits a string shown by its text child: a click focuses it, typed text
// is inserted at the end, and losing focus (or Submit) raises EndEdit.
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/core/Object.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace engine::ui {

class Dropdown : public Selectable, public PointerClickHandler {
 public:
  static constexpr int kListSortingOrder = 30000;

  const std::vector<std::string>& Options() const { return m_options; }
  void ClearOptions();
  void AddOptions(const std::vector<std::string>& options);
  void AddOption(std::string option);

  int Value() const { return m_value; }
  // Clamped to the options; raises Changed when it changed.
  void SetValue(int index);
  void SetValueSilently(int index);
  Event<int>& Changed() { return m_changed; }

  Text* Caption() const { return m_caption.Get(); }
  void SetCaption(Text* t);
  void RefreshShown();

  bool IsOpen() const { return bool(m_list); }
  void Open();
  void Close();
  Node* List() const { return m_list.Get(); }

  void OnPointerClick(PointerEventData& e) override;
  void OnDeactivate() override;

 private:
  std::vector<std::string> m_options;
  int m_value = 0;
  Ref<Text> m_caption;
  Ref<Node> m_list;
  Event<int> m_changed;
};

class TextField : public Selectable, public PointerClickHandler {
 public:
  const std::string& GetText() const { return m_text; }
  // Raises Changed when the text changed.
  void SetText(std::string s);
  void SetTextSilently(std::string s);
  Event<const std::string&>& Changed() { return m_changed; }
  Event<const std::string&>& EndEdit() { return m_endEdit; }
  // 0: no limit (code points).
  int CharacterLimit() const { return m_limit; }
  void SetCharacterLimit(int n) { m_limit = n < 0 ? 0 : n; }

  // The text that shows the string, and what shows while it is empty.
  Text* TextView() const { return m_view.Get(); }
  void SetTextView(Text* t);
  Graphic* Placeholder() const { return m_placeholder.Get(); }
  void SetPlaceholder(Graphic* g);

  bool Focused() const { return m_focused; }
  void Focus();
  // Ends editing: EndEdit is raised once.
  void Unfocus();
  void Submit() { Unfocus(); }
  // Typed input while focused.
  void Insert(std::string_view utf8);
  void Backspace();

  void OnPointerClick(PointerEventData& e) override;
  void OnDeactivate() override;

 private:
  void Show();

  std::string m_text;
  int m_limit = 0;
  bool m_focused = false;
  Ref<Text> m_view;
  Ref<Graphic> m_placeholder;
  Event<const std::string&> m_changed;
  Event<const std::string&> m_endEdit;
};

}  // namespace engine::ui
