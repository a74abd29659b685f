#include "engine/internal/graphicscommand/render_thread.h"

#include "engine/internal/graphicscommand/command_queue.h"

namespace engine::graphicscommand {
namespace {

thread::NoopThread& inPlaceThread() {
  static thread::NoopThread* t = new thread::NoopThread;
  return *t;
}

std::atomic<thread::Thread*>& renderThread() {
  static std::atomic<thread::Thread*> t{&inPlaceThread()};
  return t;
}

}  // namespace

std::atomic<bool>& vsyncFlag() {
  static std::atomic<bool> flag{true};
  return flag;
}

void SetVsyncEnabled(bool enabled, gd::Graphics* graphics) {
  vsyncFlag().store(enabled);
  auto task = [&] { graphics->SetVsyncEnabled(enabled); };
  runOnRenderThread(task, true);
}

bool IsVsyncEnabled() { return vsyncFlag().load(); }

void runOnRenderThread(thread::TaskRef task, bool sync) {
  thread::Thread* t = renderThread().load();
  if (sync) {
    t->Call(task);
  } else {
    t->CallAsync(task);
  }
}

thread::OSThread* SetOSThreadAsRenderThread() {
  static thread::OSThread* t = new thread::OSThread;
  renderThread().store(t);
  return t;
}

void SetRenderThread(thread::Thread* t) { renderThread().store(t != nullptr ? t : &inPlaceThread()); }

void Terminate() {
  auto noop = [] {};
  runOnRenderThread(noop, true);
}

}  // namespace engine::graphicscommand
