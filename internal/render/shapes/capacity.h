// Encounter capacity of the effect layer: the instanced batches and the
// status-ring list grow to the encounter's plan at entry, and shrink back to
// their start-up size when the encounter ends (the engine's memory trim).
#pragma once

#include <cstdint>

namespace lq::shapes {

// Negative counts count as 0; absent effects are skipped; never shrinks.
void PrepareEncounterBatchCapacity(int64_t enemies, int64_t projectiles, int64_t towers);
// The trim hook: zeroes and empties the batches, status rings and lane
// points, replacing any storage that grew past its start-up size.
void trimEncounterRenderMemory();

}  // namespace lq::shapes
