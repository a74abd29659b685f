#include "engine/internal/ui/context.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <thread>

#include "base/fatal.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/ui/errors.h"
#include "engine/internal/ui/frame_diagnostics.h"
#include "engine/internal/ui/hooks.h"
#include "engine/internal/ui/image.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

constexpr int64_t kFrameNanoseconds = 16'666'666;
constexpr int kSkipLimit = 4;

}  // namespace

screenFit screenScaleAndOffsets(double screenWidth, double screenHeight, double offscreenWidth,
                                double offscreenHeight) {
  double scale = std::min(screenWidth / offscreenWidth, screenHeight / offscreenHeight);
  return {scale, (screenWidth - offscreenWidth * scale) * 0.5, (screenHeight - offscreenHeight * scale) * 0.5};
}

context::context(Game& game, MonotonicClock clock, rateMeter* rates)
    : game_(game), now_(clock), clock_(std::move(clock)), rates_(rates) {}

base::Status context::updateFrame(graphicsdriver::Graphics* graphics, double outsideWidth, double outsideHeight,
                                  double deviceScaleFactor, UserInterface& ui) {
  int64_t start = now_();
  int64_t count = clock_.updateCount();
  base::Result<bool> drawn = updateFrameImpl(graphics, count, outsideWidth, outsideHeight, deviceScaleFactor, ui);
  int64_t impl = now_() - start;
  if (!drawn) return std::unexpected(drawn.error());
  if (rates_) rates_->countFrame(*drawn);

  int64_t swapStart = now_();
  if (base::Status s = swapBuffersOrWait(*drawn, graphics); !s) return s;
  frameLog().logUpdateFrameSubphasesIfNeeded(impl, now_() - swapStart);
  return {};
}

base::Result<bool> context::updateFrameImpl(graphicsdriver::Graphics* graphics, int64_t updateCount,
                                            double outsideWidth, double outsideHeight, double deviceScaleFactor,
                                            UserInterface& ui) {
  // A window reduced to nothing: no update, no layout, the pipeline untouched.
  if (outsideWidth == 0 || outsideHeight == 0) return false;
  if (base::Status s = atlas::BeginFrame(graphics); !s) return std::unexpected(s.error());

  base::Result<bool> body = updateAndDraw(graphics, updateCount, outsideWidth, outsideHeight, deviceScaleFactor, ui);
  if (base::Status s = atlas::EndFrame(graphics); !s) {
    if (!body) return std::unexpected(joinErrors(body.error(), s.error()));
    return std::unexpected(s.error());
  }
  return body;
}

base::Result<bool> context::updateAndDraw(graphicsdriver::Graphics* graphics, int64_t updateCount,
                                          double outsideWidth, double outsideHeight, double deviceScaleFactor,
                                          UserInterface& ui) {
  // Until the built-in shaders are compiled, frames do nothing else and the
  // updates due in them are dropped.
  if (!atlas::StartupShadersReady()) return false;
  if (base::Status s = processFuncsInFrame(ui); !s) return std::unexpected(s.error());

  layoutGame(outsideWidth, outsideHeight, deviceScaleFactor);
  if (base::Status s = ui.Input().updateForFrame(outsideWidth, outsideHeight, deviceScaleFactor); !s) {
    return std::unexpected(s.error());
  }

  // The first frame of a run always runs an update.
  if (!updateCalled_ && updateCount == 0) {
    updateCount = 1;
    updateCalled_ = true;
  }
  for (int64_t i = 0; i < updateCount; ++i) {
    if (inputStateUI_ != &ui) {
      inputStateCallback_ = [&ui](InputState& snapshot) { ui.Input().readForTick(snapshot); };
      inputStateUI_ = &ui;
    }
    game_.UpdateInputState(inputStateCallback_);
    if (base::Status s = runBeforeUpdateHooks(); !s) return std::unexpected(s.error());
    if (base::Status s = game_.Update(); !s) return std::unexpected(s.error());
    if (std::optional<base::Error> err = ui.error()) return std::unexpected(*err);
    ui.incrementTick();
    if (rates_) rates_->countUpdate();
  }

  if (base::Status s = ui.Native().updateIconIfNeeded(); !s) return std::unexpected(s.error());
  return drawGame(graphics, ui);
}

void context::layoutGame(double outsideWidth, double outsideHeight, double deviceScaleFactor) {
  auto [width, height] = game_.Layout(outsideWidth, outsideHeight);
  if (!(width > 0) || !(height > 0)) base::Fatal("ui: Layout must return positive numbers");

  double sw = outsideWidth * deviceScaleFactor;
  double sh = outsideHeight * deviceScaleFactor;
  if (sw != screenWidth_ || sh != screenHeight_) skipCount_ = 0;
  screenWidth_ = sw;
  screenHeight_ = sh;
  offscreenWidth_ = width;
  offscreenHeight_ = height;

  auto w = static_cast<int64_t>(std::ceil(screenWidth_));
  auto h = static_cast<int64_t>(std::ceil(screenHeight_));
  if (screen_ != nullptr && (screen_->width() != w || screen_->height() != h)) {
    screen_->Deallocate();
    screen_ = nullptr;
  }
  if (screen_ == nullptr && w > 0 && h > 0) screen_ = game_.NewScreenImage(w, h);

  auto ow = static_cast<int64_t>(std::ceil(offscreenWidth_));
  auto oh = static_cast<int64_t>(std::ceil(offscreenHeight_));
  if (offscreen_ != nullptr && offscreenLayoutWidth_ == ow && offscreenLayoutHeight_ == oh &&
      !game_.OffscreenCapacityChanged()) {
    return;
  }
  offscreen_ = game_.NewOffscreenImage(ow, oh);
  offscreen_->setModifyCallback([this] { isOffscreenModified_ = true; });
  offscreenLayoutWidth_ = ow;
  offscreenLayoutHeight_ = oh;
}

base::Result<bool> context::drawGame(graphicsdriver::Graphics* graphics, UserInterface& ui) {
  isOffscreenModified_ = false;
  // Only the layout rectangle: the offscreen may be a view of a larger
  // reserved texture.
  if (ui.IsScreenClearedEveryFrame()) {
    offscreen_->Fill(0, 0, 0, 0, image::Rect(0, 0, offscreenLayoutWidth_, offscreenLayoutHeight_));
  }
  if (base::Status s = game_.DrawOffscreen(); !s) return std::unexpected(s.error());

  // Four frames in a row without a change: neither redraw nor present.
  if (isOffscreenModified_) {
    skipCount_ = 0;
  } else if (skipCount_ < kSkipLimit) {
    ++skipCount_;
  }
  if (skipCount_ == kSkipLimit) return false;
  if (screen_ == nullptr) return false;

  if (graphics->NeedsClearingScreen()) screen_->clear();
  screenFit fit = screenScaleAndOffsets(screenWidth_, screenHeight_, offscreenWidth_, offscreenHeight_);
  game_.DrawFinalScreen(fit.scale, fit.offsetX, fit.offsetY);
  return true;
}

base::Status context::swapBuffersOrWait(bool drawn, graphicsdriver::Graphics* graphics) {
  int64_t now = now_();
  int64_t last = lastSwapBufferTime_;
  lastSwapBufferTime_ = now;
  if (drawn) return atlas::SwapBuffers(graphics);
  // Nothing to present: keep a loop that draws nothing near 60 frames a
  // second instead of spinning.
  if (last != 0) {
    int64_t rest = kFrameNanoseconds - (now - last);
    if (rest > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(rest));
  }
  return {};
}

std::pair<double, double> context::clientPositionToLogicalPosition(double x, double y,
                                                                   double deviceScaleFactor) const {
  screenFit fit = screenScaleAndOffsets(screenWidth_, screenHeight_, offscreenWidth_, offscreenHeight_);
  if (fit.scale == 0 || std::isnan(fit.scale)) {
    double nan = std::numeric_limits<double>::quiet_NaN();
    return {nan, nan};
  }
  return {(x * deviceScaleFactor - fit.offsetX) / fit.scale, (y * deviceScaleFactor - fit.offsetY) / fit.scale};
}

std::pair<double, double> context::logicalPositionToClientPosition(double x, double y,
                                                                   double deviceScaleFactor) const {
  screenFit fit = screenScaleAndOffsets(screenWidth_, screenHeight_, offscreenWidth_, offscreenHeight_);
  return {(x * fit.scale + fit.offsetX) / deviceScaleFactor, (y * fit.scale + fit.offsetY) / deviceScaleFactor};
}

bool context::runInFrame(const std::function<void()>& f) {
  postedFunc posted{&f};
  std::unique_lock lock(funcsMu_);
  if (framesClosed_) return false;
  funcsInFrame_.push_back(&posted);
  funcsCV_.wait(lock, [&] { return posted.done; });
  return posted.ran;
}

void context::closeFrames() {
  std::lock_guard lock(funcsMu_);
  framesClosed_ = true;
  for (postedFunc* p : funcsInFrame_) p->done = true;
  funcsInFrame_.clear();
  funcsCV_.notify_all();
}

base::Status context::processFuncsInFrame(UserInterface& ui) {
  bool ran = false;
  std::unique_lock lock(funcsMu_);
  while (!funcsInFrame_.empty()) {
    postedFunc* p = funcsInFrame_.front();
    funcsInFrame_.erase(funcsInFrame_.begin());
    lock.unlock();
    (*p->f)();
    ran = true;
    lock.lock();
    p->ran = true;
    p->done = true;
    funcsCV_.notify_all();
  }
  lock.unlock();
  if (ran) {
    if (std::optional<base::Error> err = ui.error()) return std::unexpected(*err);
  }
  return {};
}

}  // namespace engine::ui
