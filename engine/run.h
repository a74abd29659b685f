// Starting the engine: the run entry with its options, the normal end of a
// run, and the controls the application uses while running (vertical sync,
// graphics memory trim, the GPU's optional features).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "base/error.h"
#include "engine/game.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/ui/run_options.h"

namespace engine {

using GraphicsLibrary = ui::GraphicsLibrary;

// The run's options: the engine's own record, filled in by toUIRunOptions.
using RunGameOptions = ui::RunOptions;

// Returned by a game's Update (or wrapped) to end the run normally.
base::Error Termination();

// Runs the game until the window closes or Update ends the run; success for
// a normal end. Must be called on the process's main thread, once.
base::Status RunGameWithOptions(Game& game, RunGameOptions* options);
base::Status RunGame(Game& game);

// The engine's options for a run; empty names in options are filled in.
ui::RunOptions toUIRunOptions(RunGameOptions* options);

// When the command line asks for the pipeline-state cache builder, runs it
// and gives (true, exit status); otherwise (false, 0).
std::pair<bool, int> HandlePSOCacheBuilderInvocation(int argc, const char* const* argv);

// Frame-rate mode 0 (vertical sync) when enabled, 1 otherwise.
void SetVsyncEnabled(bool enabled);
// Drops pooled graphics memory and runs every registered trim hook.
void RequestGraphicsMemoryTrim();

// The number of updates so far.
int64_t Tick();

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
graphicsdriver::DrawCallReporter::Stats DrawCallStats();
std::string GPUName();

}  // namespace engine
