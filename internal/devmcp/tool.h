// A registered tool: its name, description, argument fields and the handler
// that answers a validated call. The registry keeps registration order, which
// is the order tools/list shows.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "internal/devmcp/args.h"

namespace lq::devmcp {

struct ContentItem {
  enum class Kind { Text, Image } kind = Kind::Text;
  std::string text;                // Text items
  std::vector<std::uint8_t> data;  // PNG bytes of image items
};

struct ToolResult {
  std::vector<ContentItem> content;
  bool isError = false;

  static ToolResult Text(std::string text) { return {{ContentItem{ContentItem::Kind::Text, std::move(text), {}}}, false}; }
  static ToolResult Error(std::string message) {
    return {{ContentItem{ContentItem::Kind::Text, std::move(message), {}}}, true};
  }
};

struct Tool {
  std::string name;
  std::string description;
  std::vector<FieldSpec> fields;
  std::function<ToolResult(std::stop_token, std::span<const ArgValue>)> call;
};

class ToolRegistry {
 public:
  void Add(Tool tool) { tools_.push_back(std::move(tool)); }
  std::span<const Tool> Tools() const { return tools_; }
  const Tool* Find(std::string_view name) const {
    for (const auto& t : tools_) {
      if (t.name == name) return &t;
    }
    return nullptr;
  }

 private:
  std::vector<Tool> tools_;
};

// Registers a tool that answers with the handler's text as its one text item,
// or with the handler's error as an error result.
template <class R, std::size_t N, class Handler>
void stringTool(ToolRegistry& registry, std::string_view name, std::string_view description,
                const std::array<Field<R>, N>& fields, Handler handler) {
  registry.Add(Tool{std::string(name), std::string(description), SpecsOf<R>(fields),
                    [&fields, handler](std::stop_token ctx, std::span<const ArgValue> values) {
                      R record = RecordFrom<R>(fields, values);
                      base::Result<std::string> text = handler(ctx, record);
                      if (!text) return ToolResult::Error(text.error().Text());
                      return ToolResult::Text(std::move(*text));
                    }});
}

}  // namespace lq::devmcp
