// Frames for tests of the atlas and the layers above it, against the
// recording driver. The atlas initialises its driver once per process, so
// a test binary shares one.
#pragma once

#include <gtest/gtest.h>

#include "engine/internal/atlas/image.h"
#include "engine/internal/graphicsdriver/recording/recording.h"

namespace engine::atlastest {

// Its settings (the maximum image size) count when set before the first frame.
recording::DriverWithExtras& SharedDriver();

// Runs f inside one frame, then sends the frame to the driver.
template <typename F>
void Frame(F&& f) {
  ASSERT_TRUE(atlas::BeginFrame(&SharedDriver()));
  f();
  ASSERT_TRUE(atlas::EndFrame(&SharedDriver()));
  ASSERT_TRUE(atlas::SwapBuffers(&SharedDriver()));
}

// Starts each test after a frame that ran the releases queued by earlier
// tests, with an empty driver log.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Frame([] {});
    SharedDriver().ClearLog();
  }
};

}  // namespace engine::atlastest
