// The gameplay scene's automation surface: what the developer tools may ask
// of a running encounter. The bridge calls it on the game thread between
// ticks; every answer is one line of text or one JSON document, and a
// refusal is an error whose text tells the agent what to do next. Kept free
// of the bridge's own headers so the scene can implement it cheaply.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "base/error.h"

namespace lq::game {

class mcpGameplayScene {
 public:
  virtual ~mcpGameplayScene() = default;

  virtual base::Result<std::string> MCPActivateARIA(std::int64_t slot) = 0;
  virtual base::Result<std::string> MCPActivateReprise() = 0;
  virtual base::Result<std::string> MCPActivateUltimate(std::uint32_t towerID) = 0;
  virtual base::Result<std::string> MCPAdvanceUntil(std::string_view condition, std::int64_t maxTicks) = 0;
  virtual base::Result<std::string> MCPAriaTarget(double x, double y) = 0;
  virtual base::Result<std::string> MCPCycleTowerMode(std::uint32_t towerID) = 0;
  virtual base::Result<std::string> MCPPlaceTower(std::string_view towerID, double x, double y) = 0;
  // Stages the next entry's level, mode and one-shot inputs; changes nothing
  // when it refuses.
  virtual base::Result<std::string> MCPPrepareLevel(std::int64_t level, std::string_view mode, std::int64_t seed,
                                                    std::int64_t currency, std::int64_t lives, std::int64_t startWave,
                                                    std::int64_t difficulty, bool skipIntro, bool recordStats,
                                                    bool startFrozen) = 0;
  virtual base::Result<std::string> MCPPressContinue() = 0;
  virtual base::Result<std::string> MCPResolveBlocker(std::string_view id, std::string_view choice) = 0;
  virtual base::Result<std::string> MCPSellTower(std::uint32_t towerID) = 0;
  virtual std::string MCPSetCaptureMode(bool enabled) = 0;
  virtual std::string MCPSetCleanCapture(bool enabled) = 0;
  virtual std::string MCPSetFrozen(bool frozen) = 0;
  virtual base::Result<std::string> MCPSetGameSpeed(std::int64_t index) = 0;
  virtual base::Result<std::string> MCPSetPaused(bool paused) = 0;
  virtual base::Result<std::string> MCPSetTargeting(std::uint32_t towerID, std::string_view mode,
                                                    std::int64_t filter) = 0;
  virtual base::Result<std::string> MCPShowTransmission(std::string_view id, std::string_view textOverride) = 0;
  virtual base::Result<std::string> MCPStartWave() = 0;
  virtual std::string MCPStateDigest() = 0;
  virtual std::string MCPStateDigestRows() = 0;
  virtual std::string MCPStateJSON(bool includeEnemies, std::int64_t maxEnemies) = 0;
  virtual base::Result<std::string> MCPStep(std::int64_t ticks) = 0;
  virtual base::Result<std::string> MCPUndoTower() = 0;
  virtual base::Result<std::string> MCPUpgradeTower(std::uint32_t towerID) = 0;
};

}  // namespace lq::game
