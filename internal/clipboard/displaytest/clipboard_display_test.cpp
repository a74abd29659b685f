// A write to the clipboard from the game thread, read back by another
// program while the game runs. One game runs in a child process and ends
// with status 0 when the check inside it passed.
#include <gtest/gtest.h>

#include <cstdio>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/clipboard/clipboard.h"

namespace lq::clipboard {
namespace {

// Another program's view of the clipboard.
std::string readWithXclip() {
  std::string out;
  FILE* p = ::popen("timeout 20 xclip -selection clipboard -o", "r");
  if (p == nullptr) return "<no xclip>";
  char buf[64];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  ::pclose(p);
  return out;
}

class CopyGame final : public engine::Game {
 public:
  std::vector<std::string> failures;

  // The reader runs beside the game, which keeps ticking: the window
  // answers the reader's request on the main thread.
  base::Status Update() override {
    if (++ticks_ == 10) Write("1234567\n");
    if (ticks_ == 12) reader_ = std::async(std::launch::async, readWithXclip);
    if (ticks_ <= 12 || reader_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return {};
    const std::string got = reader_.get();
    if (got != "1234567\n") failures.push_back(fmt::format("xclip read {:?}", got));
    return std::unexpected(engine::Termination());
  }
  void Draw(engine::Image* screen) override { screen->Fill({0, 0, 65535, 65535}); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {320, 240}; }

 private:
  int ticks_ = 0;
  std::future<std::string> reader_;
};

void runCopy() {
  const std::filesystem::path folder = engine::uitest::MakeRunFolder("internal_clipboard");
  CopyGame game;
  engine::SetWindowTitle("clipboard");
  base::Status run = engine::RunGame(game);
  engine::uitest::ExitChild(run, game.failures, folder);
}

TEST(ClipboardDisplayDeathTest, AnotherProgramReadsTheCopiedBytesWhileTheGameRuns) {
  EXPECT_EXIT(runCopy(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::clipboard
