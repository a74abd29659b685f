// Colours at the drawing surface: alpha-premultiplied, 16 bits a component
// for colours handed in, 8 bits for pixels read back.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
  uint16_t R = 0, G = 0, B = 0, A = 0;

  friend bool operator==(const Color&, const Color&) = default;
};

struct RGBA {
  uint8_t R = 0, G = 0, B = 0, A = 0;

  friend bool operator==(const RGBA&, const RGBA&) = default;
};

// An 8-bit premultiplied colour widened to 16 bits (255 becomes 65535).
constexpr Color ColorFromRGBA(RGBA c) {
  return {static_cast<uint16_t>(c.R * 257), static_cast<uint16_t>(c.G * 257), static_cast<uint16_t>(c.B * 257),
          static_cast<uint16_t>(c.A * 257)};
}

}  // namespace engine
