#include "internal/data/coop_campaign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "internal/data/coop_switchyard.h"
#include "internal/data/enemies.h"
#include "internal/data/hero_towers.h"
#include "internal/data/init_test_env.h"
#include "internal/data/towers.h"

namespace lq::data {
namespace {

class CoopCampaignTest : public InitializedCatalogueTest {};

using Strings = std::vector<std::string>;

bool operator==(const PathPoint& a, const PathPoint& b) {
  return a.X == b.X && a.Y == b.Y && a.Seg == b.Seg && a.CX == b.CX && a.CY == b.CY;
}

TEST_F(CoopCampaignTest, TwelveOperationsOnlyTheFirstFourPlayable) {
  std::vector<CoopMissionDef> all = AllCoopMissions();
  ASSERT_EQ(all.size(), 12u);
  const std::int64_t acts[] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  const std::int64_t waves[] = {8, 10, 12, 12, 0, 0, 0, 0, 0, 0, 0, 0};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const CoopMissionDef& m = all[i];
    const std::int64_t n = static_cast<std::int64_t>(i) + 1;
    EXPECT_EQ(m.Version, 1) << n;
    EXPECT_EQ(m.ID, n);
    EXPECT_EQ(m.Ordinal, n);
    EXPECT_EQ(m.Act, acts[i]) << n;
    EXPECT_EQ(m.FullyAuthored, n <= 4) << n;
    EXPECT_EQ(static_cast<std::int64_t>(m.Waves.size()), waves[i]) << n;
    EXPECT_EQ(m.Checkpoint, "none") << n;
    // Rewards follow one rule in every operation, authored or not.
    EXPECT_EQ(m.Rewards.BaseXP, 250 * n + 750) << n;
    EXPECT_EQ(m.Rewards.Currency, 25 * n + 100) << n;
    const std::string nn = (n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_EQ(m.BriefingID, "coop_op" + nn + "_briefing");
    EXPECT_EQ(m.OutroID, "coop_op" + nn + "_outro");
    EXPECT_EQ(m.Rewards.FirstClearToken, "coop_op" + nn + "_clear");
    // Medals differ only in the duet's text and target.
    EXPECT_EQ(m.Medals[0].ID, "clear");
    EXPECT_EQ(m.Medals[0].Target, 1);
    EXPECT_EQ(m.Medals[1].ID, "integrity");
    EXPECT_EQ(m.Medals[1].Description, "Finish without losing more than five core integrity.");
    EXPECT_EQ(m.Medals[1].Target, 15);
    EXPECT_EQ(m.Medals[2].ID, "duet");
    if (m.FullyAuthored) {
      EXPECT_EQ(m.Level.ID, n);
      EXPECT_EQ(m.Level.StartingLives, 20);
      EXPECT_EQ(m.StartingCurrency[0] + m.StartingCurrency[1], m.Level.StartingCurrency) << n;
      EXPECT_EQ(m.StartingCurrency[0], m.StartingCurrency[1]) << n;
      EXPECT_EQ(m.DifficultyOverrides.size(), 4u);
    }
  }
  EXPECT_EQ(all[11].Name, "Two Voices");
  EXPECT_EQ(all[11].Rewards.BaseXP, 3750);
  EXPECT_EQ(all[11].Rewards.Currency, 400);
  EXPECT_EQ(all[0].BossRemixID, "");
  EXPECT_EQ(all[4].BossRemixID, "");
  EXPECT_EQ(all[2].BossRemixID, "coop_helix_twins_v1");
  EXPECT_EQ(all[1].Medals[2].Description, "Record setup and finish Handoffs for both players.");
  EXPECT_EQ(all[1].Medals[2].Target, 4);
  EXPECT_EQ(all[3].Medals[2].Description, "Both players reroute traffic and destroy both payloads.");
}

TEST_F(CoopCampaignTest, PlaceholdersHaveNothingToPlayOn) {
  for (CoopOperationID n = 5; n <= 12; ++n) {
    CoopMissionDef m = *GetCoopMission(n);
    EXPECT_FALSE(m.FullyAuthored);
    EXPECT_TRUE(m.Level.Paths.empty());
    EXPECT_EQ(m.Level.ID, 0);
    EXPECT_EQ(m.Level.StartingCurrency, 0);
    EXPECT_EQ(m.Level.StartingLives, 0);
    EXPECT_EQ(m.Level.DifficultyMult, 0);
    EXPECT_EQ(m.StartingCurrency, (std::array<std::int64_t, 2>{0, 0}));
    EXPECT_TRUE(m.Waves.empty() && m.BuildZones.empty() && m.Phases.empty() && m.Interactables.empty());
    EXPECT_TRUE(m.DifficultyOverrides.empty() && m.AllowedDuets.empty());
    for (int seat = 0; seat < 2; ++seat) {
      EXPECT_TRUE(m.RecommendedKits[seat].SuiteID.empty() && m.RecommendedKits[seat].Towers.empty());
      EXPECT_TRUE(m.MissionReserves[seat].empty());
    }
    EXPECT_FALSE(m.Resonance.Enabled || m.Resonance.UnisonEnabled);
    EXPECT_EQ(m.Resonance.MeterMax, 0);
    ASSERT_EQ(m.Objectives.size(), 1u);
    EXPECT_EQ(m.Objectives[0].ID, "complete");
    EXPECT_EQ(m.Objectives[0].Kind, "defend");
    EXPECT_EQ(m.Objectives[0].Text, m.Climax);
    EXPECT_EQ(m.Objectives[0].RequiredCount, 1);
    EXPECT_TRUE(m.Objectives[0].FailureLoses);
    EXPECT_FALSE(m.Rules.empty());
    EXPECT_EQ(m.Medals[2].Description, "Complete the operation's cooperative objective.");
    EXPECT_EQ(m.Medals[2].Target, 1);
  }
  CoopMissionDef choir = *GetCoopMission(10);
  EXPECT_EQ(choir.Rules, (Strings{"route_gate", "phase_exposure", "handoff", "unison", "boss_job"}));
  EXPECT_EQ(choir.Scope, "L");
  EXPECT_EQ(choir.LayoutID, "coop_broken_choir_v1");
  EXPECT_EQ(choir.BossRemixID, "coop_dread_swarm_v1");
  EXPECT_EQ(choir.Climax, "Route DREAD-SWARM drones into the partner network before recombination.");
  EXPECT_EQ(GetCoopMission(7)->Scope, "XL / gated");
}

TEST_F(CoopCampaignTest, StubBuilderOwnsItsRules) {
  std::vector<CoopRulePrimitive> rules = {"handoff"};
  CoopMissionDef m = coopMissionStub(13, 4, "N", "D", "L", "C", "M", "coop_x_v1", rules, "");
  rules.push_back("unison");
  EXPECT_EQ(m.Rules, Strings{"handoff"});
  EXPECT_EQ(m.Rewards.BaseXP, 0);  // outside the campaign there is no base XP
  EXPECT_EQ(m.Rewards.Currency, 425);
  EXPECT_EQ(m.BriefingID, "coop_op13_briefing");
}

TEST_F(CoopCampaignTest, StandardOverridesAndMedals) {
  struct Row {
    std::uint8_t difficulty;
    std::int64_t health, speed, economy, window;
  };
  const Row rows[] = {{1, 8500, 9000, 11500, 13000},
                      {2, 10000, 10000, 10000, 10000},
                      {3, 11000, 10500, 9250, 8500},
                      {4, 12000, 11000, 8500, 7000}};
  std::vector<CoopDifficultyOverride> overrides = standardCoopDifficultyOverrides();
  ASSERT_EQ(overrides.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const CoopDifficultyOverride& o = overrides[i];
    EXPECT_EQ(o.Difficulty.value, rows[i].difficulty);
    EXPECT_EQ(o.EnemyHealthBPS, rows[i].health);
    EXPECT_EQ(o.EnemySpeedBPS, rows[i].speed);
    EXPECT_EQ(o.EconomyBPS, rows[i].economy);
    EXPECT_EQ(o.ResponseWindowBPS, rows[i].window);
    EXPECT_EQ(o.WaveVariantID, "");
    EXPECT_FALSE(o.PhaseRetry);
  }
  for (CoopOperationID n = 1; n <= 4; ++n) {
    std::vector<CoopDifficultyOverride> got = GetCoopMission(n)->DifficultyOverrides;
    ASSERT_EQ(got.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(got[i].EconomyBPS, rows[i].economy) << n;
  }
  std::array<CoopMedalDef, 3> medals = standardCoopMedals("Sing.", 7);
  EXPECT_EQ(medals[0].Name, "Clear");
  EXPECT_EQ(medals[0].Description, "Complete the operation.");
  EXPECT_EQ(medals[1].Name, "Integrity");
  EXPECT_EQ(medals[2].Name, "Duet");
  EXPECT_EQ(medals[2].Description, "Sing.");
  EXPECT_EQ(medals[2].Target, 7);
}

TEST_F(CoopCampaignTest, LookupsOutsideTheCampaign) {
  for (CoopOperationID id : {0, 13, -1}) EXPECT_FALSE(GetCoopMission(id).has_value()) << id;
  EXPECT_EQ(NextCoopOperation(1)->ID, 2);
  EXPECT_EQ(NextCoopOperation(11)->ID, 12);
  for (CoopOperationID id : {12, 0, -4, 13}) EXPECT_FALSE(NextCoopOperation(id).has_value()) << id;
}

TEST_F(CoopCampaignTest, ChangedCopiesStayWithTheCaller) {
  CoopMissionDef first = *GetCoopMission(4);
  CoopMissionDef second = *GetCoopMission(4);
  first.Waves[0].Spawns[0].Count = 99;
  first.Level.Paths[0].Points[1].X = 1;
  first.Phases[0].Rules.push_back("unison");
  first.RecommendedKits[1].Towers.push_back("tesla");
  first.MissionReserves[0][0].Capabilities.push_back("air");
  first.DifficultyOverrides[0].EconomyBPS = 1;
  for (const CoopMissionDef& other : {second, *GetCoopMission(4)}) {
    EXPECT_EQ(other.Waves[0].Spawns[0].Count, 12);
    EXPECT_EQ(other.Level.Paths[0].Points[1].X, 650);
    EXPECT_EQ(other.Phases[0].Rules, (Strings{"route_gate", "handoff"}));
    EXPECT_EQ(other.RecommendedKits[1].Towers, (Strings{"slowing", "beam", "gravity"}));
    EXPECT_EQ(other.MissionReserves[0][0].Capabilities, (Strings{"armor", "boss_break"}));
    EXPECT_EQ(other.DifficultyOverrides[0].EconomyBPS, 11500);
  }
  EXPECT_EQ(GetCoopMission(1)->DifficultyOverrides[0].EconomyBPS, 11500);
}

TEST_F(CoopCampaignTest, EveryNamedEnemyAndTowerExists) {
  for (const CoopMissionDef& m : AllCoopMissions()) {
    for (const WaveDef& w : m.Waves) {
      for (const WaveSpawn& s : w.Spawns) EXPECT_NE(GetEnemy(s.EnemyID), nullptr) << m.ID << " " << s.EnemyID;
    }
    for (const CoopQuickKit& kit : m.RecommendedKits) {
      if (!m.FullyAuthored) continue;
      EXPECT_TRUE(IsHeroTower(kit.HeroID)) << kit.HeroID;
      EXPECT_TRUE(GetCoopCommandDef(kit.SuiteID).has_value()) << kit.SuiteID;
      for (const std::string& t : kit.Towers) EXPECT_NE(GetTower(t), nullptr) << t;
    }
    for (const auto& seat : m.MissionReserves) {
      for (const CoopMissionReserve& r : seat) EXPECT_NE(GetTower(r.TowerID), nullptr) << r.ID;
    }
  }
}

// Routes of the first act run from the left edge, one in each half, to the
// core on the right; phases hand over on the trigger that ends the one before.
TEST_F(CoopCampaignTest, ActOneRoutesAndPhases) {
  for (CoopOperationID n = 1; n <= 3; ++n) {
    CoopMissionDef m = *GetCoopMission(n);
    ASSERT_EQ(m.Level.Paths.size(), 2u);
    const auto& upper = m.Level.Paths[0].Points;
    const auto& lower = m.Level.Paths[1].Points;
    EXPECT_EQ(upper.front().X, 320);
    EXPECT_LT(upper.front().Y, 540);
    EXPECT_EQ(lower.front().X, 320);
    EXPECT_GT(lower.front().Y, 540);
    EXPECT_TRUE(upper.back() == (PathPoint{.X = 1780, .Y = 540}));
    EXPECT_TRUE(lower.back() == m.Level.CorePosition);
    EXPECT_TRUE(m.Interactables.back().Position == m.Level.CorePosition);
    for (std::size_t p = 1; p < m.Phases.size(); ++p) {
      if (n == 3 && p == 2) continue;
      EXPECT_EQ(m.Phases[p].Start.Kind, m.Phases[p - 1].Complete.Kind) << n << " " << p;
      EXPECT_EQ(m.Phases[p].Start.Wave, m.Phases[p - 1].Complete.Wave) << n << " " << p;
      EXPECT_EQ(m.Phases[p].Start.ObjectiveID, m.Phases[p - 1].Complete.ObjectiveID) << n << " " << p;
    }
    EXPECT_EQ(m.Resonance.UnisonEnabled, n == 3);
    EXPECT_EQ(m.Resonance.RequestWindowTicks != 0, n == 3);
    EXPECT_EQ(m.Resonance.UnisonDurationTicks != 0, n == 3);
  }
  CoopMissionDef relay = *GetCoopMission(2);
  for (int r = 0; r < 2; ++r) {
    EXPECT_TRUE(relay.Level.Paths[r].Points[2] == (PathPoint{.X = 760, .Y = 540}));
    EXPECT_TRUE(relay.Level.Paths[r].Points[3] == (PathPoint{.X = 1110, .Y = 540}));
  }
  CoopMissionDef crossfade = *GetCoopMission(3);
  EXPECT_EQ(crossfade.Phases[2].Start.Kind, "wave_complete");
  EXPECT_EQ(crossfade.Phases[2].Start.Wave, 11);
  const WaveDef& last = crossfade.Waves.back();
  ASSERT_EQ(last.Spawns.size(), 2u);
  EXPECT_EQ(last.Spawns[0], (WaveSpawn{"boss_helix7", 2, 5.0, 0}));
  EXPECT_EQ(last.Spawns[1], (WaveSpawn{"warden", 4, 2.5, 4}));
  EXPECT_EQ(last.BonusCurrency, 220);
  EXPECT_EQ(crossfade.Objectives[3].ID, "helix_window");
  EXPECT_EQ(GetCoopMission(1)->Waves[7].Spawns[1], (WaveSpawn{"boss", 1, 1.0, 5}));
  EXPECT_EQ(relay.Waves[8].Spawns[2], (WaveSpawn{"fast", 18, 0.35, 4}));
}

TEST_F(CoopCampaignTest, SwitchyardRoutesMeetAtTheirGates) {
  CoopMissionDef m = coopSwitchyardMission();
  ASSERT_EQ(m.Level.Paths.size(), 6u);
  auto objectAt = [&](std::string_view id) {
    return std::find_if(m.Interactables.begin(), m.Interactables.end(), [&](auto& i) { return i.ID == id; })->Position;
  };
  auto zone = [&](std::string_view id) {
    return *std::find_if(m.BuildZones.begin(), m.BuildZones.end(), [&](auto& z) { return z.ID == id; });
  };
  for (std::int64_t gate = 0; gate < 2; ++gate) {
    for (std::uint8_t branch = 0; branch < 3; ++branch) {
      const std::int64_t id = CoopSwitchyardPathID(gate, branch);
      ASSERT_EQ(id, gate * 3 + branch);
      const auto& points = m.Level.Paths[static_cast<std::size_t>(id)].Points;
      ASSERT_EQ(points.size(), 7u);
      EXPECT_EQ(points.front().X, gate == 0 ? 320 : 1780);
      EXPECT_TRUE(points[1] == objectAt(gate == 0 ? "gate_west" : "gate_east")) << id;
      EXPECT_TRUE(points.back() == objectAt("shared_core")) << id;
      EXPECT_TRUE(points.back() == m.Level.CorePosition) << id;
      if (branch != CoopSwitchyardEmergency) {
        const CoopBuildZone box = zone(branch == CoopSwitchyardNorth ? "seat0_north" : "seat1_south");
        const double y = branch == CoopSwitchyardNorth ? 330 : 750;
        EXPECT_EQ(points[2].Y, y);
        EXPECT_EQ(points[3].Y, y);
        for (int p : {2, 3}) {
          EXPECT_TRUE(points[p].X >= box.X && points[p].X <= box.X + box.Width && y >= box.Y && y <= box.Y + box.Height)
              << id;
        }
      } else {
        const CoopBuildZone lane = zone("shared_emergency");
        EXPECT_TRUE(points[2].X >= lane.X && points[2].X <= lane.X + lane.Width && points[2].Y >= lane.Y &&
                    points[2].Y <= lane.Y + lane.Height);
        EXPECT_EQ(points[3].X, 1050);
      }
    }
  }
  EXPECT_EQ(CoopSwitchyardPathID(7, 1), 4);
  EXPECT_EQ(CoopSwitchyardPathID(0, 3), -1);
  EXPECT_EQ(CoopSwitchyardPathID(1, 255), -1);
}

TEST_F(CoopCampaignTest, SwitchyardConvoys) {
  CoopMissionDef m = *GetCoopMission(4);
  ASSERT_EQ(m.Phases.size(), 4u);
  EXPECT_EQ(m.Phases[3].Start.Kind, "wave_complete");
  EXPECT_EQ(m.Phases[3].Start.Wave, 10);
  EXPECT_EQ(m.Phases[3].Complete.ObjectiveID, "convoy_return");
  EXPECT_EQ(m.Phases[1].Roles, (std::array<CoopRoleID, 2>{"gunner", "architect"}));
  std::vector<std::int64_t> bossWaves;
  for (const WaveDef& w : m.Waves) {
    for (const WaveSpawn& s : w.Spawns) {
      if (s.EnemyID == "boss") bossWaves.push_back(w.Number);
    }
  }
  EXPECT_EQ(bossWaves, (std::vector<std::int64_t>{10, 12}));
  EXPECT_EQ(m.Waves[9].Spawns.back(), (WaveSpawn{"boss", 1, 1.0, 12}));
  EXPECT_EQ(m.Waves[11].Spawns.back(), (WaveSpawn{"boss", 1, 1.0, 13}));
  EXPECT_EQ(m.Interactables[0].Charges, 4);
  EXPECT_EQ(m.Interactables[0].TargetID, "gate_east");
  EXPECT_EQ(m.Level.DifficultyMult, 1.1);
  EXPECT_EQ(m.Level.StartingCurrency, 1000);
}

}  // namespace
}  // namespace lq::data
