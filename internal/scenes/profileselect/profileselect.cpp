#include "internal/scenes/profileselect/profileselect.h"

#include <algorithm>

#include "base/log.h"
#include "engine/inpututil/inpututil.h"
#include "engine/input.h"
#include "engine/key.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/game/ui_layout.h"
#include "internal/ui/text_accessibility.h"

namespace lq::profileselect {
namespace {

constexpr int kSlots = 3;

}  // namespace

rect cardRect(int slot) {
  const game::UIRect safe = game::SafeRect();
  const double s = static_cast<double>(slot);
  if (game::IsPhone()) {
    const double w = std::min(400.0, (safe.W - 56 - 36) / 3);
    const double rowW = 3 * w + 36;
    const double top = safe.Y + 120;
    const double bottom = static_cast<double>(game::RefHeight - game::SafeInsetBottom) - 18;
    double y = std::max(top, top + (bottom - top - 250) / 2);
    if (y + 250 > bottom) y = bottom - 250;
    return {safe.X + (safe.W - rowW) / 2 + s * (w + 18), y, w, 250};
  }
  const double w = std::min(340.0, (safe.W - 56 - 60) / 3);
  const double rowW = 3 * w + 60;
  return {safe.X + safe.W / 2 - rowW / 2 + s * (w + 30), safe.Y + safe.H / 2 - 190 - 20, w, 380};
}

rect deleteButtonRect(int slot) {
  const rect r = cardRect(slot);
  const double bw = game::IsDesktop() ? 50 : static_cast<double>(game::MinTouchTarget);
  const double bh = game::IsDesktop() ? 28 : static_cast<double>(game::MinTouchTarget);
  return {r.x + r.w - bw - 10, r.y + 10, bw, bh};
}

void Scene::SetSaveManager(save::Manager* save) {
  save_ = save;
  if (save == nullptr) return;
  ui::SetUIScalePercent(static_cast<int32_t>(save->Settings().GetUIScale()));
  ui::SetHighContrastText(save->Settings().IsHighContrastTextEnabled());
  ui::SetReducedMotion(save->Settings().IsPhotosensitiveMode());
}

void Scene::OnEnter() {
  time_ = 0;
  showDeleteConfirm_ = false;
  deleteChoice_ = 0;
  showCloudConflict_ = false;
  cloudConflictChoice_ = 0;
  cloudConflictError_.clear();
  cloudRetryMessage_.clear();
  loadFailed_ = {};
  // No waveform renderer ships yet: the backdrop stays off.
  LQ_LOG("Warning: could not init waveform shader: {}", "waveform renderer not available");
  refreshProfiles();
  selectedSlot_ = 0;
  for (int i = 0; i < kSlots; ++i) {
    if (profiles_[i].Exists) {
      selectedSlot_ = i;
      break;
    }
  }
  if (audio_ != nullptr) audio_->PlayMusic(menuservices::kMenuMusic);
}

void Scene::refreshProfiles() {
  if (save_ == nullptr) return;
  for (int i = 0; i < kSlots; ++i) profiles_[i] = save_->PeekProfile(i);
}

bool Scene::justPressed(input::GameAction action) { return actions_ != nullptr && actions_->JustPressed(action); }

void Scene::playSound(int sound) {
  if (audio_ != nullptr) audio_->PlaySound(sound);
}

void Scene::openDeleteConfirm(int slot) {
  showDeleteConfirm_ = true;
  deleteSlot_ = slot;
  deleteChoice_ = 0;
}

base::Status Scene::Update() {
  using engine::inpututil::IsKeyJustPressed;
  time_ += 1.0 / 60;
  if (showCloudConflict_) {
    updateCloudConflict();
    return {};
  }
  if (showDeleteConfirm_) {
    updateDeleteConfirm();
    return {};
  }
  if (IsKeyJustPressed(engine::KeyR) && cloudRetryAvailable()) {
    retryCloudSync();
    return {};
  }
  if (justPressed(input::ActionNavLeft)) selectedSlot_ = (selectedSlot_ + 2) % kSlots;
  if (justPressed(input::ActionNavRight)) selectedSlot_ = (selectedSlot_ + 1) % kSlots;
  if (IsKeyJustPressed(engine::KeyDigit1)) selectedSlot_ = 0;
  if (IsKeyJustPressed(engine::KeyDigit2)) selectedSlot_ = 1;
  if (IsKeyJustPressed(engine::KeyDigit3)) selectedSlot_ = 2;
  if (justPressed(input::ActionConfirm)) {
    playSound(menuservices::kSoundConfirm);
    activateSlot(selectedSlot_);
  }
  if (IsKeyJustPressed(engine::KeyDelete) || IsKeyJustPressed(engine::KeyBackspace)) {
    if (profiles_[selectedSlot_].Exists && !loadFailed_[selectedSlot_]) {
      playSound(menuservices::kSoundConfirm);
      openDeleteConfirm(selectedSlot_);
    }
  }
  if (justPressed(input::ActionCancel)) {
    playSound(menuservices::kSoundCancel);
    if (game_ != nullptr) game_->SetScene(game::SceneMainMenu);
  }
  if (engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft)) handleClick();
  return {};
}

// The controller's virtual cursor stands in for the mouse while it is active.
void Scene::handleClick() {
  auto [x, y] = game::CursorPosRef();
  if (gamepad_ != nullptr && gamepad_->Connected && gamepad_->CursorActive) x = gamepad_->CursorX, y = gamepad_->CursorY;
  handleProfilePointer(x, y);
}

std::pair<pointerTarget, int> Scene::resolveProfilePointer(double x, double y) {
  if (cloudRetryAvailable() && cloudStatusRect().contains(x, y)) return {pointerTarget::CloudRetry, -1};
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!cardRect(slot).contains(x, y)) continue;
    if (profiles_[slot].Exists && !loadFailed_[slot] && deleteButtonRect(slot).contains(x, y)) {
      return {pointerTarget::Delete, slot};
    }
    return {pointerTarget::Card, slot};
  }
  return {pointerTarget::None, -1};
}

bool Scene::handleProfilePointer(double x, double y) {
  const auto [target, slot] = resolveProfilePointer(x, y);
  switch (target) {
    case pointerTarget::Delete:
      playSound(menuservices::kSoundConfirm);
      openDeleteConfirm(slot);
      return true;
    case pointerTarget::Card:
      playSound(menuservices::kSoundConfirm);
      selectedSlot_ = slot;
      activateSlot(slot);
      return true;
    case pointerTarget::CloudRetry:
      retryCloudSync();
      return true;
    case pointerTarget::None: break;
  }
  return false;
}

void Scene::activateSlot(int slot) {
  if (save_ == nullptr) return;
  if (!save_->FixtureActive()) {
    if (base::Status loaded = save_->LoadProfile(slot); !loaded) {
      LQ_LOG("[PROFILE] Failed to load slot {}: {}", slot, loaded.error().Text());
      loadFailed_[slot] = true;
      return;
    }
  }
  loadFailed_[slot] = false;
  refreshProfiles();
  if (save_->HasCloudConflict(slot)) {
    openCloudConflict(slot);
    return;
  }
  finishProfileActivation();
}

void Scene::finishProfileActivation() {
  if (achievements_ != nullptr) {
    achievements_->CheckRetroactive();
    achievements_->SyncOffline();
  }
  // The profile's own keys and buttons apply from here on.
  if (actions_ != nullptr) actions_->LoadBindings(save_->GetInputBindings());
  if (save_->GetSelectedHero().empty()) save_->SetSelectedHero("hero_overture");
  if (!save_->IsTutorialCompleted() && !save_->GetTrainingLessonProgress("basics").Deferred) {
    startTutorial();
    return;
  }
  if (game_ != nullptr) game_->SetScene(game::SceneStageSelect);
}

void Scene::startTutorial() {
  if (gameplay_ == nullptr) return;
  gameplay_->SetLevel(1);
  gameplay_->SetMode(kTutorialMode);
  if (game_ != nullptr) game_->SetScene(game::SceneGameplay);
}

}  // namespace lq::profileselect
