#include "internal/data/versus_bot.h"

namespace lq::data {

std::string_view VersusBotDifficulty::String() const {
  switch (value) {
    case 1: return "Easy";
    case 2: return "Medium";
    case 3: return "Hard";
    case 4: return "Expert";
    case 5: return "Impossible";
    default: return "Unknown";
  }
}

std::string_view VersusBotDifficulty::Description() const {
  switch (value) {
    case 1: return "Learning opponent. Slow reactions and simple placements.";
    case 2: return "Steady fundamentals with limited advance planning.";
    case 3: return "Fast counters, a protected pair synergy, and purposeful upgrades.";
    case 4: return "Overlapping complex synergies, sharp targeting, and tight economy.";
    case 5: return "Full Omega synergy planning and ruthless execution under the same rules.";
    default: return "";
  }
}

}  // namespace lq::data
