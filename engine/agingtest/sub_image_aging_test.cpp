// The sub-image cache ages by the engine's tick, so this test plays frames:
// a sub-image used within 60 ticks stays cached, one unused for more than
// 60 ticks is dropped at the next miss. The frames record what they see;
// the test reads the record once the run has ended.
#include <filesystem>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/image.h"
#include "engine/internal/ui/game.h"
#include "engine/internal/ui/image.h"
#include "engine/internal/ui/ui.h"

namespace engine {
namespace {

struct Record {
  bool done = false;
  int64_t firstTick = 0, keptTick = 0, sweptTick = 0;
  bool keptWithinSixty = false;   // same record after a miss within 60 ticks
  bool droppedAfterSixty = false;  // new record after a miss more than 60 ticks later
  int64_t atimeAtCreation = 0;
};

Record record;

class AgingGame final : public ui::Game {
 public:
  void DrawFinalScreen(double, double, double) override {}
  base::Status DrawOffscreen() override {
    const int64_t tick = ui::UserInterface::Get().Tick();
    switch (step_) {
      case 0:
        root_ = NewImage(64, 64);
        a_ = root_->SubImage(image::Rect(0, 0, 8, 8));
        record.firstTick = tick;
        record.atimeAtCreation = a_->atime();
        step_ = 1;
        break;
      case 1:
        if (tick <= record.firstTick) break;
        // A miss one tick or more later sweeps nothing that young.
        root_->SubImage(image::Rect(8, 8, 16, 16));
        record.keptWithinSixty = root_->SubImage(image::Rect(0, 0, 8, 8)) == a_;  // refreshes a_
        record.keptTick = tick;
        step_ = 2;
        break;
      case 2:
        if (tick <= record.keptTick + 60) break;
        root_->SubImage(image::Rect(16, 16, 24, 24));  // a miss: the sweep drops a_'s entry
        record.droppedAfterSixty = root_->SubImage(image::Rect(0, 0, 8, 8)) != a_;
        record.sweptTick = tick;
        record.done = true;
        step_ = 3;
        break;
      default:
        break;
    }
    return {};
  }
  std::pair<double, double> Layout(double w, double h) override { return {w, h}; }
  ui::Image* NewOffscreenImage(int64_t w, int64_t h) override {
    offscreen_ = ui::UserInterface::Get().NewImage(w, h, atlas::ImageType::Regular);
    return offscreen_.get();
  }
  ui::Image* NewScreenImage(int64_t w, int64_t h) override {
    screen_ = ui::UserInterface::Get().NewImage(w, h, atlas::ImageType::Screen);
    return screen_.get();
  }
  bool OffscreenCapacityChanged() override { return false; }
  base::Status Update() override {
    if (record.done) return std::unexpected(ui::RegularTermination());
    return {};
  }
  void UpdateInputState(const ui::InputStateReader&) override {}

 private:
  int step_ = 0;
  std::unique_ptr<Image> root_;
  std::shared_ptr<Image> a_;
  std::unique_ptr<ui::Image> offscreen_, screen_;
};

TEST(SubImageAgingTest, KeptWhileUsedDroppedAfterSixtyIdleTicks) {
  ASSERT_TRUE(record.done);
  EXPECT_EQ(record.atimeAtCreation, record.firstTick);
  EXPECT_TRUE(record.keptWithinSixty);
  EXPECT_GT(record.sweptTick, record.keptTick + 60);
  EXPECT_TRUE(record.droppedAfterSixty);
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const std::filesystem::path cache =
      std::filesystem::temp_directory_path() / fmt::format("engine_agingtest_{}", ::getpid());
  std::filesystem::create_directories(cache);
  setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  engine::AgingGame game;
  engine::ui::RunOptions options;
  options.GraphicsLibrary = engine::ui::GraphicsLibraryOpenGL;
  auto st = engine::ui::UserInterface::Get().Run(game, options);
  std::filesystem::remove_all(cache);
  if (!st && !st.error().Is(engine::ui::kRegularTermination)) {
    fmt::print(stderr, "run failed: {}\n", st.error().Text());
    return 1;
  }
  return RUN_ALL_TESTS();
}
