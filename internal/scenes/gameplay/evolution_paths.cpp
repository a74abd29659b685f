// The stat bonuses of the evolution paths. Six synergies act on splash hits
// instead and have no row here.
#include "internal/scenes/gameplay/evolution_paths.h"

#include <string_view>
#include <vector>

#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

enum class evoField : std::uint8_t { None, Damage, Range, FireRate, SlowDur, Splash, Crit, Shred, Chain };

struct evoOp {
  evoField field = evoField::None;
  double v = 0;
};

// The member types an entry applies to; none listed means every member.
struct evoEntry {
  std::array<std::string_view, 4> types{};
  std::array<evoOp, 2> ops{};
};

struct evoRow {
  std::string_view synergy;
  std::array<evoEntry, 3> a{};
  std::array<evoEntry, 3> b{};
};

constexpr evoOp dmg(double v) { return {evoField::Damage, v}; }
constexpr evoOp rng(double v) { return {evoField::Range, v}; }
constexpr evoOp rate(double v) { return {evoField::FireRate, v}; }
constexpr evoOp slow(double v) { return {evoField::SlowDur, v}; }
constexpr evoOp splash(double v) { return {evoField::Splash, v}; }
constexpr evoOp crit(double v) { return {evoField::Crit, v}; }
constexpr evoOp shred(double v) { return {evoField::Shred, v}; }
constexpr evoOp chain() { return {evoField::Chain, 1}; }

using T = std::array<std::string_view, 4>;
constexpr T kAll{};

const evoRow kRows[] = {
    {"air_superiority", {{{T{"missile"}, {dmg(1.25)}}, {T{"sniper"}, {dmg(1.2)}}}}, {{{kAll, {rng(1.1)}}}}},
    {"amplification_grid", {{{T{"beam"}, {dmg(1.2), chain()}}}}, {{{T{"nexus"}, {dmg(1.2)}}}}},
    {"barrage_protocol", {{{T{"pulse", "missile"}, {dmg(1.2)}}}}, {{{T{"missile"}, {rng(1.15), rate(1.1)}}}}},
    {"chaos_detonation",
     {{{T{"hero_cacophony"}, {splash(1.3), chain()}}, {T{"splash"}, {dmg(1.25), splash(1.1)}}}},
     {{{T{"splash"}, {splash(1.15)}}}}},
    {"chaos_engine",
     {{{T{"hero_cacophony"}, {dmg(1.25), chain()}}, {T{"tesla"}, {dmg(1.15)}}}},
     {{{T{"tesla"}, {dmg(1.1), rate(1.1)}}}}},
    {"conductors_baton", {{{T{"hero_overture"}, {dmg(1.25), rate(1.15)}}}}, {{{T{"tempo"}, {rng(1.15), dmg(1.1)}}}}},
    {"convergence_beam",
     {{{T{"beam"}, {dmg(1.2)}}, {T{"sentinel"}, {dmg(1.15)}}, {T{"disruptor"}, {dmg(1.1)}}}},
     {{{T{"beam"}, {rng(1.1)}}, {T{"slowing"}, {slow(1.1)}}}}},
    {"convergent_beam", {{{T{"beam"}, {dmg(1.25), rng(1.1)}}}}, {{{T{"sentinel"}, {dmg(1.15), rng(1.1)}}}}},
    {"corrosion_protocol",
     {{{T{"rapid"}, {shred(2)}}, {T{"poison"}, {dmg(1.25)}}}},
     {{{T{"poison"}, {slow(1.2), rng(1.1)}}}}},
    {"cryogenic_lock",
     {{{T{"sentinel"}, {dmg(1.25)}}, {T{"slowing"}, {slow(1.2)}}}},
     {{{T{"sentinel"}, {rng(1.15)}}, {T{"slowing"}, {dmg(1.1)}}}}},
    {"dead_zone",
     {{{T{"gravity", "slowing", "poison"}, {dmg(1.2)}}}},
     {{{T{"sentinel"}, {dmg(1.15)}}, {T{"slowing"}, {slow(1.1)}}}}},
    {"disruption_cascade",
     {{{T{"disruptor", "tesla", "poison"}, {dmg(1.2)}}}},
     {{{T{"disruptor", "tesla"}, {dmg(1.1)}}, {T{"poison"}, {slow(1.1)}}}}},
    {"downbeat_surge", {{{T{"pulse"}, {dmg(1.2), rng(1.1)}}}}, {{{T{"tempo"}, {rng(1.15)}}}}},
    {"execution_protocol", {{{T{"sniper"}, {dmg(1.25), crit(0.15)}}}}, {{{T{"sentinel"}, {dmg(1.15)}}}}},
    {"execution_suite",
     {{{T{"hero_staccato"}, {crit(0.2), dmg(1.15)}}, {T{"disruptor"}, {dmg(1.2)}}}},
     {{{T{"disruptor"}, {rng(1.15), dmg(1.1)}}}}},
    {"extinction_event",
     {{{T{"tesla", "splash", "missile", "pulse"}, {dmg(1.15)}}}},
     {{{T{"tesla", "splash", "missile", "pulse"}, {rate(1.1)}}}}},
    {"fire_control_network", {{{kAll, {dmg(1.25), rng(1.1)}}}}, {{{kAll, {rate(1.1)}}}}},
    {"focused_crescendo",
     {{{T{"hero_crescendo"}, {dmg(1.25)}}, {T{"beam"}, {dmg(1.3), rng(1.1)}}}},
     {{{T{"beam"}, {rng(1.1)}}}}},
    {"focused_devastation", {{{T{"sniper"}, {dmg(1.25), crit(0.15)}}}}, {{{T{"prism"}, {rng(1.15)}}}}},
    {"frozen_prism", {{{T{"slowing"}, {dmg(1.2), rng(1.15)}}}}, {{{T{"prism"}, {rng(1.15)}}}}},
    {"frozen_symphony", {{{T{"hero_adagio"}, {dmg(1.25), slow(1.2)}}}}, {{{T{"slowing"}, {slow(1.15), dmg(1.1)}}}}},
    {"glacial_trap",
     {{{T{"hero_adagio"}, {slow(1.3), dmg(1.15)}}, {T{"gravity"}, {rng(1.25)}}}},
     {{{T{"gravity"}, {dmg(1.15), rng(1.1)}}}}},
    {"gravity_trap", {{{T{"gravity"}, {dmg(1.3), rng(1.15)}}}}, {{{T{"slowing"}, {slow(1.15), rng(1.1)}}}}},
    {"graviton_nexus", {{{T{"gravity"}, {dmg(1.3), rng(1.15)}}}}, {{{T{"nexus"}, {rng(1.15), dmg(1.15)}}}}},
    {"harmonic_precision", {{{T{"sniper"}, {dmg(1.25), crit(0.15)}}}}, {{{T{"sniper"}, {rate(1.1), rng(1.1)}}}}},
    {"hivemind", {{{T{"drone"}, {dmg(1.25)}}, {T{"nexus"}, {dmg(1.15)}}}}, {{{T{"nexus"}, {rng(1.1), dmg(1.1)}}}}},
    {"hunter_killer",
     {{{T{"sniper"}, {dmg(1.2), crit(0.1)}}, {T{"drone"}, {dmg(1.15)}}}},
     {{{T{"sniper"}, {rate(1.1)}}, {T{"drone"}, {dmg(1.1)}}}}},
    {"killzone", {{{T{"rapid"}, {dmg(1.25), rate(1.1)}}}}, {{{T{"rapid"}, {crit(0.05)}}}}},
    {"omega_protocol", {{{kAll, {dmg(1.15), rng(1.1)}}}}, {{{kAll, {rate(1.1)}}}}},
    {"orbital_strike", {{{T{"missile"}, {dmg(1.3), rng(1.1)}}}}, {{{T{"gravity"}, {dmg(1.15), rng(1.1)}}}}},
    {"overwatch", {{{T{"sniper"}, {crit(0.15)}}, {T{"beam"}, {dmg(1.2)}}}}, {{{kAll, {rng(1.1)}}}}},
    {"perfect_harmony", {{{T{"hero_staccato"}, {dmg(1.25), crit(0.1)}}}}, {{{T{"sniper"}, {dmg(1.15)}}}}},
    {"perpetual_engine",
     {{{T{"tempo", "nexus"}, {rng(1.2)}}, {T{"prism", "drone"}, {dmg(1.2)}}}},
     {{{T{"tempo", "nexus", "prism", "drone"}, {dmg(1.1)}}}}},
    {"rapid_overture",
     {{{T{"hero_overture"}, {rate(1.3)}}, {T{"rapid"}, {dmg(1.2)}}}},
     {{{T{"rapid"}, {rate(1.1), rng(1.1)}}}}},
    {"resonance_cascade_hero",
     {{{T{"hero_crescendo"}, {dmg(1.2), rng(1.15)}}}},
     {{{T{"nexus"}, {dmg(1.15), rng(1.1)}}}}},
    {"resonance_field",
     {{{T{"pulse", "slowing", "poison"}, {dmg(1.15), rng(1.1)}}}},
     {{{T{"pulse"}, {rate(1.15)}}, {T{"slowing"}, {slow(1.1)}}, {T{"poison"}, {dmg(1.1)}}}}},
    {"shattered_defenses", {{{T{"sniper"}, {dmg(1.2), crit(0.15)}}}}, {{{T{"disruptor"}, {dmg(1.15), rng(1.1)}}}}},
    {"signal_amplifier", {{{T{"pulse"}, {rng(1.2), dmg(1.15)}}}}, {{{T{"nexus"}, {dmg(1.2), rng(1.1)}}}}},
    {"suppression_barrage", {{{T{"rapid"}, {dmg(1.25), rate(1.1)}}}}, {{{T{"disruptor"}, {dmg(1.15), rng(1.1)}}}}},
    {"syncopated_storm", {{{T{"tesla"}, {dmg(1.2), chain()}}}}, {{{T{"tempo"}, {rng(1.15)}}}}},
    {"targeting_matrix", {{{T{"sniper"}, {crit(0.2), rate(1.15)}}}}, {{{T{"pulse"}, {dmg(1.15), rng(1.1)}}}}},
    {"tempo_network", {{{T{"nexus"}, {dmg(1.2)}}, {T{"tempo"}, {rng(1.2)}}}}, {{{T{"tempo"}, {rng(1.15)}}}}},
    {"toxic_refraction",
     {{{T{"poison"}, {dmg(1.25), rng(1.2)}}}},
     {{{T{"prism"}, {rng(1.15)}}, {T{"poison"}, {slow(1.1)}}}}},
    {"viral_storm", {{{T{"tesla", "drone"}, {dmg(1.2)}}}}, {{{T{"tesla"}, {chain()}}}}},
};

// Each catalogue synergy's row, or null; resolved once.
const std::array<const evoRow*, data::SynergyCount>& rowsByIndex() {
  static const auto rows = [] {
    std::array<const evoRow*, data::SynergyCount> out{};
    const auto defs = data::Synergies();
    for (const evoRow& row : kRows) {
      for (std::size_t i = 0; i < defs.size() && i < out.size(); ++i) {
        if (defs[i].ID == row.synergy) out[i] = &row;
      }
    }
    return out;
  }();
  return rows;
}

bool entryTakes(const evoEntry& e, std::string_view type) {
  if (e.types[0].empty()) return true;
  for (std::string_view t : e.types) {
    if (!t.empty() && t == type) return true;
  }
  return false;
}

void apply(Tower& t, const evoOp& op) {
  switch (op.field) {
    case evoField::Damage:
      t.SynergyDamageMult *= op.v;
      break;
    case evoField::Range:
      t.SynergyRangeMult *= op.v;
      break;
    case evoField::FireRate:
      t.SynergyFireRateMult *= op.v;
      break;
    case evoField::SlowDur:
      t.SynergySlowDurMult *= op.v;
      break;
    case evoField::Splash:
      t.SynergySplashMult *= op.v;
      break;
    case evoField::Crit:
      t.SynergyCritBonus += op.v;
      break;
    case evoField::Shred:
      t.SynergyArmorShred += op.v;
      break;
    case evoField::Chain:
      t.ChainCount += 1;
      break;
    case evoField::None:
      break;
  }
}

void applyPath(Tower& t, const std::array<evoEntry, 3>& entries) {
  for (const evoEntry& e : entries) {
    if (e.ops[0].field == evoField::None || !entryTakes(e, t.Def->ID)) continue;
    for (const evoOp& op : e.ops) apply(t, op);
  }
}

}  // namespace

std::pair<std::size_t, std::size_t> evolutionPathSlot(std::string_view pathID) {
  const auto defs = data::Synergies();
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const std::string_view id = defs[i].ID;
    if (pathID.size() != id.size() + 2 || !pathID.starts_with(id) || pathID[id.size()] != '_') continue;
    if (pathID.back() == 'a') return {i, 0};
    if (pathID.back() == 'b') return {i, 1};
  }
  return {data::SynergyCount, 0};
}

void applyEvolutionPathStatBonuses(Tower& t, std::size_t defIndex, const evolutionPathSet& paths) {
  if (t.Def == nullptr || defIndex >= data::SynergyCount) return;
  const evoRow* row = rowsByIndex()[defIndex];
  if (row == nullptr) return;
  if (paths[defIndex][0]) applyPath(t, row->a);
  if (paths[defIndex][1]) applyPath(t, row->b);
}

}  // namespace lq::gameplay
