// Starting the engine: the run entry with its options, the normal end of a
// run, and the controls the application uses while running (vertical sync,
// graphics memory trim, the GPU's optional features).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/error.h"
#include "engine/game.h"

namespace engine {

// The same numbers as the engine's driver choice.
enum GraphicsLibrary : int {
  GraphicsLibraryAuto = 0,
  GraphicsLibraryUnknown = 1,
  GraphicsLibraryOpenGL = 2,
  GraphicsLibraryDirectX = 3,
  GraphicsLibraryMetal = 4,
  GraphicsLibraryPlayStation5 = 5,
};

// The run's options. Empty names are filled in when the run starts.
struct RunGameOptions {
  engine::GraphicsLibrary GraphicsLibrary = GraphicsLibraryAuto;
  // The window does not take the focus when it is first shown.
  bool InitUnfocused = false;
  // The window's framebuffer is transparent and screenshots keep alpha.
  bool ScreenTransparent = false;
  bool SkipTaskbar = false;
  // Game, window and GPU work all on the calling thread.
  bool SingleThread = false;
  bool DisableHiDPI = false;
  // 0 asks for the default, Display P3 (2).
  int ColorSpace = 0;
  bool HDR = false;
  bool ApplePressAndHoldEnabled = false;
  std::string X11ClassName;     // "Engine-Application" when empty
  std::string X11InstanceName;  // "engine-application" when empty
};

// The GPU's running draw counters.
struct DrawCallCounters {
  uint64_t Draws = 0;           // indexed draws issued to the GPU
  uint64_t PipelineReuses = 0;  // of those, draws that found their pipeline bound
};

// Returned by a game's Update (or wrapped) to end the run normally.
base::Error Termination();

// Runs the game until the window closes or Update ends the run; success for
// a normal end. Must be called on the process's main thread, once.
base::Status RunGameWithOptions(Game& game, RunGameOptions* options);
base::Status RunGame(Game& game);

// When the command line asks for the pipeline-state cache builder, runs it
// and gives (true, exit status); otherwise (false, 0).
std::pair<bool, int> HandlePSOCacheBuilderInvocation(int argc, const char* const* argv);

// Frame-rate mode 0 (vertical sync) when enabled, 1 otherwise.
void SetVsyncEnabled(bool enabled);
// Drops pooled graphics memory and runs every registered trim hook.
void RequestGraphicsMemoryTrim();

// The number of updates so far.
int64_t Tick();

// The frames drawn and the updates run per second, measured over each full
// second of the run; 0 before the first.
double ActualFPS();
double ActualTPS();

// Optional GPU features; without them these do nothing and report nothing.
base::Status SetHDREnabled(bool enabled);
bool IsHDREnabled();
bool MetalFXSpatialAvailable();
void SetMetalFXSpatialEnabled(bool enabled);
bool IsMetalFXSpatialEnabled();
void ReleaseMetalFXResources();
void SetLowLatency(bool enabled);
bool MPSBlurAvailable();
double GPUFrameTime();
DrawCallCounters DrawCallStats();
std::string GPUName();

}  // namespace engine
