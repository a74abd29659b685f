// The application object inside a real frame of the engine (OpenGL under
// the virtual display), where images exist and pixel reads complete at once.
// The tests drive its ticks, layout calls and draws themselves.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/internal/ui/virtual_input.h"
#include "internal/devmcp/tool.h"
#include "internal/devmcp/tools.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/log_capture_test_util.h"
#include "internal/game/mcp_bridge.h"
#include "internal/game/screen.h"
#include "internal/gscale/gscale.h"
#include "internal/save/manager.h"

namespace lq::game {
namespace {

// Counts what the application asks of it; optionally queues a switch from
// its own update.
class ProbeScene final : public Scene, public LayoutChangeHandler {
 public:
  void Draw(engine::Image* target) override {
    target->Fill({65535, 65535, 65535, 65535});
    drawnSize = {target->Bounds().Dx(), target->Bounds().Dy()};
  }
  void OnEnter() override { enterTick = ticks; }
  void OnExit() override {}
  base::Status Update() override {
    ++updates;
    if (app && switchTo >= 0) {
      app->SetScene(switchTo);
      switchTo = -1;
    }
    return {};
  }
  void LayoutChanged() override { ++layoutChanges; }

  Game* app = nullptr;
  SceneID switchTo = -1;
  int64_t ticks = 0;  // set by the test before each tick
  int64_t enterTick = -1;
  int updates = 0;
  int layoutChanges = 0;
  std::pair<int64_t, int64_t> drawnSize;  // of the last target it drew into
};

class GameFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("game_frame_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    InitScreenClass();
    SSAAFactor = 1.0;
    RenderScale = 1.0;
    InitLayout();
    LayoutDirty = false;
    pendingLayoutResize = {};
    app_ = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder_.string()),
                          .audio = std::make_unique<NullAudio>(),
                          .input = std::make_unique<MouseOnlyInput>()});
    screen_ = engine::NewImage(PhysWidth, PhysHeight);
  }
  void TearDown() override {
    app_->Close();
    std::filesystem::remove_all(folder_);
  }

  // Priming frames and the (empty) warm-up, so that ticks pass the gate.
  void openStartupGate() {
    for (int i = 0; i < 4; ++i) app_->Draw(screen_.get());
  }
  void tick() { ASSERT_TRUE(app_->Update()); }

  std::filesystem::path folder_;
  std::unique_ptr<Game> app_;
  std::unique_ptr<engine::Image> screen_;
};

TEST_F(GameFrameTest, SwitchQueuedInTickNEntersAndUpdatesInTickNPlus16) {
  auto a = std::make_shared<ProbeScene>(), b = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->RegisterScene(SceneGameplay, b);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  ASSERT_EQ(app_->CurrentSceneID(), SceneMainMenu);
  a->app = app_.get();
  a->switchTo = SceneGameplay;
  const int64_t n = 100;
  for (int64_t t = n; t <= n + 20; ++t) {
    b->ticks = t;
    tick();
  }
  EXPECT_EQ(b->enterTick, n + 16);
  EXPECT_EQ(b->updates, 5);  // ticks n+16 to n+20
}

TEST_F(GameFrameTest, TicksWaitAtTheStartupGate) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  app_->Toasts.Push("t", "m", "");
  for (int i = 0; i < 30; ++i) tick();
  EXPECT_EQ(app_->SceneFadeAlpha(), 0);
  EXPECT_EQ(app_->Toasts.items().size(), 1u);
  EXPECT_FALSE(app_->StartupReady());
  openStartupGate();
  EXPECT_TRUE(app_->StartupReady());
}

// While the start-up warm-up owns the frame, developer calls wait in the
// queue; the first tick past the gate runs them.
TEST_F(GameFrameTest, DeveloperCallsWaitForTheStartupGate) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  MCPBridge* bridge = app_->EnableMCPBridge();
  std::atomic<bool> ran{false};
  std::jthread caller([&] { EXPECT_TRUE(bridge->runOnLoop({}, [&] { ran = true; })); });
  std::this_thread::sleep_for(std::chrono::milliseconds(100));  // queued by now
  for (int i = 0; i < 30; ++i) {
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_FALSE(ran) << "a call ran before the start-up gate opened";
  openStartupGate();
  for (int i = 0; i < 2000 && !ran; ++i) {
    tick();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(ran);
}

TEST_F(GameFrameTest, ToastLeavesInTheTwoHundredThirtyFifthTick) {
  openStartupGate();
  app_->Toasts.Push("Resolution Changed", "1000\u00d7700", "Adjust in Settings if needed");
  int ticks = 0;
  while (!app_->Toasts.items().empty() && ticks < 300) {
    tick();
    ++ticks;
  }
  EXPECT_EQ(ticks, 235);
}

TEST_F(GameFrameTest, ResizeCommitsOnceWithAToastOnlyForALargeMove) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  const int before = a->layoutChanges;
  app_->LayoutF(1000, 700);
  tick();
  tick();
  EXPECT_EQ(a->layoutChanges, before + 1);
  ASSERT_EQ(app_->Toasts.items().size(), 1u);
  EXPECT_EQ(app_->Toasts.items()[0].message, "1000\u00d7700");
  app_->LayoutF(900, 600);
  tick();
  EXPECT_EQ(a->layoutChanges, before + 2);
  EXPECT_EQ(app_->Toasts.items().size(), 1u);
  // Small windows are laid out as 640x480 at least.
  EXPECT_EQ(app_->LayoutF(500, 300), (std::pair<double, double>{640, 480}));
}

// A probe current and steady in a 1920x1080 window.
class LayoutCommitTest : public GameFrameTest {
 protected:
  void SetUp() override {
    GameFrameTest::SetUp();
    app_->RegisterScene(SceneMainMenu, probe_);
    app_->SetScene(SceneMainMenu);
    app_->LayoutF(1920, 1080);
    openStartupGate();
    for (int i = 0; i < 40; ++i) tick();
  }
  std::vector<std::string> toastMessages() {
    std::vector<std::string> out;
    for (const auto& t : app_->Toasts.items()) out.push_back(t.message);
    return out;
  }
  std::shared_ptr<ProbeScene> probe_ = std::make_shared<ProbeScene>();
};

TEST_F(LayoutCommitTest, ASettingChangedBeforeTheCommitPostponesItAndTheFirstOldSizeStays) {
  const int changes = probe_->layoutChanges;
  const uint64_t allocations = app_->RenderTargetAllocations();
  app_->LayoutF(1000, 700);
  RenderScale = 0.5;  // as the options page sets it
  LayoutDirty = true;
  tick();  // the pending resize was laid out at scale 1: no commit
  EXPECT_TRUE(LayoutDirty);
  EXPECT_TRUE(toastMessages().empty());
  app_->LayoutF(1000, 700);  // the next frame lays out again at 0.5
  EXPECT_EQ(PhysWidth, 500);
  tick();
  EXPECT_FALSE(LayoutDirty);
  // The old size is the one before the first re-layout, so the move from
  // 1920x1080 shows; the targets are bound once, at the new setting, within
  // their reservation.
  EXPECT_EQ(toastMessages(), std::vector<std::string>{"1000\u00d7700"});
  app_->Draw(screen_.get());
  EXPECT_EQ(probe_->drawnSize, (std::pair<int64_t, int64_t>{500, 350}));
  EXPECT_EQ(app_->RenderTargetAllocations(), allocations);
  EXPECT_EQ(probe_->layoutChanges, changes + 2);  // the first layout, then the committed one
}

TEST_F(LayoutCommitTest, ARenderScaleAloneRelaysOutAndCommitsOnTheFirstTick) {
  RenderScale = 0.5;
  LayoutDirty = true;
  app_->LayoutF(1920, 1080);
  EXPECT_EQ(PhysWidth, 960);
  EXPECT_EQ(PhysHeight, 540);
  tick();
  EXPECT_FALSE(LayoutDirty);
  app_->Draw(screen_.get());
  EXPECT_EQ(probe_->drawnSize, (std::pair<int64_t, int64_t>{960, 540}));
  EXPECT_TRUE(toastMessages().empty()) << "the window kept its size";
}

TEST_F(LayoutCommitTest, ANewSceneIsToldTheLayoutOnceWithoutAChange) {
  auto next = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneCredits, next);
  app_->SetScene(SceneCredits);
  for (int i = 0; i < 16; ++i) tick();  // the swap falls in the sixteenth
  ASSERT_EQ(app_->CurrentSceneID(), SceneCredits);
  for (int i = 0; i < 20; ++i) {
    tick();
    app_->Draw(screen_.get());
  }
  EXPECT_EQ(next->layoutChanges, 1);
}

TEST_F(GameFrameTest, TheFirstWindowIsMeasuredFromTheReferenceSize) {
  struct Case {
    double w, h;
    std::vector<std::string> toasts;
  };
  for (const Case& c : {Case{1440, 900, {"1440\u00d7900"}}, Case{1920, 1080, {}}, Case{1800, 1000, {}}}) {
    InitLayout();
    app_ = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder_.string()),
                          .audio = std::make_unique<NullAudio>(),
                          .input = std::make_unique<MouseOnlyInput>()});
    LayoutDirty = true;  // as start-up leaves it
    app_->LayoutF(c.w, c.h);
    openStartupGate();
    std::vector<std::string> toasts;
    for (const auto& t : app_->Toasts.items()) toasts.push_back(t.message);
    EXPECT_EQ(toasts, c.toasts) << c.w << "x" << c.h;
    app_->Close();
  }
  app_ = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder_.string()),
                        .audio = std::make_unique<NullAudio>(),
                        .input = std::make_unique<MouseOnlyInput>()});
}

TEST_F(GameFrameTest, AMissingAudioManagerIsReportedOnce) {
  app_->Close();
  app_ = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder_.string()),
                        .audio = nullptr,
                        .input = std::make_unique<MouseOnlyInput>()});
  app_->RegisterScene(SceneMainMenu, std::make_shared<ProbeScene>());
  app_->SetScene(SceneMainMenu);
  LogCapture log;
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  EXPECT_EQ(log.With("[GAME] g.Audio is nil!").size(), 1u);
  EXPECT_EQ(app_->CurrentSceneID(), SceneMainMenu) << "the ticks go on without sound";
}

TEST_F(GameFrameTest, NoRenderersMeansFourSlotsAndTheScreen) {
  EXPECT_DOUBLE_EQ(app_->EstimateVRAMUsageMB(), 80.0);
  EXPECT_EQ(app_->RenderTargetAllocations(), 4u);
}

TEST_F(GameFrameTest, HalfFadeOverWhiteReads128) {
  auto white = engine::NewImage(64, 64);
  white->Fill({65535, 65535, 65535, 65535});
  gscale::SetLayoutScale(64.0 / 1920.0);
  drawSceneFade(white.get(), 0.5);
  gscale::SetLayoutScale(1.0);
  std::vector<uint8_t> px(4 * 64 * 64);
  white->ReadPixels(px);
  // The reference screen (1920x1080) covers 64x36 pixels at this scale.
  EXPECT_EQ(px[4 * (20 * 64 + 32)], 128);
  EXPECT_EQ(px[4 * (35 * 64 + 63)], 128);
  EXPECT_EQ(px[4 * (40 * 64 + 32)], 255);
}

TEST_F(GameFrameTest, SteadyTicksAndFramesDrawTheScene) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  app_->Draw(screen_.get());
  std::vector<uint8_t> px(static_cast<size_t>(4 * PhysWidth * PhysHeight));
  screen_->ReadPixels(px);
  EXPECT_EQ(px[0], 255);  // the probe scene's white, with the fade gone
}

// Four quadrants of known colours, so a capture can be read back exactly;
// each turn moves every colour one quadrant on.
class FourColourScene final : public Scene {
 public:
  static constexpr std::array<engine::Color, 4> kColours{{{65535, 0, 0, 65535},
                                                          {0, 65535, 0, 65535},
                                                          {0, 0, 65535, 65535},
                                                          {65535, 65535, 65535, 65535}}};
  void Draw(engine::Image* target) override {
    const auto b = target->Bounds();
    const int64_t w = b.Dx() / 2, h = b.Dy() / 2;
    for (int q = 0; q < 4; ++q) {
      auto quadrant = target->SubImage(engine::image::Rect((q % 2) * w, (q / 2) * h, (q % 2 + 1) * w, (q / 2 + 1) * h));
      quadrant->Fill(kColours[static_cast<size_t>((q + turn) % 4)]);
    }
  }
  int turn = 0;
  void OnEnter() override {}
  void OnExit() override {}
  base::Status Update() override { return {}; }
};

// The developer tools against the application object: a call waits on its
// own thread while this (the game) thread ticks and draws, as the run loop
// would.
class MCPFrameTest : public GameFrameTest {
 protected:
  void SetUp() override {
    GameFrameTest::SetUp();
    // Software rendering on a busy machine can take seconds a frame.
    devmcp::registerTools(tools_, *app_->EnableMCPBridge(std::chrono::seconds(60)));
    app_->RegisterScene(SceneMainMenu, scene_);
    app_->SetScene(SceneMainMenu);
    openStartupGate();
    for (int i = 0; i < 40; ++i) tick();
  }

  std::future<devmcp::ToolResult> callAsync(std::string_view name, std::vector<devmcp::ArgValue> args) {
    const devmcp::Tool* tool = tools_.Find(name);
    EXPECT_NE(tool, nullptr) << name;
    return std::async(std::launch::async, [tool, args = std::move(args)] { return tool->call({}, args); });
  }
  // Ticks and draws until the call answers.
  devmcp::ToolResult serve(std::future<devmcp::ToolResult>& call) {
    for (int i = 0; i < 4000 && call.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready; ++i) {
      tick();
      app_->Draw(screen_.get());
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
    return call.get();
  }
  devmcp::ToolResult call(std::string_view name, std::vector<devmcp::ArgValue> args) {
    auto pending = callAsync(name, std::move(args));
    return serve(pending);
  }

  devmcp::ToolRegistry tools_;
  std::shared_ptr<FourColourScene> scene_ = std::make_shared<FourColourScene>();
};

struct DecodedPNG {
  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  std::array<int, 3> at(int x, int y) const {
    const uint8_t* p = rgb.data() + (static_cast<size_t>(y) * w + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

DecodedPNG DecodeImageItem(const devmcp::ToolResult& result) {
  DecodedPNG d;
  for (const auto& item : result.content) {
    if (item.kind != devmcp::ContentItem::Kind::Image) continue;
    int channels = 0;
    uint8_t* px = stbi_load_from_memory(item.data.data(), static_cast<int>(item.data.size()), &d.w, &d.h, &channels, 3);
    d.rgb.assign(px, px + static_cast<size_t>(d.w) * d.h * 3);
    stbi_image_free(px);
  }
  return d;
}

// Writes a result's image where pictures to be looked at go.
void KeepPicture(const devmcp::ToolResult& result, const char* name) {
  for (const auto& item : result.content) {
    if (item.kind != devmcp::ContentItem::Kind::Image) continue;
    std::ofstream(engine::uitest::PictureFolder() / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(item.data.data()), static_cast<std::streamsize>(item.data.size()));
  }
}

std::string FirstText(const devmcp::ToolResult& result) {
  for (const auto& item : result.content) {
    if (item.kind == devmcp::ContentItem::Kind::Text) return item.text;
  }
  return {};
}

using devmcp::ArgValue;
using Pixel = std::array<int, 3>;

TEST_F(MCPFrameTest, ScreenshotsShowTheExactColoursAndCropOneQuadrant) {
  ASSERT_EQ(PhysWidth, 1920);
  ASSERT_EQ(PhysHeight, 1080);
  auto whole = call("screenshot", {int64_t{1920}, {}, {}, {}, {}});
  ASSERT_FALSE(whole.isError) << FirstText(whole);
  KeepPicture(whole, "mcp_four_colours.png");
  DecodedPNG png = DecodeImageItem(whole);
  ASSERT_EQ(png.w, 1920);
  ASSERT_EQ(png.h, 1080);
  EXPECT_EQ(png.at(10, 10), (Pixel{255, 0, 0}));
  EXPECT_EQ(png.at(1900, 10), (Pixel{0, 255, 0}));
  EXPECT_EQ(png.at(10, 1070), (Pixel{0, 0, 255}));
  EXPECT_EQ(png.at(1900, 1070), (Pixel{255, 255, 255}));
  EXPECT_EQ(png.at(959, 539), (Pixel{255, 0, 0}));
  EXPECT_EQ(png.at(960, 540), (Pixel{255, 255, 255}));

  // With neither width nor height above 0 the corner alone crops nothing:
  // the whole frame, halved to fit the default cap of 1600.
  auto corner = call("screenshot", {{}, 0.5, 0.5, 0.0, 0.0});
  ASSERT_FALSE(corner.isError) << FirstText(corner);
  DecodedPNG halved = DecodeImageItem(corner);
  ASSERT_EQ(halved.w, 960);
  ASSERT_EQ(halved.h, 540);
  EXPECT_EQ(halved.at(10, 10), (Pixel{255, 0, 0}));
  EXPECT_EQ(halved.at(950, 530), (Pixel{255, 255, 255}));

  auto region = call("screenshot", {{}, 0.5, 0.5, 0.5, 0.0});
  ASSERT_FALSE(region.isError) << FirstText(region);
  DecodedPNG quadrant = DecodeImageItem(region);
  ASSERT_EQ(quadrant.w, 960);
  ASSERT_EQ(quadrant.h, 540);
  for (int y = 0; y < quadrant.h; y += 7) {
    for (int x = 0; x < quadrant.w; x += 7) ASSERT_EQ(quadrant.at(x, y), (Pixel{255, 255, 255})) << x << "," << y;
  }
}

// The capture is the frame as composed for the player: a toast over the
// scene shows in it.
TEST_F(MCPFrameTest, TheCaptureShowsTheToasts) {
  app_->Toasts.Push("Resolution Changed", "1000\u00d7700", "");
  for (int i = 0; i < 30; ++i) tick();  // slid in
  auto shot = call("screenshot", {int64_t{1920}, {}, {}, {}, {}});
  ASSERT_FALSE(shot.isError) << FirstText(shot);
  KeepPicture(shot, "mcp_toast.png");
  DecodedPNG png = DecodeImageItem(shot);
  ASSERT_EQ(png.w, 1920);
  EXPECT_LT(png.at(RefWidth - 20 - 320 + 160, 20 + 60)[1], 100) << "the toast's dark face over the green";
  EXPECT_EQ(png.at(RefWidth - 20 - 320 + 160, 400), (Pixel{0, 255, 0}));
}

// A second capture at the same size shows a frame composed after it was
// asked for, never the frame of the capture before.
TEST_F(MCPFrameTest, EachCaptureShowsAFrameComposedAfterItsRequest) {
  auto first = call("screenshot", {int64_t{1920}, {}, {}, {}, {}});
  ASSERT_FALSE(first.isError) << FirstText(first);
  EXPECT_EQ(DecodeImageItem(first).at(10, 10), (Pixel{255, 0, 0}));
  scene_->turn = 1;
  auto second = call("screenshot", {int64_t{1920}, {}, {}, {}, {}});
  ASSERT_FALSE(second.isError) << FirstText(second);
  DecodedPNG png = DecodeImageItem(second);
  EXPECT_EQ(png.at(10, 10), (Pixel{0, 255, 0}));
  EXPECT_EQ(png.at(10, 1070), (Pixel{255, 255, 255}));
}

// Developer calls posted between ticks run in the next tick before the
// scene updates, so the rest of that tick sees what they did.
TEST_F(MCPFrameTest, CallsRunInTheNextTickBeforeTheSceneUpdates) {
  auto probe = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, probe);
  app_->SetScene(SceneMainMenu);
  for (int i = 0; i < 40; ++i) tick();
  MCPBridge* bridge = app_->EnableMCPBridge();
  std::array<std::atomic<int>, 3> seen{-1, -1, -1};
  std::array<int, 3> tickStart{-1, -1, -1};
  std::vector<std::jthread> callers;
  for (int i = 0; i < 3; ++i) {
    callers.emplace_back([&, i] { ASSERT_TRUE(bridge->runOnLoop({}, [&, i] { seen[i] = probe->updates; })); });
  }
  for (int t = 0; t < 2000 && std::ranges::any_of(seen, [](const auto& v) { return v < 0; }); ++t) {
    const int before = probe->updates;
    tick();
    ASSERT_EQ(probe->updates, before + 1);
    for (int i = 0; i < 3; ++i) {
      if (seen[i] >= 0 && tickStart[i] < 0) tickStart[i] = before;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(seen[i], tickStart[i]) << "call " << i << " ran after the scene's update";
}

TEST_F(MCPFrameTest, TwoScreenshotsAtOnceRefuseTheSecond) {
  auto first = callAsync("screenshot", {{}, {}, {}, {}, {}});
  auto second = callAsync("screenshot", {{}, {}, {}, {}, {}});
  devmcp::ToolResult a = serve(first), b = serve(second);
  ASSERT_NE(a.isError, b.isError) << FirstText(a) << " / " << FirstText(b);
  EXPECT_EQ(FirstText(a.isError ? a : b), "another screenshot is already in flight");
}

TEST_F(MCPFrameTest, AClickPressesOnTheNextTickOnly) {
  auto reply = call("click", {0.25, 0.75, {}});
  ASSERT_FALSE(reply.isError) << FirstText(reply);
  EXPECT_TRUE(FirstText(reply).starts_with("clicked (480, 810) [0.250, 0.750 of screen] — ")) << FirstText(reply);
  // The press waits in the engine's synthetic input for the next snapshot.
  engine::ui::InputState snap;
  int64_t stamps = 0;
  auto stampAt = [&stamps](int64_t tick) {
    return [&stamps, tick] { return (tick << engine::ui::kInputTimeSubtickBits) + ++stamps; };
  };
  engine::ui::VirtualInput().mergeVirtualInput(snap, 1, stampAt(1));
  EXPECT_TRUE(snap.IsMouseButtonJustPressed(engine::ui::MouseButton0, 1));
  EXPECT_EQ(snap.CursorX, 480);
  EXPECT_EQ(snap.CursorY, 810);
  engine::ui::VirtualInput().mergeVirtualInput(snap, 2, stampAt(2));
  EXPECT_FALSE(snap.IsMouseButtonPressed(engine::ui::MouseButton0, 2));
}

TEST_F(MCPFrameTest, TextOverTheLimitIsRefused) {
  auto reply = call("type_text", {std::string(257, 'a')});
  EXPECT_TRUE(reply.isError);
  EXPECT_EQ(FirstText(reply), "text too long (257 bytes, max 256)");
}

TEST_F(GameFrameTest, ToastsAreDrawnOverTheScene) {
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  app_->Toasts.Push("Resolution Changed", "1000\u00d7700", "");
  for (int i = 0; i < 30; ++i) tick();  // slid in
  app_->Draw(screen_.get());
  std::vector<uint8_t> px(static_cast<size_t>(4 * PhysWidth * PhysHeight));
  screen_->ReadPixels(px);
  const auto red = [&](double x, double y) {
    const auto [sx, sy] = std::pair{static_cast<size_t>(gscale::S(x)), static_cast<size_t>(gscale::S(y))};
    return px[4 * (sy * static_cast<size_t>(PhysWidth) + sx)];
  };
  // The toast's dark face lies at the top right of the reference screen;
  // the scene's white shows elsewhere.
  EXPECT_LT(red(RefWidth - 20 - 320 + 160, 20 + 60), 100);
  EXPECT_EQ(red(RefWidth / 2, RefHeight / 2), 255);
}

// A controller in charge of the middle of the screen.
class padInCharge final : public InputDevices {
 public:
  void Update(double) override {}
  void SetScreenSize(int64_t, int64_t) override {}
  PointerState Pointer() const override { return {.CursorActive = true, .CursorX = 960, .CursorY = 540}; }
  void Close() override {}
};

TEST_F(GameFrameTest, AControllerInChargeGetsTheDrawnReticle) {
  app_->Close();
  app_ = Game::NewWith({.save = save::Manager::NewHermeticManagerWithDir(folder_.string()),
                        .audio = std::make_unique<NullAudio>(),
                        .input = std::make_unique<padInCharge>()});
  auto a = std::make_shared<ProbeScene>();
  app_->RegisterScene(SceneMainMenu, a);
  app_->SetScene(SceneMainMenu);
  openStartupGate();
  for (int i = 0; i < 40; ++i) tick();
  app_->Draw(screen_.get());
  std::vector<uint8_t> px(static_cast<size_t>(4 * PhysWidth * PhysHeight));
  screen_->ReadPixels(px);
  const auto red = [&](double x, double y) {
    return px[4 * (static_cast<size_t>(gscale::S(y)) * static_cast<size_t>(PhysWidth) +
                   static_cast<size_t>(gscale::S(x)))];
  };
  EXPECT_LT(red(975, 540), 100) << "the cyan tick right of the centre";
  EXPECT_EQ(red(960 + 40, 540), 255) << "the scene beyond the reticle";
}

}  // namespace
}  // namespace lq::game

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "game_frame", game);
}
