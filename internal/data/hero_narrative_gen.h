// ZAVO's hero-specific lines around the choice of a hero, by story moment
// and hero.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "internal/data/types.h"

namespace lq::data {

// Names a moment of the story that has a line per hero.
using HeroNarrativeContext = std::string;

// Quote on each hero's card in the briefing's doctrine choice.
inline constexpr std::string_view HeroPickQuote = "pick_quote";
// ZAVO's reply after the player picks a hero in the briefing.
inline constexpr std::string_view HeroPickConfirm = "pick_confirm";
// Quote on each hero's card at the end of the hero showcase; no lines are
// written for it, so readers fall back to their own text.
inline constexpr std::string_view HeroShowcaseChoiceQuote = "showcase_choice_quote";
// ZAVO's reply when a hero is chosen in the hero showcase.
inline constexpr std::string_view HeroShowcaseConfirm = "showcase_confirm";
// Briefing when a stage starts with the hero already chosen in the showcase.
inline constexpr std::string_view HeroAlreadySelectedBriefing = "already_selected_briefing";
// The hero's exchange with ZAVO in the briefings of stages 52, 60 and 75.
inline constexpr std::string_view HeroCountervoice52 = "countervoice_52";
inline constexpr std::string_view HeroCountervoice60 = "countervoice_60";
inline constexpr std::string_view HeroCountervoice75 = "countervoice_75";

using HeroLines = std::map<TowerID, std::string, std::less<>>;
using HeroNarrativeTable = std::map<HeroNarrativeContext, HeroLines, std::less<>>;

// Lines by context, then by hero. Empty until start-up registers them.
const HeroNarrativeTable& HeroNarrative();

// The line of a context for a hero; empty when the context or the hero has
// none. The view stays valid for the life of the process.
std::string_view GetHeroNarrative(std::string_view context, std::string_view heroID);

// Enters the lines. Start-up calls it once.
void RegisterHeroNarrative();

}  // namespace lq::data
