#include "internal/scenes/gameplay/render_capacity.h"

#include <algorithm>

#include "engine/internal/graphicscommand/command_queue.h"
#include "internal/render/shapes/capacity.h"
#include "internal/render/shapes/shader_table.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::int64_t ceilDiv(std::int64_t n, std::int64_t d) { return (n + d - 1) / d; }

}  // namespace

RenderBudget renderCapacityForEncounter(const EncounterCapacityPlan& plan) {
  const std::int64_t t = std::max<std::int64_t>(plan.Towers, 0);
  const std::int64_t e = std::max<std::int64_t>(plan.Enemies, 0);
  const std::int64_t p = std::max<std::int64_t>(plan.Projectiles, 0);
  RenderBudget b;
  b.Vertices = std::max<std::int64_t>(98'304, 32 * t + 32 * e + 24 * p + 32'768);
  b.Indices = b.Vertices * 3 / 2;
  b.DrawRegions = p + e + 4 * t + 1'024;
  // Every batched draw of a shot, an enemy or a tower's four layers carries
  // its uniforms; the status shaders add one block per 48 and per 32 enemies.
  b.UniformWords = 174 * (p + e + 4 * t) + 768 * (ceilDiv(e, 48) + ceilDiv(e, 32)) + 276'480;
  b.DrawScratch = std::max<std::int64_t>(16 * e, 32'768);
  return b;
}

void Scene::prepareRenderCapacity(const EncounterCapacityPlan& plan) {
  shapes::PrepareEncounterBatchCapacity(plan.Enemies, plan.Projectiles, plan.Towers);
  const RenderBudget b = renderCapacityForEncounter(plan);
  engine::graphicscommand::ReserveBuffers(b.Vertices, b.Indices, b.DrawRegions, b.UniformWords);
  if (drawScratchPreparer != nullptr) {
    drawScratchPreparer->PrepareGameplayDrawScratch(b.DrawScratch, shapes::LargestShaderUniformWords());
  }
}

void Scene::resetBossDrawScratch() { bossDraw = {}; }

}  // namespace lq::gameplay
