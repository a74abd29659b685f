#include "internal/data/init.h"

#include <mutex>
#include <utility>

#include "internal/data/bosses.h"
#include "internal/data/challenges.h"
#include "internal/data/coop_campaign.h"
#include "internal/data/enemies.h"
#include "internal/data/evolution_paths.h"
#include "internal/data/hero_narrative_gen.h"
#include "internal/data/hero_skills.h"
#include "internal/data/hero_towers.h"
#include "internal/data/heroes.h"
#include "internal/data/levels.h"
#include "internal/data/levels_common.h"
#include "internal/data/mastery.h"
#include "internal/data/mastery_perks.h"
#include "internal/data/skills.h"
#include "internal/data/star_upgrades.h"
#include "internal/data/towers.h"
#include "internal/data/training.h"
#include "internal/data/versus.h"
#include "internal/data/versus_live.h"

namespace lq::data {
namespace {

// First the tables themselves, then the routines that complete them; later
// steps read what earlier ones built. Tables that are compile-time constants
// (difficulty tiers, the escalation pool, the tower unlock order) need no step.
// Nothing here touches the skill index: it is built on first use, after the
// hero trees have joined the skill table.
void build() {
  RegisterBossTables();
  RegisterCoopMissions();
  RegisterHeroNarrative();
  RegisterHeroes();
  RegisterCampaignLevels();
  RegisterMasteryPerks();
  RegisterStandardSkillTrees();
  RegisterStarUpgrades();
  RegisterStandardTowers();
  RegisterEnemyKinds();
  // The versus level starts each seat with the live rules' purse and lives.
  CompleteVersusLevel(DefaultProductionVersusRules().StartingCurrency,
                      DefaultProductionVersusRules().StartingIntegrity);

  RegisterBosses();  // into the enemy table, beside the enemy kinds
  RegisterChallengeIndex();
  RegisterEvolutionPaths();
  RegisterHeroSkillTrees();  // beside the standard trees, before anyone builds the skill index
  AddHeroTowers();   // beside the standard towers; every tower joins with its music band
  for (LevelDef& level : CommonLevels()) AddLevel(std::move(level));  // after layouts 1 to 8
  RegisterMasteryChallenges();
  RegisterTrainingLessons();  // reads the towers and their showcases
}

}  // namespace

void Init() {
  static std::once_flag once;
  std::call_once(once, build);
}

}  // namespace lq::data
