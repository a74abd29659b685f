// The game's start-up with a probe scene in place of the title, for the
// end-to-end checks of run_game.sh. LQ_TEST_SCENE chooses what the probe
// does once it is current: "throw" (a failure escapes its update), "fail"
// (its update returns an error), "quit" (it ends the game as the title's
// quit does), "stall" (once the window has the focus, one update blocks for
// 3 s); with any value it fills the screen with kProbeGrey and logs each
// layout change, each new toast of the game, each rise of the cursor
// locator's strength and its hiding, and the loop's measured rates when it
// acts.
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/log.h"
#include "engine/image.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/desktopapp/startup.h"

namespace {

class ProbeScene final : public lq::game::Scene, public lq::game::LayoutChangeHandler {
 public:
  explicit ProbeScene(lq::game::Game& app) : app_(app) {
    const char* v = std::getenv("LQ_TEST_SCENE");
    behaviour_ = v ? v : "";
  }
  // 0x20 in every channel: a colour nothing else of the shell draws.
  static constexpr engine::Color kProbeGrey{0x2020, 0x2020, 0x2020, 0xffff};

  void Draw(engine::Image* target) override { target->Fill(kProbeGrey); }
  void OnEnter() override {}
  void OnExit() override {}
  void LayoutChanged() override { LQ_LOG("[TEST] layout changed"); }

  base::Status Update() override {
    logNewToasts();
    logLocatorRise();
    if (acted_ || ++updates_ < 30) return {};  // a moment after entering
    // The watchdog ignores a window in the background.
    if (behaviour_ == "stall" && !engine::IsFocused()) return {};
    acted_ = true;
    LQ_LOG("[TEST] rates fps={:.3f} tps={:.3f}", engine::ActualFPS(), engine::ActualTPS());
    if (behaviour_ == "throw") throw std::runtime_error("the lantern went out");
    if (behaviour_ == "fail") return base::Fail("the quill broke");
    if (behaviour_ == "quit") return std::unexpected(engine::Termination());
    if (behaviour_ == "stall") std::this_thread::sleep_for(std::chrono::seconds(3));
    LQ_LOG("[TEST] probe running");
    return {};
  }

 private:
  void logNewToasts() {
    const auto& items = app_.Toasts.items();
    for (size_t i = seenToasts_; i < items.size(); ++i) LQ_LOG("[TEST] toast {}", items[i].message);
    seenToasts_ = items.size();
  }
  // The locator grows at a reversal of the mouse and then only decays; it
  // is shown above 0.05.
  void logLocatorRise() {
    const double s = app_.CursorLocatorScale();
    if (s > locator_) LQ_LOG("[TEST] locator {:.3f}", s);
    if (s <= 0.05 && locator_ > 0.05) LQ_LOG("[TEST] locator hidden");
    locator_ = s;
  }

  lq::game::Game& app_;
  std::string behaviour_;
  int updates_ = 0;
  bool acted_ = false;
  size_t seenToasts_ = 0;
  double locator_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return lq::desktopapp::Main(argc, argv, [](lq::game::Game& app) {
    return lq::desktopapp::SceneList{{lq::game::SceneMainMenu, std::make_shared<ProbeScene>(app)}};
  });
}
