// Queues for tests: one whose every status is scripted and whose buffers come
// back when the test says, and a sink that plays in real time for a while and
// then reports its device lost.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "audioout/queue.h"
#include "audioout/sink_queue.h"

namespace audioout::audioouttest {

class ScriptedPlatform final : public Platform {
 public:
  // Each queue call asks these for its status; unset means success.
  std::function<Status()> newOutputStatus, allocateStatus, enqueueStatus, startStatus, pauseStatus;

  std::atomic<int> newOutputs{0}, starts{0}, pauses{0}, enqueues{0}, disposes{0};

  Status NewOutput(const StreamFormat& format, RenderCallback callback, std::unique_ptr<Queue>* out) override;

  // The sizes of the buffers allocated so far.
  std::vector<std::uint32_t> Allocations();
  // Hands every enqueued buffer back through the callback, as if played;
  // returns how many, and keeps the last one's samples.
  int PlayEnqueued();
  std::vector<float> LastPlayed();

 private:
  friend class scriptedQueue;
  std::mutex m_;
  RenderCallback callback_ = nullptr;
  std::vector<std::uint32_t> allocations_;
  std::vector<std::unique_ptr<QueueBuffer>> buffers_;
  std::vector<QueueBuffer*> enqueued_;
  std::vector<float> lastPlayed_;
};

// The silent sink's queue, whose sink reports its device lost after `after`.
class LosingPlatform final : public Platform {
 public:
  explicit LosingPlatform(std::chrono::nanoseconds after) : after_(after) {}
  Status NewOutput(const StreamFormat& format, RenderCallback callback, std::unique_ptr<Queue>* out) override;
  // The queue made last (for its OnNullSink).
  SinkQueue* LastQueue() { return queue_; }

 private:
  std::chrono::nanoseconds after_;
  SinkQueue* queue_ = nullptr;
};

}  // namespace audioout::audioouttest
