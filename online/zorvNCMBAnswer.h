#pragma once
// One backend answer awaited by a task: the request's callback fills it, the task waits
// a frame at a time until it is there. Shared, so an answer that arrives after the task
// has gone lands safely.
#include <memory>
#include <vector>

#include "platform/backend/Client.h"
#include "platform/core/Task.h"

namespace zorvNCMB {

struct Answer {
  bool done = false;
  engine::backend::Error error;
  std::vector<std::shared_ptr<engine::backend::Record>> records;
};
using AnswerPtr = std::shared_ptr<Answer>;

inline engine::backend::Done Fill(const AnswerPtr& a) {
  return [a](const engine::backend::Error& e) {
    a->error = e;
    a->done = true;
  };
}

inline engine::backend::RecordsDone FillRecords(const AnswerPtr& a) {
  return [a](const engine::backend::Error& e, std::vector<std::shared_ptr<engine::backend::Record>> found) {
    a->error = e;
    a->records = std::move(found);
    a->done = true;
  };
}

inline engine::Task WaitFor(AnswerPtr a) {
  engine::Until u{[a] { return a->done; }};
  co_await u;
}

}  // namespace zorvNCMB
