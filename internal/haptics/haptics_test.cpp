#include "internal/haptics/haptics.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace lq::haptics {
namespace {

class recording final : public Layer {
 public:
  int inits = 0;
  std::vector<std::pair<float, float>> taps;
  void Init() override { ++inits; }
  void Perform(float i, float s) override { taps.emplace_back(i, s); }
};

TEST(Haptics, PatternsHandTheirPresetsToTheLayerSetUpOnce) {
  recording layer;
  UseLayer(&layer);
  for (std::int64_t pattern : {0, 1, 2, 3, -1}) Perform(pattern);
  EXPECT_EQ(layer.inits, 1);
  std::vector<std::pair<float, float>> want = {{0.4f, 0.3f}, {0.7f, 0.6f}, {1.0f, 0.8f}};
  EXPECT_EQ(layer.taps, want) << "patterns outside 0..2 play nothing";
}

TEST(Haptics, AnOutOfRangeFirstCallStillSetsTheLayerUp) {
  recording layer;
  UseLayer(&layer);
  Perform(3);
  EXPECT_EQ(layer.inits, 1);
  EXPECT_TRUE(layer.taps.empty());
}

}  // namespace
}  // namespace lq::haptics
