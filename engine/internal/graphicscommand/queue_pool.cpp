#include "engine/internal/graphicscommand/queue_pool.h"

#include "base/fatal.h"
#include "engine/internal/graphicscommand/command.h"
#include "engine/internal/graphicscommand/render_thread.h"

namespace engine::graphicscommand {

QueuePool& queuePool() {
  static QueuePool* m = new QueuePool;
  return *m;
}

CommandQueue& currentCommandQueue() {
  QueuePool& m = queuePool();
  if (m.current == nullptr) {
    auto q = m.get();
    // A failed asynchronous flush is reported by the next flush; recording
    // goes on into a fresh queue meanwhile.
    m.current = q ? *q : m.newQueue();
  }
  return *m.current;
}

base::Status FlushCommands(gd::Graphics* graphics, bool endFrame) {
  QueuePool& m = queuePool();
  CommandQueue* old = m.current;
  auto q = m.get();
  if (!q) return std::unexpected(q.error());
  m.current = *q;
  if (old == nullptr) return {};
  return old->Flush(graphics, endFrame);
}

void RequestMemoryTrim() {
  QueuePool& m = queuePool();
  const uint64_t g = m.trimGeneration.fetch_add(1) + 1;
  {
    std::lock_guard lock(m.poolMu);
    for (CommandQueue* q : m.pool) q->trimMemory(g);
  }
  if (m.current != nullptr && m.current->isEmpty()) m.current->trimMemory(g);
  currentCommandQueue().Enqueue(TrimMemoryCommand::Instance());
  // Trim again once the queue carrying the command returns to the pool.
  m.current->setTrimGeneration(g - 1);
}

void ReserveBuffers(int64_t vertexCount, int64_t indexCount, int64_t commandCount, int64_t uniformWordCount) {
  if (vertexCount < 0 || vertexCount >= (int64_t{1} << 32) || indexCount < 0 || commandCount < 0 ||
      uniformWordCount < 0) {
    base::Fatal("engine: invalid graphics command buffer capacity");
  }
  // Every flush handed over before this point has finished afterwards.
  auto barrier = [] {};
  runOnRenderThread(barrier, true);

  QueuePool& m = queuePool();
  CommandQueue& current = currentCommandQueue();
  const uint64_t g = m.trimGeneration.load();
  current.trimMemory(g);
  current.reserve(vertexCount, indexCount, commandCount, uniformWordCount);
  current.setTrimGeneration(g);

  std::lock_guard lock(m.poolMu);
  if (m.pool.capacity() < 3) m.pool.reserve(3);
  while (m.pool.size() < 2) m.pool.push_back(m.newQueue());
  for (CommandQueue* q : m.pool) {
    q->trimMemory(g);
    q->reserve(vertexCount, indexCount, commandCount, uniformWordCount);
  }
}

QueueCapacities CurrentQueueCapacities() { return currentCommandQueue().capacities(); }

std::vector<QueueCapacities> PooledQueueCapacities() {
  QueuePool& m = queuePool();
  std::lock_guard lock(m.poolMu);
  std::vector<QueueCapacities> out;
  for (CommandQueue* q : m.pool) out.push_back(q->capacities());
  return out;
}

}  // namespace engine::graphicscommand
