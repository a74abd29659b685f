#include "base/json/bind.h"

#include "base/utf8.h"

namespace base::json {
namespace {

// Folds a code point onto the ASCII letter it matches without regard to
// case, as far as member names (plain ASCII) can be matched.
char32_t Fold(char32_t r) {
  if (r >= U'A' && r <= U'Z') return r + (U'a' - U'A');
  if (r == U'\u212A') return U'k';  // Kelvin sign
  if (r == U'\u017F') return U's';  // long s
  return r;
}

void AppendPath(const Path* p, std::string& out) {
  if (p == nullptr || p->key.empty()) return;
  AppendPath(p->parent, out);
  if (!out.empty()) out += '.';
  out += p->key;
}

}  // namespace

std::string Path::Text() const {
  std::string out;
  AppendPath(this, out);
  return out;
}

Error TypeError(std::string_view what, const Path& path, std::string_view type) {
  std::string where = path.Text();
  if (where.empty()) return Error(fmt::format("json: cannot unmarshal {} into value of type {}", what, type));
  return Error(fmt::format("json: cannot unmarshal {} into field {} of type {}", what, where, type));
}

bool EqualFold(std::string_view key, std::string_view name) {
  std::size_t i = 0, j = 0;
  while (i < key.size() && j < name.size()) {
    DecodedRune a = DecodeRune(key.substr(i));
    DecodedRune b = DecodeRune(name.substr(j));
    if (Fold(a.rune) != Fold(b.rune)) return false;
    i += a.width;
    j += b.width;
  }
  return i == key.size() && j == name.size();
}

}  // namespace base::json
