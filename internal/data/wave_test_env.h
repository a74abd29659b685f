// Fixture and matchers for tests of the wave generators: they read the enemy
// table (for speeds), the boss of each level and the level table, so the
// catalogue is built first, the way start-up does.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>

#include "internal/data/init.h"
#include "internal/data/waves.h"

namespace lq::data {

class WaveDataTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Init(); }
};

// A spawn group whose delay and start lie within `tolerance` of the given
// values (worked examples quote some times to four decimal places).
inline auto SpawnNear(const char* id, std::int64_t count, double delay, double startAt,
                      double tolerance = 5e-5) {
  using ::testing::DoubleNear;
  using ::testing::Field;
  return ::testing::AllOf(Field(&WaveSpawn::EnemyID, id), Field(&WaveSpawn::Count, count),
                          Field(&WaveSpawn::Delay, DoubleNear(delay, tolerance)),
                          Field(&WaveSpawn::StartAt, DoubleNear(startAt, tolerance)));
}

}  // namespace lq::data
