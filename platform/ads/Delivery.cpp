/*
 * Holds scheduled answers until Deliver takes the due ones, runs each state change on the calling
 * thread, then runs the callback there or hands it to a worker. Scheduled items and the worker's
 * queue have separate mutexes, and no callback runs under either, so a callback can schedule more
 * answers. The next off-thread batch starts only when m_busy is back to zero.
 */
#include "platform/ads/Delivery.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine::ads {

Delivery::~Delivery() { StopWorker(); }

void Delivery::SetOffThread(bool on) {
  if (on == m_offThread) return;
  if (!on) StopWorker();
  m_offThread = on;
  if (on) {
    std::lock_guard lock(m_workMutex);
    // StopWorker leaves this true, and a new worker would return at once on its empty queue.
    m_stop = false;
    m_worker = std::thread([this] { WorkerLoop(); });
  }
}

void Delivery::Schedule(uint64_t dueFrame, Fn state, Fn callback) {
  std::lock_guard lock(m_itemsMutex);
  m_items.push_back({dueFrame, m_seq++, std::move(state), std::move(callback)});
}

size_t Delivery::Pending() const {
  std::lock_guard lock(m_itemsMutex);
  return m_items.size();
}

void Delivery::Deliver(uint64_t frame) {
  std::vector<Item> due;
  {
    std::lock_guard lock(m_itemsMutex);
    // Items not yet due move to the front and stay: at frame 5, items due 7, 5 and 4 leave 7
    // behind and are delivered as 4, 5.
    auto split = std::stable_partition(m_items.begin(), m_items.end(), [&](const Item& i) { return i.due > frame; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(m_items.end()));
    m_items.erase(split, m_items.end());
  }
  std::sort(due.begin(), due.end(), [](const Item& a, const Item& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  if (m_offThread) WaitIdle();
  for (Item& item : due) {
    if (item.state) item.state();
    if (!item.callback) continue;
    if (!m_offThread) {
      item.callback();
      continue;
    }
    std::lock_guard lock(m_workMutex);
    m_work.push_back(std::move(item.callback));
    // Counts callbacks queued or still running, so WaitIdle also covers one already popped from
    // m_work.
    ++m_busy;
    m_workCv.notify_one();
  }
}

void Delivery::WaitIdle() {
  std::unique_lock lock(m_workMutex);
  m_idleCv.wait(lock, [&] { return m_busy == 0; });
}

void Delivery::WorkerLoop() {
  std::unique_lock lock(m_workMutex);
  for (;;) {
    m_workCv.wait(lock, [&] { return m_stop || !m_work.empty(); });
    if (m_work.empty()) return;  // stopping with nothing left
    Fn fn = std::move(m_work.front());
    m_work.pop_front();
    lock.unlock();
    try {
      fn();
    } catch (...) {
      Log::Error("ads: a callback threw on the delivery thread");
    }
    lock.lock();
    if (--m_busy == 0) m_idleCv.notify_all();
  }
}

void Delivery::StopWorker() {
  if (!m_worker.joinable()) return;
  {
    std::lock_guard lock(m_workMutex);
    m_stop = true;
    m_workCv.notify_all();
  }
  m_worker.join();
}

}  // namespace engine::ads
