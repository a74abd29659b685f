// ZAVO's transmissions: the authored messages of the companion, with their
// family, stage, heading and portrait, and the story list the hub's archive
// and the "read everything" achievement walk.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace lq::data {

// The family a transmission belongs to.
using TransmissionType = std::int64_t;
inline constexpr TransmissionType TransmissionBriefing = 0;
inline constexpr TransmissionType TransmissionIntro = 1;
inline constexpr TransmissionType TransmissionBossIntro = 2;
inline constexpr TransmissionType TransmissionBossDefeat = 3;
inline constexpr TransmissionType TransmissionOmegaPhase = 4;
inline constexpr TransmissionType TransmissionCrescendo = 5;
inline constexpr TransmissionType TransmissionVictory = 6;
inline constexpr TransmissionType TransmissionDefeat = 7;
inline constexpr TransmissionType TransmissionReprise = 8;
inline constexpr TransmissionType TransmissionOverlay = 9;

// Which of ZAVO's seventeen portraits accompanies a text: 0 the base
// portrait, 1 to 16 her expressions.
using AriaEmotion = std::int64_t;

struct Transmission {
  std::string_view ID;  // the key the profile records it as seen under
  TransmissionType Type = 0;
  std::int64_t Stage = 0;  // campaign stage, the co-op operation number, or 0
  std::string_view Label;
  // Paragraphs separated by an empty line; may hold "[HERO_COUNTERVOICE]",
  // "[HERO]" or an input placeholder that the showing screen fills.
  std::string_view Text;
  AriaEmotion Emotion = 0;
};

// The tables, each in key order. Records live for the whole process.
std::span<const Transmission> BriefingTransmissions();   // by stage, 11
std::span<const Transmission> IntroTransmissions();      // by stage, 66
std::span<const Transmission> BossIntroTransmissions();  // 7, one per campaign boss
std::span<const Transmission> BossDefeatTransmissions(); // 7
std::span<const Transmission> OmegaPhaseTransmissions(); // phases 1 and 2
std::span<const Transmission> DefeatTransmissions();     // thresholds 0 and 45
std::span<const Transmission> CrescendoTransmissions();  // 14
std::span<const Transmission> RepriseTransmissions();    // 9
std::span<const Transmission> NarrativeTransmissions();  // 48 overlay lines
std::span<const Transmission> CoopTransmissions();       // briefing and outro of co-op operations 1 to 4

// The four Reprise activation lines, "reprise_activate_0" to "_3" in order.
std::span<const Transmission* const> RepriseActivationTransmissions();

// The single transmissions outside the tables.
const Transmission& VictoryTransmission();
const Transmission& UpgradesTabIntroTransmission();
const Transmission& AriaAbilityFirstUnlockTransmission();

// Lookups; nullptr when the table has no such key.
const Transmission* GetBriefing(std::int64_t stage);
const Transmission* GetStageIntro(std::int64_t stage);
const Transmission* GetBossIntro(std::string_view bossID);
const Transmission* GetBossDefeat(std::string_view bossID);
const Transmission* GetOmegaPhase(std::int64_t phase);
const Transmission* GetCrescendoTransmission(std::string_view id);
const Transmission* GetRepriseTransmission(std::string_view id);
const Transmission* GetOverlayTransmission(std::string_view id);
const Transmission* GetCoopTransmission(std::string_view id);

// The defeat line of a stage: the late one from stage 45 on.
const Transmission& GetDefeatText(std::int64_t stage);

// The story in story order: per stage its briefing, intro and boss lines
// (OMEGA-CORE's phases after stage 75's), then the victory, the two defeat
// lines and the two hub notices. A new list of the shared records.
std::vector<const Transmission*> AllTransmissions();

// How many seen-transmission identifiers a profile must hold without
// growing: every table's entries and the Reprise activation list.
std::int64_t TransmissionDiscoveryCapacity();

// ZAVO's note on a music track 1 to 17; empty for any other number.
std::string_view GetMusicDescription(std::int64_t track);
// Number of music tracks with a note.
std::int64_t MusicDescriptionCount();

}  // namespace lq::data
