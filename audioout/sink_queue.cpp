#include "audioout/sink_queue.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "base/log.h"

namespace audioout {
namespace {

class NullSink final : public Sink {
 public:
  NullSink(Puller* puller, const StreamFormat& format, std::uint32_t framesPerPull)
      : puller_(puller),
        scratch_(std::size_t(framesPerPull) * format.channelsPerFrame),
        period_(std::chrono::nanoseconds(std::int64_t(framesPerPull) * 1'000'000'000 /
                                         std::max<std::int64_t>(1, std::int64_t(format.sampleRate)))),
        thread_([this] { run(); }) {}

  ~NullSink() override {
    {
      std::lock_guard lock(m_);
      closing_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }

  void Start() override {
    {
      std::lock_guard lock(m_);
      if (running_) return;
      running_ = true;
      deadline_ = std::chrono::steady_clock::now() + period_;
    }
    cv_.notify_all();
  }
  void Pause() override {
    std::lock_guard lock(m_);
    running_ = false;
  }
  std::string Lost() override { return {}; }

 private:
  void run() {
    std::unique_lock lock(m_);
    for (;;) {
      if (closing_) return;
      if (!running_) {
        cv_.wait(lock);
        continue;
      }
      if (cv_.wait_until(lock, deadline_, [this] { return closing_ || !running_; })) continue;
      deadline_ += period_;
      lock.unlock();
      puller_->Pull(scratch_);
      lock.lock();
    }
  }

  Puller* puller_;
  std::vector<float> scratch_;
  std::chrono::nanoseconds period_;
  std::mutex m_;
  std::condition_variable cv_;
  bool running_ = false;
  bool closing_ = false;
  std::chrono::steady_clock::time_point deadline_;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<Sink> NewNullSink(Puller* puller, const StreamFormat& format, std::uint32_t framesPerPull) {
  return std::make_unique<NullSink>(puller, format, framesPerPull);
}

SinkQueue::SinkQueue(const StreamFormat& format, RenderCallback callback, std::unique_ptr<Sink> sink)
    : format_(format), callback_(callback), sink_(std::move(sink)) {
  onNull_ = sink_ == nullptr;
  callbackThread_ = std::thread([this] { callbackLoop(); });
}

SinkQueue::~SinkQueue() {
  Dispose();
  callbackThread_.join();
}

void SinkQueue::SetSink(std::unique_ptr<Sink> sink) {
  std::lock_guard lock(sinkM_);
  sink_ = std::move(sink);
  onNull_ = false;
}

bool SinkQueue::OnNullSink() {
  std::lock_guard lock(sinkM_);
  return onNull_;
}

Status SinkQueue::AllocateBuffer(std::uint32_t bytes, QueueBuffer** out) {
  if (buffers_.size() >= kMaxBuffers) return 1;
  auto b = std::make_unique<QueueBuffer>();
  b->data = std::make_unique<float[]>(bytes / 4);
  b->capacityBytes = bytes;
  *out = b.get();
  buffers_.push_back(std::move(b));
  return 0;
}

Status SinkQueue::EnqueueBuffer(QueueBuffer* buffer) {
  std::lock_guard lock(m_);
  if (disposed_ || fifoSize_ == kMaxBuffers) return 1;
  fifo_[(fifoHead_ + fifoSize_) % kMaxBuffers] = buffer;
  ++fifoSize_;
  return 0;
}

Status SinkQueue::Start() {
  std::lock_guard lock(sinkM_);
  if (!sink_) {
    auto frames = buffers_.empty() ? 1536u : buffers_.front()->capacityBytes / std::uint32_t(format_.bytesPerFrame());
    sink_ = NewNullSink(this, format_, frames);
  }
  started_ = true;
  sink_->Start();
  return 0;
}

Status SinkQueue::Pause() {
  std::lock_guard lock(sinkM_);
  started_ = false;
  if (sink_) sink_->Pause();
  return 0;
}

void SinkQueue::Dispose() {
  {
    std::lock_guard lock(sinkM_);
    if (sink_) sink_->Pause();
    sink_.reset();
    started_ = false;
  }
  {
    std::lock_guard lock(m_);
    disposed_ = true;
    fifoSize_ = 0;
    playedSize_ = 0;
  }
  cv_.notify_all();
}

void SinkQueue::Pull(std::span<float> out) {
  std::size_t filled = 0;
  {
    std::lock_guard lock(m_);
    while (filled < out.size() && fifoSize_ > 0) {
      QueueBuffer* front = fifo_[fifoHead_];
      std::size_t floats = front->audioDataByteSize / 4;
      std::size_t n = std::min(out.size() - filled, floats - frontOffset_);
      std::memcpy(out.data() + filled, front->data.get() + frontOffset_, n * sizeof(float));
      filled += n;
      frontOffset_ += n;
      if (frontOffset_ >= floats) {
        fifoHead_ = (fifoHead_ + 1) % kMaxBuffers;
        --fifoSize_;
        frontOffset_ = 0;
        played_[playedSize_++] = front;
      }
    }
  }
  std::fill(out.begin() + std::ptrdiff_t(filled), out.end(), 0.0f);
  cv_.notify_one();
}

void SinkQueue::fallBack(const std::string& cause) {
  LQ_LOG("[AUDIO] output lost ({}); playing on a silent real-time sink", cause);
  sink_.reset();
  auto frames = buffers_.empty() ? 1536u : buffers_.front()->capacityBytes / std::uint32_t(format_.bytesPerFrame());
  sink_ = NewNullSink(this, format_, frames);
  onNull_ = true;
  if (started_) sink_->Start();
}

void SinkQueue::callbackLoop() {
  std::array<QueueBuffer*, kMaxBuffers> handBack{};
  for (;;) {
    std::size_t n = 0;
    {
      std::unique_lock lock(m_);
      cv_.wait_for(lock, std::chrono::milliseconds(50), [this] { return playedSize_ > 0 || disposed_; });
      if (disposed_) return;
      n = playedSize_;
      std::copy_n(played_.begin(), n, handBack.begin());
      playedSize_ = 0;
    }
    for (std::size_t i = 0; i < n; ++i) callback_(handBack[i]);
    std::lock_guard lock(sinkM_);
    if (started_ && sink_ && !onNull_) {
      if (std::string cause = sink_->Lost(); !cause.empty()) fallBack(cause);
    }
  }
}

}  // namespace audioout
