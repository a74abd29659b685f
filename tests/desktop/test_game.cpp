// The game's start-up with a probe scene in place of the title, for the
// end-to-end checks of run_game.sh. LQ_TEST_SCENE chooses what the probe
// does once it is current: "throw" (a failure escapes its update), "fail"
// (its update returns an error), "stall" (one update blocks for 3 s); with
// any value it logs each layout change and each new toast of the game.
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#include "base/log.h"
#include "internal/desktopapp/startup.h"

namespace {

class ProbeScene final : public lq::game::Scene, public lq::game::LayoutChangeHandler {
 public:
  explicit ProbeScene(lq::game::Game& app) : app_(app) {
    const char* v = std::getenv("LQ_TEST_SCENE");
    behaviour_ = v ? v : "";
  }
  void Draw(engine::Image*) override {}
  void OnEnter() override {}
  void OnExit() override {}
  void LayoutChanged() override { LQ_LOG("[TEST] layout changed"); }

  base::Status Update() override {
    logNewToasts();
    if (++updates_ != 30) return {};  // a moment after entering
    if (behaviour_ == "throw") throw std::runtime_error("the lantern went out");
    if (behaviour_ == "fail") return base::Fail("the quill broke");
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

  lq::game::Game& app_;
  std::string behaviour_;
  int updates_ = 0;
  size_t seenToasts_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  return lq::desktopapp::Main(argc, argv, [](lq::game::Game& app) {
    return lq::desktopapp::SceneList{{lq::game::SceneMainMenu, std::make_shared<ProbeScene>(app)}};
  });
}
