#include "platform/render/StandInWorkers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::render::detail {
namespace {

class Workers;
Workers*& Instance() {
  static Workers* w = nullptr;
  return w;
}
std::atomic<bool> stopping{false};

class Workers {
 public:
  Workers() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const unsigned n = std::clamp(cores / 2, 1u, 2u);
    for (unsigned i = 0; i < n; ++i) m_threads.emplace_back([this] { Run(); });
  }
  ~Workers() { Stop(); }

  // At exit a job not yet begun is dropped (its waiters see a broken promise), and one
  // running is told to stop.
  void Stop() {
    Instance() = nullptr;
    stopping = true;
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
      m_jobs.clear();
    }
    m_wake.notify_all();
    for (auto& t : m_threads) {
      if (t.joinable()) t.join();
    }
  }

  std::shared_future<SharedPixels> Post(std::function<SharedPixels()> job) {
    std::packaged_task<SharedPixels()> task(std::move(job));
    std::shared_future<SharedPixels> done = task.get_future().share();
    {
      std::lock_guard lock(m_mutex);
      m_jobs.push_back(std::move(task));
    }
    m_wake.notify_one();
    return done;
  }

  void WaitIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && m_running == 0; });
  }

 private:
  void Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
      if (m_stop) return;
      std::packaged_task<SharedPixels()> task = std::move(m_jobs.front());
      m_jobs.pop_front();
      ++m_running;
      lock.unlock();
      task();
      lock.lock();
      --m_running;
      if (m_jobs.empty() && m_running == 0) m_idle.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_wake, m_idle;
  std::deque<std::packaged_task<SharedPixels()>> m_jobs;
  int m_running = 0;
  bool m_stop = false;
  std::vector<std::thread> m_threads;
};

Workers& Pool() {
  static Workers w;
  return w;
}

void StopPool() { Pool().Stop(); }

Workers& Get() {
  Workers& w = Pool();
  // The stop is registered at the first job, after the picture font's state the jobs
  // use (and the text library's exit handler), so the workers stop before those go.
  static const bool stopsFirst = (std::atexit(StopPool), true);
  (void)stopsFirst;
  Instance() = &w;
  return w;
}

}  // namespace

void StartDrawingAside() { Pool(); }

std::shared_future<SharedPixels> DrawAside(std::function<SharedPixels()> job) { return Get().Post(std::move(job)); }

bool DrawingAsideStops() { return stopping.load(std::memory_order_relaxed); }

void WaitForDrawingAside() {
  if (Workers* w = Instance()) w->WaitIdle();
}

}  // namespace engine::render::detail
