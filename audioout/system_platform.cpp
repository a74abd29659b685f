#include "audioout/queue.h"
#include "audioout/sdl_sink.h"
#include "audioout/sink_queue.h"
#include "base/log.h"

namespace audioout {
namespace {

// SDL pulls in blocks of one queue buffer: 1536 frames at the engine's format.
constexpr std::uint32_t kFramesPerPull = 1536;

class SDLPlatform final : public Platform {
 public:
  Status NewOutput(const StreamFormat& format, RenderCallback callback, std::unique_ptr<Queue>* out) override {
    auto queue = std::make_unique<SinkQueue>(format, callback, nullptr);
    // Without a sound card the device cannot open: the silent sink plays,
    // and the game runs exactly as it would with sound.
    auto sink = OpenSDLSink(queue.get(), format, kFramesPerPull);
    if (sink) {
      queue->SetSink(std::move(*sink));
    } else {
      LQ_LOG("[AUDIO] no audio output ({}); playing on a silent real-time sink", sink.error());
    }
    *out = std::move(queue);
    return 0;
  }
};

}  // namespace

Platform& SystemPlatform() {
  static SDLPlatform* p = new SDLPlatform;
  return *p;
}

}  // namespace audioout
