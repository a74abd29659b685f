// How fast the encounter runs, and how far up the speed table a player may go.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/strings.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr std::int64_t kPlayerSpeedLimitIndex = 4;  // 2.5x

}  // namespace

// The environment is read on every call, so a developer can switch the fast
// speeds on without restarting.
bool Scene::debugGameSpeedsEnabled() {
  const char* raw = std::getenv("LANTERNQUILL_DEBUG_GAME_SPEEDS");
  if (raw == nullptr) return false;
  std::string value(base::TrimSpace(raw));
  std::transform(value.begin(), value.end(), value.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return value == "1" || value == "on" || value == "yes" || value == "true";
}

// Network matches, training against the bot included, never exceed 2.5x.
std::int64_t Scene::maxAllowedGameSpeedIndex() const {
  if (mp.conn != nullptr) return kPlayerSpeedLimitIndex;
  return debugGameSpeedsEnabled() ? static_cast<std::int64_t>(kGameSpeeds.size()) - 1
                                  : kPlayerSpeedLimitIndex;
}

bool Scene::setGameSpeedIndex(std::int64_t index) {
  if (index < 0 || index > maxAllowedGameSpeedIndex()) return false;
  gameSpeedIndex = index;
  gameSpeed = kGameSpeeds[static_cast<std::size_t>(index)];
  return true;
}

bool Scene::validAllowedSimSpeed(double speed) const {
  if (std::isnan(speed) || std::isinf(speed) || speed < 0) return false;
  return speed <= kGameSpeeds[static_cast<std::size_t>(maxAllowedGameSpeedIndex())];
}

}  // namespace lq::gameplay
