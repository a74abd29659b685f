// The developer automation's hold on the encounter's clock: freezing it while
// the game keeps drawing, stepping an exact number of ticks inside one call,
// stepping until something happens, and the two capture switches. A stepped
// tick is the simulation's own tick at a fixed 1/60 s; the wall clock only
// bounds how long one call may hold the game thread.
#include <chrono>

#include <fmt/format.h>

#include "base/quote.h"
#include "internal/scenes/gameplay/mcp_names.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kSteppedTick = 1.0 / 60;
constexpr std::int64_t kMaxStepTicks = 10800;
constexpr std::int64_t kDefaultAdvanceTicks = 3600;
constexpr std::int64_t kMaxAdvanceTicks = 36000;
constexpr auto kWallClockBudget = std::chrono::seconds(8);
constexpr std::int64_t kBudgetCheckEvery = 60;

// Clears the stepping flag on every way out of a stepping loop.
struct steppingGuard {
  bool& flag;
  explicit steppingGuard(bool& f) : flag(f) { flag = true; }
  ~steppingGuard() { flag = false; }
};

// Whether the loop must stop before tick i: the budget is looked at only
// before every 60th tick, so a call ends on a whole second of game time.
bool budgetSpent(std::int64_t i, std::chrono::steady_clock::time_point start) {
  return i % kBudgetCheckEvery == 0 && std::chrono::steady_clock::now() - start > kWallClockBudget;
}

bool knownCondition(std::string_view c) {
  return c == "wave_complete" || c == "enemies_cleared" || c == "victory_or_defeat" || c == "lives_lost" ||
         c == "wave_number_change" || c == "overlay_blocking";
}

}  // namespace

base::Status Scene::mcpNetworkGuard() const {
  if (mp.conn != nullptr) {
    return base::Fail("MCP control is disabled in networked multiplayer (injected actions would desync the shared sim)");
  }
  return {};
}

std::string Scene::MCPSetFrozen(bool frozen) {
  mcpFrozen = frozen;
  return frozen ? "simulation frozen — rendering continues; advance with step_ticks / advance_until"
                : "simulation resumed (realtime)";
}

// No transmission, tutorial gate or discovery card opens in an encounter yet,
// so enabling has nothing to resolve at once.
std::string Scene::MCPSetCleanCapture(bool enabled) {
  mcpCleanCapture = enabled;
  if (enabled) mcpDismissOverlaysForCapture();
  return enabled ? "clean capture enabled — narrative/tutorial gates auto-advance; HUD, waveform, combat, and VFX "
                   "remain visible"
                 : "clean capture disabled — normal narrative and tutorial presentation restored";
}

std::string Scene::MCPSetCaptureMode(bool enabled) {
  mcpCaptureMode = enabled;
  return enabled ? "capture mode enabled — focus loss will not auto-pause; transient support alerts are hidden"
                 : "capture mode disabled — normal focus-loss auto-pause restored";
}

void Scene::mcpAdvanceTick(double dt) {
  time += dt;
  tickInput = {};  // a stepped tick has no device input
  switch (state) {
    case GameState::Playing:
    case GameState::WaveComplete:
      updatePlaying(dt);
      break;
    case GameState::Briefing:
      perf.soundsThisFrame = 0;
      updateBriefing(dt, {});
      break;
    default:
      // The end screen and the pause hold the simulation; their
      // own presentation clocks run with the frame update.
      break;
  }
}

base::Result<std::string> Scene::MCPStep(std::int64_t ticks) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  if (ticks < 1) return base::Fail("ticks must be >= 1");
  const auto start = std::chrono::steady_clock::now();
  const steppingGuard stepping(mcpStepping);
  const std::int64_t want = std::min(ticks, kMaxStepTicks);
  std::int64_t n = 0;
  while (n < want && !budgetSpent(n, start)) {
    mcpAdvanceTick(kSteppedTick);
    ++n;
  }
  if (n == want) {
    return fmt::format("advanced {} ticks ({:.1f}s game time) — {}", n, static_cast<double>(n) * kSteppedTick,
                       mcpSummary());
  }
  return fmt::format("wall-clock budget hit after {}/{} ticks — call step_ticks again to continue. {}", n, want,
                     mcpSummary());
}

bool Scene::mcpConditionHolds(std::string_view c, std::int64_t startLives, std::int64_t startWave) const {
  if (c == "wave_complete") return !waveMgr.isActive && enemies.empty();
  if (c == "enemies_cleared") return enemies.empty();
  if (c == "victory_or_defeat") return state == GameState::Victory || state == GameState::Defeat;
  if (c == "lives_lost") return lives < startLives;
  if (c == "wave_number_change") return waveMgr.number != startWave;
  return !replayMode && mcpOverlayBlocking();
}

base::Result<std::string> Scene::MCPAdvanceUntil(std::string_view condition, std::int64_t maxTicks) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  const std::int64_t startLives = lives;
  const std::int64_t startWave = waveMgr.number;
  const std::int64_t limit = maxTicks <= 0 ? kDefaultAdvanceTicks : std::min(maxTicks, kMaxAdvanceTicks);
  if (!knownCondition(condition)) {
    return base::Failf(
        "unknown condition {} (want wave_complete, enemies_cleared, victory_or_defeat, lives_lost, "
        "wave_number_change, or overlay_blocking)",
        base::Quote(condition));
  }
  // Lives and the wave number are measured from the call, so they cannot
  // hold before the first tick.
  if (condition != "lives_lost" && condition != "wave_number_change" &&
      mcpConditionHolds(condition, startLives, startWave)) {
    return fmt::format("condition {} already satisfied — {}", base::Quote(condition), mcpSummary());
  }
  const auto start = std::chrono::steady_clock::now();
  const steppingGuard stepping(mcpStepping);
  std::string_view reason = "max_ticks reached";
  std::int64_t count = 0;
  for (std::int64_t i = 0;; ++i) {
    if (i >= limit) {
      count = i;
      break;
    }
    if (budgetSpent(i, start)) {
      reason = "wall-clock budget hit";
      count = i;
      break;
    }
    mcpAdvanceTick(kSteppedTick);
    if (mcpConditionHolds(condition, startLives, startWave)) {
      reason = "condition met";
      count = i + 1;
      break;
    }
  }
  return fmt::format("{} after {} ticks ({:.1f}s game time) waiting for {} — {}", reason, count,
                     static_cast<double>(count) * kSteppedTick, base::Quote(condition), mcpSummary());
}

}  // namespace lq::gameplay
