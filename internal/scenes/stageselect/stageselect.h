// The hub between matches: a sidebar of tab groups, a landing grid of mode
// cards per group, and the campaign page with its stage list and preview,
// from which stages are launched into the encounter. Pages that belong to
// other parts of the game show their name until they exist.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "base/json/writer.h"
#include "engine/color.h"
#include "internal/data/difficulty.h"
#include "internal/game/mcp_bridge.h"
#include "internal/game/scene.h"
#include "internal/geom/geom.h"
#include "internal/input/actions.h"
#include "internal/input/bindings/bindings.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/menuservices/menu_services.h"
#include "internal/scenes/stageselect/tabs.h"

namespace lq::stageselect {

using Color = engine::RGBA;

class SceneSetter {
 public:
  virtual ~SceneSetter() = default;
  virtual void SetScene(game::SceneID id) = 0;
};

// The encounter as a receiver of launch parameters.
class LevelSetter {
 public:
  virtual ~LevelSetter() = default;
  virtual void SetDifficulty(int64_t tier) = 0;
  virtual void SetLevel(int64_t level) = 0;
  virtual void SetMode(int64_t mode) = 0;
};

// The hub's view of the save manager: settings and the progression records.
class SaveManager {
 public:
  virtual ~SaveManager() = default;
  virtual int32_t GetUIScale() = 0;
  virtual bool IsHighContrastTextEnabled() = 0;
  virtual bool IsPhotosensitiveMode() = 0;
  virtual bool IsPerfLoggingEnabled() = 0;
  virtual bool IsTutorialCompleted() = 0;
  virtual bool IsLevelCompleted(int64_t level) = 0;
  virtual int64_t GetHighScore(int64_t level) = 0;
  virtual int64_t GetStarRating(int64_t level) = 0;
  virtual int64_t GetEndlessHighWave(int64_t level) = 0;
  virtual int64_t GetEndlessHighScore(int64_t level) = 0;
  virtual bool IsMasteryCompleted(int64_t level) = 0;
  virtual bool IsDifficultyUnlocked(int64_t level, int64_t tier) = 0;
  virtual int64_t GetHighestCompletedDifficulty(int64_t level) = 0;
  virtual int64_t GetCrystals() = 0;
  virtual bool IsTowerUnlocked(std::string_view tower) = 0;
  virtual int64_t CountUnlockedSkills(std::string_view tower) = 0;
  // Whether any synergy has been seen.
  virtual bool AnySynergySeen() = 0;
  virtual int64_t GetEndlessGateHighestUnlocked() = 0;
  virtual void MarkMusicHeard(int64_t track) = 0;
  // The profile's saved key and button bindings; none when it has none.
  virtual std::optional<bindings::BindingData> GetInputBindings() = 0;
};
// Optional capabilities of the save view.
class PresentationRevisionReader {
 public:
  virtual ~PresentationRevisionReader() = default;
  virtual uint64_t PresentationRevision() = 0;
};
class TowerSkillCounter {
 public:
  virtual ~TowerSkillCounter() = default;
  virtual int64_t CountUnlockedTowerSkills() = 0;
};

// One campaign stage as the hub shows it, rebuilt on every entry.
struct LevelInfo {
  int64_t ID = 0;
  std::string Name;
  std::string Description;
  int64_t Waves = 0;
  bool Unlocked = false;
  bool Completed = false;
  int64_t BestScore = 0;
  int64_t StarRating = 0;
  bool MasteryCompleted = false;
  int64_t EndlessHighWave = 0;
  int64_t EndlessHighScore = 0;
};

struct ModeGate {
  int64_t RequiredLevel = 0;
  int64_t RequiredTowers = 0;
  int64_t RequiredSkills = 0;
  bool RequiredSynergy = false;
  int64_t RequiredDiffTier = -1;
  std::string UnlockLabel;

  friend bool operator==(const ModeGate&, const ModeGate&) = default;
};

class Scene;

struct gridCardDef {
  Tab tab = TabStages;
  int64_t subIndex = -1;
  std::string_view label;
  std::string_view description;
  std::string_view (*statusFunc)(Scene& scene) = nullptr;
  Color color{};
};

struct gridCardRect {
  double x = 0, y = 0, w = 0, h = 0;
};

struct desktopTwoPaneLayout {
  double margin, gap, listX, listY, listW, listH, previewX, previewY, previewW, previewH;
};

struct rectF {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

struct desktopStagePreviewLayout {
  rectF panel;
  double contentX, contentY, contentW, headerH, inset, gap;
  rectF side, progress, notes, enemies, map, stats, actions;
};

// The pending switch of a landing-grid transition: a fixed record, so arming
// one allocates nothing.
struct drillAction {
  enum Kind { None, GridIn, GridOut } kind = None;
  TabGroup group = GroupPlay;
  Tab tab = TabStages;
  int64_t subIndex = -1;
};

// Widths and positions the hub shares with its pages.
double getSidebarW();
double desktopContentMargin();
desktopTwoPaneLayout computeDesktopTwoPaneLayout(double listW);
double getLevelListHeight();
double getActualCardHeight();
double getLevelCardHeight();
std::pair<double, double> modeGridLabelSize(std::string_view label, double maxWidth);
desktopStagePreviewLayout computeDesktopStagePreviewLayout(const LevelInfo& info);
std::pair<rectF, rectF> desktopStagePreviewActionBounds(const LevelInfo& info, const desktopStagePreviewLayout& l);
// The hub's content top (header plus the current group's sub-tab bar).
extern double hubHeaderHeight;
extern double hubListTop;

// The STATUS line of a stage's progress card.
struct stageProgressStatus {
  std::string_view text;
  Color colour;
};
stageProgressStatus stageStatus(const LevelInfo& info);

// A landing grid's cards and title.
struct groupGridView {
  std::span<const gridCardDef> cards;
  std::string_view title;
};
groupGridView gridView(TabGroup group);

class Scene final : public game::Scene,
                    public game::rogueReturner,
                    public game::mcpUIProvider,
                    public game::mcpHubReporter {
 public:
  Scene(SceneSetter* game, LevelSetter* gameplay);

  void SetSaveManager(SaveManager* save);
  void SetAudioManager(menuservices::Audio* audio) { audio_ = audio; }
  void SetGamepad(input::Gamepad* gamepad) { gamepad_ = gamepad; }
  void SetActions(input::Actions* actions) { actions_ = actions; }

  void OnEnter() override;
  void OnExit() override;
  base::Status Update() override;
  void Draw(engine::Image* screen) override;
  void SetReturnToRogue() override { returnToRogue_ = true; }
  game::MCPUIState MCPUIState() override;
  std::string_view MCPHubJSON() override;

  // ---- navigation (tab_groups.cpp, sidebar.cpp)
  TabGroup currentGroup() const;
  int64_t currentSubTabIndex() const;
  void activateSubTabInternal(const subTabDef& entry, bool silent);
  void activateSubTab(const subTabDef& entry) { activateSubTabInternal(entry, false); }
  std::vector<TabGroup> availableGroups() const;
  TabGroup cycleGroup(TabGroup current, int64_t delta) const;
  bool handleSidebarClick(int64_t x, int64_t y);
  // A shown entry's rectangle; empty for a hidden one.
  rectF sidebarEntryRect(TabGroup group) const;
  void activateSidebarGroup(TabGroup group);
  bool needsBackButton() const;
  void triggerBackButton();
  bool topLevelGridVisible() const;
  bool& gridMode(TabGroup group);
  int64_t& gridHover(TabGroup group);
  std::string buildFooterText() const;
  // The group and sub-tab keys of one tick (group_keys.cpp).
  void updateGroupKeys();

  // ---- gates (mode_gates.cpp)
  bool isModeUnlocked(Tab tab, int64_t subIndex);
  bool checkGate(const ModeGate& gate);
  int64_t countUnlockedTowers();
  int64_t countTotalSkills();
  bool hasAnyDifficultyCleared(int64_t tier);

  // ---- landing grids (mode_grid.cpp, group_grids.cpp)
  double computeGridLayoutInto(std::span<const gridCardDef> cards, int columns);
  int64_t updateModeGrid(std::span<const gridCardDef> cards, int64_t& hover);
  void drawModeGrid(engine::Image* screen, std::string_view title, Color colour, int64_t hover,
                    std::span<const gridCardDef> cards, double titleY);
  std::string_view modeStatusText(const gridCardDef& card);
  // The line under a card's name: its status, or what unlocks it.
  std::string_view gridCardStatus(const gridCardDef& card, bool unlocked);
  void updateGroupGrid(TabGroup group);
  void drawGroupGrid(engine::Image* screen, TabGroup group);
  void gridDrillIn(TabGroup group, int64_t index);
  void gridDrillOut(TabGroup group);
  void runDrillAction();

  // ---- campaign (stages_tab.cpp, stages_draw.cpp, stage_preview.cpp)
  void updateStagesTab();
  void drawStagesContent(engine::Image* screen);
  void drawStagePreview(engine::Image* screen);
  rectF stageListBounds() const;
  double calculateLevelCardWidth(const LevelInfo& info);
  double virtualCardY(int64_t index, double top) const { return top + static_cast<double>(index) * getLevelCardHeight(); }
  double getMaxScroll() const;
  void clampScroll();
  void ensureSelectedVisible();
  void drawMiniMap(engine::Image* screen, int64_t level, const rectF& r);
  // The hardest difficulty the stage was cleared at, NORMAL before a clear.
  int64_t topClearedTier(const LevelInfo& info);

  // ---- launching (launch.cpp)
  int64_t getDifficulty(int64_t level) const;
  void startLevel(int64_t level, int64_t mode);
  void startLevelWithDifficulty(int64_t level, int64_t mode, int64_t difficulty);

  // ---- taps and scrolling
  std::pair<std::pair<int64_t, int64_t>, bool> justTapped() const;
  bool handleTabClick(int64_t x, int64_t y) { return handleSidebarClick(x, y); }

  // State read by tests and the pages.
  Tab activeTab() const { return activeTab_; }
  int64_t stagesSubTab() const { return stagesSubTab_; }
  int64_t selectedLevel() const { return selectedLevel_; }
  const std::vector<LevelInfo>& levels() const { return levels_; }
  double tabFadeAlpha() const { return tabFadeAlpha_; }
  double gridDrillTimer() const { return gridDrillTimer_; }
  double scrollOffset() const { return scrollOffset_; }
  void setScrollOffset(double v) { scrollOffset_ = v; }
  double scrollVelocity() const { return scrollVelocity_; }
  bool highlightCampaign() const { return highlightCampaign_; }
  void setSelectedDifficulty(int64_t level, data::DifficultyTier tier) { selectedDifficulty_[level] = tier; }
  SaveManager* saveManager() const { return save_; }
  const std::vector<gridCardRect>& gridRects() const { return modeGridRects_; }
  double time() const { return time_; }

 private:
  friend struct hubAccess;
  bool justPressed(input::GameAction action) const;
  void playSound(int sound);
  void prepareModeRevisionReader();
  void rebuildLevels();
  void updateCurrentView();
  void drawCurrentView(engine::Image* screen);
  void drawPlaceholderPage(engine::Image* screen);
  void drawGridDrillOverlay(engine::Image* screen);
  void drawBackground(engine::Image* screen);
  void drawWaveform();
  void drawSidebar(engine::Image* screen);
  void drawSidebarItem(engine::Image* screen, double y, double width, TabGroup group, std::string_view label,
                       Color colour, TabGroup active);
  void drawSidebarCrystals(engine::Image* screen);
  void drawFooter(engine::Image* screen);
  void handleBack();
  void drawLevelCard(engine::Image* screen, int64_t index, double y, const LevelInfo& info);
  void drawDesktopStagePreview(engine::Image* screen, int64_t level, const LevelInfo& info,
                               const desktopStagePreviewLayout& l);
  void drawMiniStars(engine::Image* screen, double cx, double y, int64_t filled, int64_t total);
  void drawStageDifficultyButton(engine::Image* screen, std::string_view label, const rectF& r, double size,
                                 Color colour, bool available, bool selected);
  void drawStageActionButton(engine::Image* screen, std::string_view label, const rectF& r, Color fill, Color edge,
                             Color text, bool available);
  void scrollStageList(int64_t py);

  SceneSetter* game_ = nullptr;
  LevelSetter* gameplay_ = nullptr;
  SaveManager* save_ = nullptr;
  PresentationRevisionReader* revisionReader_ = nullptr;
  TowerSkillCounter* skillCounter_ = nullptr;
  bool modeReaderReady_ = false;
  int64_t modeSkillCount_ = 0;
  uint64_t modeSkillCountRevision_ = 0;
  bool modeSkillCountValid_ = false;
  menuservices::Audio* audio_ = nullptr;
  input::Gamepad* gamepad_ = nullptr;
  input::Actions* actions_ = nullptr;

  // Navigation.
  Tab activeTab_ = TabStages;
  int64_t stagesSubTab_ = 0;
  int64_t optionsSubTab_ = 0;
  std::array<bool, kGroupCount> gridModes_{};
  std::array<int64_t, kGroupCount> gridHovers_{};
  double gridDrillTimer_ = 0;
  drillAction gridDrillPending_;
  double tabFadeAlpha_ = 1;
  bool cancelClaimedThisFrame_ = false;
  std::optional<absl::flat_hash_map<int64_t, double>> savedScrollOffsets_;

  // Campaign.
  std::vector<LevelInfo> levels_;
  int64_t selectedLevel_ = 0;
  int64_t returnToLevel_ = -1;
  bool returnToRogue_ = false;
  absl::flat_hash_map<int64_t, data::DifficultyTier> selectedDifficulty_;
  double scrollOffset_ = 0, scrollVelocity_ = 0;
  bool isDragging_ = false;
  int64_t dragStartY_ = 0, lastMouseY_ = 0;
  double dragStartScroll_ = 0;
  bool highlightCampaign_ = false;
  bool highlightLevel1Start_ = false;

  // Presentation.
  double time_ = 0;
  std::vector<gridCardRect> modeGridRects_;
  struct statusEntry {
    uint64_t revision = 0;
    std::string_view text;
    bool valid = false;
  };
  absl::flat_hash_map<int64_t, statusEntry> modeStatusLabels_;
  int64_t cachedFooterTab_ = -1;
  std::string cachedFooterText_;
  double displayCrystals_ = 0;
  int64_t cachedCrystals_ = 0;
  std::string cachedCrystalStr_;
  std::string textBuf_;
  base::json::Writer hubReport_{1024, base::json::Layout::Compact};
  std::string hubReportError_;
  bool waveformLogged_ = false;
  // The route miniature's polylines, kept for the level last drawn.
  int64_t miniMapLevel_ = -1;
  std::vector<std::vector<geom::Vec2>> miniMapRoutes_;
};

}  // namespace lq::stageselect
