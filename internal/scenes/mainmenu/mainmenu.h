// The title screen: the game's name glowing over a drifting grid, a START
// control and a row of turning shapes. Any confirm, click or tap anywhere
// starts (the profile screen is next); cancel ends the program.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "internal/game/mcp_bridge.h"
#include "internal/game/scene.h"
#include "internal/input/actions.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/menuservices/menu_services.h"

namespace lq::mainmenu {

class SceneSetter {
 public:
  virtual ~SceneSetter() = default;
  virtual void SetScene(game::SceneID id) = 0;
};

// The title's view of the save manager.
class SaveManager {
 public:
  virtual ~SaveManager() = default;
  virtual int32_t GetUIScale() = 0;
  virtual bool IsHighContrastTextEnabled() = 0;
  virtual bool IsPerfLoggingEnabled() = 0;
};
// Optional capability of the save manager.
class PhotosensitiveReader {
 public:
  virtual ~PhotosensitiveReader() = default;
  virtual bool IsPhotosensitiveMode() = 0;
};

// The start request of one tick: what asked for it, by priority.
struct startRequest {
  bool confirm = false;
  bool mouseJustPressed = false;
  bool mouseJustReleased = false;
  bool mouseState = false;  // down now and not down at the previous tick
  bool touch = false;

  bool requested() const { return confirm || mouseJustPressed || mouseJustReleased || mouseState || touch; }
  std::string_view source() const;
};

struct startButtonLayout {
  double x = 0, y = 0, w = 0, h = 0;
  bool contains(double px, double py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

// Title line sizes: the name and the subtitle.
struct titleTextSizes {
  double name = 80, subtitle = 30;
};
titleTextSizes currentTitleTextSizes();
// The menu panel's top and height.
std::pair<double, double> menuPanelTopAndHeight();
startButtonLayout computeStartButtonLayout();

class Scene final : public game::Scene, public game::CursorSelectableProvider, public game::mcpUIProvider {
 public:
  static std::unique_ptr<Scene> New(SceneSetter* game);

  void SetAudioManager(menuservices::Audio* audio) { audio_ = audio; }
  void SetSaveManager(SaveManager* save);
  void SetGamepad(input::Gamepad* gamepad) { gamepad_ = gamepad; }
  void SetActions(input::Actions* actions) { actions_ = actions; }

  void OnEnter() override;
  void OnExit() override;
  base::Status Update() override;
  void Draw(engine::Image* screen) override;
  bool CursorSelectableAt(double x, double y) override;
  game::MCPUIState MCPUIState() override;

  // Whether this request started the game now (one start per visit).
  bool requestStart(const startRequest& request);
  bool startQueued() const { return startQueued_; }
  double time() const { return time_; }

 private:
  explicit Scene(SceneSetter* game) : game_(game) {}
  bool perfLoggingOn();
  void notePerfFrame(std::chrono::steady_clock::time_point start);
  void prepareTitleText();
  void drawBackgroundGrid(engine::Image* screen);
  void drawTitle(engine::Image* screen);
  void drawMenuPanel(engine::Image* screen);
  void drawShapeShowcase(engine::Image* screen);
  void drawFloatingShapes(engine::Image* screen);
  void drawVersion(engine::Image* screen);
  double quitHintWidth() const;

  SceneSetter* game_ = nullptr;
  menuservices::Audio* audio_ = nullptr;
  SaveManager* saveManager_ = nullptr;
  input::Gamepad* gamepad_ = nullptr;
  input::Actions* actions_ = nullptr;

  double titlePulse_ = 0;
  double time_ = 0;
  bool primaryMouseDown_ = false;
  bool startQueued_ = false;

  using clock = std::chrono::steady_clock;
  clock::time_point perfLastLogTime_{};
  clock::duration perfLogCooldown_ = std::chrono::seconds(2);
  uint64_t perfFrameCount_ = 0;
  uint64_t perfSlowFrames_ = 0;
  clock::duration perfTimeUpdate_{}, perfTimeDraw_{};
  clock::time_point perfLastFrameTime_{};
  clock::duration perfFrameDelta_{};
};

}  // namespace lq::mainmenu
