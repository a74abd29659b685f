#include "internal/productcatalog/catalog.h"

namespace lq::productcatalog {

const std::array<Mode, 10>& Modes() {
  static constexpr std::array<Mode, 10> kModes = {{
      {"campaign", "CAMPAIGN",
       "75 levels of tower defense across five acts. Unlock towers, defeat bosses, and save the grid."},
      {"daily", "DAILY TRIAL",
       "A new seeded challenge every day with a shared map and a changing set of modifiers."},
      {"endless", "ENDLESS",
       "Climb five escalating gates, bank first-clear rewards, and resume saved runs as the waves intensify."},
      {"custom", "CUSTOM", "Create, share, and play handcrafted or procedural levels with the built-in editor."},
      {"gauntlet", "GAUNTLET",
       "Multi-stage endurance challenges that apply fixed restrictions and modifier stacks to every fresh battle."},
      {"rogue", "ROGUE",
       "Four-act roguelike runs with deck drafting, branching maps, relics, contracts, and meta-progression."},
      {"multiplayer", "MULTIPLAYER",
       "Two-player LAN play spanning the VURO RUZOVIDA co-op campaign and competitive Mirror Quill versus."},
      {"escalation", "ESCALATION",
       "Choose one of three stackable modifiers each wave, survive wave 20, then keep pushing for score."},
      {"maze", "MAZE",
       "Place towers on an open grid and force ground enemies to recalculate their path around your defense."},
      {"synesthesia", "SYNESTHESIA",
       "Import a song and generate a level from its tempo, key, sections, and energy."},
  }};
  return kModes;
}

const Mode* FindMode(std::string_view id) {
  for (const Mode& m : Modes()) {
    if (m.ID == id) return &m;
  }
  return nullptr;
}

}  // namespace lq::productcatalog
