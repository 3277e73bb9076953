/*
 * Finds the node that handles a pointer event and runs its components' handlers. Call ties each
 * kind to its interface and has two modes: with null data it only tests for the interface, with
 * data it also invokes the handler. HasHandler and FindHandler rely on the test, ExecuteOn uses
 * both modes, and SendPointerEvent joins the upward search to the execution on the single node
 * found.
 */
#include "platform/ui/PointerEvents.h"

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Node.h"

namespace engine::ui {

const char* PointerEventKindName(PointerEventKind k) {
  switch (k) {
    case PointerEventKind::Enter: return "Enter";
    case PointerEventKind::Exit: return "Exit";
    case PointerEventKind::Down: return "Down";
    case PointerEventKind::Up: return "Up";
    case PointerEventKind::Click: return "Click";
    case PointerEventKind::BeginDrag: return "BeginDrag";
    case PointerEventKind::Drag: return "Drag";
    case PointerEventKind::EndDrag: return "EndDrag";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "?";
}

namespace {

// Calls fn on the component when it implements the kind; false when it does not.
bool Call(Component* c, PointerEventKind kind, PointerEventData* data) {
  switch (kind) {
    case PointerEventKind::Enter:
      if (auto* h = dynamic_cast<PointerEnterHandler*>(c)) return data ? (h->OnPointerEnter(*data), true) : true;
      return false;
    case PointerEventKind::Exit:
      if (auto* h = dynamic_cast<PointerExitHandler*>(c)) return data ? (h->OnPointerExit(*data), true) : true;
      return false;
    case PointerEventKind::Down:
      if (auto* h = dynamic_cast<PointerDownHandler*>(c)) return data ? (h->OnPointerDown(*data), true) : true;
      return false;
    case PointerEventKind::Up:
      if (auto* h = dynamic_cast<PointerUpHandler*>(c)) return data ? (h->OnPointerUp(*data), true) : true;
      return false;
    case PointerEventKind::Click:
      if (auto* h = dynamic_cast<PointerClickHandler*>(c)) return data ? (h->OnPointerClick(*data), true) : true;
      return false;
    case PointerEventKind::BeginDrag:
      // The three drag kinds share one interface, so a component that overrides only OnDrag still
      // counts as handling BeginDrag and EndDrag, through their empty defaults.
      if (auto* h = dynamic_cast<DragHandler*>(c)) return data ? (h->OnBeginDrag(*data), true) : true;
      return false;
    case PointerEventKind::Drag:
      if (auto* h = dynamic_cast<DragHandler*>(c)) return data ? (h->OnDrag(*data), true) : true;
      return false;
    case PointerEventKind::EndDrag:
      if (auto* h = dynamic_cast<DragHandler*>(c)) return data ? (h->OnEndDrag(*data), true) : true;
      return false;
  }
  return false;
}

}  // namespace

bool HasHandler(const Node* n, PointerEventKind kind) {
  if (!n || n->IsDestroyed()) return false;
  for (auto& c : n->Components()) {
    // Disabled components do not count, so a node whose only handlers are disabled is passed over
    // and FindHandler goes on to its parent.
    if (c->IsDestroyed() || !c->IsEnabledInTree()) continue;
    if (Call(c.get(), kind, nullptr)) return true;
  }
  return false;
}

Node* FindHandler(Node* n, PointerEventKind kind) {
  for (; n; n = n->Parent()) {
    if (HasHandler(n, kind)) return n;
  }
  return nullptr;
}

bool ExecuteOn(Node* n, PointerEventKind kind, PointerEventData& data) {
  if (!n || n->IsDestroyed()) return false;
  // A snapshot keeps the handlers alive and the walk safe while they change the node.
  auto comps = n->Components();
  bool any = false;
  for (auto& c : comps) {
    // Checked just before each turn, because an earlier handler in this loop may have disabled or
    // destroyed this component.
    if (c->IsDestroyed() || !c->IsEnabledInTree()) continue;
    Component* raw = c.get();
    bool handled = false;
    Engine::Guard("pointer handler", [&] { handled = Call(raw, kind, &data); });
    // If an exception ends the handler and Guard absorbs it, handled stays false; the null-data
    // test then still reports that the node has a handler.
    any = any || handled || Call(raw, kind, nullptr);
  }
  return any;
}

Node* SendPointerEvent(Node* n, PointerEventKind kind, PointerEventData& data) {
  Node* target = FindHandler(n, kind);
  // The result is the node found before the call, whatever its handlers then do; null means
  // nothing ran.
  if (target) ExecuteOn(target, kind, data);
  return target;
}

}  // namespace engine::ui
