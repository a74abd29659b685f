// Sources of the image shaders behind plain image and triangle draws: one per
// filter, address mode and colour-matrix use, all in pixel units.
#pragma once

#include <string>

namespace engine::builtinshader {

enum class Filter : int { Nearest = 0, Linear = 1, Pixelated = 2 };
enum class Address : int { Unsafe = 0, ClampToZero = 1, Repeat = 2 };

// The colour-matrix variants declare `uniform mat4 ColorMBody;` then
// `uniform vec4 ColorMTranslation;`, applied to the un-premultiplied colour.
std::string ShaderSource(Filter filter, Address address, bool use_color_m);

}  // namespace engine::builtinshader
