// A group of threads working on one job: each task runs on its own thread and
// sees the group's stop token; the first task to fail asks all the others to
// stop, and Wait reports that first failure once every task has returned.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>
#include <vector>

#include "base/error.h"

namespace base {

class TaskGroup {
 public:
  TaskGroup() = default;
  // The group also stops when the parent token does.
  explicit TaskGroup(std::stop_token parent);
  // Waits for every task; a failure not collected by Wait is dropped.
  ~TaskGroup();
  TaskGroup(const TaskGroup&) = delete;
  TaskGroup& operator=(const TaskGroup&) = delete;

  // Starts the task on a new thread. Tasks may start further tasks.
  void Go(std::function<Status(std::stop_token)> task);

  // Waits until every task started so far (and every task they started) has
  // returned, then gives the first failure, or success.
  Status Wait();

  // Requested once a task fails or the parent stops.
  std::stop_token StopToken() const { return stop_.get_token(); }

 private:
  struct RequestStop {
    std::stop_source source;
    void operator()() { source.request_stop(); }
  };

  void Record(Error error);

  std::stop_source stop_;
  std::optional<std::stop_callback<RequestStop>> parent_link_;
  std::mutex mu_;
  std::optional<Error> first_error_;
  std::vector<std::jthread> threads_;  // last member: joined before the rest goes
};

}  // namespace base
