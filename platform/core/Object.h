#pragma once
// Engine objects and generation-checked handles.
// A Ref reads as null from the moment its object is destroyed; it compares by identity.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

struct Handle {
  uint32_t slot = 0;  // 0 is the null handle
  uint32_t gen = 0;
  bool operator==(const Handle&) const = default;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object();
  Object(const Object&);  // a copy is a new object with a new handle
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  Handle GetHandle() const { return m_handle; }
  uint64_t Id() const { return (uint64_t(m_handle.gen) << 32) | m_handle.slot; }
  // False once destroyed (the object may still be in memory, held by a callback).
  bool IsAlive() const;

  // Owning pointer when the object is held by a shared_ptr, else a non-owning one.
  std::shared_ptr<Object> SharedFromThis();

 protected:
  // Makes every Ref to this object read as null. Idempotent.
  void Invalidate();

 private:
  Handle m_handle;
};

namespace detail {
struct HandleSlot {
  Object* ptr = nullptr;
  uint32_t gen = 1;
};
// The handle table, read inline: every Ref read goes through it.
extern const HandleSlot* g_slotData;
extern size_t g_slotCount;
inline Object* Resolve(Handle h) {
  if (h.slot >= g_slotCount) return nullptr;
  const HandleSlot& s = g_slotData[h.slot];
  return s.gen == h.gen ? s.ptr : nullptr;
}
// Clone support: while a remap is active, copying a Ref that points into the copied
// subtree yields a Ref to the copy.
using RemapFn = Handle (*)(void* ctx, Handle h);
void SetRefRemap(RemapFn fn, void* ctx);
Handle RemapHandle(Handle h);
extern thread_local RemapFn g_remap;
// Clone support: a handle taken before its object exists (it resolves to null until
// then), so references to objects copied later can be made first. SetNextHandle makes
// the next Object constructed on this thread take it; an unused one is released.
Handle ReserveHandle();
void SetNextHandle(Handle h);
void ReleaseReservedHandle(Handle h);  // no-op once an object took it
}  // namespace detail

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const T* p) : m_h(p ? p->GetHandle() : Handle{}) {}
  Ref(const Ref& o) : m_h(detail::g_remap ? detail::RemapHandle(o.m_h) : o.m_h) {}
  Ref& operator=(const Ref& o) {
    m_h = detail::g_remap ? detail::RemapHandle(o.m_h) : o.m_h;
    return *this;
  }
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& o) : Ref(o.Get()) {}
  template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const std::shared_ptr<U>& o) : Ref(o.get()) {}

  T* Get() const {
    if (m_h.slot == 0) return nullptr;
    return static_cast<T*>(detail::Resolve(m_h));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }
  template <typename U>
  bool Is() const {
    return dynamic_cast<U*>(Get()) != nullptr;
  }

  Handle GetHandle() const { return m_h; }
  // Identity comparison: two destroyed refs to different objects still differ.
  bool operator==(const Ref& o) const { return m_h == o.m_h; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p && (p != nullptr || m_h.slot == 0 || !Get()); }

 private:
  Handle m_h;
};

}  // namespace engine
