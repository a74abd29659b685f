#include "internal/data/evolution_selection.h"

#include <gtest/gtest.h>

#include "internal/data/evolution_paths.h"
#include "internal/data/init_test_env.h"
#include "internal/data/synergies.h"

namespace lq::data {
namespace {

class EvolutionSelectionTest : public InitializedCatalogueTest {};

TEST_F(EvolutionSelectionTest, EverySynergyRecommendsOneOfItsOwnPaths) {
  EXPECT_EQ(EvolutionRecommendationCount(), 50);
  int pathA = 0;
  for (const SynergyDef& def : Synergies()) {
    std::optional<EvolutionRecommendation> r = GetEvolutionRecommendation(def.ID);
    ASSERT_TRUE(r.has_value()) << def.ID;
    const EvolutionPath* path = GetEvolutionPath(r->PathID);
    ASSERT_NE(path, nullptr) << r->PathID;
    EXPECT_EQ(path->SynergyID, def.ID);
    pathA += path->PathLetter == "A";
  }
  EXPECT_EQ(pathA, 35);
  EXPECT_EQ(GetEvolutionRecommendation("omega_protocol")->PathID, "omega_protocol_b");
  EXPECT_FALSE(GetEvolutionRecommendation("").has_value());
}

}  // namespace
}  // namespace lq::data
