// The application object: the one object the engine's run loop drives. It
// owns the scene registry and the switch between scenes, the frame's render
// targets, the toasts, the diagnostics, and the shared services it creates
// and closes (save manager, audio, input).
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "base/error.h"
#include "engine/game.h"
#include "engine/image.h"
#include "internal/devmcp/server.h"
#include "internal/game/cursor_locator.h"
#include "internal/game/freeze_watchdog.h"
#include "internal/game/mcp_bridge.h"
#include "internal/game/native_cursor.h"
#include "internal/game/scene.h"
#include "internal/game/scene_switch.h"
#include "internal/game/services.h"
#include "internal/render/rendertarget/buffer.h"
#include "internal/save/manager.h"
#include "internal/ui/crisp_tiles.h"
#include "internal/ui/toast.h"

namespace lq::game {

inline constexpr double kTickSeconds = 1.0 / 60.0;
inline constexpr int kRenderTargetSlots = 7;
// The slot of the crisp UI layer: interface text at physical resolution.
inline constexpr int kCrispLayerSlot = 1;

// A re-layout and render-target commit is owed. Every writer of SSAAFactor
// or RenderScale sets it.
extern bool LayoutDirty;

struct pendingLayoutResizeRecord {
  bool Valid = false;
  int64_t OldOutsideW = 0, OldOutsideH = 0;
  double SSAA = 0, RenderScale = 0;
};
extern pendingLayoutResizeRecord pendingLayoutResize;

// The scene-switch fade over the whole screen: black at alpha x 255.
void drawSceneFade(engine::Image* screen, double alpha);

// Asks the engine for a new window size (device-independent pixels).
void SetWindowSize(int64_t w, int64_t h);

class Game final : public engine::Game,
                   public engine::LayoutFer,
                   public engine::OffscreenCapacityProvider,
                   private MCPHost {
 public:
  struct Services {
    std::unique_ptr<save::Manager> save;
    std::unique_ptr<AudioService> audio;
    std::unique_ptr<InputDevices> input;
  };
  // The application object with the application folder's save manager and
  // the stand-in audio and input; the layout must be initialised first.
  static std::unique_ptr<Game> New();
  // The same with the caller's services (tests, tools).
  static std::unique_ptr<Game> NewWith(Services services);
  ~Game() override;

  // Scene registry and switching.
  void RegisterScene(SceneID id, std::shared_ptr<Scene> scene);
  void SetScene(SceneID id);
  void SetReturnToRogue();
  SceneID CurrentSceneID() const override { return scenes_.CurrentID(); }
  Scene* CurrentScene() const { return scenes_.Current(); }
  double SceneFadeAlpha() const { return scenes_.FadeAlpha(); }
  bool StartupReady();
  // Releases what the object owns; the last step is the final save.
  void Close();

  // The engine's game.
  base::Status Update() override;
  void Draw(engine::Image* screen) override;
  std::pair<int64_t, int64_t> Layout(int64_t outsideW, int64_t outsideH) override;
  std::pair<double, double> LayoutF(double outsideW, double outsideH) override;
  std::pair<int64_t, int64_t> OffscreenCapacity() override;

  // Render accounting.
  double EstimateVRAMUsageMB();
  uint64_t RenderTargetAllocations();
  void PrepareGameplayDrawScratch(int64_t vertices, int64_t uniformWords);

  // Diagnostics.
  void EnableFreezeWatchdog(std::chrono::nanoseconds timeout);
  void DisableFreezeWatchdog();
  const freezeWatchdog* FreezeWatchdog() const { return watchdog_.get(); }
  double CursorLocatorScale() const { return locator_.scale(); }

  // The developer server's bridge, made on first use; its jobs run once per
  // tick. The server is kept here so it stops before the bridge goes.
  // The wait for a composed frame is the bridge's own unless a test on a
  // loaded machine needs a longer one.
  MCPBridge* EnableMCPBridge(std::chrono::nanoseconds frameWait = MCPBridge::kFrameWait);
  void AdoptDevServer(std::unique_ptr<devmcp::Server> server) { devServer_ = std::move(server); }

  // Services, the same instances every scene receives.
  save::Manager* Save() { return save_.get(); }
  AudioService* Audio() { return audio_.get(); }
  InputDevices* Input() { return input_.get(); }
  ui::ToastDisplay Toasts;

 private:
  explicit Game(Services services);

  // The tick's steps.
  bool startupGateOpen();
  void updateAudio();
  base::Status updateScene();
  void noteFocus(bool focused);
  void logMenuInput(bool focused);
  void toggleFullscreenOnKey();

  // MCPHost
  bool SceneTransitioning() const override;
  Scene* RegisteredScene(SceneID id) const override;
  void RequestScene(SceneID id) override { SetScene(id); }
  std::pair<double, double> LogicalScreenSize() const override;
  std::pair<int64_t, int64_t> FrameSize() const override { return {frameW_, frameH_}; }

  // The frame's steps.
  void composeFrame(engine::Image* screen);
  void prepareScreenDrawScratch(engine::Image* screen);
  bool drawStartupPhases(engine::Image* screen);
  std::span<const ui::Rect> drawScene();
  const engine::DrawImageOptions* presentFrame(engine::Image* screen);
  void drawCursors(engine::Image* screen, bool capturing);
  // The mouse's cursor; true when the system shows it.
  bool drawMouseCursor(engine::Image* screen, bool capturing, double pulse);
  void drawSoftwareMouseCursor(engine::Image* screen, double x, double y, int64_t style, bool hover, double pulse);
  void drawFade(engine::Image* screen);
  bool cursorSelectableAt(double x, double y);
  std::pair<double, double> liveCursorPosRef();

  // Layout and render targets.
  void commitLayoutStep();
  void commitLayoutResize();
  void prepareSceneLayout();
  void ensureSceneProviders();
  void resizeBuffers();
  void reserveRenderTargets();
  void prepareGameplayDrawScratchBuffers();
  bool slotInUse(int slot) const;

  // Watchdog marks.
  void markFreezeWatchdogProgress(const char* phase);
  void refreshFreezeWatchdogSnapshot(const char* phase);

  std::unique_ptr<save::Manager> save_;
  std::unique_ptr<AudioService> audio_;
  std::unique_ptr<InputDevices> input_;
  bool audioMissingLogged_ = false;

  SceneSwitcher scenes_;
  uint64_t presentedLayoutRevision_ = 0;
  int64_t presentedPhysWidth_ = 0, presentedPhysHeight_ = 0;

  std::array<rendertarget::Buffer, kRenderTargetSlots> renderTargets_;
  std::array<engine::Image*, kRenderTargetSlots> targetViews_{};
  engine::Image* preparedDrawScreen_ = nullptr;
  int64_t gameplayDrawScratchVertices_ = 0;
  int64_t gameplayDrawUniformWords_ = 0;
  engine::DrawImageOptions shakeOp_;

  int64_t drawCount_ = 0;
  bool warmupDone_ = false;
  base::Status warmupErr_;

  std::unique_ptr<MCPBridge> mcpBridge_;
  std::unique_ptr<devmcp::Server> devServer_;
  int64_t frameW_ = 0, frameH_ = 0;

  std::unique_ptr<freezeWatchdog> watchdog_;
  bool wasFocused_ = false;
  cursorLocator locator_;
  nativeCursorState nativeCursor_;
  engine::Image* displayScreen_ = nullptr;  // the window's screen of this frame
};

}  // namespace lq::game
