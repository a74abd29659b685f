#include "internal/data/hero_narrative.h"

#include "internal/data/heroes.h"

namespace lq::data {
namespace {

constexpr std::string_view kCountervoice = "[HERO_COUNTERVOICE]";
constexpr std::string_view kSpeaker = "[HERO]";

// Replaces every occurrence, left to right, without rescanning what it put in.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::optional<std::string_view> countervoiceContextForStage(std::int64_t stage) {
  switch (stage) {
    case 52: return HeroCountervoice52;
    case 60: return HeroCountervoice60;
    case 75: return HeroCountervoice75;
    default: return std::nullopt;
  }
}

std::string_view HeroCountervoiceLabel(std::string_view heroID) {
  const HeroDef* hero = GetHero(heroID);
  if (hero == nullptr || hero->ArchetypeLink.empty()) return "DOCTRINE";
  return hero->ArchetypeLink;
}

std::string RenderBriefingForHero(const Transmission* t, std::string_view heroID) {
  if (t == nullptr) return "";
  std::string text(t->Text);
  if (text.find(kCountervoice) != std::string::npos) {
    std::string_view line;
    std::optional<std::string_view> context = countervoiceContextForStage(t->Stage);
    if (context && !heroID.empty()) line = GetHeroNarrative(*context, heroID);
    if (!line.empty()) {
      replaceAll(text, kCountervoice, line);
    } else {
      // The placeholder stands as a paragraph of its own: take its break too.
      replaceAll(text, "\n\n[HERO_COUNTERVOICE]", "");
      replaceAll(text, kCountervoice, "");
    }
  }
  if (text.find(kSpeaker) != std::string::npos) replaceAll(text, kSpeaker, HeroCountervoiceLabel(heroID));
  return text;
}

std::string_view GetHeroAlreadySelectedBriefing(std::string_view heroID) {
  return GetHeroNarrative(HeroAlreadySelectedBriefing, heroID);
}
std::string_view GetHeroPickConfirm(std::string_view heroID) { return GetHeroNarrative(HeroPickConfirm, heroID); }
std::string_view GetHeroPickQuote(std::string_view heroID) { return GetHeroNarrative(HeroPickQuote, heroID); }
std::string_view GetHeroShowcaseConfirm(std::string_view heroID) {
  return GetHeroNarrative(HeroShowcaseConfirm, heroID);
}

}  // namespace lq::data
