#include "engine/text/v2/shaping.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <hb.h>

#include "base/utf8.h"
#include "engine/text/v2/segmenter.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

// Text decoded as UTF-8 into runes (each invalid byte one U+FFFD), and the
// byte offset at which every rune starts followed by the text's length.
void decodeRunes(std::string_view text, std::vector<char32_t>& runes, std::vector<int64_t>& byteIndex) {
  runes.clear();
  byteIndex.clear();
  for (size_t i = 0; i < text.size();) {
    const base::DecodedRune r = base::DecodeRune(text.substr(i));
    runes.push_back(r.rune);
    byteIndex.push_back(static_cast<int64_t>(i));
    i += r.width;
  }
  byteIndex.push_back(static_cast<int64_t>(text.size()));
}

// Collects the outline HarfBuzz draws, in font units.
hb_draw_funcs_t* outlineFuncs() {
  static hb_draw_funcs_t* funcs = [] {
    hb_draw_funcs_t* f = hb_draw_funcs_create();
    using segments = std::vector<Segment>;
    hb_draw_funcs_set_move_to_func(
        f,
        [](hb_draw_funcs_t*, void* out, hb_draw_state_t*, float x, float y, void*) {
          static_cast<segments*>(out)->push_back({SegmentOpMoveTo, {{{x, y}}}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(
        f,
        [](hb_draw_funcs_t*, void* out, hb_draw_state_t*, float x, float y, void*) {
          static_cast<segments*>(out)->push_back({SegmentOpLineTo, {{{x, y}}}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_quadratic_to_func(
        f,
        [](hb_draw_funcs_t*, void* out, hb_draw_state_t*, float cx, float cy, float x, float y, void*) {
          static_cast<segments*>(out)->push_back({SegmentOpQuadTo, {{{cx, cy}, {x, y}}}});
        },
        nullptr, nullptr);
    hb_draw_funcs_set_cubic_to_func(
        f,
        [](hb_draw_funcs_t*, void* out, hb_draw_state_t*, float c1x, float c1y, float c2x, float c2y, float x,
           float y, void*) {
          static_cast<segments*>(out)->push_back({SegmentOpCubeTo, {{{c1x, c1y}, {c2x, c2y}, {x, y}}}});
        },
        nullptr, nullptr);
    // Contours are closed by the rasteriser.
    hb_draw_funcs_make_immutable(f);
    return f;
  }();
  return funcs;
}

// The glyph's outline in font units; null when the font has none for it.
glyphData loadGlyphData(hb_font_t* units, uint32_t gid, bool sideways) {
  auto outline = std::make_shared<std::vector<Segment>>();
  hb_font_get_glyph_shape(units, gid, outlineFuncs(), outline.get());
  if (outline->empty()) return nullptr;
  if (sideways) rotateSideways(*outline);
  return outline;
}

// For each glyph, how many characters its cluster covers: up to the next
// cluster of the run in logical order, or the run's end.
void countClusterRunes(std::vector<shapingGlyph>& glyphs, int32_t runEnd) {
  std::vector<int32_t> starts;
  starts.reserve(glyphs.size());
  for (const shapingGlyph& g : glyphs) starts.push_back(g.ClusterIndex);
  std::sort(starts.begin(), starts.end());
  for (shapingGlyph& g : glyphs) {
    auto next = std::upper_bound(starts.begin(), starts.end(), g.ClusterIndex);
    g.RuneCount = (next == starts.end() ? runEnd : *next) - g.ClusterIndex;
  }
}

// A sideways run was shaped left to right; turned a quarter clockwise its
// pen moves down the line, and its baseline is moved left so that the
// glyphs sit centred on the line.
void turnSideways(std::vector<shapingGlyph>& glyphs, hb_font_t* sized) {
  hb_font_extents_t e{};
  hb_font_get_h_extents(sized, &e);
  const int32_t centre = (-e.descender - e.ascender) / 2;
  for (shapingGlyph& g : glyphs) {
    const shapingGlyph h = g;
    g.XAdvance = h.YAdvance;
    g.YAdvance = -h.XAdvance;
    g.XOffset = h.YOffset + centre;
    g.YOffset = -h.XOffset;
  }
}

hb_direction_t hbDirection(runDirection d) {
  if (d.vertical && !d.sideways) return HB_DIRECTION_TTB;
  return d.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR;
}

shapedRun shapeRun(shaper& sh, hb_font_t* sized, std::span<const char32_t> runes, const textRun& run,
                   hb_language_t language, std::span<const hb_feature_t> features, int32_t size26) {
  hb_buffer_t* buf = sh.buffer();
  hb_buffer_clear_contents(buf);
  hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(runes.data()), static_cast<int>(runes.size()),
                      static_cast<unsigned>(run.start), run.end - run.start);
  hb_buffer_set_direction(buf, hbDirection(run.direction));
  hb_buffer_set_script(buf, run.script);
  hb_buffer_set_language(buf, language);
  hb_shape(sized, buf, features.data(), static_cast<unsigned>(features.size()));

  unsigned n = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buf, &n);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buf, &n);
  shapedRun out;
  out.Size = size26;
  out.Direction = run.direction;
  out.Glyphs.resize(n);
  for (unsigned i = 0; i < n; ++i) {
    shapingGlyph& g = out.Glyphs[i];
    g.XAdvance = positions[i].x_advance;
    g.YAdvance = positions[i].y_advance;
    g.XOffset = positions[i].x_offset;
    g.YOffset = positions[i].y_offset;
    g.ClusterIndex = static_cast<int32_t>(infos[i].cluster);
    g.GlyphID = infos[i].codepoint;
  }
  countClusterRunes(out.Glyphs, run.end);
  if (run.direction.sideways) turnSideways(out.Glyphs, sized);
  uint32_t advance = 0;  // wraps like the 26.6 arithmetic it sums
  for (const shapingGlyph& g : out.Glyphs) {
    advance += static_cast<uint32_t>(run.direction.vertical ? g.YAdvance : g.XAdvance);
  }
  out.Advance = static_cast<int32_t>(advance);
  return out;
}

std::shared_ptr<const goTextOutputCacheValue> shapeText(GoTextFaceSource::state& s, std::string_view text,
                                                        const GoTextFace& face) {
  std::lock_guard lock(s.faceMu);
  const std::string_view variations = face.ensureVariationsString();
  const shaper::font& font = s.shaper->fontFor(variations, face.variations());
  const int32_t size26 = truncToInt32(face.Size * 64);
  hb_font_set_scale(font.sized, size26, size26);

  std::vector<int64_t> byteIndex;
  decodeRunes(text, s.runes, byteIndex);
  std::vector<hb_feature_t> features;
  features.reserve(face.features().size());
  for (const auto& [tag, value] : face.features()) {
    features.push_back({tag.Value(), value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
  }
  const std::string_view script = face.gScript().String();
  const std::string_view languageTag = face.Language.String();
  const hb_language_t language = hb_language_from_string(languageTag.data(), static_cast<int>(languageTag.size()));
  std::vector<textRun> runs;
  segmentRunes(s.runes, face.Direction, hb_script_from_string(script.data(), static_cast<int>(script.size())),
               runs);
  if (face.Direction == DirectionHorizontalRTL) std::reverse(runs.begin(), runs.end());

  if (s.glyphDataCache == nullptr) {
    s.glyphDataCache = std::make_unique<glyphDataCache>(GoTextFaceSource::state::kGlyphDataCacheSoftLimit);
  }
  auto value = std::make_shared<goTextOutputCacheValue>();
  for (const textRun& run : runs) {
    value->outputs.push_back(shapeRun(*s.shaper, font.sized, s.runes, run, language, features, size26));
    const shapedRun& out = value->outputs.back();
    for (const shapingGlyph& g : out.Glyphs) {
      const glyphDataCacheKey key{g.GlyphID, variations, out.Direction.sideways};
      const glyphData data = s.glyphDataCache->getOrCreate(key, [&] {
        glyphData d = loadGlyphData(font.units, g.GlyphID, out.Direction.sideways);
        return std::pair{d, d != nullptr};
      });
      glyph& rec = value->glyphs.emplace_back();
      rec.shapingGlyph = g;
      if (data != nullptr) {
        rec.scaledSegments = scaleSegments(*data, out.Size, s.unitsPerEm);
        rec.bounds = segmentsToBounds(rec.scaledSegments);
      }
      rec.startIndex = byteIndex[static_cast<size_t>(g.ClusterIndex)];
      rec.endIndex = byteIndex[static_cast<size_t>(g.ClusterIndex + g.RuneCount)];
    }
  }
  return value;
}

}  // namespace

int32_t truncToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

int segmentPointCount(SegmentOp op) {
  switch (op) {
    case SegmentOpQuadTo:
      return 2;
    case SegmentOpCubeTo:
      return 3;
    default:
      return 1;
  }
}

std::vector<Segment> scaleSegments(std::span<const Segment> segments, int32_t size26, double unitsPerEm) {
  const auto s = static_cast<float>((static_cast<double>(size26) / 64) / unitsPerEm);
  std::vector<Segment> out(segments.begin(), segments.end());
  for (Segment& seg : out) {
    for (SegmentPoint& p : seg.Args) p = {p.X * s, -s * p.Y};
  }
  return out;
}

fixedRect segmentsToBounds(std::span<const Segment> segments) {
  if (segments.empty()) return {};
  float minX = std::numeric_limits<float>::infinity(), minY = minX;
  float maxX = -minX, maxY = -minX;
  for (const Segment& seg : segments) {
    for (int i = 0; i < segmentPointCount(seg.Op); ++i) {
      minX = std::min(minX, seg.Args[i].X);
      minY = std::min(minY, seg.Args[i].Y);
      maxX = std::max(maxX, seg.Args[i].X);
      maxY = std::max(maxY, seg.Args[i].Y);
    }
  }
  return {{truncToInt32(double(minX) * 64), truncToInt32(double(minY) * 64)},
          {truncToInt32(double(maxX) * 64), truncToInt32(double(maxY) * 64)}};
}

void rotateSideways(std::vector<Segment>& segments) {
  for (Segment& seg : segments) {
    for (SegmentPoint& p : seg.Args) p = {p.Y, -p.X};
  }
}

std::shared_ptr<const goTextOutputCacheValue> GoTextFaceSource::shape(std::string_view text,
                                                                      const GoTextFace& face) const {
  const auto [key, cacheable] = face.outputCacheKey(text);
  const auto create = [&] { return std::pair{shapeText(*s_, text, face), true}; };
  return cacheable ? s_->outputCache.getOrCreate(key, create) : s_->outputCache.createUncached(create);
}

double GoTextFace::advance(std::string_view line) const {
  const std::shared_ptr<const goTextOutputCacheValue> v = source().shape(line, *this);
  uint32_t sum = 0;
  for (const shapedRun& r : v->outputs) sum += static_cast<uint32_t>(r.Advance);
  const double a = static_cast<double>(static_cast<int32_t>(sum)) / 64;
  return isHorizontal(Direction) ? a : -a;
}

}  // namespace engine::text
