// Font face sources: one parsed font with everything the text layer keeps
// per font (shaping objects, the shaped-line cache, glyph outlines, glyph
// images per size, metrics). Faces of any size, direction and language
// share one source. Sources are handled through shared pointers; a registry
// of weak references lets the engine's memory trim reach every live source
// without keeping any alive.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "base/error.h"

struct hb_font_t;

namespace engine::text {

enum Style : uint8_t { StyleNormal = 0, StyleItalic = 1 };

// Weight on the OpenType scale (400 regular, 700 bold); stretch as a
// percentage of the normal width (100).
using Weight = float;
using Stretch = float;

struct Metadata {
  std::string Family;
  text::Style Style = StyleNormal;
  text::Weight Weight = 0;
  text::Stretch Stretch = 0;
};

// Face metrics: in pixels for a face, in font units for a source's own
// record. Descents are positive downward.
struct Metrics {
  double HLineGap = 0, HAscent = 0, HDescent = 0;
  double VLineGap = 0, VAscent = 0, VDescent = 0;
  double XHeight = 0, CapHeight = 0;
};

class GoTextFace;
struct goTextOutputCacheValue;

class GoTextFaceSource {
 public:
  struct state;
  // Made by NewGoTextFaceSource only: the state's type is internal.
  explicit GoTextFaceSource(std::unique_ptr<state> s);
  ~GoTextFaceSource();
  GoTextFaceSource(const GoTextFaceSource&) = delete;
  GoTextFaceSource& operator=(const GoTextFaceSource&) = delete;

  text::Metadata Metadata() const;
  // The HarfBuzz font of the source (font units, no variations), for callers
  // that use the library directly. Owned by the source.
  hb_font_t* UnsafeInternal() const;

  // --- Used inside the text layer ---
  // The font's metrics scaled to a face of that size.
  Metrics metrics(double size) const;
  // The shaped runs and glyph records of text in face; shared with the
  // cache, read-only, valid for as long as the caller holds them.
  std::shared_ptr<const goTextOutputCacheValue> shape(std::string_view text, const GoTextFace& face) const;
  // Drops every cache and scratch buffer; the parsed font stays.
  void trimMemory();

  state& internalState() const { return *s_; }

 private:
  std::unique_ptr<state> s_;
};

// Parses one font (OpenType, TrueType or WOFF; not a collection) at the start
// of data. The bytes are used in place, without copying: they must outlive
// the source (embedded fonts live for the whole program). Bytes that are not
// a font give the parser's error.
base::Result<std::shared_ptr<GoTextFaceSource>> NewGoTextFaceSource(std::span<const uint8_t> data);
// The same for a stream, which is read whole first; a read error is returned.
base::Result<std::shared_ptr<GoTextFaceSource>> NewGoTextFaceSource(std::istream& r);

// Registers memory whose bytes are reused for other strings (a per-frame text
// arena): a shaped line longer than 128 bytes that lies inside it is shaped
// every time and never kept by a cache. Replaces any earlier arena; an empty
// span unregisters. The caller keeps the memory alive while registered.
void RegisterTransientStringArena(std::span<const char> arena);

}  // namespace engine::text
