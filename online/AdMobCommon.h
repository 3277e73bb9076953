#pragma once
// What the ad wrappers share: the consent extras of every request, the flag text of their
// debug lines, and the inbox that turns ads-service callbacks (which may come from any
// thread) into work done in the wrapper's own per-frame step on the main thread.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/ads/Request.h"
#include "platform/core/Clock.h"

// Not agreed: "npa" = "1"; a child: "tag_for_under_age_of_consent" = "true".
engine::ads::Request AdMobBuildRequest(bool isGdpr, bool isChild);

// "True" or "False", as the debug lines print flags.
const char* AdMobBoolText(bool value);

// The wrappers' retry of a failed load: counts it and starts the wait; false once the
// retries are used up.
inline bool AdMobScheduleRetry(int& retryNum, float& retryTime, int retryMax, float wait) {
  if (++retryNum > retryMax) return false;
  retryTime = wait;
  return true;
}
// One frame of the wait before a retry; true once it has run out.
inline bool AdMobRetryDue(float& retryTime) {
  retryTime -= engine::Clock::Delta();
  return retryTime < 0.0f;
}

class AdCallbackInbox {
 public:
  // Any thread: keeps the callback's work for the next Run.
  void Push(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    m_items.push_back(std::move(work));
  }
  // Main thread: does the kept work in arrival order, including work pushed meanwhile.
  void Run() {
    for (;;) {
      std::vector<std::function<void()>> items;
      {
        std::lock_guard lock(m_mutex);
        items.swap(m_items);
      }
      if (items.empty()) return;
      for (auto& w : items) w();
    }
  }

 private:
  std::mutex m_mutex;
  std::vector<std::function<void()>> m_items;
};
