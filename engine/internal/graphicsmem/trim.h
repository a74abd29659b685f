// The registry of memory-trim hooks: caches sized for the heaviest scene
// announce a release function here, and a trim request (when an encounter
// ends) runs them all.
#pragma once

#include <functional>

namespace engine::graphicsmem {

using TrimHook = std::function<void()>;

// Appends the hook; hooks are kept for the life of the process. Safe from any
// thread. An empty function is a broken precondition.
void RegisterTrimHook(TrimHook hook);

// Runs every hook registered so far, once, in registration order, on the
// calling thread. The registry's lock is not held while hooks run, so a hook
// may register another one; that one first runs at the next Trim.
void Trim();

// The whole request, in order: empties the pixel byte pool, starts a
// command-queue trim generation, then runs the hooks. Must not be called
// while the atlas or vector locks are held.
void RequestGraphicsMemoryTrim();

}  // namespace engine::graphicsmem
