#include "audioout/audioouttest/scripted.h"

namespace audioout::audioouttest {

class scriptedQueue final : public Queue {
 public:
  explicit scriptedQueue(ScriptedPlatform* p) : p_(p) {}
  Status AllocateBuffer(std::uint32_t bytes, QueueBuffer** out) override {
    if (Status s = ask(p_->allocateStatus); s != 0) return s;
    std::lock_guard lock(p_->m_);
    auto b = std::make_unique<QueueBuffer>();
    b->data = std::make_unique<float[]>(bytes / 4);
    b->capacityBytes = bytes;
    *out = b.get();
    p_->allocations_.push_back(bytes);
    p_->buffers_.push_back(std::move(b));
    return 0;
  }
  Status EnqueueBuffer(QueueBuffer* b) override {
    ++p_->enqueues;
    if (Status s = ask(p_->enqueueStatus); s != 0) return s;
    std::lock_guard lock(p_->m_);
    p_->enqueued_.push_back(b);
    return 0;
  }
  Status Start() override {
    ++p_->starts;
    return ask(p_->startStatus);
  }
  Status Pause() override {
    ++p_->pauses;
    return ask(p_->pauseStatus);
  }
  void Dispose() override { ++p_->disposes; }

 private:
  static Status ask(const std::function<Status()>& f) { return f ? f() : 0; }
  ScriptedPlatform* p_;
};

Status ScriptedPlatform::NewOutput(const StreamFormat&, RenderCallback callback, std::unique_ptr<Queue>* out) {
  ++newOutputs;
  if (newOutputStatus) {
    if (Status s = newOutputStatus(); s != 0) return s;
  }
  {
    std::lock_guard lock(m_);
    callback_ = callback;
  }
  *out = std::make_unique<scriptedQueue>(this);
  return 0;
}

std::vector<std::uint32_t> ScriptedPlatform::Allocations() {
  std::lock_guard lock(m_);
  return allocations_;
}

int ScriptedPlatform::PlayEnqueued() {
  std::vector<QueueBuffer*> played;
  RenderCallback cb;
  {
    std::lock_guard lock(m_);
    played.swap(enqueued_);
    cb = callback_;
    if (!played.empty()) {
      QueueBuffer* last = played.back();
      lastPlayed_.assign(last->data.get(), last->data.get() + last->audioDataByteSize / 4);
    }
  }
  for (QueueBuffer* b : played) cb(b);
  return int(played.size());
}

std::vector<float> ScriptedPlatform::LastPlayed() {
  std::lock_guard lock(m_);
  return lastPlayed_;
}

namespace {

// Plays like the silent sink until its time is up, then stops pulling and
// says the device is gone.
class losingSink final : public Sink {
 public:
  losingSink(Puller* puller, const StreamFormat& format, std::chrono::nanoseconds after)
      : inner_(NewNullSink(puller, format, 1536)), deadline_(std::chrono::steady_clock::now() + after) {}
  void Start() override {
    if (!gone()) inner_->Start();
  }
  void Pause() override { inner_->Pause(); }
  std::string Lost() override {
    if (!gone()) return {};
    inner_->Pause();
    return "the scripted device was unplugged";
  }

 private:
  bool gone() const { return std::chrono::steady_clock::now() >= deadline_; }
  std::unique_ptr<Sink> inner_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

Status LosingPlatform::NewOutput(const StreamFormat& format, RenderCallback callback,
                                 std::unique_ptr<audioout::Queue>* out) {
  auto q = std::make_unique<SinkQueue>(format, callback, nullptr);
  q->SetSink(std::make_unique<losingSink>(q.get(), format, after_));
  queue_ = q.get();
  *out = std::move(q);
  return 0;
}

}  // namespace audioout::audioouttest
