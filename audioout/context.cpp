#include "audioout/context.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace audioout {

constexpr int kBufferCount = 4;
constexpr std::int64_t kDefaultOneBufferBytes = 12288;

// The first error wins; later ones are dropped.
class atomicError {
 public:
  void TryStore(base::Error e) {
    std::lock_guard lock(m_);
    if (!err_) err_ = std::move(e);
  }
  std::optional<base::Error> Load() const {
    std::lock_guard lock(m_);
    return err_;
  }
  bool Has() const {
    std::lock_guard lock(m_);
    return err_.has_value();
  }

 private:
  mutable std::mutex m_;
  std::optional<base::Error> err_;
};

class context {
 public:
  context(int sampleRate, int channelCount, int format, std::int64_t oneBufferBytes, Platform* platform)
      : mux(sampleRate, channelCount, format),
        oneBufferSizeInBytes(oneBufferBytes),
        platform_(platform),
        sampleRate_(sampleRate),
        channelCount_(channelCount) {}

  void start(std::shared_ptr<Signal> ready) {
    std::thread([this, ready] { threadMain(ready); }).detach();
  }

  base::Status request(bool pause) {
    std::lock_guard lock(m);
    if (auto e = err.Load()) return std::unexpected(*e);
    toPause = pause;
    toResume = !pause;
    cond.notify_one();
    return {};
  }

  // The queue hands a played buffer back.
  void handBack(QueueBuffer* b) {
    std::lock_guard lock(m);
    unqueuedBuffers.push(b);
    cond.notify_one();
  }

  mux::Mux mux;
  std::int64_t oneBufferSizeInBytes;
  atomicError err;

 private:
  void threadMain(const std::shared_ptr<Signal>& ready) {
    std::vector<QueueBuffer*> buffers;
    Status st = newAudioQueueForContext(&buffers);
    if (st != 0) {
      ready->Fire();
      return;
    }
    {
      std::lock_guard lock(m);
      for (QueueBuffer* b : buffers) unqueuedBuffers.push(b);
    }
    for (int i = 0;; ++i) {
      Status s = audioQueue->Start();
      if (s == 0) break;
      if (s == kStatusCannotStartYet && i < 100) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      err.TryStore(base::Error(fmt::format("audioout: AudioQueueStart failed at newContext: {}", s)));
      audioQueue->Dispose();
      ready->Fire();
      return;
    }
    ready->Fire();
    loop();
    audioQueue->Dispose();
  }

  Status newAudioQueueForContext(std::vector<QueueBuffer*>* out) {
    StreamFormat format{.sampleRate = double(sampleRate_), .channelsPerFrame = channelCount_};
    std::unique_ptr<Queue> q;
    if (Status s = platform_->NewOutput(format, &context::render, &q); s != 0) {
      err.TryStore(base::Error(fmt::format("audioout: AudioQueueNewFormat with StreamFormat failed: {}", s)));
      return s;
    }
    for (int i = 0; i < kBufferCount; ++i) {
      QueueBuffer* b = nullptr;
      if (Status s = q->AllocateBuffer(std::uint32_t(oneBufferSizeInBytes), &b); s != 0) {
        q->Dispose();
        err.TryStore(base::Error(fmt::format("audioout: AudioQueueAllocateBuffer failed: {}", s)));
        return s;
      }
      b->audioDataByteSize = std::uint32_t(oneBufferSizeInBytes);
      out->push_back(b);
    }
    audioQueue = std::move(q);
    return 0;
  }

  void loop() {
    std::vector<float> buf(std::size_t(oneBufferSizeInBytes / 4));
    while (wait()) appendBuffer(buf);
  }

  bool wait() {
    std::unique_lock lock(m);
    cond.wait(lock, [this] { return !unqueuedBuffers.empty() || err.Has() || toPause || toResume; });
    return !err.Has();
  }

  void appendBuffer(std::vector<float>& buf) {
    std::lock_guard lock(m);
    if (err.Has()) return;
    if (toPause) {
      if (Status s = audioQueue->Pause(); s != 0) {
        err.TryStore(base::Error(fmt::format("audioout: AudioQueuePause failed: {}", s)));
      }
      toPause = false;
      return;
    }
    if (toResume) {
      if (auto e = resume()) err.TryStore(std::move(*e));
      toResume = false;
      return;
    }
    QueueBuffer* b = unqueuedBuffers.pop();
    mux.ReadFloat32s(buf);
    std::size_t n = std::min(buf.size(), std::size_t(b->audioDataByteSize / 4));
    std::copy_n(buf.begin(), n, b->data.get());
    if (Status s = audioQueue->EnqueueBuffer(b); s != 0) {
      err.TryStore(base::Error(fmt::format("audioout: AudioQueueEnqueueBuffer failed: {}", s)));
    }
  }

  std::optional<base::Error> resume() {
    for (int i = 0;;) {
      Status s = audioQueue->Start();
      if (s == 0) return std::nullopt;
      if ((s == kStatusCannotStartYet || s == kStatusInterrupted) && i < 30) {
        static constexpr int kSleepsMs[] = {10, 20, 50};
        std::this_thread::sleep_for(std::chrono::milliseconds(i < 3 ? kSleepsMs[i] : 100));
        ++i;
        continue;
      }
      if (s == kStatusSessionBusy) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        continue;
      }
      return base::Error(fmt::format("audioout: AudioQueueStart failed at Resume: {}", s));
    }
  }

  static void render(QueueBuffer* b);

  std::mutex m;
  std::condition_variable cond;
  // The free list: the loop thread takes from the front, the queue's
  // callback appends at the back. Never more than the four buffers.
  struct {
    std::array<QueueBuffer*, kBufferCount> items{};
    std::size_t head = 0, size = 0;
    bool empty() const { return size == 0; }
    void push(QueueBuffer* b) {
      items[(head + size) % kBufferCount] = b;
      ++size;
    }
    QueueBuffer* pop() {
      QueueBuffer* b = items[head];
      head = (head + 1) % kBufferCount;
      --size;
      return b;
    }
  } unqueuedBuffers;
  bool toPause = false;
  bool toResume = false;
  std::unique_ptr<Queue> audioQueue;
  Platform* platform_;
  int sampleRate_, channelCount_;
};

namespace {
std::mutex creationMu;
bool contextCreated = false;
std::atomic<context*> currentContext{nullptr};
}  // namespace

void context::render(QueueBuffer* b) {
  if (context* c = currentContext.load()) c->handBack(b);
}

std::int64_t OneBufferSizeInBytes(const ContextOptions& o) {
  const std::int64_t frame = std::int64_t(o.ChannelCount) * 4;
  std::int64_t total = 0;
  if (o.BufferSize != 0) {
    total = o.BufferSize * o.SampleRate * o.ChannelCount * 4 / 1'000'000'000;
    total -= total % frame;
  }
  std::int64_t one = total != 0 ? total / kBufferCount : kDefaultOneBufferBytes;
  return one - one % frame;
}

base::Result<NewContextResult> NewContext(const ContextOptions& options) {
  std::lock_guard lock(creationMu);
  if (contextCreated) return base::Fail("audioout: context is already created");
  contextCreated = true;
  Platform* platform = options.platform ? options.platform : &SystemPlatform();
  // The driver lives as long as the process: nothing closes it.
  auto* c =
      new context(options.SampleRate, options.ChannelCount, options.Format, OneBufferSizeInBytes(options), platform);
  currentContext.store(c);
  auto ready = std::make_shared<Signal>();
  c->start(ready);
  return NewContextResult{Context(c), ready};
}

std::unique_ptr<Player> Context::NewPlayer(mux::Stream* r) { return std::make_unique<Player>(c_->mux.NewPlayer(r)); }
base::Status Context::Suspend() { return c_->request(true); }
base::Status Context::Resume() { return c_->request(false); }
std::optional<base::Error> Context::Err() const { return c_->err.Load(); }

std::optional<base::Error> Player::Err() const {
  if (auto e = p_->Err()) return base::Wrap(*e, "audioout: audio error");
  return std::nullopt;
}

}  // namespace audioout
