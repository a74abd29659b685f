#include "internal/scenes/gameplay/ui_preparation.h"

#include <array>
#include <string_view>
#include <vector>

#include "internal/data/bosses.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/prepared_text.h"
#include "internal/ui/text_fit.h"

namespace lq::gameplay {

namespace {

constexpr std::array<double, 9> kNumericSizes = {9, 10, 11, 12, 14, 15, 16, 18, 20};
constexpr std::array<double, 4> kReplayNumericSizes = {0.8, 1.0, 1.2, 2.0};
// The HUD's texts that shrink to fit their boxes (wave label and status,
// control and footer labels, cards, tooltips, the preview) start at sizes up
// to 20 and never go below 7: every size in between may be chosen during
// play as the texts change.
constexpr double kFittedTextLargest = 20, kFittedTextSmallest = 7;
constexpr std::array<std::string_view, 12> kStatusWords = {"STUNNED",      "ROOTED", "FROZEN",   "VULNERABLE",
                                                           "DISRUPTED",    "SLOWED", "POISONED", "BURNING",
                                                           "DESTABILIZED", "MARKED", "SHIELD",   "SHATTER"};

void add(std::vector<uiPrewarmStep>& plan, uiPrewarmStep::Kind kind, std::string_view text, double size) {
  plan.push_back({kind, std::string(text), size});
}

void addBossBanners(std::vector<uiPrewarmStep>& plan, const data::IDTable<data::EnemyDef>& bosses) {
  for (const auto& [id, def] : bosses) {
    add(plan, uiPrewarmStep::Kind::UIText, def->BossName, 18);
    add(plan, uiPrewarmStep::Kind::DisplayText, def->BossName + " HAS ENTERED THE FIELD", 32);
  }
}

}  // namespace

void runUIPrewarm(std::span<const uiPrewarmStep> steps) {
  for (const uiPrewarmStep& s : steps) {
    switch (s.kind) {
      case uiPrewarmStep::Kind::Numeric:
        ui::PrewarmNumericUIText(std::span(&s.size, 1));
        break;
      case uiPrewarmStep::Kind::UIText:
        ui::PrewarmUIText(s.text, s.size);
        break;
      case uiPrewarmStep::Kind::DisplayText:
        ui::PrewarmTronText(s.text, s.size);
        break;
      case uiPrewarmStep::Kind::FittedNumeric:
        ui::PrewarmFittedUIText(s.size, s.minimum);
        break;
    }
  }
}

void Scene::encounterUIPrewarmPlan(std::vector<uiPrewarmStep>& plan) const {
  plan.clear();
  using Kind = uiPrewarmStep::Kind;
  for (double size : kNumericSizes) add(plan, Kind::Numeric, "", size);
  plan.push_back({Kind::FittedNumeric, "", kFittedTextLargest, kFittedTextSmallest});
  if (replayMode) {
    for (double size : kReplayNumericSizes) add(plan, Kind::Numeric, "", size);
  }
  for (std::string_view word : kStatusWords) add(plan, Kind::DisplayText, word, 11);
  addBossBanners(plan, data::CampaignBosses());
  addBossBanners(plan, data::MazeBosses());
  add(plan, Kind::DisplayText, "ZAVO // LIVE COMMS", 14);
  add(plan, Kind::DisplayText, "ZAVO // ", 16);
  add(plan, Kind::DisplayText, "RESONANCE LINK ACTIVE", 16);
  add(plan, Kind::DisplayText, "OBJECTIVE:", 14);
  add(plan, Kind::UIText, "\u25b6", 16);
  // Both wordings of every hint, whatever the screen class.
  add(plan, Kind::DisplayText, "TAP COMMS TO DISMISS", 10);
  add(plan, Kind::DisplayText, "CLICK COMMS OR PRESS ENTER TO DISMISS", 10);
  add(plan, Kind::DisplayText, "[CLICK / ENTER / SPACE] CONTINUE", 12);
  add(plan, Kind::DisplayText, "TAP FOR NEXT PAGE", 12);
}

void Scene::prewarmEncounterUIText() {
  ui::BeginEncounterTextPreparation();
  ui::PrepareCrispUIResources(nullptr);
  std::vector<uiPrewarmStep> plan;
  encounterUIPrewarmPlan(plan);
  runUIPrewarm(plan);
}

}  // namespace lq::gameplay
