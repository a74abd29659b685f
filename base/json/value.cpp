#include "base/json/value.h"

#include <nlohmann/json.hpp>

#include <string>

namespace base::json {
namespace {

// Members keep their document order, which error messages and the order of
// binding follow.
using Node = nlohmann::ordered_json;

const Node& N(const void* node) { return *static_cast<const Node*>(node); }

// "[json.exception.parse_error.101] parse error at line 1, column 3: syntax
// error while parsing value - ..." becomes "parse error at line 1, ...".
std::string ParseMessage(const char* what) {
  std::string_view text(what);
  if (auto close = text.find("] "); text.starts_with("[json.exception.") && close != text.npos) {
    text.remove_prefix(close + 2);
  }
  return std::string(text);
}

}  // namespace

struct Document::Tree {
  Node root;
};

Document::Document(std::unique_ptr<Tree> tree) : tree_(std::move(tree)) {}
Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Result<Document> Document::Parse(std::string_view text) {
  auto tree = std::make_unique<Tree>();
  try {
    // Strict: anything but white space after the value is an error.
    tree->root = Node::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/true,
                             /*ignore_comments=*/false);
  } catch (const nlohmann::json::exception& e) {
    return Failf("json: {}", ParseMessage(e.what()));
  }
  return Document(std::move(tree));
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
  if (n.is_number_integer() && !n.is_number_unsigned()) return n.get<std::int64_t>();
  if (n.is_number_unsigned()) {
    auto u = n.get<std::uint64_t>();
    if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
  }
  return std::nullopt;
}

std::optional<std::uint64_t> Value::AsUint() const {
  const Node& n = N(node_);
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
