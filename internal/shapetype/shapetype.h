// The shape kinds that towers, enemies, projectiles and icons are drawn as.
// Kinds 0 to 27 are cached as textures by the shape renderer; 28 to 33 are
// the music icons, always drawn directly.
#pragma once

#include <cstdint>

namespace lq::shapetype {

using ShapeType = std::int64_t;

inline constexpr ShapeType Triangle = 0;
inline constexpr ShapeType Square = 1;
inline constexpr ShapeType Pentagon = 2;
inline constexpr ShapeType Hexagon = 3;
inline constexpr ShapeType Heptagon = 4;
inline constexpr ShapeType Star = 5;
inline constexpr ShapeType Circle = 6;
inline constexpr ShapeType Diamond = 7;
inline constexpr ShapeType Rectangle = 8;
inline constexpr ShapeType Airfoil = 9;
inline constexpr ShapeType Octagon = 10;
inline constexpr ShapeType Cross = 11;
inline constexpr ShapeType TeslaCoil = 12;
inline constexpr ShapeType Lens = 13;
inline constexpr ShapeType WaveEmitter = 14;
inline constexpr ShapeType Fang = 15;
inline constexpr ShapeType Hangar = 16;
inline constexpr ShapeType Crescent = 17;
inline constexpr ShapeType Bomber = 18;
inline constexpr ShapeType Blimp = 19;
inline constexpr ShapeType Hive = 20;
inline constexpr ShapeType Chevron = 21;
inline constexpr ShapeType Sentinel = 22;
inline constexpr ShapeType Baton = 23;
inline constexpr ShapeType Snowflake = 24;
inline constexpr ShapeType Crosshair = 25;
inline constexpr ShapeType Amplifier = 26;
inline constexpr ShapeType Maelstrom = 27;
inline constexpr ShapeType NoteIcon = 28;
inline constexpr ShapeType BeamNoteIcon = 29;
inline constexpr ShapeType TrebleIcon = 30;
inline constexpr ShapeType SpeakerIcon = 31;
inline constexpr ShapeType MetronomeIcon = 32;
inline constexpr ShapeType WaveIcon = 33;

// Kinds with a cached texture.
inline constexpr ShapeType CachedKinds = 28;
// Kinds any primitive draws.
inline constexpr ShapeType Kinds = 34;

}  // namespace lq::shapetype
