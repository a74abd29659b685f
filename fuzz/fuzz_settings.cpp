// settings.json as the settings store reads it, on the desktop and on the
// phone platform whose anti-aliasing preset is migrated.
//
// Settings that decode, repairs applied, always encode (the scales stay
// finite); what is written decodes again, and the repairs have nothing left
// to change: encoding that gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/check.h"
#include "internal/save/settings_codec.h"

namespace {

using lq::save::Settings;

std::string Encoded(base::json::Writer& w, const Settings& s, std::string_view invariant) {
  base::Result<std::string_view> bytes = lq::save::encodeSettings(w, &s);
  if (!bytes) fuzz::Broken(invariant, bytes.error().Text());
  return std::string(*bytes);
}

void CheckPlatform(std::string_view text, std::string_view platform, base::json::Writer& w) {
  base::Result<Settings> decoded = lq::save::decodeSettings(text, platform);
  if (!decoded) {
    fuzz::Require(!decoded.error().Text().empty(), "a failed decode says why");
    return;
  }
  const std::string first = Encoded(w, *decoded, "settings that decode encode");
  base::Result<Settings> again = lq::save::decodeSettings(first, platform);
  if (!again) fuzz::Broken("written settings decode", first + "\n" + again.error().Text());
  fuzz::RequireSame(Encoded(w, *again, "settings read back encode"), first,
                    "decode, encode, decode, encode gives the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static base::json::Writer w(lq::save::kSettingsBufferCapacity);
  CheckPlatform(text, "darwin", w);
  CheckPlatform(text, "ios", w);
  return 0;
}
