#include "internal/render/shapes/capacity.h"

#include <algorithm>

#include "internal/render/shapes/instanced_effects.h"
#include "internal/render/shapes/lane_sdf.h"
#include "internal/render/shapes/status_rings.h"

namespace lq::shapes {

void PrepareEncounterBatchCapacity(int64_t enemies, int64_t projectiles, int64_t towers) {
  enemies = std::max<int64_t>(enemies, 0);
  projectiles = std::max<int64_t>(projectiles, 0);
  towers = std::max<int64_t>(towers, 0);
  if (PulseOrbShader* p = PulseOrb()) p->Batch().ReserveQuads(projectiles);
  if (BlastOrbShader* b = BlastOrb()) b->Batch().ReserveQuads(projectiles);
  if (AuraShader* a = Aura()) a->Batch().ReserveQuads(enemies);
  if (FortissimoShader* f = Fortissimo()) f->Batch().ReserveQuads(towers);
  if (StatusRingRenderer* r = StatusRings(); r != nullptr && r->entries.capacity() < static_cast<size_t>(enemies)) {
    r->entries.reserve(static_cast<size_t>(enemies));
  }
}

void trimEncounterRenderMemory() {
  if (AuraShader* a = Aura()) a->Batch().TrimEncounterMemory();
  if (PulseOrbShader* p = PulseOrb()) p->Batch().TrimEncounterMemory();
  if (BlastOrbShader* b = BlastOrb()) b->Batch().TrimEncounterMemory();
  if (FortissimoShader* f = Fortissimo()) f->Batch().TrimEncounterMemory();
  if (StatusRingRenderer* r = StatusRings()) {
    std::vector<StatusRingEntry>& list = r->entries;
    list.assign(list.capacity(), StatusRingEntry{});
    if (list.capacity() > 256) {
      std::vector<StatusRingEntry> fresh;
      fresh.reserve(256);
      list.swap(fresh);
    } else {
      list.clear();
    }
  }
  if (LaneSDFRenderer* l = LaneSDF()) l->TrimEncounterMemory();
}

}  // namespace lq::shapes
