// Test fixture for tests that read the catalogue tables: builds them once per
// test binary, the way start-up does, before the first such test runs.
#pragma once

#include <cstdint>
#include <mutex>

#include <gtest/gtest.h>

#include "internal/data/hero_narrative_gen.h"
#include "internal/data/heroes.h"
#include "internal/data/init.h"
#include "internal/data/levels.h"
#include "internal/data/mastery_perks.h"
#include "internal/data/skills.h"
#include "internal/data/star_upgrades.h"

namespace lq::data {

// The campaign's length once start-up has entered every layout.
inline constexpr std::int64_t kExpectedLevelCount = 15;

class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::once_flag once;
    std::call_once(once, [] {
      Init();
      // Tables that start-up does not enter yet are entered here, in start-up
      // order, so that these tests see them as the game will.
      if (HeroNarrative().empty()) RegisterHeroNarrative();
      if (Heroes().empty()) RegisterHeroes();
      if (!Levels().contains(1)) RegisterCampaignLevels();
      if (MasteryPerks().empty()) RegisterMasteryPerks();
      if (GetTowerSkills("pulse").empty()) RegisterStandardSkillTrees();
      if (StarUpgrades().empty()) RegisterStarUpgrades();
    });
  }
};

}  // namespace lq::data
