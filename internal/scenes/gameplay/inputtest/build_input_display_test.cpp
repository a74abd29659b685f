// The player's build keys and clicks in the game's own run loop on a real
// display: the engine's input snapshot, the named actions read from it and
// the encounter's frame update, fed through the engine's virtual input as a
// person's keyboard and mouse would be. Each check runs a few ticks after
// the input it checks; the run is one game in a child process that exits 0
// when all passed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/internal/ui/virtual_input.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/data/init.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/input/actions.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_roster.h"

namespace lq::gameplay {
namespace {

namespace ui = engine::ui;

class InputGame final : public engine::Game {
 public:
  Scene scene;
  input::Actions actions{nullptr};
  std::vector<std::string> failures;
  std::vector<std::function<void()>> script;
  std::int64_t waitTicks = 3;  // ticks from one step to the next; back to 3 after each step

  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(fmt::format("step {}: {}", next_, what));
  }
  void then(std::function<void()> act) { script.push_back(std::move(act)); }

  // As the program does each tick: the actions from the snapshot, then the
  // encounter's update, which reads the same snapshot.
  base::Status Update() override {
    actions.Update();
    if (auto st = scene.Update(); !st) return st;
    ++ticks_;
    if (next_ < script.size() && ticks_ >= stepTick_ + wait_) {
      waitTicks = 3;
      script[next_++]();
      stepTick_ = ticks_;
      wait_ = waitTicks;
    }
    if (next_ >= script.size() && ticks_ >= stepTick_ + 3) return std::unexpected(engine::Termination());
    if (ticks_ > 5000) {
      failures.push_back(fmt::format("stuck at step {}", next_));
      return std::unexpected(engine::Termination());
    }
    return {};
  }
  void Draw(engine::Image* screen) override { screen->Fill(engine::Color{2570, 5140, 10280, 65535}); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {1920, 1080}; }

 private:
  std::int64_t ticks_ = 0;
  std::size_t next_ = 0;
  std::int64_t stepTick_ = 0;
  std::int64_t wait_ = 3;
};

void tap(ui::Key key) { ui::VirtualInput().EnqueueVirtualKeyPress(key); }
void clickAt(double x, double y) { ui::VirtualInput().EnqueueVirtualClick(x, y, ui::MouseButton0); }

std::vector<data::TowerID> heroAndRegular(std::size_t regular) {
  std::vector<data::TowerID> roster = {"hero_overture"};
  for (std::string_view id : data::TowerUnlockOrder) {
    if (roster.size() > regular) break;
    if (!isHeroType(id)) roster.emplace_back(id);
  }
  return roster;
}

void runKeys() {
  data::Init();
  Init();
  game::InitLayout();
  game::RecalcLayout(1920, 1080);
  gscale::SetLayoutScale(1);
  InputGame g;
  Scene& s = g.scene;
  s.SetInput(&g.actions, nullptr);
  s.SetLevel(2);
  s.mcpForcedSeed = 0x5eed;
  s.OnEnter();
  s.currency = 10000;
  // The first free spot from the field's middle, where a tower may stand.
  geom::Vec2 spot{-1, -1};
  for (double y = 560; y < 1000 && spot.X < 0; y += 20) {
    for (double x = 800; x < 1800 && spot.X < 0; x += 20) {
      if (s.canPlaceTowerForPlayer(x, y, 0)) spot = {x, y};
    }
  }
  ASSERT_GE(spot.X, 0) << "no free spot on stage 2";
  const std::int64_t price = s.towerModCost(*data::GetTower("pulse"));

  g.then([&] {
    g.expect(s.state == GameState::Playing, "the stage is not in play");
    s.sel.cachedUnlocked = {"hero_overture", "pulse", "beam"};
    s.sel.tower.clear();
    tap(ui::KeyDigit1);
  });
  g.then([&] {
    g.expect(s.sel.tower == "pulse", fmt::format("digit 1 chose '{}'", s.sel.tower));
    tap(ui::KeyH);
  });
  g.then([&] {
    g.expect(s.sel.tower == "hero_overture", fmt::format("H chose '{}'", s.sel.tower));
    s.sel.cachedUnlocked = heroAndRegular(16);
    ui::VirtualInput().VirtualKeyDown(ui::KeyControlLeft);
    tap(ui::KeyDigit3);
  });
  g.then([&] {
    ui::VirtualInput().VirtualKeyUp(ui::KeyControlLeft);
    g.expect(s.sel.tower == s.sel.cachedUnlocked[11], fmt::format("Ctrl+3 chose '{}'", s.sel.tower));
  });
  g.then([&] {
    s.sel.cachedUnlocked = heroAndRegular(10);
    s.sel.tower = "pulse";
    ui::VirtualInput().VirtualKeyDown(ui::KeyControlRight);
    tap(ui::KeyDigit3);
  });
  g.then([&] {
    ui::VirtualInput().VirtualKeyUp(ui::KeyControlRight);
    g.expect(s.sel.tower == "pulse", fmt::format("Ctrl+3 with ten regular towers chose '{}'", s.sel.tower));
    // Without Control the same key is the third regular tower.
    tap(ui::KeyDigit3);
  });
  g.then([&] {
    g.expect(s.sel.tower == s.sel.cachedUnlocked[3], fmt::format("3 chose '{}'", s.sel.tower));
    s.sel.tower = "pulse";
    clickAt(spot.X, spot.Y);
  });
  // A click places, a click on the tower selects it, S sells it at once.
  g.then([&] {
    g.expect(s.combat.towers.size() == 1, fmt::format("{} towers after the click", s.combat.towers.size()));
    g.expect(s.currency == 10000 - price, fmt::format("{} credits after placing at {}", s.currency, price));
    clickAt(spot.X, spot.Y);
  });
  g.then([&] {
    g.expect(s.sel.placed != nullptr && s.sel.towers.size() == 1, "the click did not select the tower");
    tap(ui::KeyS);
  });
  g.then([&] {
    g.expect(s.combat.towers.empty(), "S did not sell the selected tower");
    g.expect(s.currency == 10000 - price + 30, fmt::format("{} credits after the sale", s.currency));
    clickAt(spot.X, spot.Y);
  });
  // Z takes the new placement back in full.
  g.then([&] {
    g.expect(s.combat.towers.size() == 1, "the second placement");
    g.expect(s.currency == 10000 - 2 * price + 30, fmt::format("{} credits after the second placement", s.currency));
    tap(ui::KeyZ);
  });
  g.then([&] {
    g.expect(s.combat.towers.empty(), "Z did not take the placement back");
    g.expect(s.currency == 10000 - price + 30, fmt::format("{} credits after the undo", s.currency));
    // A full roster overflows the sidebar; the wheel scrolls it under the pointer.
    s.sel.cachedUnlocked = heroAndRegular(16);
    const towerGridLayout L = s.currentTowerGridLayout();
    g.expect(L.maxScroll() > 0, "the full roster fits the sidebar");
    ui::VirtualInput().SetVirtualCursor(L.panel.x + L.panel.w / 2, L.panel.y + L.panel.h / 2, 10);
    ui::VirtualInput().EnqueueVirtualWheel(0, -1);
  });
  g.then([&] {
    const double most = s.currentTowerGridLayout().maxScroll();
    g.expect(s.sel.panelScroll == std::min(40.0, most), fmt::format("scrolled to {} of {}", s.sel.panelScroll, most));
    ui::VirtualInput().SetVirtualCursor(1000, 600, 10);
    ui::VirtualInput().EnqueueVirtualWheel(0, 1);
  });
  g.then([&] { g.expect(s.sel.panelScroll > 0, "the wheel over the field scrolled the sidebar"); });
  // Z in the frame update `frames` ticks after a placement: three seconds
  // are 180 frames of the run loop.
  for (const auto& [frames, undone] : {std::pair{179, true}, std::pair{180, false}}) {
    g.then([&, frames] {
      for (Tower* t : std::vector<Tower*>(s.combat.towers)) s.sellTower(t);
      s.currency = 10000;
      s.placeTowerCore(data::GetTower("pulse"), spot.X, spot.Y, 50);
      // The tap goes in during the update `frames` − 1 ticks on and is read
      // by the next one.
      g.waitTicks = frames - 1;
    });
    g.then([] { tap(ui::KeyZ); });
    g.then([&, frames, undone] {
      g.expect(s.combat.towers.empty() == undone,
               fmt::format("Z {} frames after placing: {} towers", frames, s.combat.towers.size()));
      g.expect(s.currency == (undone ? 10000 : 10000 - 50), fmt::format("{} credits", s.currency));
    });
  }
  const std::filesystem::path folder = engine::uitest::MakeRunFolder("build_keys");
  engine::SetWindowTitle("build input test");
  base::Status run = engine::RunGame(g);
  if (!run && run.error().Is(ui::kRegularTermination)) run = {};
  engine::uitest::ExitChild(run, g.failures, folder);
}

TEST(BuildInputDisplayDeathTest, DigitsHAndControlDigitsChooseFromTheRoster) {
  EXPECT_EXIT(runKeys(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::gameplay
