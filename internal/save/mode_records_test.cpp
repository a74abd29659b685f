#include "internal/save/mode_records.h"

#include <gtest/gtest.h>

#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;
using data::DifficultyTier;

using ModeRecordsTest = ProgressionTest;

auto gateRun(std::int64_t gate, std::int64_t waves, std::int64_t score, std::int64_t target) {
  return [=](Manager& m) { return Show(m.UpdateEndlessGateRun(gate, waves, score, target)); };
}
auto daily(std::string_view date, std::int64_t waves, std::int64_t score) {
  return [=](Manager& m) { return Show(m.UpdateDailyTrialRecord(date, waves, score)); };
}
std::string label(Manager& m) { return std::string(m.EndlessBreachRankLabel()); }
std::string balance(Manager& m) { return Show(m.GetCrystals()); }
auto spend(std::int64_t n) {
  return [=](Manager& m) {
    const bool spent = m.SpendCrystals(n);
    return Show(spent) + " " + balance(m);
  };
}

// Crystals from every source on one fresh profile, and what spending does.
TEST_F(ModeRecordsTest, CrystalsFromClearsGatesAndTrials) {
  auto clear = [](std::int64_t level, DifficultyTier tier, std::int64_t score) {
    return [=](Manager& m) { return Show(m.CompleteLevelAtDifficulty(level, tier, score)); };
  };
  RunSteps(*manager,
           {
               {"CompleteLevelAtDifficulty(3, Easy, 100)", clear(3, DifficultyTier::Easy, 100), "40", 2},
               {"CompleteLevelAtDifficulty(3, Normal, 100)", clear(3, DifficultyTier::Normal, 100), "80", 1},
               {"CompleteLevelAtDifficulty(3, Normal, 50)", clear(3, DifficultyTier::Normal, 50), "16", 1},
               {"UpdateEndlessGateRun(0, 12, 4000, 10)", gateRun(0, 12, 4000, 10), "(true, true, true, 250)", 1},
               {"EndlessBreachRankLabel()", label, "BREACHER", 0},
               {"AddCrystals(33)",
                [](Manager& m) {
                  m.AddCrystals(33);
                  return balance(m);
                },
                "419", 1},
               {"UpdateDailyTrialRecord(2026-03-09, 12, 8450)", daily("2026-03-09", 12, 8450), "(true, 204)", 1},
               {"GetCrystals()", balance, "623", 0},
               {"SpendCrystals(-50)", spend(-50), "false 623", 0},
               {"SpendCrystals(623)", spend(623), "true 0", 1},
               {"AddCrystals(-20)",
                [](Manager& m) {
                  m.AddCrystals(-20);
                  return balance(m);
                },
                "-20", 1},
           });
}

TEST_F(ModeRecordsTest, GatesOpenOnceAndPayTheirFirstClearOnce) {
  RunSteps(*manager,
           {
               {"EndlessBreachRankLabel()", label, "SCOUT", 0},
               {"EndlessCrystalGainMult()", [](Manager& m) { return Show(m.EndlessCrystalGainMult()); }, "1", 0},
               {"UpdateEndlessGateRun(0, 12, 4000, 10)", gateRun(0, 12, 4000, 10), "(true, true, true, 250)", 1},
               {"UpdateEndlessGateRun(0, 11, 3000, 10)", gateRun(0, 11, 3000, 10), "(false, false, false, 0)", 0},
               {"UpdateEndlessGateRun(0, 12, 4500, 10)", gateRun(0, 12, 4500, 10), "(false, true, false, 0)", 1},
               // Short of the target: best values only, even on a first attempt.
               {"UpdateEndlessGateRun(1, 9, 100, 10)", gateRun(1, 9, 100, 10), "(true, true, false, 0)", 1},
               {"UpdateEndlessGateRun(4, 30, 9000, 30)", gateRun(4, 30, 9000, 30), "(true, true, true, 5000)", 1},
               {"EndlessBreachRankLabel()", label, "NULL-POINT SURVIVOR", 0},
               {"EndlessCrystalGainMult()", [](Manager& m) { return Show(m.EndlessCrystalGainMult()); }, "1.1", 0},
               // Gate 4 is open already: gate 2 unlocks nothing but settles its
               // reward.
               {"UpdateEndlessGateRun(2, 20, 1, 20)", gateRun(2, 20, 1, 20), "(true, true, false, 1000)", 1},
               {"UpdateEndlessGateRun(7, 5, 0, 5)", gateRun(7, 5, 0, 5), "(true, false, true, 0)", 1},
               {"EndlessCrystalGainMult()", [](Manager& m) { return Show(m.EndlessCrystalGainMult()); }, "1.1", 0},
               {"GetEndlessGateBestWaves(1)", [](Manager& m) { return Show(m.GetEndlessGateBestWaves(1)); }, "9", 0},
               {"GetEndlessGateHighestUnlocked()", [](Manager& m) { return Show(m.GetEndlessGateHighestUnlocked()); },
                "8", 0},
           });
}

TEST_F(ModeRecordsTest, DailyTrialsPayForWhatTheyImprove) {
  RunSteps(*manager,
           {
               {"GetDailyTrialRecord(2026-03-09)", [](Manager& m) { return Show(m.GetDailyTrialRecord("2026-03-09")); },
                "(0, 0)", 0},
               {"UpdateDailyTrialRecord(2026-03-09, 12, 8450)", daily("2026-03-09", 12, 8450), "(true, 204)", 1},
               {"UpdateDailyTrialRecord(2026-03-09, 10, 9000)", daily("2026-03-09", 10, 9000), "(true, 5)", 1},
               {"UpdateDailyTrialRecord(2026-03-09, 12, 9040)", daily("2026-03-09", 12, 9040), "(true, 0)", 1},
               {"UpdateDailyTrialRecord(2026-03-09, 11, 100)", daily("2026-03-09", 11, 100), "(false, 0)", 0},
               {"UpdateDailyTrialRecord(2026-03-10, 1, 99)", daily("2026-03-10", 1, 99), "(true, 10)", 1},
               {"GetDailyTrialRecord(2026-03-09)", [](Manager& m) { return Show(m.GetDailyTrialRecord("2026-03-09")); },
                "(12, 9040)", 0},
               {"GetCrystals()", balance, "219", 0},
           });
}

TEST_F(ModeRecordsTest, BestValueKeepersStoreOnlyHigherValues) {
  auto keep = [](auto update, auto get) {
    return [=](Manager& m) {
      update(m);
      return Show(get(m));
    };
  };
  RunSteps(
      *manager,
      {
          {"UpdateEndlessHighWave(2, 10)", [](Manager& m) { return Show(m.UpdateEndlessHighWave(2, 10)); }, "true", 1},
          {"UpdateEndlessHighWave(2, 10)", [](Manager& m) { return Show(m.UpdateEndlessHighWave(2, 10)); }, "false", 0},
          {"UpdateEndlessHighScore(2, -5)", [](Manager& m) { return Show(m.UpdateEndlessHighScore(2, -5)); }, "false",
           0},
          {"CompleteMazeLevel(4)",
           keep([](Manager& m) { m.CompleteMazeLevel(4); }, [](Manager& m) { return m.IsMazeLevelCompleted(4); }),
           "true", 1},
          {"CompleteMazeLevel(4) again",
           keep([](Manager& m) { m.CompleteMazeLevel(4); }, [](Manager& m) { return m.IsMazeLevelCompleted(4); }),
           "true", 0},
          {"SetMazeHighScore(4, 700)",
           keep([](Manager& m) { m.SetMazeHighScore(4, 700); }, [](Manager& m) { return m.GetMazeHighScore(4); }),
           "700", 1},
          {"SetMazeStarRating(4, 2)",
           keep([](Manager& m) { m.SetMazeStarRating(4, 2); }, [](Manager& m) { return m.GetMazeStarRating(4); }), "2",
           1},
          {"SetMazeStarRating(4, 1)",
           keep([](Manager& m) { m.SetMazeStarRating(4, 1); }, [](Manager& m) { return m.GetMazeStarRating(4); }), "2",
           0},
          {"UpdateMazeEndlessHighWave(4, 30)",
           keep([](Manager& m) { m.UpdateMazeEndlessHighWave(4, 30); },
                [](Manager& m) { return m.GetMazeEndlessHighWave(4); }),
           "30", 1},
          {"UpdateMazeEndlessHighScore(4, 1)",
           keep([](Manager& m) { m.UpdateMazeEndlessHighScore(4, 1); },
                [](Manager& m) { return m.GetMazeEndlessHighScore(4); }),
           "1", 1},
          {"UpdateEscalationHighScore(9, 50)",
           keep([](Manager& m) { m.UpdateEscalationHighScore(9, 50); },
                [](Manager& m) { return m.GetEscalationHighScore(9); }),
           "50", 1},
          {"UpdateEscalationHighWave(9, 0)",
           keep([](Manager& m) { m.UpdateEscalationHighWave(9, 0); },
                [](Manager& m) { return m.GetEscalationHighWave(9); }),
           "0", 0},
      });
}

}  // namespace
}  // namespace lq::save
