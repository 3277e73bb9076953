/*
 * Turns the first touch, or the mouse, into enter, exit, press, drag and click events on UI nodes.
 * UiDispatch updates the layout, reads the pointer and hands it to Process, which hit-tests and
 * calls UpdateEntered with Press, Move or Release. These share m_data, which carries the press,
 * drag and hover state from one call to the next, so Press must run before Move and Release mean
 * anything. Nodes are kept there as handles and looked up again, since handlers may destroy them.
 */
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextInput.h"

#include <algorithm>

#include "platform/core/CallCost.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {

EventSystem& EventSystem::Current() { return Engine::Current().System<EventSystem>(); }

TextField* EventSystem::Focus() const { return m_focus.Get(); }
void EventSystem::SetFocus(TextField* f) {
  m_focus = f;
  // The hook is installed when a field first takes focus and is kept after focus is lost.
  if (!m_textHook && f) m_textHook = InstallTextInput(*this);
  SetTextInputActive(f != nullptr);
}

PointerState EventSystem::ReadPointer() {
  PointerState p;
  auto* in = input::InputSystem::Find();
  if (!in) return p;
  const auto& touches = in->Touches();
  if (touches.empty()) {
    // Without a touch only the position is filled in, which keeps the next delta from starting at
    // an old place.
    p.position = in->Tracker().LastPosition();
    return p;
  }
  // Touch 0 is the pointer: the first finger, or the mouse.
  const input::Touch& t = touches.front();
  p.position = t.position;
  p.pressed = t.phase == input::TouchPhase::Began;
  p.held = t.IsDown();
  // A canceled touch also counts as released, so Release still sends Up and clears the press; only
  // the click is withheld.
  p.released = t.phase == input::TouchPhase::Ended || t.phase == input::TouchPhase::Canceled;
  p.canceled = t.phase == input::TouchPhase::Canceled;
  return p;
}

void EventSystem::UiDispatch() {
  if (!m_enabled) return;
  const CallCostScope cost(call_cost::uiLayoutAndDispatch);
  // Layout comes first so that the hit test sees the current rects.
  UiSystem::Current().UpdateLayout();
  Process(ReadPointer());
}

namespace {
bool IsAncestorOrSelf(const Node* a, const Node* n) {
  for (; n; n = n->Parent()) {
    if (n == a) return true;
  }
  return false;
}
}  // namespace

void EventSystem::UpdateEntered(Node* front) {
  Node* old = m_data.enteredNode.Get();
  // With no node in front, a null old node may also mean the entered one was destroyed; ancestors
  // still in the hovered list must then get their Exit.
  if (old == front && (front || m_data.hovered.empty())) return;
  // Exit from the old node up to the first ancestor the new one shares, then enter
  // from the new node up to it.
  Node* common = nullptr;
  // Moving from button A to button B in one panel finds the panel as common: A gets Exit, B gets
  // Enter, and the panel with its ancestors gets neither.
  for (Node* p = front; p; p = p->Parent()) {
    if (std::any_of(m_data.hovered.begin(), m_data.hovered.end(), [p](const Ref<Node>& r) { return r.Get() == p; })) {
      common = p;
      break;
    }
  }
  auto hovered = m_data.hovered;
  m_data.hovered.clear();
  for (auto& r : hovered) {
    Node* n = r.Get();
    if (!n) continue;
    if (common && IsAncestorOrSelf(n, common)) {
      m_data.hovered.push_back(r);
      continue;
    }
    ExecuteOn(n, PointerEventKind::Exit, m_data);
  }
  m_data.enteredNode = front;
  std::vector<Ref<Node>> entered;
  for (Node* p = front; p && p != common; p = p->Parent()) entered.emplace_back(p);
  for (auto& r : entered) {
    if (Node* n = r.Get()) ExecuteOn(n, PointerEventKind::Enter, m_data);
  }
  // The list stays ordered from the innermost node outwards, the new nodes before the shared
  // ancestors.
  entered.insert(entered.end(), m_data.hovered.begin(), m_data.hovered.end());
  m_data.hovered = std::move(entered);
}

void EventSystem::Process(const PointerState& p) {
  // The delta must be taken before the stored position is overwritten.
  m_data.delta = p.position - m_data.position;
  m_data.position = p.position;
  m_data.used = false;
  if (p.pressed || p.held || p.released) {
    PointerHit hit = PointerRouter::HitFirst(p.position);
    m_data.currentHit = hit;
    if (p.pressed) {
      m_held = true;
      UpdateEntered(hit.node.Get());
      Press(hit);
    }
    // A hold or release counts only after a press seen here, so a touch already down at the first
    // call is ignored.
    if (p.held && !p.pressed && m_held) {
      UpdateEntered(hit.node.Get());
      Move();
    }
    if (p.released && m_held) {
      m_held = false;
      Release(hit, p.canceled);
    }
  }
}

void EventSystem::Press(const PointerHit& hit) {
  Node* n = hit.node.Get();
  // Editing ends before the new press is sent when it lands on nothing or outside the focused
  // field.
  if (TextField* f = m_focus.Get()) {
    Node* fn = f->node();
    if (!n || !fn || !n->IsDescendantOf(fn)) f->Unfocus();
  }
  m_data.pressPosition = m_data.position;
  m_data.pressHit = hit;
  m_data.rawPressNode = n;
  m_data.eligibleForClick = true;
  m_data.dragging = false;
  double now = Engine::Current().Time().realSeconds;
  // The gap is measured from the previous press, not the first, so a third quick press counts 3
  // however long the series lasts.
  m_data.clickCount = (m_data.clickCount > 0 && now - m_data.clickTime < kMultiClickSeconds) ? m_data.clickCount + 1 : 1;
  m_data.clickTime = now;
  Node* down = SendPointerEvent(n, PointerEventKind::Down, m_data);
  Node* click = FindHandler(n, PointerEventKind::Click);
  m_clickTarget = click;
  // Without a Down handler the click handler becomes the press target and still gets the Up.
  m_data.pressNode = down ? down : click;
  m_data.dragNode = FindHandler(n, PointerEventKind::Drag);
}

void EventSystem::Move() {
  Node* drag = m_data.dragNode.Get();
  if (!drag) return;
  if (!m_data.dragging) {
    if (Distance(m_data.position, m_data.pressPosition) < m_dragThreshold) return;
    m_data.dragging = true;
    ExecuteOn(drag, PointerEventKind::BeginDrag, m_data);
    // A drag taken by something else than the press target (a scroll view above a
    // button) ends the press: no click will follow.
    Node* press = m_data.pressNode.Get();
    if (press && press != drag) {
      ExecuteOn(press, PointerEventKind::Up, m_data);
      m_data.eligibleForClick = false;
      m_data.pressNode = nullptr;
      m_clickTarget = nullptr;
    }
  }
  // The call that starts a drag also sends its first Drag; a pointer held still sends none.
  if (m_data.delta != Vec2(0.0f)) ExecuteOn(drag, PointerEventKind::Drag, m_data);
}

void EventSystem::Release(const PointerHit& hit, bool canceled) {
  Node* press = m_data.pressNode.Get();
  if (press) ExecuteOn(press, PointerEventKind::Up, m_data);
  Node* click = m_clickTarget.Get();
  // The release must find the same click handler as the press, so pressing one child of a button
  // and releasing on another still clicks. A drag handled by the press target itself does not
  // prevent the click.
  if (!canceled && m_data.eligibleForClick && click && FindHandler(hit.node.Get(), PointerEventKind::Click) == click) {
    ExecuteOn(click, PointerEventKind::Click, m_data);
  }
  if (m_data.dragging) {
    if (Node* drag = m_data.dragNode.Get()) ExecuteOn(drag, PointerEventKind::EndDrag, m_data);
  }
  m_data.eligibleForClick = false;
  m_data.dragging = false;
  m_data.pressNode = nullptr;
  m_data.rawPressNode = nullptr;
  m_data.dragNode = nullptr;
  m_clickTarget = nullptr;
  // Nothing stays hovered after a release: the remaining hovered nodes get Exit, after Up, Click
  // and EndDrag.
  UpdateEntered(nullptr);
}

}  // namespace engine::ui
