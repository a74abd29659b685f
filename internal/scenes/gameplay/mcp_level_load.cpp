// The developer automation's level launch: it only stages what the next
// stage entry reads (level, mode, difficulty and the one-shot inputs); the
// bridge then asks the application for the gameplay scene, whose entry
// consumes them.
#include <fmt/format.h>

#include "base/quote.h"
#include "internal/data/levels.h"
#include "internal/save/hermetic.h"
#include "internal/scenes/gameplay/mcp_names.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

}  // namespace

base::Result<std::string> Scene::MCPPrepareLevel(std::int64_t level, std::string_view mode, std::int64_t seed,
                                                 std::int64_t currency, std::int64_t lives, std::int64_t startWave,
                                                 std::int64_t difficulty, bool skipIntro, bool recordStats,
                                                 bool startFrozen) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  const std::int64_t levels = data::TotalLevels();
  if (level < 1 || level > levels) return base::Failf("level must be 1-{}, got {}", levels, level);
  const std::string name = lowered(mode);
  GameMode chosen = GameMode::Normal;
  if (name == "endless") {
    chosen = GameMode::Endless;
  } else if (name == "maze") {
    chosen = GameMode::Maze;
  } else if (!name.empty() && name != "campaign") {
    return base::Failf("mode must be 'campaign', 'endless', or 'maze', got {}", base::Quote(mode));
  }
  if (difficulty < 0 || difficulty > 3) return base::Failf("difficulty tier must be 0-3, got {}", difficulty);

  SetMode(static_cast<std::int64_t>(chosen));
  levelNum = level;
  perfTestPending = !recordStats;
  mcpStartFrozenPending = startFrozen;
  if (startWave > 1 && (chosen == GameMode::Endless || chosen == GameMode::Maze)) devConsoleStartWave = startWave;
  if (skipIntro) mcpSkipBriefing = true;
  mcpForcedSeed = seed;
  selectedDifficulty = static_cast<data::DifficultyTier>(difficulty);
  mcpCurrencyOverride = currency >= 0 ? std::optional(currency) : std::nullopt;
  mcpLivesOverride = lives >= 0 ? std::optional(lives) : std::nullopt;
  // Whatever the last launch set up for other modes goes.
  gauntletDef = nullptr;
  gauntletLevelIndex = 0;
  endlessGateIndex = -1;
  endlessGateThreshold = 0;
  replayMode = false;
  mcpFrozen = false;

  const std::string seedText = seed == 0 ? std::string("random seed") : fmt::format("seed {} (deterministic)", seed);
  const std::string_view recording = !recordStats           ? "perf-test run (no save writes)"
                                     : save::HermeticMode() ? "RECORDING to the in-memory profile (hermetic agent "
                                                              "run — disk untouched)"
                                                            : "RECORDING to the real save";
  return fmt::format("loading level {} ({}), {}, {} — scene fades in over ~0.6s; poll get_state to confirm", level,
                     mcpModeName(chosen), seedText, recording);
}

}  // namespace lq::gameplay
