#include "internal/save/side_records.h"

#include <gtest/gtest.h>

#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

using SideRecordsTest = ProgressionTest;

TEST_F(SideRecordsTest, CompletionsAreSetOnceAndBestsOnlyRise) {
  auto gauntlet = [](Manager& m) {
    m.CompleteGauntlet("boot_camp");
    return Show(m.IsGauntletCompleted("boot_camp"));
  };
  auto highScore = [](std::int64_t score) {
    return [=](Manager& m) {
      m.SetCustomHighScore("my_level", score);
      return Show(m.GetCustomHighScore("my_level"));
    };
  };
  auto customXP = [](std::int64_t n) {
    return [=](Manager& m) {
      m.AddCustomXP(n);
      return Show(m.GetCustomXP());
    };
  };
  RunSteps(*manager, {
                         {"CompleteGauntlet(boot_camp)", gauntlet, "true", 1},
                         {"CompleteGauntlet(boot_camp) again", gauntlet, "true", 0},
                         {"IsChallengeCompleted(hero_intro)",
                          [](Manager& m) { return Show(m.IsChallengeCompleted("hero_intro")); }, "false", 0},
                         {"CompleteChallenge(hero_intro)",
                          [](Manager& m) {
                            m.CompleteChallenge("hero_intro");
                            return Show(m.IsChallengeCompleted("hero_intro"));
                          },
                          "true", 1},
                         {"SetCustomHighScore(my_level, 1200)", highScore(1200), "1200", 1},
                         {"SetCustomHighScore(my_level, 900)", highScore(900), "1200", 0},
                         {"SetCustomHighScore(my_level, 1200)", highScore(1200), "1200", 0},
                         {"SetCustomBestWave(new_level, 0)",
                          [](Manager& m) {
                            m.SetCustomBestWave("new_level", 0);
                            return Show(m.ReadProfile([](const PlayerData& d) { return d.CustomBestWaves->size(); }));
                          },
                          "0", 0},
                         {"SetCustomStarRating(my_level, 2)",
                          [](Manager& m) {
                            m.SetCustomStarRating("my_level", 2);
                            return Show(m.GetCustomStarRating("my_level"));
                          },
                          "2", 1},
                         {"AddCustomXP(0)", customXP(0), "0", 0},
                         {"AddCustomXP(-5)", customXP(-5), "0", 0},
                         {"AddCustomXP(50)", customXP(50), "50", 1},
                     });
}

}  // namespace
}  // namespace lq::save
