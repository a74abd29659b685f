// The engine's record of a run's options.
#pragma once

#include "engine/internal/ui/run_options.h"
#include "engine/run.h"

namespace engine {

// The engine's options for a run, copied field by field; empty names in
// options are filled in.
ui::RunOptions toUIRunOptions(RunGameOptions* options);

}  // namespace engine
