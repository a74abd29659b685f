#include "internal/save/profile.h"

#include <string>

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using testing::FromJSON;
using testing::ReadTestFile;
using testing::RichProfile;
using testing::ToJSON;

PlayerData Activated(PlayerData d) {
  normalizeProfile(d);
  return d;
}

TEST(ProfileFile, FreshProfileMatchesTheHandWrittenFile) {
  EXPECT_EQ(ToJSON(Activated(defaultPlayerData())), ReadTestFile("testdata/fresh_profile.json"));
}

TEST(ProfileFile, ANewSlotOnDiskMatchesTheHandWrittenFile) {
  testing::TempFolder dir;
  auto m = testing::ManagerIn(dir);
  m->CreateProfile(1);
  m->FlushNow();
  EXPECT_EQ(testing::ReadAll(m->ProfilePath(1)), ReadTestFile("testdata/fresh_profile.json"));
  m->Close();
}

TEST(ProfileFile, NewRecordBeforeActivationLeavesItsAbsentMapsNull) {
  EXPECT_EQ(ToJSON(defaultPlayerData()), ReadTestFile("testdata/new_profile_record.json"));
}

TEST(ProfileFile, EmptyObjectLoadsAsAProfileWithTheStarterTowers) {
  PlayerData d;
  ASSERT_TRUE(FromJSON("{}", d));
  EXPECT_EQ(d.Version, 0);
  EXPECT_FALSE(normalizeProfile(d));
  EXPECT_EQ(d.Version, 2);
  EXPECT_EQ(*d.UnlockedTowers, (HashMap<std::string, bool>{{"pulse", true}, {"missile", true}}));
  ASSERT_TRUE(d.LifetimeStats);
  EXPECT_EQ(*d.LifetimeStats->ModeStat, (HashMap<std::string, std::optional<ModeStats>>{}));
  // Everything else reads exactly as a brand-new profile.
  EXPECT_EQ(ToJSON(d), ReadTestFile("testdata/fresh_profile.json"));
}

TEST(ProfileFile, WriteReadWriteIsByteIdentical) {
  for (const PlayerData& original : {Activated(defaultPlayerData()), RichProfile()}) {
    std::string first = ToJSON(original);
    ASSERT_FALSE(first.starts_with("error"));
    PlayerData read;
    ASSERT_TRUE(FromJSON(first, read)) << first;
    EXPECT_EQ(ToJSON(read), first);
  }
}

TEST(ProfileFile, EveryMemberOfAFullProfileReadsBack) {
  const PlayerData original = RichProfile();
  PlayerData read;
  ASSERT_TRUE(FromJSON(ToJSON(original), read));
  EXPECT_TRUE(read == original);
  // A spot check that the comparison sees deep members.
  read.ActiveRogueRun->Map->Nodes->at(0).Contracts->at(0).RewardCredits = 0;
  EXPECT_FALSE(read == original);
}

TEST(ProfileFile, IntegerKeysAreWrittenInTextOrder) {
  PlayerData d = defaultPlayerData();
  for (std::int64_t level : {1, 2, 10, 20, -5}) (*d.HighScores)[level] = level * 100;
  EXPECT_NE(ToJSON(d).find(R"("high_scores": {
    "-5": -500,
    "1": 100,
    "10": 1000,
    "2": 200,
    "20": 2000
  },)"),
            std::string::npos);
}

TEST(ProfileFile, TextKeysAreWrittenInByteOrder) {
  PlayerData d = defaultPlayerData();
  for (const char* key : {"b", "a", "ab", "Z"}) (*d.SeenSynergies)[key] = true;
  EXPECT_NE(ToJSON(d).find(R"("seen_synergies": {
    "Z": true,
    "a": true,
    "ab": true,
    "b": true
  },)"),
            std::string::npos);
}

TEST(ProfileFile, LevelTwelveOnHardIsKeyFiftyAndTwelveSortsBeforeTwo) {
  PlayerData d = Activated(defaultPlayerData());
  for (std::int64_t level : {2, 11, 12}) (*d.CompletedLevels)[level] = true;
  (*d.DifficultyCompleted)[12 * 4 + 2] = true;
  std::string text = ToJSON(d);
  EXPECT_NE(text.find(R"("completed_levels": {
    "11": true,
    "12": true,
    "2": true
  },)"),
            std::string::npos);
  EXPECT_NE(text.find(R"("difficulty_completed": {
    "50": true
  },)"),
            std::string::npos);
}

TEST(ProfileFile, ReadingIsLenientAboutKeysAndStrictAboutValues) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t crystals;
  };
  const Case cases[] = {
      {R"({"crystals": 7, "no_such_member": [1, {"x": null}]})", true, 7},
      {R"({"Crystals": 7})", true, 7},
      {R"({"CRYSTALS": 7})", true, 7},
      {"{\"crystals\": 7}\n\t ", true, 7},
      {R"({"crystals": "7"})", false, 0},
      {R"({"crystals": 7.5})", false, 0},
      {R"({"targeting_filters": {"pulse": 300}})", false, 0},
      {R"({"completed_levels": {"x": true}})", false, 0},
      {R"({"unlocked_towers": []})", false, 0},
      {R"({"crystals": 7} x)", false, 0},
      {R"({"crystals": 7)", false, 0},
  };
  for (const Case& c : cases) {
    PlayerData d;
    base::Status read = FromJSON(c.text, d);
    EXPECT_EQ(read.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(d.Crystals, c.crystals) << c.text;
    }
  }
}

TEST(ProfileFile, AnUnknownMemberIsDroppedAtTheNextWrite) {
  PlayerData d;
  ASSERT_TRUE(FromJSON(R"({"version": 2, "legacy_gold": 5, "crystals": 3})", d));
  std::string text = ToJSON(d);
  EXPECT_EQ(text.find("legacy_gold"), std::string::npos);
  EXPECT_TRUE(text.starts_with("{\n  \"version\": 2,\n  \"crystals\": 3,\n"));
}

TEST(ProfileFile, NullLeavesMapsListsAndRecordsAbsent) {
  PlayerData d = RichProfile();
  ASSERT_TRUE(base::json::Decode(
      R"({"high_scores": null, "rogue_run_history": null, "active_rogue_run": null, "coop_campaign": null})", d));
  EXPECT_FALSE(d.HighScores);
  EXPECT_FALSE(d.RogueRunHistory);
  EXPECT_FALSE(d.ActiveRogueRun);
  EXPECT_EQ(d.CoopCampaign, RichProfile().CoopCampaign);  // a record value keeps what it held
}

TEST(ProfileFile, VersionIsRaisedToTwoButNeverLowered) {
  for (auto [stored, expected] : {std::pair{0, 2}, {1, 2}, {2, 2}, {3, 3}}) {
    PlayerData d;
    ASSERT_TRUE(FromJSON("{\"version\": " + std::to_string(stored) + "}", d));
    normalizeProfile(d);
    EXPECT_EQ(d.Version, expected);
    EXPECT_TRUE(ToJSON(d).starts_with("{\n  \"version\": " + std::to_string(expected) + ",\n"));
  }
}

TEST(ProfileFile, AFloatWithoutJSONFormFailsTheWholeWrite) {
  PlayerData d = RichProfile();
  d.ActiveEndlessRun->Towers->at(1).X = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ToJSON(d), "error: json: unsupported value: NaN");
  d.ActiveEndlessRun->Towers->at(1).X = 0;
  d.LifetimeStats->DamageDealt = -std::numeric_limits<double>::infinity();
  EXPECT_EQ(ToJSON(d), "error: json: unsupported value: -Inf");
}

class ProfileNormalization : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
};

TEST_F(ProfileNormalization, OldCampaignRecordsAreCopiedIntoTheNormalTier) {
  PlayerData d = defaultPlayerData();
  (*d.CompletedLevels)[5] = true;
  (*d.StarRatings)[5] = 3;
  (*d.HighScores)[5] = 1200;
  EXPECT_TRUE(normalizeProfile(d));
  EXPECT_EQ(*d.DifficultyCompleted, (HashMap<std::int64_t, bool>{{21, true}}));
  EXPECT_EQ(*d.DifficultyStars, (HashMap<std::int64_t, std::int64_t>{{21, 3}}));
  EXPECT_EQ(*d.DifficultyHighScores, (HashMap<std::int64_t, std::int64_t>{{21, 1200}}));
}

TEST_F(ProfileNormalization, TierRecordsAreNeverLowered) {
  PlayerData d = defaultPlayerData();
  (*d.CompletedLevels)[5] = false;  // listed levels count whatever their value
  (*d.CompletedLevels)[6] = true;
  (*d.StarRatings)[5] = 2;
  (*d.StarRatings)[6] = 0;
  (*d.HighScores)[6] = 0;
  (*d.DifficultyStars)[21] = 3;
  normalizeProfile(d);
  EXPECT_EQ(*d.DifficultyCompleted, (HashMap<std::int64_t, bool>{{21, true}, {25, true}}));
  EXPECT_EQ(*d.DifficultyStars, (HashMap<std::int64_t, std::int64_t>{{21, 3}}));
  EXPECT_TRUE(d.DifficultyHighScores->empty());
}

TEST_F(ProfileNormalization, TowersUnlockUpToTheLevelAfterTheHighestCleared) {
  PlayerData d = defaultPlayerData();
  (*d.CompletedLevels)[5] = false;
  EXPECT_TRUE(normalizeProfile(d));
  // Unlock levels: splash 3, beam 4, rapid 7; every hero 1.
  for (const char* id : {"pulse", "missile", "splash", "beam", "hero_overture", "hero_adagio", "hero_staccato",
                         "hero_crescendo", "hero_cacophony"}) {
    EXPECT_TRUE((*d.UnlockedTowers)[id]) << id;
  }
  EXPECT_FALSE(d.UnlockedTowers->contains("rapid"));
  EXPECT_FALSE(normalizeProfile(d));  // nothing more to unlock
}

TEST_F(ProfileNormalization, NoLevelAboveZeroUnlocksNothing) {
  for (std::int64_t level : {0, -3}) {
    PlayerData d = defaultPlayerData();
    (*d.CompletedLevels)[level] = true;
    EXPECT_FALSE(normalizeProfile(d));
    EXPECT_EQ(d.UnlockedTowers->size(), 2u);
  }
}

TEST_F(ProfileNormalization, StarterTowersAreAlwaysUnlocked) {
  PlayerData d;
  ASSERT_TRUE(FromJSON(R"({"unlocked_towers": {"pulse": false}})", d));
  normalizeProfile(d);
  EXPECT_EQ(*d.UnlockedTowers, (HashMap<std::string, bool>{{"pulse", true}, {"missile", true}}));
}

TEST_F(ProfileNormalization, FinishedRepriseIntroductionOwnsTheFirstRepriseUpgrade) {
  for (bool seen : {true, false}) {
    PlayerData d = defaultPlayerData();
    (*d.SeenTransmissions)["reprise_intro_complete"] = seen;
    normalizeProfile(d);
    EXPECT_EQ(d.StarUpgrades->contains("star_rp_1"), seen);
  }
}

TEST_F(ProfileNormalization, ASecondRunChangesNothing) {
  PlayerData d = RichProfile();
  normalizeProfile(d);
  const PlayerData once = d;
  EXPECT_FALSE(normalizeProfile(d));
  EXPECT_TRUE(d == once);
}

TEST_F(ProfileNormalization, MapsThatTheRulesCreateOnFirstWriteStayAbsent) {
  PlayerData d;
  normalizeProfile(d);
  EXPECT_FALSE(d.EnemyIntroShown);
  EXPECT_FALSE(d.HeroXP);
  EXPECT_FALSE(d.RogueUpgrades);
  EXPECT_FALSE(d.RogueRunHistory);
  EXPECT_FALSE(d.TrainingLessons);
  EXPECT_TRUE(d.SeenCorruptions);
  EXPECT_TRUE(d.RogueArchetypeStats);
}

}  // namespace
}  // namespace lq::save
