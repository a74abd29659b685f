#include "engine/run.h"

#include <string_view>

#include "base/log.h"
#include "engine/detail/gameforui.h"
#include "engine/detail/run_options.h"
#include "engine/internal/graphicsmem/trim.h"
#include "engine/internal/ui/ui.h"
#include "engine/window.h"

namespace engine {
namespace {

ui::UserInterface& theUI() { return ui::UserInterface::Get(); }

static_assert(GraphicsLibraryAuto == static_cast<int>(ui::GraphicsLibraryAuto));
static_assert(GraphicsLibraryUnknown == static_cast<int>(ui::GraphicsLibraryUnknown));
static_assert(GraphicsLibraryOpenGL == static_cast<int>(ui::GraphicsLibraryOpenGL));
static_assert(GraphicsLibraryDirectX == static_cast<int>(ui::GraphicsLibraryDirectX));
static_assert(GraphicsLibraryMetal == static_cast<int>(ui::GraphicsLibraryMetal));
static_assert(GraphicsLibraryPlayStation5 == static_cast<int>(ui::GraphicsLibraryPlayStation5));

}  // namespace

base::Error Termination() { return ui::RegularTermination(); }

ui::RunOptions toUIRunOptions(RunGameOptions* options) {
  if (options == nullptr) {
    ui::RunOptions o;
    o.ColorSpace = 2;
    o.X11ClassName = "Engine-Application";
    o.X11InstanceName = "engine-application";
    return o;
  }
  if (options->X11ClassName.empty()) options->X11ClassName = "Engine-Application";
  if (options->X11InstanceName.empty()) options->X11InstanceName = "engine-application";
  ui::RunOptions o;
  o.GraphicsLibrary = static_cast<ui::GraphicsLibrary>(options->GraphicsLibrary);
  o.InitUnfocused = options->InitUnfocused;
  o.ScreenTransparent = options->ScreenTransparent;
  o.SkipTaskbar = options->SkipTaskbar;
  o.SingleThread = options->SingleThread;
  o.DisableHiDPI = options->DisableHiDPI;
  o.ColorSpace = options->ColorSpace == 0 ? 2 : options->ColorSpace;
  o.HDR = options->HDR;
  o.ApplePressAndHoldEnabled = options->ApplePressAndHoldEnabled;
  o.X11ClassName = options->X11ClassName;
  o.X11InstanceName = options->X11InstanceName;
  return o;
}

base::Status RunGameWithOptions(Game& game, RunGameOptions* options) {
  auto [w, h] = WindowSize();
  initializeWindowPositionIfNeeded(w, h);
  ui::RunOptions o = toUIRunOptions(options);
  gameForUI adapter(game, o.ScreenTransparent);
  base::Status s = theUI().Run(adapter, o);
  // A normal end hides whatever was joined to it.
  if (!s && s.error().Is(ui::kRegularTermination)) return {};
  return s;
}

base::Status RunGame(Game& game) { return RunGameWithOptions(game, nullptr); }

std::pair<bool, int> HandlePSOCacheBuilderInvocation(int argc, const char* const* argv) {
  if (argc != 4 || std::string_view(argv[1]) != "--engine-pso-cache-builder") return {false, 0};
  // The builder compiles Metal pipeline states; without Metal it can only
  // fail, which its caller reads from the status.
  LQ_LOG("[PSO-CACHE] builder for {} -> {}: metal: not available on this platform", argv[2], argv[3]);
  return {true, 1};
}

void SetVsyncEnabled(bool enabled) {
  theUI().Loop().SetFPSMode(enabled ? ui::FPSModeVsyncOn : ui::FPSModeVsyncOffMaximum);
}

void RequestGraphicsMemoryTrim() { graphicsmem::RequestGraphicsMemoryTrim(); }

int64_t Tick() { return theUI().Tick(); }

double ActualFPS() { return theUI().Loop().rates().framesPerSecond(); }
double ActualTPS() { return theUI().Loop().rates().updatesPerSecond(); }

base::Status SetHDREnabled(bool enabled) { return theUI().Driver().SetHDREnabled(enabled); }
bool IsHDREnabled() { return theUI().Driver().IsHDREnabled(); }
bool MetalFXSpatialAvailable() { return theUI().Driver().MetalFXSpatialAvailable(); }
void SetMetalFXSpatialEnabled(bool enabled) { theUI().Driver().SetMetalFXSpatialEnabled(enabled); }
bool IsMetalFXSpatialEnabled() { return theUI().Driver().IsMetalFXSpatialEnabled(); }
void ReleaseMetalFXResources() { theUI().Driver().ReleaseMetalFXResources(); }
void SetLowLatency(bool enabled) { theUI().Driver().SetLowLatency(enabled); }
bool MPSBlurAvailable() { return theUI().Driver().MPSBlurAvailable(); }
double GPUFrameTime() { return theUI().Driver().GPUFrameTime(); }
DrawCallCounters DrawCallStats() {
  const graphicsdriver::DrawCallReporter::Stats s = theUI().Driver().DrawCallStats();
  return {s.Draws, s.PipelineReuses};
}
std::string GPUName() { return theUI().Driver().GPUName(); }

}  // namespace engine
