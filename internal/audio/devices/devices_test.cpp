#include "internal/audio/devices/devices.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace lq::devices {
namespace {

// A scripted device list.
class fakeLayer final : public DeviceLayer {
 public:
  struct device {
    bool output;
    std::string name, uid;
  };
  std::map<std::uint32_t, device> devices;
  std::uint32_t def = 0;
  std::int64_t OutputDeviceCount() override { return std::int64_t(devices.size()); }
  std::vector<std::uint32_t> OutputDeviceIDs(std::int64_t) override {
    std::vector<std::uint32_t> ids;
    for (auto& [id, d] : devices) ids.push_back(id);
    return ids;
  }
  std::uint32_t DefaultOutputDeviceID() override { return def; }
  bool DeviceHasOutput(std::uint32_t id) override { return devices.at(id).output; }
  std::optional<std::string> DeviceName(std::uint32_t id, std::size_t size) override {
    return fits(devices.at(id).name, size);
  }
  std::optional<std::string> DeviceUID(std::uint32_t id, std::size_t size) override {
    return fits(devices.at(id).uid, size);
  }

 private:
  static std::optional<std::string> fits(const std::string& s, std::size_t size) {
    if (s.size() + 1 > size) return std::nullopt;
    return s;
  }
};

TEST(Devices, DefaultEntryFirstThenOutputsOnly) {
  fakeLayer l;
  l.devices = {{40, {true, "Built-in Output", "BuiltInSpeakerDevice"}},
               {41, {false, "Microphone", "Mic"}},
               {42, {true, std::string(300, 'x'), "Long"}}};
  l.def = 40;
  auto list = ListOutputDevices(l);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 2u) << "the input-only and the 300-byte name are left out";
  EXPECT_EQ((*list)[0].ID, "");
  EXPECT_EQ((*list)[0].Name, "System Default");
  EXPECT_TRUE((*list)[0].IsDefault);
  EXPECT_EQ((*list)[1].ID, "BuiltInSpeakerDevice");
  EXPECT_EQ((*list)[1].Name, "Built-in Output");
  EXPECT_TRUE((*list)[1].IsDefault);
}

TEST(Devices, WithoutASoundCardOnlyTheSystemDefault) {
  setenv("SDL_AUDIODRIVER", "nosuch", 1);
  auto list = ListOutputDevices();
  ASSERT_TRUE(list);
  ASSERT_EQ(list->size(), 1u);
  EXPECT_EQ((*list)[0].ID, "");
  EXPECT_EQ((*list)[0].Name, "System Default");
  EXPECT_TRUE((*list)[0].IsDefault);
}

}  // namespace
}  // namespace lq::devices
