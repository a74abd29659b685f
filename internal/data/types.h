// Small vocabulary shared by every catalogue table: the identifiers that
// tables, saves and wire payloads key on, colours and drawing shapes.
#pragma once

#include <cstdint>
#include <string>

namespace lq::data {

// Names one of the 16 standard or 5 hero towers ("pulse", "hero_overture").
using TowerID = std::string;

// Names one enemy kind or boss ("basic", "boss_helix7", "rogue_50").
using EnemyID = std::string;

// An 8-bit-per-channel colour.
struct RGBA {
  std::uint8_t R = 0;
  std::uint8_t G = 0;
  std::uint8_t B = 0;
  std::uint8_t A = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("R", self.R);
    f("G", self.G);
    f("B", self.B);
    f("A", self.A);
  }

  friend bool operator==(const RGBA&, const RGBA&) = default;
};

// Number of the vector shape that draws a tower or enemy; the geometry behind
// each number belongs to the shape renderer.
using ShapeType = std::int64_t;

}  // namespace lq::data
