#include "internal/save/codex.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

using CodexMarks = ProgressionTest;

TEST_F(CodexMarks, OnlyANewMarkRequestsASave) {
  Given([](PlayerData& d) {
    (*d.SeenSynergies)["killzone"] = false;  // stored as false: not marked
    (*d.SeenTransmissions)["reprise_intro_complete"] = true;
  });
  auto step = [](auto mark, auto test) {
    return [=](Manager& m) {
      mark(m);
      return Show(test(m));
    };
  };
  RunSteps(
      *manager,
      {
          {"MarkEnemySeen(basic)",
           step([](Manager& m) { m.MarkEnemySeen("basic"); }, [](Manager& m) { return m.IsEnemySeen("basic"); }),
           "true", 1},
          {"MarkEnemySeen(basic) again",
           step([](Manager& m) { m.MarkEnemySeen("basic"); }, [](Manager& m) { return m.IsEnemySeen("basic"); }),
           "true", 0},
          {"MarkEnemyIntroShown(tank)",
           step([](Manager& m) { m.MarkEnemyIntroShown("tank"); },
                [](Manager& m) { return m.IsEnemyIntroShown("tank"); }),
           "true", 1},
          {"IsSynergySeen(killzone)", [](Manager& m) { return Show(m.IsSynergySeen("killzone")); }, "false", 0},
          {"MarkSynergySeen(killzone)",
           step([](Manager& m) { m.MarkSynergySeen("killzone"); },
                [](Manager& m) { return m.IsSynergySeen("killzone"); }),
           "true", 1},
          {"MarkSynergyPlusSeen(killzone)",
           step([](Manager& m) { m.MarkSynergyPlusSeen("killzone"); },
                [](Manager& m) { return m.IsSynergyPlusSeen("killzone"); }),
           "true", 1},
          {"MarkCorruptionSeen(Static)",
           step([](Manager& m) { m.MarkCorruptionSeen("Static"); },
                [](Manager& m) { return m.IsCorruptionSeen("Static"); }),
           "true", 1},
          {"MarkMusicHeard(0)",
           step([](Manager& m) { m.MarkMusicHeard(0); }, [](Manager& m) { return m.IsMusicHeard(0); }), "true", 1},
          {"MarkMusicHeard(99)",
           step([](Manager& m) { m.MarkMusicHeard(99); }, [](Manager& m) { return m.IsMusicHeard(99); }), "true", 1},
          // The introduction was marked before the free upgrade existed: the
          // mark grants it now, once.
          {"MarkTransmissionSeen(reprise_intro_complete)",
           step([](Manager& m) { m.MarkTransmissionSeen("reprise_intro_complete"); },
                [](Manager& m) {
                  return m.ReadProfile([](const PlayerData& d) { return d.StarUpgrades->at("star_rp_1"); });
                }),
           "true", 1},
          {"MarkTransmissionSeen(reprise_intro_complete) again",
           step([](Manager& m) { m.MarkTransmissionSeen("reprise_intro_complete"); },
                [](Manager& m) { return m.IsTransmissionSeen("reprise_intro_complete"); }),
           "true", 0},
          {"MarkTransmissionSeen(aria_unlock_3)",
           step([](Manager& m) { m.MarkTransmissionSeen("aria_unlock_3"); },
                [](Manager& m) { return m.IsTransmissionSeen("aria_unlock_3"); }),
           "true", 1},
      });
}

TEST_F(CodexMarks, SeenEnemiesListInTheCatalogueOrder) {
  for (const char* id : {"bomber", "not_an_enemy", "tank", "basic"}) manager->MarkEnemySeen(id);
  EXPECT_EQ(manager->GetSeenEnemies(), (std::vector<data::EnemyID>{"basic", "tank", "bomber"}));
  EXPECT_TRUE(manager->IsEnemySeen("not_an_enemy"));
}

TEST_F(CodexMarks, FlyersCountOnlyWhenAMarkedKindFlies) {
  EXPECT_FALSE(manager->HasSeenFlyingEnemies());
  manager->MarkEnemySeen("basic");
  manager->MarkEnemySeen("no_such_enemy");
  Given([](PlayerData& d) { (*d.SeenEnemies)["harrier"] = false; });
  EXPECT_FALSE(manager->HasSeenFlyingEnemies());
  manager->MarkEnemySeen("hive");
  EXPECT_TRUE(manager->HasSeenFlyingEnemies());
}

TEST_F(CodexMarks, ListsHoldOnlyMarkedKeys) {
  manager->MarkMusicHeard(3);
  manager->MarkMusicHeard(12);
  manager->MarkTransmissionSeen("crescendo_choice_yes");
  Given([](PlayerData& d) {
    (*d.HeardMusic)[5] = false;
    (*d.SeenTransmissions)["rogue_framing_intro"] = false;
  });
  std::vector<std::int64_t> music = manager->GetHeardMusic();
  std::sort(music.begin(), music.end());
  EXPECT_EQ(music, (std::vector<std::int64_t>{3, 12}));
  EXPECT_EQ(manager->GetSeenTransmissions(), (std::vector<std::string>{"crescendo_choice_yes"}));
}

TEST_F(CodexMarks, SynergyLevelsFollowTheExperienceTable) {
  const std::vector<std::pair<std::int64_t, std::int64_t>> cases = {{19, 1},       {20, 2}, {1099, 9}, {1100, 10},
                                                                    {1000000, 10}, {-5, 1}, {0, 1}};
  Given([&](PlayerData& d) {
    for (const auto& [xp, level] : cases) (*d.SynergyXP)["s" + std::to_string(xp)] = xp;
  });
  for (const auto& [xp, level] : cases) EXPECT_EQ(manager->GetSynergyLevel("s" + std::to_string(xp)), level) << xp;
  EXPECT_EQ(manager->GetSynergyLevel("no_entry"), 1);
  EXPECT_EQ(manager->GetSynergyXP("s-5"), -5);
}

TEST_F(CodexMarks, AllSynergyExperienceIsTheCallersCopy) {
  EXPECT_TRUE(manager->GetAllSynergyXP().empty());
  Given([](PlayerData& d) { (*d.SynergyXP)["killzone"] = 0; });
  auto all = manager->GetAllSynergyXP();
  EXPECT_EQ(all.size(), 1u);
  all["killzone"] = 500;
  EXPECT_EQ(manager->GetSynergyXP("killzone"), 0);
}

}  // namespace
}  // namespace lq::save
