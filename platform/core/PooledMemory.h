#pragma once
// Memory for the small objects the frame walks every frame: components, and the mixers
// and behaviours of playing timelines. Objects of one size made one after another sit
// next to each other, away from the node and asset data made between them, so the
// per-frame passes read memory in order instead of hopping over everything else.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine::detail {

// Thread-safe; an object may be let go on any thread that held it last.
void* AllocatePooled(std::size_t bytes);
void FreePooled(void* p, std::size_t bytes) noexcept;

template <typename T>
struct PoolAllocator {
  using value_type = T;
  PoolAllocator() = default;
  template <typename U>
  PoolAllocator(const PoolAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if constexpr (alignof(T) > alignof(std::max_align_t)) {
      return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    } else {
      return static_cast<T*>(AllocatePooled(n * sizeof(T)));
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (alignof(T) > alignof(std::max_align_t)) {
      ::operator delete(p, std::align_val_t(alignof(T)));
    } else {
      FreePooled(p, n * sizeof(T));
    }
  }
  template <typename U>
  bool operator==(const PoolAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T, typename... A>
std::shared_ptr<T> MakePooled(A&&... args) {
  return std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<A>(args)...);
}

}  // namespace engine::detail
