#include "base/stacks.h"

#include <dirent.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <fmt/format.h>

namespace base {
namespace {

constexpr int kMaxFrames = 64;
// Well above the real-time signals the C library keeps for itself.
int stackSignal() { return SIGRTMIN + 7; }

// One request at a time: the asked thread moves it from asked to writing,
// records its frames and marks it done; the asker gives up on a thread that
// never started writing.
enum : int { kIdle = 0, kAsked = 1, kWriting = 2, kDone = 3 };
struct StackRequest {
  std::atomic<int> state{kIdle};
  void* frames[kMaxFrames];
  int count = 0;
};
StackRequest request;
std::mutex dumpMu;

void onStackSignal(int) {
  int asked = kAsked;
  if (!request.state.compare_exchange_strong(asked, kWriting)) return;
  request.count = backtrace(request.frames, kMaxFrames);
  request.state.store(kDone);
}

void installHandler() {
  static std::once_flag once;
  std::call_once(once, [] {
    // The first backtrace loads the unwinder, which is not safe inside a
    // signal handler; do it here.
    void* warm[1];
    backtrace(warm, 1);
    struct sigaction sa {};
    sa.sa_handler = onStackSignal;
    sa.sa_flags = SA_RESTART;
    sigemptyset(&sa.sa_mask);
    sigaction(stackSignal(), &sa, nullptr);
  });
}

std::string symbolize(void* const* frames, int count) {
  std::string out;
  char** names = backtrace_symbols(frames, count);
  for (int i = 0; i < count; ++i) {
    out += "  ";
    out += names ? names[i] : fmt::format("{}", frames[i]);
    out += '\n';
  }
  std::free(names);
  return out;
}

std::string threadName(const std::string& tid) {
  std::ifstream in("/proc/self/task/" + tid + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

std::vector<std::string> threadIDs() {
  std::vector<std::string> ids;
  if (DIR* d = opendir("/proc/self/task")) {
    while (dirent* e = readdir(d)) {
      if (e->d_name[0] != '.') ids.emplace_back(e->d_name);
    }
    closedir(d);
  }
  return ids;
}

std::string askThread(pid_t tid) {
  request.state.store(kAsked);
  if (syscall(SYS_tgkill, getpid(), tid, stackSignal()) != 0) {
    request.state.store(kIdle);
    return "  (thread ended)\n";
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
  while (request.state.load() != kDone) {
    int asked = kAsked;
    if (std::chrono::steady_clock::now() > deadline && request.state.compare_exchange_strong(asked, kIdle)) {
      return "  (no answer)\n";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  std::string text = symbolize(request.frames, request.count);
  request.state.store(kIdle);
  return text;
}

}  // namespace

std::string CurrentThreadStack() {
  void* frames[kMaxFrames];
  const int count = backtrace(frames, kMaxFrames);
  return symbolize(frames, count);
}

std::string AllThreadStacks(std::size_t limit) {
  std::lock_guard lock(dumpMu);
  installHandler();
  const pid_t self = static_cast<pid_t>(syscall(SYS_gettid));
  std::string out;
  for (const std::string& id : threadIDs()) {
    const pid_t tid = static_cast<pid_t>(std::atoi(id.c_str()));
    out += fmt::format("thread {} [{}]:\n", id, threadName(id));
    out += tid == self ? CurrentThreadStack() : askThread(tid);
    out += '\n';
    if (out.size() >= limit) break;
  }
  if (out.size() > limit) out.resize(limit);
  return out;
}

}  // namespace base
