// Turns a shader source into a program the drivers can build.
//
// A source is GLSL 3.30 without a #version line: `uniform` declarations and a
// function `vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom)`
// (trailing parameters may be left out). The engine adds its preamble (the
// preserved uniforms, the source textures and the image helpers below), the
// fragment entry point and its own vertex shader. A line "//esl:unit pixels"
// makes source positions pixels on the texture; otherwise they are texels.
//
// Helpers, for N from 0 to 3:
//   imageSrcNUnsafeAt(pos)  the texel of source N at pos, no bounds check
//   imageSrcNAt(pos)        the same, transparent outside the source region
//   imageSrcNOrigin(), imageSrcNSize()   the source region
//   imageDstOrigin(), imageDstSize()     the destination region
#pragma once

#include <memory>
#include <string_view>

#include "base/error.h"
#include "engine/internal/shaderir/program.h"

namespace engine::graphics {

base::Result<std::shared_ptr<const shaderir::Program>> CompileShader(std::string_view source);

}  // namespace engine::graphics
