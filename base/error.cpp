#include "base/error.h"

namespace base {

std::string Error::Text() const {
  std::string text = message_;
  for (const Error* c = cause_.get(); c != nullptr; c = c->cause_.get()) {
    if (!text.empty() && !c->message_.empty()) text += ": ";
    text += c->message_;
  }
  return text;
}

bool Error::Is(std::string_view message) const {
  for (const Error* e = this; e != nullptr; e = e->cause_.get()) {
    if (e->message_ == message) return true;
  }
  return false;
}

}  // namespace base
