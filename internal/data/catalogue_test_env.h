// Test fixture for tests that read the catalogue tables: builds them once per
// test binary, the way start-up does, before the first such test runs.
#pragma once

#include <cstdint>
#include <mutex>

#include <gtest/gtest.h>

#include "internal/data/levels.h"
#include "internal/data/mastery_perks.h"
#include "internal/data/star_upgrades.h"

namespace lq::data {

// The layouts this share of the catalogue registers.
inline constexpr std::int64_t kExpectedLevelCount = 8;

class CatalogueTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static std::once_flag once;
    std::call_once(once, [] {
      RegisterCampaignLevels();
      RegisterMasteryPerks();
      RegisterStarUpgrades();
    });
  }
};

}  // namespace lq::data
