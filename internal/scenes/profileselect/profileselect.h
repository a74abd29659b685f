// The profile screen: three save slots side by side. Choosing one loads it
// (an empty slot becomes a new profile) and goes on to the first-run
// tutorial or to the hub; cancel goes back to the title. A populated slot
// can be deleted after a confirmation; a slot whose file cannot be read is
// shown as unavailable and never overwritten.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "internal/game/mcp_bridge.h"
#include "internal/game/scene.h"
#include "internal/save/manager.h"
#include "internal/input/actions.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/menuservices/menu_services.h"

namespace lq::profileselect {

class SceneSetter {
 public:
  virtual ~SceneSetter() = default;
  virtual void SetScene(game::SceneID id) = 0;
};

// The encounter, as far as starting the tutorial goes.
class GameplayStarter {
 public:
  virtual ~GameplayStarter() = default;
  virtual void SetLevel(int64_t level) = 0;
  virtual void SetMode(int64_t mode) = 0;
};

class AchievementSyncer {
 public:
  virtual ~AchievementSyncer() = default;
  virtual void CheckRetroactive() = 0;
  virtual void SyncOffline() = 0;
};

inline constexpr int64_t kTutorialMode = 5;

struct rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

rect cardRect(int slot);
rect deleteButtonRect(int slot);

struct deleteConfirmLayout {
  double x, y, w, h, titleY, warningY, summaryY, buttonW, buttonH, yesX, yesY, noX, noY;
};
struct cloudConflictLayout {
  double x, y, w, h, titleY, bodyY, errorY, keepX, cloudX, buttonY, buttonW, buttonH;
};
cloudConflictLayout computeCloudConflictLayout();
rect cloudStatusRect();
bool cloudRetryable(const save::CloudSyncInfo& info);
// The status box's two lines.
std::pair<std::string, std::string> cloudStatusLines(const save::CloudSyncInfo& info,
                                                     const std::string& retryMessage);

// What a pointer press lands on in the main view.
enum class pointerTarget { None = 0, Card = 1, Delete = 2, CloudRetry = 3 };

class Scene final : public game::Scene, public game::mcpUIProvider {
 public:
  explicit Scene(SceneSetter* game) : game_(game) {}

  void SetAudioManager(menuservices::Audio* audio) { audio_ = audio; }
  void SetGameplayScene(GameplayStarter* gameplay) { gameplay_ = gameplay; }
  void SetGamepad(input::Gamepad* gamepad) { gamepad_ = gamepad; }
  void SetActions(input::Actions* actions) { actions_ = actions; }
  void SetAchievements(AchievementSyncer* achievements) { achievements_ = achievements; }
  void SetSaveManager(save::Manager* save);

  void OnEnter() override;
  void OnExit() override {}
  base::Status Update() override;
  void Draw(engine::Image* screen) override;
  game::MCPUIState MCPUIState() override;

  // Main-view input and activation; tests drive these directly.
  std::pair<pointerTarget, int> resolveProfilePointer(double x, double y);
  bool handleProfilePointer(double x, double y);
  void activateSlot(int slot);
  void refreshProfiles();

  int selectedSlot() const { return selectedSlot_; }
  bool loadFailed(int slot) const { return loadFailed_[slot]; }
  bool deleteConfirmOpen() const { return showDeleteConfirm_; }
  const save::ProfileSummary& profile(int slot) const { return profiles_[slot]; }

 private:
  bool justPressed(input::GameAction action);
  void playSound(int sound);
  void openDeleteConfirm(int slot);
  void finishProfileActivation();
  void startTutorial();
  void handleClick();

  // The dialogs.
  save::CloudSyncInfo cloudInfo() const;
  bool cloudRetryAvailable() const { return cloudRetryable(cloudInfo()); }
  void retryCloudSync();
  void updateDeleteConfirm();
  deleteConfirmLayout computeDeleteConfirmLayout();
  int resolveDeleteConfirmPointer(double x, double y);
  bool handleDeleteConfirmPointer(double x, double y);
  void doDelete();
  void openCloudConflict(int slot);
  void updateCloudConflict();
  void resolveCloudConflict(bool useCloud);
  int resolveCloudConflictPointer(double x, double y);
  bool handleCloudConflictPointer(double x, double y);
  game::MCPUIState dialogUIState();

  // Drawing.
  void drawTitle(engine::Image* screen);
  void drawCard(engine::Image* screen, int slot);
  void drawEmptyCard(engine::Image* screen, int slot, const rect& r, double cx, double cy, double cw, double ch);
  void drawPopulatedCard(engine::Image* screen, int slot, const rect& r, double cx, double cy, double cw,
                         double ch);
  void drawFooter(engine::Image* screen);
  void drawCloudStatus(engine::Image* screen);
  void drawDeleteConfirm(engine::Image* screen);
  void drawCloudConflict(engine::Image* screen);
  void drawCloudConflictButton(engine::Image* screen, double x, double y, double w, double h, std::string_view label,
                               engine::RGBA c, bool hovered, bool focused);

  SceneSetter* game_ = nullptr;
  menuservices::Audio* audio_ = nullptr;
  save::Manager* save_ = nullptr;
  GameplayStarter* gameplay_ = nullptr;
  input::Gamepad* gamepad_ = nullptr;
  input::Actions* actions_ = nullptr;
  AchievementSyncer* achievements_ = nullptr;

  double time_ = 0;
  std::array<save::ProfileSummary, 3> profiles_{};
  int selectedSlot_ = 0;
  std::array<bool, 3> loadFailed_{};
  bool showDeleteConfirm_ = false;
  int deleteSlot_ = 0;
  int deleteChoice_ = 0;  // 0 NO, 1 YES
  bool showCloudConflict_ = false;
  int cloudConflictSlot_ = 0;
  int cloudConflictChoice_ = 0;  // 0 keep this device, 1 use cloud save
  std::string cloudConflictError_;
  std::string cloudRetryMessage_;
  std::string textBuf_;
};

}  // namespace lq::profileselect
