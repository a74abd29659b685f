#include "engine/internal/ui/ui.h"

#include <cmath>
#include <limits>

#include "base/fatal.h"
#include "engine/internal/ui/context.h"
#include "engine/internal/ui/image.h"

namespace engine::ui {

base::Error RegularTermination() { return base::Error(kRegularTermination); }

UserInterface& UserInterface::Get() {
  static UserInterface* ui = [] {
    auto* u = new UserInterface;
    if (base::Status s = u->init(); !s) base::Fatal(s.error().Text());
    return u;
  }();
  return *ui;
}

UserInterface::UserInterface()
    : savedCursorX_(std::numeric_limits<double>::quiet_NaN()),
      savedCursorY_(std::numeric_limits<double>::quiet_NaN()) {
  whiteImage_ = NewImage(3, 3, atlas::ImageType::Regular);
  std::array<uint8_t, 3 * 3 * 4> white;
  white.fill(0xff);
  whiteImage_->WritePixels(white, image::Rect(0, 0, 3, 3));
}

std::optional<base::Error> UserInterface::error() {
  std::lock_guard lock(errM_);
  return err_;
}

void UserInterface::setError(base::Error err) {
  std::lock_guard lock(errM_);
  if (!err_) err_ = std::move(err);
}

InputTime UserInterface::inputTime() {
  InputTime t = inputTime_.fetch_add(1) + 1;
  if (Subtick(t) == 0) base::Fatal("ui: too many input events in a tick");
  return t;
}

void UserInterface::incrementTick() {
  int64_t tick = tick_.fetch_add(1) + 1;
  inputTime_.store(NewInputTimeFromTick(tick));
}

void UserInterface::setGraphicsDriver(DriverPtr driver) {
  std::lock_guard lock(metalfxReservationMu_);
  graphicsDriver_ = std::move(driver);
  auto caps = std::make_unique<graphicsCapabilities>();
  graphicsdriver::Graphics* g = graphicsDriver_.get();
  if (g != nullptr) {
    caps->metalFX = dynamic_cast<graphicsdriver::MetalFXProvider*>(g);
    caps->metalFXReservation = dynamic_cast<graphicsdriver::MetalFXReservationProvider*>(g);
    if (caps->metalFXReservation != nullptr && metalfxReservedWidth_ > 0 && metalfxReservedHeight_ > 0) {
      caps->metalFXReservation->ReserveMetalFXSpatial(metalfxReservedWidth_, metalfxReservedHeight_);
    }
    caps->float16 = dynamic_cast<graphicsdriver::Float16ImageCreator*>(g);
    caps->gpuTimer = dynamic_cast<graphicsdriver::GPUTimer*>(g);
    caps->gpuTiming = dynamic_cast<graphicsdriver::GPUTimingReporter*>(g);
    caps->drawCalls = dynamic_cast<graphicsdriver::DrawCallReporter*>(g);
    caps->mpsBlur = dynamic_cast<graphicsdriver::MPSBlurProvider*>(g);
  }
  graphicsCapabilities_.store(caps.get());
  capabilityRecords_.push_back(std::move(caps));
}

base::Status UserInterface::SetHDREnabled(bool enabled) {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->float16 == nullptr) return {};
  return c->float16->SetHDREnabled(enabled);
}

bool UserInterface::IsHDREnabled() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->float16 != nullptr && c->float16->IsHDREnabled();
}

bool UserInterface::MetalFXSpatialAvailable() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->metalFX != nullptr && c->metalFX->MetalFXSpatialAvailable();
}

void UserInterface::SetMetalFXSpatialEnabled(bool enabled) {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c != nullptr && c->metalFX != nullptr) c->metalFX->SetMetalFXSpatialEnabled(enabled);
}

bool UserInterface::IsMetalFXSpatialEnabled() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->metalFX != nullptr && c->metalFX->IsMetalFXSpatialEnabled();
}

void UserInterface::ReleaseMetalFXResources() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c != nullptr && c->metalFX != nullptr) c->metalFX->ReleaseMetalFXResources();
}

graphicsdriver::MetalFXResourceStats UserInterface::ReadMetalFXResourceStats() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->metalFXReservation == nullptr) return {};
  return c->metalFXReservation->ReadMetalFXResourceStats();
}

void UserInterface::ReserveMetalFXSpatial(int64_t width, int64_t height) {
  constexpr int64_t kMax = 4'294'967'295;
  if (width <= 0 || height <= 0 || width > kMax || height > kMax) return;
  std::lock_guard lock(metalfxReservationMu_);
  if (width <= metalfxReservedWidth_ && height <= metalfxReservedHeight_) return;
  metalfxReservedWidth_ = std::max(metalfxReservedWidth_, width);
  metalfxReservedHeight_ = std::max(metalfxReservedHeight_, height);
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c != nullptr && c->metalFXReservation != nullptr) {
    c->metalFXReservation->ReserveMetalFXSpatial(metalfxReservedWidth_, metalfxReservedHeight_);
  }
}

bool UserInterface::MPSBlurAvailable() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->mpsBlur != nullptr && c->mpsBlur->MPSBlurAvailable();
}

double UserInterface::GPUFrameTime() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->gpuTimer != nullptr ? c->gpuTimer->GPUFrameTime() : 0;
}

graphicsdriver::GPUFrameTiming UserInterface::GPUFrameTiming() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->gpuTiming == nullptr) return {};
  return c->gpuTiming->GetGPUFrameTiming();
}

graphicsdriver::DrawCallReporter::Stats UserInterface::DrawCallStats() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->drawCalls == nullptr) return {};
  return c->drawCalls->DrawCallStats();
}

std::string UserInterface::GPUName() {
  auto* p = dynamic_cast<graphicsdriver::GPUNameProvider*>(graphicsDriver_.get());
  return p != nullptr ? p->GPUName() : std::string();
}

void UserInterface::SetLowLatency(bool enabled) {
  // Only a driver that keeps a drawable policy has anything to change; there
  // is no process-wide setting to record ahead of it on this platform.
  if (auto* p = dynamic_cast<graphicsdriver::LowLatencyProvider*>(graphicsDriver_.get())) p->SetLowLatency(enabled);
}

std::unique_ptr<Image> UserInterface::NewImage(int64_t width, int64_t height, atlas::ImageType imageType) {
  return std::make_unique<Image>(this, width, height, imageType);
}

base::Result<std::string> UserInterface::DumpImages(std::string_view dir) {
  return atlas::DumpImages(graphicsDriver_.get(), dir);
}

base::Status UserInterface::readPixels(mipmap::Mipmap& m, std::span<uint8_t> pixels, image::Rectangle region) {
  if (!running_.load()) base::Fatal("ui: ReadPixels cannot be called before the game starts");
  auto [done, err] = m.ReadPixels(graphicsDriver_.get(), pixels, region);
  if (!err) return err;
  if (done) return {};
  // Outside a frame: read inside the next one.
  base::Status result;
  bool ran = runInFrame([&] {
    auto [doneInFrame, errInFrame] = m.ReadPixels(graphicsDriver_.get(), pixels, region);
    result = errInFrame;
    if (errInFrame && !doneInFrame) base::Fatal("ui: ReadPixels unexpectedly failed");
  });
  // A reader waiting when the run ends is let go instead of waiting forever.
  if (!ran) return base::Fail("ui: the run ended before the pixels could be read");
  return result;
}

}  // namespace engine::ui
