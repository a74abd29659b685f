// The output mixer: sums every playing player into the float buffers of the
// output driver. A reading thread of its own keeps each playing player's
// read-ahead full, so the driver's mixing never waits for a stream.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

#include "audioout/mux/stream.h"
#include "base/error.h"

namespace audioout::mux {

// Sample formats of the players' byte streams.
inline constexpr int kFormatFloat32LE = 0;
inline constexpr int kFormatUint8 = 1;
inline constexpr int kFormatInt16LE = 2;

// Bytes of one sample in the format; fatal for an unknown code.
int SampleWidth(int format);

class Mux;

class Player {
 public:
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  void Play();
  void Pause();
  // Drops what was read ahead; the stream is not moved.
  void Reset();
  double Volume() const;
  void SetVolume(double v);
  // A player that is rewound and played again many times: its read-ahead is
  // reserved now, so playing it again allocates nothing.
  void SetReusable(bool reusable);
  void SetBufferSize(std::int64_t bytes);
  // Pauses, drops the read-ahead, seeks the stream, and plays again when it
  // was playing.
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence);
  void Close();

  // Published for readers that take no lock.
  bool IsPlaying() const { return playing_.load(std::memory_order_acquire); }
  std::int64_t BufferedSize() const { return buffered_.load(std::memory_order_acquire); }
  // The stream's failure, or nullptr.
  std::shared_ptr<const base::Error> Err() const { return std::atomic_load(&err_); }

 private:
  friend class Mux;
  Player(Mux* mux, Stream* src, std::int64_t bufferSize);

  // Reading thread: tops up the read-ahead; true when it read something.
  bool fill(std::span<std::uint8_t> scratch);
  // Mixing: adds this player's next samples into dst.
  void mixInto(std::span<float> dst);
  bool wantsData() const;
  void ensureCapacity(std::int64_t bytes);
  void fail(base::Error e);

  Mux* mux_;
  Stream* src_;
  mutable std::mutex m_;  // the read-ahead and the flags below
  std::mutex io_;         // one read or seek of the stream at a time
  std::vector<std::uint8_t> ring_;
  std::int64_t head_ = 0;  // next byte to mix
  std::int64_t size_ = 0;  // bytes read ahead
  std::int64_t bufferSize_;
  std::uint64_t generation_ = 0;  // bumped when the read-ahead is dropped
  bool eof_ = false;
  bool closed_ = false;
  bool reusable_ = false;
  std::atomic<double> volume_{1.0};
  std::atomic<bool> playing_{false};
  std::atomic<std::int64_t> buffered_{0};
  std::shared_ptr<const base::Error> err_;
};

class Mux {
 public:
  Mux(int sampleRate, int channelCount, int format);
  ~Mux();
  Mux(const Mux&) = delete;
  Mux& operator=(const Mux&) = delete;

  // A silent player on the stream; the mixer reads it once it plays.
  std::shared_ptr<Player> NewPlayer(Stream* src);
  // Fills dst with the sum of the playing players' samples × their volumes,
  // clamped to ±1; silence where nothing plays.
  void ReadFloat32s(std::span<float> dst);

  int SampleRate() const { return sampleRate_; }
  int ChannelCount() const { return channelCount_; }
  int Format() const { return format_; }
  // Read-ahead of a new player: a quarter of a second.
  std::int64_t DefaultBufferSize() const;

 private:
  friend class Player;
  void wake();
  void readLoop();
  void remove(Player* p);

  int sampleRate_, channelCount_, format_;
  std::mutex m_;  // players_
  std::vector<std::weak_ptr<Player>> players_;
  std::vector<std::shared_ptr<Player>> snapshot_;  // the mixing's, under m_
  std::mutex wakeM_;
  std::condition_variable wakeCv_;
  bool wakeRequested_ = false;
  bool stopping_ = false;
  std::thread reader_;
};

}  // namespace audioout::mux
