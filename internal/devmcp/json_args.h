// The parsed "arguments" object of a tool call, handed from the protocol to
// the argument decoder. Only this package's sources include it.
#pragma once
#include <nlohmann/json.hpp>

namespace lq::devmcp {

class JsonArgs {
 public:
  explicit JsonArgs(const nlohmann::json& value) : value_(value) {}
  const nlohmann::json& Value() const { return value_; }

 private:
  const nlohmann::json& value_;
};

}  // namespace lq::devmcp
