// settings.json as bytes: the record written with the profile file's layout
// from one reused buffer, and read back leniently with the repairs that older
// files need.
#pragma once

#include <string_view>

#include "base/error.h"
#include "base/json/writer.h"
#include "internal/save/settings.h"

namespace lq::save {

// Capacity of a new settings writer's buffer; a fresh record takes 1,343 bytes.
inline constexpr std::size_t kSettingsBufferCapacity = 8192;

// The file's bytes, a view of the writer's buffer valid until its next
// document; no record gives "null". A window or render scale that is not a
// finite number fails with "json: unsupported value: NaN" (or "+Inf", "-Inf").
base::Result<std::string_view> encodeSettings(base::json::Writer& w, const Settings* s);

// Encodes once, ignoring failure, so that the buffer holds at least twice the
// record's text and later writes allocate nothing.
void prepareSettings(base::json::Writer& w, const Settings& s);

// Reads a settings file into a record. Missing keys stay zero except
// "hdr_brightness", "hdr_darkness" and "ui_scale", which become 100; the UI
// scale is snapped, the display settings and, for "ios", the anti-aliasing
// preset are migrated. Syntax errors, wrong value types and trailing text fail.
base::Result<Settings> decodeSettings(std::string_view bytes, std::string_view platform);

}  // namespace lq::save
