#pragma once
// A list of floats that keeps up to four in place and only a longer one on the heap.
// The value lists of stage object changes hold one to four (a flag, a position, a
// rotation, a colour), and a save record holds thousands of them: kept in place, they
// cost no allocation to read, copy or free.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

class FloatList {
 public:
  static constexpr std::size_t kInPlace = 4;
  using value_type = float;
  using size_type = std::size_t;
  using reference = float&;
  using const_reference = const float&;
  using iterator = float*;
  using const_iterator = const float*;

  FloatList() = default;
  FloatList(std::initializer_list<float> v) { Assign(v.begin(), v.size()); }
  // Implicit, as the lists of plain vectors the callers make.
  FloatList(const std::vector<float>& v) { Assign(v.data(), v.size()); }  // NOLINT(google-explicit-constructor)
  FloatList(const FloatList& o) { Assign(o.data(), o.size()); }
  FloatList(FloatList&& o) noexcept { Take(o); }
  FloatList& operator=(const FloatList& o) {
    if (this != &o) Assign(o.data(), o.size());
    return *this;
  }
  FloatList& operator=(FloatList&& o) noexcept {
    if (this != &o) Take(o);
    return *this;
  }
  ~FloatList() = default;

  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  float* data() { return m_heap ? m_heap.get() : m_in; }
  const float* data() const { return m_heap ? m_heap.get() : m_in; }
  float* begin() { return data(); }
  float* end() { return data() + m_size; }
  const float* begin() const { return data(); }
  const float* end() const { return data() + m_size; }
  float& operator[](std::size_t i) { return data()[i]; }
  const float& operator[](std::size_t i) const { return data()[i]; }
  float& at(std::size_t i) {
    if (i >= m_size) throw std::out_of_range("FloatList::at");
    return data()[i];
  }
  const float& at(std::size_t i) const {
    if (i >= m_size) throw std::out_of_range("FloatList::at");
    return data()[i];
  }

  void clear() { m_size = 0; }
  // New entries are 0.
  void resize(std::size_t n) {
    Reserve(n);
    float* d = data();
    for (std::size_t i = m_size; i < n; ++i) d[i] = 0.0f;
    m_size = static_cast<uint32_t>(n);
  }
  void push_back(float v) {
    if (m_size == m_capacity) Reserve(std::size_t{m_capacity} * 2);
    data()[m_size++] = v;
  }

  friend bool operator==(const FloatList& a, const FloatList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const FloatList& a, const std::vector<float>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void Reserve(std::size_t n) {
    if (n <= m_capacity) return;
    auto heap = std::make_unique<float[]>(n);
    std::copy(data(), data() + m_size, heap.get());
    m_heap = std::move(heap);
    m_capacity = static_cast<uint32_t>(n);
  }
  void Assign(const float* from, std::size_t n) {
    m_size = 0;
    Reserve(n);
    std::copy(from, from + n, data());
    m_size = static_cast<uint32_t>(n);
  }
  void Take(FloatList& o) {
    if (o.m_heap) {
      m_heap = std::move(o.m_heap);
      m_capacity = o.m_capacity;
    } else {
      m_heap.reset();
      m_capacity = kInPlace;
      std::copy(o.m_in, o.m_in + o.m_size, m_in);
    }
    m_size = o.m_size;
    o.m_size = 0;
    o.m_capacity = kInPlace;
  }

  uint32_t m_size = 0;
  uint32_t m_capacity = kInPlace;
  float m_in[kInPlace] = {};
  std::unique_ptr<float[]> m_heap;
};

}  // namespace engine
