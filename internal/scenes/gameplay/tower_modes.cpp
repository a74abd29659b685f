#include "internal/scenes/gameplay/tower_modes.h"

#include <array>

namespace lq::gameplay {
namespace {

constexpr std::array<std::string_view, kTowerModeCount> kModeNames = {
    "", "spray", "carpet", "ice_storm", "freeze_ray",  // 0-4
    "resonance", "chromatic", "gatling", "minigun", "plague",  // 5-9
    "orbital", "acid_cloud", "auto_rifle", "crescendo_mode", "absolute_zero",  // 10-14
    "sniper", "overclock", "annihilator", "heavy", "nuke",  // 15-19
    "artillery", "allegro", "full_broadcast", "devastator", "ciws",  // 20-24
    "storm_surge", "tesla_cage", "lightning_rod", "dense_mass", "tidal_lock",  // 25-29
    "rapid_collapse", "war_cry", "network_node", "tactical", "annihilation_mark",  // 30-34
    "null_zone", "suppression", "shatter", "overcharge_lens", "assassin",  // 35-39
    "virus", "siphon", "overclock", "refract", "overcharge_beam",  // 40-44
    "contain_plus", "sforzando", "maestro", "presto", "ice_wall",  // 45-49
    "polar_vortex", "overwatch", "fanfire", "overdrive", "full_spectrum",  // 50-54
    "pulse_mode", "annihilation", "white_noise", "overdrive_chaos",  // 55-58
};

}  // namespace

std::string_view String(TowerMode mode) {
  const auto i = static_cast<std::int64_t>(mode);
  return i >= 0 && i < kTowerModeCount ? kModeNames[static_cast<std::size_t>(i)] : std::string_view();
}

std::pair<TowerMode, bool> ParseTowerMode(std::string_view name) {
  // From the end, so that a name given twice finds its later mode.
  for (std::int64_t i = kTowerModeCount - 1; i >= 0; --i) {
    if (kModeNames[static_cast<std::size_t>(i)] == name) return {TowerMode{i}, true};
  }
  return {TowerMode{0}, false};
}

}  // namespace lq::gameplay
