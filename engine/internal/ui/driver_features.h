// The installed graphics driver and the optional features it offers (HDR,
// MetalFX, MPS blur, GPU timing, draw-call counts, low latency). The driver
// is installed once the window exists; before that, and for a feature the
// driver lacks, every query answers the zero value and every change does
// nothing. MetalFX input reservations made early are kept and handed to the
// driver when it arrives.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/ui/graphics_library.h"

namespace engine::ui {

// The optional driver features, each present when the driver offers it.
struct graphicsCapabilities {
  graphicsdriver::MetalFXProvider* metalFX = nullptr;
  graphicsdriver::MetalFXReservationProvider* metalFXReservation = nullptr;
  graphicsdriver::Float16ImageCreator* float16 = nullptr;
  graphicsdriver::GPUTimer* gpuTimer = nullptr;
  graphicsdriver::GPUTimingReporter* gpuTiming = nullptr;
  graphicsdriver::DrawCallReporter* drawCalls = nullptr;
  graphicsdriver::MPSBlurProvider* mpsBlur = nullptr;
};

class DriverFeatures {
 public:
  GraphicsLibrary graphicsLibrary() const { return static_cast<GraphicsLibrary>(graphicsLibrary_.load()); }
  void setGraphicsLibrary(GraphicsLibrary library) { graphicsLibrary_.store(library); }
  graphicsdriver::Graphics* GraphicsDriverForTesting() const { return graphicsDriver_.get(); }
  graphicsdriver::Graphics* graphicsDriver() const { return graphicsDriver_.get(); }
  // Installs the driver and publishes its optional features.
  void setGraphicsDriver(DriverPtr driver);

  base::Status SetHDREnabled(bool enabled);
  bool IsHDREnabled();
  bool MetalFXSpatialAvailable();
  void SetMetalFXSpatialEnabled(bool enabled);
  bool IsMetalFXSpatialEnabled();
  void ReleaseMetalFXResources();
  graphicsdriver::MetalFXResourceStats ReadMetalFXResourceStats();
  void ReserveMetalFXSpatial(int64_t width, int64_t height);
  bool MPSBlurAvailable();
  double GPUFrameTime();
  graphicsdriver::GPUFrameTiming GPUFrameTiming();
  graphicsdriver::DrawCallReporter::Stats DrawCallStats();
  std::string GPUName();
  void SetLowLatency(bool enabled);

 private:
  std::atomic<int> graphicsLibrary_{GraphicsLibraryUnknown};
  DriverPtr graphicsDriver_;
  std::atomic<const graphicsCapabilities*> graphicsCapabilities_{nullptr};
  std::vector<std::unique_ptr<graphicsCapabilities>> capabilityRecords_;  // every record published
  std::mutex metalfxReservationMu_;
  int64_t metalfxReservedWidth_ = 0;
  int64_t metalfxReservedHeight_ = 0;
};

}  // namespace engine::ui
