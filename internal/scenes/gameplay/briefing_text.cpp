#include <algorithm>
#include <cmath>

#include "internal/data/hero_narrative.h"
#include "internal/scenes/gameplay/briefing.h"
#include "internal/ui/text_accessibility.h"

namespace lq::gameplay {
namespace {

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

constexpr std::string_view kLineBreak = "\n";
constexpr std::string_view kParagraphBreak = "\n\n";

}  // namespace

void splitBriefingWordsWithEnds(std::vector<std::string_view>& words, std::vector<std::int64_t>* ends,
                                std::string_view text) {
  words.clear();
  if (ends != nullptr) ends->clear();
  auto add = [&](std::string_view token, std::size_t end) {
    words.push_back(token);
    if (ends != nullptr) ends->push_back(static_cast<std::int64_t>(end));
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (!blank(text[i])) {
      const std::size_t start = i;
      while (i < text.size() && !blank(text[i])) ++i;
      add(text.substr(start, i - start), i);
      continue;
    }
    if (text[i] != '\n') {
      ++i;
      continue;
    }
    std::size_t run = i;
    while (run < text.size() && text[run] == '\n') ++run;
    add(run - i == 1 ? kLineBreak : kParagraphBreak, run);
    i = run;
  }
}

std::int64_t revealTarget(double seconds, std::int64_t count) {
  const double reached = std::floor(seconds * kRevealTokensPerSecond);
  if (!(reached > 0)) return 0;
  return reached >= static_cast<double>(count) ? count : static_cast<std::int64_t>(reached);
}

std::string_view revealedText(std::string_view text, std::span<const std::int64_t> ends, std::int64_t revealed,
                              bool done) {
  if (done) return text;
  if (revealed < 1 || text.empty() || ends.empty()) return {};
  const std::int64_t e = ends[static_cast<std::size_t>(std::min<std::int64_t>(revealed, std::ssize(ends)) - 1)];
  if (e < 0 || e > std::ssize(text)) return text;
  return text.substr(0, static_cast<std::size_t>(e));
}

void resetTextViewport(ui::ARIATextViewportState& viewport) {
  viewport.ScrollOffset = 0;
  viewport.Page = 0;
  viewport.layoutText.clear();
  viewport.layoutWidth = viewport.layoutSize = viewport.layoutScale = 0;
  viewport.layout = {};
}

std::string_view heroAlreadySelectedBriefingText(std::string_view heroID) {
  const std::string_view text = data::GetHeroAlreadySelectedBriefing(heroID);
  return text.empty() ? "Hello. I'm ZAVO.\n\nYou've made your choice early. Efficient." : text;
}

briefingLayout briefingLayoutFor(const game::UILayoutMetrics& m, double uiScalePercent) {
  const bool phone = m.Class == game::ScreenClassPhone;
  const double gap = phone ? 20 : 40, left = phone ? 30 : 60, maxScale = phone ? 0.65 : 1.0;
  const double bottom = phone ? 50 : 80, right = phone ? 40 : 60;
  const double L = m.Safe.X, T = m.Safe.Y, W = m.Safe.W, H = m.Safe.H;
  briefingLayout l;
  l.CenterX = L + W / 2;
  l.TitleY = T + std::min(180.0, H / 4);
  l.RuleY = l.TitleY + 78;
  l.PortraitY = l.TextY = l.RuleY + 16;
  const double margin = std::max(bottom, 8 + (m.MinTouchTarget + 1.35 * 14 * uiScalePercent / 100) / 2);
  l.PromptY = T + H - margin;
  const double space = std::max(0.0, l.PromptY - l.PortraitY - 24);
  l.TextH = space;
  // The 450-pixel portrait, a 4-pixel gap and the 50-pixel equaliser fit.
  l.PortraitScale = std::min(maxScale, std::max(0.0, (space - 54) / 450));
  l.PortraitX = L + left;
  l.TextX = l.PortraitX + 300 * l.PortraitScale + gap;
  l.TextW = std::max(0.0, L + W - right - l.TextX);
  return l;
}

briefingLayout currentBriefingLayout() {
  return briefingLayoutFor(game::CurrentLayoutMetrics(), static_cast<double>(ui::UIScalePercent()));
}

ui::ARIATextStyle briefingTextStyle() {
  return {.TextColor = {255, 255, 255, 220},
          .AccentColor = {0, 255, 255, 255},
          .Size = 16,
          .ShowScrollbar = true,
          .ShowPageIndicator = true};
}

}  // namespace lq::gameplay
