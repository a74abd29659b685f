#include "internal/scenes/gameplay/state_digest.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <openssl/sha.h>

#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {

std::int64_t quantizeDigestValue(double v) {
  const double scaled = std::round(v * 100);  // halves go away from zero
  if (!(scaled == scaled)) return 0;
  if (scaled >= 9.2e18) return INT64_MAX;
  if (scaled <= -9.2e18) return INT64_MIN;
  return static_cast<std::int64_t>(scaled);  // -0.0 converts to 0
}

void writeDigestRows(std::string& out, std::vector<const Tower*>& sortScratch, const digestHeader& h,
                     std::span<Tower* const> towers, std::span<Enemy* const> enemies) {
  out.clear();
  auto it = std::back_inserter(out);
  fmt::format_to(it, "t{} c{} l{} s{} w{} st{} e{} p{} tw{};\n", h.tick, h.currency, h.lives, h.score, h.wave,
                 h.state, enemies.size(), h.projectiles, towers.size());
  sortScratch.assign(towers.begin(), towers.end());
  std::sort(sortScratch.begin(), sortScratch.end(), [](const Tower* a, const Tower* b) { return a->ID < b->ID; });
  for (const Tower* t : sortScratch) {
    fmt::format_to(it, "T{}:{}:{}:{}:{}:{}:{}:{};\n", t->ID, t->Def != nullptr ? std::string_view(t->Def->ID) : "",
                   quantizeDigestValue(t->Pos.X), quantizeDigestValue(t->Pos.Y), t->Level, t->XPLevel,
                   quantizeDigestValue(t->TotalDamage), t->TotalKills);
  }
  double health = 0, maxHealth = 0;
  for (const Enemy* e : enemies) {
    fmt::format_to(it, "e{}:{}:{}:{}:{};\n", e->Def != nullptr ? std::string_view(e->Def->ID) : "",
                   quantizeDigestValue(e->Pos.X), quantizeDigestValue(e->Pos.Y), quantizeDigestValue(e->Health),
                   e->PathID);
    health += e->Health;
    maxHealth += e->MaxHealth;
  }
  fmt::format_to(it, "E{}:{};\n", quantizeDigestValue(health), quantizeDigestValue(maxHealth));
}

std::string sha256Hex(std::string_view bytes) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
  std::string hex;
  hex.reserve(2 * SHA256_DIGEST_LENGTH);
  for (unsigned char b : digest) fmt::format_to(std::back_inserter(hex), "{:02x}", b);
  return hex;
}

}  // namespace lq::gameplay
