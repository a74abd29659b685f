#include "internal/save/settings_codec.h"

#include "base/json/bind.h"
#include "base/json/value.h"

namespace lq::save {

base::Result<std::string_view> encodeSettings(base::json::Writer& w, const Settings* s) {
  return base::json::Encode(w, s);
}

void prepareSettings(base::json::Writer& w, const Settings& s) {
  (void)encodeSettings(w, &s);
  w.ReserveTwiceLength();
}

base::Result<Settings> decodeSettings(std::string_view bytes, std::string_view platform) {
  base::Result<base::json::Document> doc = base::json::Document::Parse(bytes);
  if (!doc) return std::unexpected(doc.error());
  Settings s;
  if (base::Status read = base::json::ReadDocument(*doc, s); !read) {
    return std::unexpected(read.error());
  }
  // Settings that older files lack start at their defaults, not at zero. A
  // key counts as present only when spelled exactly.
  base::json::Value root = doc->Root();
  if (!root.Has("hdr_brightness")) s.HDRBrightness = 100;
  if (!root.Has("hdr_darkness")) s.HDRDarkness = 100;
  if (!root.Has("ui_scale")) s.UIScale = 100;
  s.UIScale = normalizeUIScale(s.UIScale);
  migrateDisplaySettings(s);
  migrateMobilePresetAAMode(s, platform);
  return s;
}

}  // namespace lq::save
