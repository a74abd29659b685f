#include "internal/ui/text_measure.h"

#include <mutex>
#include <shared_mutex>

#include "internal/ui/numeric_text.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/textcache/text_key.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

constexpr size_t kMeasureCacheLimit = 4096;

struct measureCache {
  measureCache() { entries.reserve(kMeasureCacheLimit); }
  std::shared_mutex mu;
  textcache::TextKeyMap<1, std::pair<double, double>> entries;
};

measureCache& cache() {
  static measureCache c;
  return c;
}

}  // namespace

std::pair<double, double> MeasureText(std::string_view text, double size) {
  const double n = normalizeFontMetric(EffectiveTextSize(size));
  if (text.empty()) return {0, n};
  if (isCachedUIText(text)) return measureTextUncached(text, n);
  if (auto entry = uiPreparedText().Lookup(text, getFontFace(n))) return {entry->Width, entry->Height};
  const textcache::TextKeyView<1> key{text, {metricCacheKey(n)}};
  auto& c = cache();
  {
    std::shared_lock lock(c.mu);
    if (auto it = c.entries.find(key); it != c.entries.end()) return it->second;
  }
  const auto measured = measureTextUncached(text, n);
  if (isFrameString(text)) return measured;
  std::unique_lock lock(c.mu);
  if (c.entries.size() >= kMeasureCacheLimit) c.entries.clear();
  c.entries.insert_or_assign(textcache::TextKey<1>(key), measured);
  return measured;
}

std::pair<double, double> MeasureUIText(std::string_view text) { return MeasureText(text, 18); }

double TextHeight(double size) { return 1.2 * EffectiveTextSize(size); }

}  // namespace lq::ui
