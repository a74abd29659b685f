// The program's front scenes in the engine's own run loop, with the scenes
// and views the program makes: the title, the profile cards, the hub's
// landing grid and its campaign page, each let idle for 100 updates and 100
// frames, none of which allocates on any thread. The frames are read back:
// the title's words stand where they belong, a damaged save is marked on its
// card and left as it was, the landing grid points at the campaign, the
// first stage's START pulses in cyan and the stage preview shows the first
// stage's numbers. The campaign list, dragged by the engine's synthetic
// mouse, flings on after the release and slows by 8 % a tick; a wheel notch
// moves it 40. The missing waveform backdrop is logged once, not each frame.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/log.h"
#include "base/testing/alloc_counter.h"
#include "cmd/desktop/game_scenes.h"
#include "engine/image.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/internal/ui/virtual_input.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/game/controller_input.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/gscale/gscale.h"
#include "internal/save/manager.h"
#include "internal/scenes/stageselect/stageselect.h"
#include "internal/ui/colors.h"
#include "internal/ui/crisp_state.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/tron_text.h"

namespace lq::desktop {
namespace {

using Pixels = std::vector<std::uint8_t>;

constexpr int kWarmUpdates = 30;  // a scene's first frames prepare what is drawn only once
constexpr int kIdle = 100;        // updates and frames

std::array<int, 3> rgbAt(const Pixels& px, int x, int y) {
  const std::size_t i = 4u * (static_cast<std::size_t>(y) * 1920u + static_cast<std::size_t>(x));
  return {px[i], px[i + 1], px[i + 2]};
}

// The first row in [y0, y1) with a pixel in [x0, x1) that `ink` accepts, or -1.
int firstInkRow(const Pixels& px, int x0, int x1, int y0, int y1, const std::function<bool(std::array<int, 3>)>& ink) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (ink(rgbAt(px, x, y))) return y;
    }
  }
  return -1;
}

// The application object run by the engine, with a script played one step a
// tick before the application's own update. A step returns true when done.
class frontRun final : public engine::Game, public engine::LayoutFer, public engine::OffscreenCapacityProvider {
 public:
  std::unique_ptr<game::Game> app;
  std::shared_ptr<stageselect::Scene> hub;
  std::vector<std::function<bool()>> script;
  std::function<void(const Pixels&)> pixelCheck;  // run on the next frame's pixels, then cleared
  std::string pictureName;                        // written with the next frame
  std::vector<std::string> failures;
  std::int64_t frames = 0;

  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(fmt::format("step {}: {}", next_, what));
  }

  base::Status Update() override {
    if (next_ < script.size() && script[next_]()) ++next_;
    if (next_ == script.size() || ++ticks_ > 20000) {
      if (next_ < script.size()) failures.push_back(fmt::format("stuck at step {}", next_));
      return std::unexpected(engine::Termination());
    }
    if (!app->Update()) {
      failures.push_back("the application's update failed");
      return std::unexpected(engine::Termination());
    }
    return {};
  }

  void Draw(engine::Image* screen) override {
    app->Draw(screen);
    ++frames;
    if (!pixelCheck && pictureName.empty()) return;
    const auto [w, h] = std::pair{screen->Bounds().Dx(), screen->Bounds().Dy()};
    if (w != 1920 || h != 1080) {
      failures.push_back(fmt::format("the frame is {}x{}, not 1920x1080", w, h));
      pixelCheck = nullptr;
      pictureName.clear();
      return;
    }
    px_.resize(4u * 1920u * 1080u);
    screen->ReadPixels(px_);
    if (pixelCheck) pixelCheck(px_);
    pixelCheck = nullptr;
    if (!pictureName.empty()) {
      stbi_write_png((engine::uitest::PictureFolder() / pictureName).c_str(), 1920, 1080, 4, px_.data(), 4 * 1920);
      pictureName.clear();
    }
  }

  std::pair<int64_t, int64_t> Layout(int64_t w, int64_t h) override { return app->Layout(w, h); }
  std::pair<double, double> LayoutF(double w, double h) override { return app->LayoutF(w, h); }
  std::pair<int64_t, int64_t> OffscreenCapacity() override { return app->OffscreenCapacity(); }

  // Steps that wait: until the switch to the scene has begun, until the
  // scene is current and its fade is over, then for a number of ticks.
  void settle(game::SceneID id) {
    script.push_back([this] { return app->SceneFadeAlpha() > 0; });
    script.push_back([this, id] { return app->CurrentSceneID() == id && app->SceneFadeAlpha() == 0; });
    wait(kWarmUpdates);
  }
  void wait(int ticks) {
    script.push_back([this, ticks, left = ticks]() mutable { return --left <= 0; });
  }
  // Until the frame asked for has been read.
  void drawn() {
    script.push_back([this] { return !pixelCheck && pictureName.empty(); });
  }
  void then(std::function<void()> act) {
    script.push_back([act = std::move(act)] {
      act();
      return true;
    });
  }
  // At least 100 idle updates and 100 frames, counted on every thread.
  void idle(std::string name) {
    script.push_back([this, name, updates = -1]() mutable {
      if (updates < 0) {
        probe_.emplace();
        idleFrames_ = frames;
      }
      if (++updates < kIdle || frames - idleFrames_ < kIdle) return false;
      const std::uint64_t n = probe_->Count();
      const std::int64_t drawn = frames - idleFrames_;
      probe_.reset();
      expect(n == 0, fmt::format("{}: {} allocations over {} updates and {} frames", name, n, updates, drawn));
      return true;
    });
  }

 private:
  std::size_t next_ = 0;
  std::int64_t ticks_ = 0;
  std::int64_t idleFrames_ = 0;
  std::optional<base::testing::AllocationProbe> probe_;
  Pixels px_;
};

// Draws the scene once more on an image of its own and hands the crisp text
// it queued to `check`.
void checkQueuedText(game::Scene& scene, const std::function<void(std::span<const ui::crispUIDrawCommand>)>& check) {
  std::unique_ptr<engine::Image> page = engine::NewImage(1920, 1080), layer = engine::NewImage(1920, 1080);
  ui::PrepareCrispUIResources(layer.get());
  ui::BeginCrispUIFrame(page.get(), layer.get());
  scene.Draw(page.get());
  check(ui::crispFrame().queue);
  (void)ui::FinishCrispUIFrameRegions();
}

// Whether a queued text reads `text` with its origin inside the rectangle.
bool queuedIn(std::span<const ui::crispUIDrawCommand> queue, std::string_view text, double x0, double y0, double x1,
              double y1) {
  return std::any_of(queue.begin(), queue.end(), [&](const ui::crispUIDrawCommand& c) {
    return c.text == text && c.x >= x0 && c.x < x1 && c.y >= y0 && c.y < y1;
  });
}

// The title's three words: each word's topmost inked row, found by its core
// colour, lies where the word drawn alone at the expected y puts it.
void checkTitleWords(frontRun& r) {
  struct word {
    const char* text;
    double size, y;
    ui::Color core;
    int bandTop, bandBottom;
    std::function<bool(std::array<int, 3>)> ink;
  };
  const auto near = [](int v, int want, int tolerance) { return std::abs(v - want) <= tolerance; };
  const std::vector<word> words = {
      {"LANTERN",
       80,
       108,
       {0, 255, 255, 255},
       90,
       200,
       [=](std::array<int, 3> c) { return c[0] < 60 && c[1] > 220 && c[2] > 220; }},
      {"QUILL",
       80,
       208,
       {255, 0, 200, 255},
       190,
       300,
       [=](std::array<int, 3> c) { return c[0] > 220 && c[1] < 60 && c[2] > 170; }},
      {"TOWER DEFENSE",
       30,
       313,
       {180, 180, 200, 255},
       300,
       370,
       [=](std::array<int, 3> c) { return near(c[0], 180, 15) && near(c[1], 180, 15) && near(c[2], 200, 15); }},
  };
  r.pixelCheck = [&r, words](const Pixels& title) {
    std::unique_ptr<engine::Image> alone = engine::NewImage(1920, 1080);
    Pixels ref(title.size());
    for (const word& w : words) {
      const double size = ui::FixedDisplayTextSize(w.size);
      const double x = 960 - ui::MeasureTronText(w.text, size) / 2;
      alone->Fill({0, 0, 0, 65535});
      ui::DrawTronTextGlow(alone.get(), w.text, x, w.y, size, w.core, {0, 0, 0, 0}, w.size == 80 ? 3.5 : 2);
      alone->ReadPixels(ref);
      const int x0 = static_cast<int>(x) - 4, x1 = static_cast<int>(x + ui::MeasureTronText(w.text, size)) + 4;
      const int want = firstInkRow(ref, x0, x1, 0, 1080, w.ink);
      const int seen = firstInkRow(title, x0, x1, w.bandTop, w.bandBottom, w.ink);
      r.expect(want >= 0 && seen >= 0 && std::abs(seen - want) <= 1,
               fmt::format("{} inked from row {}, drawn alone at y {} from row {}", w.text, seen, w.y, want));
    }
  };
}

void runFront() {
  const std::filesystem::path folder = engine::uitest::MakeRunFolder("front_scenes");
  game::InitScreenClass();
  game::SSAAFactor = 1.0;
  game::RenderScale = 1.0;
  game::InitLayout();
  // Real files in the run's folder, and no legacy save from the home folder.
  auto saves = save::Manager::newManagerWithDir(folder.string(), false, {.homeDir = folder.string()});
  save::Manager& save = *saves;
  frontRun r;
  r.app = game::Game::NewWith({.save = std::move(saves),
                               .audio = std::make_unique<game::NullAudio>(),
                               .input = std::make_unique<game::ControllerInput>(game::RefWidth, game::RefHeight)});
  std::shared_ptr<game::Scene> profiles;
  std::atomic<int> waveformLines = 0;
  for (auto& [id, scene] : GameScenes(*r.app)) {
    if (id == game::SceneProfileSelect) profiles = scene;
    if (id == game::SceneStageSelect) r.hub = std::dynamic_pointer_cast<stageselect::Scene>(scene);
    r.app->RegisterScene(id, scene);
  }
  r.app->SetScene(game::SceneMainMenu);
  game::SetWindowSize(1920, 1080);
  game::LayoutDirty = true;

  r.settle(game::SceneMainMenu);
  r.then([&] {
    checkTitleWords(r);
    r.pictureName = "front_title.png";
  });
  r.drawn();
  r.idle("title");

  // A damaged second save: chosen, its card says so and the file stays as
  // it was.
  const std::string damaged = R"({ "version": 2, "crystals": )";
  r.then([&] {
    std::ofstream(save.ProfilePath(1)) << damaged;
    r.app->SetScene(game::SceneProfileSelect);
  });
  r.settle(game::SceneProfileSelect);
  r.idle("profile select");
  r.then([&] { engine::ui::VirtualInput().EnqueueVirtualKeyPress(engine::ui::KeyDigit2); });
  r.wait(3);
  r.then([&] { engine::ui::VirtualInput().EnqueueVirtualKeyPress(engine::ui::KeyEnter); });
  r.wait(10);
  r.then([&] {
    r.expect(r.app->CurrentSceneID() == game::SceneProfileSelect && r.app->SceneFadeAlpha() == 0,
             "a damaged save opened something");
    std::stringstream kept;
    kept << std::ifstream(save.ProfilePath(1)).rdbuf();
    r.expect(kept.str() == damaged, "profile_2.json changed");
    r.pixelCheck = [&](const Pixels&) {
      checkQueuedText(*profiles, [&](std::span<const ui::crispUIDrawCommand> queue) {
        for (const char* line : {"SAVE UNAVAILABLE", "PROGRESS KEPT", "SELECT TO RETRY"}) {
          r.expect(queuedIn(queue, line, 790, 330, 1130, 710), fmt::format("the second card shows no \"{}\"", line));
        }
      });
    };
    r.pictureName = "front_profile_damaged.png";
  });
  r.drawn();

  // A profile that has seen the tutorial opens the hub on its landing grid.
  r.then([&] {
    save.CreateProfile(0);
    save.SetTutorialCompleted(true);
    r.app->SetScene(game::SceneStageSelect);
  });
  r.settle(game::SceneStageSelect);
  r.then([&] { r.expect(r.hub->topLevelGridVisible(), "the hub opened elsewhere than its landing grid"); });
  r.idle("landing grid");
  // "START HERE" over the CAMPAIGN card, 23 above its top; the sidebar's
  // faint divider across y 596, above OPTIONS.
  r.then([&] {
    r.pixelCheck = [&](const Pixels& px) {
      checkQueuedText(*r.hub, [&](std::span<const ui::crispUIDrawCommand> queue) {
        r.expect(queuedIn(queue, "START HERE", 260, 87.125, 780, 87.126), "no START HERE over the CAMPAIGN card");
      });
      for (int x = 20; x <= 160; x += 20) {
        const int line = std::max(rgbAt(px, x, 595)[2], rgbAt(px, x, 596)[2]);
        const int around = std::max(rgbAt(px, x, 590)[2], rgbAt(px, x, 601)[2]);
        r.expect(line >= around + 3, fmt::format("no divider at ({}, 596): blue {} against {}", x, line, around));
      }
    };
  });
  r.drawn();

  // Key 1 drills into CAMPAIGN: from the key's tick on, the veil is at alpha
  // 58 after one tick, 223 after six, and the campaign page replaces the
  // grid in the thirteenth.
  struct drillSample {
    int alpha;
    bool grid;
  };
  std::vector<drillSample> drill;
  r.then([&] { engine::ui::VirtualInput().EnqueueVirtualKeyPress(engine::ui::KeyDigit1); });
  r.script.push_back([&] {
    const double t = r.hub->gridDrillTimer();
    if (t > 0 || !drill.empty()) {
      drill.push_back({static_cast<int>(255 * (1 - std::pow(1 - (1 - t / 0.2), 3))), r.hub->topLevelGridVisible()});
    }
    return !r.hub->topLevelGridVisible() && t == 0;
  });
  r.then([&] {
    std::string seen;
    for (const drillSample& d : drill) seen += fmt::format(" {}{}", d.alpha, d.grid ? "" : " (page)");
    r.expect(drill.size() == 14 && drill[0].alpha == 0 && drill[1].alpha == 58 && drill[6].alpha == 223 &&
                 drill[12].grid && !drill[13].grid,
             fmt::format("the drill ran{}", seen));
  });
  r.wait(kWarmUpdates);
  r.then([&] { r.pictureName = "front_campaign.png"; });
  r.drawn();
  r.idle("campaign page");

  // START's face, left of its label, against the pulse of the hub's clock:
  // a cyan fill whose alpha follows 150 + 105 × the pulse.
  struct faceSample {
    double pulse;
    std::array<int, 3> rgb;
  };
  std::vector<faceSample> faces;
  r.script.push_back([&, left = 100]() mutable {
    if (left % 4 == 0) {
      r.pixelCheck = [&](const Pixels& px) {
        faces.push_back({ui::GlowPulse(r.hub->time(), 4), rgbAt(px, 1590, 979)});
      };
    }
    return --left == 0;
  });
  r.drawn();
  r.then([&] {
    r.expect(faces.size() >= 15, fmt::format("{} frames of START read", faces.size()));
    if (faces.empty()) return;
    const auto [dim, bright] = std::minmax_element(
        faces.begin(), faces.end(), [](const faceSample& a, const faceSample& b) { return a.pulse < b.pulse; });
    for (const faceSample& f : faces) {
      r.expect(f.rgb[0] <= 20 && std::abs(f.rgb[1] - f.rgb[2]) <= 8 && f.rgb[1] >= 40,
               fmt::format("START's face ({}, {}, {}) is not cyan", f.rgb[0], f.rgb[1], f.rgb[2]));
    }
    r.expect(bright->pulse - dim->pulse > 0.8 && bright->rgb[1] - dim->rgb[1] >= 30,
             fmt::format("START's face: green {} at pulse {:.2f}, {} at pulse {:.2f}", dim->rgb[1], dim->pulse,
                         bright->rgb[1], bright->pulse));
  });

  // The preview's texts, read from the crisp text queue of one more draw of
  // the hub on an image of its own: the stage's numbers and progress.
  r.then([&] {
    r.pixelCheck = [&](const Pixels&) {
      checkQueuedText(*r.hub, [&](std::span<const ui::crispUIDrawCommand> queue) {
        for (const char* text :
             {"WAVES", "8", "BASE", "0.8x", "START", "$225", "LIVES", "20", "READY", "No clear yet", "NORMAL"}) {
          r.expect(queuedIn(queue, text, 840, 20, 1900, 1030), fmt::format("the preview shows no \"{}\"", text));
        }
        // The list: stage 1's card from y 24, 123.2 high, stage 2's locked.
        for (const char* text : {"STAGE 1: Grid Alpha", "WAVES: 8"}) {
          r.expect(queuedIn(queue, text, 200, 24, 820, 147.2), fmt::format("stage 1's card shows no \"{}\"", text));
        }
        r.expect(queuedIn(queue, "LOCKED", 200, 151.2, 820, 274.4), "stage 2's card is not LOCKED");
      });
    };
  });
  r.drawn();

  // A drag up the list, 10 and then 20 in its last tick, let go: the list
  // follows the pointer, stands still in the release tick, and then flings
  // on by 20, 18.4, 16.928 ... a tick until the step is 0.5 or less. Then a
  // wheel notch down moves it 40 more.
  const auto pointer = [](double y) { return std::pair{400 * gscale::LayoutScale(), y * gscale::LayoutScale()}; };
  std::vector<double> offsets;
  r.then([&] {
    offsets.push_back(r.hub->scrollOffset());
    const auto [x, y] = pointer(300);
    engine::ui::VirtualInput().SetVirtualCursor(x, y, 1000);
    engine::ui::VirtualInput().VirtualMouseDown(x, y, engine::ui::MouseButton0);
  });
  for (const double y : {300.0, 290.0, 270.0}) {
    r.then([&, y] {
      offsets.push_back(r.hub->scrollOffset());
      const auto [px, py] = pointer(y);
      engine::ui::VirtualInput().SetVirtualCursor(px, py, 1000);
    });
  }
  r.then([&] {
    offsets.push_back(r.hub->scrollOffset());
    engine::ui::VirtualInput().VirtualMouseUp(engine::ui::MouseButton0);
  });
  r.script.push_back([&] {
    offsets.push_back(r.hub->scrollOffset());
    return offsets.size() > 8 && offsets.back() == offsets[offsets.size() - 2] &&
           offsets[offsets.size() - 2] == offsets[offsets.size() - 3];
  });
  r.then([&] {
    std::vector<double> steps;
    for (std::size_t i = 1; i < offsets.size(); ++i) steps.push_back(offsets[i] - offsets[i - 1]);
    // From the first movement on: the drag's 10 and 20, the release's 0,
    // then the fling.
    const auto moving = std::find_if(steps.begin(), steps.end(), [](double s) { return s != 0; });
    std::vector<double> want = {10, 20, 0};
    for (double v = 20; v > 0.5; v *= 0.92) want.push_back(v);
    std::string seen;
    for (auto it = moving; it != steps.end(); ++it) seen += fmt::format(" {:.4f}", *it);
    const auto n = static_cast<std::size_t>(steps.end() - moving);
    bool same = n >= want.size();
    for (std::size_t i = 0; same && i < want.size(); ++i)
      same = std::abs(moving[static_cast<std::ptrdiff_t>(i)] - want[i]) < 1e-9;
    for (std::size_t i = want.size(); same && i < n; ++i) same = moving[static_cast<std::ptrdiff_t>(i)] == 0;
    r.expect(same, fmt::format("the list moved by{} a tick", seen));
    offsets = {r.hub->scrollOffset()};
    engine::ui::VirtualInput().EnqueueVirtualWheel(0, -1);
  });
  r.wait(3);
  r.then([&] {
    r.expect(r.hub->scrollOffset() - offsets[0] == 40,
             fmt::format("a wheel notch moved the list from {} to {}", offsets[0], r.hub->scrollOffset()));
  });
  // Without audio the hub has no waveform backdrop: it says so once for its
  // one entry, not in every frame.
  r.then(
      [&] { r.expect(waveformLines == 1, fmt::format("{} waveform lines for one hub entry", waveformLines.load())); });

  engine::SetWindowTitle("front scenes");
  const int sink = base::AddLogSink([&](std::string_view line) {
    if (line.find("[WAVEFORM]") != std::string_view::npos) ++waveformLines;
  });
  base::Status run = engine::RunGame(r);
  base::RemoveLogSink(sink);
  if (!run && run.error().Is(engine::ui::kRegularTermination)) run = {};
  r.hub.reset();
  r.app->Close();
  engine::uitest::ExitChild(run, r.failures, folder);
}

TEST(FrontScenesDeathTest, IdleFramesAllocateNothingTheTitleStandsAndTheCampaignListFlings) {
  EXPECT_EXIT(runFront(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::desktop
