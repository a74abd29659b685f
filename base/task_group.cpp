#include "base/task_group.h"

#include <utility>

namespace base {

TaskGroup::TaskGroup(std::stop_token parent) {
  parent_link_.emplace(std::move(parent), RequestStop{stop_});
}

TaskGroup::~TaskGroup() { (void)Wait(); }

void TaskGroup::Go(std::function<Status(std::stop_token)> task) {
  std::lock_guard lock(mu_);
  threads_.emplace_back([this, task = std::move(task)] {
    Status status = task(stop_.get_token());
    if (!status) Record(std::move(status.error()));
  });
}

void TaskGroup::Record(Error error) {
  {
    std::lock_guard lock(mu_);
    if (first_error_) return;
    first_error_ = std::move(error);
  }
  stop_.request_stop();
}

Status TaskGroup::Wait() {
  // Tasks may add tasks while we join, so take the threads in rounds.
  for (;;) {
    std::vector<std::jthread> round;
    {
      std::lock_guard lock(mu_);
      round.swap(threads_);
    }
    if (round.empty()) break;
    for (std::jthread& t : round) t.join();
  }
  std::lock_guard lock(mu_);
  if (first_error_) return std::unexpected(*first_error_);
  return {};
}

}  // namespace base
