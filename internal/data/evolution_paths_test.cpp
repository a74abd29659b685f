#include "internal/data/evolution_paths.h"

#include <gtest/gtest.h>

#include "internal/data/init_test_env.h"
#include "internal/data/synergies.h"

namespace lq::data {
namespace {

class EvolutionPathsTest : public InitializedCatalogueTest {};

TEST_F(EvolutionPathsTest, EverySynergyHasPathsAAndB) {
  EXPECT_EQ(EvolutionPaths().size(), 100u);
  std::int64_t costs = 0;
  for (const auto& [id, path] : EvolutionPaths()) {
    costs += path->Cost;
    EXPECT_GE(path->Cost, 5);
    EXPECT_LE(path->Cost, 50);
  }
  EXPECT_EQ(costs, 2250);
  for (const SynergyDef& def : Synergies()) {
    std::vector<const EvolutionPath*> paths = EvolutionPathsForSynergy(def.ID);
    ASSERT_EQ(paths.size(), 2u) << def.ID;
    EXPECT_EQ(paths[0]->ID, def.ID + "_a");
    EXPECT_EQ(paths[0]->PathLetter, "A");
    EXPECT_EQ(paths[1]->ID, def.ID + "_b");
    EXPECT_EQ(paths[1]->PathLetter, "B");
    EXPECT_EQ(paths[0], GetEvolutionPath(def.ID + "_a"));
  }
  EXPECT_TRUE(EvolutionPathsForSynergy("").empty());
  EXPECT_TRUE(EvolutionPathsForSynergy("omega").empty());
}

TEST_F(EvolutionPathsTest, NamesRepeatButIdentifiersDoNot) {
  EXPECT_EQ(GetEvolutionPath("overwatch_b")->Name, "Sustained Fire");
  EXPECT_EQ(GetEvolutionPath("harmonic_precision_b")->Name, "Sustained Fire");
  EXPECT_EQ(GetEvolutionPath("omega_protocol_a")->Description,
            "All towers in the synergy: +15% damage, +10% range \u2014 every tower in the game, "
            "simultaneously. The peak ZAVO Capacity sink.");
  EXPECT_EQ(GetEvolutionPath("no_such_path"), nullptr);
}

TEST(EvolutionUnlockTest, AtLevelTen) {
  EXPECT_FALSE(IsEvolutionUnlocked(9));
  EXPECT_TRUE(IsEvolutionUnlocked(10));
}

[[noreturn]] void registerTwice() {
  Init();
  registerEvolutionPath(*GetEvolutionPath("thermal_cascade_a"));
  std::exit(0);
}

TEST(EvolutionPathsDeathTest, ACollisionStopsStartUp) {
  EXPECT_DEATH(registerTwice(), "evolution path ID collision: thermal_cascade_a");
}

}  // namespace
}  // namespace lq::data
