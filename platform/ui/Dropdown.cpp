/*
 * Keeps the selected index in step with the caption and builds the option list as a temporary node
 * tree. Open creates that tree under the root canvas, and its buttons call back into SetValue and
 * Close through a weak handle. Close destroys the whole tree, so each opening builds it anew from
 * the current options and value.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace engine::ui {

namespace {
constexpr int kVisibleItems = 8;
}

void Dropdown::ClearOptions() {
  m_options.clear();
  // The index goes back to 0 without raising Changed.
  m_value = 0;
  RefreshShown();
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  m_options.insert(m_options.end(), options.begin(), options.end());
  RefreshShown();
}

void Dropdown::AddOption(std::string option) {
  m_options.push_back(std::move(option));
  RefreshShown();
}

void Dropdown::SetValueSilently(int index) {
  int last = int(m_options.size()) - 1;
  // Without options last is -1, so the upper bound is raised to 0 to keep the clamp range valid,
  // and the index becomes 0.
  m_value = std::clamp(index, 0, std::max(0, last));
  RefreshShown();
}

void Dropdown::SetValue(int index) {
  int before = m_value;
  SetValueSilently(index);
  // Compares after clamping: with three options and index 2 selected, SetValue(9) lands on 2 again
  // and raises nothing.
  if (m_value != before) m_changed.Emit(m_value);
}

void Dropdown::SetCaption(Text* t) {
  m_caption = t;
  RefreshShown();
}

void Dropdown::RefreshShown() {
  Text* t = m_caption.Get();
  if (!t) return;
  // Index 0 is not valid while there are no options; the caption is then emptied.
  bool valid = m_value >= 0 && size_t(m_value) < m_options.size();
  t->SetText(valid ? m_options[size_t(m_value)] : std::string());
}

void Dropdown::Open() {
  Node* self = node();
  Canvas* canvas = self ? CanvasOf(self) : nullptr;
  auto* own = Get<RectLayout>();
  if (IsOpen() || !canvas || !own || m_options.empty()) return;
  Canvas* root = canvas->RootCanvas();
  // The callbacks below hold this handle instead of a bare pointer and test it before use, as the
  // list is not a child of the dropdown.
  Ref<Dropdown> me(this);

  // Over the whole root canvas: a canvas of its own in front, hit everywhere so that a
  // press beside the options closes the list.
  Node* list = Node::Create("Dropdown List", root->node());
  m_list = list;
  auto cover = list->Add<RectLayout>();
  cover->SetAnchors({0, 0}, {1, 1});
  cover->SetSizeDelta({0, 0});
  cover->SetAnchoredPosition({0, 0});
  auto c = list->Add<Canvas>();
  c->SetOverrideSorting(true);
  c->SetSortingOrder(kListSortingOrder);
  // The pointer raycast works on graphics, so the blocker needs an image to be hit; the clear
  // colour keeps it from being drawn.
  list->Add<Image>()->SetColor(Color::Clear);
  list->Add<Button>()->Clicked().Connect([me] {
    if (me) me->Close();
  });

  // The options below the dropdown, as wide as it is, scrolling past a few.
  auto corners = own->WorldCorners();
  // The panel's pivot is its top-left corner, so it hangs down from this point, which is converted
  // into the list node's space.
  Vec3 topLeft = list->InverseTransformPoint(corners[0]);
  float itemH = own->Height(), width = own->Width();
  // With 12 options of height 40 the panel is 320 high and the content 480, which leaves 160 to
  // scroll.
  int shown = std::min(int(m_options.size()), kVisibleItems);
  Node* panel = Node::Create("Panel", list);
  auto pl = panel->Add<RectLayout>();
  pl->SetPivot({0, 1});
  pl->SetSizeDelta({width, itemH * float(shown)});
  pl->SetAnchoredPosition(Vec2(topLeft));
  panel->Add<Image>()->SetColor(Color{0.95f, 0.95f, 0.95f, 1.0f});
  panel->Add<ClipRect>();
  auto scroll = panel->Add<ScrollView>();
  scroll->SetHorizontal(false);

  Node* content = Node::Create("Content", panel);
  auto cl = content->Add<RectLayout>();
  cl->SetAnchors({0, 1}, {1, 1});
  cl->SetPivot({0.5f, 1.0f});
  cl->SetSizeDelta({0, itemH * float(m_options.size())});
  cl->SetAnchoredPosition({0, 0});
  scroll->SetContent(cl.Get());

  float textSize = m_caption ? m_caption->Size() : itemH * 0.6f;
  for (size_t i = 0; i < m_options.size(); ++i) {
    Node* item = Node::Create("Item " + std::to_string(i), content);
    auto il = item->Add<RectLayout>();
    il->SetAnchors({0, 1}, {1, 1});
    il->SetPivot({0.5f, 1.0f});
    il->SetSizeDelta({0, itemH});
    // Offsets run down from the content's top edge: at height 40, item 2 sits at -80.
    il->SetAnchoredPosition({0, -itemH * float(i)});
    item->Add<Image>()->SetColor(int(i) == m_value ? Color{0.8f, 0.88f, 1.0f, 1.0f} : Color::White);
    int index = int(i);
    item->Add<Button>()->Clicked().Connect([me, index] {
      if (!me) return;
      // Changed handlers run before the list is closed. Picking the option already selected raises
      // nothing but still closes the list.
      me->SetValue(index);
      me->Close();
    });
    Node* label = Node::Create("Item Label", item);
    auto ll = label->Add<RectLayout>();
    ll->SetAnchors({0, 0}, {1, 1});
    ll->SetSizeDelta({-20.0f, 0.0f});
    ll->SetAnchoredPosition({0, 0});
    auto t = label->Add<Text>();
    t->SetText(m_options[i]);
    t->SetSize(textSize);
    t->SetAlign(TextAlign::MiddleLeft);
    t->SetColor(Color::Black);
    t->SetHitTarget(false);
  }
}

void Dropdown::Close() {
  if (Node* l = m_list.Get()) Destroy(l);
  m_list = nullptr;
}

void Dropdown::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  if (IsOpen()) Close();
  else Open();
}

void Dropdown::OnDeactivate() {
  Selectable::OnDeactivate();
  // The list hangs under the root canvas, so deactivating the dropdown's own node would not hide
  // it.
  Close();
}

}  // namespace engine::ui
