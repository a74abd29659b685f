// The GLSL that the driver compiles: the program's sources with its
// variables under the names the driver sets them by. Uniform i of the
// program becomes "U<i>", the n-th sampler declared "T<n>"; the vertex
// attributes are already "A0" to "A3". Renaming whole identifiers keeps the
// meaning of the source; names that already use the driver's forms are kept.
#pragma once

#include <string>

#include "base/error.h"
#include "engine/internal/shaderir/program.h"

namespace engine::opengl {

struct glslSources {
  std::string vertex;
  std::string fragment;
};

base::Result<glslSources> driverSources(const shaderir::Program& program);

}  // namespace engine::opengl
