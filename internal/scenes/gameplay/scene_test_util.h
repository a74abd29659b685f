// Fixtures for encounter tests: a scene on a straight route, the catalogue as
// start-up leaves it, and a save manager that records what it is told.
#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::testing {

// Remembers every row it is called with, in order, as text. Its storage is
// reserved up front, so recording during an armed tick allocates nothing.
class RecordingSaveManager : public SaveManager {
 public:
  struct Call {
    std::array<char, 64> text{};
    std::string_view View() const { return text.data(); }
  };
  std::vector<Call> calls;
  std::vector<save::MatchStatsReport> reports;
  std::int64_t crystalsForCompletion = 0;
  std::string selectedHero;  // the profile's hero

  RecordingSaveManager() {
    calls.reserve(1 << 16);
    reports.reserve(16);
  }

  std::string GetSelectedHero() override { return selectedHero; }
  std::vector<data::TowerID> GetUnlockedTowers() override { return {}; }
  bool HasSeenTowerShowcase(std::string_view) override { return true; }
  bool IsMasteryCompleted(std::int64_t) override { return false; }
  std::array<data::ARIAAbilityType, 4> GetARIASlots() override { return {}; }
  void SetARIASlot(std::int64_t, data::ARIAAbilityType) override {}
  void SetTargetingMode(std::string_view, data::TargetMode, std::int8_t) override {}
  bool IsPhotosensitiveMode() override { return false; }
  void SaveActiveEndlessRun(const save::EndlessSaveData*) override {}
  bool IsPerfLoggingEnabled() override { return false; }
  bool IsEnemySeen(std::string_view) override { return true; }
  void MarkEnemySeen(std::string_view id) override {
    Record("MarkEnemySeen %.*s", static_cast<int>(id.size()), id.data());
  }
  bool HasSeenFlyingEnemies() override { return true; }
  void MarkMusicHeard(std::int64_t track) override { Record("MarkMusicHeard %lld", ll(track)); }
  std::int64_t CompleteLevelAtDifficulty(std::int64_t level, std::int64_t tier, std::int64_t score) override {
    Record("CompleteLevelAtDifficulty %lld %lld %lld", ll(level), ll(tier), ll(score));
    return crystalsForCompletion;
  }
  void SetDifficultyStars(std::int64_t level, std::int64_t tier, std::int64_t stars) override {
    Record("SetDifficultyStars %lld %lld %lld", ll(level), ll(tier), ll(stars));
  }
  void SetStarRating(std::int64_t level, std::int64_t stars) override {
    Record("SetStarRating %lld %lld", ll(level), ll(stars));
  }
  void AddCrystals(std::int64_t crystals) override { Record("AddCrystals %lld", ll(crystals)); }
  void CompleteChallenge(std::string_view id) override {
    Record("CompleteChallenge %.*s", static_cast<int>(id.size()), id.data());
  }
  std::pair<bool, std::int64_t> UpdateDailyTrialRecord(std::string_view, std::int64_t, std::int64_t) override {
    Record("UpdateDailyTrialRecord");
    return {false, 0};
  }
  void UpdateEndlessHighWave(std::int64_t level, std::int64_t wave) override {
    Record("UpdateEndlessHighWave %lld %lld", ll(level), ll(wave));
  }
  bool UpdateEndlessHighScore(std::int64_t level, std::int64_t score) override {
    Record("UpdateEndlessHighScore %lld %lld", ll(level), ll(score));
    return false;
  }
  void ClearActiveEndlessRun() override { Record("ClearActiveEndlessRun"); }
  void SetTutorialCompleted(bool done) override { Record("SetTutorialCompleted %d", done ? 1 : 0); }
  void MarkTransmissionSeen(std::string_view id) override {
    Record("MarkTransmissionSeen %.*s", static_cast<int>(id.size()), id.data());
  }
  void RecordMatchStats(save::MatchStatsReport report) override {
    Record("RecordMatchStats %s", report.Victory ? "victory" : "defeat");
    report.EnemyKills = {};  // views of the scene; not kept past the call
    report.TowerTypes = {};
    report.TowerDamage = {};
    reports.push_back(report);
  }

  std::int64_t Count(std::string_view prefix) const {
    std::int64_t n = 0;
    for (const auto& c : calls) n += c.View().starts_with(prefix) ? 1 : 0;
    return n;
  }

 private:
  static long long ll(std::int64_t v) { return static_cast<long long>(v); }
  template <typename... Args>
  void Record(const char* format, Args... args) {
    Call& c = calls.emplace_back();
    std::snprintf(c.text.data(), c.text.size(), format, args...);
  }
};

class SceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }

  void SetUp() override {
    scene = std::make_unique<Scene>();
    scene->paths = {{{0, 100}, {1000, 100}}};
    scene->corePositions = {{1000, 100}};
    scene->lives = scene->startingLives = 20;
    scene->waveMgr.cooldown = scene->waveMgr.cooldownMax = 3;
    scene->connectCombatWorld();
  }

  // An enemy of kind id admitted straight into the live list at x on route 0.
  Enemy* Spawn(std::string_view id, double x = 0, std::int64_t wave = 0) {
    const data::EnemyDef* def = data::GetEnemy(id);
    auto [admission, ok] = scene->reserveEnemyAdmissionForDef(1, enemyAdmissionDestination::Live, def);
    EXPECT_TRUE(ok);
    Enemy* e = admission.newEnemy(def, x, 100, 0, 1);
    e->SourceWaveNum = wave;
    scene->commitEnemy(enemyAdmissionDestination::Live, e);
    return e;
  }

  std::unique_ptr<Scene> scene;
};

}  // namespace lq::gameplay::testing
