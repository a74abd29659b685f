// Text that shrinks to fit its box: every size the fitter may pick is
// prepared ahead, so a text that changes during play and lands on a new size
// is measured and drawn without allocating.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/shaderir/preserved_uniforms.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

struct fitRun {
  std::set<double> sizes;
  uint64_t allocations = 0;
};

// Texts of 6 to 60 characters fitted into a 200-pixel box from size down to
// minimum, each measured, fitted and drawn under the probe.
fitRun fitGrowingTexts(engine::Image& target, double size, double minimum) {
  std::vector<std::string> texts;
  for (size_t n = 6; n <= 60; ++n) texts.push_back("WAVE " + std::string(n - 5, '7'));
  fitRun run;
  for (const std::string& text : texts) {
    base::testing::AllocationProbe probe;
    const double s = FitUIFontSize(text, 200, size, minimum);
    drawUITextRaw(&target, text, 4, 4, s, {255, 255, 255, 255});
    run.allocations += probe.Count();
    run.sizes.insert(s);
  }
  return run;
}

TEST(TextFitDisplayTest, FittingToNewSizesAllocatesNothingOnceTheRangeIsPrepared) {
  gscale::SetLayoutScale(1);
  auto target = engine::NewImage(420, 80);
  // The target's draw scratch grows on its first draws.
  const double prepared = 12;
  PrewarmFittedUIText(prepared, prepared);
  for (int i = 0; i < 3; ++i) drawUITextRaw(target.get(), std::string(60, '8'), 0, 0, prepared, {255, 255, 255, 255});
  // The game sends its queue every frame; this test draws every run inside
  // one frame, so the queue gets room for all of them up front.
  constexpr int64_t kDraws = 20000;
  engine::graphicscommand::ReserveBuffers(4 * kDraws, 6 * kDraws, kDraws,
                                          engine::shaderir::kPreservedUniformDwordCount * kDraws);

  struct Case {
    double size, minimum;
    bool prepare;
  };
  // 23 down to 16 is never prepared here, so it shows that the probe sees a
  // size filled on the spot.
  for (const Case c : {Case{17, 8, true}, Case{13, 7, true}, Case{23, 16, false}}) {
    // The counted draws are the first draws of the sizes just prepared, so
    // they also show that a prepared glyph page has nothing left to send.
    if (c.prepare) PrewarmFittedUIText(c.size, c.minimum);
    const fitRun run = fitGrowingTexts(*target, c.size, c.minimum);
    EXPECT_GE(run.sizes.size(), 6u) << c.size;
    EXPECT_EQ(*run.sizes.begin(), c.minimum) << c.size;
    if (c.prepare) {
      EXPECT_EQ(run.allocations, 0u) << c.size;
    } else {
      EXPECT_GT(run.allocations, 1000u) << c.size;
    }
  }
}

}  // namespace
}  // namespace lq::ui
