// The save manager: the one owner of the player's lasting state, the active
// profile (one of three slots) and the installation settings. Other code reads
// and changes that state only through the manager. A profile change never
// writes a file directly: it requests a save, and the background worker writes
// the profile 500 ms after the last request and at least every 30 s while
// requests keep coming.
//
// Locks: saveMu serialises every profile read, write, load and delete; mu
// (profile_store.h) guards the active profile (shared for readers). saveMu is
// taken before mu. The settings store it owns has locks of its own
// (settings_runtime.h), never held together with these.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "base/json/writer.h"
#include "internal/save/aria_abilities.h"
#include "internal/save/campaign_progression.h"
#include "internal/save/cloud_sync.h"
#include "internal/save/codex.h"
#include "internal/save/endless_snapshot.h"
#include "internal/save/evolution_loadouts.h"
#include "internal/save/evolution_rewards.h"
#include "internal/save/evolution_selection.h"
#include "internal/save/file_ops.h"
#include "internal/save/firing_modes.h"
#include "internal/save/hero_progression.h"
#include "internal/save/mastery.h"
#include "internal/save/match_statistics.h"
#include "internal/save/mode_records.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"
#include "internal/save/save_clock.h"
#include "internal/save/save_schedule.h"
#include "internal/save/save_worker.h"
#include "internal/save/settings_runtime.h"
#include "internal/save/side_records.h"
#include "internal/save/star_economy.h"
#include "internal/save/tower_progression.h"
#include "internal/save/tower_skill_count.h"
#include "internal/save/tower_skills.h"
#include "internal/save/training_lessons.h"

namespace lq::save {

// What the profile screen shows of one slot without loading it.
struct ProfileSummary {
  bool Exists = false;
  std::int64_t Slot = 0;
  std::int64_t HighestLevel = 0;
  std::int64_t TotalStars = 0;
  std::int64_t Crystals = 0;
  bool TutorialDone = false;
  std::int64_t AchievementCount = 0;

  friend bool operator==(const ProfileSummary&, const ProfileSummary&) = default;
};

// How a manager reaches the outside world; tests replace parts of it.
struct ManagerOptions {
  FileOps fileOps = DefaultFileOps();
  SaveTimings timings;
  // The save worker's time; tests move a clock of their own.
  std::shared_ptr<SaveClock> clock = SteadySaveClock();
  // The home folder that may hold a legacy ".glyph_bulwark/save.json";
  // empty: asked of the system ($HOME).
  std::string homeDir;
};

// The owner of the active profile. The progression rules are its bases, one
// per area, each with a header of its own.
class Manager final : public ProfileStore,
                      public TowerProgression,
                      public CampaignProgression,
                      public ModeRecords,
                      public HeroProgression,
                      public TowerSkills,
                      public FiringModes,
                      public TowerSkillCount,
                      public StarEconomy,
                      public ARIAAbilities,
                      public MasteryEconomy,
                      public SideRecords,
                      public EvolutionLoadouts,
                      public EvolutionSelection,
                      public EvolutionRewards,
                      public Codex,
                      public MatchStatistics,
                      public EndlessSnapshots,
                      public TrainingProgress {
 public:
  // The manager of the application folder, hermetic when the process-wide
  // hermetic switch is on. Every manager builds the content catalogue
  // (data::Init) if it is not built yet: profile activation reads it.
  static std::unique_ptr<Manager> NewManager();
  static std::unique_ptr<Manager> newManagerWithDir(const std::string& folder, bool hermetic,
                                                    ManagerOptions options = {});
  static std::unique_ptr<Manager> NewHermeticManagerWithDir(const std::string& folder);

  ~Manager();
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  // The manager loads during construction and profile activation.
  base::Status Load() { return {}; }
  // Writes the active profile now, on the calling thread, with the worker's
  // own write (so the caller must not hold the data lock). True when it is
  // on disk; a failed write leaves the pending request to the worker.
  bool flushCurrent();
  // The same, for callers that do not ask how it went.
  void FlushNow();
  // Final write and shutdown of the worker. Call once, when the game closes.
  void Close();
  bool Hermetic() const { return hermetic_; }
  // The application folder; fixed at creation.
  const std::string& SaveDir() const { return saveDir_; }
  std::uint64_t SaveRequested() const { return worker_.SaveRequested(); }
  std::uint64_t SaveCompleted() const { return worker_.SaveCompleted(); }
  // Told true when a profile write begins and false when it ends.
  void SetSaveObserver(std::function<void(bool)> observer);

  // The installation settings: manager.Settings().GetMusicVolume().
  SettingsStore& Settings() { return settings_; }
  const SettingsStore& Settings() const { return settings_; }

  // ---- Slots ----
  // "<folder>/profile_<slot+1>.json"; the slot is not checked.
  std::string ProfilePath(std::int64_t slot) const;
  bool IsProfileLoaded() const;
  std::int64_t GetActiveSlot() const;
  // Reads, recovers or creates the slot's profile and makes it active.
  base::Status LoadProfile(std::int64_t slot);
  // The slot's summary, read from its file; activates nothing.
  ProfileSummary PeekProfile(std::int64_t slot) const;
  // Starts a fresh profile in the slot and makes it active.
  void CreateProfile(std::int64_t slot);
  // Moves the slot's files aside under dated names and leaves a tombstone.
  base::Status DeleteProfile(std::int64_t slot);
  // Writes the active profile, then no slot is active.
  void UnloadProfile();

  // True while a developer fixture profile is active; no fixture loader
  // exists in this build.
  bool FixtureActive() const { return false; }

  // ---- Cloud mirror (none configured) ----
  save::CloudSyncInfo CloudSyncInfo() const;
  bool HasCloudConflict(std::int64_t slot) const;
  base::Status ResolveCloudConflict(std::int64_t slot, bool useCloud);
  base::Status RetryCloudSync(std::int64_t slot);

  // ---- Persistence preparation ----
  // Sizes the writers and the profile's progress maps for the active profile.
  void PreparePersistence();
  // Room in the progress maps for what an encounter can add without growing
  // them: the catalogue's entries plus the encounter's own enemies and the
  // achievements. Negative extras count as 0.
  void PrepareProgressCapacity(std::int64_t extraEnemies, std::int64_t extraAchievements);

  // ---- Onboarding flags ----
  // Each change requests a save, also one that stores what is already held;
  // so do the bonus stars and the input bindings below.
  bool IsTutorialCompleted() const;
  void SetTutorialCompleted(bool done);
  // Also true once the tutorial is completed.
  bool IsHeroShowcaseCompleted() const;
  void SetHeroShowcaseCompleted(bool done);
  std::int64_t GetHeroShowcasePhase() const;
  void SetHeroShowcasePhase(std::int64_t phase);
  bool HasSeenTowerShowcase(std::string_view tower) const;
  void SetTowerShowcaseSeen(std::string_view tower);
  bool HasSeenUpgradeTutorial(std::string_view key) const;
  void SetUpgradeTutorialSeen(std::string_view key);
  bool IsUpgradeTutorialDone(std::string_view key) const;
  void SetUpgradeTutorialDone(std::string_view key);

  // ---- Training practice ----
  // A hermetic manager holding copies of the active profile and the
  // settings, under the same slot number, for a training lesson to be played
  // against: nothing done through it reaches this manager or a file. The
  // caller closes it.
  std::unique_ptr<Manager> NewTrainingPractice() const;

  // ---- Bonus stars ----
  // Add any amount, negative ones included; neither count is bounded.
  void AddBonusStars(std::int64_t n);
  void AddBonusMasteryStars(std::int64_t n);

  // ---- Input bindings ----
  // A copy the caller owns; absent while the profile holds no bindings.
  std::optional<bindings::BindingData> GetInputBindings() const;
  // Stores a copy, so the caller's later changes do not reach the profile.
  void SetInputBindings(const std::optional<bindings::BindingData>& bindings);

 private:
  Manager(std::string folder, bool hermetic, ManagerOptions options);

  void queueSave() override;

  // Profile writes.
  bool doSave();
  // Slots.
  struct LoadOutcome {
    bool created = false;
    bool recovered = false;
  };
  base::Result<LoadOutcome> loadLocalProfile(std::int64_t slot);
  void activateLoadedProfile(std::int64_t slot, std::string path, std::shared_ptr<PlayerData> record);
  bool syncProfileFromCloud(std::int64_t slot, bool created);
  void initMaps();
  void resetActiveProfileLocked();
  // Moves the slot's files aside; false when the slot has no file.
  base::Result<bool> deleteProfileFiles(std::int64_t slot);
  // Legacy single-file save.
  void handleMigration();
  void migrateToProfiles();
  // Preparation.
  void preparePersistenceLocked();
  void reserveProgressCapacityLocked(std::int64_t extraEnemies, std::int64_t extraAchievements);
  std::pair<std::int64_t, std::int64_t> progressRootKeyCapacityLocked(std::int64_t extraEnemies,
                                                                      std::int64_t extraAchievements) const;
  void reserveRootKeys(std::int64_t textKeys, std::int64_t intKeys);

  // Built before the profile state and migrated files are touched.
  SettingsStore settings_;

  // Guarded by mu_.
  std::int64_t activeSlot_ = -1;
  std::string filePath_;
  std::map<std::int64_t, std::shared_ptr<PlayerData>> hermeticSlots_;

  // Fixed at construction.
  const std::string saveDir_;
  const bool hermetic_;
  const FileOps fileOps_;
  const std::string homeDir_;

  // Guarded by saveMu_.
  std::function<void(bool)> saveObserver_;
  base::json::Writer profileEncoder_;

  std::mutex saveMu_;

  SaveWorker worker_;
};

}  // namespace lq::save
