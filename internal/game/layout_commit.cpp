// A window resize or render-setting change in two phases: the engine's
// layout call re-lays out at once and records a pending resize; the next
// tick or frame commits it, re-binding the render targets at the new size
// and telling the scene.
#include <cmath>

#include "base/log.h"
#include "engine/window.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/game/ui_layout.h"

namespace lq::game {

bool LayoutDirty = false;
pendingLayoutResizeRecord pendingLayoutResize;

namespace {

// Re-lays out when the window size changed or a setting asks for it, and
// records the resize for the next commit.
void prepareLayoutResize(int64_t w, int64_t h) {
  if (w < 1 || h < 1) return;
  const bool sizeChanged = w != LastOutsideWidth || h != LastOutsideHeight;
  const bool dirtyUnpending = LayoutDirty && !pendingLayoutResize.Valid;
  const bool settingsMoved = pendingLayoutResize.Valid && (pendingLayoutResize.SSAA != SSAAFactor ||
                                                           pendingLayoutResize.RenderScale != RenderScale);
  if (!sizeChanged && !dirtyUnpending && !settingsMoved) return;
  int64_t oldW = LastOutsideWidth, oldH = LastOutsideHeight;
  if (pendingLayoutResize.Valid) {
    oldW = pendingLayoutResize.OldOutsideW;
    oldH = pendingLayoutResize.OldOutsideH;
  }
  const int64_t physW = PhysWidth, physH = PhysHeight, outW = OutputWidth, outH = OutputHeight;
  RecalcLayout(w, h);
  const bool targetChanged = physW != PhysWidth || physH != PhysHeight || outW != OutputWidth || outH != OutputHeight;
  if (!LayoutDirty && !targetChanged) return;
  pendingLayoutResize = {true, oldW, oldH, SSAAFactor, RenderScale};
  LayoutDirty = true;
}

// Phone gameplay keeps its canvas while the encounter runs.
void syncPhoneGameplayViewport(SceneID current) {
  const bool freeze = current == SceneGameplay && IsPhone();
  if (frozenPhoneLayout.Valid == freeze) return;
  if (freeze) {
    frozenPhoneLayout = {true, RefWidth, RefHeight, GameAreaX, GameAreaY, GameAreaW, GameAreaH, ContentOffsetX,
                         ContentOffsetY};
  } else {
    frozenPhoneLayout = {};
    LayoutDirty = true;
  }
}

}  // namespace

void SetWindowSize(int64_t w, int64_t h) {
  LQ_LOG("SetWindowSize: {}x{}", w, h);
  engine::SetWindowSize(w, h);
}

std::pair<int64_t, int64_t> Game::Layout(int64_t, int64_t) { return {PhysWidth, PhysHeight}; }

std::pair<double, double> Game::LayoutF(double outsideW, double outsideH) {
  const auto current = std::make_pair(static_cast<double>(PhysWidth), static_cast<double>(PhysHeight));
  if (!std::isfinite(outsideW) || !std::isfinite(outsideH) || outsideW < 1.0 || outsideH < 1.0) return current;
  syncPhoneGameplayViewport(scenes_.CurrentID());
  int64_t w = static_cast<int64_t>(outsideW), h = static_cast<int64_t>(outsideH);
  if (IsDesktop()) {
    prepareLayoutResize(std::max<int64_t>(w, 640), std::max<int64_t>(h, 480));
  } else {
    prepareLayoutResize(std::max<int64_t>(w, 1), std::max<int64_t>(h, 1));
    if (targetViews_[0]) reserveRenderTargets();
  }
  return {static_cast<double>(PhysWidth), static_cast<double>(PhysHeight)};
}

void Game::commitLayoutStep() {
  commitLayoutResize();
  refreshSafeAreaForCurrentLayout();
  prepareSceneLayout();
}

void Game::commitLayoutResize() {
  const pendingLayoutResizeRecord p = pendingLayoutResize;
  if (!LayoutDirty || !p.Valid || p.SSAA != SSAAFactor || p.RenderScale != RenderScale) return;
  resizeBuffers();
  LayoutDirty = false;
  pendingLayoutResize = {};
  if (!IsDesktop() || p.OldOutsideW <= 0) return;
  const int64_t dx = LastOutsideWidth - p.OldOutsideW, dy = LastOutsideHeight - p.OldOutsideH;
  // A window that moved by more than 200 units in a straight line.
  if (dx * dx + dy * dy > 40000) {
    Toasts.Push("Resolution Changed", fmt::format("{}\u00d7{}", LastOutsideWidth, LastOutsideHeight),
                "Adjust in Settings if needed");
  }
}

void Game::ensureSceneProviders() {
  if (scenes_.EnsureProviders()) presentedLayoutRevision_ = 0;
}

void Game::prepareSceneLayout() {
  ensureSceneProviders();
  const UILayoutMetrics m = CurrentLayoutMetrics();
  if (presentedLayoutRevision_ == m.Revision && presentedPhysWidth_ == PhysWidth &&
      presentedPhysHeight_ == PhysHeight) {
    return;
  }
  presentedLayoutRevision_ = m.Revision;
  presentedPhysWidth_ = PhysWidth;
  presentedPhysHeight_ = PhysHeight;
  if (LayoutChangeHandler* h = scenes_.Providers().layout) h->LayoutChanged();
}

}  // namespace lq::game
