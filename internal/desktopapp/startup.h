// The program's start-up, in its fixed order, the run, and the close.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "internal/desktopapp/crash_log.h"
#include "internal/game/game.h"
#include "internal/game/scene.h"

namespace lq::desktopapp {

// The scenes to register, in registration order, for the application object.
using SceneList = std::vector<std::pair<game::SceneID, std::shared_ptr<game::Scene>>>;
using SceneFactory = std::function<SceneList(game::Game& app)>;

inline constexpr const char* kWindowTitle = "Lantern Quill: Tower Defense";

// The whole program: returns the process exit status (0 after a normal end,
// the pipeline-cache builder's status when started as the builder, 1 after a
// run-loop error, 2 after a failure caught by the last-chance handler).
int Main(int argc, char** argv, const SceneFactory& scenes);

// LANTERNQUILL_QUIET or LANTERNQUILL_AGENT set (any non-empty value).
bool quietDevRun(const EnvLookup& getenv);
// LANTERNQUILL_AGENT set.
bool agentRun(const EnvLookup& getenv);
// The developer server's address, or "" when it stays off.
std::string developerServerAddress(const EnvLookup& getenv);

}  // namespace lq::desktopapp
