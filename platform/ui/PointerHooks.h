#pragma once
// Pointer hooks: callbacks per pointer event kind, added at run time. A node with hooks
// handles every pointer event kind (as a handler of all of them), and runs the callbacks
// of the kind's entries in the order they were added.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/ui/PointerEvents.h"

namespace engine::ui {

class PointerHooks : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler {
 public:
  using Callback = Delegate<void(PointerEventData&)>;
  struct Entry {
    PointerEventKind kind;
    Callback callback;
  };

  // A new entry of that kind; add handlers to the returned callback (+=).
  Callback& Add(PointerEventKind kind);
  // Adds one handler in a new entry.
  void Add(PointerEventKind kind, std::function<void(PointerEventData&)> fn);
  const std::vector<Entry>& Entries() const { return m_entries; }
  std::vector<Entry>& Entries() { return m_entries; }
  void Clear() { m_entries.clear(); }

  void OnPointerEnter(PointerEventData& e) override { Run(PointerEventKind::Enter, e); }
  void OnPointerExit(PointerEventData& e) override { Run(PointerEventKind::Exit, e); }
  void OnPointerDown(PointerEventData& e) override { Run(PointerEventKind::Down, e); }
  void OnPointerUp(PointerEventData& e) override { Run(PointerEventKind::Up, e); }
  void OnPointerClick(PointerEventData& e) override { Run(PointerEventKind::Click, e); }
  void OnBeginDrag(PointerEventData& e) override { Run(PointerEventKind::BeginDrag, e); }
  void OnDrag(PointerEventData& e) override { Run(PointerEventKind::Drag, e); }
  void OnEndDrag(PointerEventData& e) override { Run(PointerEventKind::EndDrag, e); }

 private:
  void Run(PointerEventKind kind, PointerEventData& e);

  std::vector<Entry> m_entries;
};

}  // namespace engine::ui
