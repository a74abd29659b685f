#include "internal/data/xp_perks.h"

#include <algorithm>
#include <array>

namespace lq::data {
namespace {

// One perk per standard tower but the drone, in the order towers are listed.
const std::array<XPPerk, 15> kLevel3 = {{
    {"Overclock", "+15% fire rate", "pulse"},
    {"Arc Discharge", "Beam chains to 2 nearby enemies at 50% damage", "beam"},
    {"Lead Storm", "Every 5th shot deals 2x damage", "rapid"},
    {"Shockwave", "+25% splash radius", "splash"},
    {"Frostburn", "Slowed enemies take +15% damage", "slowing"},
    {"Virulent", "Poison ticks 25% faster", "poison"},
    {"Marked for Death", "Enemies hit take +20% damage for 3s", "sniper"},
    {"Cluster", "3 mini-missiles at 30% damage", "missile"},
    {"Static Discharge", "Chain stuns last target for 0.5s", "tesla"},
    {"Accretion", "Enemies hit by singularity take +10% damage for 3s", "gravity"},
    {"Resonant Signal", "Buffed towers +5% to all skill multipliers", "nexus"},
    {"Phase Lock", "Debuffed enemies lose shield regen", "disruptor"},
    {"Spectral Echo", "Modified projectiles leave afterimage dealing 20% damage", "prism"},
    {"Harmonic Resonance", "Towers affected by pulse deal +8% damage for 2s", "tempo"},
    {"Containment Field", "Pinned enemies take +15% damage from all sources", "sentinel"},
}};

const std::array<XPPerk, 15> kLevel4 = {{
    {"Overdrive", "+30% fire rate", "pulse"},
    {"Arc Storm", "Beam chains to 4 nearby enemies at 60% damage", "beam"},
    {"Bullet Hell", "Every 3rd shot deals 2.5x damage", "rapid"},
    {"Tremor", "+50% splash radius", "splash"},
    {"Glacial Curse", "Slowed enemies take +25% damage", "slowing"},
    {"Pandemic", "Poison ticks 50% faster", "poison"},
    {"Death Sentence", "Enemies hit take +30% damage for 5s", "sniper"},
    {"Barrage", "5 mini-missiles at 40% damage", "missile"},
    {"Cascade Overload", "Stuns last 2 targets, chains +15% damage", "tesla"},
    {"Event Horizon", "+15% damage for 5s, pushed enemies briefly stunned 0.3s", "gravity"},
    {"Harmonic Convergence", "Buffed towers +10% to all skill multipliers", "nexus"},
    {"Entropy Field", "Debuffed enemies lose shield regen and -5 shield/s", "disruptor"},
    {"Prismatic Overload", "Modified projectiles that kill create refraction burst (2 enemies, 30% damage)", "prism"},
    {"Perfect Rhythm", "Pulse also reduces active ult cooldown by 10%", "tempo"},
    {"Resonant Prison", "Pinned enemies take +25% damage from all sources, pin +0.3s", "sentinel"},
}};

std::optional<XPPerk> lookup(const std::array<XPPerk, 15>& table, std::string_view towerID) {
  auto it = std::ranges::find(table, towerID, &XPPerk::TowerID);
  if (it == table.end()) return std::nullopt;
  return *it;
}

XPPerkTable asTable(const std::array<XPPerk, 15>& perks) {
  XPPerkTable table;
  for (const XPPerk& p : perks) table.emplace(p.TowerID, p);
  return table;
}

}  // namespace

std::optional<XPPerk> GetXPPerk(std::string_view towerID) { return lookup(kLevel3, towerID); }
std::optional<XPPerk> GetXPLevel4Perk(std::string_view towerID) { return lookup(kLevel4, towerID); }

XPPerkTable XPPerks() { return asTable(kLevel3); }
XPPerkTable XPLevel4Perks() { return asTable(kLevel4); }

}  // namespace lq::data
