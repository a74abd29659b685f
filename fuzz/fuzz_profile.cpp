// profile_1.json as the save manager loads it: the slot summary of the
// profile screen, the slot load (decode, activation with its repairs, the
// preparation for writing) and the write that follows.
//
// Exactly the files that decode load. A profile that decodes encodes, and
// what it writes decodes into a fresh record that writes the same bytes. A
// loaded profile is written; that file loads again with no backup to fall
// back on, and writing it once more gives the same bytes.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/bind.h"
#include "base/log.h"
#include "fuzz/check.h"
#include "fuzz/memory_files.h"
#include "internal/data/init.h"
#include "internal/save/manager.h"
#include "internal/save/test_folder.h"

namespace {

using lq::save::Manager;
using lq::save::PlayerData;

std::string Encoded(base::json::Writer& w, const PlayerData& d, std::string_view invariant) {
  base::Result<std::string_view> bytes = base::json::Encode(w, d);
  if (!bytes) fuzz::Broken(invariant, bytes.error().Text());
  return std::string(*bytes);
}

// The loader's decode: into a record with nothing set.
base::Status Decoded(std::string_view text, PlayerData& out) {
  out = PlayerData{};
  return base::json::Decode(text, out);
}

void CheckRecordRoundTrip(const PlayerData& record) {
  base::json::Writer w;
  const std::string first = Encoded(w, record, "a profile that decodes encodes");
  PlayerData again;
  if (base::Status decoded = Decoded(first, again); !decoded) {
    fuzz::Broken("a written profile decodes", first + "\n" + decoded.error().Text());
  }
  fuzz::RequireSame(Encoded(w, again, "a profile read back encodes"), first,
                    "encode, decode, encode gives the same bytes");
}

// A manager over files in memory that hold nothing but the profile: no
// legacy save to migrate, no settings.
struct Harness {
  lq::save::testing::TempFolder folder;
  fuzz::MemoryFiles files;
  std::unique_ptr<Manager> manager;

  Harness() {
    fuzz::Require(!folder.path().empty(), "a scratch folder exists");
    lq::data::Init();
    base::SetLogToStderr(false);
    lq::save::ManagerOptions options;
    options.fileOps = files.Ops();
    // Writes happen when the target asks for them, never on the worker's clock.
    options.timings = {std::chrono::hours(24), std::chrono::hours(24)};
    options.homeDir = folder / "home";
    manager = Manager::newManagerWithDir(folder / "app", false, std::move(options));
  }
};

// Writes the active profile and returns the file's bytes. The backup of the
// file that was there proves that the write ran to its end.
std::string Written(Harness& h, const std::string& path, std::string_view before) {
  h.manager->FlushNow();
  fuzz::Require(h.files.Get(path + ".1") == std::string(before), "the write kept the previous file as .1");
  std::optional<std::string> bytes = h.files.Get(path);
  fuzz::Require(bytes.has_value(), "the write left a profile file");
  return *bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Harness& h = *new Harness();  // lives as long as the process
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  PlayerData record;
  const bool decodes = Decoded(text, record).has_value();
  if (decodes) CheckRecordRoundTrip(record);

  const std::string path = h.manager->ProfilePath(0);
  h.files.Clear();
  h.files.Put(path, text);
  const lq::save::ProfileSummary summary = h.manager->PeekProfile(0);
  fuzz::Require(summary.Exists == decodes, "the profile screen shows exactly the slots that decode");

  base::Status loaded = h.manager->LoadProfile(0);
  fuzz::Require(loaded.has_value() == decodes, "the manager loads exactly the files that decode");
  if (!loaded) return 0;
  const std::string first = Written(h, path, text);

  h.files.Clear();
  h.files.Put(path, first);
  if (base::Status again = h.manager->LoadProfile(0); !again) {
    fuzz::Broken("a written profile loads", first + "\n" + again.error().Text());
  }
  fuzz::RequireSame(Written(h, path, first), first, "load, write, load, write gives the same bytes");
  return 0;
}
