// The freeze watchdog: a background check that reports, once per stall, a
// game thread that has made no progress mark for longer than the timeout
// while the window has focus, with the last phase, the scene, the scene's
// debug snapshot and the stacks of all threads.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "internal/game/scene.h"
#include "internal/platformwait/periodic.h"

namespace lq::game {

inline constexpr std::chrono::milliseconds kDefaultFreezeTimeout{5000};
inline constexpr std::size_t kStackDumpLimit = 1 << 20;

class freezeWatchdog {
 public:
  // Marks "startup" and starts the check loop.
  explicit freezeWatchdog(std::chrono::nanoseconds timeout);
  ~freezeWatchdog() { Stop(); }
  freezeWatchdog(const freezeWatchdog&) = delete;
  freezeWatchdog& operator=(const freezeWatchdog&) = delete;

  std::chrono::nanoseconds timeout() const { return timeout_; }
  std::chrono::nanoseconds interval() const { return interval_; }

  // A progress mark from the game thread: the phase, and the scene text
  // when the scene changed since the last mark.
  void mark(std::string_view phase, SceneID scene);
  // A mark that also stores a new snapshot (built by the caller in
  // scratch(); empty text keeps the old snapshot).
  void markWithSnapshot(std::string_view phase, SceneID scene, bool snapshotBuilt);
  // The game thread's buffer for the next snapshot, filled outside the lock.
  std::string& scratch() { return scratch_; }
  bool sceneChanged(SceneID scene) const { return scene != sceneID_; }

  void setUnfocused(bool unfocused) { unfocused_.store(unfocused); }
  // The window came back: time in the background never counts as a stall.
  void restartStallClock() { lastNanos_.store(nowNanos()); }

  // Providers of the scene's snapshot, looked up on the game thread.
  bool providersReady = false;
  DebugSnapshotAppender* appendProvider = nullptr;
  DebugSnapshotProvider* stringProvider = nullptr;

  // Stops the clock and waits for the check loop to end.
  void Stop();

  // One check of the loop, as of `now`; true when it reported.
  bool check(int64_t now);

 private:
  static int64_t nowNanos();
  void loop();
  void setSceneLocked(SceneID scene);
  void progressed();

  const std::chrono::nanoseconds timeout_;
  const std::chrono::nanoseconds interval_;
  platformwait::Periodic clock_;
  std::atomic<int64_t> lastNanos_{0};
  std::atomic<uint64_t> seq_{0};
  std::atomic<uint64_t> dumpSeq_{0};
  // No window has focus before the first tick says otherwise; the stall
  // clock restarts when it gains it.
  std::atomic<bool> unfocused_{true};
  std::mutex mu_;
  std::string phase_;
  std::string scene_ = "scene=unknown";
  std::string snapshot_ = "snapshot=unavailable";
  std::string scratch_;
  SceneID sceneID_ = -1;
  std::jthread thread_;
};

}  // namespace lq::game
