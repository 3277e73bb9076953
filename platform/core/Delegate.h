#pragma once
// Multicast delegates and widget events.
// Handlers run in order of addition over a snapshot, so a handler may add or remove
// handlers (even itself), or destroy the delegate's owner, while the delegate is being
// invoked. The snapshot is the handler list itself, shared with the invocation: a change
// while one runs copies the list first, so an invocation copies nothing.
#include <cstddef>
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

// A handler list shared with the invocations walking it (copied on a change while shared).
template <typename H>
class SharedList {
 public:
  using List = std::vector<std::shared_ptr<H>>;

  bool Empty() const { return !m_list || m_list->empty(); }
  size_t Count() const { return m_list ? m_list->size() : 0; }
  const List* Peek() const { return m_list.get(); }
  // Kept alive by the walk, whatever its handlers do to the owner.
  std::shared_ptr<const List> Share() const { return m_list; }
  List& Edit() {
    if (!m_list) {
      m_list = std::make_shared<List>();
    } else if (m_list.use_count() > 1) {
      m_list = std::make_shared<List>(*m_list);
    }
    return *m_list;
  }
  void Reset() { m_list.reset(); }

 private:
  std::shared_ptr<List> m_list;
};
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
    m_entries.Edit().push_back(std::make_shared<Entry>(Entry{std::move(b.fn), b.key, true}));
    return *this;
  }
  template <typename F, typename = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
  Delegate& operator+=(F&& f) {
    m_entries.Edit().push_back(std::make_shared<Entry>(Entry{Fn(std::forward<F>(f)), {}, false}));
    return *this;
  }
  Delegate& operator+=(const Delegate& other) {
    const auto theirs = other.m_entries.Share();  // the same delegate may be added to itself
    if (!theirs || theirs->empty()) return *this;
    auto& mine = m_entries.Edit();
    for (auto& e : *theirs) mine.push_back(e);
    return *this;
  }
  // Removes the last added handler bound to the same object and method.
  Delegate& operator-=(const Bound<void(Args...)>& b) {
    const auto* list = m_entries.Peek();
    if (!list) return *this;
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      if ((*it)->keyed && (*it)->key == b.key) {
        const auto at = std::next(it).base() - list->begin();
        auto& entries = m_entries.Edit();
        entries[size_t(at)]->removed = true;
        entries.erase(entries.begin() + at);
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
    if (const auto* list = m_entries.Peek()) {
      for (auto& e : *list) e->removed = true;
    }
    m_entries.Reset();
  }
  bool Empty() const { return m_entries.Empty(); }
  explicit operator bool() const { return !m_entries.Empty(); }
  size_t Count() const { return m_entries.Count(); }

  void operator()(Args... args) const { Invoke(args...); }
  void Invoke(Args... args) const {
    const auto snapshot = m_entries.Share();
    if (!snapshot) return;
    for (auto& e : *snapshot) {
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
  detail::SharedList<Entry> m_entries;
};

// Widget event: Connect returns a token for Disconnect.
template <typename... Args>
class Event {
 public:
  using Fn = std::function<void(Args...)>;
  using Token = unsigned;

  Token Connect(Fn fn) {
    m_handlers.Edit().push_back(std::make_shared<Handler>(Handler{++m_next, std::move(fn)}));
    return m_next;
  }
  void Disconnect(Token t) {
    const auto* list = m_handlers.Peek();
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
      if ((*list)[i]->token == t) {
        auto& handlers = m_handlers.Edit();
        handlers[i]->removed = true;
        handlers.erase(handlers.begin() + std::ptrdiff_t(i));
        return;
      }
    }
  }
  void DisconnectAll() {
    if (const auto* list = m_handlers.Peek()) {
      for (auto& h : *list) h->removed = true;
    }
    m_handlers.Reset();
  }
  size_t Count() const { return m_handlers.Count(); }
  void Emit(Args... args) const {
    const auto snapshot = m_handlers.Share();
    if (!snapshot) return;
    for (auto& h : *snapshot) {
      if (!h->removed) h->fn(args...);
    }
  }

 private:
  struct Handler {
    Token token;
    Fn fn;
    bool removed = false;
  };
  detail::SharedList<Handler> m_handlers;
  Token m_next = 0;
};

}  // namespace engine
