#include "audioout/mux/mux.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include "base/fatal.h"

namespace audioout::mux {
namespace {

// The reading thread's scratch: one read of a stream at most this long.
constexpr std::size_t kScratchBytes = 16384;

float sampleAt(const std::uint8_t* b, int format) {
  switch (format) {
    case kFormatFloat32LE: {
      std::uint32_t bits =
          std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
      return std::bit_cast<float>(bits);
    }
    case kFormatUint8:
      return (float(b[0]) - 128.0f) / 128.0f;
    default:
      return float(std::int16_t(std::uint16_t(b[0]) | std::uint16_t(b[1]) << 8)) / 32768.0f;
  }
}

}  // namespace

int SampleWidth(int format) {
  switch (format) {
    case kFormatFloat32LE:
      return 4;
    case kFormatUint8:
      return 1;
    case kFormatInt16LE:
      return 2;
  }
  base::Fatal(fmt::format("mux: unknown sample format {}", format));
}

// ---------------------------------------------------------------- Player

Player::Player(Mux* mux, Stream* src, std::int64_t bufferSize) : mux_(mux), src_(src), bufferSize_(bufferSize) {}

Player::~Player() = default;

void Player::Play() {
  {
    std::lock_guard lock(m_);
    if (closed_ || playing_.load()) return;
    if (eof_ && size_ == 0) return;  // at the end: a seek or reset comes first
    playing_.store(true, std::memory_order_release);
  }
  mux_->wake();
}

void Player::Pause() {
  std::lock_guard lock(m_);
  playing_.store(false, std::memory_order_release);
}

void Player::Reset() {
  std::lock_guard io(io_);
  std::lock_guard lock(m_);
  playing_.store(false, std::memory_order_release);
  head_ = size_ = 0;
  eof_ = false;
  ++generation_;
  buffered_.store(0, std::memory_order_release);
}

double Player::Volume() const { return volume_.load(std::memory_order_relaxed); }
void Player::SetVolume(double v) { volume_.store(v, std::memory_order_relaxed); }

void Player::SetReusable(bool reusable) {
  std::lock_guard lock(m_);
  reusable_ = reusable;
  if (reusable_) ensureCapacity(bufferSize_);
}

void Player::SetBufferSize(std::int64_t bytes) {
  std::lock_guard io(io_);
  std::lock_guard lock(m_);
  int frame = SampleWidth(mux_->format_) * mux_->channelCount_;
  bufferSize_ = std::max<std::int64_t>(bytes - bytes % frame, frame);
  // What was read ahead stays readable: keep it in order in the new ring.
  if (!ring_.empty() || reusable_) {
    std::vector<std::uint8_t> next(bufferSize_);
    std::int64_t keep = std::min(size_, bufferSize_);
    for (std::int64_t i = 0; i < keep; ++i) next[i] = ring_[(head_ + i) % std::int64_t(ring_.size())];
    ring_ = std::move(next);
    head_ = 0;
    size_ = keep;
    buffered_.store(size_, std::memory_order_release);
  }
}

base::Result<std::int64_t> Player::Seek(std::int64_t offset, int whence) {
  std::lock_guard io(io_);
  bool wasPlaying;
  {
    std::lock_guard lock(m_);
    wasPlaying = playing_.load();
    playing_.store(false, std::memory_order_release);
    head_ = size_ = 0;
    eof_ = false;
    ++generation_;
    buffered_.store(0, std::memory_order_release);
  }
  base::Result<std::int64_t> r = src_->Seek(offset, whence);
  if (r && wasPlaying) {
    {
      std::lock_guard lock(m_);
      if (!closed_) playing_.store(true, std::memory_order_release);
    }
    mux_->wake();
  }
  return r;
}

void Player::Close() {
  {
    std::lock_guard io(io_);
    std::lock_guard lock(m_);
    if (closed_) return;
    closed_ = true;
    playing_.store(false, std::memory_order_release);
  }
  mux_->remove(this);
}

void Player::ensureCapacity(std::int64_t bytes) {
  if (std::int64_t(ring_.size()) < bytes) {
    ring_.assign(bytes, 0);
    head_ = size_ = 0;
  }
}

void Player::fail(base::Error e) {
  std::atomic_store(&err_, std::shared_ptr<const base::Error>(std::make_shared<base::Error>(std::move(e))));
  playing_.store(false, std::memory_order_release);
}

bool Player::wantsData() const {
  std::lock_guard lock(m_);
  return playing_.load() && !eof_ && !closed_ && size_ < bufferSize_;
}

bool Player::fill(std::span<std::uint8_t> scratch) {
  std::lock_guard io(io_);
  std::int64_t room;
  std::uint64_t generation;
  {
    std::lock_guard lock(m_);
    if (!playing_.load() || eof_ || closed_) return false;
    ensureCapacity(bufferSize_);
    room = bufferSize_ - size_;
    generation = generation_;
  }
  if (room <= 0) return false;
  auto want = std::min<std::size_t>(std::size_t(room), scratch.size());
  ReadResult r = src_->Read(scratch.first(want));
  std::lock_guard lock(m_);
  if (generation != generation_ || closed_) return false;
  auto cap = std::int64_t(ring_.size());
  for (std::size_t i = 0; i < r.n; ++i) ring_[(head_ + size_ + std::int64_t(i)) % cap] = scratch[i];
  size_ += std::int64_t(r.n);
  buffered_.store(size_, std::memory_order_release);
  if (r.err) {
    fail(std::move(*r.err));
    return false;
  }
  if (r.eof) {
    eof_ = true;
    if (size_ < SampleWidth(mux_->format_)) playing_.store(false, std::memory_order_release);
  }
  return r.n > 0;
}

void Player::mixInto(std::span<float> dst) {
  std::lock_guard lock(m_);
  if (!playing_.load()) return;
  const int width = SampleWidth(mux_->format_);
  const auto cap = std::int64_t(ring_.size());
  const auto vol = float(volume_.load(std::memory_order_relaxed));
  std::int64_t n = std::min<std::int64_t>(size_ / width, std::int64_t(dst.size()));
  std::uint8_t tmp[4];
  for (std::int64_t i = 0; i < n; ++i) {
    for (int b = 0; b < width; ++b) tmp[b] = ring_[(head_ + b) % cap];
    dst[i] += vol * sampleAt(tmp, mux_->format_);
    head_ = (head_ + width) % cap;
  }
  size_ -= n * width;
  buffered_.store(size_, std::memory_order_release);
  // A stream that has ended stops its player once everything read is heard.
  if (eof_ && size_ < width) playing_.store(false, std::memory_order_release);
}

// ------------------------------------------------------------------- Mux

Mux::Mux(int sampleRate, int channelCount, int format)
    : sampleRate_(sampleRate), channelCount_(channelCount), format_(format) {
  SampleWidth(format);
  reader_ = std::thread([this] { readLoop(); });
}

Mux::~Mux() {
  {
    std::lock_guard lock(wakeM_);
    stopping_ = true;
  }
  wakeCv_.notify_all();
  reader_.join();
}

std::int64_t Mux::DefaultBufferSize() const {
  std::int64_t frame = std::int64_t(SampleWidth(format_)) * channelCount_;
  return std::int64_t(sampleRate_) / 4 * frame;
}

std::shared_ptr<Player> Mux::NewPlayer(Stream* src) {
  std::shared_ptr<Player> p(new Player(this, src, DefaultBufferSize()));
  std::lock_guard lock(m_);
  std::erase_if(players_, [](const std::weak_ptr<Player>& w) { return w.expired(); });
  players_.push_back(p);
  snapshot_.reserve(players_.size());
  return p;
}

void Mux::remove(Player* p) {
  std::lock_guard lock(m_);
  std::erase_if(players_, [p](const std::weak_ptr<Player>& w) {
    auto s = w.lock();
    return !s || s.get() == p;
  });
}

void Mux::wake() {
  {
    std::lock_guard lock(wakeM_);
    wakeRequested_ = true;
  }
  wakeCv_.notify_one();
}

void Mux::ReadFloat32s(std::span<float> dst) {
  std::fill(dst.begin(), dst.end(), 0.0f);
  {
    std::lock_guard lock(m_);
    snapshot_.clear();
    for (auto& w : players_) {
      if (auto p = w.lock()) snapshot_.push_back(std::move(p));
    }
    for (auto& p : snapshot_) p->mixInto(dst);
    snapshot_.clear();
  }
  for (float& s : dst) s = std::clamp(s, -1.0f, 1.0f);
  wake();
}

void Mux::readLoop() {
  std::vector<std::uint8_t> scratch(kScratchBytes);
  // Only this thread touches its snapshot; it grows here when players come.
  std::vector<std::shared_ptr<Player>> readSnapshot;
  for (;;) {
    {
      std::unique_lock lock(wakeM_);
      wakeCv_.wait_for(lock, std::chrono::milliseconds(5), [this] { return wakeRequested_ || stopping_; });
      if (stopping_) return;
      wakeRequested_ = false;
    }
    for (bool again = true; again;) {
      again = false;
      {
        std::lock_guard lock(m_);
        readSnapshot.clear();
        if (readSnapshot.capacity() < players_.size()) readSnapshot.reserve(players_.size() * 2);
        for (auto& w : players_) {
          if (auto p = w.lock()) readSnapshot.push_back(std::move(p));
        }
      }
      // Streams are read without the mixer's lock: a slow decoder delays
      // only its own player.
      for (auto& p : readSnapshot) {
        if (p->wantsData() && p->fill(scratch)) again = true;
      }
      readSnapshot.clear();
    }
  }
}

}  // namespace audioout::mux
