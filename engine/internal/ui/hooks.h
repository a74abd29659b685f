// Points where other parts of the engine join the run loop: work before every
// update, and the audio pause while the game waits in the background.
#pragma once

#include <functional>

#include "base/error.h"

namespace engine::ui {

// Runs before every update, in the order added; an error ends the run.
void AppendHookOnBeforeUpdate(std::function<base::Status()> hook);
base::Status runBeforeUpdateHooks();

// The audio layer's pause and resume while the window waits unfocused.
// Without them the calls do nothing.
void SetAudioSuspender(std::function<base::Status()> suspend, std::function<base::Status()> resume);
base::Status suspendAudio();
base::Status resumeAudio();

}  // namespace engine::ui
