// Support for tests that need the run loop on a real display.
//
// Frame tests run their GoogleTest cases inside a frame of the game thread,
// where pixel reads complete at once: the program's main hands a FrameGame
// to RunTestsInFrame; a program that draws (a benchmark) hands its body to
// RunProgramInFrame. Child-run tests run one whole game in a child process
// each, in a folder of its own, and end it with ExitChild.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/internal/ui/game.h"
#include "engine/internal/ui/image.h"

namespace engine::uitest {

// Draws nothing of its own, lays the screen out at the window's size and
// ignores input. Each frame first plays the test's own frame (Prepare); in
// the first frame where there is nothing left to play the tests run, and the
// update after it ends the run.
class FrameGame : public ui::Game {
 public:
  // The tests' status: 1 until they ran.
  int result() const { return result_; }

  void DrawFinalScreen(double, double, double) override {}
  base::Status DrawOffscreen() final;
  std::pair<double, double> Layout(double w, double h) override { return {w, h}; }
  ui::Image* NewOffscreenImage(int64_t w, int64_t h) override;
  ui::Image* NewScreenImage(int64_t w, int64_t h) override;
  bool OffscreenCapacityChanged() override { return false; }
  base::Status Update() override;
  void UpdateInputState(const ui::InputStateReader&) override {}

 protected:
  // Plays one frame of the test's own before the tests; true when there is
  // nothing (left) to play.
  virtual bool Prepare() { return true; }
  // What runs in that frame: the tests, or a program's own body (a
  // benchmark); its status is the run's.
  virtual int RunInFrame();

 private:
  bool ran_ = false;
  int result_ = 1;
  std::unique_ptr<ui::Image> offscreen_, screen_;
};

// The body of a frame test's main. Listing the tests needs no window;
// otherwise runs the game with OpenGL, with the engine's cache in a run
// folder named after `name` (MakeRunFolder), and returns the tests' status,
// or 1 when the run failed.
int RunTestsInFrame(int argc, char** argv, std::string_view name, FrameGame& game);

// The body of a drawing program's main: without a display it says so and
// returns 0; otherwise it runs `body` inside the first frame of a game run
// as RunTestsInFrame does, and returns its status, or 1 when the run failed.
int RunProgramInFrame(std::string_view name, std::function<int()> body);

// Makes <temp>/<name>_<process id> afresh and the engine's cache folder
// (XDG_CACHE_HOME), so that the driver's program cache stays with the run.
std::filesystem::path MakeRunFolder(std::string_view name);

// Ends a child process that ran one game: prints the run's error and the
// failures, removes `folder` and exits with status 0 when the run ended
// normally and nothing failed, else 1.
[[noreturn]] void ExitChild(const base::Status& run, const std::vector<std::string>& failures,
                            const std::filesystem::path& folder);

// Where pictures to be looked at go: $LQ_TEST_PNG_DIR, else the temporary
// folder.
std::filesystem::path PictureFolder();

}  // namespace engine::uitest
