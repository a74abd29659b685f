// The authored transmission tables behind the lookups of narrative.h; only
// the narrative package files read them directly.
#pragma once

#include <array>
#include <string_view>

#include "internal/data/narrative.h"

namespace lq::data {

extern const std::array<Transmission, 11> kBriefings;
extern const std::array<Transmission, 66> kIntros;
extern const std::array<std::string_view, 7> kBossIDs;
extern const std::array<Transmission, 7> kBossIntros;
extern const std::array<Transmission, 7> kBossDefeats;
extern const std::array<Transmission, 2> kOmegaPhases;
extern const std::array<Transmission, 2> kDefeats;
extern const std::array<Transmission, 14> kCrescendo;
extern const std::array<Transmission, 9> kReprise;
extern const std::array<Transmission, 48> kOverlays;
extern const std::array<Transmission, 8> kCoopNarrative;
extern const Transmission kVictory;
extern const Transmission kUpgradesTabIntro;
extern const Transmission kAriaAbilityFirstUnlock;
extern const std::array<std::string_view, 17> kMusicNotes;

}  // namespace lq::data
