// Records that read and write themselves as JSON, declared once.
//
// A record lists its members, in the order they are written, in one static
// template that serves both directions:
//
//   struct MonitorTarget {
//     std::string MonitorName;
//     std::int64_t MonitorWidth = 0;
//
//     template <class Self, class Fields>
//     static void Describe(Self& self, Fields& f) {
//       f("monitor_name", self.MonitorName);
//       f("monitor_width", self.MonitorWidth, base::json::kOmitEmpty);
//     }
//   };
//
// Writing (Encode) puts the members in that order, leaves out members marked
// kOmitEmpty when they are empty, writes text-keyed maps with their keys in
// byte order and integer-keyed maps in the order of the keys' decimal texts
// ("-5", "1", "10", "2"), an absent optional list or map as null and an empty
// one as [] or {}. It inspects no types at run time and, once the writer is
// warm, allocates nothing.
//
// Reading (Decode) is lenient about keys and strict about everything else: a
// key matches a member exactly or, failing that, without regard to letter
// case; keys matching no member are skipped; missing keys leave members as
// they were; null leaves a value alone and empties an optional, list or map.
// A syntax error, trailing text, a value of the wrong JSON type or a number
// that does not fit its member fails the whole read.
//
// Value kinds: bool, integers and enums (as their underlying integer), double,
// std::string (std::string_view for writing only), std::optional<T> (absent
// is null), lists (std::vector and look-alikes), std::array (fixed arrays),
// maps keyed by text, integers or enums, and records. A type of another shape
// can provide JsonWrite(Writer&, const T&), JsonRead(Value, T&, const Path&)
// and JsonEmpty(const T&) found by argument-dependent lookup.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/error.h"
#include "base/json/value.h"
#include "base/json/writer.h"

namespace base::json {

enum class Omit { kNever, kEmpty };
inline constexpr Omit kOmitEmpty = Omit::kEmpty;

// Where a value sits in the document, for error messages: a chain of member
// keys kept on the stack while reading.
struct Path {
  const Path* parent = nullptr;
  std::string_view key;

  // "monitor_fullscreen_targets.monitor_width"; "" at the top.
  std::string Text() const;
};

// The error of a value of the wrong type: "json: cannot unmarshal string into
// field music_volume of type int64".
Error TypeError(std::string_view what, const Path& path, std::string_view type);

// Whether a JSON key names a member: equal, or equal when letter case is
// ignored (as Unicode folds it onto ASCII names: the Kelvin sign is k, the
// long s is s).
bool EqualFold(std::string_view key, std::string_view name);

namespace detail {

struct DescribeProbe {
  template <class M>
  void operator()(std::string_view, M&, Omit = Omit::kNever) {}
};

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
struct IntegerOf {
  using type = T;
};
template <class T>
  requires std::is_enum_v<T>
struct IntegerOf<T> {
  using type = std::underlying_type_t<T>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

}  // namespace detail

template <class T>
concept Record = requires(T& t, detail::DescribeProbe& p) { T::Describe(t, p); };

template <class T>
concept Integer = (std::integral<T> && !std::same_as<T, bool>) || std::is_enum_v<T>;

template <class T>
concept Map = requires { typename T::key_type; typename T::mapped_type; } &&
              (std::convertible_to<const typename T::key_type&, std::string_view> ||
               Integer<typename T::key_type>);

template <class T>
concept List = !Map<T> && !std::convertible_to<const T&, std::string_view> &&
               !detail::IsStdArray<T>::value && requires(T& t) {
                 typename T::value_type;
                 t.begin();
                 t.end();
                 t.size();
               };

template <class T>
concept HasJsonWrite = requires(Writer& w, const T& v) { JsonWrite(w, v); };
template <class T>
concept HasJsonRead = requires(Value v, T& t, const Path& p) {
  { JsonRead(v, t, p) } -> std::same_as<Status>;
};
template <class T>
concept HasJsonEmpty = requires(const T& v) {
  { JsonEmpty(v) } -> std::same_as<bool>;
};

// ---- Writing -------------------------------------------------------------

template <class T>
void Write(Writer& w, const T& v);

template <class T>
bool IsEmpty(const T& v) {
  if constexpr (HasJsonEmpty<T>) {
    return JsonEmpty(v);
  } else if constexpr (std::same_as<T, bool>) {
    return !v;
  } else if constexpr (Integer<T>) {
    return v == T{};
  } else if constexpr (std::floating_point<T>) {
    return v == 0;  // both zeros; NaN is not empty
  } else if constexpr (detail::IsOptional<T>::value) {
    if (!v.has_value()) return true;
    using Inner = typename T::value_type;
    if constexpr (Map<Inner> || List<Inner>) return v->empty();
    return false;
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    return std::string_view(v).empty();
  } else if constexpr (Map<T> || List<T>) {
    return v.empty();
  } else if constexpr (detail::IsStdArray<T>::value) {
    return std::tuple_size_v<T> == 0;
  } else {
    return false;  // records are never empty
  }
}

namespace detail {

class FieldWriter {
 public:
  explicit FieldWriter(Writer& w) : w_(w) {}
  template <class M>
  void operator()(std::string_view key, const M& member, Omit omit = Omit::kNever) {
    if (omit == Omit::kEmpty && IsEmpty(member)) return;
    w_.Key(key);
    Write(w_, member);
  }

 private:
  Writer& w_;
};

template <class K>
void NumberKeyText(K key, NumberKey& out) {
  auto [end, ec] = [&] {
    if constexpr (std::is_enum_v<K>) {
      return std::to_chars(out.text.data(), out.text.data() + out.text.size(),
                           static_cast<std::underlying_type_t<K>>(key));
    } else {
      return std::to_chars(out.text.data(), out.text.data() + out.text.size(), key);
    }
  }();
  (void)ec;  // 24 bytes hold any 64-bit integer
  out.length = static_cast<std::uint8_t>(end - out.text.data());
}

template <class M>
void WriteMap(Writer& w, const M& m) {
  using Entry = typename M::value_type;
  using K = typename M::key_type;
  const int depth = w.Depth();
  w.BeginObject();
  if constexpr (Integer<K>) {
    auto& keys = w.NumberKeys(depth);
    keys.clear();
    for (const Entry& e : m) {
      NumberKey& k = keys.emplace_back();
      NumberKeyText(e.first, k);
      k.entry = &e;
    }
    std::sort(keys.begin(), keys.end(),
              [](const NumberKey& a, const NumberKey& b) { return a.Text() < b.Text(); });
    for (const NumberKey& k : keys) {
      w.MapKey(k.Text());
      Write(w, static_cast<const Entry*>(k.entry)->second);
    }
    keys.clear();
  } else {
    auto& keys = w.TextKeys(depth);
    keys.clear();
    for (const Entry& e : m) keys.push_back({std::string_view(e.first), &e});
    // std::string_view compares bytes as unsigned values, a prefix first.
    std::sort(keys.begin(), keys.end(),
              [](const TextKey& a, const TextKey& b) { return a.text < b.text; });
    for (const TextKey& k : keys) {
      w.MapKey(k.text);
      Write(w, static_cast<const Entry*>(k.entry)->second);
    }
    keys.clear();
  }
  w.EndObject();
}

}  // namespace detail

template <class T>
void Write(Writer& w, const T& v) {
  if constexpr (HasJsonWrite<T>) {
    JsonWrite(w, v);
  } else if constexpr (std::same_as<T, bool>) {
    w.Bool(v);
  } else if constexpr (std::is_enum_v<T>) {
    Write(w, static_cast<std::underlying_type_t<T>>(v));
  } else if constexpr (std::signed_integral<T>) {
    w.Int(v);
  } else if constexpr (std::unsigned_integral<T>) {
    w.Uint(v);
  } else if constexpr (std::same_as<T, double>) {
    w.Float(v);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (v.has_value()) {
      Write(w, *v);
    } else {
      w.Null();
    }
  } else if constexpr (std::convertible_to<const T&, std::string_view>) {
    w.String(std::string_view(v));
  } else if constexpr (Map<T>) {
    detail::WriteMap(w, v);
  } else if constexpr (List<T> || detail::IsStdArray<T>::value) {
    w.BeginArray();
    for (const auto& e : v) Write(w, e);
    w.EndArray();
  } else if constexpr (Record<T>) {
    w.BeginObject();
    detail::FieldWriter fields(w);
    T::Describe(v, fields);
    w.EndObject();
  } else {
    static_assert(sizeof(T) == 0, "no JSON form for this type");
  }
}

// Writes one document holding value. The bytes are the writer's own buffer.
template <class T>
Result<std::string_view> Encode(Writer& w, const T& value) {
  w.Reset();
  Write(w, value);
  return w.Finish();
}

// As above; no record gives "null".
template <class T>
Result<std::string_view> Encode(Writer& w, const T* value) {
  w.Reset();
  if (value == nullptr) {
    w.Null();
  } else {
    Write(w, *value);
  }
  return w.Finish();
}

// ---- Reading -------------------------------------------------------------

template <class T>
Status Read(Value v, T& out, const Path& path);

template <class T>
constexpr std::string_view TypeName() {
  if constexpr (std::same_as<T, bool>) return "bool";
  else if constexpr (std::is_enum_v<T>) return TypeName<std::underlying_type_t<T>>();
  else if constexpr (std::same_as<T, std::int8_t>) return "int8";
  else if constexpr (std::same_as<T, std::int16_t>) return "int16";
  else if constexpr (std::same_as<T, std::int32_t>) return "int32";
  else if constexpr (std::same_as<T, std::int64_t>) return "int64";
  else if constexpr (std::same_as<T, std::uint8_t>) return "uint8";
  else if constexpr (std::same_as<T, std::uint16_t>) return "uint16";
  else if constexpr (std::same_as<T, std::uint32_t>) return "uint32";
  else if constexpr (std::same_as<T, std::uint64_t>) return "uint64";
  else if constexpr (std::integral<T>) return "integer";
  else if constexpr (std::same_as<T, double>) return "float64";
  else if constexpr (std::same_as<T, std::string>) return "string";
  else if constexpr (Map<T>) return "map";
  else if constexpr (List<T> || detail::IsStdArray<T>::value) return "list";
  else return "object";
}

namespace detail {

template <class T>
Status ReadInteger(Value v, T& out, const Path& path) {
  using I = typename IntegerOf<T>::type;
  if (v.kind() != Kind::kNumber) return std::unexpected(TypeError(v.KindName(), path, TypeName<T>()));
  if constexpr (std::signed_integral<I>) {
    std::optional<std::int64_t> n = v.AsInt();
    if (n && *n >= std::numeric_limits<I>::min() && *n <= std::numeric_limits<I>::max()) {
      out = static_cast<T>(static_cast<I>(*n));
      return {};
    }
  } else {
    std::optional<std::uint64_t> n = v.AsUint();
    if (n && *n <= std::numeric_limits<I>::max()) {
      out = static_cast<T>(static_cast<I>(*n));
      return {};
    }
  }
  return std::unexpected(TypeError("number " + v.NumberText(), path, TypeName<T>()));
}

template <class K>
Status ParseMapKey(std::string_view text, K& key, const Path& path) {
  if constexpr (Integer<K>) {
    using I = typename IntegerOf<K>::type;
    I n{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    // Plain decimal only: no "+", no white space, nothing after the digits.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty() || text[0] == '+') {
      return std::unexpected(TypeError("number " + std::string(text), path, TypeName<K>()));
    }
    key = static_cast<K>(n);
  } else {
    key = K(text);
  }
  return {};
}

template <class M>
Status ReadMap(Value v, M& out, const Path& path) {
  if (v.kind() != Kind::kObject) return std::unexpected(TypeError(v.KindName(), path, "map"));
  for (std::size_t i = 0; i < v.size(); ++i) {
    typename M::key_type key{};
    if (Status s = ParseMapKey(v.KeyAt(i), key, path); !s) return s;
    const Path inner{&path, v.KeyAt(i)};
    typename M::mapped_type value{};
    if (Status s = Read(v.ValueAt(i), value, inner); !s) return s;
    out.insert_or_assign(std::move(key), std::move(value));
  }
  return {};
}

class FieldReader {
 public:
  FieldReader(std::string_view key, Value value, bool fold, const Path& parent)
      : key_(key), value_(value), fold_(fold), parent_(parent) {}

  template <class M>
  void operator()(std::string_view name, M& member, Omit = Omit::kNever) {
    if (matched_) return;
    if (fold_ ? !EqualFold(key_, name) : key_ != name) return;
    matched_ = true;
    const Path path{&parent_, name};
    status_ = Read(value_, member, path);
  }

  bool matched() const { return matched_; }
  Status status() const { return status_; }

 private:
  std::string_view key_;
  Value value_;
  bool fold_;
  const Path& parent_;
  bool matched_ = false;
  Status status_;
};

template <class T>
Status ReadRecord(Value v, T& out, const Path& path) {
  if (v.kind() != Kind::kObject) return std::unexpected(TypeError(v.KindName(), path, TypeName<T>()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    FieldReader exact(v.KeyAt(i), v.ValueAt(i), false, path);
    T::Describe(out, exact);
    if (exact.matched()) {
      if (!exact.status()) return exact.status();
      continue;
    }
    FieldReader folded(v.KeyAt(i), v.ValueAt(i), true, path);
    T::Describe(out, folded);
    if (folded.matched() && !folded.status()) return folded.status();
  }
  return {};
}

}  // namespace detail

template <class T>
Status Read(Value v, T& out, const Path& path) {
  if constexpr (HasJsonRead<T>) {
    return JsonRead(v, out, path);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (v.IsNull()) {
      out.reset();
      return {};
    }
    if (!out.has_value()) out.emplace();
    return Read(v, *out, path);
  } else {
    if (v.IsNull()) {
      // null empties what can be absent and leaves everything else alone.
      if constexpr (Map<T> || List<T>) out.clear();
      return {};
    }
    if constexpr (std::same_as<T, bool>) {
      if (v.kind() != Kind::kBool) return std::unexpected(TypeError(v.KindName(), path, "bool"));
      out = v.AsBool();
      return {};
    } else if constexpr (Integer<T>) {
      return detail::ReadInteger(v, out, path);
    } else if constexpr (std::same_as<T, double>) {
      // The parser has already refused numbers beyond the double range.
      if (v.kind() != Kind::kNumber) return std::unexpected(TypeError(v.KindName(), path, "float64"));
      out = v.AsDouble();
      return {};
    } else if constexpr (std::same_as<T, std::string>) {
      if (v.kind() != Kind::kString) return std::unexpected(TypeError(v.KindName(), path, "string"));
      out.assign(v.AsString());
      return {};
    } else if constexpr (Map<T>) {
      return detail::ReadMap(v, out, path);
    } else if constexpr (List<T>) {
      if (v.kind() != Kind::kArray) return std::unexpected(TypeError(v.KindName(), path, "list"));
      out.clear();
      for (std::size_t i = 0; i < v.size(); ++i) {
        if (Status s = Read(v.At(i), out.emplace_back(), path); !s) return s;
      }
      return {};
    } else if constexpr (detail::IsStdArray<T>::value) {
      if (v.kind() != Kind::kArray) return std::unexpected(TypeError(v.KindName(), path, "list"));
      // Extra elements are dropped; missing ones are zero.
      for (std::size_t i = 0; i < out.size(); ++i) {
        out[i] = {};
        if (i < v.size()) {
          if (Status s = Read(v.At(i), out[i], path); !s) return s;
        }
      }
      return {};
    } else if constexpr (Record<T>) {
      return detail::ReadRecord(v, out, path);
    } else {
      static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
  }
}

// Reads a parsed document's root into out. Running out of memory, or any
// other exception while binding, is an error, never an abort.
template <class T>
Status ReadDocument(const Document& doc, T& out) {
  try {
    return Read(doc.Root(), out, Path{});
  } catch (const std::bad_alloc&) {
    return Fail("json: out of memory binding the document");
  } catch (const std::exception& e) {
    return Failf("json: {}", e.what());
  }
}

// Reads one document into out, which keeps what the document does not set.
template <class T>
Status Decode(std::string_view text, T& out) {
  Result<Document> doc = Document::Parse(text);
  if (!doc) return std::unexpected(doc.error());
  return ReadDocument(*doc, out);
}

}  // namespace base::json
