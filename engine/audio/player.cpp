#include "engine/audio/player.h"

#include "base/fatal.h"

namespace engine::audio {

using Clock = std::chrono::steady_clock;

// -------------------------------------------------------------- stopwatch

void stopwatch::start() {
  std::lock_guard lock(m_);
  if (running_) return;
  running_ = true;
  lastStarted_ = Clock::now();
}

void stopwatch::stop() {
  std::lock_guard lock(m_);
  if (!running_) return;
  duration_ += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - lastStarted_).count();
  running_ = false;
}

std::int64_t stopwatch::current() {
  std::lock_guard lock(m_);
  std::int64_t d = duration_;
  if (running_) d += std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - lastStarted_).count();
  return d;
}

void stopwatch::reset() {
  std::lock_guard lock(m_);
  duration_ = 0;
  lastStarted_ = {};
  running_ = false;
}

// ------------------------------------------------------------- timeStream

base::Status timeStream::init() {
  if (!seekable_) return {};
  base::Result<std::int64_t> at = r_->Seek(0, audioout::mux::kSeekCurrent);
  if (at) {
    pos_.store(*at);
    return {};
  }
  if (at.error().Is(audioout::mux::kUnsupportedSeek)) return {};
  return std::unexpected(at.error());
}

audioout::mux::ReadResult timeStream::Read(std::span<std::uint8_t> p) {
  std::lock_guard lock(m_);
  audioout::mux::ReadResult r = r_->Read(p);
  pos_.fetch_add(std::int64_t(r.n), std::memory_order_acq_rel);
  return r;
}

base::Result<std::int64_t> timeStream::Seek(std::int64_t offset, int whence) {
  std::lock_guard lock(m_);
  if (!seekable_) base::Fatal("audio: the source must be seekable to seek a player");
  base::Result<std::int64_t> r = r_->Seek(offset, whence);
  if (r) pos_.store(*r, std::memory_order_release);
  return r;
}

// ------------------------------------------------------------- playerImpl

playerImpl::playerImpl(Context* context, std::unique_ptr<audioout::mux::Stream> convert, audioout::mux::Stream* src,
                       bool seekable, const void* srcIdent)
    : context_(context), convert_(std::move(convert)), src_(src), seekable_(seekable), srcIdent_(srcIdent) {}

playerImpl::~playerImpl() {
  // The mixer may still read the stream: close the driver player first.
  if (player_) player_->Close();
}

base::Status playerImpl::ensurePlayer() {
  auto ready = context_->factory().initContextIfNeeded();
  if (!ready) return std::unexpected(ready.error());
  if (*ready) context_->startReadyWaiter(*ready);
  if (!stream_) {
    auto s = std::make_unique<timeStream>(src_, seekable_);
    if (base::Status st = s->init(); !st) return st;
    stream_ = std::move(s);
  }
  if (player_) return {};
  std::unique_ptr<driverPlayer> p = context_->factory().newDriverPlayer(stream_.get());
  if (!p) return base::Fail("audio: the output driver is closed");
  player_ = std::move(p);
  if (initBufferSize_ != 0) {
    player_->SetBufferSize(initBufferSize_);
    initBufferSize_ = 0;
  }
  player_->SetReusable(reusable_);
  std::atomic_store(&errorSource_, player_);
  return {};
}

void playerImpl::Play(const std::shared_ptr<playerImpl>& self) {
  std::lock_guard lock(m_);
  if (closed_) {
    context_->setError(base::Error("audio: Play for a closed player"));
    return;
  }
  if (base::Status s = ensurePlayer(); !s) {
    context_->setError(s.error());
    return;
  }
  if (player_->IsPlaying()) return;
  player_->Play();
  if (!(reusable_ && reusableRegistered_)) {
    context_->addPlayingPlayer(self);
    if (reusable_) reusableRegistered_ = true;
  }
  stopwatch_.start();
}

void playerImpl::Pause() {
  std::lock_guard lock(m_);
  if (closed_) {
    context_->setError(base::Error("audio: Pause for a closed player"));
    return;
  }
  if (!player_ || !player_->IsPlaying()) return;
  player_->Pause();
  if (!reusable_) context_->removePlayingPlayer(this);
  stopwatch_.stop();
}

void playerImpl::SetReusable(bool reusable) {
  std::lock_guard lock(m_);
  reusable_ = reusable;
  retainRegistration_.store(reusable && !closed_);
  if (player_) player_->SetReusable(reusable);
}

base::Status playerImpl::Close() {
  bool unregister;
  {
    std::lock_guard lock(m_);
    if (closed_) return base::Fail("audio: player is already closed");
    closed_ = true;
    std::atomic_store(&errorSource_, std::shared_ptr<driverPlayer>());
    retainRegistration_.store(false);
    unregister = reusableRegistered_;
    reusableRegistered_ = false;
    if (player_) {
      player_->Pause();
      player_->Close();
      player_.reset();
      stopwatch_.stop();
    }
  }
  if (unregister && !context_->closing()) context_->removePlayingPlayer(this);
  return {};
}

void playerImpl::finalize() {
  if (auto p = published(); p && p->IsPlaying()) return;
  (void)Close();
}

double playerImpl::Volume() {
  std::lock_guard lock(m_);
  if (base::Status s = ensurePlayer(); !s) {
    context_->setError(s.error());
    return 0;
  }
  return player_->Volume();
}

void playerImpl::SetVolume(double v) {
  std::lock_guard lock(m_);
  if (base::Status s = ensurePlayer(); !s) {
    context_->setError(s.error());
    return;
  }
  player_->SetVolume(v);
}

void playerImpl::SetBufferSize(std::int64_t ns) {
  std::lock_guard lock(m_);
  if (closed_) {
    context_->setError(base::Error("audio: SetBufferSize for a closed player"));
    return;
  }
  std::int64_t bytes = ns * bytesPerSample * context_->SampleRate() / 1'000'000'000;
  bytes -= bytes % bytesPerSample;
  if (player_) {
    player_->SetBufferSize(bytes);
  } else {
    initBufferSize_ = bytes;
  }
}

bool playerImpl::IsPlaying() const {
  auto p = published();
  return p && p->IsPlaying();
}

std::optional<base::Error> playerImpl::Err() const {
  auto p = published();
  return p ? p->Err() : std::nullopt;
}

std::int64_t playerImpl::Position() const {
  if (!published()) return 0;
  return adjustedPosition_.load(std::memory_order_acquire);
}

void playerImpl::updatePosition() {
  std::lock_guard lock(m_);
  if (!player_ || !context_->IsReady()) {
    adjustedPosition_.store(0);
    return;
  }
  const std::int64_t rate = context_->SampleRate();
  std::int64_t samples = (stream_->pos() - player_->BufferedSize()) / bytesPerSample;
  std::int64_t extra = 0;
  if (lastSamples_ >= 0 && samples == lastSamples_) {
    extra = stopwatch_.current();
  } else {
    lastSamples_ = samples;
    stopwatch_.reset();
    if (player_->IsPlaying()) stopwatch_.start();
  }
  adjustedPosition_.store(samples * 1'000'000'000 / rate + extra, std::memory_order_release);
}

base::Status playerImpl::SetPosition(std::int64_t ns) {
  std::lock_guard lock(m_);
  if (closed_) return base::Fail("audio: player is already closed");
  if (ns == 0 && !player_) {
    adjustedPosition_.store(0);
    return {};
  }
  if (base::Status s = ensurePlayer(); !s) return s;
  const std::int64_t rate = context_->SampleRate();
  std::int64_t target = ns * bytesPerSample * rate / 1'000'000'000;
  target = target - target % bytesPerSample + stream_->pos() % bytesPerSample;
  base::Result<std::int64_t> r = player_->Seek(target, audioout::mux::kSeekStart);
  if (!r) return std::unexpected(r.error());
  lastSamples_ = -1;
  adjustedPosition_.store(stream_->pos() * 1'000'000'000 / (rate * bytesPerSample));
  stopwatch_.reset();
  if (player_->IsPlaying()) stopwatch_.start();
  return {};
}

void playerImpl::onContextSuspended() {
  std::lock_guard lock(m_);
  if (player_) stopwatch_.stop();
}

void playerImpl::onContextResumed() {
  std::lock_guard lock(m_);
  if (player_ && player_->IsPlaying()) stopwatch_.start();
}

}  // namespace engine::audio
