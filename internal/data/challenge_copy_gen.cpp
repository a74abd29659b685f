// The display texts of every challenge, which replace the definition's own.
#include <algorithm>
#include <array>
#include <utility>

#include "internal/data/challenges.h"

namespace lq::data {
namespace {

const std::array<std::pair<std::string_view, ChallengeCopy>, 25> kCopies = {{
    {"c1a", {"Sell Protocol", "Sell the misplaced hero, then redeploy where the lane breaks.",
              "That hero needs a better position. Sell them, reclaim the cost, and place them where the lane breaks. We can fix this."}},
    {"c2a", {"First Recruit", "Place your hero and a Pulse tower to catch fast enemies.",
              "Fast contacts inbound. Place your hero and a Pulse tower to cover the lane together. Give them time to catch the runners."}},
    {"c3a", {"Area Denial", "Use Splash damage to stop swarms before they crowd the core.",
              "They're coming in a crowd. Place Splash where they bunch up, before they reach the core."}},
    {"c4a", {"Power Investment", "Upgrade Beam to pierce heavy armor. Lose no lives.",
              "Heavy armor incoming. Upgrade Beam to get through it. We need to keep every life this time."}},
    {"c5a", {"Shield Break", "Rapid Fire strips shields. Deploy one before the lane stacks up.",
              "Shields reward volume. Place Rapid Fire and peel them open."}},
    {"c7a", {"Skywatch", "Flying enemies ignore ground towers. Cover the sky with Missile.",
              "Flyers go straight past the ground fire. Place Missile where it can cover the sky. I have the arrivals in view."}},
    {"c9a", {"Kill Zone", "Slow enemies into Rapid Fire and turn the lane into a trap.",
              "Slow them first, then let Rapid Fire work. Make one lane into a trap."}},
    {"c10a", {"Dual Front", "Two paths, one budget. Keep both fronts alive.",
              "Two fronts, one budget. Breathe, split the line, and keep both cores alive."}},
    {"c12a", {"Toxic Counter", "Menders heal the rush. Poison them before it compounds.",
              "Menders are healing the rush. Poison them before they undo the damage we've already done."}},
    {"c14a", {"ZAVO Awakens", "Your towers are locked. Use ZAVO to survive.",
              "Your towers are locked, but I can still reach the field. Use my ability. Let me help."}},
    {"c15a", {"Resonance", "Pair Splash and Slowing to trigger PERMAFROST.",
              "Pair Splash and Slowing to trigger PERMAFROST. Watch what happens when they work together."}},
    {"c21a", {"Chain Reaction", "Tesla punishes packed enemies. Place one where crowds form.",
              "Tesla's lightning jumps between enemies. Place it where the lane gets crowded. They'll do some of the arranging for us."}},
    {"c25a", {"Disruption Field", "Wardens reinforce shields. Disrupt the aura before it settles.",
              "Wardens reinforce the shields around them. Use Disruptor to break that protection before the wave reaches us."}},
    {"c31a", {"Singularity", "Gravity pulls enemies together. Splash finishes the cluster.",
              "Gravity gathers the wave. Splash finishes it. Pull them close, then break the cluster."}},
    {"c34a", {"Drone Patrol", "Drone patrols cover paths your fixed towers miss.",
              "Our fixed towers can't cover all these paths. Send drones to follow the enemies through the gaps."}},
    {"c37a", {"Refraction", "Use Prism and Sentinel together to control Phantoms.",
              "Phantoms blur the line. Prism spreads pressure; Sentinel pins the threat that matters."}},
    {"c41a", {"Force Multiplier", "Place Nexus where it boosts the whole locked defense.",
              "You can't move this defense. Place Nexus where its aura reaches the whole cluster. We need every tower helping."}},
    {"c45a", {"Tempo", "Tempo bends timing. Place it where speed becomes survival.",
              "Tempo makes nearby towers fire faster. Find the guns doing the most work and put it beside them."}},
    {"c54a", {"Full Orchestra", "No budget, no new towers. Only ZAVO remains.",
              "No budget and no new towers. I can still reach the field. Use my abilities; I'll help you hold."}},
    {"c59a", {"Mastery Protocol", "Three towers, five lives, no waste. Prove mastery.",
              "Three towers and five lives. Take a moment to look at the lanes. I'd like to see what you've learned."}},
    {"hero_overture", {"The Conductor", "Build Overture's momentum through kills and keep enemies in range.",
              "Each kill builds Overture's momentum. Keep enemies in range of her orbiting shots and watch her damage and speed grow."}},
    {"hero_adagio", {"The Glacier", "Stack frost with Adagio, freeze the rush, then shatter it.",
              "Adagio buys time in layers. Stack frost, freeze the rush, then let shatter spread."}},
    {"hero_staccato", {"The Sharpshooter", "Let enemies crowd Staccato's field before the shots land.",
              "Staccato gets stronger under pressure. Let enemies crowd her field before the shots land."}},
    {"hero_crescendo", {"The Amplifier", "Keep allies near Crescendo and let each pulse build.",
              "Crescendo grows with every pulse. Keep allies close and let the song build."}},
    {"hero_cacophony", {"The Maelstrom", "Put Cacophony where every random effect finds a crowd.",
              "Put Cacophony where her effects can reach a crowd. I can't tell you which one she'll choose. Neither can they."}},
}};

}  // namespace

const ChallengeCopy* GetChallengeCopy(std::string_view id) {
  auto it = std::ranges::find(kCopies, id, &std::pair<std::string_view, ChallengeCopy>::first);
  return it == kCopies.end() ? nullptr : &it->second;
}

}  // namespace lq::data
