// Errors as values: a message with an optional cause, wrapped with context the
// way the game's texts read ("read profile 1: open ...: no such file").
#pragma once

#include <expected>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

namespace base {

class Error {
 public:
  Error() = default;
  explicit Error(std::string message) : message_(std::move(message)) {}
  Error(std::string context, Error cause)
      : message_(std::move(context)), cause_(std::make_shared<Error>(std::move(cause))) {}

  // The full text: "context: cause: cause...".
  std::string Text() const;
  // This level's own message, without its causes.
  const std::string& Message() const { return message_; }
  // The wrapped error, or nullptr.
  const Error* Cause() const { return cause_.get(); }
  // True when this error or any of its causes has exactly this message.
  bool Is(std::string_view message) const;

 private:
  std::string message_;
  std::shared_ptr<const Error> cause_;
};

template <typename T>
using Result = std::expected<T, Error>;
using Status = std::expected<void, Error>;

inline std::unexpected<Error> Fail(std::string message) {
  return std::unexpected<Error>(Error(std::move(message)));
}

template <typename... Args>
std::unexpected<Error> Failf(fmt::format_string<Args...> format, Args&&... args) {
  return Fail(fmt::format(format, std::forward<Args>(args)...));
}

// Wrap(err, "read profile {}", slot) reads "read profile 1: <err>".
template <typename... Args>
Error Wrap(Error cause, fmt::format_string<Args...> context, Args&&... args) {
  return Error(fmt::format(context, std::forward<Args>(args)...), std::move(cause));
}

}  // namespace base

template <>
struct fmt::formatter<base::Error> : fmt::formatter<std::string_view> {
  auto format(const base::Error& e, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(e.Text(), ctx);
  }
};
