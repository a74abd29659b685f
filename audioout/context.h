// The output driver: one context per process, four queue buffers circulating
// between the system queue and a loop thread that mixes every playing player
// into each free buffer. All queue calls happen on the loop thread; callers
// only set requests and wake it. Only the first error is kept, and the
// context has no way back from it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "audioout/mux/mux.h"
#include "audioout/queue.h"
#include "audioout/signal.h"
#include "base/error.h"

namespace audioout {

struct ContextOptions {
  int SampleRate = 0;
  int ChannelCount = 0;
  int Format = 0;                // the mixer's sample-format code of the players' streams
  std::int64_t BufferSize = 0;   // nanoseconds for all four buffers; 0 = 4 × 32 ms
  Platform* platform = nullptr;  // the system's output unless a test scripts one
};

// Bytes of one queue buffer for the options: 12,288 by default.
std::int64_t OneBufferSizeInBytes(const ContextOptions& o);

class context;

class Player {
 public:
  explicit Player(std::shared_ptr<mux::Player> p) : p_(std::move(p)) {}
  void Pause() { p_->Pause(); }
  void Play() { p_->Play(); }
  void SetReusable(bool r) { p_->SetReusable(r); }
  bool IsPlaying() const { return p_->IsPlaying(); }
  void Reset() { p_->Reset(); }
  double Volume() const { return p_->Volume(); }
  void SetVolume(double v) { p_->SetVolume(v); }
  std::int64_t BufferedSize() const { return p_->BufferedSize(); }
  // "audioout: audio error: ..." around the stream's failure; empty when none.
  std::optional<base::Error> Err() const;
  void SetBufferSize(std::int64_t bytes) { p_->SetBufferSize(bytes); }
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) { return p_->Seek(offset, whence); }
  base::Status Close() {
    p_->Close();
    return {};
  }

 private:
  std::shared_ptr<mux::Player> p_;
};

class Context {
 public:
  explicit Context(context* c) : c_(c) {}
  std::unique_ptr<Player> NewPlayer(mux::Stream* r);
  base::Status Suspend();
  base::Status Resume();
  std::optional<base::Error> Err() const;

 private:
  context* c_;
};

struct NewContextResult {
  Context ctx;
  std::shared_ptr<Signal> ready;  // fires when the queue started or failed to
};

// Makes the one driver context of the process.
base::Result<NewContextResult> NewContext(const ContextOptions& options);

}  // namespace audioout
