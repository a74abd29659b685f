#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

// Counts what one call does: presentation revision and save requests.
struct Counts {
  std::uint64_t revision, requested;
  explicit Counts(const Manager& m) : revision(m.PresentationRevision()), requested(m.SaveRequested()) {}
};

TEST(Onboarding, ACompletedTutorialCompletesTheHeroShowcase) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  m->CreateProfile(0);
  m->SetTutorialCompleted(true);
  EXPECT_TRUE(m->IsHeroShowcaseCompleted());
  EXPECT_FALSE(m->ReadProfile([](const PlayerData& d) { return d.HeroShowcaseCompleted; }));
  m->SetHeroShowcaseCompleted(false);
  EXPECT_TRUE(m->IsHeroShowcaseCompleted());
  m->Close();
}

TEST(Onboarding, EveryChangeRequestsASaveEvenWithoutEffect) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  m->CreateProfile(0);
  auto once = [&](auto&& change) {
    Counts before(*m);
    change();
    EXPECT_EQ(m->PresentationRevision(), before.revision + 1);
    EXPECT_EQ(m->SaveRequested(), before.requested + 1);
  };
  once([&] { m->SetTutorialCompleted(false); });
  once([&] { m->SetHeroShowcasePhase(m->GetHeroShowcasePhase()); });
  once([&] { m->AddBonusStars(0); });
  once([&] { m->SetTowerShowcaseSeen("pulse"); });
  once([&] { m->SetTowerShowcaseSeen("pulse"); });
  m->Close();
}

TEST(Onboarding, AHermeticManagerCountsNoSaveRequests) {
  TempFolder dir;
  auto m = Manager::NewHermeticManagerWithDir(dir / "app");
  m->CreateProfile(0);
  Counts before(*m);
  m->SetUpgradeTutorialDone("upgrade_tut_tower_skills");
  EXPECT_EQ(m->PresentationRevision(), before.revision + 1);
  EXPECT_EQ(m->SaveRequested(), before.requested);
  m->Close();
}

TEST(Onboarding, SeenSetsAreCreatedOnFirstUseAndCaseSensitive) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  m->CreateProfile(0);
  EXPECT_FALSE(m->HasSeenTowerShowcase("pulse"));
  EXPECT_FALSE(m->ReadProfile([](const PlayerData& d) { return d.TowerShowcasesSeen.has_value(); }));
  m->SetTowerShowcaseSeen("pulse");
  m->SetTowerShowcaseSeen("pulse");
  EXPECT_TRUE(m->HasSeenTowerShowcase("pulse"));
  EXPECT_EQ(m->ReadProfile([](const PlayerData& d) { return *d.TowerShowcasesSeen; }),
            (HashMap<std::string, bool>{{"pulse", true}}));

  m->SetUpgradeTutorialSeen("upgrade_tut_hero_skills");
  EXPECT_TRUE(m->HasSeenUpgradeTutorial("upgrade_tut_hero_skills"));
  EXPECT_FALSE(m->HasSeenUpgradeTutorial("UPGRADE_TUT_HERO_SKILLS"));
  EXPECT_FALSE(m->IsUpgradeTutorialDone("upgrade_tut_hero_skills"));
  m->SetUpgradeTutorialDone("");
  EXPECT_TRUE(m->IsUpgradeTutorialDone(""));
  m->Close();
}

TEST(Onboarding, BonusStarsAddAnyAmount) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  m->CreateProfile(0);
  m->AddBonusStars(2);
  m->AddBonusStars(-3);
  m->AddBonusMasteryStars(5);
  EXPECT_EQ(m->ReadProfile([](const PlayerData& d) { return d.BonusStars; }), -1);
  EXPECT_EQ(m->ReadProfile([](const PlayerData& d) { return d.BonusMasteryStars; }), 5);
  m->Close();
}

TEST(Onboarding, BindingsComeAndGoAsCopies) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  m->CreateProfile(0);
  EXPECT_FALSE(m->GetInputBindings());
  m->SetInputBindings(bindings::BindingData{});
  ASSERT_TRUE(m->GetInputBindings());
  EXPECT_TRUE(m->GetInputBindings()->empty());

  bindings::BindingData mine{{"pause", bindings::BindingEntry{.Keys = std::vector<std::string>{"Escape"}}},
                             {"build", bindings::BindingEntry{.Keys = std::vector<std::string>{}, .Button = "A"}},
                             {"sell", std::nullopt}};
  m->SetInputBindings(mine);
  mine["pause"]->Keys->push_back("P");
  mine.erase("sell");

  std::optional<bindings::BindingData> got = m->GetInputBindings();
  ASSERT_TRUE(got);
  EXPECT_EQ(*got, (bindings::BindingData{{"pause", bindings::BindingEntry{.Keys = std::vector<std::string>{"Escape"}}},
                                         {"build", bindings::BindingEntry{.Button = "A"}},
                                         {"sell", std::nullopt}}));
  got->at("pause")->Keys->clear();
  got->clear();
  EXPECT_EQ(m->GetInputBindings()->at("pause")->Keys, std::vector<std::string>{"Escape"});

  m->FlushNow();
  PlayerData written = ProfileIn(m->ProfilePath(0));
  ASSERT_TRUE(written.InputBindings);
  EXPECT_EQ(written.InputBindings->size(), 3u);
  m->SetInputBindings(std::nullopt);
  EXPECT_FALSE(m->GetInputBindings());
  m->Close();
}

TEST(Onboarding, ChangesWithoutAProfileStayInMemory) {
  TempFolder dir;
  auto m = ManagerIn(dir);
  m->SetTutorialCompleted(true);
  EXPECT_TRUE(m->IsTutorialCompleted());
  m->FlushNow();
  EXPECT_FALSE(std::filesystem::exists(m->ProfilePath(0)));
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_FALSE(m->IsTutorialCompleted());
  m->Close();
}

}  // namespace
}  // namespace lq::save
