// The services an encounter talks to, each seen through the small role the
// encounter needs of it. The program hands in the real objects (the audio
// manager, the save manager, the achievement service, ...). A scene without
// a save manager, audio, achievements or connection skips what needs them;
// the companion and the presentation, which stage entry always calls, have
// null implementations, so the encounter runs headless in tests and in the
// simulation harness.
//
// Optional capabilities of a service are separate roles found on the same
// object with dynamic_cast once, when the service is handed over, and
// tolerated when absent.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "internal/achievement/level_result.h"
#include "internal/audio/sound_type.h"
#include "internal/data/evolution_paths.h"
#include "internal/data/heroes.h"
#include "internal/data/mastery_perks.h"
#include "internal/data/star_upgrades.h"
#include "internal/data/towers.h"
#include "internal/data/types.h"
#include "internal/save/match_stats_report.h"
#include "internal/scenes/gameplay/action.h"

namespace lq::save {
struct EndlessSaveData;
}

namespace lq::gameplay {

// ---------------------------------------------------------------- saving

// The profile as the encounter reads and writes it during play.
class SaveManager {
 public:
  virtual ~SaveManager() = default;
  virtual std::string GetSelectedHero() = 0;
  // The unlocked tower types in unlock order.
  virtual std::vector<data::TowerID> GetUnlockedTowers() = 0;
  virtual bool HasSeenFlyingEnemies() = 0;
  virtual bool HasSeenTowerShowcase(std::string_view towerID) = 0;
  virtual bool IsMasteryCompleted(std::int64_t level) = 0;
  virtual std::array<data::ARIAAbilityType, 4> GetARIASlots() = 0;
  virtual void SetARIASlot(std::int64_t slot, data::ARIAAbilityType ability) = 0;
  virtual void SetTargetingMode(std::string_view towerType, data::TargetMode mode,
                                std::int8_t filter) = 0;
  virtual void MarkMusicHeard(std::int64_t track) = 0;
  virtual bool IsPerfLoggingEnabled() = 0;
  virtual bool IsPhotosensitiveMode() = 0;
  // Comfort settings of the combat feedback; on unless the player turned
  // them off.
  virtual bool IsHapticsEnabled() { return true; }
  virtual bool IsScreenShake() { return true; }
  // Copies the run into the profile's own record and asks for a save; the
  // caller may overwrite its record afterwards. Null does nothing.
  virtual void SaveActiveEndlessRun(const save::EndlessSaveData* run) = 0;

  // ---- rows of the enemies and the waves: ids are views, never kept. A
  // manager without the progression rules records nothing.
  virtual bool IsEnemySeen(std::string_view) { return false; }
  virtual void MarkEnemySeen(std::string_view) {}
  // Records a transmission (or a one-shot story marker) as received.
  virtual void MarkTransmissionSeen(std::string_view) {}
  virtual std::int64_t CompleteLevelAtDifficulty(std::int64_t, std::int64_t, std::int64_t) {
    return 0;
  }
  virtual void SetDifficultyStars(std::int64_t, std::int64_t, std::int64_t) {}
  virtual void SetStarRating(std::int64_t, std::int64_t) {}
  virtual void AddCrystals(std::int64_t) {}
  virtual void CompleteChallenge(std::string_view) {}
  // Answers whether it is a new record and the crystals granted.
  virtual std::pair<bool, std::int64_t> UpdateDailyTrialRecord(std::string_view, std::int64_t,
                                                               std::int64_t) {
    return {false, 0};
  }
  virtual void UpdateEndlessHighWave(std::int64_t, std::int64_t) {}
  virtual bool UpdateEndlessHighScore(std::int64_t, std::int64_t) { return false; }
  virtual void ClearActiveEndlessRun() {}
  virtual void SetTutorialCompleted(bool) {}
  virtual void RecordMatchStats(save::MatchStatsReport) {}

  // ---- rows of the combat HUD: settings it shows or keeps, and the tower
  // skills its stat lines fold in. A manager without them shows the defaults.
  virtual bool IsShowFPS() { return false; }
  virtual bool AreHUDBarsGrouped() { return false; }
  virtual void SetAutoSendWaves(bool) {}
  virtual std::vector<std::string> GetUnlockedSkillsForTower(std::string_view) { return {}; }
  virtual std::string GetActiveMode(std::string_view) { return {}; }

  // ---- rows of the hero towers: each hero's stored experience. A manager
  // without them reads 0 and stores nothing.
  virtual std::int64_t GetHeroXP(std::string_view) { return 0; }
  virtual std::int64_t GetHeroLevel(std::string_view hero) { return data::HeroLevelFromXP(GetHeroXP(hero)); }
  virtual void AddHeroXP(std::string_view, std::int64_t) {}

  // ---- rows of the synergies: what the profile found and earned, and the
  // owned mastery perks. A manager without them keeps every synergy at
  // level 1, unseen, and owns no perk.
  virtual std::int64_t GetSynergyLevel(std::string_view) { return 1; }
  virtual std::int64_t GetSynergyXP(std::string_view) { return 0; }
  virtual bool IsSynergySeen(std::string_view) { return false; }
  virtual void MarkSynergySeen(std::string_view) {}
  virtual bool IsSynergyPlusSeen(std::string_view) { return false; }
  virtual void MarkSynergyPlusSeen(std::string_view) {}
  virtual void AddSynergyXP(std::string_view, std::int64_t) {}
  virtual data::MasteryPerkMods GetMasteryPerkMods() { return {}; }
  virtual std::vector<const data::EvolutionPath*> GetActiveEquippedPaths() { return {}; }
};

// Optional capabilities of the save manager.
class UnlockedTowerReader {
 public:
  virtual ~UnlockedTowerReader() = default;
  // Writes the unlocked tower types into out (growing it only when too small).
  virtual void GetUnlockedTowersInto(std::vector<data::TowerID>& out) = 0;
};
class PresentationPresetReader {
 public:
  virtual ~PresentationPresetReader() = default;
  virtual std::int64_t GetPresentationPreset() = 0;
};
class LaneStyleReader {
 public:
  virtual ~LaneStyleReader() = default;
  virtual std::int64_t GetLaneStyle() = 0;
};
class PhonePreviewReader {
 public:
  virtual ~PhonePreviewReader() = default;
  virtual bool IsPhonePlacementPreview() = 0;
};
class ProfileFlusher {
 public:
  virtual ~ProfileFlusher() = default;
  // Writes the current profile now.
  virtual void FlushNow() = 0;
};
class TrainingLessonRecorder {
 public:
  virtual ~TrainingLessonRecorder() = default;
  virtual void RecordTrainingLesson(std::string_view lesson, bool practiced, bool completed,
                                    bool leftEarly) = 0;
};
class EndlessSnapshotCapacityPreparer {
 public:
  virtual ~EndlessSnapshotCapacityPreparer() = default;
  // Gives the stored endless record room for at least this many towers.
  virtual void PrepareEndlessSnapshotCapacity(std::int64_t towers) = 0;
};
class ProgressCapacityPreparer {
 public:
  virtual ~ProgressCapacityPreparer() = default;
  virtual void PrepareProgressCapacity(std::int64_t encounterEnemyDefs,
                                       std::int64_t achievementDefs) = 0;
};

// ----------------------------------------------------------------- audio

// A music track number of the audio manager's table (1 to 17).
using MusicTrack = std::int64_t;

// A sound effect number of the audio manager's table; the encounter's build
// actions use these.
using SoundType = std::int64_t;
inline constexpr SoundType kSoundUpgrade = static_cast<SoundType>(audio::SoundType::Upgrade);
inline constexpr SoundType kSoundPlace = static_cast<SoundType>(audio::SoundType::Place);
inline constexpr SoundType kSoundUltimate = static_cast<SoundType>(audio::SoundType::Ultimate);
inline constexpr SoundType kSoundUICancel = static_cast<SoundType>(audio::SoundType::UICancel);

class AudioPlayer {
 public:
  virtual ~AudioPlayer() = default;
  virtual bool BeatDetected() = 0;
  virtual double GetBassEnergy() = 0;
  virtual double GetMidEnergy() = 0;
  virtual double GetTrebleEnergy() = 0;
  virtual MusicTrack GetCurrentTrack() = 0;
  virtual void PlayMusic(MusicTrack track) = 0;
  virtual base::Status PlayExternalTrack(std::span<const std::uint8_t> song) = 0;
  virtual void SetExternalTrackControl(bool on) = 0;
  virtual void SetGameMusicSeed(std::int64_t seed) = 0;

  // Starts a sound effect or drops it; silent by default.
  virtual void PlaySound(SoundType) {}

  // ---- music of the waves and the encounter's end; silent by default
  virtual void PlayBossMusic(MusicTrack) {}
  virtual void StopBossMusic() {}
  virtual void PlayVictoryMusic(MusicTrack) {}
  virtual void StopVictoryMusic() {}
  virtual void PlayDefeatMusic() {}
};

// Optional capabilities of the audio manager.
// The music's spectrum as ZAVO's equaliser reads it: a band's level 0..1
// at a position of the screen.
class SpectrumReader {
 public:
  virtual ~SpectrumReader() = default;
  virtual double GetSpectrumBandAt(double position, std::int64_t band) = 0;
};
class PrioritySoundPlayer {
 public:
  virtual ~PrioritySoundPlayer() = default;
  // Plays the sound unless the voice budget refuses it.
  virtual bool TryPlaySound(std::int64_t sound) = 0;
};
class GameplayMusicPreparer {
 public:
  virtual ~GameplayMusicPreparer() = default;
  // Readies the gameplay rotation and the given tracks so that changing
  // tracks during play allocates nothing.
  virtual base::Status PrepareGameplayMusic(std::span<const MusicTrack> tracks) = 0;
};

// The tracks of the music table, in table order; stage entry marks each heard.
inline constexpr std::int64_t kMusicTrackCount = 17;

// ----------------------------------------------------------------- haptics

// The controller's rumble: one transient event per preset (0 light, 1
// medium, 2 strong); absent without a controller layer.
class HapticsPlayer {
 public:
  virtual ~HapticsPlayer() = default;
  virtual void Perform(std::int64_t preset) = 0;
};

// ----------------------------------------------------------- achievements

// The achievement service as the encounter holds it: stored, parked while a
// mode may not award achievements, restored afterwards.
class AchievementsView {
 public:
  virtual ~AchievementsView() = default;
  // The hooks of the encounter; a view without the achievements service
  // ignores them.
  virtual void OnLevelCompleted(achievement::LevelResult) {}
  virtual void OnBossDefeated(achievement::BossResult) {}
  virtual void OnTowerUnlocked() {}
  virtual void OnHeroLevel(std::string_view, std::int64_t) {}
  virtual void OnSynergyDiscovered() {}
  virtual void OnSynergyPlusUnlocked() {}
  virtual void Unlock(std::string_view) {}
};

// --------------------------------------------------------------- companion

// The companion's presentation resources.
class Companion {
 public:
  virtual ~Companion() = default;
  // Starts decoding the portraits once per process; later calls do nothing.
  virtual void BeginPortraitLoad() = 0;
};

// ------------------------------------------------------------ presentation

// What the encounter asks of the battlefield renderer, the HUD and the
// pause menu around play: texts formatted and storage sized ahead of time.
class Presentation {
 public:
  virtual ~Presentation() = default;
  virtual void PrewarmEncounterText() = 0;
  virtual void PrewarmPauseMenuText() = 0;
  // The display face's digits at these sizes.
  virtual void PrewarmNumericText(std::span<const std::int64_t> sizes) = 0;
  // A procedural boss's name and its entrance banner.
  virtual void PrewarmBossTexts(std::string_view bossName) = 0;
  // The route cache image; with the battlefield renderer. Nothing until then.
  virtual void PreparePathRenderCache(std::int64_t routes) = 0;
  // Hands graphics memory back after an encounter.
  virtual void RequestGraphicsMemoryTrim() = 0;
};

// ----------------------------------------------------------------- network

// An open peer connection of a co-op or versus match.
class MatchConnection {
 public:
  virtual ~MatchConnection() = default;
  virtual void Close() = 0;
  // Sends one local action to the peer (in the match's canonical frame).
  virtual void SendAction(const Action& action) = 0;
};

// ----------------------------------------------------------------- replays

// What stage entry takes from a recording: the encounter it was made in.
struct ReplayHeader {
  std::int64_t LevelNum = 0;
  std::int64_t GameMode = 0;
  std::int64_t Difficulty = 0;
  std::int64_t Seed = 0;
  std::int64_t DailySeed = 0;
  std::string ScenarioID;  // a developer scenario the recording was made in; empty for none
  data::TowerID HeroID;
};

// The replay files as the encounter reads them, and the developer scenarios
// a recording may have been made in.
class ReplayLibrary {
 public:
  virtual ~ReplayLibrary() = default;
  virtual base::Result<ReplayHeader> ReadReplay(std::span<const std::uint8_t> bytes) = 0;
  virtual bool HasScenario(std::string_view id) = 0;
};

// ------------------------------------------------------------------- nulls

// The application object as the scene sees it: the one call that leaves the
// encounter for another scene (the switch happens after the fade).
class SceneSetter {
 public:
  virtual ~SceneSetter() = default;
  virtual void SetScene(std::int64_t sceneID) = 0;
};
// Optional capability of the application object: a short notice over
// whatever scene shows next.
class NoticeBoard {
 public:
  virtual ~NoticeBoard() = default;
  virtual void PostNotice(std::string_view title, std::string_view message) = 0;
};

class NullCompanion final : public Companion {
 public:
  void BeginPortraitLoad() override {}
};

class NullPresentation final : public Presentation {
 public:
  void PrewarmEncounterText() override {}
  void PrewarmPauseMenuText() override {}
  void PrewarmNumericText(std::span<const std::int64_t>) override {}
  void PrewarmBossTexts(std::string_view) override {}
  void PreparePathRenderCache(std::int64_t) override {}
  void RequestGraphicsMemoryTrim() override {}
};

}  // namespace lq::gameplay
