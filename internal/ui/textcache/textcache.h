// Prepared text: a text shaped once for a face, kept with its size and
// positioned glyph images so that drawing it later is one image draw per
// glyph. Screens prepare their texts ahead of time; drawing looks them up
// and shapes on the spot only what was not prepared.
#pragma once

#include <cstdint>
#include <memory>
#include <shared_mutex>
#include <string_view>
#include <vector>

#include "engine/image.h"
#include "engine/text/v2/glyph.h"
#include "engine/text/v2/layout.h"
#include "internal/ui/textcache/text_key.h"

namespace engine::text {
class Face;
class GoTextFace;
}  // namespace engine::text

namespace lq::textcache {

// How a text is drawn: the image options (the geometry places the text's
// origin) and the layout options of multi-line text.
struct DrawOptions {
  engine::DrawImageOptions Image;
  engine::text::TextLayoutOptions Layout;
};

// A prepared text. Entries never change once stored; a reader may keep one
// after its cache is emptied.
struct Entry {
  double Width = 0;   // in the face's pixels, line spacing 0
  double Height = 0;
  std::vector<engine::text::Glyph> glyphs;

  void Draw(engine::Image* target, const engine::DrawImageOptions& options) const;
};

inline constexpr size_t kMaxTextBytes = 4096;
inline constexpr size_t kMaxEntries = 2048;

class Cache {
 public:
  // Shapes and stores text for face unless it is there, empty, longer than
  // 4,096 bytes, or the cache already holds 2,048 entries. The cache keeps a
  // copy of the text, never the caller's bytes.
  void Prepare(std::string_view text, const engine::text::GoTextFace* face);
  std::shared_ptr<const Entry> Lookup(std::string_view text, const engine::text::GoTextFace* face) const;
  void Reset();
  size_t Len() const;

 private:
  mutable std::shared_mutex mu_;
  TextKeyMap<1, std::shared_ptr<const Entry>> entries_;
};

// Shapes text and draws it at once through one reused glyph list (game
// thread only). Null options draw at the origin with default options.
void Draw(engine::Image* target, std::string_view text, const engine::text::Face& face, const DrawOptions* options);

// Multiplies scale by a straight 8-bit colour, premultiplied the way the
// glyph images are, so translucent text fades instead of glowing.
void ScaleByColor(engine::ColorScale& scale, engine::RGBA c);

// Draws one positioned glyph: its layout position, then the caller's
// geometry, with the caller's other options. Shared by every glyph replay.
void DrawGlyph(engine::Image* target, engine::Image* glyph, double x, double y,
               const engine::DrawImageOptions& options, engine::DrawImageOptions& scratch);

}  // namespace lq::textcache
