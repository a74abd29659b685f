#include "internal/save/inline_key.h"

#include <algorithm>
#include <ostream>
#include <utility>

namespace lq::save {

InlineKey::InlineKey(std::string_view text) { assign(text); }

InlineKey::InlineKey(InlineKey&& other) noexcept
    : size_(std::exchange(other.size_, 0)), heap_(std::exchange(other.heap_, nullptr)), inline_(other.inline_) {}

InlineKey& InlineKey::operator=(const InlineKey& other) {
  if (this != &other) assign(other.view());
  return *this;
}

InlineKey& InlineKey::operator=(InlineKey&& other) noexcept {
  if (this == &other) return *this;
  delete[] heap_;
  size_ = std::exchange(other.size_, 0);
  heap_ = std::exchange(other.heap_, nullptr);
  inline_ = other.inline_;
  return *this;
}

// The text may be a view of this key's own bytes.
void InlineKey::assign(std::string_view text) {
  char* heap = nullptr;
  if (text.size() > kInline) {
    heap = new char[text.size()];
    std::copy(text.begin(), text.end(), heap);
  } else {
    std::array<char, kInline> bytes{};
    std::copy(text.begin(), text.end(), bytes.begin());
    inline_ = bytes;
  }
  delete[] heap_;
  heap_ = heap;
  size_ = text.size();
}

std::ostream& operator<<(std::ostream& out, const InlineKey& key) { return out << key.view(); }

}  // namespace lq::save
