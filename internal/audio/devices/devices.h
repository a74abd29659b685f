// The audio output devices the options page offers: the system default
// first, then every device that can play, named as the system names it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace lq::devices {

struct AudioDevice {
  std::string ID;  // empty for the system default
  std::string Name;
  bool IsDefault = false;
};

// The six questions the enumeration asks of the system's device list. A
// failure answers 0, false or nothing.
class DeviceLayer {
 public:
  virtual ~DeviceLayer() = default;
  virtual std::int64_t OutputDeviceCount() = 0;
  // Identifiers of up to capacity devices.
  virtual std::vector<std::uint32_t> OutputDeviceIDs(std::int64_t capacity) = 0;
  virtual std::uint32_t DefaultOutputDeviceID() = 0;
  virtual bool DeviceHasOutput(std::uint32_t device) = 0;
  // The text, when it fits bufferSize bytes with its terminator.
  virtual std::optional<std::string> DeviceName(std::uint32_t device, std::size_t bufferSize) = 0;
  virtual std::optional<std::string> DeviceUID(std::uint32_t device, std::size_t bufferSize) = 0;
};

// SDL's output list: identifier = index + 1 (0 means none), UID = SDL's name,
// the default found by name.
DeviceLayer& SDLDevices();

// Never fails; the list always starts with the system default.
base::Result<std::vector<AudioDevice>> ListOutputDevices(DeviceLayer& layer = SDLDevices());

}  // namespace lq::devices
