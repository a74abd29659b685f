// Fixtures for the screens over an encounter on a real display: a frame
// image read back pixel by pixel and written as a picture, a stage entered
// as the program enters it, and the keys a tick's actions are read from.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "internal/data/init.h"
#include "internal/game/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/input/actions.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay::display {

struct Frame {
  std::shared_ptr<engine::Image> image = engine::NewImage(1920, 1080);
  // The crisp interface text's layer, prepared on first use.
  std::shared_ptr<engine::Image> layer;
  std::vector<std::uint8_t> px;

  // Reads the pixels back and writes them as a picture to look at.
  void Read(const std::string& picture);
  engine::RGBA At(int x, int y) const {
    const std::size_t i = 4u * (static_cast<std::size_t>(y) * 1920u + static_cast<std::size_t>(x));
    return {px[i], px[i + 1], px[i + 2], px[i + 3]};
  }
};

inline int brightness(engine::RGBA c) { return c.R + c.G + c.B; }
inline bool near(engine::RGBA c, int r, int g, int b, int tolerance) {
  return std::abs(c.R - r) <= tolerance && std::abs(c.G - g) <= tolerance && std::abs(c.B - b) <= tolerance;
}
// Whether any pixel of the rectangle is brighter than the threshold; the
// message names the first one.
::testing::AssertionResult anyBrighter(const Frame& f, int x0, int y0, int x1, int y1, int threshold);

// One tick's keyboard: the keys just pressed, read by the actions the scene
// is given. Holds no heap storage, so a tick reading it allocates nothing.
class Keys final : public input::tickInput {
 public:
  void Press(engine::Key k) { just_ = k, any_ = true; }
  void Release() { any_ = false; }
  bool keyJustPressed(engine::Key k) const override { return any_ && k == just_; }
  bool keyPressed(engine::Key k) const override { return any_ && k == just_; }
  bool buttonJustPressed(input::Button) const override { return false; }
  bool buttonPressed(input::Button) const override { return false; }

 private:
  engine::Key just_{};
  bool any_ = false;
};

class DisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
  void SetUp() override;
  // Enters a stage with a profile whose hero is Overture, drawing frames.
  void Enter(Scene& s, GameMode mode, std::int64_t level);
  // The scene's frame as the application composes it (its interface text
  // queued in the crisp layer and put on the frame at its end) and, over it,
  // what the application draws after post-processing.
  void DrawAll(Scene& s, Frame& f);
  // One tick of the scene with this key pressed (or none).
  void Tick(Scene& s, engine::Key key = {}, bool pressed = false);

  testing::RecordingSaveManager saves;
  input::Actions actions{nullptr};
  Keys keys;
};

}  // namespace lq::gameplay::display
