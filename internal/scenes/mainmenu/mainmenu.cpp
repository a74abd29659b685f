#include "internal/scenes/mainmenu/mainmenu.h"

#include <algorithm>

#include "base/log.h"
#include "engine/input.h"
#include "engine/inpututil/inpututil.h"
#include "engine/run.h"
#include "internal/game/layout.h"
#include "internal/game/mcp_ui_state.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/prepared_text.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::mainmenu {
namespace {

// The drop budget: one frame at 60 Hz.
constexpr double kFrameBudgetNanos = 16'670'000;

double W() { return static_cast<double>(game::RefWidth); }
double H() { return static_cast<double>(game::RefHeight); }

}  // namespace

std::string_view startRequest::source() const {
  if (touch) return "touch";
  if (mouseJustPressed) return "mouse_edge";
  if (mouseJustReleased) return "mouse_release";
  if (mouseState) return "mouse_state";
  if (confirm) return "confirm";
  return "none";
}

titleTextSizes currentTitleTextSizes() {
  if (game::IsPhone()) return {50, 20};
  return {80, 30};
}

std::pair<double, double> menuPanelTopAndHeight() {
  const double panelH = game::IsPhone() ? 80 : 120;
  const double top = std::min(0.6 * H(), H() - static_cast<double>(game::SafeInsetBottom) - panelH - 120);
  return {top, panelH};
}

startButtonLayout computeStartButtonLayout() {
  const double w = ui::MeasureTronText("START", 14) + 42 + 60;
  return {W() / 2 - w / 2, menuPanelTopAndHeight().first + 20, w, 48};
}

std::unique_ptr<Scene> Scene::New(SceneSetter* game) { return std::unique_ptr<Scene>(new Scene(game)); }

void Scene::SetSaveManager(SaveManager* save) {
  saveManager_ = save;
  if (save == nullptr) return;
  ui::SetUIScalePercent(save->GetUIScale());
  ui::SetHighContrastText(save->IsHighContrastTextEnabled());
  if (auto* photosensitive = dynamic_cast<PhotosensitiveReader*>(save)) {
    ui::SetReducedMotion(photosensitive->IsPhotosensitiveMode());
  }
}

void Scene::OnEnter() {
  titlePulse_ = 0;
  time_ = 0;
  // A press begun in the previous scene never counts as a fresh press.
  primaryMouseDown_ = engine::IsMouseButtonPressed(engine::MouseButtonLeft);
  startQueued_ = false;
  ui::BeginEncounterTextPreparation();
  prepareTitleText();
  // No waveform renderer ships yet: the backdrop stays off and every entry
  // says so once.
  LQ_LOG("Warning: could not init waveform shader: {}", "waveform renderer not available");
  perfLogCooldown_ = std::chrono::seconds(2);
  perfFrameCount_ = perfSlowFrames_ = 0;
  perfLastLogTime_ = {};
  if (audio_ != nullptr) audio_->PlayMusic(menuservices::kMenuMusic);
}

void Scene::OnExit() {
  if (!perfLoggingOn() || perfFrameCount_ == 0) return;
  LQ_LOG("[MENU PERF] Session ended: {} frames, {} slow ({:.1f}%)", perfFrameCount_, perfSlowFrames_,
         static_cast<double>(perfSlowFrames_) / static_cast<double>(perfFrameCount_) * 100);
}

bool Scene::perfLoggingOn() { return saveManager_ != nullptr && saveManager_->IsPerfLoggingEnabled(); }

void Scene::prepareTitleText() {
  const titleTextSizes sizes = currentTitleTextSizes();
  ui::PrewarmTronText("LANTERN", ui::FixedDisplayTextSize(sizes.name));
  ui::PrewarmTronText("QUILL", ui::FixedDisplayTextSize(sizes.name));
  ui::PrewarmTronText("TOWER DEFENSE", ui::FixedDisplayTextSize(sizes.subtitle));
  ui::PrewarmTronText("START", 14);
  double quitSize = 13.2;
  for (int i = 0; i < 3; ++i) {
    const double w = ui::MeasureText("QUIT", quitSize).first;
    if (w <= 22) break;
    quitSize *= 22 / w;
  }
  ui::PrewarmUIText("QUIT", quitSize);
}

bool Scene::requestStart(const startRequest& request) {
  if (startQueued_ || !request.requested()) return false;
  startQueued_ = true;
  if (audio_ != nullptr) audio_->PlaySound(menuservices::kSoundConfirm);
  if (game_ != nullptr) game_->SetScene(game::SceneProfileSelect);
  return true;
}

// The measured frame rate is the inverse of the time between two updates.
void Scene::notePerfFrame(clock::time_point start) {
  if (perfLastFrameTime_ != clock::time_point{}) perfFrameDelta_ = start - perfLastFrameTime_;
  perfLastFrameTime_ = start;
}

base::Status Scene::Update() {
  const bool perf = perfLoggingOn();
  const clock::time_point start = clock::now();
  if (perf) notePerfFrame(start);
  titlePulse_ += 0.03;
  time_ += 1.0 / 60;
  ++perfFrameCount_;
  if (perf && perfFrameDelta_.count() > 0) {
    const double fps = 1e9 / static_cast<double>(std::chrono::nanoseconds(perfFrameDelta_).count());
    if (fps > 0 && fps < 55) {
      ++perfSlowFrames_;
      if (start - perfLastLogTime_ >= perfLogCooldown_) {
        perfLastLogTime_ = start;
        const double budget =
            static_cast<double>(std::chrono::nanoseconds(perfTimeUpdate_ + perfTimeDraw_).count()) /
            kFrameBudgetNanos * 100;
        LQ_LOG("[MENU PERF DROP] FPS: {:.1f} | TPS: {:.1f} | FrameDelta: {}ms | SlowFrames: {}/{} | Budget: {:.1f}%",
               fps, fps, std::chrono::duration_cast<std::chrono::milliseconds>(perfFrameDelta_).count(),
               perfSlowFrames_, perfFrameCount_, budget);
      }
    }
  }

  const bool down = engine::IsMouseButtonPressed(engine::MouseButtonLeft);
  startRequest request;
  request.mouseJustPressed = engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft);
  request.mouseJustReleased = engine::inpututil::IsMouseButtonJustReleased(engine::MouseButtonLeft);
  request.mouseState = down && !primaryMouseDown_;
  primaryMouseDown_ = down;
  request.confirm = actions_ != nullptr && actions_->JustPressed(input::ActionConfirm);
  if (requestStart(request)) {
    const auto [cx, cy] = engine::CursorPosition();
    const double scale = gscale::LayoutScale();
    const double rx = scale == 0 ? static_cast<double>(cx) : static_cast<double>(cx) / scale;
    const double ry = scale == 0 ? static_cast<double>(cy) : static_cast<double>(cy) / scale;
    LQ_LOG("[MENU INPUT] START source={} cursor_layout=({},{}) cursor_ref=({:.1f},{:.1f}) layout={}x{} "
           "reference={}x{} scale={:.4f}",
           request.source(), cx, cy, rx, ry, game::PhysWidth, game::PhysHeight, game::RefWidth, game::RefHeight,
           scale);
  }
  if (actions_ != nullptr && actions_->JustPressed(input::ActionCancel)) {
    if (audio_ != nullptr) audio_->PlaySound(menuservices::kSoundCancel);
    return std::unexpected(engine::Termination());
  }
  if (perf) perfTimeUpdate_ = clock::now() - start;
  return {};
}

bool Scene::CursorSelectableAt(double x, double y) { return computeStartButtonLayout().contains(x, y); }

double Scene::quitHintWidth() const {
  const prompts::SourceAndFamily device = prompts::SourceFamily(gamepad_);
  return prompts::InlineWidth(prompts::ActionCancel, "QUIT", device.source, device.family, 22);
}

game::MCPUIState Scene::MCPUIState() {
  const startButtonLayout start = computeStartButtonLayout();
  const double q = quitHintWidth();
  game::MCPUIState state;
  state.scene = "main_menu";
  state.focus = "START";
  state.items.push_back(game::NormalizedUIItem("START", "button", start.x, start.y, start.w, start.h, true));
  state.items.push_back(game::NormalizedUIItem("QUIT", "button", W() / 2 - q / 2, start.y + start.h + 24, q, 22, false));
  state.hint = "enter or click anywhere = START; escape = QUIT";
  return state;
}

}  // namespace lq::mainmenu
