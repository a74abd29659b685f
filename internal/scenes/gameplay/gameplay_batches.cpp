// The shared batches of the battlefield's layers: made with the scene's
// first frame, kept for its life and reused by every encounter. A layer
// empties the batches it uses, fills them and draws each with one call; a
// full batch refuses further additions instead of growing.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr std::int64_t kSpriteBatchCapacity = 3'000;
constexpr std::int64_t kBeamLines = 200;
constexpr std::int64_t kSynergyLines = 500;
constexpr std::int64_t kRouteLightLines = 2'048;
constexpr std::int64_t kOutlineLines = 7'000;
constexpr std::int64_t kHealthBarLines = 25'000;
constexpr std::int64_t kCircles = 20'000;

template <typename T, typename... Args>
void ensure(std::unique_ptr<T>& batch, Args... args) {
  if (batch == nullptr) batch = std::make_unique<T>(args...);
}

}  // namespace

void Scene::ensureGameplayBatches() {
  ensure(spriteBatch, kSpriteBatchCapacity);
  ensure(beamBatch, kBeamLines);
  ensure(synLineBatch, kSynergyLines);
  ensure(routeLightBatch, kRouteLightLines);
  ensure(outlineBatch, kOutlineLines);
  ensure(healthBarBatch, kHealthBarLines);
  ensure(circleBatch, kCircles);
}

}  // namespace lq::gameplay
