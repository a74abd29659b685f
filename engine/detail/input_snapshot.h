// The input snapshot that the public input functions read.
#pragma once

#include "engine/internal/ui/game.h"

namespace engine {

// Replaces the snapshot under its lock: the run loop hands in the reader of
// the accumulated input once per tick, and the virtual input is merged
// into the copy.
void updateInputSnapshot(const ui::InputStateReader& read);
// Hands this tick's snapshot, under its lock, to read with context (the
// input helpers of engine/inpututil judge it against Tick()).
void readInputSnapshot(void (*read)(const ui::InputState& state, void* context), void* context);

}  // namespace engine
