// The gameplay scene: one long-lived object that runs every encounter of the
// process. Launching scenes configure it through the setters, stage entry
// (OnEnter) turns the configuration into a fresh encounter sized to its
// capacity plan, and stage exit (OnExit) releases it again, keeping every
// buffer's storage for the next one.
//
// Members are grouped by the part of the encounter that owns them; each
// group's methods live in files named for that part.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "internal/data/difficulty.h"
#include "internal/data/gauntlet.h"
#include "internal/data/levels.h"
#include "internal/data/mastery_perks.h"
#include "internal/data/modifiers.h"
#include "internal/data/sim_rng.h"
#include "internal/data/waves.h"
#include "internal/game/mcp_gameplay_scene.h"
#include "internal/game/scene.h"
#include "internal/geom/geom.h"
#include "internal/render/rendertarget/buffer.h"
#include "internal/render/shapes/line_batch.h"
#include "internal/render/shapes/particles/particles.h"
#include "internal/render/shapes/shapes.h"
#include "internal/render/shapes/sprite_batch.h"
#include "internal/rogue/encounter_config.h"
#include "internal/save/endless.h"
#include "internal/scenes/gameplay/action.h"
#include "internal/scenes/gameplay/active_synergy.h"
#include "internal/scenes/gameplay/briefing.h"
#include "internal/scenes/gameplay/capacity_freeze.h"
#include "internal/scenes/gameplay/capacity_plan.h"
#include "internal/scenes/gameplay/challenge.h"
#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/combat_feedback.h"
#include "internal/scenes/gameplay/draw_ui_layout.h"
#include "internal/scenes/gameplay/effects.h"
#include "internal/scenes/gameplay/encounter_end.h"
#include "internal/scenes/gameplay/endscreen_overview.h"
#include "internal/scenes/gameplay/endscreen_progress.h"
#include "internal/scenes/gameplay/endscreen_tab_layout.h"
#include "internal/scenes/gameplay/endscreen_tabs.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/enemy_admission.h"
#include "internal/scenes/gameplay/enemy_kill_tally.h"
#include "internal/scenes/gameplay/escalation.h"
#include "internal/scenes/gameplay/event_ring.h"
#include "internal/scenes/gameplay/evolution_paths.h"
#include "internal/scenes/gameplay/explosions.h"
#include "internal/scenes/gameplay/frame_neighbours.h"
#include "internal/scenes/gameplay/frame_state.h"
#include "internal/scenes/gameplay/game_mode.h"
#include "internal/scenes/gameplay/hero_overture.h"
#include "internal/scenes/gameplay/hud_state.h"
#include "internal/scenes/gameplay/input_frame.h"
#include "internal/scenes/gameplay/lifetime_report.h"
#include "internal/scenes/gameplay/mcp_blockers.h"
#include "internal/scenes/gameplay/music_input.h"
#include "internal/scenes/gameplay/music_reactive.h"
#include "internal/scenes/gameplay/nexus_buffs.h"
#include "internal/scenes/gameplay/pause_menu.h"
#include "internal/scenes/gameplay/placement_preview.h"
#include "internal/scenes/gameplay/procedural_wave_capacity.h"
#include "internal/scenes/gameplay/render_capacity.h"
#include "internal/scenes/gameplay/roles.h"
#include "internal/scenes/gameplay/route_path_renderer.h"
#include "internal/scenes/gameplay/score_bonuses.h"
#include "internal/scenes/gameplay/selection.h"
#include "internal/scenes/gameplay/synergy_badge.h"
#include "internal/scenes/gameplay/synergy_capacity.h"
#include "internal/scenes/gameplay/synergy_cells.h"
#include "internal/scenes/gameplay/synergy_progress.h"
#include "internal/scenes/gameplay/targeting_dialog.h"
#include "internal/scenes/gameplay/tower_grid_layout.h"
#include "internal/scenes/gameplay/tower_panel_touch.h"
#include "internal/scenes/gameplay/transmission_overlay.h"
#include "internal/scenes/gameplay/ui_preparation.h"
#include "internal/scenes/gameplay/upgrade_panel_layout.h"
#include "internal/scenes/gameplay/vfx/screen_shake.h"
#include "internal/scenes/gameplay/waves.h"
#include "internal/scenes/gameplay/waves_preview.h"
#include "internal/spatial/grid.h"
#include "internal/ui/text_accessibility.h"

namespace base::json {
class Writer;
}

namespace lq::input {
class Actions;
class Gamepad;
}  // namespace lq::input

namespace lq::gameplay {

// The encounter's state machine value: 0 playing, 5 briefing, others per tick.
// Wave complete is an older name of playing and is handled as playing.
enum class GameState : std::int64_t { Playing = 0, WaveComplete = 1, Victory = 2, Defeat = 3, Paused = 4, Briefing = 5 };

// The selectable game speeds, by index.
inline constexpr std::array<double, 10> kGameSpeeds = {0.5, 1, 1.5, 2, 2.5, 5, 10, 25, 50, 100};

// Input of the custom mode.
struct customLevelState {
  std::optional<data::LevelDef> def;
  std::vector<data::WaveDef> waves;
  std::string id;
  bool endless = false;
  double speedMult = 0;
  std::int64_t bossFreq = 0;
  std::vector<data::EnemyID> enabledEnemies;
  std::int64_t diffScore = 0;
  std::int64_t baseWaveCount = 0;
  std::int64_t xpAwarded = 0;
  std::vector<data::TowerID> allowedTowers;
  std::int64_t maxUpgrade = -1;    // -1: no limit
  std::int64_t maxSkillTier = -1;  // -1: no limit
};

// Input of the synesthesia mode: a level and waves made from the player's song.
struct synesthesiaState {
  std::optional<data::LevelDef> level;
  std::vector<data::WaveDef> waves;
  std::vector<std::uint8_t> songData;
};

struct mazeState {
  bool endless = false;  // survives the release
};

// One seat of a co-op or versus match; the match session fills it.
struct PlayerState {
  bool ownsReprise = false;  // the seat has a rewind of its own
  std::int64_t Currency = 0;
  engine::RGBA Color{255, 255, 255, 255};
  data::MasteryPerkMods MasteryPerks;  // the seat owner's perks, for its towers' synergies
};

// The match connection and what the network set-up stages with it.
struct mpState {
  MatchConnection* conn = nullptr;  // borrowed; open while set
  bool isHost = false;
  std::int64_t seed = 0;
  std::int64_t matchKind = 0;
  std::int64_t mapMode = 0;
  bool preserveConnection = false;
  std::int64_t encounterSerial = 0;
  bool clientDisconnected = false;  // this side lost its host
  bool disconnected = false;        // the match connection is gone
};

// The achievements gate's view of the match record.
struct matchAchievements {
  AchievementsView* achievements = nullptr;
  AchievementsView* savedAchievements = nullptr;  // parked while a mode may not award
};

// Counters of the match for the end reports.
struct matchCounters {
  std::int64_t livesLost = 0;
  std::int64_t currencySpent = 0;
  std::int64_t startCurrency = 0;
  std::int64_t reprisesUsed = 0;
  std::int64_t upgradeCount = 0;
  std::int64_t abilityUses = 0;
  double poisonCountTimer = 0;
  bool interestAccrual = false;  // the mastery perk that pays interest at wave starts
};

// The encounter as the application object runs it: registered as the
// gameplay scene, entered and left through the scene switch.
class Scene final : public game::Scene,
                    public game::CursorSelectableProvider,
                    public game::OverlayDrawer,
                    public game::mcpGameplayScene,
                    public CombatFeedback,
                    public CombatSynergyHooks {
 public:
  Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene() override;

  // ---- service setters (program start)
  void SetAudio(AudioPlayer* audio);
  void SetSaveManager(SaveManager* manager);
  void SetAchievements(AchievementsView* achievements);
  void SetCompanion(Companion* companion);
  void SetPresentation(Presentation* presentation);
  void SetPlayerIdentity(std::string name, std::string id);

  // ---- encounter setters (before each launch)
  void SetLevel(std::int64_t level) { levelNum = level; }
  void SetMode(std::int64_t mode);
  void SetDifficulty(std::int64_t tier) { selectedDifficulty = static_cast<data::DifficultyTier>(tier); }
  void SetDailySeed(std::int64_t seed) { dailySeed = seed; }
  void SetGauntlet(std::string_view id, std::int64_t levelIndex);
  void SetEndlessGate(std::int64_t gateIndex, std::int64_t threshold);
  void SetPendingEndlessSnapshot(const save::EndlessSaveData* run);
  void SetCustomLevel(const data::LevelDef* def, std::vector<data::WaveDef> waves);
  void SetSynesthesiaConfig(const data::LevelDef* level, std::vector<data::WaveDef> waves,
                            std::vector<std::uint8_t> song);
  // Network staging: a connection (null for none) and the match's seed.
  void SetMultiplayerConn(MatchConnection* conn, bool isHost, std::int64_t seed);
  void SetMultiplayerPlayers(bool firstSeat, bool firstOwnsReprise, bool secondSeat,
                             bool secondOwnsReprise);
  // A recording to play: the next entry takes level, mode, difficulty and
  // seeds from it.
  void SetReplayData(std::vector<std::uint8_t> bytes);

  // ---- stage entry and exit
  void OnEnter() override;
  void OnExit() override;
  void releaseEncounterState();
  void seedEncounterRandomSources();
  void loadLevelGeometry(const data::LevelDef& def);
  void cloneEncounterWaves();
  void startEncounterMusic();
  void recordTutorialLesson();

  // ---- capacity plan, preparation and freeze
  CapacityPlanInputs capacityPlanInputs() const;
  void prepareEncounterCapacity();
  void armEncounterCapacityFreeze();
  // Counters above their baseline in this frame; 0 when disarmed.
  std::int64_t observeEncounterCapacityFreeze() { return capacityFreeze.observe(*this); }

  // ---- generated waves and encounter enemy definitions
  bool usesStandardEndlessGenerator() const;
  bool usesProceduralEndlessGenerator() const;
  void registerEncounterEnemyDef(std::shared_ptr<const data::EnemyDef> def);
  void prepareProceduralWaveCapacity(const EncounterCapacityPlan& plan);
  void prepareProceduralBossDef(std::int64_t waveNum, std::int64_t seed);
  const data::EnemyDef* preparedProceduralBoss(std::int64_t waveNum, std::int64_t seed) const;
  // The wave-number text and whether there is one (false once frozen outside
  // the prepared waves: the wave start then shows "WAVE CAPACITY EXCEEDED").
  std::pair<std::string_view, bool> preparedWaveNumberLabel(std::int64_t n);
  std::string_view preparedWaveClearLabel(std::int64_t n);
  // The wave in the prepared buffer (valid until the next generation), or
  // null when refused; each refusal is counted.
  const data::WaveDef* generateEndlessWavePrepared(std::int64_t n, std::int64_t baseWaves,
                                                   std::int64_t seed);
  const data::WaveDef* generateCustomEndlessWavePrepared(std::int64_t n);
  const data::WaveDef* generateMazeEndlessWavePrepared(std::int64_t n, std::int64_t baseWaves, double difficulty);
  void releaseProceduralWaveStorage();

  // ---- achievements gate
  bool achievementsSuspended() const;
  void configureEncounterAchievements();

  // ---- score skill and end-of-level bonuses
  void resetScoreSkill();
  void onScoreSkillWaveStart(const data::WaveDef& wave);
  void applyEndLevelBonuses();
  const std::string& scoreSkillMultText();

  // ---- music and shake
  base::Status prepareEncounterAudio();
  void updateMusicReactive(double dt);
  std::pair<double, double> ScreenShakeOffset() const { return {shake.OffsetX, shake.OffsetY}; }

  // ---- the resumable endless run
  void prepareEndlessSnapshotCapacity(const EncounterCapacityPlan& plan);
  const save::EndlessSaveData* serializeEndlessRun();
  void flushEndlessSnapshot();
  void applyEndlessSnapshot(const save::EndlessSaveData& run);
  bool proceduralWavePrepared(std::int64_t n) const;
  const data::WaveDef* rejectProceduralWave();
  void trackGeneratedEnemyDefs(const data::WaveDef& wave);

  // ---- game speed and the simulation random source
  static bool debugGameSpeedsEnabled();
  std::int64_t maxAllowedGameSpeedIndex() const;
  bool setGameSpeedIndex(std::int64_t index);
  bool validAllowedSimSpeed(double speed) const;
  double randFloat() { return simRNG.Float64(); }

  // ---- configuration (kept across encounters)
  std::int64_t levelNum = 1;
  GameMode gameMode = GameMode::Normal;
  mazeState mazeMode;
  data::DifficultyTier selectedDifficulty = data::DifficultyTier::Easy;
  std::int64_t dailySeed = 0;
  const data::GauntletDef* gauntletDef = nullptr;
  std::int64_t gauntletLevelIndex = 0;
  std::int64_t endlessGateIndex = -1;
  std::int64_t endlessGateThreshold = 0;
  std::optional<save::EndlessSaveData> pendingEndlessSnapshot;
  save::EndlessSaveData endlessSnapshotScratch;  // every snapshot write fills this
  customLevelState custom;
  synesthesiaState synesthesia;
  std::string replayPlayerName, replayPlayerID;
  mpState mp;
  std::array<std::optional<PlayerState>, 2> players;

  // One-shot inputs of the developer automation: each serves one entry.
  std::int64_t mcpForcedSeed = 0;
  std::optional<std::int64_t> mcpCurrencyOverride;
  std::optional<std::int64_t> mcpLivesOverride;
  std::int64_t devConsoleStartWave = 0;
  bool perfTestPending = false;  // the next entry is a performance-test run
  bool devConsolePerfTest = false;
  std::string trainingLesson;  // the configured training lesson, empty for none
  std::int64_t tutorialStep = 0;

  // ---- services
  AudioPlayer* audio = nullptr;
  PrioritySoundPlayer* priorityAudio = nullptr;
  GameplayMusicPreparer* musicPreparer = nullptr;
  bool audioReadersReady = false;
  SaveManager* saveManager = nullptr;
  UnlockedTowerReader* unlockedTowerReader = nullptr;
  PresentationPresetReader* presetReader = nullptr;
  LaneStyleReader* laneReader = nullptr;
  PhonePreviewReader* phonePreviewReader = nullptr;
  bool presetReaderReady = false;
  matchAchievements match;
  Companion* companion;
  Presentation* presentation;

  // ---- encounter settings and economy
  GameState state = GameState::Playing;
  double gameSpeed = 1;
  std::int64_t gameSpeedIndex = 1;
  std::int64_t simRNGSeed = 0;
  data::SimRNG simRNG;     // the simulation's draws, game thread only
  data::SimRNG visualRNG;  // cosmetic draws, clock-seeded, never the simulation's
  std::int64_t lives = 0;
  std::int64_t startingLives = 0;
  std::int64_t currency = 0;
  std::int64_t score = 0;
  double levelDifficulty = 1;
  data::Modifier dailyMods;
  std::vector<std::vector<geom::Vec2>> paths;
  std::vector<geom::Vec2> corePositions;
  std::vector<data::Hazard> hazards;
  std::vector<data::WaveDef> waves;
  double time = 0;
  bool replayMode = false;
  std::vector<std::uint8_t> replayData;  // the staged recording; cleared at exit
  std::optional<ReplayHeader> replayHeader;
  // Set when the last entry built no encounter: why, and whether the player
  // has been sent back with it.
  struct refusedEntry {
    std::string headline;
    std::string detail;
    bool delivered = false;
  };
  std::optional<refusedEntry> entryRefused;
  base::Status setupReplayPlayback();
  bool restoreReplayConfiguration();
  void refuseEntry(std::string headline, std::string detail);
  void leaveRefusedEntry();
  bool mcpFrozen = false;  // the developer automation holds the encounter
  MusicReactiveState musicReactive;
  // Where the music is heard: the audio player's analysis once one is set,
  // or a table of reads; none leaves the music out of the simulation.
  MusicInput* musicInput = nullptr;
  AudioMusicInput audioMusic;
  void SetMusicInput(MusicInput* input) { musicInput = input; }
  scoreSkillState scoreSkill;
  bool coreHealthBarsRevealed = false;
  vfx::ScreenShake shake;

  // ---- capacity
  std::int64_t workerSlots = 1;  // encounter worker slots, by the machine's processors
  EncounterCapacityPlan capacityPlan;
  bool capacityFrozen = false;
  sceneCapacityFreeze capacityFreeze;

  // ---- generated waves
  data::WaveDef proceduralWave;  // its Spawns are the one reusable spawn-group buffer
  std::vector<proceduralBossDefSlot> proceduralBossDefs;
  std::vector<std::string_view> proceduralWaveLabels;  // views into the arena
  std::vector<char> proceduralWaveLabelArena;
  std::vector<std::string_view> proceduralWaveClearLabels;
  std::vector<char> proceduralWaveClearLabelArena;
  std::int64_t proceduralWaveLabelFirst = 0;
  std::uint64_t proceduralWaveAdmissionSkipped = 0;
  std::string waveLabelScratch;  // a label formatted on the spot before the freeze
  // Enemy definitions this encounter entered into the enemy table.
  absl::flat_hash_map<std::string, std::shared_ptr<const data::EnemyDef>> dynamicEnemyDefs;

  // ---- short-lived effects from the shared pools
  std::vector<DamageNumber*> damageNumbers;
  std::vector<ImpactEffect*> impactEffects;
  DamageNumber* acquireDamageNumber();
  ImpactEffect* acquireImpactEffect();

  // ---- build actions and input
  // Seats: the one whose towers the local player handles, and the local one.
  PlayerID activePlayerID = 0;
  PlayerID localPlayerID = 0;
  Tower* heroTower = nullptr;  // the deployed hero of seat 0
  selectionState sel;
  undoState undo;
  uiAnimState uiAnim;
  ReplayRecorder* replayRecorder = nullptr;  // set while a recording runs
  // Purchase factors from the profile's star upgrades and mastery perks.
  double starCostMult = 1;
  double starUpgradeCostMult = 1;
  double sellRefundMult = 0.6;
  bool recyclerActive = false;  // fully upgraded towers refund 0.9
  // The roguelike run's configuration of this encounter; none outside the
  // roguelike mode.
  struct {
    std::shared_ptr<const rogue::RogueEncounterConfig> encounterCfg;
  } rogue;
  // The first anomaly with this identifier, only in a roguelike encounter
  // with a configuration.
  const rogue::AnomalyInstance* rogueAnomaly(std::string_view id) const;
  // A wave runs, spawn groups are active, enemies live or a clear is pending.
  bool rogueWaveInProgress() const;
  // "surge_pricing": towers cost 1 + its intensity (0..2) times as much
  // while a wave is in progress.
  double rogueAnomalyTowerCostMult() const;

  bool guestSeat() const { return mp.conn != nullptr && !mp.isHost; }
  bool modeHasSeats() const;
  Tower* findTowerByID(std::uint32_t id) const;
  void playSound(SoundType sound);
  void sendAction(Action action);
  void recordReplayAction(Action& action);

  bool canPlaceTowerForPlayer(double x, double y, PlayerID seat) const;
  bool isOnPath(double x, double y, double clearance) const;
  std::int64_t towerModCost(const data::TowerDef& def) const;
  Tower* placeTowerCore(const data::TowerDef* def, double x, double y, std::int64_t cost);
  std::int64_t towerSellValue(const Tower* t) const;
  void sellTower(Tower* t);
  Tower* removeRuntimeTowerAt(std::int64_t index);
  double localUndoRemaining() const;
  void undoLastPlacement();
  bool cycleTowerModeForPlayer(Tower* t, PlayerID seat);
  std::int64_t towerUpgradePrice(const Tower& t) const;
  bool canUpgradeTower(const Tower& t) const;
  // Pays for and applies one upgrade level; false when not allowed or not
  // affordable. The caller plays the sound and sends the action.
  bool upgradeTower(Tower* t);
  bool activateTowerUltimate(Tower* t);
  void submitTowerTargetingChoice(Tower* t, data::TargetMode mode, std::int8_t filter);
  void releaseSentinelPin(Tower* t);

  // Selection and what acts on all of it.
  bool selectableTower(const Tower* t) const;
  void clearSelection();
  void selectTower(Tower* t);
  void selectTowersInRect(double x1, double y1, double x2, double y2);
  void selectAllSameType(Tower* t);
  bool upgradeAllSelected();
  void sellAllSelected();
  bool ultimateAllSelected();

  // The build roster.
  data::TowerID selectedHeroID;  // the profile's hero for this encounter
  std::vector<data::TowerID> unlockedTowerScratch;
  std::vector<data::TowerID> unlockedTowerSourceScratch;
  std::span<const data::TowerID> getUnlockedTowers();
  void refreshTowerRosterSelection();
  void selectTowerGridIndex(std::size_t index);

  // Touches (tablet): the tower panel's finger, this update's touches down
  // and landed (lists reused every update) and whether a handler used them.
  // A test lends its own source; otherwise the engine's touches are read.
  static constexpr std::size_t kTouchCapacity = 16;
  struct {
    PhoneTowerPanel towerPanel;
  } phone;
  TouchSource* touchSource = nullptr;
  std::vector<panelTouch> activeTouchBuf, touchIDBuf;
  std::vector<std::int64_t> touchIDsBefore;
  bool touchConsumed = false;
  void collectTouches();
  void updateTabletTowerPanelTouch();

  // Challenges.
  challengeState challenge;
  void NotifyChallengeEvent(std::string_view event, std::string_view tower);
  void SetChallenge(const data::ChallengeDef* def);  // copied; null for none
  void initChallenge();
  geom::Vec2 challengeTowerPos(const data::PrePlacedTower& p) const;
  bool isObjectiveMet(const data::Objective& o);
  std::vector<ChallengeObjectiveStatus> GetChallengeObjectiveStatuses();
  bool AllChallengeObjectivesMet();
  void grantChallengeReward();

  // Panels: the layout functions drawing and hit tests share, and presses.
  bool towerTargetingAvailable(const Tower& t) const;
  double measureChipsHeight(const Tower& t) const;
  upgradePanelLayout desktopUpgradePanelLayout(const Tower& t) const;
  upgradePanelRows upgradePanelRowTops(const Tower& t, double y, double rowH) const;
  multiUpgradeLayout multiUpgradePanelLayout() const;
  std::int64_t targetFilterCount(const Tower& t) const;
  targetingDialogLayout targetingDialogGeometry(const Tower& t) const;
  bool handleUpgradeClick(geom::Vec2 p);
  bool handleUpgradeClickAt(geom::Vec2 p, double x, double y, double w, double h);
  bool handleMultiUpgradeClick(geom::Vec2 p);
  bool handleTargetingModalClick(geom::Vec2 p);

  // The per-tick build input, from the program's input devices (either may
  // be absent).
  input::Actions* actions = nullptr;
  input::Gamepad* gamepad = nullptr;
  void SetInput(input::Actions* actionState, input::Gamepad* pad);
  BuildInputFrame readBuildInput() const;
  void handleBuildInput();
  void handleInput(const BuildInputFrame& in);

  // Enemy selection under the pointer (battlefield coordinates).
  Enemy* findSelectableEnemyAt(double x, double y) const;
  bool enemyCursorSelectionAvailable(double x, double y) const;
  bool cursorSelectableAtArenaPoint(double x, double y) const;
  bool CursorSelectableAt(double x, double y) override;

  // The escalation mode's cards.
  escalationState escalation;
  std::vector<const data::EscalationModifier*> escalationCandidates;  // offer scratch
  escalationTextWidths escalationMeasures = escalationTextMeasures();
  bool generateEscalationChoices();
  void applyEscalationModifier(std::int64_t index);
  void purgeEscalationModifier(std::int64_t index);
  void recalcEscalationMods();
  escalationCards escalationCardLayout() const;
  // Whether the press went to the picker.
  bool updateEscalationPicker(const BuildInputFrame& in);
  // The wave runtime's two moments: after a clear, and before a wave starts
  // (false holds the wave until the open offer is resolved).
  void offerEscalationAfterClear();
  bool escalationLetsWaveStart();

  // Entry and release of the build state.
  void enterBuildActions();
  void releaseBuildActions();
  void advanceBuildTimers(double dt);

 private:
  struct pointerEdges;
  void handleBuildKeys(const BuildInputFrame& in);
  void scrollTowerPanel(double wheelY);
  bool handlePrimaryPress(const pointerEdges& e);
  bool trackDrags(const BuildInputFrame& in, const pointerEdges& e);
  void handleSecondaryPress(const pointerEdges& e);
  void handleTowerCommandKeys(const BuildInputFrame& in);
  void handleStartWaveKey();
  void beginSentinelAim(Tower* t, geom::Vec2 p);
  void cancelSentinelAim();
  void clickAt(geom::Vec2 p);
  void tryPlaceSelectedTower(geom::Vec2 p);
  bool sellConfirmOpen() const;
  void disarmSell();
  void finishMultiSelection();
  std::span<const data::TowerID> challengeRoster();
  void removeTower(const Tower* t);
  void forgetRemovedTower(const Tower* t);

 public:
  // ---- enemies and waves (f)
  // Economy and results the enemy pass, the waves and the end check keep.
  std::int64_t currentWaveIncome = 0;
  std::int64_t lastWaveIncome = 0;
  std::int64_t enemiesKilled = 0;
  std::atomic<double> totalDamageDealt{0};
  double starCurrencyMult = 1;  // the meta-progression currency factor
  matchCounters matchStats;
  std::int64_t crystalsAwarded = 0;
  std::int64_t starsAwarded = 0;
  bool rewardGiven = false;  // the mode's save records are written
  std::int64_t difficultyTier() const { return static_cast<std::int64_t>(selectedDifficulty); }
  std::vector<coreBreach> coreBreaches;
  double replaySpeed = 1;
  // Live lists and the enemy grid.
  std::vector<Enemy*> enemies;       // live list, in processing order
  std::vector<Enemy*> aliveEnemies;  // survivors of the running pass
  std::vector<Enemy*> spawnBuffer;   // admitted during the pass, joins after it
  spatial::SpatialGrid enemyGrid = spatial::NewSpatialGridWithCapacity(1920, 1080, 64, 256);
  std::vector<std::int64_t> queryResults;
  std::uint64_t enemyAdmissionSkipped = 0;
  std::uint64_t swarmDroneAdmissionSkipped = 0;
  std::int64_t swarmDroneAdmissionUsed = 0;
  // Waves, bosses and what the HUD reads of them.
  waveManagement waveMgr;
  bossState boss;
  alertState alerts;
  textCache tc;  // the wave notices and the HUD's text cache
  WavePreview preview;
  endScreenState endScreen;
  EventRing mcpEvents;
  KindTally kills;     // kills by enemy kind, for the end statistics
  KindTally breaches;  // core breaches by enemy kind
  std::int64_t bossesDefeated = 0;
  LifetimeReportTables lifetimeReport;  // rebuilt for the one report at the result
  // The tick.
  std::uint32_t replayTick = 0;
  bool inSimTick = false;
  double hitstopTimer = 0;
  double gamePlayTime = 0;
  double waveFlashTimer = 0;
  double lastSimDt = 0;
  std::int64_t warpImpulsesThisFrame = 0;

  std::int64_t waveNumber() const { return waveMgr.number; }

  void enterEnemiesAndWaves();
  void prepareEnemiesAndWavesCapacity();
  void releaseEnemiesAndWaves();

  std::pair<enemyAdmission, bool> reserveEnemyAdmissionWithSwarm(std::int64_t n,
                                                                 enemyAdmissionDestination dest,
                                                                 std::int64_t droneTotal,
                                                                 std::int64_t dronesPerEnemy);
  std::pair<enemyAdmission, bool> reserveEnemyAdmissionForDef(std::int64_t n,
                                                              enemyAdmissionDestination dest,
                                                              const data::EnemyDef* def);
  void commitEnemy(enemyAdmissionDestination dest, Enemy* e);
  void rebuildSpatialGrid();

  void updateEnemiesSequential(double dt);
  void updateEnemyMovement(Enemy* e, double dt);
  void handleDeadEnemy(Enemy* e);
  void handleEnemyReachedCore(Enemy* e);
  void spawnBossMinions(Enemy* b);

  void updateWaves(double simDt);
  void startNextWave();
  bool canSpawnNextWave() const;
  void showWaveSlotsFullMessage();
  // The player's call for the next wave: pays the early-call bonus as income
  // and starts it, or shows why it cannot start. Answers the bonus paid.
  std::int64_t callNextWave();
  std::int64_t longestPathID() const;
  void onWaveCleared();
  void updateBossEntrance(double dt);
  void updateBossDeathAnimation(double dt);
  bool unboundedWaveSupply() const;
  bool moreWavesRemain() const;
  void refreshWavePipSnapshot();
  void addWavePipEnemies(std::int64_t wave, std::int64_t count);
  void drainWavePipEnemy(std::int64_t wave);
  const data::WaveDef* waveDefForPreview(std::int64_t n) const;

  // The scene's entry for one engine tick, and the playing tick it runs.
  base::Status Update() override;
  void updatePlaying(double dt);
  // The encounter's frame.
  void Draw(engine::Image* target) override;
  void checkEncounterEnd(double simDt);
  void recordEvent(std::string_view kind, std::string_view detail);

  // Passes of the towers and their meta-mechanics, at their fixed places.
  void connectCombatWorld();
  void updateTowers(double simDt);
  void updateHeroMechanics(double simDt);
  void updateBarrageMissiles(double simDt);
  void updateSynergies(double simDt);
  void updateProjectiles(double simDt);
  void updatePoisonClouds(double simDt);

 private:
  bool killCounts(const Enemy& e) const;
  void payKillReward(const data::EnemyDef& d);
  void finishBoss(const Enemy& e, const Tower* killer);
  void spawnDeathChildren(const Enemy& e);
  void burstResonance(const Enemy& e);
  void spreadPlague();
  void fireVirusBursts();
  void checkPoisonedCrowd(double dt);
  void markEnemySeenOutsideMatches(std::string_view id);
  std::size_t spawnRouteCount() const;
  std::pair<const data::WaveDef*, bool> getWavePrepared(std::int64_t n);
  bool appendActiveWavePrepared(std::int64_t n, const data::WaveDef& def);
  void releaseWaveEnemy(wavegen::ActiveWave& wave, std::size_t group);
  void giveUpWaveEnemy(wavegen::ActiveWave& wave, std::size_t group);
  std::int64_t waveRouteFor(const data::EnemyDef& def, std::int64_t w, std::int64_t c) const;
  double waveMultiplier(std::int64_t w) const;
  void startBossEntrance(Enemy* e);
  void triggerEnemyIntroAlert(const data::EnemyDef* def, bool seen);
  void noteFirstFlyer(bool seen);
  void advanceWaveTimeBonus(double simDt);
  void advancePresentationTimers(double simDt);
  bool victoryConditionHolds() const;
  void holdVictory();
  void recordVictory();
  void recordDefeat();
  void finishEncounter(bool victory);
  void saveVictoryRecords();
  void recordResultsOnce(bool victory);
  void recordLifetimeStats(bool won);

 public:

  // ---- towers and shots (g)
  Combat combat;

  // ---- hero towers (t1)
  // The hero this encounter offers (empty for none) and the one deployed.
  void loadSelectedHeroForLevel();
  data::TowerID openingHeroTowerID() const;
  void ensureOpeningHeroCurrency();
  void initializeHeroTower(Tower* t);
  void onHeroTowerDeployed(Tower* t);
  // Once at the end of the encounter: the experience the hero earned.
  void awardHeroXP(bool victory);
  // The tick's hero pass, for one hero tower.
  void updateHeroMechanics(Tower* t, double simDt);
  std::int64_t heroExperienceTotal(const Tower& t) const;
  // The Overture: its contact queries answer into their own buffer, since a
  // contact's chain search uses the shared one meanwhile.
  std::vector<std::int64_t> heroQueryBuf;
  void prepareHeroTowerCapacity();
  void updateHeroOverture(Tower* t, double dt);
  bool applyOrbitalHit(Tower* t, OrbitalProjectile* o, Enemy* e);
  void overtureOnNearbyKill(const Tower* killer, const Enemy& dead);
  overtureCompanionPlan overtureOrbitalCompanionPlan();
  // Orbital storage: the list size of a hero, its list, and the admission a
  // formation (n orbitals) or a launch (n companions, k hit sets) passes.
  std::int64_t overtureOrbitalListSize() const;
  bool ensureOvertureOrbitalBuffer(Tower* t);
  bool admitOrbitalGroup(Tower* t, std::int64_t n, std::int64_t k);
  void drawOvertureOrbitals(engine::Image* target);
  // The Adagio's shatter at a death, and the other heroes' per-tick mechanics.
  void heroAdagioOnDeath(Tower* t, const Enemy& dead);
  void updateHeroStaccato(Tower* t, double dt);
  void updateHeroCrescendo(Tower* t, double dt);
  void updateHeroCacophony(Tower* t, double dt);
  // A hero mechanic's raw damage with the music's factor.
  double heroDamage(Tower& t, double raw);
  // The Adagio's frost table, reserved for the plan's enemies and handed to
  // the hero when it is placed.
  absl::flat_hash_map<const Enemy*, std::int64_t> adagioFrostReserve;

 private:
  Enemy* liveEnemyAt(std::int64_t index) const;
  Enemy* nearestOvertureTarget(const Tower& t);
  void formOrbital(Tower* t, double rate, double power);
  void launchOrbital(Tower* t, OrbitalProjectile* o, double power);
  void launchShockwave(Tower* t, double amount);
  void flyOrbital(OrbitalProjectile& o, double dt);
  void advanceCrescendoWave(Tower* t, double dt, double passingBuff);
  void applyCacophonyKind(Tower& t, Enemy& e, std::int64_t kind, double power, double share);

 public:
  // ---- synergies (t1)
  // Every change that can alter membership or effects rebuilds all synergies
  // from the placed towers: detection in catalogue order, their effects, the
  // Nexus auras, then every tower's stats. Nothing is kept incrementally.
  void recalculateSynergies();
  double authoritativeSynergyRadiusMult() const;
  double synergyDistanceSquared(double ax, double ay, double bx, double by) const;
  bool authoritativeSynergyIsPlus(std::size_t defIndex) const;
  const data::MasteryPerkMods& ownerPerks(const Tower& t) const;
  // Storage: records by value, members in one arena, per-type buckets.
  void resetActiveSynergyStorage();
  void releaseSynergyCapacityReferences();
  bool ensureSynergyTowerArena(std::int64_t need);
  ActiveSynergy* reserveActiveSynergyRecord(const data::SynergyDef* def, bool isPlus, std::int64_t n);
  ActiveSynergy* addPairSynergyRecord(const data::SynergyDef* def, bool isPlus, Tower* a, Tower* b);
  ActiveSynergy* addTrioSynergyRecord(const data::SynergyDef* def, bool isPlus, Tower* a, Tower* b, Tower* c);
  void appendSynergyTypeBucket(std::int64_t bucket, Tower* t);
  void rebindComplexSynergyTowerSlices();
  void prepareSynergyCapacity(const EncounterCapacityPlan& plan);
  // Levels, XP and the placement preview.
  double synergyLevelBonusMult(std::size_t defIndex) const;
  bool synergyXPAllowed() const;
  void loadSynergyProgress();
  void snapshotSynergyWaveDamage();
  void awardSynergyXP();
  void awardSynergyBossXP();
  // The run's synergy progress: saved XP at entry, the report's rows at the end.
  void snapshotSynergyRunStartXP();
  // The card that announces a synergy the profile has not seen.
  void triggerSynergyDiscovery(const data::SynergyDef& def);
  void advanceSynergyBadge();
  bool handleSynergyBadgeInput(const BuildInputFrame& in);
  void drawSynergyDiscoveryBadge(engine::Image* target);
  void drawSynergyBadgeRecipe(engine::Image* target, double row, std::uint8_t alpha);
  synergyBadgeState synergyBadge;
  std::vector<Tower*> synergyBadgeTowerBuf;
  void computeEndSynergyProgress();
  synergyXPTable synergyRunStartXP{};
  bool synergyRunStartKept = false;
  std::array<endSynergyProgress, data::SynergyCount> finalSynergyProgress{};
  std::size_t finalSynergyProgressCount = 0;
  void drawSynergyPreview(engine::Image* target, const data::TowerDef& placing, double x, double y);
  // The preview under the pointer, when the tower could stand there.
  void drawPlacementSynergyPreview(engine::Image* target, geom::Vec2 cursor);
  // Nexus auras: each tower keeps the best three Nexus contributions.
  void recalculateNexusBuffs();
  void recalculateNexusBuffsAndStats();
  bool prepareNexusRecalculationScratch(std::int64_t n);
  // Evolution paths in force, loaded at entry; the plus form's static effects.
  void loadActiveEvolutionPaths();
  void applySynergyPlusEffects(Tower& t, const data::SynergyDef& def, const ActiveSynergy& r);
  evolutionPathSet activeEvolutionPaths{};
  bool plusOn(std::size_t defIndex) const { return defIndex < data::SynergyCount && synergyPlusActive[defIndex]; }
  bool anyPlusSynergy() const;
  // The complex synergies' tick, and the Perpetual Engine's pay per pulse.
  void updateComplexSynergies(double dt);
  void updateExtinctionEvent(double dt);
  void updateDeadZone(double dt);
  void updateConvergenceBeam(double dt);
  void OnPerpetualTempoPulse(PlayerID seat) override;
  void creditPlayerCurrency(PlayerID seat, std::int64_t amount, bool earned);
  void paySynergyBonus(PlayerID seat, std::int64_t amount);
  // The plus form's clocks and prism refractions.
  void updateSynergyPlusTimers(double dt);
  bool isEnemyInPrismField(const Enemy& e) const;
  Tower* nearestPrismTower(double x, double y) const;
  void dealFrozenPrismRefraction(Enemy& source, double amount);
  void applyToxicRefractionAoE(double dt);
  // The plus form's hooks on kills, splashes, crits and chaos marks.
  void onSynergyPlusKill(Enemy& e, Tower* killer);
  void siegeBatteryExplosion(const Enemy& dead, Tower& t);
  void onSynergyPlusSplashHit(double x, double y, Enemy& e, Tower& t) override;
  void thermalCascadeBurningGround(const Enemy& e, Tower& t);
  void contaminationZoneSpread(const Enemy& e);
  void shrapnelStormScatter(double x, double y, Tower& t);
  void grantCritChainToPartner(const Tower& t) override;
  void applyChaosEffectToEnemy(Enemy& e, std::int64_t kind, Tower* source);
  // The evolved shells' bonus damage and secondary blast.
  void applySeepingRounds(Enemy& e, Tower* t);
  void applySiegeProtocol(Enemy& e, Tower* t);
  void applyAPShells(Enemy& e, Tower* t);
  void applyChargedShells(Enemy& e, Tower* t);
  void applyBonusDamage(Enemy& e, Tower* t, double amount);
  void spawnSecondaryBlast(double x, double y, double radius, double damage, Tower* t);
  // The Extinction Event's waves of one pulse, reserved for the plan's enemies.
  std::vector<Enemy*> extinctionWave, extinctionNext;

  std::vector<Tower*> synergyTowerArena;  // all cells allocated; the first Used are handed out
  std::int64_t synergyTowerArenaUsed = 0;
  std::array<std::vector<Tower*>, kSynergyBucketCount> synergyTypeBuckets;
  // Each type bucket's towers by cell, rebuilt with the buckets, and the
  // partners the cells give for one tower (as bucket indices).
  std::array<std::vector<synergyCell>, kSynergyBucketCount> synergyBucketCells;
  std::array<std::vector<std::uint32_t>, 2> synergyNearScratch;
  // The multi-tower search's candidate lists: each open slot's towers near
  // the first pick, then the lists each further pick narrows them to.
  std::vector<Tower*> synergyCandidates;
  std::vector<Tower*> synergyPicked;
  std::vector<Tower*> tempoTowers, prismTowers;
  std::uint64_t synergyAdmissionSkipped = 0;
  complexSynergyState complexSynergyFlags;
  // By catalogue index: plus this rebuild, and the saved level as read at
  // the start of the rebuild.
  std::array<bool, data::SynergyCount> synergyPlusActive{};
  std::array<std::int64_t, data::SynergyCount> synergyLevels{};
  data::MasteryPerkMods masteryPerks;  // the encounter's own perks
  // (tower ID, TotalDamage) of every synergy member at the wave's start,
  // sorted by ID; the wave's XP asks whether each member dealt damage since.
  std::vector<std::pair<std::uint32_t, double>> synergyWaveDamageMarks;
  // Nexus scratch, indexed by a tower's place in the tower list.
  std::vector<nexusContribution> nexusContributions;
  std::vector<std::int64_t> nexusContributionCounts;
  std::vector<std::int64_t> nexusSelectedCounts;
  std::vector<Tower*> nexusBuffedTowerArena;
  std::int64_t nexusBuffedTowerArenaUsed = 0;

 private:
  void resetTowerSynergyFields(Tower& t) const;
  void findPairSynergies(std::size_t defIndex);
  void findTrioSynergies(std::size_t defIndex);
  void findMultiSynergy(std::size_t defIndex);
  bool pickMultiSynergyTowers(const synergyDomains& open, std::size_t slot, std::size_t n, double radiusSq);
  void buildSynergyBucketCells();
  void nearSynergyPartners(std::int64_t bucket, const Tower& t, double radius, std::vector<std::uint32_t>& out);
  void formSynergyInstance(std::size_t defIndex, std::span<Tower* const> members);
  void checkSynergyPlusDiscovery(std::size_t defIndex);
  void raiseComplexSynergyFlags(const ActiveSynergy& r);
  void applyHeldCrescendoBuff();
  void applyOmegaScaling();
  bool extinctionHit(Enemy& e);
  void appendBounded(std::vector<Enemy*>& wave, Enemy* e);
  void advanceExtinctionKillChain(double dt);
  void advancePerpetualIncome(double dt);
  void contributeNexus(Tower* nexus, std::size_t nexusIndex, std::size_t target, double dmg, double rate, double rng,
                       double distSq);

 public:

  // ---- battlefield frame (v2)
  // The frame: the scene's draw (Draw, above) hands it to drawProductionFrame.
  void drawProductionFrame(engine::Image* target);
  // Set by the first frame drawn: until then the encounter runs headless (the
  // simulation harness, tests) and touches no GPU resource.
  bool drawsFrames = false;
  void prepareFrameResources();
  framePerf perf;
  // Layers of parts not built yet; the null form draws nothing.
  FrameNeighbours* neighbours = &NullFrameNeighbours();
  // The shared batches every layer empties, fills and draws with one call.
  std::unique_ptr<shapes::SpriteBatch> spriteBatch;
  std::unique_ptr<shapes::LineBatch> beamBatch, synLineBatch, outlineBatch, healthBarBatch;
  std::unique_ptr<shapes::CircleBatch> circleBatch;
  std::unique_ptr<shapes::RouteLightBatch> routeLightBatch;
  void ensureGameplayBatches();
  // Synergies found among the placed towers; the frame links their members.
  std::vector<ActiveSynergy> activeSynergies;
  // The tower under the pointer this frame (none while a modal is open).
  Tower* hoveredTower = nullptr;
  void pickHoveredTower(geom::Vec2 cursor, bool modalOpen);
  void drawDragBox(engine::Image* target);
  // The tower about to be placed, under the pointer.
  bool drawPlacementPreview(engine::Image* target, geom::Vec2 cursor);
  placementPreview placementPreviewInfo(geom::Vec2 at, const data::TowerDef& def) const;
  void drawTowerPlacementPreview(engine::Image* target, geom::Vec2 at, const data::TowerDef& def,
                                 const placementPreview& preview);
  // Hooks the HUD and the end report define in their files.
  void drawBattlefieldDepth(engine::Image* target);
  void drawUI(engine::Image* target);
  void drawEndScreen(engine::Image* target, std::string_view verdict, shapes::Color colour, double progress);

  // Drawing between ticks. The clock is the wall clock; tests hold it.
  std::chrono::steady_clock::time_point (*interpolationClock)() = &std::chrono::steady_clock::now;
  std::chrono::steady_clock::time_point lastTickRealTime{};
  double frameInterpAlpha = 1;
  void snapshotInterpolationState();
  double computeInterpAlpha() const;
  geom::Vec2 interpEnemyPos(const Enemy& e) const;
  geom::Vec2 interpProjectilePos(const Projectile& p) const;
  double enemyMotionRotation(const Enemy& e) const;

  // Settings the renderer keys its cosmetic choices on.
  void preparePresentationReader();
  std::int64_t presentationPreset();
  std::int64_t laneStyle();
  bool photosensitive() const;

  // Reserved before the first frame.
  GameplayDrawScratchPreparer* drawScratchPreparer = nullptr;
  void prepareRenderCapacity(const EncounterCapacityPlan& plan);

  // The route cache.
  std::array<rendertarget::Buffer, 2> pathTargets;
  engine::Image* pathCache = nullptr;       // a view of pathTargets[0]
  engine::Image* pathDepthCache = nullptr;  // a view of pathTargets[1]; two or more routes
  bool pathCacheDirty = true;
  routePathRenderer routeRenderer;
  std::vector<double> routeDisplayLengths;
  std::vector<std::vector<double>> routeDisplayDistances;
  std::size_t visibleRouteCount() const;
  std::pair<std::int64_t, std::int64_t> routeRenderCapacity(const EncounterCapacityPlan& plan) const;
  void ensurePathCache();
  void ensurePathCacheForCount(std::int64_t count);
  void prepareRouteRendering(const EncounterCapacityPlan& plan);
  void renderPathCache();
  void drawCorePads(std::size_t routes);
  void drawPath(engine::Image* target);
  void releaseRouteCache();
  std::uint64_t RenderTargetAllocations();
  std::uint64_t RenderTargetBytes();

  // Terrain.
  double gridOffset = 0;  // scroll of the lattice's horizontal lines
  void drawGrid(engine::Image* target);
  void drawHazards(engine::Image* target);
  void drawCore(engine::Image* target);
  void drawCoreHealthBars(engine::Image* target);
  void drawLevelEndEffects(engine::Image* target, double remaining, bool victory);
  void drawLevelEndEffectsAccessible(engine::Image* target, double seconds, bool victory);
  void drawLocalResultTransitionEffects(engine::Image* target, double remaining, bool defeatPath);

  // Towers, clouds and shots.
  struct towerLook {
    geom::Vec2 pos;
    double rotation = 0;
    double size = 0;
    shapes::Color colour;
  };
  towerLook towerLookFor(const Tower& t) const;
  void drawTowerEffectsPass(engine::Image* target);
  void drawTowerSpritePass(engine::Image* target);
  void drawTowerOverlaysPass(engine::Image* target);
  void drawSynergyLinks(engine::Image* target);
  void drawSelectionRings(engine::Image* target);
  void drawPoisonClouds(engine::Image* target);
  void drawEnemyAuras(engine::Image* target);
  void drawProjectileOrbs(engine::Image* target);
  void drawPortals(engine::Image* target);
  shapes::Color projectileColour(const Projectile& p) const;
  void drawMissile(const Projectile& p, geom::Vec2 at, shapes::Color c, double flicker);
  void drawProjectiles(engine::Image* target);

  // Enemies and bosses.
  bossDrawScratch bossDraw;
  void resetBossDrawScratch();
  void drawEnemyBodies(engine::Image* target);
  void drawFlyingEnemyShadows(engine::Image* target, const flyingAltitudeState& altitude);
  void batchFlyingAltitudeLines(const Enemy& e, geom::Vec2 at, std::uint8_t alpha,
                                const flyingAltitudeState& altitude);
  void drawEnemyOutlines(engine::Image* target, const flyingAltitudeState& altitude);
  void drawDaCapoFlashes(engine::Image* target);
  void drawBossBody(engine::Image* target, const Enemy& e, geom::Vec2 at, shapes::Color c);
  void drawBossOverlay(engine::Image* target, const Enemy& e, geom::Vec2 at);
  void drawStormwingDiveMarks(engine::Image* target, const Enemy& e, geom::Vec2 at);
  void drawBossPass(engine::Image* target);
  void drawEnemyReadabilityHUD(engine::Image* target, bool bosses);
  void batchEnemyEffects(engine::Image* target, const Enemy& e, geom::Vec2 at);
  void batchStatusMarks(const Enemy& e, geom::Vec2 at);
  void batchEnemyHealthBar(const Enemy& e, geom::Vec2 at);
  void drawBossStatus(engine::Image* target, const Enemy& e);
  double enemyBodyReadabilityRadius(const Enemy& e) const;

  // Combat feedback: sounds, haptics and shake, applied through the
  // player's comfort settings.
  HapticsPlayer* haptics = nullptr;
  void playTowerSound(std::string_view towerID);
  bool hapticsAllowed();
  void haptic(std::int64_t kind);
  void hapticFeedback(std::int64_t pattern);
  void triggerScreenShake(double magnitude, double duration);
  void clearScreenShake();

  // Where damage lands: impacts, splash rings, chain arcs, explosions.
  std::vector<splashRing> splashRings;
  explosionPool explosions;
  // Cosmetic particles: bursts, muzzle flashes; made at encounter entry.
  std::unique_ptr<lq::particles::System> particles;
  void prepareParticles();
  void spawnParticleBurst(double x, double y, data::RGBA colour, std::int64_t count) override;
  void spawnMuzzleEffect(const Tower& t) override;
  void drawParticles(engine::Image* target);
  void spawnImpactEffect(double x, double y, double radius, data::RGBA colour, std::int64_t type,
                         double duration) override;
  void updateImpactEffects();
  void drawImpactEffects(engine::Image* target);
  void spawnSplashRing(double x, double y, double radius, data::RGBA colour) override;
  void drawSplashRings(engine::Image* target);
  void drawChainArcs(engine::Image* target);
  void advanceBattlefieldEffects(double dt);

  // Overlays of the battlefield.
  void drawWaveFlash(engine::Image* target);
  void drawLowLivesFrame(engine::Image* target);
  void drawBeatBonusEdges(engine::Image* target);
  void drawEndScreenVerdict(engine::Image* target);

 public:
  // ---- automation (h)
  // The developer automation's clock and capture switches (mcpFrozen is with
  // the encounter settings) and its one-shot inputs.
  bool mcpStepping = false;             // a step_ticks / advance_until loop runs
  bool mcpStartFrozenPending = false;   // the next entry starts frozen
  bool mcpCleanCapture = false;         // survives entries
  bool mcpCaptureMode = false;          // survives entries
  bool mcpPressContinue = false;        // one confirm press for the transmission overlay
  GameState prePauseState = GameState::Playing;
  // Worker slots the next entries use instead of the machine's count; 0 for
  // the machine's. Lets a harness compare one worker with several.
  std::int64_t forcedWorkerSlots = 0;
  SceneSetter* sceneSetter = nullptr;  // the application object; null in headless runs
  ReplayLibrary* replays = nullptr;    // null where no replay can be read

  base::Result<std::string> MCPActivateARIA(std::int64_t slot) override;
  base::Result<std::string> MCPActivateReprise() override;
  base::Result<std::string> MCPActivateUltimate(std::uint32_t towerID) override;
  base::Result<std::string> MCPAdvanceUntil(std::string_view condition, std::int64_t maxTicks) override;
  base::Result<std::string> MCPAriaTarget(double x, double y) override;
  base::Result<std::string> MCPCycleTowerMode(std::uint32_t towerID) override;
  base::Result<std::string> MCPPlaceTower(std::string_view towerID, double x, double y) override;
  base::Result<std::string> MCPPrepareLevel(std::int64_t level, std::string_view mode, std::int64_t seed,
                                            std::int64_t currency, std::int64_t lives, std::int64_t startWave,
                                            std::int64_t difficulty, bool skipIntro, bool recordStats,
                                            bool startFrozen) override;
  base::Result<std::string> MCPPressContinue() override;
  base::Result<std::string> MCPResolveBlocker(std::string_view id, std::string_view choice) override;
  base::Result<std::string> MCPSellTower(std::uint32_t towerID) override;
  std::string MCPSetCaptureMode(bool enabled) override;
  std::string MCPSetCleanCapture(bool enabled) override;
  std::string MCPSetFrozen(bool frozen) override;
  base::Result<std::string> MCPSetGameSpeed(std::int64_t index) override;
  base::Result<std::string> MCPSetPaused(bool paused) override;
  base::Result<std::string> MCPSetTargeting(std::uint32_t towerID, std::string_view mode,
                                            std::int64_t filter) override;
  base::Result<std::string> MCPShowTransmission(std::string_view id, std::string_view textOverride) override;
  base::Result<std::string> MCPStartWave() override;
  std::string MCPStateDigest() override;
  std::string MCPStateDigestRows() override;
  std::string MCPStateJSON(bool includeEnemies, std::int64_t maxEnemies) override;
  base::Result<std::string> MCPStep(std::int64_t ticks) override;
  base::Result<std::string> MCPUndoTower() override;
  base::Result<std::string> MCPUpgradeTower(std::uint32_t towerID) override;

  // The blocking states now open, in their fixed order.
  std::vector<mcpBlocker> mcpBlockers() const;
  // "state=... wave=a/b lives=... tick=... speed=1.0x", appended to step answers.
  std::string mcpSummary() const;
  // One simulation tick of the stepping tools, dt long, run synchronously.
  void mcpAdvanceTick(double dt);
  // The digest's row table (also kept for the digest itself).
  const std::string& mcpDigestRows();

 private:
  // Refusal of every acting operation while a peer shares the simulation.
  base::Status mcpNetworkGuard() const;
  bool mcpOverlayBlocking() const;
  bool mcpConditionHolds(std::string_view condition, std::int64_t startLives, std::int64_t startWave) const;
  void writeMCPTower(base::json::Writer& w, const Tower& t) const;
  void writeMCPMatchResult(base::json::Writer& w) const;
  void writeMCPRunMods(base::json::Writer& w) const;
  // The next upgrade's price as the report shows it; 0 when none is possible.
  std::int64_t mcpReportedUpgradeCost(const Tower& t) const;
  std::string digestRowsScratch;
  std::vector<const Tower*> digestSortScratch;

 public:
  // ---- combat HUD
  incomeTracker incomeRate;
  ariaHUDState aria;
  tutorialHUDState tutorial;
  missileTutorialState missileTutorial;
  std::int64_t rogueWaveShieldsLeft = 0;
  std::int64_t perfLastEnemyCount = 0;
  std::int64_t perfRenderLevel = 0, perfQualityLevel = 0;
  hudFrameRateMeter hudFrameRate;
  // The pointer of this tick in reference pixels, as the HUD hit-tests it.
  double cursorRefX = -1, cursorRefY = -1;

  towerGridLayout currentTowerGridLayout() const { return computeTowerGridLayout(sel.cachedUnlocked); }
  void clampTowerPanelScroll();
  desktopFooterLayoutValues desktopFooterLayout() const;
  hudRectResult desktopFooterHelpButtonRect() const;
  bool hitDesktopFooterHelpButton(double x, double y) const;
  bool gameplayModalFocusOpen() const;

  // Per-frame texts, valid until the next frame begins.
  std::string_view frameIntText(std::string_view prefix, std::int64_t value, std::string_view suffix);
  std::string_view frameFloatText(std::string_view prefix, double value, char format, int precision,
                                  std::string_view suffix);
  std::string_view frameDesktopWaveText(std::int64_t totalWaves, bool endless);
  std::string_view framePhoneWaveText(bool longForm, std::int64_t totalWaves);
  std::string_view frameGauntletHUDName();

  // The frame, its zones and controls.
  void drawDesktopHUDZones(engine::Image* target, double H, double X, double W, bool moreWaves);
  void drawCombatFloatingPanel(engine::Image* target, double x, double y, double w, double h, std::uint8_t r,
                               std::uint8_t g, std::uint8_t b, std::uint8_t a);
  void drawDesktopControlButtonMaterial(engine::Image* target, double x, double y, double w, double h,
                                        std::string_view label, std::string_view hint, bool enabled, bool active,
                                        bool topBarMaterial, ui::Color accent);
  void drawDesktopControlButton(engine::Image* target, double x, double y, double w, double h, std::string_view label,
                                std::string_view hint, bool enabled, ui::Color accent);
  bool drawDesktopSpeedControls(engine::Image* target, double x, double y, double w, double h);
  double drawWaveQueuePips(engine::Image* target, double x, double y, double cell, double gap, bool moreWaves);
  void drawDesktopHUDTooltips(engine::Image* target, double H, double X0, double W0);
  void drawEconomyHUDTooltip(engine::Image* target, double x, double y);
  void drawHealthHUDTooltip(engine::Image* target, double x, double y);
  std::size_t economyHUDTooltipRows(std::span<hudTooltipRow> rows);
  std::size_t healthHUDTooltipRows(std::span<hudTooltipRow> rows);
  void drawDesktopFooter(engine::Image* target);
  footerLines desktopFooterContextLines();
  footerLines desktopFooterStatusLines();
  void drawFooterLeftText(engine::Image* target, std::string_view first, std::string_view second, ui::Color c,
                          double x, double y, double w);
  void drawFooterRightText(engine::Image* target, std::string_view first, std::string_view second, ui::Color c,
                           double x, double y, double w);
  void drawDesktopFooterSection(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                                bool paused, bool grouped);
  void drawDesktopFooterStatus(engine::Image* target, double x, double y, double w, double h);
  void drawDesktopFooterHelpButton(engine::Image* target, const desktopHUDControlRect& r, bool grouped);
  bool desktopSpeedControlsVisible() const;
  desktopSpeedControls currentSpeedControlsLayout() const;

  // The sidebar.
  void drawTowerPanel(engine::Image* target);
  void drawTowerGridCell(engine::Image* clipped, std::int64_t index, double x, double y, double w, double h,
                         bool heroCell);
  void drawTowerHoverTooltip(engine::Image* target);
  void syncTowerSidebarCache(std::span<const data::TowerID> list);
  void refreshTowerSidebarCosts();
  void fillTowerSidebarRow(std::size_t i);
  void prepareTowerSidebarTexts();
  // Valid until the next text of the HUD's buffer.
  std::string_view towerStatLine(std::string_view id, const data::TowerDef& def);
  double gameplayFooterTop() const;

  // Clicks on the HUD, in the order they are offered; true when consumed.
  bool handleHUDClick(double x, double y);
  bool handleAutoSendClick(double x, double y);
  bool handleDesktopWaveButtonInput(double x, double y);
  bool handleDesktopSpeedControlsInput(double x, double y);
  bool handleTowerPanelClick(double x, double y);
  void setAutoSendWaves(bool on);

  // Gates and predicates.
  bool hasMoreWavesToSpawn() const;
  bool waveButtonEnabled(std::uint32_t pips) const;
  bool tutorialObserving() const;
  bool isTutorialBlockingEarlyWave() const;
  bool isTutorialBlockingSpeedChange() const;
  bool isAutoSendBlocked() const;
  bool isClientOnly() const;
  bool touchTutorialHints() const;
  bool hudBarsGrouped() const;
  bool showFPS() const;
  std::pair<double, double> cursorPosRef() const;
  // The pointer over the rectangle, edges included, while hover is allowed.
  bool pointerHovered(double x, double y, double w, double h) const;

  // Between frames.
  void advanceHUDPresentation(double dt);
  void snapHUDDisplayValues();
  void enterCombatHUD();

  // The boss bar, the banners and first-sighting cards, the wave preview
  // and the threat roster.
  // Health and maximum of the bar: Helix-7's living copies add theirs.
  std::pair<double, double> bossBarHealth() const;
  void drawBossHealthBar(engine::Image* target);
  void drawHiveSplitAlert(engine::Image* target);
  std::size_t layoutSupportAlerts(std::span<supportAlertCard, 16> cards) const;
  void drawSupportAlerts(engine::Image* target);
  // Wave intel of a roguelike run: how many waves past the next one the
  // preview shows (0 elsewhere).
  std::int64_t rogueWaveIntelRange = 0;
  void prepareWavePreview();
  const data::WaveDef* nextWaveForPreview(std::int64_t n);
  void clearNextWavePreviewEntries();
  void refreshNextWavePreview(std::int64_t n);
  void refreshWavePreviewEntries(bool hasNext);
  std::span<const waveIntelEntry> intelWavePreview() const;
  double wavePreviewCountColumnW();
  double wavePreviewTooltipWidth();
  std::pair<double, double> wavePreviewTooltipAnchor() const;
  hudRectResult wavePreviewTooltipBounds(double ax, double ay);
  void drawWavePreviewRow(engine::Image* target, const wavePreviewEntry& e, double x, double y, double countW,
                          double w);
  void drawWavePreviewTooltip(engine::Image* target, double ax, double ay);
  void drawWavePreview(engine::Image* target);
  // The run's heat in a roguelike encounter; -1 where there is none.
  std::int64_t rogueHeat = -1;
  struct heatHUDText {
    std::string_view text;
    engine::RGBA color{0, 0, 0, 0};
    bool ok = false;
  };
  heatHUDText rogueHeatHUDText() const;
  threatRosterLayout layoutThreatRoster() const;
  void ensureThreatDetailRows(double bodyW);
  void drawThreatRoster(engine::Image* target);
  void drawThreatRosterBadges(engine::Image* target, const threatRosterLayout& r);
  void drawThreatRosterDetails(engine::Image* target, const threatRosterLayout& r);
  // Screens that take the player's input and are drawn by parts to come.
  enemyIntroState enemyIntro;
  crescendoState crescendo;
  coopState coop;
  // The texts this encounter shows, prepared before its first tick; the
  // program's presentation runs it, headless runs never do.
  void encounterUIPrewarmPlan(std::vector<uiPrewarmStep>& plan) const;
  void prewarmEncounterUIText();

 private:
  std::string_view flyingAlertSubtitle() const;
  void drawFlyingAlert(engine::Image* target);
  void drawPerformanceReadout(engine::Image* target, double T, double R);
  void drawWaveTelemetry(engine::Image* target, double T, double X0, std::uint32_t pips, bool moreWaves);
  void drawAutoSendButton(engine::Image* target);
  void drawLivesIcon(engine::Image* target, double iconX, double T);
  void drawEconomyReadouts(engine::Image* target, double L, double T, double iconX);
  void drawGauntletModule(engine::Image* target, double T, double H, double R, double iconX);
  void drawHUDDetailTooltip(engine::Image* target, double x, double y, std::string_view title, ui::Color accent,
                            std::span<const hudTooltipRow> rows, std::string_view note);
  void drawFooterTextLines(engine::Image* target, const footerLines& lines, double x, double y, double w,
                           bool rightAligned);
  void drawPausedBox(engine::Image* target, double x, double y, double b, double h, std::uint8_t faceAlphaBase,
                     double faceAlphaPulse);
  // The target narrowed to the rectangle, drawn in the same coordinates;
  // null when nothing of it is visible.
  engine::Image* clippedView(engine::Image* target, const phoneControlRect& r);

 public:
  // ---- the post-run report (endscreen_*.cpp, draw_ui_endscreen*.cpp)
  // Its record lives with the enemies and waves (endScreen, above); these
  // are the encounter's clocks it reads and the operations on it.
  std::chrono::steady_clock::time_point levelStartTime{};
  double levelElapsedTime = 0;  // seconds, taken when the result is decided
  double seedCopiedTimer = 0;
  bool versusInputBlock = false;
  std::vector<coreBreach> breachEventScratch;  // the selected type's breaches
  // What the match session reports of a co-op result's exchange and of a
  // versus opponent; zero outside matches.
  struct matchResultSync {
    bool terminalBuilt = false;
    bool terminalLocalPersisted = false;
    std::uint8_t terminalAckMask = 0;  // bit 0, bit 1: seat acknowledged
    std::uint64_t controlTick = 0;
    std::int64_t versusBotDifficulty = 0;  // 1-5 against the computer opponent
  } matchSync;

  void prepareEndScreenCapacity(const EncounterCapacityPlan& plan);
  void resetEndScreenCapacityState();
  void accumulateSoldTowerStats(Tower* t);
  void refreshSoldTowerSnapshots();
  std::span<const endTowerResult> endTowerResultsForType(std::string_view id);
  void sampleEndScreenTimelineMode(bool final, bool event);
  std::span<const endScreenTimelineSeries> endScreenTimeline() const {
    return {endScreen.timelineSeries.data(), endScreen.timelineSeriesCount};
  }
  std::span<const endScreenTimelineSample> endScreenTimelineForTowerType(std::string_view id) const;
  std::span<const endScreenTimelinePlacement> endScreenTimelinePlacementsForTowerType(std::string_view id) const;
  void finalizeStats();
  std::span<const TowerTypeStats> getTowerStatsByType();
  std::span<const breachStat> endScreenBreachStats();
  void buildEndScreenTextCache();
  void prepareEndScreenPreview();
  std::string_view endScreenText(std::string_view key) const;
  // The header's "STAGE n  //  MODE" line; the WAVES chip, "reached/total"
  // or the wave reached alone where the waves never end; RUN CONTEXT's
  // detail (the campaign's difficulty, a gauntlet's step, a daily seed...).
  std::string_view endScreenContextLabel();
  std::string_view endScreenWavesText();
  std::string_view endScreenContextDetail();
  std::int64_t endScore() const;
  std::int64_t endEnemiesKilled() const;
  double endDamageDealt() const;
  std::span<const coreBreach> endCoreBreaches() const;
  std::int64_t endScreenLivesLost() const;
  std::string_view frameLargeNumberText(double v, std::string_view suffix);

  bool endScreenVictory() const;
  bool endScreenDefeat() const;
  std::span<const endScreenAction> endScreenAvailableActions();
  bool performEndScreenAction(endScreenActionID id);
  void reenterStage();
  void restartLevel();
  void startNextLevel();
  void restartGauntlet();
  void startNextGauntletLevel();

  std::span<const endScreenTab> endScreenVisibleTabs() const;
  void normalizeEndScreenTab();
  void cycleEndScreenTab(std::int64_t step);
  endScreenInput readEndScreenInput() const;
  void updateTabbedEndScreen(const endScreenInput& in);
  bool activateEndScreenPointer(double x, double y, const endScreenSafeLayout& layout,
                                std::span<const endScreenAction> actions);
  std::span<const endTowerResult> selectedEndTowerResults();
  std::span<const coreBreach> selectedEndBreachEvents();
  endScreenTabPanes endScreenTowerPanes(const endScreenSafeLayout& layout);
  endScreenTabPanes endScreenBreachPanes(const endScreenSafeLayout& layout);
  bool moveEndScreenSelection(const endScreenSafeLayout& layout, std::int64_t step);
  bool handleEndScreenContentClick(const endScreenSafeLayout& layout, double x, double y);
  endScreenScrollRegion endScreenScrollGeometry(const endScreenSafeLayout& layout, double x, double y);
  void updateEndScreenPointerScroll(const endScreenSafeLayout& layout, double x, double y, double wheelY);
  void addEndScreenScroll(endScreenScrollTarget target, double delta, double viewport, double content);

  endScreenHeroPick endScreenHeroMoment();
  endScreenOverviewCounts endScreenOverviewSnapshot();
  endScreenOverviewOptions endScreenOverviewLayoutOptions();
  endScreenOverviewPlan endScreenOverviewLayout(endScreenRect viewport, double scroll);
  endScreenProgressInputs endScreenProgressLayoutInputs() const;
  endScreenProgressPlan endScreenProgressLayout(endScreenRect pane, double scroll) const;

  void drawTabbedEndScreen(engine::Image* target, std::string_view title, shapes::Color accent, double fade);

 private:
  endScreenAction* appendEndScreenAction(std::size_t& n, endScreenActionID id, std::string_view label,
                                         std::string_view shortcut, endScreenActionAccent accent, bool primary);
  void askForScene(std::int64_t id);
  std::int64_t endScreenLeaveTarget() const;
  bool endScreenHasNextStage() const;
  endScreenTimelineSeries* endScreenSeriesFor(std::string_view id);
  void sampleNewEndScreenTimelineSeries(std::string_view id, double now, bool initialPass, bool final, bool event);
  void recordEndScreenTimelinePlacementIdentity(std::uint32_t instance, std::string_view type, double t);
  bool listSelectionStep(std::int64_t& selected, std::int64_t n, std::int64_t step, double& scroll, double row,
                         double visible);

  // Drawing.
  std::pair<double, double> endScreenPointer() const;  // the pointer, or the controller's virtual cursor
  void drawTabbedEndScreenShell(engine::Image* target, shapes::Color accent, double fade,
                                const endScreenSafeLayout& l);
  void drawTabbedEndScreenTabs(engine::Image* target, shapes::Color accent, double fade, const endScreenSafeLayout& l);
  void drawTabbedEndScreenFooter(engine::Image* target, std::span<const endScreenAction> actions,
                                 shapes::Color accent, double fade, const endScreenSafeLayout& l);
  void drawEndScreenButton(engine::Image* target, const endScreenAction& action, bool highlighted, double fade,
                           const endScreenRect& r);
  void drawTabbedEndScreenHeader(engine::Image* target, std::string_view title, shapes::Color accent, double fade,
                                 const endScreenSafeLayout& l);
  void drawEndScreenHeaderChip(engine::Image* target, std::string_view label, std::string_view value,
                               const endScreenRect& r, double fade, shapes::Color accent);
  void drawStarRating(engine::Image* target, double cx, double cy, std::int64_t earned, std::int64_t max,
                      double fade);
  void drawEndScreenCard(engine::Image* target, const endScreenRect& r, std::string_view title,
                         shapes::Color colour, double fade);
  void drawEndScreenScrollbar(engine::Image* target, const endScreenRect& r, double scroll, double viewport,
                              double content);
  void drawEndScreenEmptyState(engine::Image* target, const endScreenRect& r, std::string_view title,
                               std::string_view body, shapes::Color colour, double fade);
  void drawTabbedEndScreenOverview(engine::Image* target, shapes::Color accent, double fade,
                                   const endScreenSafeLayout& l);
  void drawEndScreenOverviewHero(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade,
                                 const endScreenHeroPick& pick);
  void drawEndScreenOverviewMetricGrid(engine::Image* target, const endScreenRect& r, std::string_view title,
                                       std::span<const std::pair<std::string_view, std::string_view>> metrics,
                                       std::int64_t maxColumns, double rowHeight, shapes::Color accent,
                                       double fade);
  void drawEndScreenOverviewContext(engine::Image* target, const endScreenRect& r, shapes::Color accent,
                                    double fade);
  void drawEndScreenTransmission(engine::Image* target, const endScreenRect& r, double fade, std::string_view title,
                                 std::string_view text, shapes::Color colour);
  void drawNextStagePreviewSection(engine::Image* target, const endScreenRect& r, double fade);
  void drawTabbedEndScreenPlaceholder(engine::Image* target, endScreenTab tab, shapes::Color accent, double fade,
                                      const endScreenSafeLayout& l);
  void drawTabbedEndScreenProgress(engine::Image* target, shapes::Color accent, double fade,
                                   const endScreenSafeLayout& l);
  void drawEndScreenRewardCard(engine::Image* target, const endScreenRect& r, double fade);
  void drawEndScreenMasteryCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade);
  void drawEndScreenBonusCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade);
  void drawEndScreenSynergyLedger(engine::Image* target, const endScreenRect& r, double fade);
  void drawEndScreenObjectiveLedger(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade);
  void drawEndScreenHeroXPCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade);
  void drawEndScreenProgressNotes(engine::Image* target, const endScreenRect& r, bool noBonus, bool noSynergy,
                                  shapes::Color accent, double fade);
  void drawEndScreenRunDetailsCard(engine::Image* target, const endScreenRect& r, shapes::Color accent, double fade);

 public:
  // ---- pause menu, pre-level briefing and companion transmissions
  // The pause menu: its state, opening and closing, its per-tick input and
  // its drawing (after post-processing, in DrawOverlay).
  pauseState pause;
  bool pauseAndOpenMenu();
  bool pauseAndOpenStats();
  bool pauseAndOpenControls();
  void openPauseMenu();
  void openPauseStats(bool direct);
  void openPauseControls(bool direct);
  void closePauseMenu();
  void closePauseSettings();
  void closePauseStats();
  void closePauseControls();
  void resumeFromPauseMenu();
  void dismissPauseMenu();
  bool pauseMenuBlocksSimulation() const;
  bool versusMatchMenuOpen() const;
  std::int64_t pauseMenuHitTest(double x, double y);
  void activatePauseMenuItem(std::int64_t item);
  bool handlePauseMenuInput(const BuildInputFrame& in);
  // The frame update's pause steps; true when the tick ends here.
  bool updatePauseMenuFrame(double dt, const BuildInputFrame& in);
  bool handleDesktopFooterHelpInput(const BuildInputFrame& in);
  void drawPauseMenu(engine::Image* screen);
  // The local player's pause and resume, sent on to a peer.
  bool requestPauseFromLocalInput();
  bool requestResumeFromLocalInput();
  bool applyPlayerPause(PlayerID seat);
  bool applyPlayerResumeReady(PlayerID seat);
  bool gamepadDrivesCursor() const;

  // The pre-level briefing: started by stage entry, updated every tick of
  // the briefing state in place of play, drawn over the backdrop.
  briefingState briefing;
  bool mcpSkipBriefing = false;  // the next entry starts without a briefing
  void startStageBriefing();
  void queueStageIntro();
  void updateBriefing(double dt, const BuildInputFrame& in);
  void updateBriefingTextViewport(double wheelY);
  std::string_view briefingVisibleText() const;
  bool usesPagedBriefing() const;
  bool advanceBriefingPageIfNeeded();
  bool briefingHasNextPage();
  bool persistenceAllowed() const;
  void finishBriefing();
  void finishBriefingLocal();
  void drawBriefingScreen(engine::Image* target);
  void drawBriefingPrompt(engine::Image* target, double cx, double y);
  // Tokens up to the reveal clock's target, with the tick sound on every third.
  void revealTokens(std::int64_t& revealed, std::int64_t count, double seconds);

  // ZAVO's equaliser under her portrait's place; silent without a spectrum.
  SpectrumReader* spectrum = nullptr;
  std::array<double, 16> eqLevels{};
  void drawEqualizer(engine::Image* target, double x, double y, double w);
  void drawPortraitSpot(engine::Image* target, double x, double y, double scale);

  // ZAVO's transmissions: one line at a time, queued by the briefing's end
  // and the encounter's moments, updated early in every tick of play.
  transmissionState comms;
  std::string commsText;  // the prompts' reusable text
  BuildInputFrame tickInput;  // this tick's input as the frame update read it
  void enterCompanionComms();
  void queueAriaOverlay(std::string_view id, std::string_view text, data::AriaEmotion emotion);
  // Shows the line held for the end of a boss entrance or death sequence.
  void showPendingCompanionLine();
  void updateAriaOverlay(double dt);
  bool usesCompactAriaBark() const;
  // A full transmission is on screen and not fading: play waits for it.
  bool transmissionBlocksTick() const;
  void onAriaOverlayDismissed();
  void mcpDismissOverlaysForCapture();
  game::UIRect ariaOverlayArea() const;
  ariaBarkLayout computeAriaBarkLayout() const;
  bool ariaBarkContainsPoint(double x, double y) const;
  textBox currentAriaTextViewportBounds() const;
  std::string_view overlayVisibleText() const;
  bool wordsStillTyping() const;
  void updateAriaOverlayTextViewport(double wheelY);
  void drawAriaOverlay(engine::Image* target);
  // Appends the controller's name for the action's button (with its
  // modifier), or the fallback without one.
  void appendGamepadActionLabel(std::string& buf, GameAction action, std::string_view fallback) const;

  // Drawn by the application after post-processing.
  void DrawOverlay(engine::Image* screen) override;

 private:
  void openPausePage(bool stats, bool controls, bool direct);
  void leaveFromPauseMenu();
  bool handlePausePageInput(const BuildInputFrame& in);
  pauseListLayout pausePageLayout() const;
  void drawPausePage(engine::Image* screen, double t);
  void updateBriefingPhase0(double dt, const BuildInputFrame& in);
  std::string_view briefingTitle();
  void recordTransmissionView();
  void closeAriaOverlay();
  void drawAriaOverlayContent(engine::Image* target, const game::UIRect& area, double a, double eased, double slide);
  void drawAriaCombatBark(engine::Image* target, double a);
  void drawScanlineRow(engine::Image* target, double cx, double y, double a);
  const overlayWordLayout& cachedOverlayWordLayout(overlayWordLayout& cache, std::int64_t count, double width);
};

// The mode's name in reports ("normal", "endless", ...).
std::string_view GameModeName(GameMode mode);

}  // namespace lq::gameplay
