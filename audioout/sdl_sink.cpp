#include "audioout/sdl_sink.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <span>

namespace audioout {
namespace {

class SDLSink final : public Sink {
 public:
  SDLSink(Puller* puller) : puller_(puller) {}
  ~SDLSink() override {
    if (dev_ != 0) SDL_CloseAudioDevice(dev_);
  }

  base::Status Open(const StreamFormat& format, std::uint32_t framesPerPull) {
    SDL_AudioSpec want{};
    want.freq = int(format.sampleRate);
    want.format = AUDIO_F32SYS;
    want.channels = Uint8(format.channelsPerFrame);
    want.samples = Uint16(framesPerPull);
    want.callback = &SDLSink::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev_ == 0) return base::Failf("SDL_OpenAudioDevice: {}", SDL_GetError());
    return {};
  }

  void Start() override {
    started_ = true;
    SDL_PauseAudioDevice(dev_, 0);
  }
  void Pause() override {
    started_ = false;
    SDL_PauseAudioDevice(dev_, 1);
  }
  std::string Lost() override {
    if (!started_ || SDL_GetAudioDeviceStatus(dev_) != SDL_AUDIO_STOPPED) return {};
    const char* why = SDL_GetError();
    return std::string("SDL reports the device stopped") + (why && *why ? std::string(": ") + why : "");
  }

 private:
  static void callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<SDLSink*>(userdata);
    self->puller_->Pull(std::span<float>(reinterpret_cast<float*>(stream), std::size_t(len) / sizeof(float)));
  }

  Puller* puller_;
  SDL_AudioDeviceID dev_ = 0;
  std::atomic<bool> started_{false};
};

}  // namespace

base::Result<std::unique_ptr<Sink>> OpenSDLSink(Puller* puller, const StreamFormat& format,
                                                std::uint32_t framesPerPull) {
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return base::Failf("SDL_InitSubSystem(SDL_INIT_AUDIO): {}", SDL_GetError());
  }
  auto sink = std::make_unique<SDLSink>(puller);
  if (base::Status s = sink->Open(format, framesPerPull); !s) return std::unexpected(s.error());
  return sink;
}

}  // namespace audioout
