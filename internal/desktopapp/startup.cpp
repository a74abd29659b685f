#include "internal/desktopapp/startup.h"

#include <exception>

#include "base/log.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/desktopapp/crash_log.h"
#include "internal/desktopapp/display_setup.h"
#include "internal/desktopapp/pprof.h"
#include "internal/desktopapp/watchdog_switch.h"
#include "internal/desktopdefaults/first_run.h"
#include "internal/devmcp/server.h"
#include "internal/game/gc_pause_monitor.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/save/hermetic.h"
#include "internal/systemui/fullscreen.h"

namespace lq::desktopapp {
namespace {

constexpr int kExitRunError = 1;
constexpr int kExitLastChance = 2;

// The application object as the watchdog switch sees it.
class watchdogTarget final : public FreezeWatchdogTarget {
 public:
  explicit watchdogTarget(game::Game& app) : app_(app) {}
  void EnableFreezeWatchdog(std::chrono::nanoseconds timeout) override { app_.EnableFreezeWatchdog(timeout); }

 private:
  game::Game& app_;
};

void applySupersampling(save::SettingsStore& s) {
  const double scale = s.GetRenderScale();
  if (scale <= 1.0) return;
  game::SSAAFactor = scale;
  LQ_LOG("SSAA render scale: {:.1f}x", scale);
}

void applyVolumes(game::Game& app, save::SettingsStore& s, bool quiet) {
  game::AudioService* audio = app.Audio();
  audio->SetMusicVolume(static_cast<double>(s.GetMusicVolume()) / 100);
  audio->SetSFXVolume(static_cast<double>(s.GetSFXVolume()) / 100);
  if (!quiet) return;
  audio->SetMusicVolume(0);
  audio->SetSFXVolume(0);
  LQ_LOG("[QUIET] quiet run (LANTERNQUILL_QUIET/LANTERNQUILL_AGENT): volumes muted for this run");
}

// The developer server on the loopback interface, when the environment asks
// for it; a failure to listen is logged and the game goes on without it.
void startDeveloperServer(game::Game& app, const EnvLookup& getenv) {
  const std::string address = developerServerAddress(getenv);
  if (address.empty()) return;
  auto server = devmcp::Serve(address, *app.EnableMCPBridge());
  if (!server) {
    LQ_LOG("[MCP] dev server failed to start: {}", server.error().Text());
    return;
  }
  app.AdoptDevServer(std::move(*server));
  LQ_LOG("[MCP] dev server listening on http://{}/mcp", address);
}

void stageWindow(game::Game& app, save::SettingsStore& s, bool quiet) {
  engine::SetWindowTitle(kWindowTitle);
  engine::SetWindowResizingMode(engine::WindowResizingModeEnabled);
  setWindowIcon();
  applySavedMonitorPreference(*app.Save());
  applySavedDisplaySettings(*app.Save(), quiet);
  engine::SetVsyncEnabled(s.IsVSyncEnabled());
}

// Start-up from the layout on, the run and the close. A run-loop error ends
// the process at once with status 1, without the closing steps.
int startAndRun(const SceneFactory& scenes) {
  StartPprofIfEnabled(ProcessEnv, ServeHTTP);
  game::InitScreenClass();
  game::InitLayout();
  std::unique_ptr<game::Game> app = game::Game::New();
  save::SettingsStore& s = app->Save()->Settings();
  desktopdefaults::ApplyFirstRunDefaults(app->Save(), desktopdefaults::DeviceTierHigh);
  applySupersampling(s);
  ApplyConfiguredRemoteLogTarget(s.GetRemoteLogTarget());
  watchdogTarget target(*app);
  StartFreezeWatchdogIfEnabled(target, ProcessEnv);
  game::StartGCPauseMonitor();
  LQ_LOG("Loaded shape quality from save: {}", s.GetShapeQuality());
  const bool quiet = quietDevRun(ProcessEnv);
  SceneList list = scenes(*app);
  applyVolumes(*app, s, quiet);
  for (auto& [id, scene] : list) app->RegisterScene(id, std::move(scene));
  app->SetScene(game::SceneMainMenu);
  startDeveloperServer(*app, ProcessEnv);
  stageWindow(*app, s, quiet);
  // The saved render settings are in place: the first frame re-lays out.
  game::LayoutDirty = true;

  engine::RunGameOptions options;
  if (s.IsHDREnabled()) {
    options.HDR = true;
    LQ_LOG("HDR/EDR rendering enabled");
  }
  options.InitUnfocused = quiet;
  if (base::Status run = engine::RunGameWithOptions(*app, &options); !run) {
    LQ_LOG("{}", run.error().Text());
    std::_Exit(kExitRunError);
  }
  app->Close();
  return 0;
}

std::string describeFailure(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown failure";
}

// A failure escaping any other thread (the game thread runs every scene)
// is recorded the same way before the process ends.
[[noreturn]] void lastChanceOnOtherThreads() {
  LogPanic(describeFailure(std::current_exception()));
  std::_Exit(kExitLastChance);
}

}  // namespace

bool quietDevRun(const EnvLookup& getenv) {
  return !getenv("LANTERNQUILL_QUIET").empty() || !getenv("LANTERNQUILL_AGENT").empty();
}

bool agentRun(const EnvLookup& getenv) { return !getenv("LANTERNQUILL_AGENT").empty(); }

std::string developerServerAddress(const EnvLookup& getenv) {
  return devmcp::AddressFromEnvironment(getenv("LANTERNQUILL_MCP"), getenv("LANTERNQUILL_AGENT")).value_or("");
}

int Main(int argc, char** argv, const SceneFactory& scenes) {
  if (auto [builder, status] = engine::HandlePSOCacheBuilderInvocation(argc, argv); builder) return status;
  if (agentRun(ProcessEnv)) {
    save::SetHermetic(true);
    LQ_LOG("[AGENT] LANTERNQUILL_AGENT set: hermetic run \u2014 no profile/settings reads, no implicit writes");
  } else {
    InitCrashLog();
  }
  std::set_terminate(lastChanceOnOtherThreads);
  int status = 0;
  try {
    status = startAndRun(scenes);
  } catch (...) {
    systemui::RestoreFullscreenPresentation();
    LogPanic(describeFailure(std::current_exception()));
    return kExitLastChance;
  }
  systemui::RestoreFullscreenPresentation();
  return status;
}

}  // namespace lq::desktopapp
