#include "internal/devmcp/args.h"

#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "internal/devmcp/json_args.h"

namespace lq::devmcp {
namespace {

using nlohmann::json;
using ordered_json = nlohmann::ordered_json;

ordered_json PropertySchema(const FieldSpec& f) {
  ordered_json p = ordered_json::object();
  switch (f.kind) {
    case ArgKind::Bool: p["type"] = "boolean"; break;
    case ArgKind::Int: p["type"] = "integer"; break;
    case ArgKind::U32:
      p["type"] = "integer";
      p["minimum"] = 0;
      p["maximum"] = 4294967295ULL;
      break;
    case ArgKind::U64:
      p["type"] = "integer";
      p["minimum"] = 0;
      break;
    case ArgKind::F64: p["type"] = "number"; break;
    case ArgKind::Text: p["type"] = "string"; break;
    case ArgKind::OptF64: p["type"] = ordered_json::array({"null", "number"}); break;
    case ArgKind::OptBool: p["type"] = ordered_json::array({"null", "boolean"}); break;
    case ArgKind::OptInt: p["type"] = ordered_json::array({"null", "integer"}); break;
  }
  p["description"] = f.description;
  return p;
}

std::string_view TypeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null: return "null";
    case json::value_t::boolean: return "boolean";
    case json::value_t::string: return "string";
    case json::value_t::array: return "array";
    case json::value_t::object: return "object";
    case json::value_t::number_float: {
      double d = v.get<double>();
      return std::isfinite(d) && d == std::trunc(d) ? "integer" : "number";
    }
    default: return "integer";
  }
}

std::string TypeError(const FieldSpec& f, const json& v, std::string_view want) {
  return fmt::format("property \"{}\": type: {} has type \"{}\", want {}", f.name, v.dump(), TypeName(v), want);
}

// An integral JSON number as a signed or unsigned 64-bit value. Floats count
// when they hold a whole number that fits; larger numbers are refused rather
// than wrapped.
struct Integral {
  bool negative = false;
  std::uint64_t magnitude = 0;
};

std::optional<Integral> IntegralOf(const json& v) {
  if (v.is_number_unsigned()) return Integral{false, v.get<std::uint64_t>()};
  if (v.is_number_integer()) {
    std::int64_t n = v.get<std::int64_t>();
    if (n < 0) return Integral{true, static_cast<std::uint64_t>(-(n + 1)) + 1};
    return Integral{false, static_cast<std::uint64_t>(n)};
  }
  if (v.is_number_float()) {
    double d = v.get<double>();
    if (!std::isfinite(d) || d != std::trunc(d)) return std::nullopt;
    if (d >= 0 && d < 18446744073709551616.0) return Integral{false, static_cast<std::uint64_t>(d)};
    if (d < 0 && d >= -9223372036854775808.0) return Integral{true, static_cast<std::uint64_t>(-d)};
    return Integral{d < 0, UINT64_MAX};  // out of every range below
  }
  return std::nullopt;
}

std::optional<std::string> DecodeInt(const FieldSpec& f, const json& v, ArgValue& out) {
  auto n = IntegralOf(v);
  if (!n) return TypeError(f, v, "\"integer\"");
  if (n->negative ? n->magnitude > (1ULL << 63) : n->magnitude > static_cast<std::uint64_t>(INT64_MAX)) {
    return fmt::format("property \"{}\": {} does not fit a 64-bit integer", f.name, v.dump());
  }
  out = n->negative ? static_cast<std::int64_t>(0 - n->magnitude) : static_cast<std::int64_t>(n->magnitude);
  return std::nullopt;
}

std::optional<std::string> DecodeUnsigned(const FieldSpec& f, const json& v, std::uint64_t max, ArgValue& out) {
  auto n = IntegralOf(v);
  if (!n) return TypeError(f, v, "\"integer\"");
  if (n->negative) return fmt::format("property \"{}\": minimum: {} is less than 0", f.name, v.dump());
  if (n->magnitude > max || n->magnitude == UINT64_MAX) {
    return fmt::format("property \"{}\": maximum: {} exceeds {}", f.name, v.dump(), max);
  }
  out = n->magnitude;
  return std::nullopt;
}

std::optional<std::string> DecodeField(const FieldSpec& f, const json& v, ArgValue& out) {
  bool optionalValue = f.kind == ArgKind::OptF64 || f.kind == ArgKind::OptBool || f.kind == ArgKind::OptInt;
  if (optionalValue && v.is_null()) {
    out = std::monostate{};
    return std::nullopt;
  }
  switch (f.kind) {
    case ArgKind::Bool:
    case ArgKind::OptBool:
      if (!v.is_boolean()) return TypeError(f, v, f.kind == ArgKind::Bool ? "\"boolean\"" : "[\"null\",\"boolean\"]");
      out = v.get<bool>();
      return std::nullopt;
    case ArgKind::Int:
    case ArgKind::OptInt: return DecodeInt(f, v, out);
    case ArgKind::U32: return DecodeUnsigned(f, v, 4294967295ULL, out);
    case ArgKind::U64: return DecodeUnsigned(f, v, UINT64_MAX - 1, out);
    case ArgKind::F64:
    case ArgKind::OptF64:
      if (!v.is_number()) return TypeError(f, v, f.kind == ArgKind::F64 ? "\"number\"" : "[\"null\",\"number\"]");
      out = v.get<double>();
      return std::nullopt;
    case ArgKind::Text:
      if (!v.is_string()) return TypeError(f, v, "\"string\"");
      out = v.get<std::string>();
      return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::string SchemaJSON(std::span<const FieldSpec> fields) {
  ordered_json schema = ordered_json::object();
  schema["type"] = "object";
  if (!fields.empty()) {
    ordered_json props = ordered_json::object();
    ordered_json required = ordered_json::array();
    for (const auto& f : fields) {
      props[std::string(f.name)] = PropertySchema(f);
      if (f.required) required.push_back(f.name);
    }
    schema["properties"] = std::move(props);
    if (!required.empty()) schema["required"] = std::move(required);
  }
  schema["additionalProperties"] = false;
  return schema.dump();
}

std::optional<ArgumentsError> DecodeArguments(std::span<const FieldSpec> fields, const JsonArgs& arguments,
                                              std::vector<ArgValue>& out) {
  out.assign(fields.size(), std::monostate{});
  const json& args = arguments.Value();
  if (args.is_null()) {
    static const json kEmpty = json::object();
    return DecodeArguments(fields, JsonArgs(kEmpty), out);
  }
  if (!args.is_object()) {
    return ArgumentsError{fmt::format("type: {} has type \"{}\", want \"object\"", args.dump(), TypeName(args))};
  }
  std::vector<std::string> unexpected;
  for (const auto& [key, value] : args.items()) {
    bool known = false;
    for (const auto& f : fields) known = known || f.name == key;
    if (!known) unexpected.push_back(json(key).dump());
  }
  if (!unexpected.empty()) {
    return ArgumentsError{fmt::format("unexpected additional properties [{}]", fmt::join(unexpected, ","))};
  }
  std::vector<std::string> missing;
  for (const auto& f : fields) {
    if (f.required && !args.contains(std::string(f.name))) missing.push_back(json(std::string(f.name)).dump());
  }
  if (!missing.empty()) return ArgumentsError{fmt::format("missing properties: [{}]", fmt::join(missing, ","))};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto it = args.find(std::string(fields[i].name));
    if (it == args.end()) continue;
    if (auto err = DecodeField(fields[i], *it, out[i])) return ArgumentsError{std::move(*err)};
  }
  return std::nullopt;
}

}  // namespace lq::devmcp
