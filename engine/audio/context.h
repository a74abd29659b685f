// The engine's audio context: one per process, through which every music,
// effect and rewind player is made. It opens the output driver on first need,
// keeps the registry of playing players, refreshes their positions every
// 10 ms on a thread of its own, carries audio errors to the engine's next
// update, and stops the players' clocks while the engine suspends audio.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audioout/context.h"
#include "audioout/mux/stream.h"
#include "base/error.h"

namespace engine::audio {

class Player;
class playerImpl;

// The driver's player as the engine's players use it.
class driverPlayer {
 public:
  virtual ~driverPlayer() = default;
  virtual std::int64_t BufferedSize() const = 0;
  virtual void Close() = 0;
  virtual std::optional<base::Error> Err() const = 0;
  virtual bool IsPlaying() const = 0;
  virtual void Pause() = 0;
  virtual void Play() = 0;
  virtual base::Result<std::int64_t> Seek(std::int64_t offset, int whence) = 0;
  virtual void SetBufferSize(std::int64_t bytes) = 0;
  virtual void SetReusable(bool reusable) = 0;
  virtual void SetVolume(double v) = 0;
  virtual double Volume() const = 0;
};

// The opened driver context.
class driverContext {
 public:
  virtual ~driverContext() = default;
  virtual std::optional<base::Error> Err() const = 0;
  virtual std::unique_ptr<driverPlayer> NewPlayer(audioout::mux::Stream* r) = 0;
  virtual base::Status Resume() = 0;
  virtual base::Status Suspend() = 0;
};

// Owns the driver context once it is open.
class playerFactory {
 public:
  playerFactory(int sampleRate, std::string deviceID, audioout::Platform* platform)
      : sampleRate(sampleRate), deviceID(std::move(deviceID)), platform_(platform) {}
  // Opens the driver once; the ready signal goes to the first caller only.
  base::Result<std::shared_ptr<audioout::Signal>> initContextIfNeeded();
  base::Status suspend();
  base::Status resume();
  std::optional<base::Error> error();
  void close();
  std::unique_ptr<driverPlayer> newDriverPlayer(audioout::mux::Stream* r);

  const int sampleRate;
  const std::string deviceID;

 private:
  std::mutex m_;
  std::unique_ptr<driverContext> context_;
  audioout::Platform* platform_;
};

class Context : public std::enable_shared_from_this<Context> {
 public:
  // Makes the context of the process (closing one made before) and hooks it
  // into the engine's run loop. The output opens at the first update; a null
  // platform means the system's output.
  static std::shared_ptr<Context> NewContextWithDevice(int sampleRate, std::string deviceID,
                                                       audioout::Platform* platform = nullptr);
  ~Context();

  int SampleRate() const { return sampleRate_; }
  bool IsReady() const { return ready_.load(); }
  // The identifier given at creation: reported, not used to route.
  const std::string& DeviceID() const { return factory_->deviceID; }

  // Players over a signed 16-bit stereo stream, or a 32-bit float one. The
  // stream must outlive the player; making a player opens nothing.
  std::unique_ptr<Player> NewPlayer(audioout::mux::Stream* src);
  std::unique_ptr<Player> NewPlayerF32(audioout::mux::Stream* src);

  // What the next engine update reports: "audio: audio error: ..." around the
  // context's error or the driver's.
  std::optional<base::Error> error();

  // ---- used by the players and the hooks
  void setError(base::Error e);
  void addPlayingPlayer(const std::shared_ptr<playerImpl>& p);
  void removePlayingPlayer(const playerImpl* p);
  void startReadyWaiter(std::shared_ptr<audioout::Signal> ready);
  playerFactory& factory() { return *factory_; }
  bool closing() const { return closing_.load(); }
  base::Status updatePlayers();
  base::Status onSuspend();
  base::Status onResume();

 private:
  Context(int sampleRate, std::string deviceID, audioout::Platform* platform);
  std::unique_ptr<Player> newPlayer(audioout::mux::Stream* src, bool convert);
  void clearUpdatePlayerBuffers();
  void close();
  void updateLoop();
  base::Status suspendHook();
  base::Status resumeHook();
  base::Status beforeUpdateHook();

  std::unique_ptr<playerFactory> factory_;
  int sampleRate_;
  std::optional<base::Error> err_;
  std::atomic<bool> ready_{false};
  std::vector<std::shared_ptr<playerImpl>> playingPlayers_;
  std::vector<std::shared_ptr<playerImpl>> updateBuf_;
  std::vector<playerImpl*> removeBuf_;
  std::vector<const void*> addCheckSrcs_;
  std::atomic<bool> closing_{false};
  std::mutex m_;

  // One token while audio is suspended.
  std::mutex semM_;
  std::condition_variable semCv_;
  bool token_ = false;

  std::mutex stopM_;
  std::condition_variable stopCv_;
  bool stopUpdates_ = false;
  std::thread updater_;
};

}  // namespace engine::audio
