// The six operations of a system audio queue that the output driver stands on:
// make a queue with a stream format and an output callback, allocate a buffer,
// enqueue a buffer, start, pause, dispose. Buffers come back through the
// callback, on a thread of the queue's own, once they have been played.
#pragma once

#include <cstdint>
#include <memory>

namespace audioout {

// A status of the queue: 0 is success, every other value a failure.
using Status = std::uint32_t;

// Four-character statuses a start may answer with that deserve a retry.
inline constexpr Status kStatusCannotStartYet = 0x21706C61;  // '!pla'
inline constexpr Status kStatusInterrupted = 0x21696E74;     // '!int'
inline constexpr Status kStatusSessionBusy = 0x73697269;     // 'siri'

// Interleaved 32-bit float frames in the machine's byte order.
struct StreamFormat {
  double sampleRate = 0;
  int channelsPerFrame = 0;
  int bytesPerFrame() const { return channelsPerFrame * 4; }
};

struct QueueBuffer {
  std::unique_ptr<float[]> data;
  std::uint32_t capacityBytes = 0;
  std::uint32_t audioDataByteSize = 0;  // the bytes to play
};

// Called once per played buffer; the user data of the system queue is not used.
using RenderCallback = void (*)(QueueBuffer* buffer);

class Queue {
 public:
  virtual ~Queue() = default;
  virtual Status AllocateBuffer(std::uint32_t bytes, QueueBuffer** out) = 0;
  virtual Status EnqueueBuffer(QueueBuffer* buffer) = 0;
  virtual Status Start() = 0;
  virtual Status Pause() = 0;
  // Stops at once; buffers still queued are not handed back.
  virtual void Dispose() = 0;
};

// Where queues come from: the system's output, or a script in tests.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Status NewOutput(const StreamFormat& format, RenderCallback callback, std::unique_ptr<Queue>* out) = 0;
};

// The system's output: SDL's audio device, or a silent real-time sink when no
// device opens or the device is lost.
Platform& SystemPlatform();

}  // namespace audioout
