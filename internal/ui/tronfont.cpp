#include "internal/ui/tronfont.h"

#include <array>
#include <algorithm>
#include <cmath>
#include <memory>

#include "base/utf8.h"
#include "engine/image.h"
#include "engine/text/v2/face.h"
#include "engine/text/v2/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/textcache/font_source.h"
#include "internal/ui/numeric_text.h"

namespace lq::ui {
namespace {

using FaceTable = std::array<engine::text::GoTextFace, kFaceTableSize>;

const FaceTable& uiFaces() {
  static const std::unique_ptr<FaceTable> faces = [] {
    auto source = textcache::loadEmbeddedFont("DejaVuSansMono.ttf", "ui: failed to load DejaVu Sans Mono: {}");
    auto table = std::make_unique<FaceTable>();
    for (int i = 0; i < kFaceTableSize; ++i) {
      (*table)[i].Source = source;
      (*table)[i].Size = i * 0.5;
    }
    return table;
  }();
  return *faces;
}

// One options record for every immediate interface draw: game thread only.
textcache::DrawOptions& sharedUIDrawOptions() {
  static textcache::DrawOptions options;
  return options;
}

textcache::DrawOptions& resetUIDrawOptions(double px, double py, Color c) {
  auto& o = sharedUIDrawOptions();
  o.Image.GeoM.Reset();
  o.Image.ColorScale.Reset();
  o.Image.GeoM.Translate(px, py);
  textcache::ScaleByColor(o.Image.ColorScale, c);
  return o;
}

const engine::text::GoTextFace* drawingFace(double effectiveSize) {
  return &uiFaces()[faceIndex(effectiveSize * gscale::LayoutScale())];
}

}  // namespace

int faceIndex(double size) {
  const double i = std::floor(2 * size + 0.5);
  if (!(i > 0)) return 0;
  return i >= kFaceTableSize - 1 ? kFaceTableSize - 1 : static_cast<int>(i);
}

const engine::text::GoTextFace* getFontFace(double size) { return &uiFaces()[faceIndex(size)]; }

int64_t metricCacheKey(double v) {
  const double i = std::floor(2 * v + 0.5);
  return std::isfinite(i) ? static_cast<int64_t>(std::clamp(i, -9.0e15, 9.0e15)) : 0;
}

double normalizeFontMetric(double v) { return metricCacheKey(v) * 0.5; }

textcache::Cache& uiPreparedText() {
  static textcache::Cache cache;
  return cache;
}

void drawUITextTwinned(engine::Image* target, std::string_view text, double x, double y, double size, Color c) {
  c = AccessibleTextColor(c);
  if (queueReadableUIText(target, text, x, y, size, c)) return;
  drawUITextRaw(target, text, x, y, size, c);
}

void drawUITextRaw(engine::Image* target, std::string_view text, double x, double y, double size, Color c) {
  if (text.empty() || target == nullptr) return;
  const double s = EffectiveTextSize(size);
  auto& o = resetUIDrawOptions(gscale::S(x), gscale::S(y), c);
  const auto* face = drawingFace(s);
  if (isCachedUIText(text)) {
    drawNumericUIText(target, text, *face, o);
    return;
  }
  if (auto entry = uiPreparedText().Lookup(text, face)) {
    entry->Draw(target, o.Image);
    return;
  }
  textcache::Draw(target, text, *face, &o);
}

void drawUITextGradientRaw(engine::Image* target, std::string_view text, double x, double y, double size,
                           Color first, Color last) {
  if (text.empty() || target == nullptr) return;
  const double s = EffectiveTextSize(size);
  const auto* face = drawingFace(s);
  int64_t n = 0;
  for (size_t i = 0; i < text.size(); i += base::DecodeRune(text.substr(i)).width) ++n;
  double penX = gscale::S(x);
  int64_t k = 0;
  for (size_t i = 0; i < text.size();) {
    const size_t len = base::DecodeRune(text.substr(i)).width;
    const std::string_view ch = text.substr(i, len);
    const double t = n == 1 ? 0.5 : static_cast<double>(k) / std::max<int64_t>(n - 1, 1);
    auto mix = [t](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * (1 - t) + b * t); };
    const Color c{mix(first.R, last.R), mix(first.G, last.G), mix(first.B, last.B), mix(first.A, last.A)};
    textcache::Draw(target, ch, *face, &resetUIDrawOptions(penX, gscale::S(y), c));
    penX += engine::text::Measure(ch, *face, 0).first;
    i += len;
    ++k;
  }
}

std::pair<double, double> measureTextUncached(std::string_view text, double size) {
  if (text.empty()) return {0, size};
  const auto* face = getFontFace(size);
  if (isCachedUIText(text)) {
    const auto [advance, height] = numericUIGlyphMetrics(*face);
    return {advance * static_cast<double>(text.size()), height};
  }
  if (auto entry = uiPreparedText().Lookup(text, face)) return {entry->Width, entry->Height};
  return engine::text::Measure(text, *face, 0);
}

}  // namespace lq::ui
