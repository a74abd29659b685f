#include "internal/data/synergy_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class SynergyLinesTest : public InitializedCatalogueTest {};

using Lines = std::vector<std::string>;

Lines linesOf(std::string_view id) {
  const SynergyDef* def = GetSynergyByID(id);
  if (def == nullptr) {
    ADD_FAILURE() << "no synergy " << id;
    return {};
  }
  return SynergyEffectLines(*def);
}

TEST_F(SynergyLinesTest, AuthoredLines) {
  const std::pair<const char*, Lines> cases[] = {
      {"thermal_cascade", {"Blast Tower: Splash +20%", "Cryo Star: Slow Duration +15%"}},
      {"focused_devastation", {"Rail Cannon: Crit +25% through Prism, +1 pierce through Prism"}},
      {"harmonic_precision", {"Rail Cannon: Crit +15% after pulse"}},
      {"toxic_refraction", {"Venom Spire: +30px splash through Prism"}},
      {"viral_storm", {"Drone Nexus: 20% mini-bolt chain", "Tesla Coil: +1 chain hop on drone targets"}},
      {"convergent_beam", {"Beam Cannon: Damage +15%", "Sentinel Array: +10\u00b0 arc width"}},
      {"corrosion_protocol", {"Rapid Fire: Armor Shred +1.0/hit", "Venom Spire: Slow Duration +20%"}},
      {"chaos_engine",
       {"The Maelstrom: Splash +25%, +1 chain targets", "Tesla Coil: Damage +10%, Chains trigger mini-explosions"}},
      {"barrage_protocol",
       {"Pulse Emitter: Every 5th shot queues a homing mini-missile (prefers flying)",
        "Missile Launcher: Fire Rate +20%"}},
      {"perpetual_engine", {"Tempo pulses grant +5 bonus currency", "Drone kills heal 1 life"}},
  };
  for (const auto& [id, want] : cases) EXPECT_EQ(linesOf(id), want) << id;
  EXPECT_EQ(linesOf("cryogenic_lock").back(), "Sentinel Array: +0.3s pin duration");
}

TEST_F(SynergyLinesTest, RecordsBuiltElsewhere) {
  SynergyDef complex{.IsComplex = true, .ComplexID = "dead_zone"};
  complex.Effects = {{.TowerID = "pulse", .DamageMult = 2}};
  EXPECT_EQ(SynergyEffectLines(complex).size(), 4u);
  complex.ComplexID = "unheard_of";
  EXPECT_TRUE(SynergyEffectLines(complex).empty());
  SynergyDef plain{.ID = "plain"};
  EXPECT_TRUE(SynergyEffectLines(plain).empty());
  plain.Effects = {{.TowerID = "no_such_tower", .DamageMult = 1.5}, {.TowerID = "pulse", .DamageMult = 1.5}};
  EXPECT_EQ(SynergyEffectLines(plain), Lines{"Pulse Emitter: Damage +50%"});
}

TEST(PctStrTest, Percentages) {
  const std::pair<double, const char*> cases[] = {
      {1.0, "0%"}, {1.5, "50%"}, {0.9, "-10%"}, {1.15, "15%"}, {1.1, "10%"}, {1.25, "25%"}};
  for (auto [mult, text] : cases) EXPECT_EQ(pctStr(mult), text) << mult;
}

TEST(PlusLineTest, ByIdentifier) {
  EXPECT_EQ(SynergyPlusEffectLine(*GetSynergyByID("thermal_cascade")),
            "[+] Splash hits leave burning ground (3s, 5 DPS)");
  EXPECT_EQ(SynergyPlusEffectLine(*GetSynergyByID("rapid_overture")), "");
  EXPECT_EQ(SynergyPlusEffectLine(SynergyDef{}), "");
  int withLine = 0;
  for (const SynergyDef& def : Synergies()) withLine += !SynergyPlusEffectLine(def).empty();
  EXPECT_EQ(withLine, 45);
}

}  // namespace
}  // namespace lq::data
