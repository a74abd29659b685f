// Tool argument records: each record lists its fields once (JSON name,
// description, whether the call must give it, and the member it fills), and
// that one table yields the published input schema, the validation of a
// call's arguments and the decoding into a fresh record.
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lq::devmcp {

// The value types a field may have; each has its own schema form.
enum class ArgKind { Bool, Int, U32, U64, F64, Text, OptF64, OptBool, OptInt };

// What a table entry says of a field, without the record type.
struct FieldSpec {
  std::string_view name;
  ArgKind kind;
  bool required;
  std::string_view description;
};

// One decoded argument; monostate when the key was left out (or null for the
// optional values).
using ArgValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string>;

template <class R>
using Member = std::variant<bool R::*, std::int64_t R::*, std::uint32_t R::*, std::uint64_t R::*, double R::*,
                            std::string R::*, std::optional<double> R::*, std::optional<bool> R::*,
                            std::optional<std::int64_t> R::*>;

// The schema kind follows from the member's type, so a table entry cannot
// publish one type and decode another.
template <class R>
struct Field {
  constexpr Field(std::string_view name, bool required, std::string_view description, Member<R> m)
      : spec{name, static_cast<ArgKind>(m.index()), required, description}, member(m) {}
  FieldSpec spec;
  Member<R> member;
};

// Checks a call's "arguments" (a JSON object text, or empty for none) against
// the fields: no key outside them, every required key present, each value of
// its type and range. The message of a refusal follows the validator's
// wording, after the caller's "validating \"arguments\": " prefix.
struct ArgumentsError {
  std::string message;
};

// The published schema of a record, as compact JSON.
std::string SchemaJSON(std::span<const FieldSpec> fields);

// Fills `out` (one slot per field) from parsed arguments; the JSON value is
// passed opaquely so nlohmann stays out of this header.
class JsonArgs;
std::optional<ArgumentsError> DecodeArguments(std::span<const FieldSpec> fields, const JsonArgs& arguments,
                                              std::vector<ArgValue>& out);

template <class R>
std::vector<FieldSpec> SpecsOf(std::span<const Field<R>> fields) {
  std::vector<FieldSpec> specs;
  specs.reserve(fields.size());
  for (const auto& f : fields) specs.push_back(f.spec);
  return specs;
}

// Writes decoded values into a zeroed record.
template <class R>
R RecordFrom(std::span<const Field<R>> fields, std::span<const ArgValue> values) {
  R record{};
  for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i) {
    const ArgValue& v = values[i];
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(record.*member)>;
          if constexpr (std::is_same_v<T, bool>) {
            if (auto* b = std::get_if<bool>(&v)) record.*member = *b;
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            if (auto* n = std::get_if<std::int64_t>(&v)) record.*member = *n;
          } else if constexpr (std::is_same_v<T, std::uint32_t>) {
            if (auto* n = std::get_if<std::uint64_t>(&v)) record.*member = static_cast<std::uint32_t>(*n);
          } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            if (auto* n = std::get_if<std::uint64_t>(&v)) record.*member = *n;
          } else if constexpr (std::is_same_v<T, double>) {
            if (auto* d = std::get_if<double>(&v)) record.*member = *d;
          } else if constexpr (std::is_same_v<T, std::string>) {
            if (auto* s = std::get_if<std::string>(&v)) record.*member = *s;
          } else if constexpr (std::is_same_v<T, std::optional<double>>) {
            if (auto* d = std::get_if<double>(&v)) record.*member = *d;
          } else if constexpr (std::is_same_v<T, std::optional<bool>>) {
            if (auto* b = std::get_if<bool>(&v)) record.*member = *b;
          } else if constexpr (std::is_same_v<T, std::optional<std::int64_t>>) {
            if (auto* n = std::get_if<std::int64_t>(&v)) record.*member = *n;
          }
        },
        fields[i].member);
  }
  return record;
}

}  // namespace lq::devmcp
