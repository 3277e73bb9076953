#pragma once
// A bound method that does not keep its object alive: it stops running once the object is
// destroyed. For an object that subscribes its own methods to its own delegates, where a
// strong binding would be a cycle that never frees.
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

namespace engine {

template <typename T, typename... Args>
Bound<void(Args...)> BindWeak(T* obj, void (T::*method)(Args...)) {
  static_assert(std::is_base_of_v<Object, T>);
  Bound<void(Args...)> b;
  Ref<T> ref(obj);
  b.fn = [ref, method](Args... a) {
    if (T* t = ref.Get()) (t->*method)(std::forward<Args>(a)...);
  };
  b.key = detail::MakeKey(obj, method);
  return b;
}

}  // namespace engine
