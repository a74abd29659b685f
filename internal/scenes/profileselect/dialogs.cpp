// Keeping a profile safe: the cloud status box with its retry, the delete
// confirmation and the cloud conflict dialog. While a dialog is open it
// takes the whole tick.
#include <cctype>
#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "base/log.h"
#include "engine/inpututil/inpututil.h"
#include "engine/input.h"
#include "engine/key.h"
#include "internal/game/layout.h"
#include "internal/game/mcp_ui_state.h"
#include "internal/game/safe_area.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/game/ui_layout.h"
#include "internal/scenes/profileselect/profileselect.h"
#include "internal/ui/text_measure.h"

namespace lq::profileselect {
namespace {

std::string upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The top of a panel of height h centred in the safe area, never above it.
double centredPanelTop(double h) {
  const game::UIRect safe = game::SafeRect();
  const double top = safe.Y + 20;
  const double bottom = static_cast<double>(game::RefHeight - game::SafeInsetBottom) - 20;
  return std::max(top, top + (bottom - top - h) / 2);
}

bool inside(double px, double py, double x, double y, double w, double h) {
  return px >= x && px <= x + w && py >= y && py <= y + h;
}

}  // namespace

// ---- cloud status

save::CloudSyncInfo Scene::cloudInfo() const {
  if (save_ == nullptr) return {.Provider = "None"};
  return save_->CloudSyncInfo();
}

bool cloudRetryable(const save::CloudSyncInfo& info) {
  return info.Status == save::CloudSyncStatus::Error || info.Status == save::CloudSyncStatus::Offline;
}

rect cloudStatusRect() {
  const game::UIRect safe = game::SafeRect();
  double m = 28, largestW = 340, largestH = 58;
  if (game::IsTablet()) largestH = std::max(58.0, static_cast<double>(game::MinTouchTarget));
  if (game::IsPhone()) m = 14, largestW = 290, largestH = static_cast<double>(game::MinTouchTarget);
  const double w = std::min(largestW, safe.W - 2 * m);
  return {safe.X + safe.W - w - m, safe.Y + m, w, largestH};
}

std::pair<std::string, std::string> cloudStatusLines(const save::CloudSyncInfo& info, const std::string& retryMessage) {
  std::string first = upper(info.Provider) + " // " + std::string(save::CloudSyncStatusString(info.Status));
  const bool retryable = cloudRetryable(info);
  if (!retryMessage.empty()) return {first, retryMessage};
  if (retryable && !info.LastError.empty()) return {first, "TAP / R TO RETRY \u2014 " + upper(info.LastError)};
  if (info.LastSyncAt != std::chrono::system_clock::time_point{}) {
    const std::time_t t = std::chrono::system_clock::to_time_t(info.LastSyncAt);
    return {first, fmt::format("LAST SYNC {:%H:%M}", fmt::localtime(t))};
  }
  if (retryable) return {first, "TAP / R TO RETRY"};
  return {first, "CLOUD READY"};
}

void Scene::retryCloudSync() {
  if (save_ == nullptr) return;
  const int64_t slot = save_->GetActiveSlot();
  if (slot < 0) {
    cloudRetryMessage_ = "SELECT A PROFILE TO RETRY";
    return;
  }
  if (base::Status retried = save_->RetryCloudSync(slot); !retried) {
    LQ_LOG("[PROFILE] Cloud retry failed: {}", retried.error().Text());
    cloudRetryMessage_ = "RETRY FAILED \u2014 " + upper(retried.error().Text());
    return;
  }
  cloudRetryMessage_.clear();
  refreshProfiles();
}

// ---- delete confirmation

void Scene::updateDeleteConfirm() {
  using engine::inpututil::IsKeyJustPressed;
  if (IsKeyJustPressed(engine::KeyY)) {
    playSound(menuservices::kSoundConfirm);
    doDelete();
  } else if (IsKeyJustPressed(engine::KeyN) || justPressed(input::ActionCancel)) {
    playSound(menuservices::kSoundCancel);
    showDeleteConfirm_ = false;
  } else if (IsKeyJustPressed(engine::KeyArrowLeft) || IsKeyJustPressed(engine::KeyArrowRight) ||
             justPressed(input::ActionNavLeft) || justPressed(input::ActionNavRight)) {
    deleteChoice_ = 1 - deleteChoice_;
  } else if (IsKeyJustPressed(engine::KeyEnter) || justPressed(input::ActionConfirm)) {
    if (deleteChoice_ == 1) {
      playSound(menuservices::kSoundConfirm);
      doDelete();
    } else {
      playSound(menuservices::kSoundCancel);
      showDeleteConfirm_ = false;
    }
  } else if (engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft)) {
    const auto [x, y] = game::CursorPosRef();
    handleDeleteConfirmPointer(x, y);
  }
}

deleteConfirmLayout Scene::computeDeleteConfirmLayout() {
  const game::UIRect safe = game::SafeRect();
  const double th = ui::TextHeight(18);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "DELETE PROFILE {}?", deleteSlot_ + 1);
  const double tw = std::max(ui::MeasureText(textBuf_, 18).first, ui::MeasureText("THIS CANNOT BE UNDONE", 18).first);
  const double base = game::IsPhone() ? std::max(360.0, tw + 32) : std::max(400.0, tw + 32);
  deleteConfirmLayout l{};
  l.w = std::min(base, safe.W - 40);
  l.buttonH = game::IsDesktop() ? 45 : std::max(45.0, static_cast<double>(game::MinTouchTarget));
  l.buttonW = 140;
  l.h = l.buttonH + 3 * th + 58;
  l.x = safe.X + safe.W / 2 - l.w / 2;
  l.y = centredPanelTop(l.h);
  l.titleY = l.y + 16;
  l.warningY = l.y + th + 22;
  l.summaryY = l.y + 2 * th + 28;
  l.yesX = l.x + (l.w - 310) / 2;
  l.noX = l.yesX + 170;
  l.yesY = l.noY = l.y + 3 * th + 42;
  return l;
}

int Scene::resolveDeleteConfirmPointer(double x, double y) {
  const deleteConfirmLayout l = computeDeleteConfirmLayout();
  if (inside(x, y, l.yesX, l.yesY, l.buttonW, l.buttonH)) return 1;
  if (inside(x, y, l.noX, l.noY, l.buttonW, l.buttonH)) return 2;
  return 0;
}

bool Scene::handleDeleteConfirmPointer(double x, double y) {
  switch (resolveDeleteConfirmPointer(x, y)) {
    case 1:
      playSound(menuservices::kSoundConfirm);
      doDelete();
      return true;
    case 2:
      playSound(menuservices::kSoundCancel);
      showDeleteConfirm_ = false;
      return true;
    default: return false;
  }
}

void Scene::doDelete() {
  if (save_ != nullptr) {
    if (base::Status deleted = save_->DeleteProfile(deleteSlot_); !deleted) {
      LQ_LOG("[PROFILE] Delete failed: {}", deleted.error().Text());
    }
  }
  showDeleteConfirm_ = false;
  refreshProfiles();
}

// ---- cloud conflict

void Scene::openCloudConflict(int slot) {
  showCloudConflict_ = true;
  cloudConflictSlot_ = slot;
  cloudConflictChoice_ = 0;
  cloudConflictError_.clear();
}

void Scene::updateCloudConflict() {
  using engine::inpututil::IsKeyJustPressed;
  if (justPressed(input::ActionCancel) || IsKeyJustPressed(engine::KeyEscape)) {
    // Decided later: the conflict stays pending, so choosing the slot again
    // opens the dialog again.
    playSound(menuservices::kSoundCancel);
    showCloudConflict_ = false;
  } else if (IsKeyJustPressed(engine::KeyArrowLeft) || IsKeyJustPressed(engine::KeyArrowRight) ||
             justPressed(input::ActionNavLeft) || justPressed(input::ActionNavRight)) {
    cloudConflictChoice_ = 1 - cloudConflictChoice_;
  } else if (IsKeyJustPressed(engine::KeyEnter) || justPressed(input::ActionConfirm)) {
    resolveCloudConflict(cloudConflictChoice_ == 1);
  } else if (engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft)) {
    const auto [x, y] = game::CursorPosRef();
    handleCloudConflictPointer(x, y);
  }
}

void Scene::resolveCloudConflict(bool useCloud) {
  if (save_ == nullptr) return;
  if (base::Status resolved = save_->ResolveCloudConflict(cloudConflictSlot_, useCloud); !resolved) {
    LQ_LOG("[PROFILE] Cloud conflict resolution failed: {}", resolved.error().Text());
    cloudConflictError_ = "SYNC FAILED \u2014 TRY AGAIN OR CANCEL";
    return;
  }
  playSound(menuservices::kSoundConfirm);
  showCloudConflict_ = false;
  cloudConflictError_.clear();
  refreshProfiles();
  finishProfileActivation();
}

cloudConflictLayout computeCloudConflictLayout() {
  const game::UIRect safe = game::SafeRect();
  cloudConflictLayout l{};
  l.w = std::min(650.0, safe.W - 40);
  l.buttonH = game::IsDesktop() ? 50 : std::max(50.0, static_cast<double>(game::MinTouchTarget));
  l.buttonW = l.w - 48 < 520 ? (l.w - 48 - 20) / 2 : 250;
  l.h = std::max(260.0, 170 + l.buttonH);
  l.x = safe.X + safe.W / 2 - l.w / 2;
  l.y = centredPanelTop(l.h);
  l.titleY = l.y + 24;
  l.bodyY = l.y + 72;
  l.buttonY = l.y + l.h - l.buttonH - 24;
  l.errorY = l.buttonY - 30;
  l.keepX = l.x + (l.w - (2 * l.buttonW + 20)) / 2;
  l.cloudX = l.keepX + l.buttonW + 20;
  return l;
}

int Scene::resolveCloudConflictPointer(double x, double y) {
  const cloudConflictLayout l = computeCloudConflictLayout();
  if (inside(x, y, l.keepX, l.buttonY, l.buttonW, l.buttonH)) return 1;
  if (inside(x, y, l.cloudX, l.buttonY, l.buttonW, l.buttonH)) return 2;
  return 0;
}

bool Scene::handleCloudConflictPointer(double x, double y) {
  const int target = resolveCloudConflictPointer(x, y);
  if (target == 0) return false;
  cloudConflictChoice_ = target - 1;
  resolveCloudConflict(target == 2);
  return true;
}

// ---- developer state of the dialogs

game::MCPUIState Scene::dialogUIState() {
  game::MCPUIState state;
  state.scene = "profile_select";
  if (showCloudConflict_) {
    const cloudConflictLayout l = computeCloudConflictLayout();
    state.view = "cloud_conflict";
    state.items.push_back(
        game::NormalizedUIItem("keep_this_device", "button", l.keepX, l.buttonY, l.buttonW, l.buttonH, cloudConflictChoice_ == 0));
    state.items.push_back(
        game::NormalizedUIItem("use_cloud_save", "button", l.cloudX, l.buttonY, l.buttonW, l.buttonH, cloudConflictChoice_ == 1));
    state.hint = "left/right selects a copy, enter confirms, escape decides later";
    return state;
  }
  const deleteConfirmLayout l = computeDeleteConfirmLayout();
  state.view = "delete_confirm";
  state.items.push_back(game::NormalizedUIItem(fmt::format("YES (delete profile {})", deleteSlot_ + 1), "button", l.yesX,
                                               l.yesY, l.buttonW, l.buttonH, false));
  state.items.push_back(game::NormalizedUIItem("NO (cancel)", "button", l.noX, l.noY, l.buttonW, l.buttonH, false));
  state.hint = "y confirms the delete, n or escape cancels";
  return state;
}

}  // namespace lq::profileselect
