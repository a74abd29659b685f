// Synergy storage: growth before the freeze, refusals after it, and the
// member windows staying whole through growth and reset.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

class SynergyStorage : public SynergyTest {
 protected:
  const data::SynergyDef* Barrage() const { return data::GetSynergyByID("barrage_protocol"); }
  Tower* Make(double x) { return Place("rapid", x, 900); }
};

TEST_F(SynergyStorage, NoDefinitionOrNoMembersMakesNoRecordAndCountsNothing) {
  EXPECT_EQ(scene->reserveActiveSynergyRecord(nullptr, false, 2), nullptr);
  EXPECT_EQ(scene->reserveActiveSynergyRecord(Barrage(), false, 0), nullptr);
  scene->capacityFrozen = true;
  EXPECT_EQ(scene->reserveActiveSynergyRecord(Barrage(), false, 0), nullptr);
  EXPECT_EQ(scene->synergyAdmissionSkipped, 0u);
}

TEST_F(SynergyStorage, UnfrozenRecordsGrowTo64ThenDouble) {
  scene->activeSynergies = {};
  Tower* a = Make(0);
  Tower* b = Make(500);
  ASSERT_NE(scene->addPairSynergyRecord(Barrage(), false, a, b), nullptr);
  EXPECT_EQ(scene->activeSynergies.capacity(), 64u);
  while (scene->activeSynergies.size() < 64) scene->addPairSynergyRecord(Barrage(), false, a, b);
  EXPECT_EQ(scene->activeSynergies.capacity(), 64u);
  scene->addPairSynergyRecord(Barrage(), true, b, a);
  EXPECT_EQ(scene->activeSynergies.capacity(), 128u);
  // Every window still holds its own members after the moves.
  EXPECT_EQ(scene->activeSynergies[0].Towers[0], a);
  EXPECT_EQ(scene->activeSynergies[64].Towers[0], b);
  EXPECT_EQ(scene->synergyTowerArenaUsed, 130);
}

TEST_F(SynergyStorage, FrozenAndOutOfRoomRefusesOnceAndChangesNothing) {
  Tower* a = Make(0);
  Tower* b = Make(500);
  struct Case {
    std::size_t records;  // capacity, all but the free ones filled
    std::size_t freeRecords;
    std::int64_t freeCells;
  };
  for (const Case c : {Case{4, 0, 10}, Case{4, 1, 1}}) {
    SetUp();
    a = Make(0);
    b = Make(500);
    scene->activeSynergies = {};
    scene->activeSynergies.reserve(c.records);
    const auto filled = static_cast<std::int64_t>(c.records - c.freeRecords);
    scene->synergyTowerArena.assign(static_cast<std::size_t>(2 * filled + c.freeCells), nullptr);
    scene->resetActiveSynergyStorage();
    for (std::int64_t i = 0; i < filled; ++i) ASSERT_NE(scene->addPairSynergyRecord(Barrage(), false, a, b), nullptr);
    scene->capacityFrozen = true;
    const std::uint64_t skipped = scene->synergyAdmissionSkipped;
    const std::int64_t used = scene->synergyTowerArenaUsed;

    EXPECT_EQ(scene->addPairSynergyRecord(Barrage(), false, b, a), nullptr);
    EXPECT_EQ(scene->synergyAdmissionSkipped, skipped + 1);
    EXPECT_EQ(scene->activeSynergies.size(), static_cast<std::size_t>(filled));
    EXPECT_EQ(scene->synergyTowerArenaUsed, used);
    EXPECT_EQ(scene->synergyTowerArena[static_cast<std::size_t>(used)], nullptr);
    for (const ActiveSynergy& r : scene->activeSynergies) EXPECT_EQ(r.Towers[0], a);
  }
}

TEST_F(SynergyStorage, ArenaGrowthRepacksEveryRecordInOrder) {
  Tower* t[3] = {Make(0), Make(300), Make(600)};
  scene->activeSynergies = {};
  scene->synergyTowerArena.assign(7, nullptr);
  scene->resetActiveSynergyStorage();
  scene->addPairSynergyRecord(Barrage(), false, t[0], t[1]);
  scene->addTrioSynergyRecord(Barrage(), false, t[2], t[1], t[0]);
  scene->addPairSynergyRecord(Barrage(), false, t[1], t[2]);
  ASSERT_EQ(scene->synergyTowerArena.size(), 7u);
  ASSERT_TRUE(scene->ensureSynergyTowerArena(100));
  EXPECT_GE(scene->synergyTowerArena.size(), 100u);
  EXPECT_EQ(scene->synergyTowerArenaUsed, 7);
  const std::vector<Tower*> packed(scene->synergyTowerArena.begin(), scene->synergyTowerArena.begin() + 7);
  EXPECT_EQ(packed, (std::vector<Tower*>{t[0], t[1], t[2], t[1], t[0], t[1], t[2]}));
  EXPECT_EQ(scene->activeSynergies[1].Towers.data(), scene->synergyTowerArena.data() + 2);
}

TEST_F(SynergyStorage, ATypeWithoutRoomWhileFrozenIsLeftOutAndCountedOnce) {
  Tower* pulse = Make(0);
  scene->synergyTypeBuckets[0] = {};
  scene->capacityFrozen = true;
  scene->appendSynergyTypeBucket(0, pulse);
  EXPECT_TRUE(scene->synergyTypeBuckets[0].empty());
  EXPECT_EQ(scene->synergyAdmissionSkipped, 1u);
  // Unfrozen, a type's first bucket starts with room for 16.
  scene->capacityFrozen = false;
  scene->appendSynergyTypeBucket(0, pulse);
  EXPECT_EQ(scene->synergyTypeBuckets[0].capacity(), 16u);
}

TEST_F(SynergyStorage, TheLaterOfTwoComplexRecordsOwnsTheComplexList) {
  Tower* t[4] = {Make(0), Make(100), Make(200), Make(300)};
  const data::SynergyDef* deadZone = data::GetSynergyByID("dead_zone");
  ActiveSynergy* first = scene->reserveActiveSynergyRecord(deadZone, false, 4);
  std::copy(t, t + 4, first->Towers.begin());
  ActiveSynergy* second = scene->reserveActiveSynergyRecord(deadZone, false, 4);
  std::copy(std::rbegin(t), std::rend(t), second->Towers.begin());
  scene->rebindComplexSynergyTowerSlices();
  EXPECT_EQ(scene->complexSynergyFlags.DeadZoneTowers.data(), scene->activeSynergies[1].Towers.data());
  EXPECT_TRUE(scene->complexSynergyFlags.OmegaTowers.empty());
}

TEST_F(SynergyStorage, AResetLeavesNoTowerBehind) {
  Place("missile", 300, 600);
  Place("pulse", 400, 600);
  Place("pulse", 300, 700);
  ASSERT_GT(scene->synergyTowerArenaUsed, 0);
  scene->resetActiveSynergyStorage();
  EXPECT_TRUE(scene->activeSynergies.empty());
  EXPECT_EQ(scene->synergyTowerArenaUsed, 0);
  for (const Tower* cell : scene->synergyTowerArena) EXPECT_EQ(cell, nullptr);
}

}  // namespace
}  // namespace lq::gameplay::testing
