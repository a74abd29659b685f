// The JSON forms of the tables that networked peers compare, pinned by
// golden files: a changed field name, order or value shows up as a diff.
// Run with LQ_UPDATE_GOLDEN=1 to rewrite the files after a deliberate change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <sstream>
#include <string>

#include "base/json/bind.h"
#include "internal/data/coop_campaign.h"
#include "internal/data/corruption.h"
#include "internal/data/evolution_paths.h"
#include "internal/data/heroes.h"
#include "internal/data/init_test_env.h"
#include "internal/data/mastery_perks.h"
#include "internal/data/skills.h"
#include "internal/data/synergies.h"
#include "internal/data/xp_perks.h"

namespace lq::data {
namespace {

class ContentContractTest : public InitializedCatalogueTest {};

void expectGolden(std::string_view text, const std::string& name) {
  const std::string path = "testdata/" + name;
  if (std::getenv("LQ_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << text << '\n';
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << path;
  std::stringstream golden;
  golden << in.rdbuf();
  EXPECT_EQ(std::string(text) + '\n', golden.str()) << path;
}

template <class T>
std::string encode(const T& value) {
  base::json::Writer w;
  auto text = base::json::Encode(w, value);
  EXPECT_TRUE(text.has_value());
  return text ? std::string(*text) : "";
}

TEST_F(ContentContractTest, Synergies) {
  std::vector<SynergyDef> all(Synergies().begin(), Synergies().end());
  std::string text = encode(all);
  EXPECT_NE(text.find("\"Effects\": null"), std::string::npos);
  EXPECT_NE(text.find("\"RequiredModes\": [\n"), std::string::npos);
  expectGolden(text, "synergies.json");
}

TEST_F(ContentContractTest, EvolutionPathsKeyedInByteOrder) {
  base::json::Writer w;
  w.BeginObject();
  for (const auto& [id, path] : EvolutionPaths()) {  // the registry's map is in byte order
    w.MapKey(id);
    base::json::Write(w, *path);
  }
  w.EndObject();
  auto text = w.Finish();
  ASSERT_TRUE(text.has_value());
  expectGolden(*text, "evolution_paths.json");
}

TEST_F(ContentContractTest, CorruptionEffects) {
  expectGolden(encode(CorruptionEffects), "corruption_effects.json");
}

TEST_F(ContentContractTest, ExperiencePerksKeyedByTower) {
  expectGolden(encode(XPPerks()), "xp_perks.json");
  expectGolden(encode(XPLevel4Perks()), "xp_level_4_perks.json");
}

TEST_F(ContentContractTest, HeroesAndMasteryPerksKeyedByID) {
  // The tables are keyed maps: their JSON lists the records in key order.
  std::vector<HeroDef> heroes;
  for (const auto& [id, hero] : Heroes()) heroes.push_back(*hero);
  std::string heroText = encode(heroes);
  EXPECT_TRUE(
      heroText.starts_with("[\n  {\n    \"ID\": \"hero_adagio\",\n    \"Title\": \"The Glacier\",\n    \"Lore\": "));
  expectGolden(heroText, "heroes.json");
  std::vector<MasteryPerkDef> perks;
  for (const auto& [id, perk] : MasteryPerks()) perks.push_back(*perk);
  expectGolden(encode(perks), "mastery_perks.json");
}

TEST_F(ContentContractTest, SkillNodesWriteEveryFieldInOrder) {
  std::string text = encode(*GetSkillDef("hero_adagio_util_4"));
  std::vector<std::string> keys;
  for (std::size_t at = text.find("\n  \""); at != std::string::npos; at = text.find("\n  \"", at + 1)) {
    keys.push_back(text.substr(at + 4, text.find('"', at + 4) - at - 4));
  }
  ASSERT_EQ(keys.size(), 62u);
  EXPECT_EQ(keys[0], "ID");
  EXPECT_EQ(keys[8], "DamageMult");
  EXPECT_EQ(keys[17], "Pierce");
  EXPECT_EQ(keys[55], "IsAlternateMode");
  EXPECT_EQ(keys[61], "ModeSplashMult");
  EXPECT_NE(text.find("\"ModeID\": \"ice_wall\""), std::string::npos);
  EXPECT_NE(text.find("\"ModeSlowAmountMult\": 1.5"), std::string::npos);
}

TEST_F(ContentContractTest, CommandSuites) {
  std::string text = encode(AllCoopCommandDefs());
  EXPECT_NE(text.find("\"LinkModifierIDs\": null"), std::string::npos);
  expectGolden(text, "coop_command_suites.json");
}

TEST_F(ContentContractTest, CoopOperations) {
  std::string text = encode(AllCoopMissions());
  // A placeholder writes its absent lists as null, the authored ones in full.
  EXPECT_NE(text.find("\"Waves\": null"), std::string::npos);
  EXPECT_NE(text.find("\"MissionReserves\": [\n      null,\n      null\n    ]"), std::string::npos);
  expectGolden(text, "coop_missions.json");
}

}  // namespace
}  // namespace lq::data
