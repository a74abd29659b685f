// Scenes: every screen of the game implements Scene; the optional
// capabilities below are separate interfaces that the application object
// looks up once per scene switch.
#pragma once

#include <cstdint>
#include <string>

#include "base/error.h"

namespace engine {
class Image;
}

namespace lq::game {

using SceneID = int64_t;
inline constexpr SceneID SceneMainMenu = 0;
inline constexpr SceneID SceneProfileSelect = 1;
inline constexpr SceneID SceneStageSelect = 2;
inline constexpr SceneID SceneGameplay = 3;
inline constexpr SceneID ScenePause = 4;
inline constexpr SceneID SceneGameOver = 5;
inline constexpr SceneID SceneVictory = 6;
inline constexpr SceneID SceneCredits = 7;
inline constexpr SceneID SceneMapEditor = 8;
inline constexpr SceneID SceneRogue = 9;

// "main_menu", "gameplay", ...; "scene_<n>" for an identifier without a name.
std::string SceneName(SceneID id);

class Scene {
 public:
  virtual ~Scene() = default;
  virtual void Draw(engine::Image* target) = 0;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  // One tick; an error ends the run loop (the engine's termination value
  // ends it normally).
  virtual base::Status Update() = 0;
};

class CursorSelectableProvider {
 public:
  virtual ~CursorSelectableProvider() = default;
  virtual bool CursorSelectableAt(double x, double y) = 0;
};

class EmissiveDrawer {
 public:
  virtual ~EmissiveDrawer() = default;
  virtual void DrawEmissive(engine::Image* target) = 0;
};

class ScreenShakeProvider {
 public:
  virtual ~ScreenShakeProvider() = default;
  virtual std::pair<double, double> ScreenShakeOffset() = 0;
};

class OverlayDrawer {
 public:
  virtual ~OverlayDrawer() = default;
  virtual void DrawOverlay(engine::Image* screen) = 0;
};

class LayoutChangeHandler {
 public:
  virtual ~LayoutChangeHandler() = default;
  virtual void LayoutChanged() = 0;
};

class RenderTargetMetricsProvider {
 public:
  virtual ~RenderTargetMetricsProvider() = default;
  virtual uint64_t RenderTargetAllocations() = 0;
  virtual uint64_t RenderTargetBytes() = 0;
};

// The hub: opens on its roguelike page the next time it is entered.
class rogueReturner {
 public:
  virtual ~rogueReturner() = default;
  virtual void SetReturnToRogue() = 0;
};

class DebugSnapshotProvider {
 public:
  virtual ~DebugSnapshotProvider() = default;
  virtual std::string DebugSnapshot() = 0;
};

// The allocation-free form of the snapshot: appends to the buffer.
class DebugSnapshotAppender {
 public:
  virtual ~DebugSnapshotAppender() = default;
  virtual void AppendDebugSnapshot(std::string& buffer) = 0;
};

// What the frame and the tick ask of the current scene, looked up once per
// switch; an empty slot means the scene lacks that capability.
struct sceneProviders {
  bool ready = false;
  CursorSelectableProvider* cursor = nullptr;
  EmissiveDrawer* emissive = nullptr;
  ScreenShakeProvider* shake = nullptr;
  OverlayDrawer* overlay = nullptr;
  LayoutChangeHandler* layout = nullptr;
  RenderTargetMetricsProvider* renderTargets = nullptr;

  void fill(Scene* scene);
};

}  // namespace lq::game
