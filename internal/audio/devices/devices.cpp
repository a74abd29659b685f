#include "internal/audio/devices/devices.h"

#include <SDL2/SDL.h>

namespace lq::devices {
namespace {

constexpr std::size_t kTextBuffer = 256;

class sdlDevices final : public DeviceLayer {
 public:
  std::int64_t OutputDeviceCount() override {
    if (!ready()) return 0;
    return std::max(0, SDL_GetNumAudioDevices(0));
  }
  std::vector<std::uint32_t> OutputDeviceIDs(std::int64_t capacity) override {
    std::vector<std::uint32_t> ids;
    std::int64_t n = std::min(capacity, OutputDeviceCount());
    for (std::int64_t i = 0; i < n; ++i) ids.push_back(std::uint32_t(i + 1));
    return ids;
  }
  std::uint32_t DefaultOutputDeviceID() override {
    if (!ready()) return 0;
    char* name = nullptr;
    SDL_AudioSpec format{};
    if (SDL_GetDefaultAudioInfo(&name, &format, 0) != 0 || !name) return 0;
    std::string want = name;
    SDL_free(name);
    for (int i = 0, n = SDL_GetNumAudioDevices(0); i < n; ++i) {
      const char* candidate = SDL_GetAudioDeviceName(i, 0);
      if (candidate && want == candidate) return std::uint32_t(i + 1);
    }
    return 0;
  }
  // SDL lists output devices apart from capture devices.
  bool DeviceHasOutput(std::uint32_t device) override {
    return device >= 1 && std::int64_t(device) <= OutputDeviceCount();
  }
  std::optional<std::string> DeviceName(std::uint32_t device, std::size_t bufferSize) override {
    return text(device, bufferSize);
  }
  std::optional<std::string> DeviceUID(std::uint32_t device, std::size_t bufferSize) override {
    return text(device, bufferSize);
  }

 private:
  static bool ready() { return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0; }
  std::optional<std::string> text(std::uint32_t device, std::size_t bufferSize) {
    if (!DeviceHasOutput(device)) return std::nullopt;
    const char* name = SDL_GetAudioDeviceName(int(device) - 1, 0);
    if (!name) return std::nullopt;
    std::string s = name;
    if (s.size() + 1 > bufferSize) return std::nullopt;
    return s;
  }
};

}  // namespace

DeviceLayer& SDLDevices() {
  static sdlDevices* layer = new sdlDevices;
  return *layer;
}

base::Result<std::vector<AudioDevice>> ListOutputDevices(DeviceLayer& layer) {
  std::vector<AudioDevice> out{{.ID = "", .Name = "System Default", .IsDefault = true}};
  std::int64_t n = layer.OutputDeviceCount();
  if (n <= 0) return out;
  std::vector<std::uint32_t> ids = layer.OutputDeviceIDs(n);
  std::uint32_t def = layer.DefaultOutputDeviceID();
  for (std::uint32_t id : ids) {
    if (!layer.DeviceHasOutput(id)) continue;
    std::optional<std::string> name = layer.DeviceName(id, kTextBuffer);
    if (!name) continue;
    std::optional<std::string> uid = layer.DeviceUID(id, kTextBuffer);
    if (!uid) continue;
    out.push_back({.ID = *uid, .Name = *name, .IsDefault = id == def});
  }
  return out;
}

}  // namespace lq::devices
