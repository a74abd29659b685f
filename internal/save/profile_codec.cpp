// The one compiled copy of the profile's JSON encode and decode (profile.h).
#include "base/json/bind.h"
#include "internal/save/profile.h"

template base::Result<std::string_view> base::json::Encode<lq::save::PlayerData>(
    base::json::Writer& w, const lq::save::PlayerData& value);
template base::Status base::json::Decode<lq::save::PlayerData>(std::string_view text, lq::save::PlayerData& out);
