// The landing-grid component: a title over a centred grid of large cards,
// chosen with the pointer, the digit keys or the arrows and confirm.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/inpututil/inpututil.h"
#include "engine/key.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/stageselect/mode_gates.h"
#include "internal/scenes/stageselect/stageselect.h"
#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::stageselect {
namespace {

struct gridArea {
  double titleY, gridTop, left, availW, availH, pad;
};

gridArea desktopGridArea() {
  const double s = ui::UIScalePercent();
  const double band = (s * 15 / 100) * 1.35 + 4 + 6;
  const double m = desktopContentMargin();
  const double pad = game::IsTablet() ? 16 : 20;
  const double availW = (static_cast<double>(game::RefWidth) - m) - (pad + static_cast<double>(game::SafeInsetRight));
  return {hubListTop + 4, hubListTop + band, m, availW, getLevelListHeight() - band, pad};
}

constexpr std::array<engine::Key, 9> kDigits = {engine::KeyDigit1, engine::KeyDigit2, engine::KeyDigit3,
                                                engine::KeyDigit4, engine::KeyDigit5, engine::KeyDigit6,
                                                engine::KeyDigit7, engine::KeyDigit8, engine::KeyDigit9};

std::uint8_t scaleAlpha(std::uint8_t a, double e) { return static_cast<std::uint8_t>(static_cast<double>(a) * e); }

}  // namespace

std::pair<double, double> modeGridLabelSize(std::string_view label, double maxWidth) {
  const double w21 = ui::MeasureTronText(label, 21);
  if (w21 <= maxWidth) return {21, w21};
  const double size = 21 * maxWidth / w21;
  return {size, ui::MeasureTronText(label, size)};
}

double Scene::computeGridLayoutInto(std::span<const gridCardDef> cards, int columns) {
  modeGridRects_.clear();
  const gridArea a = desktopGridArea();
  const auto n = static_cast<int>(cards.size());
  const int c = columns;
  const int r = (n + c - 1) / c;
  const double cardW = std::min(520.0, (a.availW - (c - 1) * 10) / c);
  const double cardH = std::min(280.0, (a.availH - (r - 1) * 10) / r);
  const double o = std::max(0.0, (a.availH - (r * cardH + (r - 1) * 10)) / 2);
  for (int i = 0; i < n; ++i) {
    const int row = i / c, col = i % c;
    const int k = (row == r - 1 && n % c != 0) ? n % c : c;
    modeGridRects_.push_back({a.left + (a.availW - (k * cardW + (k - 1) * 10)) / 2 + (cardW + 10) * col,
                              a.gridTop + o + (cardH + 10) * row, cardW, cardH});
  }
  return a.titleY;
}

int64_t Scene::updateModeGrid(std::span<const gridCardDef> cards, int64_t& hover) {
  const auto n = static_cast<int64_t>(modeGridRects_.size());
  auto [px, py] = game::CursorPosRef();
  if (gamepad_ != nullptr && gamepad_->Connected && gamepad_->CursorActive) px = gamepad_->CursorX, py = gamepad_->CursorY;
  hover = -1;
  for (int64_t i = 0; i < n; ++i) {
    const gridCardRect& r = modeGridRects_[static_cast<std::size_t>(i)];
    if (px >= r.x && px <= r.x + r.w && py >= r.y && py <= r.y + r.h) {
      hover = i;
      break;
    }
  }
  if (const auto [pos, tapped] = justTapped(); tapped) {
    if (handleTabClick(pos.first, pos.second)) return -1;
    const auto tx = static_cast<double>(pos.first), ty = static_cast<double>(pos.second);
    for (int64_t i = 0; i < n; ++i) {
      const gridCardRect& r = modeGridRects_[static_cast<std::size_t>(i)];
      if (tx >= r.x && tx <= r.x + r.w && ty >= r.y && ty <= r.y + r.h) {
        const gridCardDef& card = cards[static_cast<std::size_t>(i)];
        return isModeUnlocked(card.tab, card.subIndex) ? i : -1;
      }
    }
  }
  for (std::size_t i = 0; i < cards.size() && i < kDigits.size(); ++i) {
    if (engine::inpututil::IsKeyJustPressed(kDigits[i]) && isModeUnlocked(cards[i].tab, cards[i].subIndex)) {
      return static_cast<int64_t>(i);
    }
  }
  const int64_t cols = std::min<int64_t>(cards.size() <= 4 ? 2 : 3, n);
  const bool right = justPressed(input::ActionNavRight), left = justPressed(input::ActionNavLeft);
  const bool down = justPressed(input::ActionNavDown), up = justPressed(input::ActionNavUp);
  if ((right || left || down || up) && n > 0) {
    if (hover < 0) {
      hover = 0;
    } else {
      if (right) hover = (hover + 1) % n;
      if (left) hover = (hover + n - 1) % n;
      if (down && hover + cols < n) hover += cols;
      if (up && hover - cols >= 0) hover -= cols;
    }
  }
  if (justPressed(input::ActionConfirm) && hover >= 0 && hover < n &&
      isModeUnlocked(cards[static_cast<std::size_t>(hover)].tab, cards[static_cast<std::size_t>(hover)].subIndex)) {
    return hover;
  }
  return -1;
}

std::string_view Scene::modeStatusText(const gridCardDef& card) {
  if (card.statusFunc == nullptr) return {};
  if (!modeReaderReady_) prepareModeRevisionReader();
  if (revisionReader_ == nullptr) return card.statusFunc(*this);
  const uint64_t rev = revisionReader_->PresentationRevision();
  statusEntry& entry = modeStatusLabels_[static_cast<int64_t>(card.tab) * 10 + card.subIndex];
  if (!entry.valid || entry.revision != rev) entry = {rev, card.statusFunc(*this), true};
  return entry.text;
}

std::string_view Scene::gridCardStatus(const gridCardDef& card, bool unlocked) {
  if (unlocked) return modeStatusText(card);
  const ModeGate* gate = getModeGate(card.tab, card.subIndex);
  return gate != nullptr ? std::string_view(gate->UnlockLabel) : std::string_view();
}

void Scene::drawModeGrid(engine::Image* screen, std::string_view title, Color colour, int64_t hover,
                         std::span<const gridCardDef> cards, double titleY) {
  const gridArea a = desktopGridArea();
  const double W = static_cast<double>(game::RefWidth);
  const double m = desktopContentMargin();
  const double wt = ui::MeasureTronText(title, 15);
  ui::DrawTronText(screen, title, m + ((W - m) - (a.pad + static_cast<double>(game::SafeInsetRight)) - wt) / 2, titleY,
                   15, colour, 1.5);
  for (std::size_t i = 0; i < cards.size() && i < modeGridRects_.size(); ++i) {
    const gridCardDef& card = cards[i];
    const gridCardRect& r = modeGridRects_[i];
    const double t = std::clamp((tabFadeAlpha_ - 0.06 * static_cast<double>(i)) / 0.3, 0.0, 1.0);
    const double e = 1 - (1 - t) * (1 - t) * (1 - t);
    if (e < 0.01) continue;
    const double y = r.y + 20 * (1 - e);
    Color accent = card.color.A > 0 ? card.color : tabColor(card.tab);
    if (e < 1) accent.A = scaleAlpha(accent.A, e);
    const bool unlocked = isModeUnlocked(card.tab, card.subIndex);
    ui::drawCardSurface(screen, r.x, y, r.w, r.h, accent,
                        !unlocked ? 3 : static_cast<int64_t>(i) == hover ? 1 : 0, time_);
    if (highlightCampaign_ && card.label == "CAMPAIGN" && unlocked) {
      const auto alpha = static_cast<std::uint8_t>(static_cast<int>(ui::GlowPulse(time_, 4) * 155) + 100);
      shapes::DrawRectOutline(screen, r.x - 2, y - 2, r.w + 4, r.h + 4, 3, {0, 255, 255, alpha});
      const double hw = ui::MeasureTronText("START HERE", 11);
      ui::DrawTronText(screen, "START HERE", r.x + (r.w - hw) / 2, y - 11 - 12, 11, {0, 255, 255, alpha}, 1.5);
    }
    const auto [size, width] = modeGridLabelSize(card.label, r.w - 32);
    const Color labelColour = unlocked ? accent
                                       : Color{static_cast<uint8_t>(accent.R / 3), static_cast<uint8_t>(accent.G / 3),
                                               static_cast<uint8_t>(accent.B / 3), accent.A};
    ui::DrawTronText(screen, card.label, r.x + (r.w - width) / 2, y + 24, size, labelColour, 1.5);
    const std::string_view status = gridCardStatus(card, unlocked);
    const Color statusColour = unlocked ? accent : Color{127, 127, 127, 255};
    const double sy = y + 24 + 1.35 * (size > 0 ? size * ui::UIScalePercent() / 100 : size) + 8;
    double cy = sy;
    if (!status.empty()) {
      const double f = ui::FitUIFontSize(status, r.w - 32, 14, 7);
      const double th = ui::MeasureText(status, f).second;
      ui::DrawUITextCenteredSized(screen, status, static_cast<int>(r.x + r.w / 2), static_cast<int>(sy + th / 2), f,
                                  statusColour);
      cy = sy + th + 4;
    }
    textBuf_.clear();
    fmt::format_to(std::back_inserter(textBuf_), "[{}]", i + 1);
    ui::drawUITextTwinned(screen, textBuf_, static_cast<int>(r.x + r.w - 24), static_cast<int>(y + r.h - 16 - 14), 10,
                          {accent.R, accent.G, accent.B, static_cast<uint8_t>(unlocked ? 100 : 40)});
    if (!card.description.empty()) {
      const double bottom = y + r.h - 16 - 14 - 4;
      const double height = ui::MeasureUITextWrapped(card.description, r.w - 32, 14);
      const double dy = std::max(cy + 4, bottom - height);
      ui::DrawUITextWrapped(screen, card.description, r.x + 16, dy, r.w - 32, 14,
                            unlocked ? Color{255, 255, 255, 255} : Color{85, 85, 85, 255});
    }
  }
}

}  // namespace lq::stageselect
