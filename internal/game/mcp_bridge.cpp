#include "internal/game/mcp_bridge.h"

#include <fmt/format.h>

namespace lq::game {
namespace {

// The reason a wait ended, in the words agents see.
std::string ReasonOf(std::stop_token ctx) { return ctx.stop_requested() ? "context canceled" : "context deadline exceeded"; }

// A one-shot signal that outlives whichever side gives up first.
struct Completion {
  std::mutex mu;
  std::condition_variable_any cv;
  bool done = false;

  void Raise() {
    std::lock_guard lock(mu);
    done = true;
    cv.notify_all();
  }
  bool WaitUntil(std::chrono::steady_clock::time_point deadline, std::stop_token ctx) {
    std::unique_lock lock(mu);
    return cv.wait_until(lock, ctx, deadline, [this] { return done; });
  }
};

}  // namespace

MCPBridge::MCPBridge(MCPHost& host, std::chrono::nanoseconds jobDeadline, std::chrono::nanoseconds frameWait)
    : host_(host), jobDeadline_(jobDeadline), frameWait_(frameWait) {}

base::Status MCPBridge::runOnLoop(std::stop_token ctx, std::function<void()> job) {
  const auto deadline = std::chrono::steady_clock::now() + jobDeadline_;
  auto done = std::make_shared<Completion>();
  Job wrapped{[done, job = std::move(job)] {
    job();
    done->Raise();
  }};
  if (!queue_.SendFor(std::move(wrapped), deadline - std::chrono::steady_clock::now(), ctx)) {
    return base::Failf("game loop is not accepting commands (is the game running?): {}", ReasonOf(ctx));
  }
  if (!done->WaitUntil(deadline, ctx)) {
    return base::Failf("game loop did not finish the command in time: {}", ReasonOf(ctx));
  }
  return {};
}

base::Result<std::string> MCPBridge::runText(std::stop_token ctx, std::function<base::Result<std::string>()> job) {
  auto cell = std::make_shared<base::Result<std::string>>(std::string());
  if (auto ok = runOnLoop(ctx, [cell, job = std::move(job)] { *cell = job(); }); !ok) {
    return std::unexpected(ok.error());
  }
  return *cell;
}

void MCPBridge::pump() {
  while (auto job = queue_.TryReceive()) job->run();
  serviceCapture();
}

base::Result<mcpGameplayScene*> MCPBridge::activeGameplay() {
  SceneID current = host_.CurrentSceneID();
  if (current != SceneGameplay) {
    return base::Failf("not in the gameplay scene (current: {}) — use load_level or exec_console to enter one",
                       SceneName(current));
  }
  if (host_.SceneTransitioning()) return base::Fail("scene transition in progress — retry shortly");
  return registeredGameplay();
}

base::Result<mcpGameplayScene*> MCPBridge::registeredGameplay() {
  Scene* scene = host_.RegisteredScene(SceneGameplay);
  if (scene == nullptr) return base::Fail("gameplay scene not registered");
  auto* surface = dynamic_cast<mcpGameplayScene*>(scene);
  if (surface == nullptr) return base::Fail("gameplay scene does not implement the MCP host surface");
  return surface;
}

base::Result<std::string> MCPBridge::withActiveGameplay(
    std::stop_token ctx, std::function<base::Result<std::string>(mcpGameplayScene&)> fn) {
  return runText(ctx, [this, fn = std::move(fn)]() -> base::Result<std::string> {
    auto scene = activeGameplay();
    if (!scene) return std::unexpected(scene.error());
    return fn(**scene);
  });
}

}  // namespace lq::game
