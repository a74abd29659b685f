// The command queues a frame records into: the current one, the idle ones
// waiting for the next frame, and every queue that exists. Package-private.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "base/error.h"
#include "engine/internal/graphicscommand/command_queue.h"

namespace engine::graphicscommand {

// The idle queues, the current one and every queue that exists.
struct QueuePool {
  std::mutex poolMu;
  std::vector<CommandQueue*> pool;
  std::atomic<uint64_t> trimGeneration{0};
  CommandQueue* current = nullptr;
  std::mutex allMu;
  std::vector<std::unique_ptr<CommandQueue>> all;

  CommandQueue* newQueue() {
    std::lock_guard lock(allMu);
    all.push_back(std::make_unique<CommandQueue>());
    return all.back().get();
  }

  void drop(CommandQueue* q) {
    std::lock_guard lock(allMu);
    std::erase_if(all, [q](const auto& p) { return p.get() == q; });
  }

  // Takes the last idle queue; a failed asynchronous flush of any idle queue
  // fails every take.
  base::Result<CommandQueue*> get() {
    {
      std::lock_guard lock(poolMu);
      for (CommandQueue* q : pool) {
        if (auto e = q->err()) return std::unexpected(*e);
      }
      if (!pool.empty()) {
        CommandQueue* q = pool.back();
        pool.pop_back();
        q->trimMemory(trimGeneration.load());
        return q;
      }
    }
    return newQueue();
  }

  void put(CommandQueue* q) {
    std::lock_guard lock(poolMu);
    q->trimMemory(trimGeneration.load());
    pool.push_back(q);
  }
};

// The process's pool; it lives until exit, as the render thread may still
// return queues.
QueuePool& queuePool();

}  // namespace engine::graphicscommand
