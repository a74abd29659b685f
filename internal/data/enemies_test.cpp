#include "internal/data/enemies.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class EnemiesTest : public InitializedCatalogueTest {
 protected:
  static std::vector<const EnemyDef*> snapshot() {
    std::vector<const EnemyDef*> defs;
    for (const EnemyTableEntry& e : EnemyTable()) defs.push_back(e.Def);
    return defs;
  }

  static std::shared_ptr<const EnemyDef> generatedBoss(std::string id, double health) {
    return std::make_shared<const EnemyDef>(
        EnemyDef{.ID = std::move(id), .Name = "Generated", .Health = health, .IsBoss = true});
  }
};

TEST_F(EnemiesTest, TableHoldsTheKindsAndTheStartUpBosses) {
  EXPECT_EQ(EnemyKinds().size(), 22u);
  EXPECT_EQ(EnemyTable().size(), 32u);

  const EnemyDef* helix = GetEnemy("boss_helix7");
  ASSERT_NE(helix, nullptr);
  EXPECT_TRUE(helix->IsBoss);

  const EnemyDef* overlord = GetEnemy("boss");
  ASSERT_NE(overlord, nullptr);
  EXPECT_EQ(overlord->Name, "Overlord");
  EXPECT_FALSE(overlord->IsBoss);

  for (const auto& [id, def] : EnemyKinds()) {
    EXPECT_EQ(GetEnemy(id), def.get()) << id;
    EXPECT_FALSE(def->IsBoss) << id;
    EXPECT_TRUE(def->BossName.empty()) << id;
    EXPECT_TRUE(def->BossWeakness.WeakToTowers.empty()) << id;
  }
}

// Identity, numbers and behaviour from every group of the table.
TEST_F(EnemiesTest, KindsMatchTheirAuthoredValues) {
  using Row = std::tuple<std::string, ShapeType, RGBA, double, double, double, double,
                         std::int64_t, std::int64_t, std::int64_t, bool, FlightPattern, AuraType>;
  auto row = [](const EnemyDef& d) {
    return Row{d.Name,  d.Shape,        d.GlowColor,  d.Size,      d.Health,
               d.Speed, d.Armor,        d.CurrencyDrop, d.ScoreValue, d.SpawnCost,
               d.IsFlying, d.FlightPattern, d.AuraType};
  };
  using enum FlightPattern;
  using AT = AuraType;
  const std::pair<const char*, Row> rows[] = {
      {"basic", {"Drone", 1, {255, 100, 150, 255}, 15, 60, 80, 0, 10, 10, 1, false, Straight, AT::None}},
      {"fast", {"Runner", 0, {50, 255, 150, 255}, 12, 30, 160, 0, 8, 15, 1, false, Straight, AT::None}},
      {"tank", {"Heavy", 3, {180, 130, 255, 255}, 22, 250, 40, 6, 25, 30, 3, false, Straight, AT::None}},
      {"swarm", {"Swarmer", 7, {255, 255, 150, 255}, 8, 15, 120, 0, 3, 5, 0, false, Straight, AT::None}},
      {"shielded", {"Guardian", 2, {130, 180, 255, 255}, 18, 80, 60, 0, 20, 25, 2, false, Straight, AT::None}},
      {"spawner", {"Spawner", 6, {255, 180, 100, 255}, 24, 120, 50, 0, 15, 20, 4, false, Straight, AT::None}},
      {"boss", {"Overlord", 5, {255, 100, 100, 255}, 35, 1000, 30, 10, 100, 200, 10, false, Straight, AT::None}},
      {"flying", {"Interceptor", 9, {180, 220, 255, 255}, 14, 50, 140, 0, 12, 20, 2, true, Straight, AT::None}},
      {"harrier", {"Harrier", 15, {170, 255, 230, 255}, 15, 28, 155, 0, 14, 24, 2, true, Strafe, AT::None}},
      {"commander", {"Commander", 4, {255, 150, 80, 255}, 18, 90, 65, 2, 20, 25, 3, false, Straight, AT::Speed}},
      {"warden", {"Warden", 8, {120, 220, 255, 255}, 20, 140, 45, 4, 30, 35, 4, false, Straight, AT::Shield}},
      {"mender", {"Mender", 6, {200, 255, 200, 255}, 14, 50, 70, 0, 18, 30, 3, false, Straight, AT::Heal}},
      {"carrier", {"Carrier", 10, {230, 210, 80, 255}, 22, 180, 35, 4, 30, 40, 5, false, Straight, AT::None}},
      {"relay", {"Relay", 19, {255, 170, 210, 255}, 18, 55, 60, 1, 20, 32, 4, true, Relay, AT::Drain}},
      {"mirage", {"Mirage", 13, {225, 195, 255, 255}, 15, 50, 95, 0, 18, 28, 4, true, Straight, AT::None}},
      {"bulwark", {"Bulwark", 9, {160, 230, 255, 255}, 20, 120, 44, 2, 28, 38, 5, true, Straight, AT::Shield}},
      {"bomber", {"Bomber", 18, {255, 180, 120, 255}, 18, 80, 65, 1, 26, 42, 5, true, Bombing, AT::None}},
      {"phantom", {"Phantom", 7, {200, 180, 255, 255}, 16, 70, 90, 0, 15, 25, 3, false, Straight, AT::None}},
      {"corruptor", {"Corruptor", 3, {230, 80, 180, 255}, 20, 120, 55, 3, 25, 35, 4, false, Straight, AT::Disable}},
      {"leech", {"Leech", 0, {230, 80, 80, 255}, 14, 65, 85, 0, 12, 20, 3, false, Straight, AT::Drain}},
      {"shade", {"Shade", 17, {170, 210, 255, 255}, 15, 55, 100, 0, 12, 20, 3, false, Straight, AT::None}},
      {"hive", {"Hive", 20, {255, 220, 80, 255}, 20, 100, 50, 2, 28, 36, 5, true, Escort, AT::None}},
  };
  for (const auto& [id, want] : rows) {
    const EnemyDef* def = GetEnemy(id);
    ASSERT_NE(def, nullptr) << id;
    EXPECT_EQ(row(*def), want) << id;
    EXPECT_FALSE(def->Description.empty()) << id;
  }
}

TEST_F(EnemiesTest, SpecialBehaviours) {
  const EnemyDef& guardian = *GetEnemy("shielded");
  EXPECT_EQ(guardian.ShieldHealth, 50);
  EXPECT_EQ(guardian.ShieldRegenRate, 10);
  EXPECT_EQ(guardian.ShieldRegenDelay, 3);
  EXPECT_EQ(GetEnemy("spawner")->SpawnOnDeath, "swarm");
  EXPECT_EQ(GetEnemy("spawner")->SpawnOnDeathCount, 8);
  EXPECT_EQ(GetEnemy("harrier")->StrafeAmplitude, 0.95);
  EXPECT_EQ(GetEnemy("harrier")->StrafeFrequency, 1.8);
  EXPECT_EQ(GetEnemy("commander")->AuraValue, 0.35);
  EXPECT_EQ(GetEnemy("warden")->AuraValue, 40);
  EXPECT_EQ(GetEnemy("relay")->AuraRadius, 130);
  EXPECT_EQ(GetEnemy("carrier")->SpawnMinionTypes, std::vector<EnemyID>{"flying"});
  EXPECT_EQ(GetEnemy("carrier")->SpawnMinionInterval, 5);
  EXPECT_EQ(GetEnemy("mirage")->PhaseInterval, 2.4);
  EXPECT_EQ(GetEnemy("phantom")->PhasedDuration, 2);
  EXPECT_EQ(GetEnemy("bomber")->PayloadDisableFor, 1.25);
  EXPECT_EQ(GetEnemy("shade")->BlinkDistance, 40);
  EXPECT_EQ(GetEnemy("hive")->SwarmDroneRespawnTime, 8);
  EXPECT_EQ(GetEnemy("leech")->AuraValue, 0.4);
}

TEST_F(EnemiesTest, CountersAreMissingOnlyWhereUnauthored) {
  for (const auto& [id, def] : EnemyKinds()) {
    const bool none = id == "basic" || id == "fast" || id == "swarm" || id == "boss";
    EXPECT_EQ(def->Counter.empty(), none) << id;
  }
  EXPECT_EQ(GetEnemy("mirage")->Description,
            "Phase-skipping flyer that vanishes between lock windows.");
}

TEST_F(EnemiesTest, UnknownIdentifiersYieldNothing) {
  for (const char* id : {"", "Basic", "rogue_50", "boss_", "pulse"}) {
    EXPECT_EQ(GetEnemy(id), nullptr) << id;
  }
}

TEST_F(EnemiesTest, ReleasingARegisteredBossRestoresTheTable) {
  const std::vector<const EnemyDef*> before = snapshot();
  auto boss = generatedBoss("rogue_50", 5000);
  ASSERT_TRUE(RegisterEnemyDef(boss).has_value());
  EXPECT_EQ(GetEnemy("rogue_50"), boss.get());
  EXPECT_EQ(EnemyTable().size(), before.size() + 1);

  EXPECT_TRUE(ReleaseEnemyDef(*boss));
  EXPECT_EQ(GetEnemy("rogue_50"), nullptr);
  EXPECT_EQ(snapshot(), before);
  EXPECT_FALSE(ReleaseEnemyDef(*boss));
}

TEST_F(EnemiesTest, ReleaseLeavesAReplacementInPlace) {
  auto first = generatedBoss("rogue_100", 1);
  auto second = generatedBoss("rogue_100", 2);
  ASSERT_TRUE(RegisterEnemyDef(first).has_value());
  ASSERT_TRUE(RegisterEnemyDef(second).has_value());
  EXPECT_EQ(GetEnemy("rogue_100"), second.get());

  EXPECT_FALSE(ReleaseEnemyDef(*first));
  EXPECT_EQ(GetEnemy("rogue_100"), second.get());
  EXPECT_TRUE(ReleaseEnemyDef(*second));
  EXPECT_EQ(GetEnemy("rogue_100"), nullptr);
}

TEST_F(EnemiesTest, TheTableKeepsARegisteredRecordAlive) {
  auto boss = generatedBoss("rogue_150", 7);
  const EnemyDef* raw = boss.get();
  ASSERT_TRUE(RegisterEnemyDef(std::move(boss)).has_value());
  EXPECT_EQ(GetEnemy("rogue_150")->Health, 7);
  EXPECT_TRUE(ReleaseEnemyDef(*raw));
}

TEST_F(EnemiesTest, CatalogueRecordsCannotBeReplacedOrReleased) {
  const std::vector<const EnemyDef*> before = snapshot();
  for (const char* id : {"basic", "boss", "boss_omegacore", "rogue_protocol"}) {
    SCOPED_TRACE(id);
    auto impostor = generatedBoss(id, 1);
    base::Status status = RegisterEnemyDef(impostor);
    ASSERT_FALSE(status.has_value());
    EXPECT_NE(status.error().Text().find("cannot be replaced"), std::string::npos);
    EXPECT_FALSE(ReleaseEnemyDef(*GetEnemy(id)));
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(EnemiesTest, RegisteringNothingIsRefused) {
  EXPECT_EQ(RegisterEnemyDef(nullptr).error().Text(), "register enemy: no record");
  EXPECT_EQ(RegisterEnemyDef(generatedBoss("", 1)).error().Text(),
            "register enemy: empty identifier");
  EXPECT_EQ(EnemyTable().size(), 32u);
}

TEST_F(EnemiesTest, LookupsAndReservedRegistrationsAllocateNothing) {
  auto boss = generatedBoss("rogue_200", 9);
  ReserveEnemyTable(4);
  const std::string id = "hive";
  base::testing::AllocationProbe probe;
  const EnemyDef* hive = GetEnemy(id);
  bool registered = RegisterEnemyDef(boss).has_value();
  bool released = ReleaseEnemyDef(*boss);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_NE(hive, nullptr);
  EXPECT_TRUE(registered);
  EXPECT_TRUE(released);
}

using EnemiesDeathTest = EnemiesTest;

TEST_F(EnemiesDeathTest, AStartUpRecordUnderATakenIdentifierEndsTheProgram) {
  EXPECT_DEATH(AddCatalogueEnemy(*GetEnemy("boss_titanx")), "duplicate enemy \"boss_titanx\"");
}

}  // namespace
}  // namespace lq::data
