// The gameplay operations of the bridge: each posts one job that finds the
// current gameplay scene and hands the call to it unchanged. The digest reads
// the registered scene whether or not it is current, so two runs can be
// compared after one of them has left the stage.
#include <fmt/format.h>

#include "base/quote.h"
#include "internal/game/mcp_bridge.h"

namespace lq::game {
namespace {
using Text = base::Result<std::string>;

// Whether this build multiplies and adds separately, as every peer and every
// recorded digest assumes: (1 + 2^-30)(1 - 2^-30) - 1 is 0 when the product
// is rounded before the addition and -2^-60 when the two are fused. The
// operands are volatile so the compiler cannot fold the answer in advance.
bool floatArithmeticCanonical() {
  volatile double x = 1 + 0x1p-30, y = 1 - 0x1p-30, z = -1;
  const double a = x, b = y, c = z;
  return a * b + c == 0;
}
}  // namespace

Text MCPBridge::ActivateARIA(std::stop_token ctx, int64_t slot) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPActivateARIA(slot); });
}

Text MCPBridge::ActivateReprise(std::stop_token ctx) {
  return withActiveGameplay(ctx, [](mcpGameplayScene& s) { return s.MCPActivateReprise(); });
}

Text MCPBridge::ActivateUltimate(std::stop_token ctx, uint32_t towerID) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPActivateUltimate(towerID); });
}

Text MCPBridge::AdvanceUntil(std::stop_token ctx, std::string_view condition, int64_t maxTicks) {
  return withActiveGameplay(ctx, [condition = std::string(condition), maxTicks](mcpGameplayScene& s) {
    return s.MCPAdvanceUntil(condition, maxTicks);
  });
}

Text MCPBridge::AriaTarget(std::stop_token ctx, double x, double y) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPAriaTarget(x, y); });
}

Text MCPBridge::CycleTowerMode(std::stop_token ctx, uint32_t towerID) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPCycleTowerMode(towerID); });
}

Text MCPBridge::PlaceTower(std::stop_token ctx, std::string_view towerID, double x, double y) {
  return withActiveGameplay(ctx, [id = std::string(towerID), x, y](mcpGameplayScene& s) {
    return s.MCPPlaceTower(id, x, y);
  });
}

Text MCPBridge::PressContinue(std::stop_token ctx) {
  return withActiveGameplay(ctx, [](mcpGameplayScene& s) { return s.MCPPressContinue(); });
}

Text MCPBridge::ResolveBlocker(std::stop_token ctx, std::string_view id, std::string_view choice) {
  return withActiveGameplay(ctx, [id = std::string(id), choice = std::string(choice)](mcpGameplayScene& s) {
    return s.MCPResolveBlocker(id, choice);
  });
}

Text MCPBridge::SellTower(std::stop_token ctx, uint32_t towerID) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPSellTower(towerID); });
}

Text MCPBridge::SetCaptureMode(std::stop_token ctx, bool enabled) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) -> Text { return s.MCPSetCaptureMode(enabled); });
}

Text MCPBridge::SetCleanCapture(std::stop_token ctx, bool enabled) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) -> Text { return s.MCPSetCleanCapture(enabled); });
}

Text MCPBridge::SetGameSpeed(std::stop_token ctx, int64_t index) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPSetGameSpeed(index); });
}

Text MCPBridge::SetPaused(std::stop_token ctx, bool paused) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPSetPaused(paused); });
}

Text MCPBridge::SetTargeting(std::stop_token ctx, uint32_t towerID, std::string_view mode, int64_t filter) {
  return withActiveGameplay(ctx, [towerID, mode = std::string(mode), filter](mcpGameplayScene& s) {
    return s.MCPSetTargeting(towerID, mode, filter);
  });
}

Text MCPBridge::SetTimeMode(std::stop_token ctx, bool frozen) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) -> Text { return s.MCPSetFrozen(frozen); });
}

Text MCPBridge::ShowTransmission(std::stop_token ctx, std::string_view id, std::string_view textOverride) {
  return withActiveGameplay(ctx, [id = std::string(id), text = std::string(textOverride)](mcpGameplayScene& s) {
    return s.MCPShowTransmission(id, text);
  });
}

Text MCPBridge::StartWave(std::stop_token ctx) {
  return withActiveGameplay(ctx, [](mcpGameplayScene& s) { return s.MCPStartWave(); });
}

Text MCPBridge::StepTicks(std::stop_token ctx, int64_t ticks) {
  return withActiveGameplay(ctx, [ticks](mcpGameplayScene& s) { return s.MCPStep(ticks); });
}

Text MCPBridge::UndoTower(std::stop_token ctx) {
  return withActiveGameplay(ctx, [](mcpGameplayScene& s) { return s.MCPUndoTower(); });
}

Text MCPBridge::UpgradeTower(std::stop_token ctx, uint32_t towerID) {
  return withActiveGameplay(ctx, [=](mcpGameplayScene& s) { return s.MCPUpgradeTower(towerID); });
}

Text MCPBridge::StateDigest(std::stop_token ctx) {
  return runText(ctx, [this]() -> Text {
    auto scene = registeredGameplay();
    if (!scene) return fmt::format("{{\"error\":{}}}", base::Quote(scene.error().Text()));
    return fmt::format("{{\"digest\":{},\"canonical_floats\":{}}}", base::Quote((*scene)->MCPStateDigest()),
                       floatArithmeticCanonical());
  });
}

Text MCPBridge::StateDigestRows(std::stop_token ctx) {
  return runText(ctx, [this]() -> Text {
    auto scene = registeredGameplay();
    if (!scene) return "error: " + scene.error().Text();
    return (*scene)->MCPStateDigestRows();
  });
}

}  // namespace lq::game
