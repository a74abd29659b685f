// The frame: the atlas's work of each frame is bracketed by BeginFrame and
// EndFrame, and SwapBuffers sends a drawn frame to the driver.
#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/state.h"
#include "engine/internal/graphicscommand/command_queue.h"

namespace engine::atlas {
namespace {

namespace gc = graphicscommand;

int64_t floorPowerOf2(int64_t x) {
  if (x < 1) return 0;
  int64_t p = 1;
  while (p <= x / 2) p *= 2;
  return p;
}

}  // namespace

base::Status BeginFrame(gd::Graphics* graphics) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (s.inFrame) base::Fatal("atlas: inFrame must be false in BeginFrame");
  s.inFrame = true;

  if (!s.driverInitialized) {
    // Once per process, whether it succeeds or not.
    s.driverInitialized = true;
    base::Status init = gc::InitializeGraphicsDriverState(*graphics);
    if (!init) return init;
    if (!s.allBackends.empty()) base::Fatal("atlas: all the images must be not on an atlas before the game starts");
    if (s.minSourceSize == 0) s.minSourceSize = 1024;
    if (s.minDestinationSize == 0) s.minDestinationSize = 16;
    if (s.maxSize == 0) s.maxSize = floorPowerOf2(gc::MaxImageSize(*graphics));
  }

  flushDeferred();
  putImagesOnSourceBackend();
  return {};
}

base::Status EndFrame(gd::Graphics*) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) base::Fatal("atlas: inFrame must be true in EndFrame");
  for (const auto& b : s.allBackends) b->sourceInThisFrame = false;
  s.inFrame = false;
  return {};
}

base::Status SwapBuffers(gd::Graphics* graphics) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (s.inFrame) base::Fatal("atlas: inFrame must be false in SwapBuffer");
  return gc::FlushCommands(graphics, true);
}

// Nothing in this engine saves GPU resources away, so frames never wait for
// their return.
bool IsSuspended() { return false; }

int64_t TotalGPUImageMemoryUsageInBytes() {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  int64_t total = 0;
  for (const auto& b : s.allBackends) {
    if (!b->backendImage) continue;
    const auto [w, h] = b->backendImage->InternalSize();
    total += 4 * w * h;
  }
  return total;
}

base::Result<std::string> DumpImages(gd::Graphics* graphics, std::string_view dir) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) base::Fatal("atlas: DumpImages must be called in between BeginFrame and EndFrame");
  std::vector<gc::Image*> images;
  for (const auto& b : s.allBackends) {
    if (b->backendImage) images.push_back(b->backendImage.get());
  }
  return gc::DumpImages(images, graphics, dir);
}

}  // namespace engine::atlas
