// The sub-image cache ages by the engine's tick, so this test plays frames:
// a sub-image used within 60 ticks stays cached, one unused for more than
// 60 ticks is dropped at the next miss. The frames record what they see;
// the test reads the record in the frame after them.
#include <gtest/gtest.h>

#include "engine/image.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"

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

class AgingGame final : public uitest::FrameGame {
 protected:
  bool Prepare() override {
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
        return true;
    }
    return false;
  }

 private:
  int step_ = 0;
  std::unique_ptr<Image> root_;
  std::shared_ptr<Image> a_;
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
  engine::AgingGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "engine_agingtest", game);
}
