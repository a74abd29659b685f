#include "internal/scenes/stageselect/stageselect.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/input.h"
#include "engine/inpututil/inpututil.h"
#include "internal/data/levels.h"
#include "internal/data/waves.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/scale.h"
#include "internal/game/ui_layout.h"
#include "internal/render/gridbg/grid.h"
#include "internal/render/shapes/shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/ui/hover.h"
#include "internal/ui/prepared_text.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::stageselect {
namespace {

constexpr Color kFade{10, 12, 20, 255};

double easeOutCubic(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - (1 - t) * (1 - t) * (1 - t);
}

}  // namespace

Scene::Scene(SceneSetter* game, LevelSetter* gameplay) : game_(game), gameplay_(gameplay) {
  gridHovers_.fill(-1);
}

void Scene::SetSaveManager(SaveManager* save) {
  save_ = save;
  prepareModeRevisionReader();
  modeStatusLabels_.clear();
  if (save == nullptr) return;
  ui::SetUIScalePercent(save->GetUIScale());
  ui::SetHighContrastText(save->IsHighContrastTextEnabled());
  ui::SetReducedMotion(save->IsPhotosensitiveMode());
}

bool Scene::justPressed(input::GameAction action) const {
  return actions_ != nullptr && actions_->JustPressed(action);
}

void Scene::playSound(int sound) {
  if (audio_ != nullptr) audio_->PlaySound(sound);
}

std::pair<std::pair<int64_t, int64_t>, bool> Scene::justTapped() const {
  if (gamepad_ != nullptr && gamepad_->Connected && gamepad_->CursorActive) {
    return {{static_cast<int64_t>(gamepad_->CursorX), static_cast<int64_t>(gamepad_->CursorY)}, gamepad_->Confirm};
  }
  const auto [x, y] = game::CursorPosRef();
  return {{static_cast<int64_t>(x), static_cast<int64_t>(y)},
          engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft)};
}

void Scene::rebuildLevels() {
  const int64_t n = data::TotalLevels();
  levels_.assign(static_cast<std::size_t>(n), {});
  for (int64_t i = 1; i <= n; ++i) {
    const data::LevelDef& def = data::GetLevel(i);
    LevelInfo& info = levels_[static_cast<std::size_t>(i - 1)];
    info.ID = i;
    info.Name = def.Name;
    info.Description = def.Description;
    info.Waves = static_cast<int64_t>(data::GetLevelWaves(i).size());
    if (save_ == nullptr) {
      info.Unlocked = i == 1;
      continue;
    }
    info.Completed = save_->IsLevelCompleted(i);
    info.BestScore = save_->GetHighScore(i);
    info.StarRating = save_->GetStarRating(i);
    info.EndlessHighWave = save_->GetEndlessHighWave(i);
    info.EndlessHighScore = save_->GetEndlessHighScore(i);
    info.MasteryCompleted = save_->IsMasteryCompleted(i);
    info.Unlocked = i == 1 || save_->IsLevelCompleted(i - 1);
  }
}

void Scene::OnEnter() {
  ui::BeginEncounterTextPreparation();
  prepareModeRevisionReader();
  // No waveform renderer ships yet: the backdrop stays off, said once per
  // entry rather than every frame.
  LQ_LOG("Warning: could not init waveform shader: {}", "waveform renderer not available");
  waveformLogged_ = false;
  hubHeaderHeight = static_cast<double>(game::SafeInsetTop) + 20;
  hubListTop = hubHeaderHeight;
  time_ = 0;
  selectedDifficulty_.clear();
  scrollVelocity_ = 0;
  isDragging_ = false;
  if (returnToLevel_ < 0 && !returnToRogue_) {
    gridModes_.fill(true);
    gridHovers_.fill(-1);
  }
  if (returnToRogue_) {
    returnToRogue_ = false;
    gridModes_[GroupPlay] = false;
    for (const subTabDef& e : tabGroups()[GroupPlay].subTabs) {
      if (e.tab == TabRogue) {
        activateSubTab(e);
        break;
      }
    }
  }
  if (savedScrollOffsets_ && returnToLevel_ >= 0) {
    selectedLevel_ = returnToLevel_;
    auto it = savedScrollOffsets_->find(scrollKeyFor(activeTab_, activeTab_ == TabStages ? stagesSubTab_ : -1));
    scrollOffset_ = it == savedScrollOffsets_->end() ? 0 : it->second;
  } else {
    selectedLevel_ = 0;
    scrollOffset_ = 0;
  }
  if (actions_ != nullptr && save_ != nullptr) actions_->LoadBindings(save_->GetInputBindings());
  cachedFooterTab_ = -1;
  rebuildLevels();
  const auto n = static_cast<int64_t>(levels_.size());
  if (returnToLevel_ >= 0 && returnToLevel_ < n) {
    selectedLevel_ = returnToLevel_;
  } else {
    for (int64_t i = n - 1; i >= 0; --i) {
      if (levels_[static_cast<std::size_t>(i)].Unlocked) {
        selectedLevel_ = i;
        break;
      }
    }
  }
  ensureSelectedVisible();
  if (audio_ != nullptr) {
    audio_->PlayMusic(menuservices::kMenuMusic);
    if (save_ != nullptr) save_->MarkMusicHeard(menuservices::kMenuMusic);
  }
  highlightCampaign_ = save_ != nullptr && save_->IsTutorialCompleted() && !save_->IsLevelCompleted(1);
  ui::PrewarmTronText("SELECT MODE", 15);
  ui::PrewarmTronText("START HERE", 11);
}

void Scene::OnExit() {}

base::Status Scene::Update() {
  cancelClaimedThisFrame_ = false;
  time_ += 1.0 / 60;
  if (tabFadeAlpha_ < 1) tabFadeAlpha_ = std::min(tabFadeAlpha_ + 1.0 / 15, 1.0);
  if (gridDrillTimer_ > 0) {
    gridDrillTimer_ -= 1.0 / 60;
    if (gridDrillTimer_ <= 0) {
      gridDrillTimer_ = 0;
      runDrillAction();
    }
    return {};
  }
  updateGroupKeys();
  hubListTop = hubHeaderHeight + groupSubTabBarHeight(currentGroup());
  updateCurrentView();
  if (!cancelClaimedThisFrame_ && justPressed(input::ActionCancel)) handleBack();
  return {};
}

// Cancel leaves a page for its group's grid, and a grid for the profiles.
void Scene::handleBack() {
  const TabGroup g = currentGroup();
  if (g != GroupMusic && g != GroupCredits && !gridModes_[g]) {
    gridDrillOut(g);
    return;
  }
  playSound(menuservices::kSoundCancel);
  if (game_ != nullptr) game_->SetScene(game::SceneProfileSelect);
}

void Scene::updateCurrentView() {
  const TabGroup g = currentGroup();
  if (g != GroupMusic && g != GroupCredits && gridModes_[g]) {
    updateGroupGrid(g);
    return;
  }
  if (activeTab_ == TabStages && stagesSubTab_ == 0) {
    updateStagesTab();
    return;
  }
  // Pages still to come take only the shell's keys, and the sidebar.
  if (const auto [pos, tapped] = justTapped(); tapped) handleTabClick(pos.first, pos.second);
}

void Scene::drawCurrentView(engine::Image* screen) {
  const TabGroup g = currentGroup();
  if (g != GroupMusic && g != GroupCredits && gridModes_[g]) {
    drawGroupGrid(screen, g);
  } else if (activeTab_ == TabStages && stagesSubTab_ == 0) {
    drawStagesContent(screen);
    drawStagePreview(screen);
  } else if (activeTab_ != TabCustom) {
    drawPlaceholderPage(screen);
  }
  drawGridDrillOverlay(screen);
}

// The subsystem that brings each page, for the pages that are not built yet.
void Scene::drawPlaceholderPage(engine::Image* screen) {
  int subsystem = 27;
  switch (activeTab_) {
    case TabTowers:
    case TabUpgrades:
    case TabHeroes:
    case TabEvolution: subsystem = 26; break;
    case TabDaily:
    case TabEndless:
    case TabRogue:
    case TabMultiplayer:
    case TabEscalation:
    case TabMaze:
    case TabSynesthesia:
    case TabTraining: subsystem = 25; break;
    case TabStages: subsystem = 19; break;
    default: break;
  }
  std::string_view label = tabGroups()[currentGroup()].subTabs[static_cast<std::size_t>(currentSubTabIndex())].label;
  const double x = desktopContentMargin();
  const double w = static_cast<double>(game::RefWidth) - x - 20;
  const double midY = hubListTop + getLevelListHeight() / 2;
  ui::DrawTronTextInBox(screen, label, x, midY - 50, w, 40, 28, tabColor(activeTab_), 2);
  textBuf_.clear();
  textBuf_.append("comes with subsystem ").append(std::to_string(subsystem));
  ui::DrawUITextInBox(screen, textBuf_, x, midY, w, 30, {160, 170, 190, 255});
}

void Scene::drawGridDrillOverlay(engine::Image* screen) {
  if (gridDrillTimer_ <= 0) return;
  const double e = easeOutCubic(1 - gridDrillTimer_ / 0.2);
  const double x = getSidebarW();
  shapes::DrawRect(screen, x, 0, static_cast<double>(game::RefWidth) - x, static_cast<double>(game::RefHeight),
                   {kFade.R, kFade.G, kFade.B, static_cast<uint8_t>(static_cast<int>(255 * e))});
}

void Scene::drawBackground(engine::Image* screen) {
  const double offset = std::fmod(time_ * 10, 60);
  gridbg::DrawSnapped(screen, 60, offset, 0, {15, 25, 40, 255});
  const double W = static_cast<double>(game::RefWidth), H = static_cast<double>(game::RefHeight);
  for (int k = 0; k < 3; ++k) {
    shapes::DrawShape(screen, k, (W - 150) + 30 * k, (H * 0.5 + 200) + std::sin(k + time_ * 0.3) * 80, 20,
                      time_ * 0.2 + k, {30, 50, 70, 80}, false, 2);
  }
}

void Scene::drawWaveform() {
  if (waveformLogged_) return;
  waveformLogged_ = true;
  if (audio_ == nullptr) {
    LQ_LOG("[WAVEFORM] stageselect: audioManager is nil");
  } else {
    LQ_LOG("[WAVEFORM] stageselect: waveformShader is nil");
  }
}

void Scene::drawFooter(engine::Image* screen) {
  const double sw = getSidebarW();
  const double W = static_cast<double>(game::RefWidth);
  const double yb = game::SafeBottomEdge() - 35;
  shapes::DrawRect(screen, sw, yb, W - sw, 35, {5, 10, 20, 255});
  shapes::DrawLine(screen, sw, yb, W, yb, 1, {40, 60, 90, 200});
  const int64_t key = topLevelGridVisible() ? -(static_cast<int64_t>(activeTab_) + 2) : activeTab_;
  if (key != cachedFooterTab_) {
    cachedFooterTab_ = key;
    cachedFooterText_ = buildFooterText();
  }
  const std::string_view text =
      ui::TruncateUIText(cachedFooterText_, (W - static_cast<double>(game::SafeInsetRight)) - (sw + 16) - 16, 18);
  const double h = ui::MeasureText(text, 18).second;
  ui::DrawUIText(screen, text, static_cast<int>(sw + 16), static_cast<int>(yb + (35 - h) / 2), {255, 255, 255, 255});
}

void Scene::Draw(engine::Image* screen) {
  drawBackground(screen);
  drawWaveform();
  ui::SetHoverInteractionsSuppressed(false);
  drawCurrentView(screen);
  if (tabFadeAlpha_ < 0.99) {
    const double x = getSidebarW();
    const double y = hubListTop - 5;
    const double a = 220 * (1 - easeOutCubic(tabFadeAlpha_));
    shapes::DrawRect(screen, x, y, static_cast<double>(game::RefWidth) - x, static_cast<double>(game::RefHeight) - y - 35,
                     {kFade.R, kFade.G, kFade.B, static_cast<uint8_t>(static_cast<int>(a))});
  }
  drawSidebar(screen);
  drawFooter(screen);
}

}  // namespace lq::stageselect
