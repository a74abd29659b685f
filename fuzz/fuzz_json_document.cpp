// JSON documents as every reader of outside data parses them.
//
// A document parses when the library itself reads the same text, unless it
// nests deeper than the document's limit, and holds what the library reads,
// apart from the sign of an integer zero, which the document keeps.
// Written back with the game's writer (as far as its nesting limit allows),
// it is valid JSON that parses to the same values, and writing that again
// gives the same bytes.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/json/value.h"
#include "base/json/writer.h"
#include "fuzz/check.h"

namespace {

using base::json::Document;
using base::json::Kind;
using base::json::Value;
using base::json::Writer;
using Library = nlohmann::ordered_json;

// Writes a value the way the binder writes the member it would fill: exact
// integers as integers, any other number (the kept -0 too) as the nearest
// double.
void WriteValue(Writer& w, Value v, int depth) {
  if (depth > Writer::kMaxDepth) {
    // The writer has failed this document already; deeper values are not
    // visited, which keeps the walk's own stack bounded.
    w.Null();
    return;
  }
  switch (v.kind()) {
    case Kind::kNull: w.Null(); break;
    case Kind::kBool: w.Bool(v.AsBool()); break;
    case Kind::kNumber:
      fuzz::Require(!v.NumberText().empty(), "a number has a text");
      if (std::signbit(v.AsDouble()) && v.AsDouble() == 0) {
        w.Float(v.AsDouble());
      } else if (std::optional<std::int64_t> i = v.AsInt()) {
        w.Int(*i);
      } else if (std::optional<std::uint64_t> u = v.AsUint()) {
        w.Uint(*u);
      } else {
        w.Float(v.AsDouble());
      }
      break;
    case Kind::kString: w.String(v.AsString()); break;
    case Kind::kArray:
      w.BeginArray();
      for (std::size_t i = 0; i < v.size(); ++i) WriteValue(w, v.At(i), depth + 1);
      w.EndArray();
      break;
    case Kind::kObject:
      w.BeginObject();
      for (std::size_t i = 0; i < v.size(); ++i) {
        fuzz::Require(v.Has(v.KeyAt(i)), "an object has each of its keys");
        w.MapKey(v.KeyAt(i));
        WriteValue(w, v.ValueAt(i), depth + 1);
      }
      w.EndObject();
      break;
  }
}

// Whether two numbers are the same for every reader: the same double, sign
// of zero included, and the same exact integer wherever the first has one.
bool SameNumber(Value a, Value b) {
  if (std::bit_cast<std::uint64_t>(a.AsDouble()) != std::bit_cast<std::uint64_t>(b.AsDouble())) return false;
  if (a.AsInt() && a.AsInt() != b.AsInt()) return false;
  if (a.AsUint() && a.AsUint() != b.AsUint()) return false;
  return true;
}

// Compares a document that was read with the one its writing gave back.
bool SameValue(Value a, Value b, int depth) {
  if (a.kind() != b.kind()) return false;
  switch (a.kind()) {
    case Kind::kNull: return true;
    case Kind::kBool: return a.AsBool() == b.AsBool();
    case Kind::kNumber: return SameNumber(a, b);
    case Kind::kString: return a.AsString() == b.AsString();
    case Kind::kArray:
    case Kind::kObject:
      if (a.size() != b.size()) return false;
      for (std::size_t i = 0; i < a.size(); ++i) {
        if (a.kind() == Kind::kObject && a.KeyAt(i) != b.KeyAt(i)) return false;
        Value x = a.kind() == Kind::kArray ? a.At(i) : a.ValueAt(i);
        Value y = b.kind() == Kind::kArray ? b.At(i) : b.ValueAt(i);
        if (depth < Writer::kMaxDepth && !SameValue(x, y, depth + 1)) return false;
      }
      return true;
  }
  return false;
}

// Compares the document with the library's own reading of the text, to the
// writer's nesting limit.
bool AsLibraryReadsIt(Value v, const Library& n, int depth) {
  switch (v.kind()) {
    case Kind::kNull: return n.is_null();
    case Kind::kBool: return n.is_boolean() && v.AsBool() == n.get<bool>();
    case Kind::kNumber:
      // -0 == 0: the document may keep a sign that the library drops.
      return n.is_number() && v.AsDouble() == n.get<double>() &&
             (!n.is_number_integer() || v.AsInt() || v.AsUint());
    case Kind::kString: return n.is_string() && v.AsString() == n.get_ref<const std::string&>();
    case Kind::kArray:
      if (!n.is_array() || n.size() != v.size()) return false;
      for (std::size_t i = 0; i < v.size() && depth < Writer::kMaxDepth; ++i) {
        if (!AsLibraryReadsIt(v.At(i), n[i], depth + 1)) return false;
      }
      return true;
    case Kind::kObject: {
      if (!n.is_object() || n.size() != v.size()) return false;
      std::size_t i = 0;
      for (auto it = n.begin(); it != n.end() && depth < Writer::kMaxDepth; ++it, ++i) {
        if (v.KeyAt(i) != it.key() || !AsLibraryReadsIt(v.ValueAt(i), it.value(), depth + 1)) return false;
      }
      return true;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  base::Result<Document> doc = Document::Parse(text);
  const Library library = Library::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!doc && !library.is_discarded()) {
    fuzz::Require(doc.error().Text().starts_with("json: nested deeper than "),
                  "the document parses what the library parses, to its nesting limit");
    return 0;
  }
  fuzz::Require(doc.has_value() == !library.is_discarded(), "the document parses what the library parses");
  if (!doc) {
    fuzz::Require(doc.error().Text().starts_with("json: "), "a parse error says it is about JSON");
    return 0;
  }
  fuzz::Require(AsLibraryReadsIt(doc->Root(), library, 0), "the document holds what the library reads");

  Writer first;
  WriteValue(first, doc->Root(), 0);
  base::Result<std::string_view> written = first.Finish();
  if (!written) {
    fuzz::Require(written.error().Text() == "json: nesting deeper than 32 levels",
                  "the writer fails only on nesting");
    return 0;
  }
  base::Result<Document> reread = Document::Parse(*written);
  if (!reread) fuzz::Broken("the writer's bytes parse", std::string(*written) + "\n" + reread.error().Text());
  fuzz::Require(SameValue(doc->Root(), reread->Root(), 0), "what was written reads back as the same values");

  Writer second;
  WriteValue(second, reread->Root(), 0);
  fuzz::Require(second.Finish().has_value(), "a written document writes again");
  fuzz::RequireSame(second.Bytes(), *written, "writing what was written gives the same bytes");
  return 0;
}
