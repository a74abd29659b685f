#include "internal/ui/textcache/font_source.h"

#include "assets/fonts/fonts.h"
#include "base/fatal.h"
#include "engine/text/v2/source.h"

namespace lq::textcache {

std::shared_ptr<engine::text::GoTextFaceSource> loadEmbeddedFont(std::string_view name,
                                                                 fmt::format_string<std::string> failureFormat) {
  const auto* file = base::FindEmbedded(assets::Fonts(), name);
  if (file == nullptr) base::Fatal(fmt::format(failureFormat, fmt::format("no embedded file {}", name)));
  auto source = engine::text::NewGoTextFaceSource(file->data);
  if (!source) base::Fatal(fmt::format(failureFormat, source.error().Text()));
  return *source;
}

}  // namespace lq::textcache
