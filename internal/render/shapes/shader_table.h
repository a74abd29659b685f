// Start-up of the effect shaders: the initialisation table, run in order,
// each failure logged and left absent, and the warm-up draw of every
// compiled program so the driver builds its pipelines before play.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/shader.h"

namespace lq::shapes {

// Runs every carried initialiser in table order; a failing one logs
// "Warning: could not init <name> shader: <error>" and the run goes on.
// Call during a frame (the driver builds the programs).
void InitAllGameShaders();
// Every compiled effect program that exists.
std::vector<engine::Shader*> collectShaders();
// The largest uniform block (in words) of one draw with any collected
// program: what a target's per-draw uniform scratch needs.
std::int64_t LargestShaderUniformWords();
// Draws each collected program once into a scratch image.
void WarmUpShaders();
// Test hook: the effect of that table name becomes absent.
void ClearEffectForTest(std::string_view tableName);
// The table's names, in order.
std::vector<std::string_view> ShaderTableNames();

}  // namespace lq::shapes
