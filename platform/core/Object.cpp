#include "platform/core/Object.h"

#include <vector>

namespace engine {

namespace detail {
const HandleSlot* g_slotData = nullptr;
size_t g_slotCount = 0;
}  // namespace detail

namespace {
using Slot = detail::HandleSlot;
// Slot 0 stays empty so that a zero handle is null. Never destroyed: objects held by
// statics let go of their handles after static destructors have run.
std::vector<Slot>& Slots() {
  static auto* s = new std::vector<Slot>(1);
  return *s;
}
// Resolve reads the table through these; they follow every growth of it.
void Published(const std::vector<Slot>& slots) {
  detail::g_slotData = slots.data();
  detail::g_slotCount = slots.size();
}
std::vector<uint32_t>& FreeSlots() {
  static std::vector<uint32_t> f;
  return f;
}
Handle Allocate(Object* o) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t i;
  if (!free.empty()) {
    i = free.back();
    free.pop_back();
  } else {
    i = static_cast<uint32_t>(slots.size());
    slots.push_back({});
    Published(slots);
  }
  slots[i].ptr = o;
  return {i, slots[i].gen};
}

// A reserved handle for the next object constructed on this thread (Clone).
thread_local Handle g_nextHandle{};

Handle Take(Object* o) {
  if (g_nextHandle.slot != 0) {
    Handle h = g_nextHandle;
    g_nextHandle = {};
    Slot& s = Slots()[h.slot];
    if (s.gen == h.gen && s.ptr == nullptr) {
      s.ptr = o;
      return h;
    }
  }
  return Allocate(o);
}
}  // namespace

namespace detail {
thread_local RemapFn g_remap = nullptr;
thread_local void* g_remapCtx = nullptr;

Handle ReserveHandle() { return Allocate(nullptr); }
void SetNextHandle(Handle h) { g_nextHandle = h; }
void ReleaseReservedHandle(Handle h) {
  if (g_nextHandle == h) g_nextHandle = {};
  auto& slots = Slots();
  if (h.slot == 0 || h.slot >= slots.size()) return;
  Slot& s = slots[h.slot];
  if (s.gen != h.gen || s.ptr != nullptr) return;
  ++s.gen;
  if (s.gen == 0) s.gen = 1;
  FreeSlots().push_back(h.slot);
}

void SetRefRemap(RemapFn fn, void* ctx) {
  g_remap = fn;
  g_remapCtx = ctx;
}
Handle RemapHandle(Handle h) { return g_remap ? g_remap(g_remapCtx, h) : h; }
}  // namespace detail

Object::Object() : m_handle(Take(this)) {}
Object::Object(const Object&) : std::enable_shared_from_this<Object>(), m_handle(Take(this)) {}
Object::~Object() { Invalidate(); }

bool Object::IsAlive() const { return detail::Resolve(m_handle) == this; }

void Object::Invalidate() {
  if (m_handle.slot == 0) return;
  auto& s = Slots()[m_handle.slot];
  if (s.gen == m_handle.gen) {
    s.ptr = nullptr;
    ++s.gen;
    if (s.gen == 0) s.gen = 1;
    FreeSlots().push_back(m_handle.slot);
  }
}

std::shared_ptr<Object> Object::SharedFromThis() {
  if (auto p = weak_from_this().lock()) return p;
  return std::shared_ptr<Object>(std::shared_ptr<Object>(), this);
}

}  // namespace engine
