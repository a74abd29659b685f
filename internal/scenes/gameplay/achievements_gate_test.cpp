#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

class Achievements final : public AchievementsView {};

TEST(AchievementsGate, SuspendingModesParkTheServiceAndOthersRestoreIt) {
  Scene scene;
  Achievements service;
  scene.SetAchievements(&service);
  scene.SetMode(8);
  scene.configureEncounterAchievements();
  EXPECT_EQ(scene.match.achievements, nullptr);
  EXPECT_EQ(scene.match.savedAchievements, &service);
  scene.SetMode(10);  // maze endless: still suspended, still parked
  scene.configureEncounterAchievements();
  EXPECT_EQ(scene.match.savedAchievements, &service);
  scene.SetMode(0);
  scene.configureEncounterAchievements();
  EXPECT_EQ(scene.match.achievements, &service);
  EXPECT_EQ(scene.match.savedAchievements, nullptr);
  scene.devConsolePerfTest = true;
  scene.configureEncounterAchievements();
  EXPECT_EQ(scene.match.achievements, nullptr);
}

}  // namespace
}  // namespace lq::gameplay
