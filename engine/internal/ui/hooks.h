// Points where other parts of the engine join the run loop: work before every
// update, and the audio pause while the game waits in the background.
#pragma once

#include <functional>

#include "base/error.h"

namespace engine::ui {

// Runs before every update, in the order added; an error ends the run.
void AppendHookOnBeforeUpdate(std::function<base::Status()> hook);
base::Status runBeforeUpdateHooks();

// The audio layer's pause and resume while the window waits unfocused; a
// new registration replaces the one before. The run loop asks for a suspend
// at every background wait and a resume every frame: only a change of the
// suspended state reaches the hooks, so each resume follows one suspend.
// Without hooks the calls do nothing.
void OnSuspendAudio(std::function<base::Status()> hook);
void OnResumeAudio(std::function<base::Status()> hook);
base::Status suspendAudio();
base::Status resumeAudio();

}  // namespace engine::ui
