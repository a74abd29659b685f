// The encounter's state digest for the developer automation: the canonical
// rows of its towers and enemies and their SHA-256, comparable between two
// runs tick by tick.
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/state_digest.h"

namespace lq::gameplay {

const std::string& Scene::mcpDigestRows() {
  const digestHeader header{
      .tick = replayTick,
      .currency = currency,
      .lives = lives,
      .score = score,
      .wave = waveMgr.number,
      .state = static_cast<std::int64_t>(state),
      .projectiles = static_cast<std::int64_t>(combat.projectiles.size()),
  };
  writeDigestRows(digestRowsScratch, digestSortScratch, header, combat.towers, enemies);
  return digestRowsScratch;
}

std::string Scene::MCPStateDigestRows() { return mcpDigestRows(); }

std::string Scene::MCPStateDigest() { return sha256Hex(mcpDigestRows()); }

}  // namespace lq::gameplay
