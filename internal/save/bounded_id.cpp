#include "internal/save/bounded_id.h"

namespace lq::save {

bool validBoundedID(std::string_view text, std::size_t n) {
  if (text.empty() || text.size() > n) return false;
  for (char c : text) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.' || c == ':' || c == '/';
    if (!ok) return false;
  }
  return true;
}

}  // namespace lq::save
