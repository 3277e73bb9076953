#include "platform/ui/PointerHooks.h"

namespace engine::ui {

PointerHooks::Callback& PointerHooks::Add(PointerEventKind kind) {
  m_entries.push_back(Entry{kind, {}});
  return m_entries.back().callback;
}

void PointerHooks::Add(PointerEventKind kind, std::function<void(PointerEventData&)> fn) { Add(kind) += std::move(fn); }

void PointerHooks::Run(PointerEventKind kind, PointerEventData& e) {
  // A callback may add entries; the ones present now run.
  auto entries = m_entries;
  for (auto& entry : entries) {
    if (entry.kind == kind) entry.callback(e);
  }
}

}  // namespace engine::ui
