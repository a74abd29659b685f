// The developer server's whole view of the game. The application implements
// it by running each operation as a job on the game thread between ticks; the
// server only forwards arguments and shows the returned text. Every
// operation may be called from any request thread, concurrently, and gives up
// waiting when the call's stop token fires.
#pragma once
#include <cstdint>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace lq::devmcp {

// The last fully composed frame: tightly packed 8-bit RGBA rows, top row first.
struct FrameRGBA {
  std::vector<std::uint8_t> pixels;
  std::int64_t width = 0;
  std::int64_t height = 0;
};

class Bridge {
 public:
  virtual ~Bridge() = default;

  virtual base::Result<std::string> ActivateARIA(std::stop_token ctx, std::int64_t slot) = 0;
  virtual base::Result<std::string> ActivateReprise(std::stop_token ctx) = 0;
  virtual base::Result<std::string> ActivateUltimate(std::stop_token ctx, std::uint32_t towerID) = 0;
  virtual base::Result<std::string> AdvanceUntil(std::stop_token ctx, std::string_view condition, std::int64_t maxTicks) = 0;
  virtual base::Result<std::string> AriaTarget(std::stop_token ctx, double x, double y) = 0;
  virtual base::Result<std::string> Click(std::stop_token ctx, double x, double y, std::string_view button) = 0;
  virtual base::Result<std::string> CycleTowerMode(std::stop_token ctx, std::uint32_t towerID) = 0;
  virtual base::Result<std::string> GamepadInput(std::stop_token ctx, std::string_view control, double value) = 0;
  virtual base::Result<std::string> KeyDown(std::stop_token ctx, std::string_view key) = 0;
  virtual base::Result<std::string> KeyUp(std::stop_token ctx, std::string_view key) = 0;
  // Stages a level for the gameplay scene's next entry and switches to it.
  // Currency and lives of -1 keep the level's own; the difficulty is a tier
  // from 0 (easy) to 3 (extreme).
  virtual base::Result<std::string> LoadLevel(std::stop_token ctx, std::int64_t level, std::string_view mode,
                                              std::int64_t seed, std::int64_t currency, std::int64_t lives,
                                              std::int64_t startWave, std::int64_t difficulty, bool skipIntro,
                                              bool recordStats, bool startFrozen) = 0;
  virtual base::Result<std::string> MouseDown(std::stop_token ctx, double x, double y, std::string_view button) = 0;
  virtual base::Result<std::string> MouseUp(std::stop_token ctx, std::string_view button) = 0;
  virtual base::Result<std::string> MoveCursor(std::stop_token ctx, double x, double y, std::int64_t ticks) = 0;
  virtual base::Result<std::string> PlaceTower(std::stop_token ctx, std::string_view towerID, double x, double y) = 0;
  virtual base::Result<std::string> PressContinue(std::stop_token ctx) = 0;
  virtual base::Result<std::string> PressKey(std::stop_token ctx, std::string_view key) = 0;
  virtual base::Result<std::string> ResolveBlocker(std::stop_token ctx, std::string_view id, std::string_view choice) = 0;
  virtual base::Result<FrameRGBA> ScreenshotRGBA(std::stop_token ctx) = 0;
  virtual base::Result<std::string> Scroll(std::stop_token ctx, double x, double y, double dx, double dy) = 0;
  virtual base::Result<std::string> SellTower(std::stop_token ctx, std::uint32_t towerID) = 0;
  virtual base::Result<std::string> SetCaptureMode(std::stop_token ctx, bool enabled) = 0;
  virtual base::Result<std::string> SetCleanCapture(std::stop_token ctx, bool enabled) = 0;
  virtual base::Result<std::string> SetGameSpeed(std::stop_token ctx, std::int64_t index) = 0;
  virtual base::Result<std::string> SetPaused(std::stop_token ctx, bool paused) = 0;
  virtual base::Result<std::string> SetTargeting(std::stop_token ctx, std::uint32_t towerID, std::string_view mode, std::int64_t filter) = 0;
  virtual base::Result<std::string> SetTimeMode(std::stop_token ctx, bool frozen) = 0;
  virtual base::Result<std::string> ShowTransmission(std::stop_token ctx, std::string_view id, std::string_view textOverride) = 0;
  virtual base::Result<std::string> StartWave(std::stop_token ctx) = 0;
  virtual base::Result<std::string> StateDigest(std::stop_token ctx) = 0;
  virtual base::Result<std::string> StateDigestRows(std::stop_token ctx) = 0;
  virtual base::Result<std::string> StateJSON(std::stop_token ctx, bool includeEnemies, std::int64_t maxEnemies) = 0;
  virtual base::Result<std::string> StepTicks(std::stop_token ctx, std::int64_t ticks) = 0;
  virtual base::Result<std::string> TypeText(std::stop_token ctx, std::string_view text) = 0;
  virtual base::Result<std::string> UIState(std::stop_token ctx) = 0;
  virtual base::Result<std::string> UndoTower(std::stop_token ctx) = 0;
  virtual base::Result<std::string> UpgradeTower(std::stop_token ctx, std::uint32_t towerID) = 0;
};

}  // namespace lq::devmcp
