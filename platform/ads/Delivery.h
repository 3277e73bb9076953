#pragma once
// The stand-in's callback queue. A call schedules its answer for a later frame; when the
// frame comes, between frames, the answer's state change runs on the main thread and its
// callback runs after it, on the main thread or, in off-thread mode, on a worker. A
// worker's batch runs while the frame goes on and is waited for before the next batch,
// so every answer of frame n has been delivered when frame n + 1 delivers.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::ads {

class Delivery {
 public:
  using Fn = std::function<void()>;

  Delivery() = default;
  ~Delivery();
  Delivery(const Delivery&) = delete;
  Delivery& operator=(const Delivery&) = delete;

  void SetOffThread(bool on);
  bool OffThread() const { return m_offThread; }

  // Thread-safe. Answers due in the same frame keep the order they were scheduled in.
  void Schedule(uint64_t dueFrame, Fn state, Fn callback);
  // Main thread, between frames: delivers what is due by `frame`.
  void Deliver(uint64_t frame);
  // Waits until the worker has run everything handed to it.
  void WaitIdle();
  size_t Pending() const;

 private:
  struct Item {
    uint64_t due;
    uint64_t seq;
    Fn state;
    Fn callback;
  };
  void WorkerLoop();
  void StopWorker();

  mutable std::mutex m_itemsMutex;
  std::vector<Item> m_items;
  uint64_t m_seq = 0;
  bool m_offThread = false;

  std::thread m_worker;
  std::mutex m_workMutex;
  std::condition_variable m_workCv;
  std::condition_variable m_idleCv;
  std::deque<Fn> m_work;
  int m_busy = 0;
  bool m_stop = false;
};

}  // namespace engine::ads
