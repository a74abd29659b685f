// save.json of earlier versions, which held one profile and the settings side
// by side, as a starting save manager splits it into profile_1.json and
// settings.json.
//
// The split happens exactly when the file decodes as a profile over a new
// profile's values and as settings over the first-run settings. The profile
// it writes is the writer's own: it decodes into a fresh record that writes
// the same bytes. The settings it writes are what the manager then reads as
// its settings, and they decode as settings.json does on every start.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/bind.h"
#include "base/log.h"
#include "fuzz/check.h"
#include "fuzz/memory_files.h"
#include "internal/save/manager.h"
#include "internal/save/settings_codec.h"
#include "internal/save/test_folder.h"

namespace {

using lq::save::Manager;
using lq::save::PlayerData;
using lq::save::Settings;

// Every file the manager sees is in memory; the scratch folder only gives
// the paths a unique home.
struct Harness {
  lq::save::testing::TempFolder folder;
  fuzz::MemoryFiles files;
  std::string legacy = folder / "save.json";

  Harness() {
    fuzz::Require(!folder.path().empty(), "a scratch folder exists");
    base::SetLogToStderr(false);
  }

  std::unique_ptr<Manager> Start() {
    lq::save::ManagerOptions options;
    options.fileOps = files.Ops();
    options.timings = {std::chrono::hours(24), std::chrono::hours(24)};
    options.homeDir = folder / "home";
    return Manager::newManagerWithDir(folder.path(), false, std::move(options));
  }
};

// Whether the file decodes the way the split reads it.
bool Splits(std::string_view text) {
  PlayerData profile = lq::save::defaultPlayerData();
  Settings settings = lq::save::defaultSettingsForPlatform("darwin");
  return base::json::Decode(text, profile) && base::json::Decode(text, settings);
}

void CheckProfile(const std::string& bytes) {
  PlayerData record;
  if (base::Status decoded = base::json::Decode(bytes, record); !decoded) {
    fuzz::Broken("the split profile decodes", bytes + "\n" + decoded.error().Text());
  }
  base::json::Writer w;
  base::Result<std::string_view> again = base::json::Encode(w, record);
  if (!again) fuzz::Broken("the split profile encodes again", again.error().Text());
  fuzz::RequireSame(*again, bytes, "the split profile reads back to the same bytes");
}

void CheckSettings(const std::string& bytes, const Manager& manager) {
  base::Result<Settings> decoded = lq::save::decodeSettings(bytes, "darwin");
  if (!decoded) fuzz::Broken("the split settings decode", bytes + "\n" + decoded.error().Text());
  fuzz::Require(manager.Settings().HasSavedSettings(), "the manager reads the split settings as its own");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness& h = *new Harness();  // lives as long as the process
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  h.files.Clear();
  h.files.Put(h.legacy, text);
  std::unique_ptr<Manager> manager = h.Start();

  std::optional<std::string> profile = h.files.Get(h.folder / "profile_1.json");
  std::optional<std::string> settings = h.files.Get(h.folder / "settings.json");
  const bool movedAside = h.files.HasPrefix(h.legacy + ".migrated.") && !h.files.Get(h.legacy);
  fuzz::Require(movedAside == Splits(text), "save.json is split exactly when it decodes");
  fuzz::Require(profile.has_value() == movedAside, "a split writes profile_1.json, and only a split does");
  fuzz::Require(settings.has_value() == movedAside, "a split writes settings.json, and only a split does");
  if (profile) CheckProfile(*profile);
  if (settings) CheckSettings(*settings, *manager);
  manager->Close();
  return 0;
}
