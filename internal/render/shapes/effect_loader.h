// Loading the effect shaders: the embedded GLSL files of one effect, after
// the shared helpers, compiled once and checked against the uniform record
// its draws fill.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "engine/shader.h"

namespace lq::shapes {

// Compiles common.glsl followed by the files, in order, and waits for the
// driver to build the program, so that a broken source is an error here
// rather than at the first draw. The driver builds programs on the render
// thread: call during a frame (the game calls the initialisation table from
// its first update). A compile error comes back; a program whose uniforms
// take another number of words than the record stops the program with
// "<tag>: uniform struct size mismatch with shader".
base::Result<std::unique_ptr<engine::Shader>> LoadEffect(std::initializer_list<std::string_view> files,
                                                         std::string_view tag, int64_t words);

// The steps of LoadEffect, for effects of two programs (both are checked
// before either is built) and for the portal's own check: the engine's
// program, not yet built by the driver; the word check; the build.
base::Result<std::unique_ptr<engine::Shader>> ParseEffect(std::initializer_list<std::string_view> files);
void CheckEffectWords(engine::Shader& shader, std::string_view tag, int64_t words);
base::Status AwaitEffectBuilt(engine::Shader& shader);

// Test hooks: a file's source replaced (an empty text removes the override).
void SetEffectSourceForTest(std::string_view file, std::string source);

}  // namespace lq::shapes
