// A queue over a sink that pulls frames in real time: SDL's audio device or a
// silent sink that keeps the same pace. Enqueued buffers wait in order; a sink
// pull copies from the oldest, zeros when nothing waits, and each fully played
// buffer goes back through the render callback on the queue's own thread.
// When the sink stops by itself (the device is lost), the queue moves to the
// silent sink, logs the cause once, and carries on: players keep real time.
#pragma once

#include <array>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "audioout/queue.h"

namespace audioout {

// What a sink pulls from.
class Puller {
 public:
  virtual ~Puller() = default;
  // Fills out with the next frames; zeros where nothing was enqueued.
  virtual void Pull(std::span<float> out) = 0;
};

class Sink {
 public:
  virtual ~Sink() = default;
  virtual void Start() = 0;
  virtual void Pause() = 0;
  // Why the sink stopped pulling by itself; empty while it is well.
  virtual std::string Lost() = 0;
};

// Pulls one buffer of frames per buffer duration, on steady-clock deadlines.
std::unique_ptr<Sink> NewNullSink(Puller* puller, const StreamFormat& format, std::uint32_t framesPerPull);

class SinkQueue final : public Queue, public Puller {
 public:
  // A null sink stands in from the start when sink is null; why is logged.
  SinkQueue(const StreamFormat& format, RenderCallback callback, std::unique_ptr<Sink> sink);
  ~SinkQueue() override;

  // Gives the queue its sink once it exists (sinks need the queue to pull from).
  void SetSink(std::unique_ptr<Sink> sink);

  Status AllocateBuffer(std::uint32_t bytes, QueueBuffer** out) override;
  Status EnqueueBuffer(QueueBuffer* buffer) override;
  Status Start() override;
  Status Pause() override;
  void Dispose() override;
  void Pull(std::span<float> out) override;

  // True once the silent sink plays in place of a device.
  bool OnNullSink();

 private:
  static constexpr std::size_t kMaxBuffers = 16;
  void callbackLoop();
  void fallBack(const std::string& cause);  // sinkM_ held

  StreamFormat format_;
  RenderCallback callback_;
  std::vector<std::unique_ptr<QueueBuffer>> buffers_;

  std::mutex m_;  // the fifo, the played list, the flags
  std::condition_variable cv_;
  std::array<QueueBuffer*, kMaxBuffers> fifo_{};
  std::size_t fifoHead_ = 0, fifoSize_ = 0;
  std::size_t frontOffset_ = 0;  // floats of the front buffer already pulled
  std::array<QueueBuffer*, kMaxBuffers> played_{};
  std::size_t playedSize_ = 0;
  bool disposed_ = false;

  std::mutex sinkM_;  // the sink; never held while m_ is wanted by a pull
  std::unique_ptr<Sink> sink_;
  bool started_ = false;
  bool onNull_ = false;
  std::thread callbackThread_;
};

}  // namespace audioout
