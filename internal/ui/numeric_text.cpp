#include "internal/ui/numeric_text.h"

#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/text/v2/face.h"
#include "engine/text/v2/layout.h"
#include "internal/ui/textcache/face_slots.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

struct glyphMetrics {
  bool known = false;
  double advance = 0, height = 0;
};

struct metricsTable {
  std::mutex mu;
  std::array<glyphMetrics, kFaceTableSize> entries;
};

metricsTable& metrics() {
  static metricsTable table;
  return table;
}

// 64 copies of each printable character: shaping a run of one character
// gives that glyph at every phase of the pen along the run.
const std::array<std::string, kPrintableASCII>& repeatedCharacters() {
  static const std::array<std::string, kPrintableASCII> strings = [] {
    std::array<std::string, kPrintableASCII> s;
    for (int c = 0; c < kPrintableASCII; ++c) s[c] = std::string(kMaxPhases, static_cast<char>(0x20 + c));
    return s;
  }();
  return strings;
}

struct slotPool {
  textcache::FaceSlots<numericUIDrawFace, kNumericUISlots, kFaceTableSize> slots;
  std::vector<engine::text::Glyph> layout;
};

slotPool& pool() {
  static const std::unique_ptr<slotPool> p = [] {
    auto sp = std::make_unique<slotPool>();
    sp->layout.reserve(kMaxPhases);
    return sp;
  }();
  return *p;
}

int bucketOf(const engine::text::GoTextFace& face) { return textcache::FaceSizeBucket<kFaceTableSize>(face.Size); }

void fillSlot(numericUIDrawFace& slot, const engine::text::GoTextFace& face, std::vector<engine::text::Glyph>& layout) {
  for (auto& row : slot.glyphs) {
    for (auto& g : row) g = {};
  }
  const double advance = numericUIGlyphMetrics(face).first;
  slot.period = numericUIPhasePeriod(advance);
  slot.cycleWidth = advance * slot.period;
  const auto& strings = repeatedCharacters();
  for (int c = 0; c < kPrintableASCII; ++c) {
    layout.clear();
    engine::text::AppendGlyphs(layout, std::string_view(strings[c]).substr(0, slot.period), face, nullptr);
    for (size_t j = 0; j < layout.size() && j < kMaxPhases; ++j) {
      slot.glyphs[c][j] = {layout[j].Image, layout[j].X, layout[j].Y};
    }
  }
  layout.clear();
}

}  // namespace

bool isCachedUIText(std::string_view text) {
  if (text.empty()) return false;
  for (unsigned char b : text) {
    if (b < 0x20 || b > 0x7E) return false;
  }
  return true;
}

std::pair<double, double> numericUIGlyphMetrics(const engine::text::GoTextFace& face) {
  auto& table = metrics();
  std::lock_guard lock(table.mu);
  auto& e = table.entries[bucketOf(face)];
  if (!e.known) {
    std::tie(e.advance, e.height) = engine::text::Measure("0", face, 0);
    e.known = true;
  }
  return {e.advance, e.height};
}

int numericUIPhasePeriod(double advance) {
  int period = 1;
  while (period < kMaxPhases) {
    const double w = period * advance;
    if (w == std::floor(w)) break;
    period *= 2;
  }
  return period;
}

const numericUIDrawFace& numericUIDrawGlyphs(const engine::text::GoTextFace& face) {
  auto& p = pool();
  return p.slots.Acquire(bucketOf(face), [&](numericUIDrawFace& slot) { fillSlot(slot, face, p.layout); });
}

void drawNumericUIText(engine::Image* target, std::string_view text, const engine::text::GoTextFace& face,
                       const textcache::DrawOptions& options) {
  if (face.Direction != engine::text::DirectionHorizontalLTR ||
      options.Layout.InlineAlign != engine::text::AlignmentStart ||
      options.Layout.BlockAlign != engine::text::AlignmentStart) {
    textcache::Draw(target, text, face, &options);
    return;
  }
  const auto& slot = numericUIDrawGlyphs(face);
  engine::DrawImageOptions scratch = options.Image;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto& g = slot.glyphs[static_cast<unsigned char>(text[i]) - 0x20][i % slot.period];
    if (g.image == nullptr) continue;
    const double cycle = static_cast<double>(i / slot.period) * slot.cycleWidth;
    textcache::DrawGlyph(target, g.image.get(), g.x + cycle, g.y, options.Image, scratch);
  }
}

}  // namespace lq::ui
