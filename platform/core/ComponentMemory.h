#pragma once
// Memory for components. The frame calls every component's hooks in creation order;
// components made one after another sit next to each other in memory, away from their
// nodes, so those passes read memory in order instead of hopping over node data.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

namespace engine::detail {

// Thread-safe; a component may be let go on any thread that held it last.
void* AllocateComponent(std::size_t bytes);
void FreeComponent(void* p, std::size_t bytes) noexcept;

template <typename T>
struct ComponentAllocator {
  using value_type = T;
  ComponentAllocator() = default;
  template <typename U>
  ComponentAllocator(const ComponentAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if constexpr (alignof(T) > alignof(std::max_align_t)) {
      return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
    } else {
      return static_cast<T*>(AllocateComponent(n * sizeof(T)));
    }
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if constexpr (alignof(T) > alignof(std::max_align_t)) {
      ::operator delete(p, std::align_val_t(alignof(T)));
    } else {
      FreeComponent(p, n * sizeof(T));
    }
  }
  template <typename U>
  bool operator==(const ComponentAllocator<U>&) const noexcept {
    return true;
  }
};

template <typename T, typename... A>
std::shared_ptr<T> MakeComponent(A&&... args) {
  return std::allocate_shared<T>(ComponentAllocator<T>{}, std::forward<A>(args)...);
}

}  // namespace engine::detail
