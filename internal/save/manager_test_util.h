// A save manager in a temporary application folder, for the package's tests.
#pragma once

#include <memory>
#include <string>

#include "base/json/bind.h"
#include "internal/save/manager.h"
#include "internal/save/test_folder.h"

namespace lq::save::testing {

// Timings that keep the worker out of the way: tests write with FlushNow
// unless they are about the worker itself.
inline constexpr SaveTimings kNoAutomaticWrites{std::chrono::hours(24), std::chrono::hours(24)};

inline ManagerOptions OptionsFor(const TempFolder& dir, SaveTimings timings = kNoAutomaticWrites) {
  ManagerOptions options;
  options.timings = timings;
  options.homeDir = dir / "home";  // never the real home folder
  return options;
}

inline std::unique_ptr<Manager> ManagerIn(const TempFolder& dir, SaveTimings timings = kNoAutomaticWrites) {
  return Manager::newManagerWithDir(dir / "app", false, OptionsFor(dir, timings));
}

// The profile a file holds; Crystals -1 when it does not decode.
inline PlayerData ProfileIn(const std::string& path) {
  PlayerData data;
  if (!base::json::Decode(ReadAll(path), data)) data.Crystals = -1;
  return data;
}

inline std::int64_t CrystalsIn(const std::string& path) { return ProfileIn(path).Crystals; }

inline void SetCrystals(Manager& m, std::int64_t crystals) {
  m.UpdateProfile([&](PlayerData& d) {
    d.Crystals = crystals;
    return true;
  });
}

inline std::int64_t Crystals(const Manager& m) {
  return m.ReadProfile([](const PlayerData& d) { return d.Crystals; });
}

}  // namespace lq::save::testing
