#include "internal/game/shape_rendering.h"

#include "base/log.h"
#include "internal/render/shapes/explosion_cache.h"
#include "internal/render/shapes/shader_table.h"
#include "internal/render/shapes/shapes.h"
#include "internal/render/shapes/texture_cache.h"

namespace lq::game {

void PrepareShapeRendering(std::int64_t shapeQuality) {
  shapes::InitRuntimePrimitives();
  shapes::InitShapeCacheWithQuality(shapeQuality);
  shapes::InitHealthBarCache();
  shapes::InitUpgradeRingCache();
  if (base::Status s = shapes::InitExplosionCache(shapeQuality); !s) {
    LQ_LOG("Warning: could not init explosion cache: {}", s.error().Text());
  }
  shapes::InitAllGameShaders();
  shapes::WarmUpShaders();
}

}  // namespace lq::game
