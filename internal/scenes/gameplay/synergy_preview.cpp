// The faint lines that show, while a tower is being placed where it could
// stand, the pair and trio synergies it would form there.
#include <algorithm>

#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::drawPlacementSynergyPreview(engine::Image* target, geom::Vec2 cursor) {
  const data::TowerDef* def = data::GetTower(sel.tower);
  if (def == nullptr) return;
  const std::uint8_t status = placementPreviewInfo(cursor, *def).Status;
  if (status == kPreviewPlaceable || status == kPreviewUnaffordable)
    drawSynergyPreview(target, *def, cursor.X, cursor.Y);
}

// Lines from the pointer to the partners a tower of this type would join:
// pairs link the pointer to each partner in reach, trios draw their whole
// triangle; larger synergies show nothing.
void Scene::drawSynergyPreview(engine::Image* target, const data::TowerDef& placing, double x, double y) {
  const std::int64_t placed = synergyBucketOf(&placing);
  if (placed < 0) return;
  const auto defs = data::Synergies();
  auto ofBucket = [](const Tower* t, std::int64_t bucket) {
    return t->CorruptionEffect == 0 && synergyBucketOf(t->Def) == bucket;
  };
  for (std::size_t i = 0; i < defs.size(); ++i) {
    const synergySlots& slots = synergySlotsAt(i);
    if (slots.count > 3) continue;
    const auto own = std::find(slots.bucket.begin(), slots.bucket.begin() + slots.count, placed);
    if (own == slots.bucket.begin() + slots.count) continue;
    std::array<std::int64_t, 2> others{};
    std::size_t k = 0;
    for (auto s = slots.bucket.begin(); s != slots.bucket.begin() + slots.count; ++s) {
      if (s != own) others[k++] = *s;
    }
    const double r = defs[i].Radius * authoritativeSynergyRadiusMult();
    const double r2 = r * r;
    const shapes::Color c{defs[i].Color.R, defs[i].Color.G, defs[i].Color.B, 40};
    auto reach = [&](const Tower* t, double ax, double ay) {
      return synergyDistanceSquared(ax, ay, t->Pos.X, t->Pos.Y) <= r2;
    };
    for (const Tower* t1 : combat.towers) {
      if (!ofBucket(t1, others[0]) || !reach(t1, x, y)) continue;
      if (slots.count == 2) {
        shapes::DrawLine(target, x, y, t1->Pos.X, t1->Pos.Y, 1, c);
        continue;
      }
      for (const Tower* t2 : combat.towers) {
        if (t2 == t1 || !ofBucket(t2, others[1]) || !reach(t2, x, y) || !reach(t2, t1->Pos.X, t1->Pos.Y)) continue;
        shapes::DrawLine(target, x, y, t1->Pos.X, t1->Pos.Y, 1, c);
        shapes::DrawLine(target, x, y, t2->Pos.X, t2->Pos.Y, 1, c);
        shapes::DrawLine(target, t1->Pos.X, t1->Pos.Y, t2->Pos.X, t2->Pos.Y, 1, c);
      }
    }
  }
}

}  // namespace lq::gameplay
