#include "internal/scenes/gameplay/poison_cloud.h"

namespace lq::gameplay {

FreeList<PoisonCloud>& cloudPool() {
  static auto* pool = new FreeList<PoisonCloud>(kCloudPoolKeep, kCloudPoolKeep);
  return *pool;
}

void giveCloud(PoisonCloud* c) {
  if (c == nullptr) return;
  *c = PoisonCloud{};
  cloudPool().Give(c);
}

}  // namespace lq::gameplay
