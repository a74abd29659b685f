#include "internal/game/mcp_ui_state.h"

#include "base/json/writer.h"
#include "base/quote.h"
#include "internal/game/layout.h"

namespace lq::game {

MCPUIItem NormalizedUIItem(std::string label, std::string kind, double x, double y, double w, double h, bool focused) {
  const double W = static_cast<double>(RefWidth), H = static_cast<double>(RefHeight);
  return {std::move(label), std::move(kind), x / W, y / H, w / W, h / H, focused};
}

std::string MCPUIStateJSON(const MCPUIState& s) {
  base::json::Writer w(0, base::json::Layout::Compact);
  w.BeginObject();
  w.Key("scene");
  w.String(s.scene);
  if (!s.view.empty()) {
    w.Key("view");
    w.String(s.view);
  }
  if (!s.focus.empty()) {
    w.Key("focus");
    w.String(s.focus);
  }
  if (!s.items.empty()) {
    w.Key("items");
    w.BeginArray();
    for (const auto& item : s.items) {
      w.BeginObject();
      w.Key("label");
      w.String(item.label);
      if (!item.kind.empty()) {
        w.Key("kind");
        w.String(item.kind);
      }
      w.Key("x");
      w.Float(item.x);
      w.Key("y");
      w.Float(item.y);
      w.Key("w");
      w.Float(item.w);
      w.Key("h");
      w.Float(item.h);
      if (item.focused) {
        w.Key("focused");
        w.Bool(true);
      }
      w.EndObject();
    }
    w.EndArray();
  }
  if (!s.hint.empty()) {
    w.Key("hint");
    w.String(s.hint);
  }
  if (s.transitioning) {
    w.Key("transitioning");
    w.Bool(true);
  }
  w.EndObject();
  auto bytes = w.Finish();
  if (!bytes) return "{\"error\":" + base::Quote(bytes.error().Text()) + "}";
  return std::string(*bytes);
}

}  // namespace lq::game
