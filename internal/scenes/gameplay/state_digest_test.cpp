#include "internal/scenes/gameplay/state_digest.h"

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/data/towers.h"
#include "internal/data/enemies.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

TEST(StateDigest, QuantisesToHundredthsRoundingHalvesAwayFromZero) {
  const std::pair<double, std::int64_t> cases[] = {
      {12.345, 1235},   {-0.125, -13}, {0.125, 13}, {1.005, 100},  // 100.49999999999999 in binary
      {0.004, 0},       {-0.004, 0},   {12.5, 1250}, {-12.5, -1250}, {1e300, INT64_MAX},
  };
  for (const auto& [v, q] : cases) EXPECT_EQ(quantizeDigestValue(v), q) << v;
}

TEST(StateDigest, AnEmptyEncounterIsItsHeaderAndZeroTotals) {
  std::string rows;
  std::vector<const Tower*> scratch;
  writeDigestRows(rows, scratch, {.tick = 3, .currency = 175, .lives = 20, .wave = 1}, {}, {});
  EXPECT_EQ(rows, "t3 c175 l20 s0 w1 st0 e0 p0 tw0;\nE0:0;\n");
  EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(StateDigest, TowersAreRowedByIdWhateverTheirListOrder) {
  data::Init();
  Tower a, b;
  a.ID = 2;
  a.Def = data::GetTower("pulse");
  a.Pos = {1.005, 0.125};
  b.ID = 1;
  b.Def = data::GetTower("beam");
  b.Pos = {-0.125, 10};
  b.TotalDamage = 1234.5;
  b.TotalKills = 3;
  Enemy dead;
  dead.Def = data::GetEnemy("basic");
  dead.Pos = {5, 6};
  dead.MaxHealth = 40;
  dead.PathID = 1;
  std::vector<Tower*> order1 = {&a, &b}, order2 = {&b, &a};
  std::vector<Enemy*> enemies = {&dead};
  std::string rows1, rows2;
  std::vector<const Tower*> scratch;
  writeDigestRows(rows1, scratch, {}, order1, enemies);
  writeDigestRows(rows2, scratch, {}, order2, enemies);
  EXPECT_EQ(rows1, rows2);
  EXPECT_EQ(rows1,
            "t0 c0 l0 s0 w0 st0 e1 p0 tw2;\n"
            "T1:beam:-13:1000:0:1:123450:3;\n"
            "T2:pulse:100:13:0:1:0:0;\n"
            "ebasic:500:600:0:1;\n"
            "E0:4000;\n");
  EXPECT_EQ(order1[0], &a) << "the encounter's own list keeps its order";
}

}  // namespace
}  // namespace lq::gameplay
