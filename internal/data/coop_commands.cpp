#include "internal/data/coop_commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "internal/data/coop_progression.h"

namespace lq::data {
namespace {

// Numbers the ranks: rank 1 is the base kit; the packages of ranks 2 to 15
// come without their ID, which follows from the suite and the rank.
std::array<CoopCommandRankDef, 15> buildCoopRanks(std::string_view suite, std::string rankOneName,
                                                  std::string rankOneDescription,
                                                  std::array<CoopUnlockPackage, 14> specs) {
  std::array<CoopCommandRankDef, 15> ranks;
  ranks[0] = {.Rank = 1,
              .RequiredXP = 0,
              .Package = {.ID = fmt::format("{}-r{:02d}", suite, 1),
                          .Kind = "base_kit",
                          .Name = std::move(rankOneName),
                          .Description = std::move(rankOneDescription),
                          .LoadoutSlots = 3,
                          .VisibleChange = true}};
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const std::int64_t rank = static_cast<std::int64_t>(i) + 2;
    CoopUnlockPackage& package = specs[i];
    package.ID = fmt::format("{}-r{:02d}", suite, rank);
    package.VisibleChange = true;
    ranks[i + 1] = {.Rank = rank, .RequiredXP = CoopCommandXPForRank(rank), .Package = std::move(package)};
  }
  return ranks;
}

CoopCommandDef suite(std::string id, std::string hero, std::string name, std::string identity, std::string passive,
                     std::array<std::string, 4> rankOneRoster, std::array<ARIAAbilityType, 2> rankOneARIA,
                     std::vector<std::string> spine, std::string rankOneName, std::string rankOneDescription,
                     std::array<CoopUnlockPackage, 14> specs, CoopVariationDef variation) {
  CoopCommandDef def{.Version = 2,
                     .ID = id,
                     .HeroID = std::move(hero),
                     .Name = std::move(name),
                     .Identity = std::move(identity),
                     .BasePassive = std::move(passive),
                     .RankOneRoster = std::move(rankOneRoster),
                     .RankOneARIA = rankOneARIA,
                     .RosterSpine = std::move(spine),
                     .CoreCapabilities = {CoopStandardCapabilities.begin(), CoopStandardCapabilities.end()},
                     .Ranks = buildCoopRanks(id, std::move(rankOneName), std::move(rankOneDescription), std::move(specs))};
  def.Variations.push_back(std::move(variation));
  return def;
}

std::vector<CoopCommandDef> buildSuites();

// In suite order; a vector keeps that order for every list handed out. Built
// on first use, so the save's normalisation may ask before the catalogue's
// start-up has run.
const std::vector<CoopCommandDef>& table() {
  static const std::vector<CoopCommandDef> suites = buildSuites();
  return suites;
}

const CoopCommandDef* find(std::string_view id) {
  auto it = std::ranges::find(table(), id, &CoopCommandDef::ID);
  return it == table().end() ? nullptr : &*it;
}

std::vector<CoopCommandDef> buildSuites() {
  return {
  suite("overture", "hero_overture", "Overture Command Suite",
        "Momentum, formation, and projectile relays",
        "Shared Cadence: completing a partner setup preserves Overture momentum between linked sectors.",
        {"pulse", "drone", "tempo", "sentinel"}, {3, 6},
        {"pulse", "drone", "tempo", "sentinel", "rapid", "prism"},
        "Opening Phrase", "Deploy Overture, four core families, Fortissimo, Sforzando, and three loadout slots.",
        {{
         {"", "roster_package", "Attack Section",
          "Add Rapid Fire to Overture's selectable co-op roster.",
          {"rapid"}, {}, {}, "overture_rapid_modes", 0, 100},
         {"", "link_technique", "Passing Tone",
          "Linked Pulse and Drone endpoints owned by Overture fire 5% faster.",
          {}, {}, {"overture_passing_tone"}, "overture_passing_tone", 0, 150},
         {"", "field_capacity", "Fourth Chair",
          "Equip a fourth regular tower family.",
          {}, {}, {}, "", 4, 0},
         {"", "hero_system", "Orbit Relay",
          "Partner Handoffs immediately launch Overture's oldest orbital.",
          {}, {}, {}, "overture_orbit_relay", 0, 300},
         {"", "aria_modulation", "Reprise Modulation",
          "Unlock Reprise for Overture's co-op ZAVO loadout.",
          {}, {4}, {}, "", 0, 100},
         {"", "roster_package", "Refraction Section",
          "Add Prism Splitter to Overture's selectable co-op roster.",
          {"prism"}, {}, {}, "", 0, 100},
         {"", "operating_doctrine", "No Break in Tempo",
          "A successful Handoff pauses momentum decay for both linked sectors.",
          {}, {}, {}, "overture_no_break", 0, 250},
         {"", "link_technique", "Countermelody",
          "A partner projectile crossing Overture's Link adds a weaker return shot.",
          {}, {}, {"overture_countermelody"}, "overture_countermelody", 0, 150},
         {"", "field_capacity", "Full Ensemble",
          "Equip a fifth regular tower family.",
          {}, {}, {}, "", 5, 0},
         {"", "hero_system", "Standing Relay",
          "Overture's ultimate marks its target for the partner's next volley.",
          {}, {}, {}, "overture_standing_relay", 0, 300},
         {"", "roster_package", "Formation Modes",
          "Unlock coordinated targeting modes for Pulse, Rapid, and Sentinel.",
          {}, {}, {}, "overture_formation_modes", 0, 100},
         {"", "team_doctrine", "Pick Up the Phrase",
          "Partner Handoffs inherit a bounded share of Overture's current momentum.",
          {}, {}, {}, "overture_pick_up_phrase", 0, 250},
         {"", "unison_signature", "Allegro Con Brio",
          "Unison launches stored orbitals through every active cross-owner Link.",
          {}, {}, {}, "overture_unison_allegro", 0, 300},
         {"", "capstone", "Continuous Motion",
          "Momentum propagates through active Links and the partner can complete the growing attack phrase.",
          {}, {}, {}, "overture_continuous_motion", 0, 500},
        }},
        {"overture_v1_divided_baton", "overture", 1, "Divided Baton", "Partner completions build substantially more momentum.", "Overture's own kills build less momentum.", "overture_variation_divided_baton"}),
  suite("adagio", "hero_adagio", "Adagio Command Suite",
        "Slow, freeze, shatter, and deliberate control",
        "Held Note: control applied in one sector remains eligible for a partner Handoff after crossing a relay.",
        {"slowing", "beam", "missile", "gravity"}, {1, 2},
        {"slowing", "beam", "missile", "gravity", "poison", "nexus", "prism"},
        "Opening Stillness", "Deploy Adagio, four core families, Da Capo, Dissonance, and three loadout slots.",
        {{
         {"", "roster_package", "Lingering Section",
          "Add Venom Spire to Adagio's selectable co-op roster.",
          {"poison"}, {}, {}, "adagio_poison_modes", 0, 100},
         {"", "link_technique", "Cold Conduction",
          "Every linked endpoint owned by Adagio gains 5% range.",
          {}, {}, {"adagio_cold_conduction"}, "adagio_cold_conduction", 0, 150},
         {"", "field_capacity", "Fourth Movement",
          "Equip a fourth regular tower family.",
          {}, {}, {}, "", 4, 0},
         {"", "hero_system", "Shared Permafrost",
          "Partner control effects refresh the oldest Adagio frost stack.",
          {}, {}, {}, "adagio_shared_permafrost", 0, 300},
         {"", "aria_modulation", "Fermata Modulation",
          "Unlock Fermata for Adagio's co-op ZAVO loadout.",
          {}, {5}, {}, "", 0, 100},
         {"", "roster_package", "Sustain Section",
          "Add Signal Nexus to Adagio's selectable co-op roster.",
          {"nexus"}, {}, {}, "", 0, 100},
         {"", "operating_doctrine", "Measured Response",
          "Do not consume the strongest setup tag until the partner meaningfully damages its target.",
          {}, {}, {}, "adagio_measured_response", 0, 250},
         {"", "link_technique", "Ice Bridge",
          "Frozen targets expose nearby enemies to the partner's linked tower.",
          {}, {}, {"adagio_ice_bridge"}, "adagio_ice_bridge", 0, 150},
         {"", "field_capacity", "Full Movement",
          "Equip a fifth regular tower family.",
          {}, {}, {}, "", 5, 0},
         {"", "hero_system", "Fracture Point",
          "Adagio's ultimate creates a partner-owned shatter marker on the strongest target.",
          {}, {}, {}, "adagio_fracture_point", 0, 300},
         {"", "roster_package", "Refraction Section",
          "Unlock Prism Splitter and frozen-projectile modes.",
          {"prism"}, {}, {}, "adagio_prism_modes", 0, 100},
         {"", "team_doctrine", "Leave It Brittle",
          "Adagio setups make the partner's first armor break more effective.",
          {}, {}, {}, "adagio_leave_it_brittle", 0, 250},
         {"", "unison_signature", "Absolute Interval",
          "Unison banks control that would be resisted and releases it as shield-break damage.",
          {}, {}, {}, "adagio_unison_absolute_interval", 0, 300},
         {"", "capstone", "Shatter Across",
          "A partner Handoff shatters stored control damage across both linked lanes.",
          {}, {}, {}, "adagio_shatter_across", 0, 500},
        }},
        {"adagio_v1_thin_ice", "adagio", 1, "Thin Ice", "Freeze thresholds are lower on partner-tagged enemies.", "Unassisted freezes expire sooner.", "adagio_variation_thin_ice"}),
  suite("staccato", "hero_staccato", "Staccato Command Suite",
        "Precision, suppression, marks, and execution",
        "Spotter's Measure: partner setup tags remain visible to Staccato's precision towers at any range.",
        {"rapid", "sniper", "sentinel", "disruptor"}, {6, 5},
        {"rapid", "sniper", "sentinel", "disruptor", "missile", "drone"},
        "Opening Shot", "Deploy Staccato, four core families, Sforzando, Fermata, and three loadout slots.",
        {{
         {"", "roster_package", "Interception Section",
          "Unlock Missile Launcher and its priority-intercept mode.",
          {"missile"}, {}, {}, "staccato_missile_modes", 0, 100},
         {"", "link_technique", "Spotter Line",
          "A partner-linked tower shares its strongest marked target with Staccato precision towers.",
          {}, {}, {"staccato_spotter_line"}, "staccato_spotter_line", 0, 150},
         {"", "field_capacity", "Fourth Position",
          "Equip a fourth regular tower family.",
          {}, {}, {}, "", 4, 0},
         {"", "hero_system", "Crossfire Suppression",
          "Staccato suppression counts enemies inside the partner's linked firing zone.",
          {}, {}, {}, "staccato_crossfire_suppression", 0, 300},
         {"", "aria_modulation", "Called Reprise",
          "Unlock Reprise; Sforzando displays the partner's projected focus volley.",
          {}, {4}, {}, "staccato_called_reprise", 0, 100},
         {"", "roster_package", "Recon Section",
          "Unlock Drone Nexus and its persistent-spotter mode.",
          {"drone"}, {}, {}, "staccato_drone_modes", 0, 100},
         {"", "operating_doctrine", "One Target",
          "Repeated cross-owner hits improve suppression against the selected marked target.",
          {}, {}, {}, "staccato_one_target", 0, 250},
         {"", "link_technique", "Execution Lane",
          "Breaking a setup tag queues one bounded linked follow-up volley.",
          {}, {}, {"staccato_execution_lane"}, "staccato_execution_lane", 0, 150},
         {"", "field_capacity", "Full Position",
          "Equip a fifth regular tower family.",
          {}, {}, {}, "", 5, 0},
         {"", "hero_system", "Designated Finale",
          "Staccato's ultimate offers its target to the partner as a high-value execution Handoff.",
          {}, {}, {}, "staccato_designated_finale", 0, 300},
         {"", "roster_package", "Fire-Control Modes",
          "Unlock coordinated target locks for Rapid, Sniper, and Sentinel.",
          {}, {}, {}, "staccato_fire_control_modes", 0, 100},
         {"", "team_doctrine", "Confirm the Mark",
          "A partner cashing out suppression grants both heroes bounded ultimate charge.",
          {}, {}, {}, "staccato_confirm_mark", 0, 250},
         {"", "unison_signature", "Perfect Volley",
          "Unison lets the partner designate one synchronized controlled volley.",
          {}, {}, {}, "staccato_unison_perfect_volley", 0, 300},
         {"", "capstone", "Team Fire Mission",
          "Suppression marks become a shared volley score the partner can cash out on a chosen target.",
          {}, {}, {}, "staccato_team_fire_mission", 0, 500},
        }},
        {"staccato_v1_single_measure", "staccato", 1, "Single Measure", "Marked boss executions store a much larger team volley.", "Unmarked crowd damage is reduced.", "staccato_variation_single_measure"}),
  suite("crescendo", "hero_crescendo", "Crescendo Command Suite",
        "Scaling support and increasingly dense Link networks",
        "Added Voice: the first distinct cross-owner Link in each sector strengthens Crescendo's next pulse.",
        {"tempo", "nexus", "drone", "sentinel"}, {3, 5},
        {"tempo", "nexus", "drone", "sentinel", "beam", "prism", "tesla"},
        "Opening Pulse", "Deploy Crescendo, four core families, Fortissimo, Fermata, and three loadout slots.",
        {{
         {"", "roster_package", "Lead Section",
          "Unlock Beam Cannon and its pulse-sustain mode.",
          {"beam"}, {}, {}, "crescendo_beam_modes", 0, 100},
         {"", "link_technique", "Added Voice",
          "Each distinct partner tower family linked to Crescendo adds bounded pulse charge.",
          {}, {}, {"crescendo_added_voice"}, "crescendo_added_voice", 0, 150},
         {"", "field_capacity", "Fourth Voice",
          "Equip a fourth regular tower family.",
          {}, {}, {}, "", 4, 0},
         {"", "hero_system", "Conducted Pulse",
          "The partner may complete a Crescendo pulse by hitting its highlighted target.",
          {}, {}, {}, "crescendo_conducted_pulse", 0, 300},
         {"", "aria_modulation", "Sforzando Build",
          "Unlock Sforzando; Fortissimo responses add one pulse step.",
          {}, {6}, {}, "crescendo_sforzando_build", 0, 100},
         {"", "roster_package", "Refraction Section",
          "Unlock Prism Splitter and its Link-density mode.",
          {"prism"}, {}, {}, "crescendo_prism_modes", 0, 100},
         {"", "operating_doctrine", "Always Building",
          "A new cross-owner Link preserves one bounded step of pulse growth between waves.",
          {}, {}, {}, "crescendo_always_building", 0, 250},
         {"", "link_technique", "Polyphonic Bus",
          "Tempo pulses traverse one additional participant-scoped Link endpoint.",
          {}, {}, {"crescendo_polyphonic_bus"}, "crescendo_polyphonic_bus", 0, 150},
         {"", "field_capacity", "Full Choir",
          "Equip a fifth regular tower family.",
          {}, {}, {}, "", 5, 0},
         {"", "hero_system", "Partner's Downbeat",
          "Crescendo's ultimate creates a response beat that the partner can trigger early.",
          {}, {}, {}, "crescendo_partner_downbeat", 0, 300},
         {"", "roster_package", "Voltage Section",
          "Unlock Tesla Coil and its rhythm-chain mode.",
          {"tesla"}, {}, {}, "crescendo_tesla_modes", 0, 100},
         {"", "team_doctrine", "Make Room",
          "The partner's newly completed Link receives Crescendo's current tower buff.",
          {}, {}, {}, "crescendo_make_room", 0, 250},
         {"", "unison_signature", "Full Score",
          "Each distinct live cross-owner Link adds one capped pulse to Unison.",
          {}, {}, {}, "crescendo_unison_full_score", 0, 300},
         {"", "capstone", "No Final Measure",
          "Link diversity continuously writes a safe capped phrase that both networks perform in Unison.",
          {}, {}, {}, "crescendo_no_final_measure", 0, 500},
        }},
        {"crescendo_v1_chamber_score", "crescendo", 1, "Chamber Score", "Fewer distinct Links reach peak pulse quality faster.", "Maximum active Link contribution is lower.", "crescendo_variation_chamber_score"}),
  suite("cacophony", "hero_cacophony", "Cacophony Command Suite",
        "Volatile area damage, corruption, and controlled chaos",
        "Useful Noise: the first partner response to a corruption effect is guaranteed to create a Handoff tag.",
        {"splash", "poison", "missile", "gravity"}, {1, 4},
        {"splash", "poison", "missile", "gravity", "tesla", "disruptor"},
        "Opening Noise", "Deploy Cacophony, four core families, Da Capo, Reprise, and three loadout slots.",
        {{
         {"", "roster_package", "Voltage Noise",
          "Unlock Tesla Coil and its volatile-chain mode.",
          {"tesla"}, {}, {}, "cacophony_tesla_modes", 0, 100},
         {"", "link_technique", "Feedback Path",
          "A partner response carries a weakened selected corruption through one Link.",
          {}, {}, {"cacophony_feedback_path"}, "cacophony_feedback_path", 0, 150},
         {"", "field_capacity", "Fourth Variable",
          "Equip a fourth regular tower family.",
          {}, {}, {}, "", 4, 0},
         {"", "hero_system", "Bounded Entropy",
          "Cacophony never repeats the same chaos outcome twice when a partner setup is pending.",
          {}, {}, {}, "cacophony_bounded_entropy", 0, 300},
         {"", "aria_modulation", "Discordant Line",
          "Unlock Dissonance; Reprise echoes preserve only the intentionally selected corruption.",
          {}, {2}, {}, "cacophony_discordant_line", 0, 100},
         {"", "roster_package", "Disruption Noise",
          "Unlock Phase Disruptor and its corruption-control mode.",
          {"disruptor"}, {}, {}, "cacophony_disruptor_modes", 0, 100},
         {"", "operating_doctrine", "Productive Accident",
          "The first different corruption response each wave grants small shared salvage.",
          {}, {}, {}, "cacophony_productive_accident", 0, 250},
         {"", "link_technique", "Cross Contamination",
          "A completed Handoff propagates one weakened selected effect along its participant Link.",
          {}, {}, {"cacophony_cross_contamination"}, "cacophony_cross_contamination", 0, 150},
         {"", "field_capacity", "Full Variable Set",
          "Equip a fifth regular tower family.",
          {}, {}, {}, "", 5, 0},
         {"", "hero_system", "Named Chaos",
          "Cacophony's ultimate lets the partner choose which visible corruption it cashes out.",
          {}, {}, {}, "cacophony_named_chaos", 0, 300},
         {"", "roster_package", "Controlled Chaos Modes",
          "Unlock selection modes for Splash, Poison, and Gravity propagation.",
          {}, {}, {}, "cacophony_controlled_modes", 0, 100},
         {"", "team_doctrine", "Share the Mess",
          "Partner responses refresh one weakened pack effect instead of stacking raw damage.",
          {}, {}, {}, "cacophony_share_the_mess", 0, 250},
         {"", "unison_signature", "Curated Disaster",
          "Unison locks one selected corruption while other chaos outcomes remain random.",
          {}, {}, {}, "cacophony_unison_curated_disaster", 0, 300},
         {"", "capstone", "Beautiful Failure",
          "Handoffs propagate a weakened selected corruption through a pack with deterministic bounds.",
          {}, {}, {}, "cacophony_beautiful_failure", 0, 500},
        }},
        {"cacophony_v1_loaded_dice", "cacophony", 1, "Loaded Dice", "Choose two favored chaos outcomes before an operation.", "Unfavored outcomes are weaker when they occur.", "cacophony_variation_loaded_dice"}),
  };
}

}  // namespace

std::vector<CoopCommandSuiteID> AllCoopCommandSuiteIDs() {
  std::vector<CoopCommandSuiteID> ids;
  for (const CoopCommandDef& def : table()) ids.push_back(def.ID);
  return ids;
}

std::optional<CoopCommandDef> GetCoopCommandDef(std::string_view id) {
  const CoopCommandDef* def = find(id);
  if (def == nullptr) return std::nullopt;
  return *def;  // every list is a vector: the copy shares nothing with the table
}

std::vector<CoopCommandDef> AllCoopCommandDefs() { return table(); }

std::optional<CoopCommandSuiteID> CoopCommandSuiteForHero(std::string_view hero) {
  auto it = std::ranges::find(table(), hero, &CoopCommandDef::HeroID);
  if (it == table().end()) return std::nullopt;
  return it->ID;
}

namespace {

std::int64_t clampRank(std::int64_t rank) { return std::clamp<std::int64_t>(rank, 1, 15); }

template <class T>
void appendNew(std::vector<T>& into, const std::vector<T>& from) {
  for (const T& v : from) {
    if (std::ranges::find(into, v) == into.end()) into.push_back(v);
  }
}

}  // namespace

std::optional<std::vector<CoopUnlockPackage>> CoopCommandUnlockedPackages(std::string_view id, std::int64_t rank) {
  const CoopCommandDef* def = find(id);
  if (def == nullptr) return std::nullopt;
  std::vector<CoopUnlockPackage> packages;
  for (std::int64_t r = 1; r <= clampRank(rank); ++r) packages.push_back(def->Ranks[static_cast<std::size_t>(r - 1)].Package);
  return packages;
}

std::optional<std::vector<std::string>> CoopCommandUnlockedTowers(std::string_view id, std::int64_t rank) {
  const CoopCommandDef* def = find(id);
  if (def == nullptr) return std::nullopt;
  std::vector<std::string> towers(def->RankOneRoster.begin(), def->RankOneRoster.end());
  for (std::int64_t r = 2; r <= clampRank(rank); ++r) {
    appendNew(towers, def->Ranks[static_cast<std::size_t>(r - 1)].Package.TowerUnlocks);
  }
  return towers;
}

std::optional<std::vector<ARIAAbilityType>> CoopCommandUnlockedARIA(std::string_view id, std::int64_t rank) {
  const CoopCommandDef* def = find(id);
  if (def == nullptr) return std::nullopt;
  std::vector<ARIAAbilityType> aria(def->RankOneARIA.begin(), def->RankOneARIA.end());
  for (std::int64_t r = 2; r <= clampRank(rank); ++r) {
    appendNew(aria, def->Ranks[static_cast<std::size_t>(r - 1)].Package.ARIAUnlocks);
  }
  return aria;
}

std::int64_t CoopCommandLoadoutSlots(std::int64_t rank) {
  if (rank >= 10) return 5;
  if (rank >= 4) return 4;
  return 3;
}

std::optional<CoopVariationDef> GetCoopVariation(std::string_view id) {
  for (const CoopCommandDef& def : table()) {
    auto it = std::ranges::find(def.Variations, id, &CoopVariationDef::ID);
    if (it != def.Variations.end()) return *it;
  }
  return std::nullopt;
}

bool CoopVariationUnlocked(std::string_view id, std::int64_t recommissions) {
  if (id.empty()) return false;
  std::optional<CoopVariationDef> v = GetCoopVariation(id);
  return v && v->RecommissionRequired <= recommissions;
}

}  // namespace lq::data
