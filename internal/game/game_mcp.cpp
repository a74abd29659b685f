// What the developer server's bridge reads of the application object.
#include "internal/game/game.h"
#include "internal/game/layout.h"

namespace lq::game {

MCPBridge* Game::EnableMCPBridge(std::chrono::nanoseconds frameWait) {
  MCPHost& host = *this;
  if (!mcpBridge_) mcpBridge_ = std::make_unique<MCPBridge>(host, MCPBridge::kJobDeadline, frameWait);
  return mcpBridge_.get();
}

bool Game::SceneTransitioning() const { return scenes_.Queued().has_value(); }

Scene* Game::RegisteredScene(SceneID id) const { return scenes_.Registered(id); }

std::pair<double, double> Game::LogicalScreenSize() const {
  return {static_cast<double>(PhysWidth), static_cast<double>(PhysHeight)};
}

}  // namespace lq::game
