// The frame's seven render targets, reserved once at the render capacity and
// re-bound as views at the render-target size; the draw scratch reserved
// ahead so a steady frame allocates nothing; what all of it costs.
#include <algorithm>

#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/render_capacity.h"
#include "internal/render/rendertarget/buffer.h"
#include "internal/ui/crisp_text.h"

namespace lq::game {
namespace {

// Slots 3 and 4 hold scene-plus-light images, 16-bit float where the
// graphics library serves them.
bool slotIsFloat16(int slot) { return slot == 3 || slot == 4; }

// 16-bit float targets are used only under Metal, which this platform never
// runs.
bool supportsFloat16Targets() { return false; }

}  // namespace

// Slots 4 to 6 belong to the CRT, EASU and NIS renderers; none exists yet.
bool Game::slotInUse(int slot) const { return slot <= 3; }

void Game::reserveRenderTargets() {
  auto [cw, ch] = MobileRenderCapacity();
  for (int slot = 0; slot < kRenderTargetSlots; ++slot) {
    if (!slotInUse(slot)) continue;
    rendertarget::Buffer& b = renderTargets_[slot];
    b.Float16 = slotIsFloat16(slot);
    const uint64_t made = b.Allocations();
    b.Reserve(cw, ch);
    // The crisp layer's tile grid and scratch follow its backing image.
    if (slot == kCrispLayerSlot && b.Allocations() != made) ui::PrepareCrispUIResources(b.Root());
  }
}

void Game::resizeBuffers() {
  const int64_t w = PhysWidth, h = PhysHeight;
  reserveRenderTargets();
  for (int slot = 0; slot < kRenderTargetSlots; ++slot) {
    if (!slotInUse(slot)) continue;
    targetViews_[slot] = renderTargets_[slot].Resize(w, h);
    targetViews_[slot]->Clear();
  }
  prepareGameplayDrawScratchBuffers();
  if (input_) input_->SetScreenSize(RefWidth, RefHeight);
}

void Game::prepareScreenDrawScratch(engine::Image* screen) {
  if (screen == preparedDrawScreen_) return;
  screen->ReserveDrawTriangles(1024, 1536);
  screen->ReserveShaderUniforms(2);
  preparedDrawScreen_ = screen;
}

void Game::PrepareGameplayDrawScratch(int64_t vertices, int64_t uniformWords) {
  gameplayDrawScratchVertices_ = std::max<int64_t>(4, vertices);
  gameplayDrawUniformWords_ = std::max<int64_t>(0, uniformWords);
  prepareGameplayDrawScratchBuffers();
}

void Game::prepareGameplayDrawScratchBuffers() {
  const int64_t v = std::max<int64_t>(4, gameplayDrawScratchVertices_);
  for (int slot : {0, 2}) {
    if (targetViews_[slot]) targetViews_[slot]->ReserveDrawTriangles(v, 0);
  }
  for (int slot : {3, 4, 5, 6}) {
    if (targetViews_[slot]) targetViews_[slot]->ReserveDrawTriangles(1024, 1536);
  }
  // An effect drawn for the first time in play brings its uniform block.
  for (int slot : {0, 2, 3, 4, 5, 6}) {
    if (targetViews_[slot]) targetViews_[slot]->ReserveShaderUniforms(gameplayDrawUniformWords_);
  }
  if (targetViews_[kCrispLayerSlot]) ui::PrepareCrispUIResources(targetViews_[kCrispLayerSlot]);
}

std::pair<int64_t, int64_t> Game::OffscreenCapacity() { return MobileRenderCapacity(); }

double Game::EstimateVRAMUsageMB() {
  uint64_t bytes = 0;
  for (int slot = 0; slot < kRenderTargetSlots; ++slot) {
    auto [w, h] = renderTargets_[slot].Capacity();
    const uint64_t pixel = slotIsFloat16(slot) && renderTargets_[slot].Float16 && supportsFloat16Targets() ? 8 : 4;
    bytes += static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * pixel;
  }
  ensureSceneProviders();
  if (RenderTargetMetricsProvider* p = scenes_.Providers().renderTargets) bytes += p->RenderTargetBytes();
  auto [cw, ch] = MobileRenderCapacity();
  auto [sw, sh] = renderTargets_[0].Capacity();
  bytes += static_cast<uint64_t>(rendertarget::capacityFor(std::max(cw, sw))) *
           static_cast<uint64_t>(rendertarget::capacityFor(std::max(ch, sh))) * 4;
  return static_cast<double>(bytes) / 1048576.0;
}

uint64_t Game::RenderTargetAllocations() {
  uint64_t n = 0;
  for (const rendertarget::Buffer& b : renderTargets_) n += b.Allocations();
  ensureSceneProviders();
  if (RenderTargetMetricsProvider* p = scenes_.Providers().renderTargets) n += p->RenderTargetAllocations();
  return n;
}

}  // namespace lq::game
