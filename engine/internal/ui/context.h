// One frame of the game loop: ask the clock how many fixed updates are due,
// open the pipeline frame, wait behind the start-up shader gate, run the
// functions other threads posted into the frame, lay the game out, refresh
// input, run the updates, draw once, then present or wait. It owns the
// layout arithmetic that fits the offscreen (the game's resolution) into
// the screen (the device's) and the conversions between window and game
// positions. Everything runs on the game thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/ui/clock.h"
#include "engine/internal/ui/game.h"

namespace engine::ui {

class Image;
class UserInterface;

// How the offscreen fits the screen: uniform scale, centred.
struct screenFit {
  double scale = 0;
  double offsetX = 0;
  double offsetY = 0;
};
screenFit screenScaleAndOffsets(double screenWidth, double screenHeight, double offscreenWidth,
                                double offscreenHeight);

class context {
 public:
  // The loop's rates are counted into `rates` when given.
  context(Game& game, MonotonicClock clock, rateMeter* rates = nullptr);

  // One frame.
  base::Status updateFrame(graphicsdriver::Graphics* graphics, double outsideWidth, double outsideHeight,
                           double deviceScaleFactor, UserInterface& ui);

  // Window positions (device-independent pixels) to game positions and back.
  std::pair<double, double> clientPositionToLogicalPosition(double x, double y, double deviceScaleFactor) const;
  std::pair<double, double> logicalPositionToClientPosition(double x, double y, double deviceScaleFactor) const;

  // Runs f inside the next frame and returns once it has run; false, with f
  // not run, when the loop has ended and no frame will come. Never from the
  // game thread outside a frame: it would wait for itself.
  bool runInFrame(const std::function<void()>& f);
  // No frame follows: wakes every waiting poster without running its
  // function.
  void closeFrames();

 private:
  // Whether the screen was drawn.
  base::Result<bool> updateFrameImpl(graphicsdriver::Graphics* graphics, int64_t updateCount, double outsideWidth,
                                     double outsideHeight, double deviceScaleFactor, UserInterface& ui);
  base::Result<bool> updateAndDraw(graphicsdriver::Graphics* graphics, int64_t updateCount, double outsideWidth,
                                   double outsideHeight, double deviceScaleFactor, UserInterface& ui);
  void layoutGame(double outsideWidth, double outsideHeight, double deviceScaleFactor);
  base::Result<bool> drawGame(graphicsdriver::Graphics* graphics, UserInterface& ui);
  base::Status swapBuffersOrWait(bool drawn, graphicsdriver::Graphics* graphics);
  base::Status processFuncsInFrame(UserInterface& ui);

  Game& game_;
  MonotonicClock now_;
  updateClock clock_;
  rateMeter* rates_;
  bool updateCalled_ = false;
  Image* offscreen_ = nullptr;
  Image* screen_ = nullptr;
  double screenWidth_ = 0;
  double screenHeight_ = 0;
  double offscreenWidth_ = 0;
  double offscreenHeight_ = 0;
  int64_t offscreenLayoutWidth_ = 0;
  int64_t offscreenLayoutHeight_ = 0;
  bool isOffscreenModified_ = false;
  int64_t lastSwapBufferTime_ = 0;  // 0: never, so the first wait does not sleep
  int64_t skipCount_ = 0;
  UserInterface* inputStateUI_ = nullptr;
  InputStateReader inputStateCallback_;

  // Functions posted into the frame; each waits until the frame ran it.
  struct postedFunc {
    const std::function<void()>* f;
    bool done = false;
    bool ran = false;
  };
  std::mutex funcsMu_;
  std::condition_variable funcsCV_;
  std::vector<postedFunc*> funcsInFrame_;
  bool framesClosed_ = false;
};

}  // namespace engine::ui
