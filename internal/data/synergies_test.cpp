#include "internal/data/synergies.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lq::data {
namespace {

std::vector<std::string> ids(const std::vector<SynergyDef>& defs) {
  std::vector<std::string> out;
  for (const SynergyDef& def : defs) out.push_back(def.ID);
  return out;
}

TEST(SynergiesTest, TableShape) {
  ASSERT_EQ(Synergies().size(), SynergyCount);
  std::set<std::string> seen;
  int complex = 0;
  for (const SynergyDef& def : Synergies()) {
    EXPECT_TRUE(seen.insert(def.ID).second) << def.ID;
    if (def.IsComplex) {
      ++complex;
      EXPECT_EQ(def.ComplexID, def.ID);
      EXPECT_TRUE(def.Effects.empty());
      EXPECT_EQ(def.Color.A, def.TowerTypes.size() == 16 ? 180 : 120) << def.ID;
    } else {
      EXPECT_EQ(def.ComplexID, "");
      EXPECT_EQ(def.Color.A, 80) << def.ID;
      EXPECT_FALSE(def.Effects.empty()) << def.ID;
    }
    EXPECT_EQ(def.RequiredModes.empty(), def.ID != "convergence_beam") << def.ID;
  }
  EXPECT_EQ(complex, 5);
  const SynergyDef* beam = GetSynergyByID("convergence_beam");
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->RequiredModes, (std::vector<std::string>{"", "", "freeze_ray", ""}));
  EXPECT_EQ(beam->TowerTypes[2], "slowing");
  EXPECT_EQ(Synergies().back().TowerTypes.size(), 16u);
}

TEST(SynergiesTest, LookupByIDMatchesExactly) {
  EXPECT_EQ(GetSynergyByID("resonance_cascade"), nullptr);
  EXPECT_EQ(GetSynergyByID(""), nullptr);
  const SynergyDef* hero = GetSynergyByID("resonance_cascade_hero");
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->Name, "RESONANCE CASCADE");
  EXPECT_EQ(hero, &Synergies()[42]);
}

TEST(SynergiesTest, TowerListsFollowTableOrder) {
  EXPECT_EQ(ids(SynergiesForTower("pulse")),
            (std::vector<std::string>{"barrage_protocol", "targeting_matrix", "resonance_field",
                                      "signal_amplifier", "downbeat_surge", "extinction_event",
                                      "omega_protocol"}));
  EXPECT_EQ(ids(SynergiesForTower("hero_overture")),
            (std::vector<std::string>{"conductors_baton", "rapid_overture"}));
  EXPECT_TRUE(SynergiesForTower("no_such_tower").empty());
  for (std::string tower : {"pulse", "beam", "drone", "tempo", "sentinel"}) {
    EXPECT_EQ(SynergiesForTower(tower).back().ID, "omega_protocol") << tower;
  }
}

TEST(SynergyLevelsTest, LevelsFromXP) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {-50, 1}, {0, 1}, {19, 1}, {20, 2}, {174, 4}, {175, 5}, {1099, 9}, {1100, 10}, {99999, 10}};
  for (auto [xp, level] : cases) EXPECT_EQ(SynergyLevelFromXP(xp), level) << xp;
  for (std::int64_t level = 1; level <= 10; ++level) {
    EXPECT_EQ(SynergyLevelFromXP(SynergyXPForLevel(level)), level);
  }
  EXPECT_EQ(SynergyXPForLevel(0), 0);
  EXPECT_EQ(SynergyXPForLevel(10), 1100);
}

TEST(SynergyLevelsTest, PlusStateAndBonus) {
  EXPECT_FALSE(IsSynergyPlus(4));
  EXPECT_TRUE(IsSynergyPlus(5));
  EXPECT_EQ(SynergyLevelBonusMult(0), 1.0);
  EXPECT_EQ(SynergyLevelBonusMult(1), 1.0);
  EXPECT_EQ(SynergyLevelBonusMult(2), 1.125);
  EXPECT_EQ(SynergyLevelBonusMult(4), 1.375);
  for (std::int64_t level = 5; level <= 10; ++level) EXPECT_EQ(SynergyLevelBonusMult(level), 1.5);
}

}  // namespace
}  // namespace lq::data
