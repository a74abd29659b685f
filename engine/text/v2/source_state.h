// The inside of a font source, shared by the files that implement it.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include <absl/container/flat_hash_map.h>
#include <hb.h>

#include "engine/text/v2/glyph_image.h"
#include "engine/text/v2/output_cache.h"
#include "engine/text/v2/shaper.h"
#include "engine/text/v2/shaping.h"
#include "engine/text/v2/source.h"

typedef struct FT_FaceRec_* FT_Face;

namespace engine::text {

struct GoTextFaceSource::state {
  static constexpr int64_t kOutputCacheSoftLimit = 512;
  static constexpr int64_t kGlyphDataCacheSoftLimit = 512;

  state() = default;
  state(const state&) = delete;
  state& operator=(const state&) = delete;
  ~state();

  // The parsed font: FreeType parses it (and unpacks WOFF), HarfBuzz reads
  // its tables through FreeType. `font` is in font units without
  // variations: metrics come from it.
  std::vector<uint8_t> ownedBytes;  // fonts read from a stream
  FT_Face ftFace = nullptr;
  hb_face_t* face = nullptr;
  hb_font_t* font = nullptr;
  double unitsPerEm = 0;

  text::Metadata metadata;
  text::outputCache outputCache{kOutputCacheSoftLimit};

  // Guards the HarfBuzz objects and unscaledMetrics. Taken inside the
  // shaped-output cache's lock and inside the glyph-image lock.
  mutable std::mutex faceMu;
  Metrics unscaledMetrics;
  std::unique_ptr<text::shaper> shaper;

  // Touched only by shaping, under the shaped-output cache's lock.
  std::vector<char32_t> runes;
  std::unique_ptr<text::glyphDataCache> glyphDataCache;

  // Glyph images per face size; see glyph_image.h.
  std::mutex glyphImageMu;
  absl::flat_hash_map<uint64_t, std::unique_ptr<glyphImageSizeCache>> glyphImageCache;
  absl::flat_hash_map<uint64_t, uint64_t> glyphSizeAccess;
  uint64_t glyphSizeTick = 0;
};

// How many sources the registry refers to, live or gone; a trim forgets the
// gone ones.
size_t registeredSourceCount();

}  // namespace engine::text
