// The encounter's one report to the lifetime statistics: which modes send it,
// what it carries, and that it follows the stage's records.
#include "internal/scenes/gameplay/lifetime_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::RecordingSaveManager;
using testing::SceneTest;

constexpr double kTick = 1.0 / 60;

template <class Span>
auto Sorted(const Span& entries) {
  std::vector<std::pair<std::string, typename Span::value_type::second_type>> out;
  for (const auto& [name, value] : entries) out.emplace_back(name, value);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(LifetimeReportTables, NamesAreListedOnceAndSummed) {
  LifetimeReportTables t;
  t.AddTowerType("Pulse Emitter");
  t.AddTowerType("Beam Cannon");
  t.AddTowerType("Pulse Emitter");
  t.AddTowerDamage("Pulse Emitter", 100);
  t.AddTowerDamage("Beam Cannon", 150);
  t.AddTowerDamage("Pulse Emitter", 50.5);
  t.AddEnemyKills("Drone", 5);
  t.AddEnemyKills("Drone", 2);
  EXPECT_EQ(std::vector<std::string_view>(t.TowerTypes().begin(), t.TowerTypes().end()),
            (std::vector<std::string_view>{"Pulse Emitter", "Beam Cannon"}));
  EXPECT_EQ(Sorted(t.TowerDamage()),
            (std::vector<std::pair<std::string, double>>{{"Beam Cannon", 150}, {"Pulse Emitter", 150.5}}));
  EXPECT_EQ(Sorted(t.EnemyKills()), (std::vector<std::pair<std::string, std::int64_t>>{{"Drone", 7}}));

  t.Clear();
  EXPECT_TRUE(t.TowerTypes().empty() && t.TowerDamage().empty() && t.EnemyKills().empty());

  // Names beyond the room are left out rather than stored anywhere else.
  std::vector<std::string> names;
  for (int i = 0; i < 40; ++i) names.push_back("type " + std::to_string(i));
  for (const std::string& name : names) {
    t.AddTowerType(name);
    t.AddTowerDamage(name, 1);
  }
  EXPECT_EQ(t.TowerTypes().size(), LifetimeReportTables::kTowerKinds);
  EXPECT_EQ(t.TowerDamage().size(), LifetimeReportTables::kTowerKinds);
}

// Keeps each report with copies of its tables, which are views of the scene.
class ReportCopies : public RecordingSaveManager {
 public:
  struct Copy {
    save::MatchStatsReport report;
    std::vector<std::string> types;
    std::vector<std::pair<std::string, double>> damage;
    std::vector<std::pair<std::string, std::int64_t>> kills;
  };
  void RecordMatchStats(save::MatchStatsReport r) override {
    Copy& c = copies.emplace_back();
    for (std::string_view t : r.TowerTypes) c.types.emplace_back(t);
    std::sort(c.types.begin(), c.types.end());
    c.damage = Sorted(r.TowerDamage);
    c.kills = Sorted(r.EnemyKills);
    RecordingSaveManager::RecordMatchStats(r);
    c.report = reports.back();
  }
  std::vector<data::TowerID> GetUnlockedTowers() override { return {"pulse", "beam"}; }
  std::vector<Copy> copies;
};

TEST_F(SceneTest, OnlyThePlayersOwnGamesAreReported) {
  const std::vector<std::pair<GameMode, std::int64_t>> cases = {
      {GameMode::Normal, 1}, {GameMode::Endless, 1},  {GameMode::Daily, 1},      {GameMode::Gauntlet, 1},
      {GameMode::Custom, 1}, {GameMode::Maze, 1},     {GameMode::Escalation, 1}, {GameMode::Rogue, 1},
      {GameMode::Demo, 0},   {GameMode::Tutorial, 0}, {GameMode::Coop, 0},
  };
  for (const auto& [mode, reports] : cases) {
    SCOPED_TRACE(GameModeName(mode));
    ReportCopies save;
    SetUp();
    scene->saveManager = &save;
    scene->gameMode = mode;
    scene->lives = 0;
    for (int i = 0; i < 300; ++i) scene->checkEncounterEnd(kTick);
    EXPECT_EQ(scene->state, GameState::Defeat);
    EXPECT_EQ(static_cast<std::int64_t>(save.copies.size()), reports);
    scene->saveManager = nullptr;  // the scene outlives this iteration's save
    if (reports == 0 || save.copies.empty()) continue;
    EXPECT_EQ(save.copies[0].report.GameMode, GameModeName(mode));
    EXPECT_FALSE(save.copies[0].report.Victory);
  }

  // The developer console's performance run is no game either.
  ReportCopies save;
  SetUp();
  scene->saveManager = &save;
  scene->devConsolePerfTest = true;
  scene->lives = 0;
  for (int i = 0; i < 300; ++i) scene->checkEncounterEnd(kTick);
  EXPECT_TRUE(save.copies.empty());
  scene->saveManager = nullptr;
}

class LifetimeReportStage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override {
    scene = std::make_unique<Scene>();
    scene->SetLevel(2);
    scene->SetDifficulty(1);
    scene->mcpForcedSeed = 3;
    scene->mcpSkipBriefing = true;
    scene->OnEnter();
    scene->MCPSetFrozen(true);
  }
  void TearDown() override { scene->OnExit(); }

  ReportCopies save;  // outlives the scene, whose exit flushes it
  Tower* place(std::string_view tower, double damage) {
    scene->currency = 10000;
    for (double y = 90; y <= 1040; y += 40) {
      for (double x = 320; x <= 1880; x += 40) {
        if (scene->MCPPlaceTower(tower, x, y)) {
          scene->combat.towers.back()->TotalDamage = damage;
          return scene->combat.towers.back();
        }
      }
    }
    ADD_FAILURE() << "no free spot for " << tower;
    return nullptr;
  }
  std::unique_ptr<Scene> scene;
};

// Types and damage are keyed by display name and summed; the stars are the
// ones this victory just awarded, so the report follows the stage's records.
TEST_F(LifetimeReportStage, AWonStageReportsItsNamedFiguresAndItsStars) {
  scene->saveManager = &save;
  place("pulse", 100);
  place("pulse", 50);
  place("beam", 150);
  for (int i = 0; i < 5; ++i) scene->kills.Count("basic");
  for (int i = 0; i < 2; ++i) scene->kills.Count("boss");
  scene->kills.Count("rogue_not_in_the_catalogue");
  scene->enemies.clear();
  scene->waveMgr.number = static_cast<std::int64_t>(scene->waves.size());
  for (int i = 0; i < 3; ++i) scene->checkEncounterEnd(kTick);

  ASSERT_EQ(save.copies.size(), 1u);
  const ReportCopies::Copy& c = save.copies[0];
  EXPECT_EQ(c.report.GameMode, "normal");
  EXPECT_TRUE(c.report.Victory);
  EXPECT_EQ(c.report.StarsAwarded, 3);
  EXPECT_EQ(c.report.TowersPlaced, 3);
  EXPECT_EQ(c.report.WaveReached, static_cast<std::int64_t>(scene->waves.size()));
  EXPECT_EQ(c.types, (std::vector<std::string>{"Beam Cannon", "Pulse Emitter"}));
  EXPECT_EQ(c.damage, (std::vector<std::pair<std::string, double>>{{"Beam Cannon", 150}, {"Pulse Emitter", 150}}));
  EXPECT_EQ(c.kills, (std::vector<std::pair<std::string, std::int64_t>>{{"Drone", 5}, {"Overlord", 2}}));

  std::vector<std::string_view> order;
  for (const auto& call : save.calls) order.push_back(call.View().substr(0, call.View().find(' ')));
  const auto stars = std::find(order.begin(), order.end(), "SetStarRating");
  const auto report = std::find(order.begin(), order.end(), "RecordMatchStats");
  EXPECT_LT(stars - order.begin(), report - order.begin());
  EXPECT_NE(report, order.end());
}

}  // namespace
}  // namespace lq::gameplay
