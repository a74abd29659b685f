#include "engine/text/v2/source.h"

#include <algorithm>
#include <iterator>
#include <mutex>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb-ot.h>

#include "engine/internal/graphicsmem/trim.h"
#include "engine/text/v2/freetype.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

// Live sources, held weakly: the registry never keeps a source alive.
struct sourceRegistry {
  std::mutex mu;
  std::vector<std::weak_ptr<GoTextFaceSource>> sources;
};

sourceRegistry& registry() {
  static auto* r = new sourceRegistry;
  return *r;
}

// Trims every live source and forgets the ones that are gone.
void trimGoTextFaceSourceMemory() {
  sourceRegistry& r = registry();
  std::lock_guard lock(r.mu);
  std::erase_if(r.sources, [](const std::weak_ptr<GoTextFaceSource>& w) {
    std::shared_ptr<GoTextFaceSource> s = w.lock();
    if (s == nullptr) return true;
    s->trimMemory();
    return false;
  });
}

void registerSource(const std::shared_ptr<GoTextFaceSource>& s) {
  static std::once_flag hook;
  std::call_once(hook, [] { graphicsmem::RegisterTrimHook(trimGoTextFaceSourceMemory); });
  sourceRegistry& r = registry();
  std::lock_guard lock(r.mu);
  r.sources.push_back(s);
}

std::string nameOf(hb_face_t* face, hb_ot_name_id_t id) {
  unsigned size = hb_ot_name_get_utf8(face, id, HB_LANGUAGE_INVALID, nullptr, nullptr);
  if (size == 0) return {};
  std::string s(size + 1, '\0');
  ++size;
  hb_ot_name_get_utf8(face, id, HB_LANGUAGE_INVALID, &size, s.data());
  s.resize(size);
  return s;
}

Metadata metadataFromFace(hb_font_t* font, FT_Face ftFace) {
  hb_face_t* face = hb_font_get_face(font);
  Metadata m;
  m.Family = nameOf(face, HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY);
  if (m.Family.empty()) m.Family = nameOf(face, HB_OT_NAME_ID_FONT_FAMILY);
  if (m.Family.empty() && ftFace->family_name != nullptr) m.Family = ftFace->family_name;
  m.Style = hb_style_get_value(font, HB_STYLE_TAG_ITALIC) != 0 ? StyleItalic : StyleNormal;
  m.Weight = hb_style_get_value(font, HB_STYLE_TAG_WEIGHT);
  m.Stretch = hb_style_get_value(font, HB_STYLE_TAG_WIDTH);
  return m;
}

bool isCollection(std::span<const uint8_t> data) {
  return data.size() >= 4 && data[0] == 't' && data[1] == 't' && data[2] == 'c' && data[3] == 'f';
}

base::Result<std::shared_ptr<GoTextFaceSource>> newGoTextFaceSource(std::span<const uint8_t> data,
                                                                    std::vector<uint8_t> owned) {
  if (isCollection(data)) return base::Fail("text: parse font: a font collection is not a single font");
  auto s = std::make_unique<GoTextFaceSource::state>();
  s->ownedBytes = std::move(owned);
  {
    std::lock_guard lock(freetypeMutex());
    if (FT_Error err = FT_New_Memory_Face(freetypeLibrary(), data.data(), static_cast<FT_Long>(data.size()), 0,
                                          &s->ftFace);
        err != 0) {
      s->ftFace = nullptr;
      return base::Fail("text: parse font: " + freetypeErrorText(err));
    }
  }
  if (!FT_IS_SFNT(s->ftFace) || s->ftFace->units_per_EM == 0) {
    return base::Fail("text: parse font: not an OpenType, TrueType or WOFF font");
  }
  s->face = hb_ft_face_create_referenced(s->ftFace);
  s->font = hb_font_create(s->face);
  s->unitsPerEm = static_cast<double>(hb_face_get_upem(s->face));
  s->metadata = metadataFromFace(s->font, s->ftFace);
  s->shaper = std::make_unique<shaper>(s->face);
  auto source = std::make_shared<GoTextFaceSource>(std::move(s));
  registerSource(source);
  return source;
}

}  // namespace

size_t registeredSourceCount() {
  sourceRegistry& r = registry();
  std::lock_guard lock(r.mu);
  return r.sources.size();
}

GoTextFaceSource::state::~state() {
  // The HarfBuzz face holds a reference on the FreeType face; its release
  // may free the FreeType face, which must happen under the library lock.
  std::lock_guard lock(freetypeMutex());
  shaper.reset();
  hb_font_destroy(font);
  hb_face_destroy(face);
  if (ftFace != nullptr) FT_Done_Face(ftFace);
}

GoTextFaceSource::GoTextFaceSource(std::unique_ptr<state> s) : s_(std::move(s)) {}

GoTextFaceSource::~GoTextFaceSource() = default;

base::Result<std::shared_ptr<GoTextFaceSource>> NewGoTextFaceSource(std::span<const uint8_t> data) {
  return newGoTextFaceSource(data, {});
}

base::Result<std::shared_ptr<GoTextFaceSource>> NewGoTextFaceSource(std::istream& r) {
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(r), std::istreambuf_iterator<char>()};
  if (r.bad()) return base::Fail("text: read font: the stream failed");
  const std::span<const uint8_t> data(bytes);
  return newGoTextFaceSource(data, std::move(bytes));
}

text::Metadata GoTextFaceSource::Metadata() const { return s_->metadata; }

hb_font_t* GoTextFaceSource::UnsafeInternal() const { return s_->font; }

Metrics GoTextFaceSource::metrics(double size) const {
  std::lock_guard lock(s_->faceMu);
  Metrics& m = s_->unscaledMetrics;
  if (m.HAscent == 0 && m.HDescent == 0 && m.VAscent == 0 && m.VDescent == 0) {
    hb_font_extents_t e;
    if (hb_font_get_h_extents(s_->font, &e)) {
      m.HLineGap = e.line_gap;
      m.HAscent = e.ascender;
      m.HDescent = -e.descender;
    }
    if (hb_font_get_v_extents(s_->font, &e)) {
      m.VLineGap = e.line_gap;
      m.VAscent = e.ascender;
      m.VDescent = -e.descender;
    }
    hb_position_t p;
    m.XHeight = hb_ot_metrics_get_position(s_->font, HB_OT_METRICS_TAG_X_HEIGHT, &p) ? p : 0;
    m.CapHeight = hb_ot_metrics_get_position(s_->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &p) ? p : 0;
  }
  const double scale = size / s_->unitsPerEm;
  return {m.HLineGap * scale, m.HAscent * scale, m.HDescent * scale, m.VLineGap * scale,
          m.VAscent * scale,  m.VDescent * scale, m.XHeight * scale,  m.CapHeight * scale};
}

void GoTextFaceSource::trimMemory() {
  state& s = *s_;
  s.outputCache.clear([&] {
    s.glyphDataCache.reset();
    s.runes = std::vector<char32_t>();  // gives the storage back
  });
  std::lock_guard lock(s.glyphImageMu);
  for (auto& [size, c] : s.glyphImageCache) c->clear();
  s.glyphImageCache = decltype(s.glyphImageCache)();
  s.glyphSizeAccess = decltype(s.glyphSizeAccess)();
  s.glyphSizeTick = 0;
}

}  // namespace engine::text
