#include "engine/internal/ui/uitest/uitest.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/internal/ui/ui.h"

namespace engine::uitest {

base::Status FrameGame::DrawOffscreen() {
  if (!ran_ && Prepare()) {
    ran_ = true;
    result_ = RunInFrame();
  }
  return {};
}

int FrameGame::RunInFrame() { return RUN_ALL_TESTS(); }

ui::Image* FrameGame::NewOffscreenImage(int64_t w, int64_t h) {
  offscreen_ = ui::UserInterface::Get().NewImage(w, h, atlas::ImageType::Regular);
  return offscreen_.get();
}

ui::Image* FrameGame::NewScreenImage(int64_t w, int64_t h) {
  screen_ = ui::UserInterface::Get().NewImage(w, h, atlas::ImageType::Screen);
  return screen_.get();
}

base::Status FrameGame::Update() {
  if (ran_) return std::unexpected(ui::RegularTermination());
  return {};
}

namespace {

// A frame whose work is a program's own body.
class programFrame final : public FrameGame {
 public:
  explicit programFrame(std::function<int()> body) : body_(std::move(body)) {}

 protected:
  int RunInFrame() override { return body_(); }

 private:
  std::function<int()> body_;
};

// Runs the game with OpenGL in a run folder named after `name`; the game's
// status, or 1 when the run failed.
int runGame(std::string_view name, FrameGame& game) {
  const std::filesystem::path folder = MakeRunFolder(name);
  ui::RunOptions options;
  options.GraphicsLibrary = ui::GraphicsLibraryOpenGL;
  const base::Status st = ui::UserInterface::Get().Run(game, options);
  std::filesystem::remove_all(folder);
  if (!st && !st.error().Is(ui::kRegularTermination)) {
    fmt::print(stderr, "run failed: {}\n", st.error().Text());
    return 1;
  }
  return game.result();
}

}  // namespace

int RunTestsInFrame(int argc, char** argv, std::string_view name, FrameGame& game) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  return runGame(name, game);
}

int RunProgramInFrame(std::string_view name, std::function<int()> body) {
  if (std::getenv("DISPLAY") == nullptr) {
    fmt::print("{}: no display; run it with scripts/with-display.sh\n", name);
    return 0;
  }
  programFrame game(std::move(body));
  return runGame(name, game);
}

std::filesystem::path MakeRunFolder(std::string_view name) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("{}_{}", name, ::getpid());
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  setenv("XDG_CACHE_HOME", folder.c_str(), 1);
  return folder;
}

void ExitChild(const base::Status& run, const std::vector<std::string>& failures,
               const std::filesystem::path& folder) {
  if (!run) std::fprintf(stderr, "run failed: %s\n", run.error().Text().c_str());
  for (const std::string& f : failures) std::fprintf(stderr, "%s\n", f.c_str());
  // The folder may be the working folder.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  std::_Exit(run && failures.empty() ? 0 : 1);
}

std::filesystem::path PictureFolder() {
  const char* dir = std::getenv("LQ_TEST_PNG_DIR");
  return dir != nullptr ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
}

}  // namespace engine::uitest
