#pragma once
// A fixed-size ring that keeps the last items written, overwriting the oldest, and lists
// them oldest first. A listing runs step by step and reads the positions afresh at each
// step, so a write between two steps is possible; it is only flagged, never guarded.
#include <optional>
#include <vector>

template <typename T>
class zorvUtilRingBuffer {
 public:
  explicit zorvUtilRingBuffer(int _size) : m_Max(_size < 2 ? 1 : _size), m_RingBuffer(size_t(m_Max)) {}

  int m_Max = 1;
  int m_WritePos = -1;
  std::vector<std::optional<T>> m_RingBuffer;
  bool m_WarnEnumerator = false;

  void Enqueue(T _item) {
    m_WritePos = m_WritePos + 1 >= m_Max ? 0 : m_WritePos + 1;
    m_RingBuffer[size_t(m_WritePos)] = std::move(_item);
  }

  // The newest item; none while nothing has been written.
  const T* CurrentItem() const {
    if (m_WritePos < 0) return nullptr;
    const auto& slot = m_RingBuffer[size_t(m_WritePos)];
    return slot ? &*slot : nullptr;
  }

  bool CheckWarnEnumerator() const { return m_WarnEnumerator; }

  // A lazy listing: MoveNext() hands out the next non-empty slot; it cannot be restarted.
  class Enumerator {
   public:
    explicit Enumerator(zorvUtilRingBuffer* ring) : m_ring(ring) {}

    bool MoveNext() {
      if (m_done) return false;
      if (!m_begun) {
        m_begun = true;
        m_start = m_read = m_ring->m_WritePos;
        m_ring->m_WarnEnumerator = false;
      }
      while (m_steps < m_ring->m_Max) {
        ++m_steps;
        m_read = m_read + 1 >= m_ring->m_Max ? 0 : m_read + 1;
        const auto& slot = m_ring->m_RingBuffer[size_t(m_read)];
        if (slot) {
          m_current = &*slot;
          return true;
        }
      }
      m_done = true;
      m_current = nullptr;
      if (m_ring->m_WritePos != m_start) m_ring->m_WarnEnumerator = true;
      return false;
    }
    // Valid after MoveNext() returned true, until the next step.
    const T& Current() const { return *m_current; }

   private:
    zorvUtilRingBuffer* m_ring;
    const T* m_current = nullptr;
    int m_start = -1;
    int m_read = -1;
    int m_steps = 0;
    bool m_begun = false;
    bool m_done = false;
  };

  Enumerator GetEnumerator() { return Enumerator(this); }
};
