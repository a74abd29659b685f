#include "base/json/value.h"

#include <cmath>
#include <exception>
#include <iterator>
#include <new>
#include <string>

#include <nlohmann/json.hpp>

namespace base::json {
namespace {

// Members keep their document order, which error messages and the order of
// binding follow.
using Node = nlohmann::ordered_json;

const Node& N(const void* node) { return *static_cast<const Node*>(node); }

// The integer -0 is kept as the float -0 (see TreeBuilder); it is the
// integer 0 all the same.
bool IsNegativeZero(const Node& n) {
  return n.is_number_float() && n.get<double>() == 0 && std::signbit(n.get<double>());
}

// "[json.exception.parse_error.101] parse error at line 1, column 3: syntax
// error while parsing value - ..." becomes "parse error at line 1, ...".
std::string ParseMessage(const char* what) {
  std::string_view text(what);
  if (auto close = text.find("] "); text.starts_with("[json.exception.") && close != text.npos) {
    text.remove_prefix(close + 2);
  }
  return std::string(text);
}

// Walks the text for the parser and remembers the furthest byte it has
// looked at, so a number event can find its own token in the text.
class TrackingIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  TrackingIterator() = default;
  TrackingIterator(const char* at, const char** seen) : at_(at), seen_(seen) {}
  reference operator*() const {
    *seen_ = at_;
    return *at_;
  }
  TrackingIterator& operator++() {
    ++at_;
    return *this;
  }
  TrackingIterator operator++(int) {
    TrackingIterator old = *this;
    ++at_;
    return old;
  }
  bool operator==(const TrackingIterator& other) const { return at_ == other.at_; }

 private:
  const char* at_ = nullptr;
  const char** seen_ = nullptr;
};

// Builds the tree as the library does, except that the integer -0 keeps its
// sign: it becomes the float -0, as a float member reads it back.
class TreeBuilder : public nlohmann::detail::json_sax_dom_parser<Node> {
 public:
  TreeBuilder(Node& root, std::string_view text, const char** seen)
      : json_sax_dom_parser(root, /*allow_exceptions=*/true), text_(text), seen_(seen) {}

  bool number_integer(number_integer_t value) {
    if (value == 0 && LastTokenIsNegativeZero()) return number_float(-0.0, "-0");
    return json_sax_dom_parser::number_integer(value);
  }

  // Nesting is bounded: every level costs the tree a node and the parser a
  // stack entry, so a file of a few megabytes of "[" would otherwise take
  // gigabytes. Returning false stops the parse.
  bool start_object(std::size_t n) { return Enter() && json_sax_dom_parser::start_object(n); }
  bool start_array(std::size_t n) { return Enter() && json_sax_dom_parser::start_array(n); }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }

  bool TooDeep() const { return depth_ > kMaxDepth; }

 private:
  bool Enter() { return ++depth_ <= kMaxDepth; }

  // When a number is reported the parser has read one byte past it, or
  // has met the end of the text right after it.
  bool LastTokenIsNegativeZero() const {
    std::size_t seen = static_cast<std::size_t>(*seen_ - text_.data());
    std::size_t last = (seen + 1 == text_.size() && text_[seen] == '0') ? seen : seen - 1;
    return last >= 1 && last < text_.size() && text_[last] == '0' && text_[last - 1] == '-';
  }

  std::string_view text_;
  const char** seen_;
  std::size_t depth_ = 0;
};

}  // namespace

struct Document::Tree {
  Node root;
};

Document::Document(std::unique_ptr<Tree> tree) : tree_(std::move(tree)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Result<Document> Document::Parse(std::string_view text) {
  const char* seen = text.data();
  // The tree is made inside the try: when memory runs out, what was built
  // is freed before the error is.
  try {
    auto tree = std::make_unique<Tree>();
    TreeBuilder builder(tree->root, text, &seen);
    // Strict: anything but white space after the value is an error.
    Node::sax_parse(TrackingIterator(text.data(), &seen), TrackingIterator(text.data() + text.size(), &seen),
                    &builder, nlohmann::json::input_format_t::json, /*strict=*/true,
                    /*ignore_comments=*/false);
    if (builder.TooDeep()) {
      return Failf("json: nested deeper than {} levels at byte {}", kMaxDepth, seen - text.data() + 1);
    }
    return Document(std::move(tree));
  } catch (const nlohmann::json::exception& e) {
    return Failf("json: {}", ParseMessage(e.what()));
  } catch (const std::bad_alloc&) {
    return Failf("json: out of memory reading a document of {} bytes", text.size());
  } catch (const std::exception& e) {
    return Failf("json: {}", e.what());
  }
}

Value Document::Root() const { return Value(&tree_->root); }

Kind Value::kind() const {
  switch (N(node_).type()) {
    case nlohmann::json::value_t::boolean: return Kind::kBool;
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::number_float: return Kind::kNumber;
    case nlohmann::json::value_t::string: return Kind::kString;
    case nlohmann::json::value_t::array: return Kind::kArray;
    case nlohmann::json::value_t::object: return Kind::kObject;
    default: return Kind::kNull;
  }
}

std::string_view Value::KindName() const {
  switch (kind()) {
    case Kind::kNull: return "null";
    case Kind::kBool: return "bool";
    case Kind::kNumber: return "number";
    case Kind::kString: return "string";
    case Kind::kArray: return "array";
    case Kind::kObject: return "object";
  }
  return "null";
}

bool Value::AsBool() const { return N(node_).get<bool>(); }

std::string_view Value::AsString() const { return N(node_).get_ref<const std::string&>(); }


std::optional<std::int64_t> Value::AsInt() const {
  const Node& n = N(node_);
  if (IsNegativeZero(n)) return 0;
  if (n.is_number_integer() && !n.is_number_unsigned()) return n.get<std::int64_t>();
  if (n.is_number_unsigned()) {
    auto u = n.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
  }
  return std::nullopt;
}

std::optional<std::uint64_t> Value::AsUint() const {
  const Node& n = N(node_);
  if (IsNegativeZero(n)) return 0;
  if (n.is_number_unsigned()) return n.get<std::uint64_t>();
  if (n.is_number_integer()) {
    auto i = n.get<std::int64_t>();
    if (i >= 0) return static_cast<std::uint64_t>(i);
  }
  return std::nullopt;
}

double Value::AsDouble() const { return N(node_).get<double>(); }

std::string Value::NumberText() const { return N(node_).dump(); }

std::size_t Value::size() const { return N(node_).size(); }

Value Value::At(std::size_t i) const { return Value(&N(node_)[i]); }

std::string_view Value::KeyAt(std::size_t i) const {
  const auto& members = N(node_).get_ref<const Node::object_t&>();
  return (members.begin() + static_cast<std::ptrdiff_t>(i))->first;
}

Value Value::ValueAt(std::size_t i) const {
  const auto& members = N(node_).get_ref<const Node::object_t&>();
  return Value(&(members.begin() + static_cast<std::ptrdiff_t>(i))->second);
}

bool Value::Has(std::string_view key) const {
  const Node& n = N(node_);
  return n.is_object() && n.contains(key);
}

}  // namespace base::json
