#include "internal/data/enemy_intro.h"

#include <algorithm>

namespace lq::data {
namespace {

// In the order the HUD stacks first-appearance alerts.
const std::array<EnemyIntroDef, 16> kIntros = {{
    {"boss", "OVLD", "OVERLORD DETECTED!", "HEAVY ARMOR - MASSIVE HEALTH POOL", "COUNTER: ARMOR SHRED + FOCUSED BURST",
     "Command unit with heavy armor and a deep health pool. Walks through casual fire.",
     "Strip its armor with pierce or shred, then concentrate burst \u2014 splash and DoT alone won't crack it.", true},
    {"flying", "AIR", "FLYING UNITS DETECTED!", "BYPASS GROUND PATHS", "COUNTER: MISSILES, RAIL, DISRUPTORS, OR DRONES",
     "Bypasses ground paths and heads straight for the core.",
     "Use dedicated anti-air: Missile Launcher, Rail Cannon, Phase Disruptor, or Drone Nexus.", true},
    {"harrier", "HARR", "HARRIER DETECTED!", "EVASIVE FLYER - DARTS SIDEWAYS", "COUNTER: FAST ANTI-AIR OR LONG RANGE",
     "Fast strike craft that strafes laterally and slips through weak locks.",
     "Use reliable anti-air with reach or burst before it drifts past the kill zone.", true},
    {"commander", "CMDR", "COMMANDER DETECTED!", "SPEEDS UP NEARBY UNITS", "COUNTER: MARK OR BURST IT FIRST",
     "Accelerates nearby enemies and turns manageable lanes into rushes.",
     "Prioritize it first with focused damage, marks, or long-range picks.", true},
    {"warden", "WRDN", "WARDEN DETECTED!", "PROJECTS SHIELDS ONTO ALLIES", "COUNTER: KILL THE WARDEN OR STRIP SHIELDS",
     "Projects shields onto nearby allies and forces extra damage into the lane.",
     "Kill the Warden first or use shield-stripping tools before committing burst.", true},
    {"mender", "MNDR", "MENDER DETECTED!", "HEALS NEARBY UNITS", "COUNTER: PRIORITIZE IT IMMEDIATELY",
     "Rapidly heals nearby enemies and undoes your lane damage in real time.",
     "Treat it as the priority target. Marks, burst, and poison all help.", true},
    {"carrier", "CARR", "CARRIER DETECTED!", "SPAWNS INTERCEPTORS OVER TIME", "COUNTER: FOCUS THE CARRIER EARLY",
     "Launches Interceptors while it stays alive, multiplying the air problem.",
     "Kill it early before the lane fills with extra flyers.", true},
    {"relay", "RLAY", "RELAY DETECTED!", "JAMS TOWERS IN RANGE", "COUNTER: DISRUPTORS AND ANTI-AIR",
     "Jammer craft that drains nearby tower output and weakens your kill zone.",
     "Shoot it down early with anti-air and keep it away from your tower core.", true},
    {"shade", "SHDE", "SHADE DETECTED!", "BLINKS - BREAKS TARGET LOCKS", "COUNTER: SPLASH, AREA DENIAL, OR DRONES",
     "Blinks forward and backward, breaking locks and dodging in-flight shots.",
     "Lean on splash, repeated coverage, or mobile damage that does not care about lock stability.", true},
    {"phantom", "PHTM", "PHANTOM DETECTED!", "PHASES OUT - UNTARGETABLE", "COUNTER: TIME BURST INTO VISIBLE WINDOWS",
     "Becomes untargetable during phase windows and wastes poorly timed volleys.",
     "Hit it during visible windows and avoid overcommitting slow single-shot towers alone.", true},
    {"mirage", "MRGE", "MIRAGE DETECTED!", "PHASING FLYER - VANISHES BETWEEN LOCKS", "COUNTER: MOBILE OR FAST ANTI-AIR",
     "A phasing flyer that slips between targeting windows and keeps moving.",
     "Use mobile or reliable anti-air that can reacquire quickly.", true},
    {"corruptor", "CRPT", "CORRUPTOR DETECTED!", "DISABLES NEARBY TOWERS", "COUNTER: KILL IT BEFORE THE KILL ZONE",
     "Carries a disabling field that shuts down towers as it approaches.",
     "Pick it off from range or pin it before it reaches your tower cluster.", true},
    {"leech", "LCH", "LEECH DETECTED!", "DRAINS TOWER DAMAGE AND FIRE RATE", "COUNTER: SPLASH IT OUT OF THE PACK",
     "Reduces tower output in an aura and makes solid defenses feel soft.",
     "Clear it quickly with splash or focused burst before the debuff stacks up.", true},
    {"bulwark", "BWRK", "BULWARK DETECTED!", "SHIELDS NEARBY FLYERS", "COUNTER: STRIP SHIELDS OR FOCUS BULWARK",
     "Heavy escort craft that shields nearby air units and extends every air wave.",
     "Strip its shield support or eliminate the Bulwark before the escort line thickens.", true},
    {"hive", "HIVE", "HIVE DETECTED!", "ESCORTS ALLIES WITH ABSORBING DRONES", "COUNTER: KILL THE HIVE TO END THE SWARM",
     "Spawns and rebuilds drone swarms that absorb shots for its escort target.",
     "Focus the Hive itself. Killing it collapses the drone pressure.", true},
    {"bomber", "BMBR", "BOMBER DETECTED!", "BOMBING RUNS SCRAMBLE TOWERS", "COUNTER: INTERCEPT IT BEFORE THE DROP",
     "Makes direct bombing runs that scramble towers before peeling off.",
     "Intercept it early with anti-air so it never reaches the bombing line.", true},
}};

}  // namespace

std::span<const EnemyIntroDef> EnemyIntros() { return kIntros; }

const EnemyIntroDef* GetEnemyIntro(std::string_view enemyID) {
  auto it = std::ranges::find(kIntros, enemyID, &EnemyIntroDef::EnemyID);
  return it == kIntros.end() ? nullptr : &*it;
}

}  // namespace lq::data
