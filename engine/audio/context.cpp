#include "engine/audio/context.h"

#include <algorithm>
#include <chrono>

#include "engine/audio/convert.h"
#include "engine/audio/player.h"
#include "engine/internal/ui/hooks.h"

namespace engine::audio {
namespace {

constexpr std::string_view kSameSource = "audio: the same source must not be used by multiple Player objects";

class outPlayer final : public driverPlayer {
 public:
  explicit outPlayer(std::unique_ptr<audioout::Player> p) : p_(std::move(p)) {}
  std::int64_t BufferedSize() const override { return p_->BufferedSize(); }
  void Close() override { (void)p_->Close(); }
  std::optional<base::Error> Err() const override { return p_->Err(); }
  bool IsPlaying() const override { return p_->IsPlaying(); }
  void Pause() override { p_->Pause(); }
  void Play() override { p_->Play(); }
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override { return p_->Seek(offset, whence); }
  void SetBufferSize(std::int64_t bytes) override { p_->SetBufferSize(bytes); }
  void SetReusable(bool r) override { p_->SetReusable(r); }
  void SetVolume(double v) override { p_->SetVolume(v); }
  double Volume() const override { return p_->Volume(); }

 private:
  std::unique_ptr<audioout::Player> p_;
};

class contextProxy final : public driverContext {
 public:
  contextProxy(audioout::Context c, std::string deviceID) : c_(c), deviceID_(std::move(deviceID)) {}
  std::optional<base::Error> Err() const override { return c_.Err(); }
  std::unique_ptr<driverPlayer> NewPlayer(audioout::mux::Stream* r) override {
    return std::make_unique<outPlayer>(c_.NewPlayer(r));
  }
  base::Status Resume() override { return c_.Resume(); }
  base::Status Suspend() override { return c_.Suspend(); }
  const std::string& DeviceID() const { return deviceID_; }

 private:
  audioout::Context c_;
  std::string deviceID_;
};

std::mutex creationMu;
std::shared_ptr<Context> current;

}  // namespace

// ---------------------------------------------------------- playerFactory

base::Result<std::shared_ptr<audioout::Signal>> playerFactory::initContextIfNeeded() {
  std::lock_guard lock(m_);
  if (context_) return nullptr;
  auto r = audioout::NewContext(
      {.SampleRate = sampleRate, .ChannelCount = 2, .Format = 0, .BufferSize = 0, .platform = platform_});
  if (!r) return std::unexpected(r.error());
  context_ = std::make_unique<contextProxy>(r->ctx, deviceID);
  return r->ready;
}

base::Status playerFactory::suspend() {
  std::lock_guard lock(m_);
  return context_ ? context_->Suspend() : base::Status{};
}

base::Status playerFactory::resume() {
  std::lock_guard lock(m_);
  return context_ ? context_->Resume() : base::Status{};
}

std::optional<base::Error> playerFactory::error() {
  std::lock_guard lock(m_);
  return context_ ? context_->Err() : std::nullopt;
}

void playerFactory::close() {
  std::lock_guard lock(m_);
  context_.reset();
}

std::unique_ptr<driverPlayer> playerFactory::newDriverPlayer(audioout::mux::Stream* r) {
  std::lock_guard lock(m_);
  return context_ ? context_->NewPlayer(r) : nullptr;
}

// ---------------------------------------------------------------- Context

Context::Context(int sampleRate, std::string deviceID, audioout::Platform* platform)
    : factory_(std::make_unique<playerFactory>(sampleRate, std::move(deviceID), platform)), sampleRate_(sampleRate) {
  updateBuf_.reserve(16);
  removeBuf_.reserve(16);
  playingPlayers_.reserve(16);
  addCheckSrcs_.reserve(16);
}

Context::~Context() {
  {
    std::lock_guard lock(stopM_);
    stopUpdates_ = true;
  }
  stopCv_.notify_all();
  if (updater_.joinable()) updater_.join();
}

std::shared_ptr<Context> Context::NewContextWithDevice(int sampleRate, std::string deviceID,
                                                       audioout::Platform* platform) {
  std::lock_guard lock(creationMu);
  if (current) {
    current->close();
    current.reset();
  }
  std::shared_ptr<Context> c(new Context(sampleRate, std::move(deviceID), platform));
  current = c;
  // The hooks keep the context alive: the run loop may call them to the end.
  ui::OnSuspendAudio([c] { return c->suspendHook(); });
  ui::OnResumeAudio([c] { return c->resumeHook(); });
  ui::AppendHookOnBeforeUpdate([c] { return c->beforeUpdateHook(); });
  c->updater_ = std::thread([raw = c.get()] { raw->updateLoop(); });
  return c;
}

std::unique_ptr<Player> Context::NewPlayer(audioout::mux::Stream* src) { return newPlayer(src, true); }
std::unique_ptr<Player> Context::NewPlayerF32(audioout::mux::Stream* src) { return newPlayer(src, false); }

std::unique_ptr<Player> Context::newPlayer(audioout::mux::Stream* src, bool convert) {
  bool seekable = src->CanSeek();
  std::unique_ptr<audioout::mux::Stream> wrapper;
  if (convert) wrapper = std::make_unique<Int16ToFloat32Reader>(src);
  audioout::mux::Stream* read = convert ? wrapper.get() : src;
  return std::make_unique<Player>(std::make_shared<playerImpl>(this, std::move(wrapper), read, seekable, src));
}

void Context::setError(base::Error e) {
  std::lock_guard lock(m_);
  err_ = std::move(e);
}

std::optional<base::Error> Context::error() {
  {
    std::lock_guard lock(m_);
    if (err_) return base::Wrap(*err_, "audio: audio error");
  }
  if (auto e = factory_->error()) return base::Wrap(*e, "audio: audio error");
  return std::nullopt;
}

void Context::addPlayingPlayer(const std::shared_ptr<playerImpl>& p) {
  std::lock_guard lock(m_);
  if (std::find(playingPlayers_.begin(), playingPlayers_.end(), p) == playingPlayers_.end()) {
    playingPlayers_.push_back(p);
  }
  if (!p->srcIdent()) return;
  addCheckSrcs_.clear();
  if (addCheckSrcs_.capacity() < playingPlayers_.size()) addCheckSrcs_.reserve(playingPlayers_.size() * 2);
  for (const auto& q : playingPlayers_) {
    const void* ident = q->srcIdent();
    if (!ident) continue;
    if (std::find(addCheckSrcs_.begin(), addCheckSrcs_.end(), ident) != addCheckSrcs_.end()) {
      err_ = base::Error(std::string(kSameSource));
      return;
    }
    addCheckSrcs_.push_back(ident);
  }
}

void Context::removePlayingPlayer(const playerImpl* p) {
  std::lock_guard lock(m_);
  std::erase_if(playingPlayers_, [p](const std::shared_ptr<playerImpl>& q) { return q.get() == p; });
}

void Context::startReadyWaiter(std::shared_ptr<audioout::Signal> ready) {
  std::weak_ptr<Context> self = weak_from_this();
  std::thread([self, ready] {
    ready->Wait();
    if (auto c = self.lock()) c->ready_.store(true);
  }).detach();
}

void Context::clearUpdatePlayerBuffers() {
  std::lock_guard lock(m_);
  updateBuf_.clear();
  removeBuf_.clear();
}

base::Status Context::updatePlayers() {
  {
    std::lock_guard lock(m_);
    updateBuf_.clear();
    // Only this thread touches the two lists, so they grow here, rarely.
    if (playingPlayers_.size() > updateBuf_.capacity()) {
      updateBuf_.reserve(playingPlayers_.size() * 2);
      removeBuf_.reserve(playingPlayers_.size() * 2);
    }
    updateBuf_.insert(updateBuf_.end(), playingPlayers_.begin(), playingPlayers_.end());
  }
  removeBuf_.clear();
  for (const auto& p : updateBuf_) {
    if (auto e = p->Err()) {
      clearUpdatePlayerBuffers();
      return std::unexpected(std::move(*e));
    }
    p->updatePosition();
    if (!p->IsPlaying() && !p->retainRegistration()) removeBuf_.push_back(p.get());
  }
  if (!removeBuf_.empty()) {
    std::lock_guard lock(m_);
    for (playerImpl* p : removeBuf_) {
      std::erase_if(playingPlayers_, [p](const std::shared_ptr<playerImpl>& q) { return q.get() == p; });
    }
  }
  clearUpdatePlayerBuffers();
  return {};
}

void Context::updateLoop() {
  for (;;) {
    if (base::Status s = updatePlayers(); !s) {
      setError(s.error());
      return;
    }
    std::unique_lock lock(stopM_);
    if (stopCv_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopUpdates_; })) return;
  }
}

base::Status Context::onSuspend() {
  std::vector<std::shared_ptr<playerImpl>> players;
  {
    std::lock_guard lock(m_);
    players = playingPlayers_;
  }
  for (const auto& p : players) {
    if (auto e = p->Err()) return std::unexpected(std::move(*e));
    p->onContextSuspended();
  }
  return {};
}

base::Status Context::onResume() {
  std::vector<std::shared_ptr<playerImpl>> players;
  {
    std::lock_guard lock(m_);
    players = playingPlayers_;
  }
  for (const auto& p : players) {
    if (auto e = p->Err()) return std::unexpected(std::move(*e));
    p->onContextResumed();
  }
  return {};
}

base::Status Context::suspendHook() {
  {
    std::unique_lock lock(semM_);
    semCv_.wait(lock, [this] { return !token_; });
    token_ = true;
  }
  semCv_.notify_all();
  if (base::Status s = factory_->suspend(); !s) return s;
  return onSuspend();
}

base::Status Context::resumeHook() {
  {
    std::unique_lock lock(semM_);
    semCv_.wait(lock, [this] { return token_; });
    token_ = false;
  }
  semCv_.notify_all();
  if (base::Status s = factory_->resume(); !s) return s;
  return onResume();
}

base::Status Context::beforeUpdateHook() {
  {
    std::lock_guard lock(creationMu);
    if (current) {
      if (auto e = current->error()) return std::unexpected(std::move(*e));
    }
  }
  auto ready = factory_->initContextIfNeeded();
  if (!ready) return std::unexpected(ready.error());
  if (*ready) startReadyWaiter(*ready);
  return {};
}

void Context::close() {
  closing_.store(true);
  std::vector<std::shared_ptr<playerImpl>> players;
  {
    std::lock_guard lock(m_);
    players.swap(playingPlayers_);
  }
  for (const auto& p : players) (void)p->Close();
  factory_->close();
}

}  // namespace engine::audio
