#include "internal/game/game.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "base/log.h"
#include "base/strings.h"
#include "engine/cursor.h"
#include "internal/game/controller_input.h"
#include "internal/game/layout.h"
#include "internal/game/manager_audio.h"
#include "internal/game/settings_access.h"
#include "internal/game/stall_monitor.h"

namespace lq::game {
namespace {

// The scene's concrete type as its source names it.
std::string typeName(const Scene& scene) {
  const char* mangled = typeid(scene).name();
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string out = status == 0 && name ? name : mangled;
  std::free(name);
  return out;
}

}  // namespace

std::unique_ptr<Game> Game::New() {
  std::unique_ptr<save::Manager> saves = save::Manager::NewManager();
  // The output device saved in the settings; the system's default when none is.
  auto [deviceID, deviceName] = saves->Settings().GetAudioDevice();
  if (deviceID.empty() && deviceName.empty()) deviceName = "System Default";
  auto audio = std::make_unique<ManagerAudio>(audio::Manager::NewManagerWithDevice(deviceID, deviceName));
  return NewWith({.save = std::move(saves),
                  .audio = std::move(audio),
                  .input = std::make_unique<ControllerInput>(RefWidth, RefHeight)});
}

std::unique_ptr<Game> Game::NewWith(Services services) { return std::unique_ptr<Game>(new Game(std::move(services))); }

Game::Game(Services services)
    : save_(std::move(services.save)), audio_(std::move(services.audio)), input_(std::move(services.input)) {
  prepareStallDiagnostics();
  if (audio_) audio_->StartAnalysisLoop();
  resizeBuffers();
  // The game draws or installs its own cursor; the first steady frame
  // decides which.
  engine::SetCursorMode(engine::CursorModeHidden);
}

Game::~Game() { Close(); }

void Game::RegisterScene(SceneID id, std::shared_ptr<Scene> scene) { scenes_.Register(id, std::move(scene)); }

void Game::SetScene(SceneID id) { scenes_.Queue(id); }

void Game::SetReturnToRogue() {
  if (auto* hub = dynamic_cast<rogueReturner*>(scenes_.Registered(SceneStageSelect))) hub->SetReturnToRogue();
}

bool Game::StartupReady() {
  if (!warmupErr_) return false;
  return warmupDone_;
}

void Game::Close() {
  if (devServer_) devServer_->Stop();
  DisableFreezeWatchdog();
  for (rendertarget::Buffer& b : renderTargets_) b.Close();
  targetViews_.fill(nullptr);
  preparedDrawScreen_ = nullptr;
  if (input_) {
    input_->Close();
    input_.reset();
  }
  if (audio_) {
    audio_->Close();
    audio_.reset();
  }
  // Closed, not destroyed: the registered scenes go with the game object,
  // and a scene that leaves then still flushes its profile through it.
  if (save_) save_->Close();
}

void Game::EnableFreezeWatchdog(std::chrono::nanoseconds timeout) {
  if (timeout <= std::chrono::nanoseconds::zero()) timeout = kDefaultFreezeTimeout;
  DisableFreezeWatchdog();
  watchdog_ = std::make_unique<freezeWatchdog>(timeout);
  refreshFreezeWatchdogSnapshot("startup");
}

void Game::DisableFreezeWatchdog() {
  if (!watchdog_) return;
  watchdog_->Stop();
  watchdog_.reset();
}

void Game::markFreezeWatchdogProgress(const char* phase) {
  if (watchdog_) watchdog_->mark(phase, scenes_.CurrentID());
}

void Game::refreshFreezeWatchdogSnapshot(const char* phase) {
  if (!watchdog_) return;
  freezeWatchdog& w = *watchdog_;
  const std::string_view p(phase);
  const bool sceneChanged = w.sceneChanged(scenes_.CurrentID());
  const bool fresh = sceneChanged || p == "startup" || p == "scene_enter";
  Scene* scene = scenes_.Current();
  if (!w.providersReady || fresh) {
    w.appendProvider = dynamic_cast<DebugSnapshotAppender*>(scene);
    w.stringProvider = w.appendProvider ? nullptr : dynamic_cast<DebugSnapshotProvider*>(scene);
    w.providersReady = true;
  }
  std::string& scratch = w.scratch();
  scratch.clear();
  bool built = true;
  if (w.appendProvider) {
    w.appendProvider->AppendDebugSnapshot(scratch);
  } else if (w.stringProvider) {
    scratch.assign(base::TrimSpace(w.stringProvider->DebugSnapshot()));
  } else if (fresh) {
    scratch = scene ? "type=" + typeName(*scene) : "snapshot=no-scene";
  } else {
    built = false;
  }
  w.markWithSnapshot(p, scenes_.CurrentID(), built);
}

}  // namespace lq::game
