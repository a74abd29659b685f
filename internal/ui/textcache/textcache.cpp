#include "internal/ui/textcache/textcache.h"

#include <mutex>

#include "engine/text/v2/face.h"

namespace lq::textcache {
namespace {

TextKeyView<1> keyOf(std::string_view text, const engine::text::GoTextFace* face) {
  return {text, {static_cast<int64_t>(reinterpret_cast<intptr_t>(face))}};
}

// The list every on-the-spot draw lays its glyphs into; it keeps the largest
// capacity it needed so drawing stops allocating once warm.
std::vector<engine::text::Glyph>& reusedGlyphs() {
  static std::vector<engine::text::Glyph> glyphs = [] {
    std::vector<engine::text::Glyph> g;
    g.reserve(256);
    return g;
  }();
  return glyphs;
}

}  // namespace

void ScaleByColor(engine::ColorScale& scale, engine::RGBA c) {
  const float a = c.A / 255.f;
  scale.Scale(c.R / 255.f * a, c.G / 255.f * a, c.B / 255.f * a, a);
}

void DrawGlyph(engine::Image* target, engine::Image* glyph, double x, double y,
               const engine::DrawImageOptions& options, engine::DrawImageOptions& scratch) {
  scratch.GeoM.Reset();
  scratch.GeoM.Translate(x, y);
  scratch.GeoM.Concat(options.GeoM);
  target->DrawImage(glyph, &scratch);
}

void Entry::Draw(engine::Image* target, const engine::DrawImageOptions& options) const {
  engine::DrawImageOptions scratch = options;
  for (const auto& g : glyphs) {
    if (g.Image != nullptr) DrawGlyph(target, g.Image.get(), g.X, g.Y, options, scratch);
  }
}

void Cache::Prepare(std::string_view text, const engine::text::GoTextFace* face) {
  if (text.empty() || text.size() > kMaxTextBytes || face == nullptr) return;
  std::unique_lock lock(mu_);
  const auto key = keyOf(text, face);
  if (entries_.contains(key) || entries_.size() >= kMaxEntries) return;
  TextKey<1> stored(key);
  auto entry = std::make_shared<Entry>();
  std::tie(entry->Width, entry->Height) = engine::text::Measure(stored.text, *face, 0);
  engine::text::AppendGlyphs(entry->glyphs, stored.text, *face, nullptr);
  entries_.emplace(std::move(stored), std::move(entry));
}

std::shared_ptr<const Entry> Cache::Lookup(std::string_view text, const engine::text::GoTextFace* face) const {
  std::shared_lock lock(mu_);
  const auto it = entries_.find(keyOf(text, face));
  return it == entries_.end() ? nullptr : it->second;
}

void Cache::Reset() {
  std::unique_lock lock(mu_);
  entries_.clear();
}

size_t Cache::Len() const {
  std::shared_lock lock(mu_);
  return entries_.size();
}

void Draw(engine::Image* target, std::string_view text, const engine::text::Face& face, const DrawOptions* options) {
  static const DrawOptions kZero;
  const DrawOptions& o = options != nullptr ? *options : kZero;
  auto& glyphs = reusedGlyphs();
  glyphs.clear();
  engine::text::AppendGlyphs(glyphs, text, face, &o.Layout);
  engine::DrawImageOptions scratch = o.Image;
  for (const auto& g : glyphs) {
    if (g.Image != nullptr) DrawGlyph(target, g.Image.get(), g.X, g.Y, o.Image, scratch);
  }
  // The records hold image references; drop them so the list keeps nothing alive.
  glyphs.clear();
}

}  // namespace lq::textcache
