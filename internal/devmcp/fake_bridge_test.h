// A bridge that answers from the test: every operation records its call and
// returns a canned text, so the server can be driven without a game.
#pragma once
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "internal/devmcp/bridge.h"

namespace lq::devmcp::testing {

class FakeBridge : public Bridge {
 public:
  std::vector<std::string> Calls() const {
    std::lock_guard lock(mu_);
    return calls_;
  }
  FrameRGBA frame;
  std::atomic<int> stepFailures{0};

  base::Result<std::string> Click(std::stop_token, double x, double y, std::string_view b) override {
    return Record(fmt::format("Click({}, {}, {})", x, y, b));
  }
  base::Result<std::string> GamepadInput(std::stop_token, std::string_view c, double v) override {
    return Record(fmt::format("GamepadInput({}, {})", c, v));
  }
  base::Result<std::string> KeyDown(std::stop_token, std::string_view k) override {
    return Record(fmt::format("KeyDown({})", k));
  }
  base::Result<std::string> KeyUp(std::stop_token, std::string_view k) override {
    return Record(fmt::format("KeyUp({})", k));
  }
  base::Result<std::string> LoadLevel(std::stop_token, std::int64_t level, std::string_view mode, std::int64_t seed,
                                      std::int64_t currency, std::int64_t lives, std::int64_t startWave,
                                      std::int64_t difficulty, bool skipIntro, bool recordStats,
                                      bool startFrozen) override {
    return Record(fmt::format("LoadLevel({}, {}, {}, {}, {}, {}, {}, {}, {}, {})", level, mode, seed, currency, lives,
                              startWave, difficulty, skipIntro, recordStats, startFrozen));
  }
  base::Result<std::string> MouseDown(std::stop_token, double x, double y, std::string_view b) override {
    return Record(fmt::format("MouseDown({}, {}, {})", x, y, b));
  }
  base::Result<std::string> MouseUp(std::stop_token, std::string_view b) override {
    return Record(fmt::format("MouseUp({})", b));
  }
  base::Result<std::string> MoveCursor(std::stop_token, double x, double y, std::int64_t t) override {
    return Record(fmt::format("MoveCursor({}, {}, {})", x, y, t));
  }
  base::Result<std::string> PressKey(std::stop_token, std::string_view k) override {
    if (k == "f13") return base::Failf("unknown key \"{}\"", k);
    return Record(fmt::format("PressKey({})", k));
  }
  base::Result<FrameRGBA> ScreenshotRGBA(std::stop_token) override {
    Record("ScreenshotRGBA()");
    return frame;
  }
  base::Result<std::string> Scroll(std::stop_token, double x, double y, double dx, double dy) override {
    return Record(fmt::format("Scroll({}, {}, {}, {})", x, y, dx, dy));
  }
  base::Result<std::string> StateJSON(std::stop_token, bool e, std::int64_t m) override {
    return Record(fmt::format("StateJSON({}, {})", e, m));
  }
  base::Result<std::string> StepTicks(std::stop_token, std::int64_t t) override {
    Record(fmt::format("StepTicks({})", t));
    if (stepFailures > 0) return base::Fail("not in the gameplay scene (current: main_menu)");
    return std::string("advanced");
  }
  base::Result<std::string> TypeText(std::stop_token, std::string_view t) override {
    return Record(fmt::format("TypeText({})", t));
  }
  base::Result<std::string> UIState(std::stop_token ctx) override {
    // Waits until cancelled when asked to, so tests can close a call early.
    if (blockUI) {
      ++uiWaiting;
      std::mutex m;
      std::condition_variable_any cv;
      std::unique_lock lock(m);
      cv.wait(lock, ctx, [] { return false; });
      ++uiCancelled;
      return base::Fail("context canceled");
    }
    return Record("UIState()");
  }
  std::atomic<bool> blockUI{false};
  std::atomic<int> uiWaiting{0}, uiCancelled{0};  // blocked calls begun and ended

  // The gameplay operations answer with their own call.
  base::Result<std::string> ActivateARIA(std::stop_token, std::int64_t slot) override { return Record(fmt::format("ActivateARIA({})", slot)); }
  base::Result<std::string> ActivateReprise(std::stop_token) override { return Record("ActivateReprise()"); }
  base::Result<std::string> ActivateUltimate(std::stop_token, std::uint32_t id) override { return Record(fmt::format("ActivateUltimate({})", id)); }
  base::Result<std::string> AdvanceUntil(std::stop_token, std::string_view c, std::int64_t m) override { return Record(fmt::format("AdvanceUntil({}, {})", c, m)); }
  base::Result<std::string> AriaTarget(std::stop_token, double x, double y) override { return Record(fmt::format("AriaTarget({}, {})", x, y)); }
  base::Result<std::string> CycleTowerMode(std::stop_token, std::uint32_t id) override { return Record(fmt::format("CycleTowerMode({})", id)); }
  base::Result<std::string> PlaceTower(std::stop_token, std::string_view id, double x, double y) override { return Record(fmt::format("PlaceTower({}, {}, {})", id, x, y)); }
  base::Result<std::string> PressContinue(std::stop_token) override { return Record("PressContinue()"); }
  base::Result<std::string> ResolveBlocker(std::stop_token, std::string_view id, std::string_view c) override { return Record(fmt::format("ResolveBlocker({}, {})", id, c)); }
  base::Result<std::string> SellTower(std::stop_token, std::uint32_t id) override { return Record(fmt::format("SellTower({})", id)); }
  base::Result<std::string> SetCaptureMode(std::stop_token, bool e) override { return Record(fmt::format("SetCaptureMode({})", e)); }
  base::Result<std::string> SetCleanCapture(std::stop_token, bool e) override { return Record(fmt::format("SetCleanCapture({})", e)); }
  base::Result<std::string> SetGameSpeed(std::stop_token, std::int64_t i) override { return Record(fmt::format("SetGameSpeed({})", i)); }
  base::Result<std::string> SetPaused(std::stop_token, bool p) override { return Record(fmt::format("SetPaused({})", p)); }
  base::Result<std::string> SetTargeting(std::stop_token, std::uint32_t id, std::string_view m, std::int64_t f) override { return Record(fmt::format("SetTargeting({}, {}, {})", id, m, f)); }
  base::Result<std::string> SetTimeMode(std::stop_token, bool f) override { return Record(fmt::format("SetTimeMode({})", f)); }
  base::Result<std::string> ShowTransmission(std::stop_token, std::string_view id, std::string_view t) override { return Record(fmt::format("ShowTransmission({}, {})", id, t)); }
  base::Result<std::string> StartWave(std::stop_token) override { return Record("StartWave()"); }
  base::Result<std::string> StateDigest(std::stop_token) override { return Record("StateDigest()"); }
  base::Result<std::string> StateDigestRows(std::stop_token) override { return Record("StateDigestRows()"); }
  base::Result<std::string> UndoTower(std::stop_token) override { return Record("UndoTower()"); }
  base::Result<std::string> UpgradeTower(std::stop_token, std::uint32_t id) override { return Record(fmt::format("UpgradeTower({})", id)); }

 private:
  base::Result<std::string> Record(std::string call) {
    std::lock_guard lock(mu_);
    calls_.push_back(call);
    return call;
  }
  mutable std::mutex mu_;
  std::vector<std::string> calls_;
};

}  // namespace lq::devmcp::testing
