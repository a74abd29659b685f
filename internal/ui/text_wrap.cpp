#include "internal/ui/text_wrap.h"

#include <array>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>

#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/textcache/text_key.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {

struct wrappedTextRecord {
  std::string text;
  std::vector<std::string_view> lines;
};

namespace {

constexpr size_t kLayoutCacheLimit = 256;

bool isSeparator(char c) { return c == '\t' || c == '\r' || c == ' '; }

// Calls emit(line) for every line of text wrapped at maxWidth; returns the
// line height.
template <typename Emit>
double wrapText(std::string_view text, double maxWidth, double size, Emit&& emit) {
  const double lineHeight = TextHeight(size);
  const double space = MeasureText(" ", size).first;
  struct line {
    size_t start, end;
    double width;
  };
  std::optional<line> open;
  std::optional<size_t> word;
  auto emitOpen = [&] {
    if (open) emit(text.substr(open->start, open->end - open->start));
    open.reset();
  };
  auto settle = [&](size_t end) {
    const double w = MeasureText(text.substr(*word, end - *word), size).first;
    if (!open) {
      open = line{*word, end, w};
    } else if (open->width + space + w <= maxWidth) {
      open->end = end;
      open->width += space + w;
    } else {
      emitOpen();
      open = line{*word, end, w};
    }
    word.reset();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isSeparator(c)) {
      if (word) settle(i);
    } else if (c == '\n') {
      if (word) settle(i);
      emitOpen();
      if ((i > 0 && text[i - 1] == '\n') || i + 1 == text.size()) emit(std::string_view());
    } else if (!word) {
      word = i;
    }
  }
  if (word) settle(text.size());
  emitOpen();
  return lineHeight;
}

wrappedTextLayout layoutOf(std::span<const std::string_view> lines, double lineHeight) {
  return {lines, lineHeight, lineHeight * static_cast<double>(lines.size()), nullptr};
}

struct frameLinePool {
  std::array<std::string_view, kFrameLinePoolSize> slots;
  size_t cursor = 0;
};

frameLinePool& linePool() {
  static frameLinePool* pool = new frameLinePool;
  return *pool;
}

struct layoutCache {
  std::shared_mutex mu;
  textcache::TextKeyMap<3, wrappedTextLayout> entries;
};

layoutCache& cache() {
  static layoutCache c;
  return c;
}

}  // namespace

wrappedTextLayout measureWrappedTextLayoutInto(std::vector<std::string_view>& list, std::string_view text,
                                               double maxWidth, double size) {
  list.clear();
  if (text.empty()) return {list, 0, 0, nullptr};
  const double lineHeight = wrapText(text, maxWidth, size, [&](std::string_view l) { list.push_back(l); });
  return layoutOf(list, lineHeight);
}

wrappedTextLayout measureWrappedTextLayout(std::string_view text, double maxWidth, double size) {
  auto record = std::make_shared<wrappedTextRecord>();
  record->text = text;
  auto layout = measureWrappedTextLayoutInto(record->lines, record->text, maxWidth, size);
  layout.owner = std::move(record);
  return layout;
}

wrappedTextLayout wrapIntoSlots(std::span<std::string_view> slots, std::string_view text, double maxWidth,
                                double size, size_t& used) {
  used = 0;
  if (text.empty()) return {};
  std::shared_ptr<wrappedTextRecord> own;  // only when the slots run out
  const double lineHeight = wrapText(text, maxWidth, size, [&](std::string_view l) {
    if (own == nullptr && used < slots.size()) {
      slots[used++] = l;
      return;
    }
    if (own == nullptr) {
      own = std::make_shared<wrappedTextRecord>();
      own->lines.assign(slots.begin(), slots.end());
    }
    own->lines.push_back(l);
  });
  if (own == nullptr) return layoutOf(slots.first(used), lineHeight);
  auto layout = layoutOf(own->lines, lineHeight);
  layout.owner = std::move(own);
  return layout;
}

wrappedTextLayout measureFrameWrappedTextLayout(std::string_view text, double maxWidth, double size) {
  auto& pool = linePool();
  size_t used = 0;
  auto layout = wrapIntoSlots(std::span(pool.slots).subspan(pool.cursor), text, maxWidth, size, used);
  pool.cursor += used;
  return layout;
}

void resetFrameLinePool() {
  auto& pool = linePool();
  std::fill(pool.slots.begin(), pool.slots.begin() + static_cast<ptrdiff_t>(pool.cursor), std::string_view());
  pool.cursor = 0;
}

wrappedTextLayout getWrappedTextLayout(std::string_view text, double maxWidth, double size) {
  const double w = normalizeFontMetric(maxWidth), s = normalizeFontMetric(size);
  if (isFrameString(text)) return measureFrameWrappedTextLayout(text, w, s);
  const textcache::TextKeyView<3> key{text, {metricCacheKey(w), metricCacheKey(s), UIScalePercent()}};
  auto& c = cache();
  {
    std::shared_lock lock(c.mu);
    if (auto it = c.entries.find(key); it != c.entries.end()) return it->second;
  }
  if (frameArenaActive()) return measureFrameWrappedTextLayout(text, w, s);
  auto layout = measureWrappedTextLayout(text, w, s);
  std::unique_lock lock(c.mu);
  if (c.entries.size() >= kLayoutCacheLimit) c.entries = {};
  c.entries.insert_or_assign(textcache::TextKey<3>(key), layout);
  return layout;
}

double MeasureUITextWrapped(std::string_view text, double maxWidth, double size) {
  return getWrappedTextLayout(text, maxWidth, size).totalHeight;
}

double FitWrappedUIFontSize(std::string_view text, double maxWidth, double maxHeight, double preferred,
                            double minimum) {
  if (text.empty() || maxWidth <= 0 || maxHeight <= 0 || minimum > preferred) return preferred;
  for (double size = preferred; size > minimum; size -= 0.5) {
    if (getWrappedTextLayout(text, maxWidth, size).totalHeight <= maxHeight) return size;
  }
  return minimum;
}

}  // namespace lq::ui
