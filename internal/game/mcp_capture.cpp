// Frame capture for screenshots: a request waits on the game thread until a
// whole frame has been composed into the capture image, then the pixels are
// read back; the request thread encodes them.
#include "internal/game/mcp_bridge.h"

namespace lq::game {

struct MCPBridge::CaptureRequest {
  std::mutex mu;
  std::condition_variable cv;
  bool done = false;
  bool frameDrawn = false;
  base::Result<devmcp::FrameRGBA> result = devmcp::FrameRGBA{};

  void Complete(base::Result<devmcp::FrameRGBA> r) {
    std::lock_guard lock(mu);
    result = std::move(r);
    done = true;
    cv.notify_all();
  }
};

base::Result<devmcp::FrameRGBA> MCPBridge::ScreenshotRGBA(std::stop_token ctx) {
  auto request = std::make_shared<CaptureRequest>();
  auto armed = runOnLoop(ctx, [this, request] {
    if (capturePending_) {
      request->Complete(base::Fail("another screenshot is already in flight"));
      return;
    }
    capturePending_ = request;
  });
  if (!armed) return std::unexpected(armed.error());
  {
    std::unique_lock lock(request->mu);
    if (request->cv.wait_for(lock, frameWait_, [&] { return request->done; })) return request->result;
  }
  // Withdraw the request so the next screenshot can be taken.
  (void)runOnLoop({}, [this, request] {
    if (capturePending_ == request) capturePending_.reset();
  });
  return base::Fail("frame capture timed out — rendering may be paused (is the game window focused?)");
}

void MCPBridge::serviceCapture() {
  if (!capturePending_) return;
  auto [w, h] = host_.FrameSize();
  if (finalBuf_ && bufW_ == w && bufH_ == h) {
    if (!capturePending_->frameDrawn) return;
    devmcp::FrameRGBA frame;
    frame.width = w;
    frame.height = h;
    frame.pixels.resize(static_cast<std::size_t>(w * h * 4));
    finalBuf_->ReadPixels(frame.pixels);
    auto request = std::move(capturePending_);
    capturePending_.reset();
    request->Complete(std::move(frame));
    return;
  }
  if (finalBuf_) {
    finalBuf_->Deallocate();
    finalBuf_.reset();
  }
  if (w <= 0 || h <= 0) return;
  finalBuf_ = engine::NewImage(w, h);
  bufW_ = w;
  bufH_ = h;
  capturePending_->frameDrawn = false;
}

engine::Image* MCPBridge::CaptureTarget() {
  if (!capturePending_ || !finalBuf_) return nullptr;
  return finalBuf_.get();
}

void MCPBridge::MarkFrameDrawn() {
  if (capturePending_ && finalBuf_) capturePending_->frameDrawn = true;
}

}  // namespace lq::game
