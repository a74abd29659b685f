#include "engine/internal/ui/driver_features.h"

#include <algorithm>

namespace engine::ui {

void DriverFeatures::setGraphicsDriver(DriverPtr driver) {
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

base::Status DriverFeatures::SetHDREnabled(bool enabled) {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->float16 == nullptr) return {};
  return c->float16->SetHDREnabled(enabled);
}

bool DriverFeatures::IsHDREnabled() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->float16 != nullptr && c->float16->IsHDREnabled();
}

bool DriverFeatures::MetalFXSpatialAvailable() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->metalFX != nullptr && c->metalFX->MetalFXSpatialAvailable();
}

void DriverFeatures::SetMetalFXSpatialEnabled(bool enabled) {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c != nullptr && c->metalFX != nullptr) c->metalFX->SetMetalFXSpatialEnabled(enabled);
}

bool DriverFeatures::IsMetalFXSpatialEnabled() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->metalFX != nullptr && c->metalFX->IsMetalFXSpatialEnabled();
}

void DriverFeatures::ReleaseMetalFXResources() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c != nullptr && c->metalFX != nullptr) c->metalFX->ReleaseMetalFXResources();
}

graphicsdriver::MetalFXResourceStats DriverFeatures::ReadMetalFXResourceStats() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->metalFXReservation == nullptr) return {};
  return c->metalFXReservation->ReadMetalFXResourceStats();
}

void DriverFeatures::ReserveMetalFXSpatial(int64_t width, int64_t height) {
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

bool DriverFeatures::MPSBlurAvailable() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->mpsBlur != nullptr && c->mpsBlur->MPSBlurAvailable();
}

double DriverFeatures::GPUFrameTime() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  return c != nullptr && c->gpuTimer != nullptr ? c->gpuTimer->GPUFrameTime() : 0;
}

graphicsdriver::GPUFrameTiming DriverFeatures::GPUFrameTiming() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->gpuTiming == nullptr) return {};
  return c->gpuTiming->GetGPUFrameTiming();
}

graphicsdriver::DrawCallReporter::Stats DriverFeatures::DrawCallStats() {
  const graphicsCapabilities* c = graphicsCapabilities_.load();
  if (c == nullptr || c->drawCalls == nullptr) return {};
  return c->drawCalls->DrawCallStats();
}

std::string DriverFeatures::GPUName() {
  auto* p = dynamic_cast<graphicsdriver::GPUNameProvider*>(graphicsDriver_.get());
  return p != nullptr ? p->GPUName() : std::string();
}

void DriverFeatures::SetLowLatency(bool enabled) {
  // Only a driver that keeps a drawable policy has anything to change; there
  // is no process-wide setting to record ahead of it on this platform.
  if (auto* p = dynamic_cast<graphicsdriver::LowLatencyProvider*>(graphicsDriver_.get())) p->SetLowLatency(enabled);
}

}  // namespace engine::ui
