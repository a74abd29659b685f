// The package's shared tables: scratch geometry that lets the filled glyphs
// draw without allocating, the quad index list of the instanced effects, the
// upgrade ring styles and the waveform diagnostics switch. Made once when the
// package starts; the scratch lists make the primitives that share them
// game-thread only and non-reentrant.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/image.h"

namespace lq::shapes {

// One primitive's scratch: the vertex and index lists at their full length.
template <size_t V, size_t I>
struct Scratch {
  std::array<engine::Vertex, V> vertices{};
  std::array<uint32_t, I> indices{};
};

struct Tables {
  Scratch<65, 192> polygon;   // a centre and one corner per side, 3 to 64 sides
  Scratch<33, 96> star;       // a centre and up to 16 points and notches
  Scratch<27, 75> lens;       // a centre and the two arcs
  Scratch<18, 48> crescent;   // the outer and inner arcs as a strip
  // 256 quads: 4i, 4i+1, 4i+2, 4i+1, 4i+3, 4i+2 (corners 0 and 3 diagonal).
  std::array<uint32_t, 1536> quadIndices{};
  bool waveformDiagnostics = false;
};

// Made on first use; Start makes it at program start.
Tables& tables();

// Segments and turning speed (radians per second) of an upgrade ring level;
// none for a level without a ring.
struct UpgradeRingStyle {
  float numSegments;
  float rotationSpeed;
};
std::optional<UpgradeRingStyle> UpgradeRingFor(int64_t level);

// The package's start, called once before the application's own start-up:
// makes the tables and registers the encounter memory trim with the engine.
void Start();

}  // namespace lq::shapes
