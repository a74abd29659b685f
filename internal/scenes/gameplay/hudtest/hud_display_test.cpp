// The encounter's HUD in the game's own run loop on a real display: campaign
// stage 1 entered without a save manager, the HUD drawn every frame over a
// flat background inside a crisp frame, and the player's clicks and pointer
// fed in through the engine's virtual input. Each check runs at its tick;
// the run is one game in a child process that exits 0 when all passed.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/internal/ui/virtual_input.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/data/enemies.h"
#include "internal/data/enemy_intro.h"
#include "internal/data/init.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/gscale/gscale.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/crisp_state.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/text_measure.h"

namespace lq::gameplay {
namespace {

using Pixels = std::vector<std::uint8_t>;
constexpr engine::Color kBackground{2570, 5140, 10280, 65535};  // (10, 20, 40)


class HUDGame final : public engine::Game {
 public:
  Scene scene;
  std::vector<std::string> failures;
  // Steps run one after another, each once the input of the one before has
  // been merged and at least two frames were drawn after it, so a check
  // always sees the HUD drawn with the pointer and clicks already applied.
  std::vector<std::function<void()>> script;
  std::function<void(const Pixels&)> pixelCheck;  // run on the next frame's pixels, then cleared
  std::function<void()> queueCheck;               // run on the next frame's crisp queue, then cleared
  std::string pictureName;                        // written with the next frame
  std::uint64_t steadyAllocations = 0;
  std::int64_t steadyFrames = 0;
  bool measureAllocations = false;
  std::int64_t holdFrames = 0;  // extra frames the current step waits for

  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(fmt::format("step {}: {}", next_, what));
  }

  base::Status Update() override {
    auto [cx, cy] = engine::CursorPosition();
    // The layout scale is 1: window pixels are reference pixels.
    scene.cursorRefX = static_cast<double>(cx);
    scene.cursorRefY = static_cast<double>(cy);
    bool down = engine::IsMouseButtonPressed(engine::MouseButtonLeft);
    if (down && !wasDown_) scene.handleHUDClick(scene.cursorRefX, scene.cursorRefY);
    wasDown_ = down;
    scene.advanceHUDPresentation(1.0 / 60);
    ++ticks_;
    if (next_ < script.size() && ticks_ >= stepTick_ + 3 && frames_ >= stepFrame_ + 2 + holdFrames) {
      holdFrames = 0;
      script[next_++]();
      stepTick_ = ticks_;
      stepFrame_ = frames_;
    }
    if (next_ >= script.size() && frames_ >= stepFrame_ + 2) return std::unexpected(engine::Termination());
    if (ticks_ > 20000) {
      failures.push_back(fmt::format("stuck at step {}", next_));
      return std::unexpected(engine::Termination());
    }
    return {};
  }

  void Draw(engine::Image* screen) override {
    if (hud_ == nullptr) {
      hud_ = engine::NewImage(1920, 1080);
      layer_ = engine::NewImage(1920, 1080);
      ui::PrepareCrispUIResources(layer_.get());
    }
    hud_->Fill(kBackground);
    base::testing::AllocationProbe probe;
    ui::BeginCrispUIFrame(hud_.get(), layer_.get());
    scene.drawUI(hud_.get());
    if (queueCheck) {
      queueCheck();
      queueCheck = nullptr;
    }
    // A panel over queued text turns the frame layered; either ending puts
    // the text on the image.
    auto [regions, direct] = ui::FinishCrispUIFrameForDirectReplay(true);
    if (direct) ui::ReplayCrispUICommands(hud_.get());
    ui::CompositeCrispUIRegions(hud_.get(), layer_.get(), regions, nullptr);
    if (measureAllocations) {
      steadyAllocations += probe.Count();
      ++steadyFrames;
    }
    if (pixelCheck || !pictureName.empty()) {
      Pixels px(4u * 1920u * 1080u);
      hud_->ReadPixels(px);
      if (pixelCheck) pixelCheck(px);
      if (!pictureName.empty()) {
        stbi_write_png((engine::uitest::PictureFolder() / pictureName).c_str(), 1920, 1080, 4, px.data(), 4 * 1920);
      }
      pixelCheck = nullptr;
      pictureName.clear();
    }
    engine::DrawImageOptions o;
    screen->DrawImage(hud_.get(), &o);
    ++frames_;
  }

  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {1920, 1080}; }

  void then(std::function<void()> act) { script.push_back(std::move(act)); }
  std::int64_t frames() const { return frames_; }

 private:
  std::int64_t ticks_ = 0;
  std::int64_t frames_ = 0;
  std::size_t next_ = 0;
  std::int64_t stepTick_ = 0;
  std::int64_t stepFrame_ = 0;
  bool wasDown_ = false;
  std::unique_ptr<engine::Image> hud_, layer_;
};

// (r, g, b) at a reference pixel.
std::array<int, 3> rgbAt(const Pixels& px, int x, int y) {
  std::size_t i = 4u * (static_cast<std::size_t>(y) * 1920u + static_cast<std::size_t>(x));
  return {px[i], px[i + 1], px[i + 2]};
}

bool isBackground(const Pixels& px, int x, int y) {
  auto c = rgbAt(px, x, y);
  return c[0] == 10 && c[1] == 20 && c[2] == 40;
}

void enterStageOne(Scene& s) {
  gscale::SetLayoutScale(1);
  s.SetLevel(1);
  s.mcpForcedSeed = 0x5eed;
  s.OnEnter();
  s.snapHUDDisplayValues();
}

// The queued text drawn at (x, y), or null.
const ui::crispUIDrawCommand* queuedAt(double x, double y) {
  for (const ui::crispUIDrawCommand& c : ui::crispFrame().queue) {
    if (c.x == x && c.y == y) return &c;
  }
  return nullptr;
}

const ui::crispUIDrawCommand* queuedText(std::string_view text) {
  for (const ui::crispUIDrawCommand& c : ui::crispFrame().queue) {
    if (c.text == text) return &c;
  }
  return nullptr;
}

void runGame(HUDGame& game, std::string_view name) {
  const std::filesystem::path folder = engine::uitest::MakeRunFolder(name);
  engine::SetWindowTitle("hud test");
  base::Status run = engine::RunGame(game);
  if (!run && run.error().Is(engine::ui::kRegularTermination)) run = {};
  engine::uitest::ExitChild(run, game.failures, folder);
}

void clickAt(double x, double y) { engine::ui::VirtualInput().EnqueueVirtualClick(x, y, engine::ui::MouseButton0); }
void pointAt(double x, double y) { engine::ui::VirtualInput().SetVirtualCursor(x, y, 1000); }

void runClicks() {
  data::Init();
  Init();
  HUDGame g;
  Scene& s = g.scene;
  enterStageOne(s);
  s.sel.cachedUnlocked = {"pulse", "splash", "beam", "rapid"};
  s.sel.tower.clear();
  g.then([&] {
    g.expect(s.waveMgr.number == 0, "a wave before the first click");
    clickAt(599, 30);  // the gap between WAVE and AUTO
  });
  g.then([&] {
    g.expect(s.waveMgr.number == 0 && !s.waveMgr.autoSend, "the gap did something");
    clickAt(595, 57);  // WAVE's bottom-right corner
  });
  g.then([&] {
    g.expect(s.waveMgr.number == 1, fmt::format("WAVE started wave {}", s.waveMgr.number));
    clickAt(603, 3);  // AUTO's top-left corner
  });
  g.then([&] {
    g.expect(s.waveMgr.autoSend, "AUTO did not toggle");
    g.expect(s.gameSpeedIndex == 1, "speed index before the click");
    clickAt(1621, 1071);  // "+"'s bottom-right corner
  });
  g.then([&] {
    g.expect(s.gameSpeedIndex == 2, fmt::format("speed index {} after +", s.gameSpeedIndex));
    g.expect(s.desktopFooterStatusLines().first == "SPEED 1.5x",
             fmt::format("footer reads {}", s.desktopFooterStatusLines().first));
    clickAt(1545, 1040);  // between "-" and "+"
  });
  g.then([&] {
    g.expect(s.gameSpeedIndex == 2, "the gap changed the speed");
    s.setGameSpeedIndex(4);
    clickAt(1600, 1040);
  });
  g.then([&] {
    g.expect(s.gameSpeedIndex == 4, fmt::format("speed index {} at the top", s.gameSpeedIndex));
  });
  for (std::int64_t i = 0; i < 4; ++i) {
    g.then([&, i] {
      if (i > 0) {
        g.expect(s.sel.tower == s.sel.cachedUnlocked[static_cast<std::size_t>(i - 1)],
                 fmt::format("cell {} chose '{}'", i - 1, s.sel.tower));
      }
      towerGridCell c = s.currentTowerGridLayout().cell(i, s.sel.panelScroll);
      clickAt(c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2);
    });
  }
  g.then([&] {
    g.expect(s.sel.tower == "rapid", fmt::format("last cell chose '{}'", s.sel.tower));
    g.pictureName = "hud_clicks.png";
  });
  runGame(g, "hud_clicks");
}

TEST(HUDDisplayDeathTest, ClicksStartWavesToggleAutoChangeSpeedAndChooseTowers) {
  EXPECT_EXIT(runClicks(), ::testing::ExitedWithCode(0), "");
}

// The economy and lives cards are 340 wide until a row's label (size 13) and
// value (size 14) with 56 of margins need more; never wider than the screen
// less 16, never narrower than 180. Measuring needs the running game.
void checkDetailTooltipWidth(HUDGame& g) {
  const double a13 = ui::MeasureText("W", 13).first, a14 = ui::MeasureText("8", 14).first;
  // The label and value lengths whose pair comes nearest 300 pixels.
  std::size_t bestN = 1, bestM = 1;
  auto off = [&](std::size_t n, std::size_t m) {
    return std::abs(static_cast<double>(n) * a13 + static_cast<double>(m) * a14 - 300);
  };
  for (std::size_t n = 1; n < 40; ++n) {
    for (std::size_t m = 1; m < 40; ++m) {
      if (off(n, m) < off(bestN, bestM)) std::tie(bestN, bestM) = std::tie(n, m);
    }
  }
  const std::string wideLabel(bestN, 'W'), wideValue(bestM, '8'), hugeLabel(400, 'W');
  const double pair = ui::MeasureText(wideLabel, 13).first + ui::MeasureText(wideValue, 14).first;
  const hudTooltipRow shortRows[] = {{"CREDITS", "250", {}}, {"INCOME", "+5/sec", {}}, {"KILLS", "12", {}}};
  const hudTooltipRow wideRows[] = {{"CREDITS", "250", {}}, {wideLabel, wideValue, {}}};
  const hudTooltipRow hugeRows[] = {{hugeLabel, "1", {}}};
  g.expect(std::abs(pair - 300) <= 5, fmt::format("the nearest pair is {} wide", pair));
  g.expect(hudDetailTooltipWidth(shortRows) == 340, fmt::format("short rows: {}", hudDetailTooltipWidth(shortRows)));
  g.expect(hudDetailTooltipWidth(wideRows) == pair + 56 && std::abs(pair + 56 - 356) <= 5,
           fmt::format("a {}-px pair: {}", pair, hudDetailTooltipWidth(wideRows)));
  g.expect(hudDetailTooltipWidth(hugeRows) == 1904, fmt::format("a huge pair: {}", hudDetailTooltipWidth(hugeRows)));
  const std::int64_t width = game::RefWidth;
  game::RefWidth = 150;
  g.expect(hudDetailTooltipWidth(shortRows) == 180, "a narrow screen's floor");
  game::RefWidth = width;
}

void runHover() {
  data::Init();
  Init();
  HUDGame g;
  Scene& s = g.scene;
  enterStageOne(s);
  s.sel.cachedUnlocked = {"pulse", "splash", "beam", "rapid", "missile"};
  g.then([&] {
    checkDetailTooltipWidth(g);
    pointAt(100, 60);
  });
  g.then([&] {
    g.pixelCheck = [&](const Pixels& px) {
      // The economy card's top-left corner sits at (10, 64).
      g.expect(!isBackground(px, 14, 68), "no economy card under (100, 60)");
      g.expect(isBackground(px, 8, 68), "something left of the card");
    };
    g.pictureName = "hud_hover_economy.png";
  });
  g.then([&] { pointAt(100, 61); });
  g.then([&] {
    g.pixelCheck = [&](const Pixels& px) { g.expect(isBackground(px, 14, 68), "a card under (100, 61)"); };
  });
  for (std::int64_t i = 0; i < 5; ++i) {
    g.then([&, i] {
      towerGridCell c = s.currentTowerGridLayout().cell(i, 0);
      pointAt(c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2);
    });
    g.then([&, i] {
      g.expect(s.sel.hoveredPanelTower == s.sel.cachedUnlocked[static_cast<std::size_t>(i)],
               fmt::format("hover over cell {} names '{}'", i, s.sel.hoveredPanelTower));
      g.pixelCheck = [&](const Pixels& px) {
        double y = s.sel.hoveredPanelY + 20;
        // The card spans x 293 to 613; only its shadow reaches a few pixels further.
        int row = static_cast<int>(y);
        g.expect(!isBackground(px, 296, row) && !isBackground(px, 610, row), "no card from x 293, 320 wide");
        g.expect(isBackground(px, 630, row), "the card reaches past x 630");
      };
      if (i == 2) g.pictureName = "hud_hover_sidebar.png";
    });
  }
  // The first cell's cost ink: green when the credits reach its price, red one below.
  for (std::int64_t below : {0, 1}) {
    g.then([&, below] {
      pointAt(900, 600);
      const data::TowerDef* def = data::GetTower(s.sel.cachedUnlocked[0]);
      s.currency = s.towerModCost(*def) - below;
    });
    g.then([&, below] {
      g.pixelCheck = [&, below](const Pixels& px) {
        towerGridCell c = s.currentTowerGridLayout().cell(0, 0);
        std::int64_t red = 0, green = 0;
        for (int y = static_cast<int>(c.rect.y + c.rect.h - 28); y < static_cast<int>(c.rect.y + c.rect.h - 4); ++y) {
          for (int x = static_cast<int>(c.rect.x + 20); x < static_cast<int>(c.rect.x + c.rect.w - 20); ++x) {
            auto rgb = rgbAt(px, x, y);
            // Ink pixels only: the cell's dim face never leads a channel by 100.
            red += rgb[0] > rgb[1] + 100;
            green += rgb[1] > rgb[0] + 100;
          }
        }
        if (below == 0) g.expect(green > red, fmt::format("cost ink at the price: red {} green {}", red, green));
        if (below == 1) g.expect(red > green, fmt::format("cost ink one below: red {} green {}", red, green));
      };
      if (below == 1) g.pictureName = "hud_cost_red.png";
    });
  }
  g.then([] {});
  runGame(g, "hud_hover");
}

TEST(HUDDisplayDeathTest, HoverShowsTheZoneCardsAndTheTowerCard) {
  EXPECT_EXIT(runHover(), ::testing::ExitedWithCode(0), "");
}

// A Helix-7 and one living copy, and a dead one that must not count.
struct helixPair {
  Scene& scene;
  Enemy boss, copy, gone;
  // The enemies are the test's own, never the encounter's to release.
  ~helixPair() {
    scene.enemies.clear();
    scene.boss.active = nullptr;
  }
  explicit helixPair(Scene& s) : scene(s) {
    const data::EnemyDef* helix = data::GetEnemy("boss_helix7");
    for (Enemy* e : {&boss, &copy, &gone}) {
      e->Def = helix;
      e->MaxHealth = 1000;
    }
    boss.Health = 300;
    copy.Health = 200;
    gone.Health = 900;
    gone.Dead = true;
    s.enemies = {&boss, &copy, &gone};
    s.boss.active = &boss;
    s.boss.healthBarAlpha = 1;
  }
};

// A running wave of special kinds, so the roster has icons to list.
wavegen::ActiveWave specialWave() {
  wavegen::ActiveWave w;
  for (const char* id : {"warden", "harrier", "mender", "bomber", "boss", "commander"}) {
    w.WaveDef.Spawns.push_back({.EnemyID = id, .Count = 2});
  }
  return w;
}

void showCard(Scene& s, std::string_view id, double timer) {
  s.alerts.MarkShown(id);
  s.alerts.Find(id)->timer = timer;
}

// First-sighting cards: roster order, under the boss bar and the flying
// banner, fading over their last second and a half. Measuring wrapped text
// needs the running game, so these run as a step of it.
void checkCardLayout(HUDGame& g, Scene& s) {
  std::array<supportAlertCard, 16> laid;
  Enemy* boss = s.boss.active;
  s.boss.active = nullptr;
  std::size_t n = s.layoutSupportAlerts(laid);
  g.expect(n == 2 && laid[0].intro == data::GetEnemyIntro("boss") && laid[1].intro == data::GetEnemyIntro("bomber"),
           "cards not in roster order");
  g.expect(laid[0].x == 730 && laid[0].w == 460 && laid[0].y == 170, fmt::format("first card at y {}", laid[0].y));
  g.expect(laid[1].y == 170 + laid[0].h + 8, "the second card does not follow 8 below");
  s.boss.active = boss;
  s.layoutSupportAlerts(laid);
  g.expect(laid[0].y == 220, fmt::format("with a boss the first card is at y {}", laid[0].y));
  s.alerts.flyingTimer = 2;
  s.layoutSupportAlerts(laid);
  g.expect(laid[0].y == 290, fmt::format("under the flying banner the first card is at y {}", laid[0].y));
  s.alerts.flyingTimer = 0;
  double kept = s.alerts.Find("bomber")->timer;
  s.alerts.Find("bomber")->timer = 0.75;
  s.layoutSupportAlerts(laid);
  g.expect(laid[1].cardAlpha == 127 && laid[1].textAlpha >= 76 && laid[1].textAlpha <= 127,
           fmt::format("a card at 0.75 s has alpha {} and text {}", laid[1].cardAlpha, laid[1].textAlpha));
  s.alerts.Find("bomber")->timer = kept;
  // Unknown kinds and spent timers take no room.
  Scene other;
  showCard(other, "made_up_kind", 5);
  showCard(other, "warden", 0);
  g.expect(other.layoutSupportAlerts(laid) == 0, "a card without a place in the stack");
}

void runOverlays() {
  data::Init();
  Init();
  HUDGame g;
  Scene& s = g.scene;
  enterStageOne(s);
  helixPair helix(s);
  showCard(s, "bomber", 1e9);
  showCard(s, "boss", 1e9);
  wavegen::ActiveWave running = specialWave();
  s.preview.rebuildThreatIcons({&running, 1}, {});
  g.then([&] {
    checkCardLayout(g, s);
    // Without cards nothing flushes the queue: every text of the frame is in
    // it.
    for (const char* id : {"bomber", "boss"}) s.alerts.Find(id)->timer = 0;
  });
  g.then([&] {
    g.queueCheck = [&] {
      // The readouts at their places, size 18.
      struct Want {
        double x, y;
        std::string text;
      };
      for (const Want& w :
           {Want{325, 8, "WAVE 0/" + std::to_string(s.waves.size())}, Want{33, 10, std::to_string(s.currency)},
            Want{727, 10, std::to_string(s.lives)}, Want{15, 30, "SCORE: " + std::to_string(s.score)}}) {
        const ui::crispUIDrawCommand* c = queuedAt(w.x, w.y);
        g.expect(c != nullptr && c->text == w.text && c->size == 18,
                 fmt::format("'{}' at ({}, {}): {}", w.text, w.x, w.y, c == nullptr ? "none" : std::string(c->text)));
      }
      g.expect(queuedText("500 / 2000") != nullptr, "the boss bar does not read 500 / 2000");
      const ui::crispUIDrawCommand* phase = queuedText("PHASE 1");
      g.expect(phase != nullptr && phase->x == 1170 && phase->y == 91, "no phase right of the boss bar");
      g.expect(queuedText("THREATS") != nullptr, "no threat roster");
    };
    g.pixelCheck = [&](const Pixels& px) {
      // A quarter of the track, in the bar's orange.
      auto c = rgbAt(px, 790, 100);
      g.expect(c[0] > 200 && c[1] > 100 && c[1] < 200 && c[2] < 120,
               fmt::format("the fill at (790, 100) is ({}, {}, {})", c[0], c[1], c[2]));
      g.expect(isBackground(px, 960, 240), "a card without a timer");
    };
  });
  g.then([&] {
    for (const char* id : {"bomber", "boss"}) s.alerts.Find(id)->timer = 1e9;
    g.pixelCheck = [&](const Pixels& px) {
      g.expect(!isBackground(px, 960, 240) && !isBackground(px, 960, 330), "the two cards are not drawn");
    };
    g.pictureName = "hud_boss_alerts.png";
  });
  // A kind introduced moments ago carries an amber "?" over its icon's top
  // right; the first two icons before and after the first one is marked.
  auto badgeSpots = [&s] {
    threatRosterLayout r = s.layoutThreatRoster();
    std::span<const threatIcon> icons = s.preview.Threats();
    const double p0 = r.x + 8 + r.headerW + 14;
    const double p1 = p0 + ui::MeasureText(icons[0].name, 10).first + 18 + 14;
    // 3 below the badge's centre: inside the disc, clear of its "?".
    const int y = static_cast<int>(r.y + r.h / 2 - 3);
    return std::array<std::array<int, 2>, 2>{{{static_cast<int>(p0 + 11), y}, {static_cast<int>(p1 + 11), y}}};
  };
  auto amber = [](std::array<int, 3> c) { return c[0] > 200 && c[1] > 130 && c[1] < 230 && c[2] < 120; };
  g.then([&] {
    g.pixelCheck = [&](const Pixels& px) {
      for (const auto& spot : badgeSpots()) {
        g.expect(!amber(rgbAt(px, spot[0], spot[1])), fmt::format("a badge at ({}, {}) before any", spot[0], spot[1]));
      }
    };
  });
  g.then([&] {
    s.enemyIntro.recentBadge[std::string(s.preview.Threats()[0].enemyID)] = 5;
    g.pixelCheck = [&](const Pixels& px) {
      const auto spots = badgeSpots();
      auto first = rgbAt(px, spots[0][0], spots[0][1]);
      g.expect(amber(first), fmt::format("the marked kind's badge reads ({}, {}, {})", first[0], first[1], first[2]));
      g.expect(!amber(rgbAt(px, spots[1][0], spots[1][1])), "a badge on a kind not marked");
    };
    g.pictureName = "hud_roster_badge.png";
  });
  g.then([&] {
    s.enemyIntro.recentBadge.clear();
    threatRosterLayout r = s.layoutThreatRoster();
    g.expect(r.ok && r.visible == 6 && r.hidden == 0, fmt::format("roster shows {} of 6 icons", r.visible));
    pointAt(r.x + r.w / 2, r.y + r.h / 2);
  });
  g.then([&] {
    g.queueCheck = [&] {
      // Wrapped lines are queued one by one: the titles stand alone.
      for (const char* id : {"warden", "bomber"}) {
        g.expect(queuedText(data::GetEnemy(id)->Name) != nullptr, fmt::format("no {} row in the details", id));
      }
    };
    g.pixelCheck = [&](const Pixels& px) {
      threatRosterLayout r = s.layoutThreatRoster();
      g.expect(!isBackground(px, static_cast<int>(r.x + r.w - 20), static_cast<int>(r.y + r.h + 30)),
               "no details under the hovered roster");
    };
    g.pictureName = "hud_roster_details.png";
  });
  g.then([&] {
    s.callNextWave();
    // The tick would rebuild the running waves' rows; this game only draws.
    s.preview.rebuildCurrentWaveComp(s.waveMgr.pips.LoadDisplay(), static_cast<std::int64_t>(s.waves.size()),
                                     [&](std::int64_t n) { return s.waveDefForPreview(n); });
    pointAt(400, 30);
  });
  g.then([&] {
    g.queueCheck = [&] {
      g.expect(queuedText("ACTIVE WAVES") != nullptr, "no running waves in the preview");
      g.expect(queuedText("NEXT WAVE") != nullptr, "no next wave in the preview");
    };
    g.pixelCheck = [&](const Pixels& px) { g.expect(!isBackground(px, 320, 70), "no tooltip under the wave zone"); };
    g.pictureName = "hud_wave_preview.png";
  });
  runGame(g, "hud_overlays");
}

TEST(HUDDisplayDeathTest, BossBarCardsRosterAndWavePreview) {
  EXPECT_EXIT(runOverlays(), ::testing::ExitedWithCode(0), "");
}

void runSteadyFrames() {
  data::Init();
  Init();
  HUDGame g;
  Scene& s = g.scene;
  enterStageOne(s);
  s.sel.cachedUnlocked = {"pulse", "splash", "beam", "rapid", "missile", "slowing"};
  s.callNextWave();
  s.alerts.flyingTimer = 1e9;
  // A boss, two cards, the roster with a badge and the wave preview on top of
  // it all.
  helixPair helix(s);
  showCard(s, "warden", 1e9);
  showCard(s, "bomber", 1e9);
  s.enemyIntro.recentBadge["warden"] = 1e9;
  wavegen::ActiveWave running = specialWave();
  s.preview.rebuildThreatIcons({&running, 1}, {});
  s.preview.rebuildCurrentWaveComp(s.waveMgr.pips.LoadDisplay(), static_cast<std::int64_t>(s.waves.size()),
                                   [&](std::int64_t n) { return s.waveDefForPreview(n); });
  // Warm-up: every zone, the roster, the sidebar and the cards once.
  const double points[][2] = {{100, 30}, {400, 30},  {700, 30},    {1700, 30},
                              {80, 160}, {220, 160}, {1600, 1040}, {900, 600}};
  for (std::size_t i = 0; i < std::size(points); ++i) {
    g.then([&, i] { pointAt(points[i][0], points[i][1]); });
  }
  g.then([&] { g.measureAllocations = true; });
  // Fifteen pointer moves, each held for 20 drawn frames: 300 steady frames.
  for (std::size_t k = 0; k < 15; ++k) {
    g.then([&, k] {
      pointAt(points[k % std::size(points)][0], points[k % std::size(points)][1]);
      g.holdFrames = 20;
    });
  }
  g.then([&] {
    g.measureAllocations = false;
    g.expect(g.steadyFrames >= 300, fmt::format("only {} steady frames", g.steadyFrames));
    g.expect(g.steadyAllocations == 0,
             fmt::format("{} allocations over {} HUD frames", g.steadyAllocations, g.steadyFrames));
  });
  runGame(g, "hud_steady");
}

TEST(HUDDisplayDeathTest, SteadyFramesAllocateNothing) {
  EXPECT_EXIT(runSteadyFrames(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::gameplay
