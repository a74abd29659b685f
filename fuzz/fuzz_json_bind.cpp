// The record binder (base::json::Decode) on a record with a member of every
// kind it supports: each integer width, an enum, double, text, optional
// values, lists, fixed arrays, maps keyed by text, signed and unsigned
// integers and enums, nested records, and members left out when empty.
//
// A record that decodes always encodes (no number a document holds is
// unwritable); what it writes decodes into a fresh record, which writes the
// very same bytes again.
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/json/bind.h"
#include "base/json/writer.h"
#include "fuzz/check.h"

namespace {

using base::json::kOmitEmpty;

enum class Shade : std::int16_t { kDim = 0, kBright = 3 };

struct Leaf {
  std::string Name;
  std::optional<std::int64_t> Count;
  std::vector<double> Weights;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("name", self.Name);
    f("count", self.Count, kOmitEmpty);
    f("weights", self.Weights, kOmitEmpty);
  }
};

struct Probe {
  bool Flag = false;
  std::int8_t Small = 0;
  std::int16_t Short = 0;
  std::int32_t Medium = 0;
  std::int64_t Large = 0;
  std::uint8_t Byte = 0;
  std::uint16_t Word = 0;
  std::uint32_t Count = 0;
  std::uint64_t Seed = 0;
  Shade Kind = Shade::kDim;
  double Scale = 0;
  std::string Title;
  std::optional<std::string> Subtitle;
  std::optional<bool> LowLatency;
  std::vector<std::int64_t> Scores;
  std::optional<std::vector<std::string>> Skills;
  std::array<std::uint8_t, 3> Slots{};
  std::map<std::string, double> Rates;
  std::unordered_map<std::int64_t, bool> Levels;
  std::map<std::uint32_t, Leaf> Tracks;
  std::map<Shade, std::int64_t> ByShade;
  std::optional<std::map<std::string, std::vector<Leaf>>> Groups;
  std::vector<std::optional<Leaf>> Entries;
  Leaf Main;
  std::optional<Leaf> Pinned;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("flag", self.Flag);
    f("small", self.Small);
    f("short", self.Short, kOmitEmpty);
    f("medium", self.Medium);
    f("large", self.Large, kOmitEmpty);
    f("byte", self.Byte);
    f("word", self.Word);
    f("count", self.Count);
    f("seed", self.Seed);
    f("kind", self.Kind);
    f("scale", self.Scale, kOmitEmpty);
    f("title", self.Title);
    f("subtitle", self.Subtitle, kOmitEmpty);
    f("low_latency", self.LowLatency, kOmitEmpty);
    f("scores", self.Scores);
    f("skills", self.Skills);
    f("slots", self.Slots);
    f("rates", self.Rates, kOmitEmpty);
    f("levels", self.Levels);
    f("tracks", self.Tracks);
    f("by_shade", self.ByShade);
    f("groups", self.Groups, kOmitEmpty);
    f("entries", self.Entries);
    f("main", self.Main);
    f("pinned", self.Pinned);
  }
};

std::string Encoded(base::json::Writer& w, const Probe& record, std::string_view invariant) {
  base::Result<std::string_view> bytes = base::json::Encode(w, record);
  if (!bytes) fuzz::Broken(invariant, bytes.error().Text());
  return std::string(*bytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Probe record;
  if (base::Status decoded = base::json::Decode(text, record); !decoded) {
    fuzz::Require(!decoded.error().Text().empty(), "a failed decode says why");
    return 0;
  }
  base::json::Writer w;
  const std::string first = Encoded(w, record, "a record that decodes encodes");

  Probe again;
  if (base::Status decoded = base::json::Decode(first, again); !decoded) {
    fuzz::Broken("what the binder writes decodes", first + "\n" + decoded.error().Text());
  }
  fuzz::RequireSame(Encoded(w, again, "a record read back encodes"), first,
                    "encode, decode, encode gives the same bytes");
  return 0;
}
