#include "internal/data/narrative.h"

#include <algorithm>

#include "internal/data/narrative_gen.h"

namespace lq::data {
namespace {

template <class Table>
const Transmission* byStage(const Table& table, std::int64_t stage) {
  auto it = std::ranges::find(table, stage, &Transmission::Stage);
  return it == table.end() ? nullptr : &*it;
}

template <class Table>
const Transmission* byID(const Table& table, std::string_view id) {
  auto it = std::ranges::find(table, id, &Transmission::ID);
  return it == table.end() ? nullptr : &*it;
}

// The boss's line in a table that shares its index with kBossIDs.
const Transmission* bossLine(const std::array<Transmission, 7>& table, std::string_view bossID) {
  auto it = std::ranges::find(kBossIDs, bossID);
  return it == kBossIDs.end() ? nullptr : &table[static_cast<std::size_t>(it - kBossIDs.begin())];
}

const std::array<const Transmission*, 4>& repriseActivation() {
  // Looked up once in the Reprise table, in the order the encounter picks from.
  static const std::array<const Transmission*, 4> list = {
      byID(kReprise, "reprise_activate_0"), byID(kReprise, "reprise_activate_1"),
      byID(kReprise, "reprise_activate_2"), byID(kReprise, "reprise_activate_3")};
  return list;
}

}  // namespace

std::span<const Transmission> BriefingTransmissions() { return kBriefings; }
std::span<const Transmission> IntroTransmissions() { return kIntros; }
std::span<const Transmission> BossIntroTransmissions() { return kBossIntros; }
std::span<const Transmission> BossDefeatTransmissions() { return kBossDefeats; }
std::span<const Transmission> OmegaPhaseTransmissions() { return kOmegaPhases; }
std::span<const Transmission> DefeatTransmissions() { return kDefeats; }
std::span<const Transmission> CrescendoTransmissions() { return kCrescendo; }
std::span<const Transmission> RepriseTransmissions() { return kReprise; }
std::span<const Transmission> NarrativeTransmissions() { return kOverlays; }
std::span<const Transmission> CoopTransmissions() { return kCoopNarrative; }

std::span<const Transmission* const> RepriseActivationTransmissions() { return repriseActivation(); }

const Transmission& VictoryTransmission() { return kVictory; }
const Transmission& UpgradesTabIntroTransmission() { return kUpgradesTabIntro; }
const Transmission& AriaAbilityFirstUnlockTransmission() { return kAriaAbilityFirstUnlock; }

const Transmission* GetBriefing(std::int64_t stage) { return byStage(kBriefings, stage); }
const Transmission* GetStageIntro(std::int64_t stage) { return byStage(kIntros, stage); }
const Transmission* GetBossIntro(std::string_view bossID) { return bossLine(kBossIntros, bossID); }
const Transmission* GetBossDefeat(std::string_view bossID) { return bossLine(kBossDefeats, bossID); }
const Transmission* GetOmegaPhase(std::int64_t phase) {
  if (phase < 1 || phase > static_cast<std::int64_t>(kOmegaPhases.size())) return nullptr;
  return &kOmegaPhases[static_cast<std::size_t>(phase - 1)];
}
const Transmission* GetCrescendoTransmission(std::string_view id) { return byID(kCrescendo, id); }
const Transmission* GetRepriseTransmission(std::string_view id) { return byID(kReprise, id); }
const Transmission* GetOverlayTransmission(std::string_view id) { return byID(kOverlays, id); }
const Transmission* GetCoopTransmission(std::string_view id) { return byID(kCoopNarrative, id); }

const Transmission& GetDefeatText(std::int64_t stage) { return stage >= 45 ? kDefeats[1] : kDefeats[0]; }

std::vector<const Transmission*> AllTransmissions() {
  std::vector<const Transmission*> list;
  list.reserve(kBriefings.size() + kIntros.size() + kBossIntros.size() + kBossDefeats.size() + kOmegaPhases.size() + 5);
  for (std::int64_t stage = 1; stage <= 75; ++stage) {
    if (const Transmission* t = GetBriefing(stage)) list.push_back(t);
    if (const Transmission* t = GetStageIntro(stage)) list.push_back(t);
    for (const Transmission& t : kBossIntros) {
      if (t.Stage == stage) list.push_back(&t);
    }
    for (const Transmission& t : kBossDefeats) {
      if (t.Stage == stage) list.push_back(&t);
    }
    if (stage == 75) {
      for (std::int64_t phase = 1; phase <= static_cast<std::int64_t>(kOmegaPhases.size()); ++phase) {
        list.push_back(GetOmegaPhase(phase));
      }
    }
  }
  list.push_back(&kVictory);
  list.push_back(&kDefeats[0]);
  list.push_back(&kDefeats[1]);
  list.push_back(&kUpgradesTabIntro);
  list.push_back(&kAriaAbilityFirstUnlock);
  return list;
}

std::int64_t TransmissionDiscoveryCapacity() {
  const std::size_t n = kBriefings.size() + kIntros.size() + kBossIntros.size() + kBossDefeats.size() + kOmegaPhases.size() +
                        kDefeats.size() + kCrescendo.size() + kReprise.size() + kOverlays.size() +
                        kCoopNarrative.size() + repriseActivation().size();
  return static_cast<std::int64_t>(n);
}

std::string_view GetMusicDescription(std::int64_t track) {
  if (track < 1 || track > static_cast<std::int64_t>(kMusicNotes.size())) return "";
  return kMusicNotes[static_cast<std::size_t>(track - 1)];
}

std::int64_t MusicDescriptionCount() { return static_cast<std::int64_t>(kMusicNotes.size()); }

}  // namespace lq::data
