#include <algorithm>
#include <array>
#include <utility>

#include "internal/data/tower_showcase.h"

namespace lq::data {
namespace {

const std::array<std::pair<std::string_view, TowerShowcaseCopy>, 15> kCopy = {{
    {"pulse",
     {"Pulse Emitter. Steady damage along the lane. I like a tool that gets on with it.",
      "Watch Pulse handle basic and fast enemies.", "Use Pulse as your early foundation.", 1, 15}},
    {"splash",
     {"Blast Tower. The shots explode on impact, so a crowded lane works in our favor.",
      "Watch splash punish enemies at the choke.", "Place Blast where enemies bunch up.", 1, 15}},
    {"beam",
     {"Beam Cannon. Sustained damage for durable targets. Give it time to finish.",
      "Watch Beam stay locked on the Heavy.", "Use Beam against tanks and armored threats.", 16, 15}},
    {"rapid",
     {"Rapid Fire. Small hits, very little breathing room between them.", "Watch Rapid peel fast escorts away.",
      "Use Rapid to keep clearing enemies from a busy lane.", 1, 15}},
    {"slowing",
     {"Cryo Star slows enemies. Every tower gets a little longer to help.",
      "Watch runners spend longer in the kill zone.",
      "Place Cryo early in the lane. Give the other towers time to work.", 1, 7}},
    {"poison",
     {"Venom Spire. The poison keeps working after the shot lands. You can look elsewhere for a moment.",
      "Watch poison keep damaging durable enemies.", "Use Venom on shields, healers, and tanks.", 1, 15}},
    {"sniper",
     {"Rail Cannon. Hits priority threats from far away. I prefer trouble at that distance.",
      "Watch Rail delete the Commander early.", "Put Rail on long sight lines for priority threats.", 16, 15}},
    {"tesla",
     {"Tesla Coil. Lightning jumps between nearby enemies. How thoughtful of them to stand together.",
      "Watch arcs jump through the group.", "Pair Tesla with slows or pulls.", 8, 15}},
    {"disruptor",
     {"Phase Disruptor strips protection. The other towers can finish what it opens up.",
      "Watch shields collapse so the other towers can deal damage.",
      "Use Disruptors against shields, phasing, and evasive threats.", 1, 15}},
    {"gravity",
     {"Gravity Well pulls scattered enemies together. Very useful when nobody will form a queue.",
      "Watch the pull bundle the lane.", "Pair Gravity with splash, chain, or area damage.", 16, 15}},
    {"drone",
     {"Drone Nexus. The drones follow targets our fixed towers can't keep in range.",
      "Watch drones keep pressure on scattered threats.",
      "Use drones against slippery enemies, flyers, and targets your other towers can't reach.", 7, 15}},
    {"prism",
     {"Prism Splitter changes shots passing through its field. We can get more from the guns we already have.",
      "Watch Pulse shots change through the Prism.", "Place Prism between your guns and the lane.", 1, 7}},
    {"sentinel",
     {"Sentinel Array. Aim its field toward priority targets and let it hold them for us.",
      "Watch Sentinel pin the Corruptor.", "Aim Sentinel at choke points and priority lanes.", 16, 15}},
    {"nexus",
     {"Signal Nexus boosts damage, range, and fire rate in its aura. Leave room for neighbors.",
      "Watch the whole cluster sharpen.",
      "Place Nexus at the center of tower clusters. Overlap helps up to three stacks.", 1, 7}},
    {"tempo",
     {"Tempo Relay makes nearby towers fire faster. The guns can hurry so you don't have to.",
      "Watch Rapid spike inside the relay field.", "Place Tempo beside your strongest guns.", 1, 8}},
}};

}  // namespace

const TowerShowcaseCopy* GetTowerShowcaseCopy(std::string_view towerID) {
  auto it = std::ranges::find(kCopy, towerID, &std::pair<std::string_view, TowerShowcaseCopy>::first);
  return it == kCopy.end() ? nullptr : &it->second;
}

void applyTowerShowcaseCopy(TowerShowcaseDef& showcase) {
  const TowerShowcaseCopy* copy = GetTowerShowcaseCopy(showcase.TowerID);
  if (copy == nullptr) return;
  showcase.IntroText = copy->IntroText;
  showcase.PlayHint = copy->PlayHint;
  showcase.TipText = copy->TipText;
  showcase.IntroEmotion = copy->IntroEmotion;
  showcase.TipEmotion = copy->TipEmotion;
}

}  // namespace lq::data
