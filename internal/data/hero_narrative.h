// The hero-specific side of ZAVO's texts: briefings rendered for the chosen
// hero (the countervoice exchange and the hero's name in dialogue), and the
// lines of the hero choice by story moment.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "internal/data/hero_narrative_gen.h"
#include "internal/data/narrative.h"

namespace lq::data {

// The body of `t` with "[HERO_COUNTERVOICE]" and "[HERO]" filled for the
// hero; without a countervoice line the placeholder's paragraph goes away.
// Empty for no transmission.
std::string RenderBriefingForHero(const Transmission* t, std::string_view heroID);

// The hero's upper-case name in dialogue ("ADAGIO"), or "DOCTRINE" for no
// hero.
std::string_view HeroCountervoiceLabel(std::string_view heroID);

std::string_view GetHeroAlreadySelectedBriefing(std::string_view heroID);
std::string_view GetHeroPickConfirm(std::string_view heroID);
std::string_view GetHeroPickQuote(std::string_view heroID);
std::string_view GetHeroShowcaseConfirm(std::string_view heroID);

// The countervoice context of stages 52, 60 and 75; none for any other stage.
std::optional<std::string_view> countervoiceContextForStage(std::int64_t stage);

}  // namespace lq::data
