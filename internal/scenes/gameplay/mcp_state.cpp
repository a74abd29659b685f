// get_state in the gameplay scene: one compact JSON snapshot of the running
// encounter, read in one pass between ticks, and the one-line summary that
// the stepping tools append to their answers.
#include <map>

#include <fmt/format.h>

#include "base/json/writer.h"
#include "base/quote.h"
#include "internal/scenes/gameplay/mcp_names.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay {
namespace {

using base::json::Writer;

std::string_view difficultyName(data::DifficultyTier tier) {
  switch (static_cast<std::int64_t>(tier)) {
    case 0: return "EASY";
    case 2: return "HARD";
    case 3: return "EXTREME";
    default: return "NORMAL";
  }
}

void writeTextIntMap(Writer& w, std::string_view key, const std::map<std::string_view, std::int64_t>& m) {
  w.Key(key);
  w.BeginObject();
  for (const auto& [k, v] : m) {
    w.MapKey(k);
    w.Int(v);
  }
  w.EndObject();
}

// The opening fields of a tower or enemy entry: its number, type and place.
template <typename Def>
void writeEntityHead(Writer& w, std::uint64_t id, const Def* def, const geom::Vec2& pos) {
  w.Key("id");
  w.Uint(id);
  w.Key("type");
  w.String(def != nullptr ? std::string_view(def->ID) : std::string_view());
  w.Key("x");
  w.Float(pos.X);
  w.Key("y");
  w.Float(pos.Y);
}

void writeBlocker(Writer& w, const mcpBlocker& b) {
  w.BeginObject();
  w.Key("id");
  w.String(b.id);
  w.Key("kind");
  w.String(b.kind);
  w.Key("sim_blocking");
  w.Bool(b.sim_blocking);
  if (!b.choices.empty()) {
    w.Key("choices");
    w.BeginArray();
    for (std::string_view c : b.choices) w.String(c);
    w.EndArray();
  }
  if (!b.hint.empty()) {
    w.Key("hint");
    w.String(b.hint);
  }
  w.EndObject();
}

}  // namespace

void Scene::writeMCPTower(base::json::Writer& w, const Tower& t) const {
  w.BeginObject();
  writeEntityHead(w, t.ID, t.Def, t.Pos);
  w.Key("level");
  w.Int(t.Level);
  w.Key("xp_level");
  w.Int(t.XPLevel);
  if (const std::int64_t cost = mcpReportedUpgradeCost(t); cost != 0) {
    w.Key("upgrade_cost");
    w.Int(cost);
  }
  w.Key("damage");
  w.Float(t.TotalDamage);
  w.Key("kills");
  w.Int(t.TotalKills);
  if (const std::string_view mode = String(t.ActiveMode); !mode.empty()) {
    w.Key("mode");
    w.String(mode);
  }
  if (t.TargetingOverride != data::TargetMode::Default) {
    w.Key("targeting");
    w.String(data::Name(t.TargetingOverride));
  }
  if (t.UltUnlocked) {
    w.Key("ult_unlocked");
    w.Bool(true);
  }
  if (t.UltReady) {
    w.Key("ult_ready");
    w.Bool(true);
  }
  if (t.IsCorrupted()) {
    w.Key("corrupted");
    w.Bool(true);
  }
  w.EndObject();
}

void Scene::writeMCPMatchResult(base::json::Writer& w) const {
  std::map<std::string_view, std::int64_t> counts, damage;
  std::map<std::string_view, double> damageSums;
  for (const Tower* t : combat.towers) {
    if (t == nullptr || t->Def == nullptr) continue;
    ++counts[t->Def->ID];
    damageSums[t->Def->ID] += t->TotalDamage;
  }
  w.BeginObject();
  w.Key("victory");
  w.Bool(state == GameState::Victory);
  w.Key("score");
  w.Int(score);
  w.Key("waves_completed");
  w.Int(waveMgr.number);
  w.Key("enemies_killed");
  w.Int(enemiesKilled);
  w.Key("lives_remaining");
  w.Int(lives);
  if (starsAwarded != 0) {
    w.Key("stars_awarded");
    w.Int(starsAwarded);
  }
  if (crystalsAwarded != 0) {
    w.Key("crystals_awarded");
    w.Int(crystalsAwarded);
  }
  w.Key("duration_sec");
  w.Float(gamePlayTime);
  w.Key("currency_spent");
  w.Int(matchStats.currencySpent);
  w.Key("final_currency");
  w.Int(currency);
  if (!counts.empty()) {
    writeTextIntMap(w, "tower_counts", counts);
    w.Key("tower_damage");
    w.BeginObject();
    for (const auto& [k, v] : damageSums) {
      w.MapKey(k);
      w.Float(v);
    }
    w.EndObject();
  }
  if (devConsolePerfTest) {
    w.Key("perf_test_run");
    w.Bool(true);
  }
  w.EndObject();
}

void Scene::writeMCPRunMods(base::json::Writer& w) const {
  // A star factor is reported only when it changes something.
  const std::pair<std::string_view, double> stars[] = {
      {"star_damage_mult", combat.world.starDamageMult},
      {"star_range_mult", combat.world.starRangeMult},
      {"star_fire_rate_mult", combat.world.starFireRateMult},
      {"star_currency_mult", starCurrencyMult},
  };
  bool any = false;
  for (const auto& [key, v] : stars) any = any || (v != 0 && v != 1);
  if (!any) return;
  w.Key("run_mods");
  w.BeginObject();
  for (const auto& [key, v] : stars) {
    if (v == 0 || v == 1) continue;
    w.Key(key);
    w.Float(v);
  }
  w.EndObject();
}

std::string Scene::MCPStateJSON(bool includeEnemies, std::int64_t maxEnemies) {
  Writer w(4096, base::json::Layout::Compact);
  w.BeginObject();
  w.Key("scene");
  w.String("gameplay");
  w.Key("mode");
  w.String(mcpModeName(gameMode == GameMode::Maze && mazeMode.endless ? GameMode::MazeEndless : gameMode));
  w.Key("state");
  w.String(mcpStateName(state));
  w.Key("level");
  w.Int(levelNum);
  w.Key("difficulty");
  w.String(difficultyName(selectedDifficulty));
  if (state == GameState::Victory || state == GameState::Defeat) {
    w.Key("match_result");
    writeMCPMatchResult(w);
  }
  if (const std::vector<mcpBlocker> open = mcpBlockers(); !open.empty()) {
    w.Key("blockers");
    w.BeginArray();
    for (const mcpBlocker& b : open) writeBlocker(w, b);
    w.EndArray();
  }
  writeMCPRunMods(w);
  if (gameMode == GameMode::Gauntlet && gauntletDef != nullptr) {
    w.Key("gauntlet");
    w.String(fmt::format("{} {}/{}", gauntletDef->Name, gauntletLevelIndex + 1, gauntletDef->Levels.size()));
  }
  w.Key("wave");
  w.Int(waveMgr.number);
  w.Key("total_waves");
  w.Int(static_cast<std::int64_t>(waves.size()));
  w.Key("wave_active");
  w.Bool(waveMgr.isActive);
  w.Key("lives");
  w.Int(lives);
  w.Key("currency");
  w.Int(currency);
  w.Key("score");
  w.Int(score);
  w.Key("game_speed");
  w.Float(gameSpeed);
  w.Key("game_speed_index");
  w.Int(gameSpeedIndex);
  w.Key("sim_frozen");
  w.Bool(mcpFrozen);
  w.Key("sim_tick");
  w.Uint(replayTick);
  w.Key("overlay_blocking");
  w.Bool(mcpOverlayBlocking());
  if (mcpOverlayBlocking()) {
    w.Key("overlay_id");
    w.String(comms.id);
  }
  w.Key("play_time_sec");
  w.Float(gamePlayTime);
  w.Key("seed");
  w.Int(simRNGSeed);
  w.Key("perf_test_run");
  w.Bool(devConsolePerfTest);
  // No companion abilities are equipped in this encounter yet, so no slot
  // waits for a targeting click.
  w.Key("aria_targeting_slot");
  w.Int(-1);
  w.Key("towers");
  w.BeginArray();
  for (const Tower* t : combat.towers) {
    if (t != nullptr) writeMCPTower(w, *t);
  }
  w.EndArray();
  if (waveMgr.number >= 0 && waveMgr.number < static_cast<std::int64_t>(waves.size())) {
    const auto& spawns = waves[static_cast<std::size_t>(waveMgr.number)].Spawns;
    if (!spawns.empty()) {
      w.Key("next_wave");
      w.BeginArray();
      for (const auto& s : spawns) {
        w.BeginObject();
        w.Key("type");
        w.String(s.EnemyID.view());
        w.Key("count");
        w.Int(s.Count);
        w.EndObject();
      }
      w.EndArray();
    }
  }
  if (boss.active != nullptr && boss.active->Def != nullptr) {
    const data::EnemyDef& d = *boss.active->Def;
    w.Key("boss");
    w.BeginObject();
    w.Key("name");
    w.String(d.BossName.empty() ? d.Name : d.BossName);
    w.Key("type");
    w.String(d.ID);
    w.Key("health");
    w.Float(boss.active->Health);
    w.Key("max_health");
    w.Float(boss.active->MaxHealth);
    if (boss.entranceActive) {
      w.Key("entrance_cinematic");
      w.Bool(true);
    }
    if (boss.deathActive) {
      w.Key("death_cinematic");
      w.Bool(true);
    }
    w.EndObject();
  }
  w.Key("enemy_count");
  w.Int(static_cast<std::int64_t>(enemies.size()));
  std::map<std::string_view, std::int64_t> byType;
  for (const Enemy* e : enemies) {
    if (e->Def != nullptr) ++byType[e->Def->ID];
  }
  writeTextIntMap(w, "enemies_by_type", byType);
  if (includeEnemies && !enemies.empty()) {
    const std::size_t n = std::min<std::size_t>(enemies.size(), static_cast<std::size_t>(std::max<std::int64_t>(maxEnemies, 0)));
    if (n > 0) {
      w.Key("enemies");
      w.BeginArray();
      for (std::size_t i = 0; i < n; ++i) {
        const Enemy& e = *enemies[i];
        w.BeginObject();
        writeEntityHead(w, e.Generation, e.Def, e.Pos);
        w.Key("health");
        w.Float(e.Health);
        w.Key("max_health");
        w.Float(e.MaxHealth);
        w.EndObject();
      }
      w.EndArray();
    }
  }
  w.EndObject();
  auto bytes = w.Finish();
  if (!bytes) return "{\"scene\":\"gameplay\",\"error\":" + base::Quote(bytes.error().Text()) + "}";
  return std::string(*bytes);
}

std::string Scene::mcpSummary() const {
  return fmt::format("state={} wave={}/{} lives={} currency={} enemies={} tick={} speed={:.1f}x", mcpStateName(state),
                     waveMgr.number, waves.size(), lives, currency, enemies.size(), replayTick, gameSpeed);
}

}  // namespace lq::gameplay
