// Synthetic keyboard, mouse, wheel, text and gamepad input for automation.
// Names are checked on the request thread; the input itself is queued on the
// game thread, into the engine's virtual input, and takes effect next tick.
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "base/quote.h"
#include "base/strings.h"
#include "engine/internal/gamepad/virtual_gamepad.h"
#include "engine/internal/ui/virtual_input.h"
#include "internal/game/mcp_bridge.h"

namespace lq::game {
namespace {

using engine::ui::Key;
using engine::ui::MouseButton;

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

struct NamedKey {
  std::string_view name;
  Key key;
};

constexpr std::array<NamedKey, 28> kKeyNames{{
    {"enter", engine::ui::KeyEnter},       {"escape", engine::ui::KeyEscape},      {"esc", engine::ui::KeyEscape},
    {"space", engine::ui::KeySpace},       {"tab", engine::ui::KeyTab},            {"backspace", engine::ui::KeyBackspace},
    {"delete", engine::ui::KeyDelete},     {"up", engine::ui::KeyArrowUp},         {"down", engine::ui::KeyArrowDown},
    {"left", engine::ui::KeyArrowLeft},    {"right", engine::ui::KeyArrowRight},   {"shift", engine::ui::KeyShiftLeft},
    {"control", engine::ui::KeyControlLeft}, {"ctrl", engine::ui::KeyControlLeft}, {"alt", engine::ui::KeyAltLeft},
    {"meta", engine::ui::KeyMetaLeft},     {"cmd", engine::ui::KeyMetaLeft},       {"backquote", engine::ui::KeyBackquote},
    {"grave", engine::ui::KeyBackquote},   {"minus", engine::ui::KeyMinus},        {"equal", engine::ui::KeyEqual},
    {"comma", engine::ui::KeyComma},       {"period", engine::ui::KeyPeriod},      {"slash", engine::ui::KeySlash},
    {"pageup", engine::ui::KeyPageUp},     {"pagedown", engine::ui::KeyPageDown},  {"home", engine::ui::KeyHome},
    {"end", engine::ui::KeyEnd},
}};

base::Result<Key> ResolveKey(std::string_view given) {
  std::string name = Lower(base::TrimSpace(given));
  for (const auto& k : kKeyNames) {
    if (k.name == name) return k.key;
  }
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') return static_cast<Key>(engine::ui::KeyA + (name[0] - 'a'));
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
    return static_cast<Key>(engine::ui::KeyDigit0 + (name[0] - '0'));
  }
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int n = 0;
    auto [end, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
    if (ec == std::errc() && end != name.data() + 1 && n >= 1 && n <= 12) {
      return static_cast<Key>(engine::ui::KeyF1 + (n - 1));
    }
  }
  return base::Failf(
      "unknown key {} (letters, digits, f1-f12, enter, escape, space, tab, arrows, shift/ctrl/alt/meta, backquote, "
      "...)",
      base::Quote(given));
}

base::Result<MouseButton> ResolveButton(std::string_view given) {
  std::string name = Lower(given);
  if (name.empty() || name == "left") return engine::ui::MouseButton0;
  if (name == "middle") return engine::ui::MouseButton1;
  if (name == "right") return engine::ui::MouseButton2;
  return base::Failf("button must be left, right, or middle; got {}", base::Quote(given));
}

struct Control {
  bool axis = false;
  int64_t index = 0;
  std::string name;
};

base::Result<Control> ResolveControl(std::string_view given) {
  static constexpr std::array<std::pair<std::string_view, int64_t>, 18> kButtons{{
      {"a", 0}, {"b", 1}, {"x", 2}, {"y", 3}, {"lb", 4}, {"rb", 5}, {"lt", 6}, {"rt", 7}, {"select", 8},
      {"back", 8}, {"start", 9}, {"l3", 10}, {"r3", 11}, {"dpad_up", 12}, {"dpad_down", 13}, {"dpad_left", 14},
      {"dpad_right", 15}, {"guide", 16},
  }};
  static constexpr std::array<std::pair<std::string_view, int64_t>, 4> kAxes{{
      {"left_x", 0}, {"left_y", 1}, {"right_x", 2}, {"right_y", 3},
  }};
  std::string name = Lower(base::TrimSpace(given));
  for (const auto& [n, i] : kButtons) {
    if (n == name) return Control{false, i, name};
  }
  for (const auto& [n, i] : kAxes) {
    if (n == name) return Control{true, i, name};
  }
  return base::Failf(
      "unknown control {} — buttons: a b x y lb rb lt rt select start guide l3 r3 dpad_up/down/left/right; axes: "
      "left_x left_y right_x right_y",
      base::Quote(given));
}

}  // namespace

base::Result<std::pair<double, double>> MCPBridge::screenPoint(double x, double y) {
  if (!(x >= 0 && x <= 1 && y >= 0 && y <= 1)) {
    return base::Failf(
        "coordinates must be normalized 0-1 fractions of the screen (measure from a screenshot: px/width, "
        "py/height); got ({:.3f}, {:.3f})",
        x, y);
  }
  auto [w, h] = host_.LogicalScreenSize();
  return std::pair{x * w, y * h};
}

base::Result<std::string> MCPBridge::Click(std::stop_token ctx, double x, double y, std::string_view button) {
  auto b = ResolveButton(button);
  if (!b) return std::unexpected(b.error());
  return runText(ctx, [this, x, y, b = *b]() -> base::Result<std::string> {
    auto p = screenPoint(x, y);
    if (!p) return std::unexpected(p.error());
    engine::ui::VirtualInput().EnqueueVirtualClick(p->first, p->second, b);
    return fmt::format(
        "clicked ({:.0f}, {:.0f}) [{:.3f}, {:.3f} of screen] — consumed on the next tick; screenshot or get_state to "
        "observe the result",
        p->first, p->second, x, y);
  });
}

base::Result<std::string> MCPBridge::MoveCursor(std::stop_token ctx, double x, double y, int64_t ticks) {
  ticks = ticks < 1 ? 30 : std::min<int64_t>(ticks, 600);
  return runText(ctx, [this, x, y, ticks]() -> base::Result<std::string> {
    auto p = screenPoint(x, y);
    if (!p) return std::unexpected(p.error());
    engine::ui::VirtualInput().SetVirtualCursor(p->first, p->second, ticks);
    return fmt::format("cursor pinned at ({:.0f}, {:.0f}) for {} ticks ({:.1f}s) — screenshot during the hold to see "
                       "hover states",
                       p->first, p->second, ticks, static_cast<double>(ticks) / 60.0);
  });
}

base::Result<std::string> MCPBridge::PressKey(std::stop_token ctx, std::string_view key) {
  auto k = ResolveKey(key);
  if (!k) return std::unexpected(k.error());
  return runText(ctx, [k = *k, quoted = base::Quote(key)]() -> base::Result<std::string> {
    engine::ui::VirtualInput().EnqueueVirtualKeyPress(k);
    return fmt::format("pressed {} — consumed on the next tick", quoted);
  });
}

base::Result<std::string> MCPBridge::Scroll(std::stop_token ctx, double x, double y, double dx, double dy) {
  return runText(ctx, [this, x, y, dx, dy]() -> base::Result<std::string> {
    auto p = screenPoint(x, y);
    if (!p) return std::unexpected(p.error());
    engine::ui::VirtualInput().SetVirtualCursor(p->first, p->second, 3);
    engine::ui::VirtualInput().EnqueueVirtualWheel(dx, dy);
    return fmt::format("scrolled ({:.1f}, {:.1f}) at [{:.3f}, {:.3f}] — positive dy scrolls up/away", dx, dy, x, y);
  });
}

base::Result<std::string> MCPBridge::MouseDown(std::stop_token ctx, double x, double y, std::string_view button) {
  auto b = ResolveButton(button);
  if (!b) return std::unexpected(b.error());
  return runText(ctx, [this, x, y, b = *b, name = std::string(button)]() -> base::Result<std::string> {
    auto p = screenPoint(x, y);
    if (!p) return std::unexpected(p.error());
    engine::ui::VirtualInput().VirtualMouseDown(p->first, p->second, b);
    return fmt::format("mouse {} down at [{:.3f}, {:.3f}] — held until mouse_up; use move_cursor to drag", name, x, y);
  });
}

base::Result<std::string> MCPBridge::MouseUp(std::stop_token ctx, std::string_view button) {
  auto b = ResolveButton(button);
  if (!b) return std::unexpected(b.error());
  return runText(ctx, [b = *b, name = std::string(button)]() -> base::Result<std::string> {
    engine::ui::VirtualInput().VirtualMouseUp(b);
    return fmt::format("mouse {} released", name);
  });
}

base::Result<std::string> MCPBridge::KeyDown(std::stop_token ctx, std::string_view key) {
  auto k = ResolveKey(key);
  if (!k) return std::unexpected(k.error());
  return runText(ctx, [k = *k, quoted = base::Quote(key)]() -> base::Result<std::string> {
    engine::ui::VirtualInput().VirtualKeyDown(k);
    return fmt::format("key {} down — held until key_up", quoted);
  });
}

base::Result<std::string> MCPBridge::KeyUp(std::stop_token ctx, std::string_view key) {
  auto k = ResolveKey(key);
  if (!k) return std::unexpected(k.error());
  return runText(ctx, [k = *k, quoted = base::Quote(key)]() -> base::Result<std::string> {
    engine::ui::VirtualInput().VirtualKeyUp(k);
    return fmt::format("key {} released", quoted);
  });
}

base::Result<std::string> MCPBridge::TypeText(std::stop_token ctx, std::string_view text) {
  if (text.empty()) return base::Fail("text must be non-empty");
  if (text.size() > 256) return base::Failf("text too long ({} bytes, max 256)", text.size());
  return runText(ctx, [owned = std::string(text)]() -> base::Result<std::string> {
    engine::ui::VirtualInput().EnqueueVirtualRunes(owned);
    return fmt::format("typed {} into the rune stream — focused text fields consume it next tick", base::Quote(owned));
  });
}

base::Result<std::string> MCPBridge::GamepadInput(std::stop_token ctx, std::string_view control, double value) {
  auto c = ResolveControl(control);
  if (!c) return std::unexpected(c.error());
  return runText(ctx, [c = *c, value]() -> base::Result<std::string> {
    auto id = engine::gamepad::EnsureVirtualGamepad();
    if (c.axis) {
      engine::gamepad::SetVirtualGamepadAxis(c.index, value);
      return fmt::format("virtual gamepad {}: axis {} = {:.2f}", static_cast<int64_t>(id), c.name, value);
    }
    engine::gamepad::SetVirtualGamepadButton(c.index, value);
    return fmt::format("virtual gamepad {}: {} = {:.2f} (values above ~0.12 read as pressed; set 0 to release)",
                       static_cast<int64_t>(id), c.name, value);
  });
}

}  // namespace lq::game
