// The one crossing between the developer server's request threads and the
// game thread. Every operation that touches the game becomes a job in a
// bounded queue that the game thread drains once per tick, before the
// current scene updates; the caller waits for its job with one 15 s deadline.
#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "base/channel.h"
#include "base/error.h"
#include "engine/image.h"
#include "internal/devmcp/bridge.h"
#include "internal/game/mcp_gameplay_scene.h"
#include "internal/game/mcp_ui_state.h"
#include "internal/game/scene.h"

namespace lq::game {

// What the bridge reads of the application object, on the game thread.
class MCPHost {
 public:
  virtual ~MCPHost() = default;
  virtual SceneID CurrentSceneID() const = 0;
  // True from a requested scene switch until it has been carried out.
  virtual bool SceneTransitioning() const = 0;
  virtual Scene* RegisteredScene(SceneID id) const = 0;
  // Asks for a switch to the scene (queued, with its fade).
  virtual void RequestScene(SceneID id) = 0;
  // The logical screen the layout reports to the engine (1920x1080 on desktop).
  virtual std::pair<double, double> LogicalScreenSize() const = 0;
  // The size in pixels of the frame the player sees, as last drawn.
  virtual std::pair<int64_t, int64_t> FrameSize() const = 0;
};

// A scene that lists its interactive items for get_ui.
class mcpUIProvider {
 public:
  virtual ~mcpUIProvider() = default;
  virtual lq::game::MCPUIState MCPUIState() = 0;
};

// The hub, which adds what it shows to get_state's document: one JSON
// object, written into the scene's own reused buffer and valid until the
// next call.
class mcpHubReporter {
 public:
  virtual ~mcpHubReporter() = default;
  virtual std::string_view MCPHubJSON() = 0;
};

class MCPBridge final : public devmcp::Bridge {
 public:
  static constexpr std::size_t kQueueCapacity = 64;
  static constexpr std::chrono::seconds kJobDeadline{15};
  static constexpr std::chrono::seconds kFrameWait{5};

  explicit MCPBridge(MCPHost& host, std::chrono::nanoseconds jobDeadline = kJobDeadline,
                     std::chrono::nanoseconds frameWait = kFrameWait);

  // Game thread, once per tick: runs every waiting job in order, then
  // services a pending frame capture.
  void pump();

  // Game thread, while drawing: the image the frame must be composed into
  // when a capture waits for it (then copied to the screen), else null.
  engine::Image* CaptureTarget();
  // Game thread: the frame was composed into the capture target.
  void MarkFrameDrawn();

  // Posts a job and waits for it; see the error texts in the .cpp.
  base::Status runOnLoop(std::stop_token ctx, std::function<void()> job);

  // devmcp::Bridge: input, capture and state
  base::Result<std::string> Click(std::stop_token ctx, double x, double y, std::string_view button) override;
  base::Result<std::string> GamepadInput(std::stop_token ctx, std::string_view control, double value) override;
  base::Result<std::string> KeyDown(std::stop_token ctx, std::string_view key) override;
  base::Result<std::string> KeyUp(std::stop_token ctx, std::string_view key) override;
  base::Result<std::string> LoadLevel(std::stop_token ctx, int64_t level, std::string_view mode, int64_t seed,
                                      int64_t currency, int64_t lives, int64_t startWave, int64_t difficulty,
                                      bool skipIntro, bool recordStats, bool startFrozen) override;
  base::Result<std::string> MouseDown(std::stop_token ctx, double x, double y, std::string_view button) override;
  base::Result<std::string> MouseUp(std::stop_token ctx, std::string_view button) override;
  base::Result<std::string> MoveCursor(std::stop_token ctx, double x, double y, int64_t ticks) override;
  base::Result<std::string> PressKey(std::stop_token ctx, std::string_view key) override;
  base::Result<devmcp::FrameRGBA> ScreenshotRGBA(std::stop_token ctx) override;
  base::Result<std::string> Scroll(std::stop_token ctx, double x, double y, double dx, double dy) override;
  base::Result<std::string> StateJSON(std::stop_token ctx, bool includeEnemies, int64_t maxEnemies) override;
  base::Result<std::string> StepTicks(std::stop_token ctx, int64_t ticks) override;
  base::Result<std::string> TypeText(std::stop_token ctx, std::string_view text) override;
  base::Result<std::string> UIState(std::stop_token ctx) override;
  // devmcp::Bridge: the gameplay scene's operations (mcp_gameplay.cpp)
  base::Result<std::string> ActivateARIA(std::stop_token ctx, int64_t slot) override;
  base::Result<std::string> ActivateReprise(std::stop_token ctx) override;
  base::Result<std::string> ActivateUltimate(std::stop_token ctx, uint32_t towerID) override;
  base::Result<std::string> AdvanceUntil(std::stop_token ctx, std::string_view condition, int64_t maxTicks) override;
  base::Result<std::string> AriaTarget(std::stop_token ctx, double x, double y) override;
  base::Result<std::string> CycleTowerMode(std::stop_token ctx, uint32_t towerID) override;
  base::Result<std::string> PlaceTower(std::stop_token ctx, std::string_view towerID, double x, double y) override;
  base::Result<std::string> PressContinue(std::stop_token ctx) override;
  base::Result<std::string> ResolveBlocker(std::stop_token ctx, std::string_view id, std::string_view choice) override;
  base::Result<std::string> SellTower(std::stop_token ctx, uint32_t towerID) override;
  base::Result<std::string> SetCaptureMode(std::stop_token ctx, bool enabled) override;
  base::Result<std::string> SetCleanCapture(std::stop_token ctx, bool enabled) override;
  base::Result<std::string> SetGameSpeed(std::stop_token ctx, int64_t index) override;
  base::Result<std::string> SetPaused(std::stop_token ctx, bool paused) override;
  base::Result<std::string> SetTargeting(std::stop_token ctx, uint32_t towerID, std::string_view mode,
                                         int64_t filter) override;
  base::Result<std::string> SetTimeMode(std::stop_token ctx, bool frozen) override;
  base::Result<std::string> ShowTransmission(std::stop_token ctx, std::string_view id,
                                             std::string_view textOverride) override;
  base::Result<std::string> StartWave(std::stop_token ctx) override;
  base::Result<std::string> StateDigest(std::stop_token ctx) override;
  base::Result<std::string> StateDigestRows(std::stop_token ctx) override;
  base::Result<std::string> UndoTower(std::stop_token ctx) override;
  base::Result<std::string> UpgradeTower(std::stop_token ctx, uint32_t towerID) override;

 private:
  struct Job {
    std::function<void()> run;
  };
  struct CaptureRequest;

  // A job's text result through the queue; the cell outlives a caller that
  // gave up, because the job may still run.
  base::Result<std::string> runText(std::stop_token ctx, std::function<base::Result<std::string>()> job);
  base::Result<mcpGameplayScene*> activeGameplay();
  // The registered gameplay scene whether or not it is current.
  base::Result<mcpGameplayScene*> registeredGameplay();
  base::Result<std::string> withActiveGameplay(std::stop_token ctx,
                                               std::function<base::Result<std::string>(mcpGameplayScene&)> fn);
  // The screen position of two fractions, or the refusal, on the game thread.
  base::Result<std::pair<double, double>> screenPoint(double x, double y);
  void serviceCapture();

  MCPHost& host_;
  std::chrono::nanoseconds jobDeadline_;
  std::chrono::nanoseconds frameWait_;
  base::Channel<Job> queue_{kQueueCapacity};

  // Game thread only.
  std::shared_ptr<CaptureRequest> capturePending_;
  std::unique_ptr<engine::Image> finalBuf_;
  int64_t bufW_ = 0, bufH_ = 0;
};

}  // namespace lq::game
