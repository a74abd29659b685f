#include "internal/ui/tron2/tron2.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/text/v2/face.h"
#include "engine/text/v2/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/textcache/face_slots.h"
#include "internal/ui/textcache/font_source.h"
#include "internal/ui/textcache/textcache.h"

namespace lq::tron2 {
namespace {

constexpr int kFaceTableSize = 2049;
constexpr int kRasterSlots = 32;
constexpr int kPhases = 64;

using FaceTable = std::array<engine::text::GoTextFace, kFaceTableSize>;

std::unique_ptr<FaceTable> makeFaces(const char* file, fmt::format_string<std::string> failure) {
  auto source = textcache::loadEmbeddedFont(file, failure);
  auto table = std::make_unique<FaceTable>();
  for (int i = 1; i < kFaceTableSize; ++i) {
    (*table)[i].Source = source;
    (*table)[i].Size = i * 0.5;
  }
  return table;
}

const FaceTable& orbitronFaces() {
  static const std::unique_ptr<FaceTable> faces = [] {
    auto orbitron = makeFaces("Orbitron_400Regular.ttf", "tron2: failed to load Orbitron: {}");
    // Share Tech Mono is loaded and checked with Orbitron; no draw uses it yet.
    makeFaces("ShareTechMono_400Regular.ttf", "tron2: failed to load Share Tech Mono: {}");
    return orbitron;
  }();
  return *faces;
}

textcache::Cache& preparedDisplayText() {
  static textcache::Cache cache;
  return cache;
}

textcache::DrawOptions& resetDisplayOptions(double scale, double x, double y, Color c) {
  static textcache::DrawOptions options;
  options.Image.GeoM.Reset();
  options.Image.ColorScale.Reset();
  if (scale != 1) options.Image.GeoM.Scale(scale, scale);
  options.Image.GeoM.Translate(gscale::S(x), gscale::S(y));
  textcache::ScaleByColor(options.Image.ColorScale, c);
  return options;
}

int glyphNumber(char c) { return static_cast<int>(kNumericDisplayGlyphs.find(c)); }

struct advanceEntry {
  bool ready = false;
  std::array<int32_t, kNumericGlyphCount> advance{};
};

struct advanceTable {
  std::mutex mu;
  std::array<advanceEntry, kFaceTableSize> entries;
};

int bucketOf(const engine::text::GoTextFace& face) { return textcache::FaceSizeBucket<kFaceTableSize>(face.Size); }

std::array<int32_t, kNumericGlyphCount> numericDisplayAdvances(const engine::text::GoTextFace& face) {
  static advanceTable table;
  std::lock_guard lock(table.mu);
  auto& e = table.entries[bucketOf(face)];
  if (!e.ready) {
    for (int k = 0; k < kNumericGlyphCount; ++k) {
      e.advance[k] = static_cast<int32_t>(face.advance(kNumericDisplayGlyphs.substr(k, 1)) * 64);
    }
    e.ready = true;
  }
  return e.advance;
}

int64_t measureNumericDisplay64(std::string_view text, const engine::text::GoTextFace& face) {
  const auto advance = numericDisplayAdvances(face);
  int64_t pen = 0;
  for (char c : text) pen += advance[glyphNumber(c)];
  return pen;
}

struct numericDisplayGlyph {
  std::shared_ptr<engine::Image> image;
  double x = 0, y = 0;
};

struct numericDisplayFace {
  std::array<int32_t, kNumericGlyphCount> advance{};
  numericDisplayGlyph glyphs[kNumericGlyphCount][kPhases];
};

struct rasterPool {
  textcache::FaceSlots<numericDisplayFace, kRasterSlots, kFaceTableSize> slots;
  std::vector<engine::text::Glyph> layout;
  std::string unitText;
};

rasterPool& pool() {
  static const std::unique_ptr<rasterPool> p = [] {
    auto made = std::make_unique<rasterPool>();
    made->layout.reserve(2 * kPhases);
    made->unitText.reserve(2 * kPhases);
    return made;
  }();
  return *p;
}

int largestDivisor(int32_t advance) {
  for (int d = 64; d > 1; d /= 2) {
    if (advance % d == 0) return d;
  }
  return 1;
}

void fillRaster(numericDisplayFace& slot, const engine::text::GoTextFace& face, rasterPool& p) {
  const int period = numericDisplayPeriod(slot.advance);
  const int minDiv = kPhases / period;
  int m = 0;
  while (largestDivisor(slot.advance[m]) != minDiv) ++m;
  for (int k = 0; k < kNumericGlyphCount; ++k) {
    const bool paired = slot.advance[k] % (2 * minDiv) == 0;
    p.unitText.clear();
    for (int i = 0; i < period; ++i) {
      p.unitText.push_back(kNumericDisplayGlyphs[k]);
      if (paired) p.unitText.push_back(kNumericDisplayGlyphs[m]);
    }
    p.layout.clear();
    engine::text::AppendGlyphs(p.layout, p.unitText, face, nullptr);
    const size_t unit = paired ? 2 : 1;
    for (size_t j = 0; j < p.layout.size(); j += unit) {
      const auto& g = p.layout[j];
      const int phase = static_cast<int>(64 * g.OriginX) & 63;
      slot.glyphs[k][phase] = {g.Image, g.X - std::floor(g.OriginX), g.Y};
    }
  }
  p.layout.clear();
}

const numericDisplayFace& numericDisplayRaster(const engine::text::GoTextFace& face) {
  auto& p = pool();
  return p.slots.Acquire(bucketOf(face), [&](numericDisplayFace& slot) {
    for (auto& row : slot.glyphs) {
      for (auto& g : row) g = {};
    }
    slot.advance = numericDisplayAdvances(face);
    fillRaster(slot, face, p);
  });
}

void drawNumericDisplay(engine::Image* target, std::string_view text, const engine::text::GoTextFace& face,
                        const engine::DrawImageOptions& options) {
  const auto& r = numericDisplayRaster(face);
  engine::DrawImageOptions scratch = options;
  int64_t pen = 0;
  for (char c : text) {
    const int k = glyphNumber(c);
    const auto& g = r.glyphs[k][pen & 63];
    if (g.image != nullptr) {
      textcache::DrawGlyph(target, g.image.get(), g.x + static_cast<double>(pen / 64), g.y, options, scratch);
    }
    pen += r.advance[k];
  }
}

void drawDisplayText(engine::Image* target, std::string_view text, const engine::text::GoTextFace& face,
                     const textcache::DrawOptions& options) {
  if (isNumericDisplay(text)) {
    drawNumericDisplay(target, text, face, options.Image);
  } else if (auto entry = preparedDisplayText().Lookup(text, &face)) {
    entry->Draw(target, options.Image);
  } else {
    textcache::Draw(target, text, face, &options);
  }
}

}  // namespace

int faceIndex(double physicalSize) {
  const double i = std::floor(2 * physicalSize + 0.5);
  if (!(i > 1)) return 1;
  return i >= kFaceTableSize - 1 ? kFaceTableSize - 1 : static_cast<int>(i);
}

const engine::text::GoTextFace* getFace(double size) {
  return &orbitronFaces()[faceIndex(size * gscale::LayoutScale())];
}

bool isNumericDisplay(std::string_view text) {
  bool digit = false;
  for (char c : text) {
    if (kNumericDisplayGlyphs.find(c) == std::string_view::npos) return false;
    digit = digit || (c >= '0' && c <= '9');
  }
  return digit;
}

int numericDisplayPeriod(std::span<const int32_t> advances) {
  int minDiv = 64;
  for (int32_t a : advances) minDiv = std::min(minDiv, largestDivisor(a));
  return kPhases / minDiv;
}

void DrawDisplay(engine::Image* target, std::string_view text, double x, double y, double size, Color c) {
  if (target == nullptr || text.empty()) return;
  drawDisplayText(target, text, *getFace(size), resetDisplayOptions(1, x, y, c));
}

void DrawDisplayScaled(engine::Image* target, std::string_view text, double x, double y, double size, double scale,
                       Color c) {
  if (target == nullptr || text.empty() || !(scale > 0)) return;
  drawDisplayText(target, text, *getFace(1.6 * size), resetDisplayOptions(scale / 1.6, x, y, c));
}

double MeasureDisplay(std::string_view text, double size) {
  const auto* face = getFace(size);
  double width;
  if (isNumericDisplay(text)) {
    width = static_cast<double>(measureNumericDisplay64(text, *face)) / 64;
  } else if (auto entry = preparedDisplayText().Lookup(text, face)) {
    width = entry->Width;
  } else {
    width = engine::text::Measure(text, *face, 0).first;
  }
  return gscale::Unscale(width);
}

void PrewarmDisplayText(std::string_view text, double size) {
  preparedDisplayText().Prepare(text, getFace(size));
  preparedDisplayText().Prepare(text, getFace(1.6 * size));
}

void PrewarmNumericDisplay(std::span<const double> sizes) {
  for (double s : sizes) {
    numericDisplayRaster(*getFace(s));
    numericDisplayRaster(*getFace(1.6 * s));
  }
}

void ResetPreparedDisplayText() { preparedDisplayText().Reset(); }

}  // namespace lq::tron2
