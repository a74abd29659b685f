// A parsed JSON document and read-only views of its values. Parsing is
// strict: a syntax error, or anything but white space after the value, fails
// with a message naming the place. The views keep the parser's types out of
// the headers that include this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace base::json {

enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

// A view of one value inside a Document; valid while the Document lives.
class Value {
 public:
  Kind kind() const;
  bool IsNull() const { return kind() == Kind::kNull; }

  // For kBool.
  bool AsBool() const;
  // For kString.
  std::string_view AsString() const;

  // For kNumber: the value as an exact integer, when it is written as one and
  // fits the type; otherwise nothing.
  std::optional<std::int64_t> AsInt() const;
  std::optional<std::uint64_t> AsUint() const;
  // For kNumber: the nearest double.
  double AsDouble() const;
  // For kNumber: the number's text as written, for error messages.
  std::string NumberText() const;

  // For kArray and kObject: the number of elements or members.
  std::size_t size() const;
  // For kArray.
  Value At(std::size_t i) const;
  // For kObject, members in document order; a key given twice is one member
  // holding the last value.
  std::string_view KeyAt(std::size_t i) const;
  Value ValueAt(std::size_t i) const;
  // For kObject: whether a member has exactly this key.
  bool Has(std::string_view key) const;

  // The JSON type's name as error messages give it: "null", "bool",
  // "number", "string", "array", "object".
  std::string_view KindName() const;

 private:
  friend class Document;
  explicit Value(const void* node) : node_(node) {}
  const void* node_;
};

// The deepest nesting of arrays and objects a document may have; nothing the
// game writes or exchanges comes near it.
inline constexpr std::size_t kMaxDepth = 512;

class Document {
 public:
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  // Parses one JSON value that fills text apart from white space. Nesting
  // beyond kMaxDepth, and running out of memory, are errors like any other.
  static Result<Document> Parse(std::string_view text);

  Value Root() const;

 private:
  struct Tree;
  explicit Document(std::unique_ptr<Tree> tree);
  std::unique_ptr<Tree> tree_;
};

}  // namespace base::json
