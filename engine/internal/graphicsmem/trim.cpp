#include "engine/internal/graphicsmem/trim.h"

#include <mutex>
#include <vector>

#include "base/fatal.h"
#include "engine/internal/graphics/bytes.h"
#include "engine/internal/graphicscommand/command_queue.h"

namespace engine::graphicsmem {
namespace {

struct Registry {
  std::mutex mu;
  std::vector<TrimHook> hooks;
};

Registry& registry() {
  static Registry* r = new Registry;
  return *r;
}

}  // namespace

void RegisterTrimHook(TrimHook hook) {
  if (!hook) base::Fatal("graphicsmem: a trim hook must be a function");
  Registry& r = registry();
  std::lock_guard lock(r.mu);
  r.hooks.push_back(std::move(hook));
}

void Trim() {
  Registry& r = registry();
  size_t count;
  {
    std::lock_guard lock(r.mu);
    count = r.hooks.size();
  }
  // The list only grows, so the first `count` entries stay put; they are
  // copied one by one under the lock because growth may move them.
  for (size_t i = 0; i < count; ++i) {
    TrimHook hook;
    {
      std::lock_guard lock(r.mu);
      hook = r.hooks[i];
    }
    hook();
  }
}

void RequestGraphicsMemoryTrim() {
  graphics::TrimManagedBytesPool();
  graphicscommand::RequestMemoryTrim();
  Trim();
}

}  // namespace engine::graphicsmem
