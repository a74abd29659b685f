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
#include "internal/data/corruption.h"
#include "internal/data/evolution_paths.h"
#include "internal/data/init_test_env.h"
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

}  // namespace
}  // namespace lq::data
