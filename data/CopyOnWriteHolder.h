#pragma once
// A holder that a record and its copies share until one of them writes through it.
// Reading is free; the first write through a holder that another copy also holds gives
// the writer a deep copy of its own first, so no copy ever sees another's write. Two
// holders with the same target therefore hold the same values, and records sharing
// them compare by identity.
//
// The deep copy is HolderDeepCopy(const M&), found beside M.
#include <memory>
#include <string>
#include <utility>

namespace engine::json {
template <typename T>
struct Traits;
}
namespace engine::record {
template <typename T>
struct Ops;
}

template <typename M>
class CopyOnWriteHolder {
 public:
  CopyOnWriteHolder() = default;
  // Implicit: a new target is held alone.
  CopyOnWriteHolder(std::shared_ptr<M> target) : m_target(std::move(target)) {}  // NOLINT(google-explicit-constructor)

  explicit operator bool() const { return m_target != nullptr; }
  const M& operator*() const { return *m_target; }
  const M* operator->() const { return m_target.get(); }
  const M* get() const { return m_target.get(); }
  // The target to read beside the holder (a part of it through the aliasing
  // constructor): while that is held, a write through the holder copies first.
  std::shared_ptr<const M> Shared() const { return m_target; }

  // Writing access: the target is made this holder's own first.
  M& operator*() { return Own(); }
  M* operator->() { return &Own(); }
  M& Own() {
    if (m_target.use_count() > 1) m_target = HolderDeepCopy(std::as_const(*m_target));
    return *m_target;
  }
  // No other holder shares the target (false when empty).
  bool Alone() const { return m_target.use_count() == 1; }
  void reset() { m_target.reset(); }

  friend bool operator==(const CopyOnWriteHolder& a, const CopyOnWriteHolder& b) {
    return a.m_target == b.m_target;
  }

 private:
  std::shared_ptr<M> m_target;
};

// Written and read as the target; reading into an empty holder makes one, and a read
// that fails leaves the holder as it was.
template <typename M>
struct engine::json::Traits<CopyOnWriteHolder<M>> {
  static void Write(std::string& out, const CopyOnWriteHolder<M>& v) {
    if (v) {
      Traits<M>::Write(out, *v);
    } else {
      Traits<M>::Write(out, M{});
    }
  }
  template <typename In>
  static bool Read(In& in, CopyOnWriteHolder<M>& v) {
    M tmp = v ? *std::as_const(v) : M{};
    if (!Traits<M>::Read(in, tmp)) return false;
    if (v.Alone()) {
      *v = std::move(tmp);
    } else {
      v = std::make_shared<M>(std::move(tmp));
    }
    return true;
  }
};

// Same targets are the same values; a copy into a holder shares the source's target.
template <typename M>
struct engine::record::Ops<CopyOnWriteHolder<M>> {
  using H = CopyOnWriteHolder<M>;
  static bool Same(const H& a, const H& b) {
    if (!a || !b) return !a && !b;
    return a == b || Ops<M>::Same(*a, *b);
  }
  static void Detach(H& h) {
    if (h) h = HolderDeepCopy(*std::as_const(h));
  }
  static void CopyInto(H& d, const H& s) {
    if (!Same(d, s)) d = s;
  }
};
