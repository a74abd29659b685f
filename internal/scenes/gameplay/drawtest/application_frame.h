// The battlefield frame as the application composes it, for the frame's
// display tests and its benchmark.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/image.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/crisp_text.h"

namespace lq::gameplay::drawtest {

// One frame of the scene as the application composes it: the interface
// text of the frame is queued in the crisp layer and put on the frame at its
// end. The layer is prepared on first use.
// The frame's target takes the scene's draw scratch reservation, as the
// application's offscreen target does.
class applicationFrame final : public GameplayDrawScratchPreparer {
 public:
  explicit applicationFrame(std::int64_t w, std::int64_t h)
      : frame_(engine::NewImage(w, h)), layer_(engine::NewImage(w, h)) {
    ui::PrepareCrispUIResources(layer_.get());
  }
  void PrepareGameplayDrawScratch(std::int64_t vertices, std::int64_t uniformWords) override {
    frame_->ReserveDrawTriangles(vertices, 0);
    frame_->ReserveShaderUniforms(uniformWords);
  }
  engine::Image& image() { return *frame_; }

  void Draw(Scene& s) {
    s.drawScratchPreparer = this;
    frame_->Fill(engine::Color{5 * 257, 5 * 257, 12 * 257, 65535});
    ui::BeginCrispUIFrame(frame_.get(), layer_.get());
    s.Draw(frame_.get());
    auto [regions, direct] = ui::FinishCrispUIFrameForDirectReplay(true);
    if (direct) ui::ReplayCrispUICommands(frame_.get());
    ui::CompositeCrispUIRegions(frame_.get(), layer_.get(), regions, nullptr);
  }

 private:
  std::unique_ptr<engine::Image> frame_, layer_;
};

}  // namespace lq::gameplay::drawtest
