// The boss catalogue: the seven campaign bosses, the two maze bosses and the
// template that stands for the procedural boss family, plus which campaign
// level meets which boss. Every record here is also entered into the enemy
// table at start-up, as the very same shared record.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "internal/data/enemies.h"
#include "internal/data/id_table.h"

namespace lq::data {

// Read-only after start-up. Their order carries no meaning.
const IDTable<EnemyDef>& CampaignBosses();
const IDTable<EnemyDef>& MazeBosses();

// The procedural boss family's codex entry, stored in the enemy table under
// "rogue_protocol". In a wave list that identifier is a marker the encounter
// replaces with a boss generated for that wave; the template never spawns.
const EnemyDef& RogueProtocolTemplate();

// The campaign boss of a level, or nothing for a level without one.
std::optional<std::string_view> GetBossForLevel(std::int64_t level);

// Start-up steps, run by Init in the catalogue's fixed order.
void RegisterBossTables();  // the two boss tables
void RegisterBosses();   // every boss of the catalogue joins the enemy table

}  // namespace lq::data
