#pragma once
// Multicast delegates and widget events.
// Handlers run in order of addition over a snapshot, so a handler may add or remove
// handlers (even itself) while the delegate is being invoked.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Object;

// Identity of a bound method: the object and the member pointer, so `-=` can find it.
struct BindKey {
  const void* object = nullptr;
  unsigned char method[2 * sizeof(void*)] = {};
  bool operator==(const BindKey& o) const {
    return object == o.object && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

template <typename Sig>
struct Bound;

template <typename R, typename... Args>
struct Bound<R(Args...)> {
  std::function<R(Args...)> fn;
  BindKey key;
};

namespace detail {
template <typename M>
BindKey MakeKey(const void* obj, M method) {
  static_assert(sizeof(M) <= sizeof(BindKey::method));
  BindKey k;
  k.object = obj;
  std::memcpy(k.method, &method, sizeof(M));
  return k;
}
// Engine objects are kept alive by their binding, as a stored callback holds them:
// a handler whose owner was destroyed still runs and sees null engine objects.
template <typename T>
auto HoldFor(T* obj) {
  if constexpr (std::is_base_of_v<Object, T>) {
    return std::static_pointer_cast<T>(obj->SharedFromThis());
  } else {
    return obj;
  }
}
}  // namespace detail

// engine::Bind(this, &T::Method): a callable that `-=` recognises.
template <typename T, typename R, typename... Args>
auto Bind(T* obj, R (T::*method)(Args...)) {
  auto hold = detail::HoldFor(obj);
  Bound<R(Args...)> b;
  b.fn = [hold, method](Args... a) -> R { return ((*hold).*method)(std::forward<Args>(a)...); };
  b.key = detail::MakeKey(obj, method);
  return b;
}
template <typename T, typename R, typename... Args>
auto Bind(const std::shared_ptr<T>& obj, R (T::*method)(Args...)) {
  return Bind(obj.get(), method);
}

template <typename Sig>
class Delegate;

template <typename... Args>
class Delegate<void(Args...)> {
 public:
  using Fn = std::function<void(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(Bound<void(Args...)> b) { *this += std::move(b); }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...> &&
                                                    !std::is_same_v<std::decay_t<F>, Delegate>>>
  Delegate(F&& f) {
    *this += std::forward<F>(f);
  }

  Delegate& operator+=(Bound<void(Args...)> b) {
    m_entries.push_back(std::make_shared<Entry>(Entry{std::move(b.fn), b.key, true}));
    return *this;
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  Delegate& operator+=(F&& f) {
    m_entries.push_back(std::make_shared<Entry>(Entry{Fn(std::forward<F>(f)), {}, false}));
    return *this;
  }
  Delegate& operator+=(const Delegate& other) {
    for (auto& e : other.m_entries) m_entries.push_back(e);
    return *this;
  }
  // Removes the last added handler bound to the same object and method.
  Delegate& operator-=(const Bound<void(Args...)>& b) {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
      if ((*it)->keyed && (*it)->key == b.key) {
        (*it)->removed = true;
        m_entries.erase(std::next(it).base());
        break;
      }
    }
    return *this;
  }
  Delegate& operator=(std::nullptr_t) {
    Clear();
    return *this;
  }

  void Clear() {
    for (auto& e : m_entries) e->removed = true;
    m_entries.clear();
  }
  bool Empty() const { return m_entries.empty(); }
  explicit operator bool() const { return !m_entries.empty(); }
  size_t Count() const { return m_entries.size(); }

  void operator()(Args... args) const { Invoke(args...); }
  void Invoke(Args... args) const {
    auto snapshot = m_entries;
    for (auto& e : snapshot) {
      if (!e->removed) e->fn(args...);
    }
  }

 private:
  struct Entry {
    Fn fn;
    BindKey key;
    bool keyed;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> m_entries;
};

// Widget event: Connect returns a token for Disconnect.
template <typename... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  using Token = unsigned;

  Token Connect(Fn fn) {
    m_handlers.push_back(std::make_shared<Handler>(Handler{++m_next, std::move(fn)}));
    return m_next;
  }
  void Disconnect(Token t) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
      if ((*it)->token == t) {
        (*it)->removed = true;
        m_handlers.erase(it);
        return;
      }
    }
  }
  void DisconnectAll() {
    for (auto& h : m_handlers) h->removed = true;
    m_handlers.clear();
  }
  size_t Count() const { return m_handlers.size(); }
  void Emit(Args... args) const {
    auto snapshot = m_handlers;
    for (auto& h : snapshot) {
      if (!h->removed) h->fn(args...);
    }
  }

 private:
  struct Handler {
    Token token;
    Fn fn;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Handler>> m_handlers;
  Token m_next = 0;
};

}  // namespace engine
