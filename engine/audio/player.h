// A player of one byte stream through the engine's audio context. It makes
// its driver player only when first needed, reports a position that moves
// smoothly between the driver's buffer refills, and can be made reusable so
// that a voice pool starts and stops it without touching the registry.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "audioout/mux/stream.h"
#include "base/error.h"
#include "engine/audio/context.h"

namespace engine::audio {

// Wall time while running, summed over the spans it ran.
class stopwatch {
 public:
  void start();
  void stop();
  std::int64_t current();
  void reset();

 private:
  std::mutex m_;
  std::int64_t duration_ = 0;
  std::chrono::steady_clock::time_point lastStarted_{};
  bool running_ = false;
};

// Counts the bytes the driver reads: P, the offset of its next byte.
class timeStream final : public audioout::mux::Stream {
 public:
  timeStream(audioout::mux::Stream* r, bool seekable) : r_(r), seekable_(seekable) {}
  base::Status init();
  audioout::mux::ReadResult Read(std::span<std::uint8_t> p) override;
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override;
  bool CanSeek() const override { return seekable_; }
  std::int64_t pos() const { return pos_.load(std::memory_order_acquire); }

 private:
  audioout::mux::Stream* r_;
  bool seekable_;
  std::atomic<std::int64_t> pos_{0};
  std::mutex m_;
};

class playerImpl {
 public:
  playerImpl(Context* context, std::unique_ptr<audioout::mux::Stream> convert, audioout::mux::Stream* src,
             bool seekable, const void* srcIdent);
  ~playerImpl();
  playerImpl(const playerImpl&) = delete;
  playerImpl& operator=(const playerImpl&) = delete;

  void Play(const std::shared_ptr<playerImpl>& self);
  void Pause();
  bool IsPlaying() const;
  std::int64_t Position() const;
  base::Status SetPosition(std::int64_t ns);
  double Volume();
  void SetVolume(double v);
  void SetBufferSize(std::int64_t ns);
  void SetReusable(bool reusable);
  base::Status Close();

  std::optional<base::Error> Err() const;
  void updatePosition();
  void onContextSuspended();
  void onContextResumed();
  void finalize();
  bool retainRegistration() const { return retainRegistration_.load(); }
  const void* srcIdent() const { return srcIdent_; }

 private:
  base::Status ensurePlayer();
  std::shared_ptr<driverPlayer> published() const { return std::atomic_load(&errorSource_); }

  Context* context_;
  std::unique_ptr<audioout::mux::Stream> convert_;  // the conversion reader, when there is one
  std::shared_ptr<driverPlayer> player_;
  std::shared_ptr<driverPlayer> errorSource_;
  audioout::mux::Stream* src_;
  bool seekable_;
  const void* srcIdent_;
  std::unique_ptr<timeStream> stream_;
  std::int64_t initBufferSize_ = 0;
  static constexpr std::int64_t bytesPerSample = 8;
  bool reusable_ = false;
  bool reusableRegistered_ = false;
  std::atomic<bool> retainRegistration_{false};
  std::atomic<std::int64_t> adjustedPosition_{0};
  std::int64_t lastSamples_ = -1;
  stopwatch stopwatch_;
  bool closed_ = false;
  mutable std::mutex m_;
};

// The handle: releasing it lets a playing sound finish and closes a paused one.
class Player {
 public:
  explicit Player(std::shared_ptr<playerImpl> p) : p_(std::move(p)) {}
  ~Player() { p_->finalize(); }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void Play() { p_->Play(p_); }
  void Pause() { p_->Pause(); }
  bool IsPlaying() const { return p_->IsPlaying(); }
  // Nanoseconds into the stream.
  std::int64_t Position() const { return p_->Position(); }
  base::Status SetPosition(std::int64_t ns) { return p_->SetPosition(ns); }
  base::Status Rewind() { return p_->SetPosition(0); }
  double Volume() { return p_->Volume(); }
  void SetVolume(double v) { p_->SetVolume(v); }
  void SetBufferSize(std::int64_t ns) { p_->SetBufferSize(ns); }
  void SetReusable(bool reusable) { p_->SetReusable(reusable); }
  base::Status Close() { return p_->Close(); }

 private:
  std::shared_ptr<playerImpl> p_;
};

}  // namespace engine::audio
