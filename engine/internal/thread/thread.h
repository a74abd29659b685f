// Task threads: a thread that runs tasks handed to it from other threads, one
// at a time, in the order they were handed over. The render thread is one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <type_traits>
#include <utility>

namespace engine::thread {

// A non-owning reference to a callable without arguments. The callable must
// stay alive until the task has run; nothing is copied or allocated.
class TaskRef {
 public:
  template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TaskRef>)
  TaskRef(F& f) : object_(&f), invoke_([](void* o) { (*static_cast<F*>(o))(); }) {}

  void operator()() const { invoke_(object_); }

 private:
  void* object_;
  void (*invoke_)(void*);
};

class Thread {
 public:
  virtual ~Thread() = default;
  // Runs the task on the thread and returns after it has run.
  virtual void Call(TaskRef task) = 0;
  // Hands the task over and returns as soon as the thread has taken it; the
  // hand-over has no buffer, so the caller waits while an earlier task runs.
  virtual void CallAsync(TaskRef task) = 0;
};

// Runs every task in place on the caller's thread.
class NoopThread final : public Thread {
 public:
  void Call(TaskRef task) override { task(); }
  void CallAsync(TaskRef task) override { task(); }
};

// Runs tasks on whichever operating-system thread runs Loop.
class OSThread final : public Thread {
 public:
  // Runs handed-over tasks until stop is requested.
  void Loop(std::stop_token stop);

  void Call(TaskRef task) override;
  void CallAsync(TaskRef task) override;

 private:
  // Waits for the slot to be free, puts the task in it and returns its number.
  uint64_t HandOver(TaskRef task);

  std::mutex mu_;
  std::condition_variable_any cv_;
  TaskRef* pending_ = nullptr;  // the task handed over and not yet taken
  TaskRef slot_ = TaskRef(noop_);
  uint64_t handed_ = 0;    // tasks handed over so far
  uint64_t taken_ = 0;     // tasks taken by the loop so far
  uint64_t finished_ = 0;  // tasks run to the end so far
  struct Noop {
    void operator()() const {}
  } noop_;
};

}  // namespace engine::thread
