#include "internal/save/endless_snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/save/progression_test_util.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using namespace testing;

EndlessSaveData EndlessRun(std::int64_t wave, std::vector<std::string> towers, std::vector<std::string> skills = {}) {
  EndlessSaveData run{.LevelID = 4,
                      .GateIndex = 2,
                      .Wave = wave,
                      .Lives = 7,
                      .Currency = 310,
                      .Score = 9100,
                      .Seed = -5,
                      .SavedAt = 1767000000 + wave};
  run.Towers.emplace();
  double x = 100;
  for (const std::string& id : towers) {
    SavedEndlessTower& t = run.Towers->emplace_back();
    t.TowerID = id;
    t.X = x;
    t.Y = 2 * x;
    t.Level = 2;
    t.TargetingOverride = data::TargetMode::Strongest;
    t.TargetFilter = 2;
    t.ActiveMode = 1;
    if (!skills.empty()) t.Skills = skills;
    x += 100;
  }
  return run;
}

// The stored run as the hub reads it: wave, then each tower's id, place and
// skills.
std::string Shown(const std::optional<EndlessSaveData>& run) {
  if (!run) return "none";
  std::string text = "wave " + Show(run->Wave);
  for (const SavedEndlessTower& t : run->Towers.value_or(std::vector<SavedEndlessTower>{})) {
    text += " " + t.TowerID + "@" + Show(t.X) + (t.Skills && !t.Skills->empty() ? Show(*t.Skills) : "");
  }
  return text;
}

std::function<std::string(Manager&)> Store(EndlessSaveData run) {
  return [run](Manager& m) {
    m.SaveActiveEndlessRun(&run);
    return Shown(m.GetActiveEndlessRun());
  };
}

using EndlessSnapshotTest = ProgressionTest;

TEST_F(EndlessSnapshotTest, StoresReplaceTheRunAndAClearRemovesIt) {
  RunSteps(*manager,
           {
               {"GetActiveEndlessRun() of a fresh profile", [](Manager& m) { return Shown(m.GetActiveEndlessRun()); },
                "none", 0},
               {"ClearActiveEndlessRun() with none stored",
                [](Manager& m) {
                  m.ClearActiveEndlessRun();
                  return Shown(m.GetActiveEndlessRun());
                },
                "none", 1},
               {"SaveActiveEndlessRun(null)",
                [](Manager& m) {
                  m.SaveActiveEndlessRun(nullptr);
                  return Shown(m.GetActiveEndlessRun());
                },
                "none", 0},
               {"SaveActiveEndlessRun(3 towers)", Store(EndlessRun(5, {"pulse", "beam", "tesla"}, {"pulse_dmg_1"})),
                R"(wave 5 pulse@100["pulse_dmg_1"] beam@200["pulse_dmg_1"] tesla@300["pulse_dmg_1"])", 1},
               {"SaveActiveEndlessRun(1 tower)", Store(EndlessRun(6, {"sniper"})), "wave 6 sniper@100", 1},
               {"PrepareEndlessSnapshotCapacity(40)",
                [](Manager& m) {
                  m.PrepareEndlessSnapshotCapacity(40);
                  return Shown(m.GetActiveEndlessRun());
                },
                "wave 6 sniper@100", 0},
               {"ClearActiveEndlessRun()",
                [](Manager& m) {
                  m.ClearActiveEndlessRun();
                  return Shown(m.GetActiveEndlessRun());
                },
                "none", 1},
               {"SaveActiveEndlessRun(2 towers) after the clear", Store(EndlessRun(1, {"beam", "pulse"})),
                "wave 1 beam@100 pulse@200", 1},
           });
  const std::optional<EndlessSaveData> stored = manager->GetActiveEndlessRun();
  ASSERT_TRUE(stored);
  // As the file holds it: a skill list left empty reads like none.
  EXPECT_EQ(ToJSON(*stored), ToJSON(EndlessRun(1, {"beam", "pulse"})));
}

TEST_F(EndlessSnapshotTest, NeitherTheCallersRecordNorTheCopyIsTheStoredRun) {
  EndlessSaveData run = EndlessRun(3, {"pulse", "beam"}, {"pulse_dmg_1"});
  manager->SaveActiveEndlessRun(&run);
  run.Towers->at(0).X = -1;
  run.Towers->at(1).Skills->push_back("pulse_dmg_2");
  run.Wave = 99;
  std::optional<EndlessSaveData> copy = manager->GetActiveEndlessRun();
  ASSERT_TRUE(copy);
  EXPECT_EQ(*copy, EndlessRun(3, {"pulse", "beam"}, {"pulse_dmg_1"}));
  copy->Towers->clear();
  EXPECT_EQ(manager->GetActiveEndlessRun()->Towers->size(), 2u);
}

// The encounter stores after every cleared wave during play: once the room
// is there, neither a store nor a store after a clear allocates.
TEST_F(EndlessSnapshotTest, AWarmStoreAllocatesNothing) {
  manager->PrepareEndlessSnapshotCapacity(8);
  const EndlessSaveData eight = EndlessRun(2, {"pulse", "beam", "tesla", "sniper", "prism", "drone", "nexus", "tempo"});
  const EndlessSaveData three = EndlessRun(3, {"rapid", "splash", "gravity"});
  const EndlessSaveData skilled = EndlessRun(4, {"pulse"}, {"pulse_dmg_1", "pulse_dmg_2"});
  {
    base::testing::AllocationProbe probe;
    manager->SaveActiveEndlessRun(&eight);
    EXPECT_EQ(probe.Count(), 0u) << "a prepared first store";
  }
  manager->SaveActiveEndlessRun(&skilled);  // grows the first tower's skill list
  manager->ClearActiveEndlessRun();
  base::testing::AllocationProbe probe;
  manager->SaveActiveEndlessRun(&three);
  manager->SaveActiveEndlessRun(&skilled);
  manager->SaveActiveEndlessRun(&eight);
  manager->ClearActiveEndlessRun();
  manager->SaveActiveEndlessRun(&skilled);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(Shown(manager->GetActiveEndlessRun()), R"(wave 4 pulse@100["pulse_dmg_1", "pulse_dmg_2"])");
}

}  // namespace
}  // namespace lq::save
