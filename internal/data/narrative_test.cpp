#include "internal/data/narrative.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace lq::data {
namespace {

std::vector<std::string_view> ids(const std::vector<const Transmission*>& list) {
  std::vector<std::string_view> out;
  for (const Transmission* t : list) out.push_back(t->ID);
  return out;
}

std::size_t paragraphs(std::string_view text) {
  std::size_t n = 1;
  for (std::size_t at = text.find("\n\n"); at != std::string_view::npos; at = text.find("\n\n", at + 2)) ++n;
  return n;
}

TEST(NarrativeTest, BriefingsAndIntrosByStage) {
  const std::vector<std::int64_t> briefed = {1, 2, 12, 15, 22, 45, 52, 60, 61, 66, 75};
  const std::vector<std::size_t> paragraphCounts = {7, 3, 3, 5, 2, 5, 12, 11, 7, 5, 7};
  ASSERT_EQ(BriefingTransmissions().size(), briefed.size());
  for (std::size_t i = 0; i < briefed.size(); ++i) {
    const Transmission* b = GetBriefing(briefed[i]);
    ASSERT_NE(b, nullptr) << briefed[i];
    EXPECT_EQ(b->ID, "briefing_" + std::to_string(briefed[i]));
    EXPECT_EQ(b->Type, TransmissionBriefing);
    EXPECT_EQ(paragraphs(b->Text), paragraphCounts[i]) << b->ID;
  }
  EXPECT_EQ(GetBriefing(1)->Label, "STAGE 1: GRID ALPHA");
  EXPECT_EQ(IntroTransmissions().size(), 66u);
  for (std::int64_t stage = 0; stage <= 76; ++stage) {
    const bool hasIntro = stage >= 1 && stage <= 74 && stage != 12 && stage != 15 && stage != 22 &&
                          stage != 45 && stage != 52 && stage != 60 && stage != 61 && stage != 66;
    const Transmission* intro = GetStageIntro(stage);
    ASSERT_EQ(intro != nullptr, hasIntro) << stage;
    if (intro == nullptr) continue;
    EXPECT_EQ(intro->ID, "intro_" + std::to_string(stage));
    EXPECT_EQ(intro->Type, TransmissionIntro);
    EXPECT_GE(paragraphs(intro->Text), 2u);
    EXPECT_LE(paragraphs(intro->Text), 4u);
  }
  EXPECT_EQ(GetStageIntro(3)->Text,
            "Swarmers. Small, fast, and determined to become your whole problem at once.\n\nBlast Towers "
            "are online. Put them where the lane narrows so each explosion catches as many as possible.");
}

TEST(NarrativeTest, PlaceholdersStandWhereScreensExpectThem) {
  for (std::int64_t stage : {52, 60, 75}) {
    std::string_view text = GetBriefing(stage)->Text;
    EXPECT_NE(text.find("\n\n[HERO_COUNTERVOICE]\n\n"), std::string_view::npos) << stage;
  }
  for (std::int64_t stage : {61, 66}) {
    std::string_view text = GetBriefing(stage)->Text;
    std::size_t first = text.find("[HERO]");
    ASSERT_NE(first, std::string_view::npos);
    EXPECT_NE(text.find("[HERO]", first + 1), std::string_view::npos) << stage;
  }
}

TEST(NarrativeTest, StoryListInStoryOrder) {
  std::vector<std::string_view> list = ids(AllTransmissions());
  ASSERT_EQ(list.size(), 98u);
  EXPECT_EQ(std::vector<std::string_view>(list.begin(), list.begin() + 5),
            (std::vector<std::string_view>{"briefing_1", "intro_1", "briefing_2", "intro_2", "intro_3"}));
  EXPECT_EQ(std::vector<std::string_view>(list.end() - 6, list.end()),
            (std::vector<std::string_view>{"omega_phase_2", "victory_75", "defeat_early", "defeat_late",
                                           "upgrades_tab_intro", "aria_ability_first_unlock"}));
  auto at = std::find(list.begin(), list.end(), "briefing_15");
  ASSERT_LE(at + 3, list.end());
  EXPECT_EQ(std::vector<std::string_view>(at, at + 3),
            (std::vector<std::string_view>{"briefing_15", "boss_intro_helix7", "boss_defeat_helix7"}));
  at = std::find(list.begin(), list.end(), "briefing_75");
  EXPECT_EQ(std::vector<std::string_view>(at, at + 5),
            (std::vector<std::string_view>{"briefing_75", "boss_intro_omegacore", "boss_defeat_omegacore",
                                           "omega_phase_1", "omega_phase_2"}));
  EXPECT_EQ(std::set<std::string_view>(list.begin(), list.end()).size(), list.size());
  for (const Transmission* t : AllTransmissions()) {
    EXPECT_NE(t->Type, TransmissionCrescendo);
    EXPECT_NE(t->Type, TransmissionReprise);
    EXPECT_NE(t->Type, TransmissionOverlay);
  }
}

TEST(NarrativeTest, IdentifiersAreUniqueAcrossEveryTable) {
  std::set<std::string_view> seen;
  std::size_t total = 0;
  for (auto table : {BriefingTransmissions(), IntroTransmissions(), BossIntroTransmissions(),
                     BossDefeatTransmissions(), OmegaPhaseTransmissions(), DefeatTransmissions(),
                     CrescendoTransmissions(), RepriseTransmissions(), NarrativeTransmissions(),
                     CoopTransmissions()}) {
    for (const Transmission& t : table) {
      EXPECT_TRUE(seen.insert(t.ID).second) << t.ID;
      EXPECT_GE(t.Emotion, 0);
      EXPECT_LE(t.Emotion, 16);
      ++total;
    }
  }
  EXPECT_EQ(total + RepriseActivationTransmissions().size(), 178u);
  EXPECT_EQ(TransmissionDiscoveryCapacity(), 178);
}

TEST(NarrativeTest, BossPhaseAndDefeatLookups) {
  EXPECT_EQ(GetBossIntro("boss_helix7")->Label, "BOSS: HELIX-7");
  EXPECT_EQ(GetBossDefeat("boss_omegacore")->Label, "BOSS DEFEATED: OMEGA-CORE");
  EXPECT_EQ(GetBossDefeat("boss_titanx")->Stage, 30);
  EXPECT_EQ(GetBossIntro("boss_tunnelbore"), nullptr);
  EXPECT_EQ(GetOmegaPhase(1)->ID, "omega_phase_1");
  EXPECT_EQ(GetOmegaPhase(3), nullptr);
  EXPECT_EQ(GetOmegaPhase(0), nullptr);
  EXPECT_EQ(GetDefeatText(44).ID, "defeat_early");
  EXPECT_EQ(GetDefeatText(45).ID, "defeat_late");
  EXPECT_EQ(VictoryTransmission().Text.size(), 985u);
  EXPECT_EQ(paragraphs(VictoryTransmission().Text), 8u);
  EXPECT_TRUE(VictoryTransmission().Text.starts_with("The breach is sealed."));
  EXPECT_TRUE(VictoryTransmission().Text.ends_with("I'll be here in the morning. I'd like to hear what you think."));
}

TEST(NarrativeTest, RepriseActivationOrderAndOverlays) {
  auto activation = RepriseActivationTransmissions();
  ASSERT_EQ(activation.size(), 4u);
  for (std::size_t i = 0; i < activation.size(); ++i) {
    EXPECT_EQ(activation[i], GetRepriseTransmission("reprise_activate_" + std::to_string(i)));
  }
  EXPECT_EQ(NarrativeTransmissions().size(), 48u);
  EXPECT_EQ(GetOverlayTransmission("boss_helix7_mitosis_3")->Label, "HELIX-7: MITOSIS");
  EXPECT_EQ(GetOverlayTransmission("tutorial_speed")->Text,
            "Use [SPEED_CONTROL_INPUT] to change speed. Slow it down when you need time to see what's happening.");
  EXPECT_EQ(paragraphs(GetOverlayTransmission("hs_aria_hello")->Text), 2u);
  EXPECT_EQ(GetCrescendoTransmission("crescendo_heal_no_2")->Text, "All towers restored. One last Reprise.");
  EXPECT_EQ(CrescendoTransmissions().size(), 14u);
}

TEST(NarrativeTest, CoopTransmissionsAndMusicNotes) {
  ASSERT_EQ(CoopTransmissions().size(), 8u);
  for (const Transmission& t : CoopTransmissions()) {
    EXPECT_TRUE(t.Label.starts_with("VURO RUZOVIDA // ")) << t.ID;
    EXPECT_EQ(t.Type, t.ID.ends_with("_briefing") ? TransmissionBriefing : TransmissionVictory);
  }
  EXPECT_EQ(GetCoopTransmission("coop_op05_briefing"), nullptr);
  EXPECT_EQ(MusicDescriptionCount(), 17);
  EXPECT_EQ(GetMusicDescription(1), "ZAVO has rehearsed this greeting for years. Now there's someone listening.");
  EXPECT_EQ(GetMusicDescription(0), "");
  EXPECT_EQ(GetMusicDescription(18), "");
}

}  // namespace
}  // namespace lq::data
