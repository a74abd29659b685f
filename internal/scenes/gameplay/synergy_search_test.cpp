// The rebuild's search against the plain one it replaced: every pair and trio
// by nested walks of the type buckets, every larger group depth first over
// all candidates, slot by slot in placement order. Seeded random builds from
// sparse to crowded, with corrupted towers and slowing towers in the mode a
// slot asks for, must give the same records in the same order.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "internal/scenes/gameplay/synergy_capacity.h"
#include "internal/scenes/gameplay/synergy_test_util.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay::testing {
namespace {

struct Found {
  const data::SynergyDef* def = nullptr;
  std::vector<Tower*> towers;
  friend bool operator==(const Found&, const Found&) = default;
};

class PlainSearch {
 public:
  explicit PlainSearch(const Scene& s) : scene(s) {
    for (Tower* t : s.combat.towers) {
      const std::int64_t b = synergyBucketOf(t->Def);
      if (t->CorruptionEffect == 0 && b >= 0) buckets[static_cast<std::size_t>(b)].push_back(t);
    }
  }

  std::vector<Found> run() {
    const auto defs = data::Synergies();
    for (std::size_t i = 0; i < defs.size(); ++i) {
      const double r = defs[i].Radius * scene.authoritativeSynergyRadiusMult();
      r2 = r * r;
      const synergySlots& slots = synergySlotsAt(i);
      if (slots.count == 2) pairs(defs[i], slots);
      if (slots.count == 3) trios(defs[i], slots);
      if (slots.count >= 4) group(defs[i], slots);
    }
    return found;
  }

 private:
  bool near(const Tower* a, const Tower* b) const {
    return scene.synergyDistanceSquared(a->Pos.X, a->Pos.Y, b->Pos.X, b->Pos.Y) <= r2;
  }
  const std::vector<Tower*>& bucket(std::int64_t b) const {
    static const std::vector<Tower*> none;
    return b < 0 ? none : buckets[static_cast<std::size_t>(b)];
  }
  void pairs(const data::SynergyDef& def, const synergySlots& s) {
    for (Tower* a : bucket(s.bucket[0])) {
      for (Tower* b : bucket(s.bucket[1])) {
        if (a != b && near(a, b)) found.push_back({&def, {a, b}});
      }
    }
  }
  void trios(const data::SynergyDef& def, const synergySlots& s) {
    for (Tower* a : bucket(s.bucket[0])) {
      for (Tower* b : bucket(s.bucket[1])) {
        if (b == a || !near(a, b)) continue;
        for (Tower* c : bucket(s.bucket[2])) {
          if (c != a && c != b && near(a, c) && near(b, c)) found.push_back({&def, {a, b, c}});
        }
      }
    }
  }
  void group(const data::SynergyDef& def, const synergySlots& s) {
    candidates.clear();
    for (Tower* t : scene.combat.towers) {
      if (t->CorruptionEffect != 0) continue;
      const std::int64_t b = synergyBucketOf(t->Def);
      for (std::size_t j = 0; j < s.count; ++j) {
        if (b < 0 || s.bucket[j] != b) continue;
        if (j < def.RequiredModes.size() && !def.RequiredModes[j].empty() &&
            String(t->ActiveMode) != def.RequiredModes[j]) {
          continue;
        }
        candidates.emplace_back(t, j);
      }
    }
    picked.assign(s.count, nullptr);
    if (pick(0, s.count)) found.push_back({&def, picked});
  }
  bool pick(std::size_t slot, std::size_t n) {
    if (slot == n) return true;
    for (const auto& [t, j] : candidates) {
      if (j != slot) continue;
      bool fits = true;
      for (std::size_t k = 0; k < slot && fits; ++k) fits = picked[k] != t && near(picked[k], t);
      if (!fits) continue;
      picked[slot] = t;
      if (pick(slot + 1, n)) return true;
    }
    picked[slot] = nullptr;
    return false;
  }

  const Scene& scene;
  std::array<std::vector<Tower*>, kSynergyBucketCount> buckets;
  std::vector<std::pair<Tower*, std::size_t>> candidates;
  std::vector<Tower*> picked;
  std::vector<Found> found;
  double r2 = 0;
};

std::vector<Found> records(const Scene& s) {
  std::vector<Found> out;
  for (const ActiveSynergy& r : s.activeSynergies) out.push_back({r.Def, {r.Towers.begin(), r.Towers.end()}});
  return out;
}

using SynergySearch = SynergyTest;

// Towers of every standard type and the heroes, dropped at random on fields
// from 300 to 1,600 units wide: the small fields crowd every type within
// every radius (where the large groups form), the large ones leave most
// groups one type short (where a search must give up).
TEST_F(SynergySearch, FindsTheSameRecordsInTheSameOrderAsThePlainSearch) {
  struct Case {
    std::uint64_t seed;
    std::int64_t towers;
    double field;
  };
  const auto freezeRay = ParseTowerMode("freeze_ray").first;
  std::int64_t withGroups = 0, total = 0;
  for (const Case c : {Case{1, 24, 300}, Case{2, 48, 400}, Case{3, 64, 600}, Case{4, 96, 900}, Case{5, 160, 1200},
                       Case{6, 200, 1600}, Case{7, 40, 250}, Case{8, 120, 500}}) {
    SetUp();
    std::mt19937_64 rng(c.seed);
    std::uniform_real_distribution<double> at(0, c.field);
    std::uniform_int_distribution<std::size_t> type(0, data::TowerUnlockOrder.size() - 1);
    std::uniform_int_distribution<int> roll(0, 9);
    std::int64_t currency = 1'000'000'000;
    for (std::int64_t i = 0; i < c.towers; ++i) {
      const data::TowerDef* def = data::GetTower(data::TowerUnlockOrder[type(rng)]);
      Tower* t = scene->combat.placeTowerCore(def, 0, 100 + at(rng), 100 + at(rng) * 0.6, currency);
      ASSERT_NE(t, nullptr);
      if (roll(rng) == 0) t->CorruptionEffect = 1;
      if (def->ID == "slowing" && roll(rng) < 5) t->ActiveMode = freezeRay;
    }
    scene->recalculateSynergies();
    const std::vector<Found> expected = PlainSearch(*scene).run();
    EXPECT_EQ(records(*scene), expected) << "seed " << c.seed;
    for (const Found& f : expected) withGroups += f.towers.size() >= 4 ? 1 : 0;
    total += static_cast<std::int64_t>(expected.size());
  }
  // The builds exercise the large groups and plenty of pairs and trios.
  EXPECT_GE(withGroups, 8);
  EXPECT_GE(total, 500);
}

}  // namespace
}  // namespace lq::gameplay::testing
