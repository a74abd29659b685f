// An environment for tests: a fixed table of variables.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "internal/desktopapp/crash_log.h"

namespace lq::desktopapp {

inline EnvLookup FakeEnv(std::map<std::string, std::string, std::less<>> vars) {
  return [vars = std::move(vars)](std::string_view name) {
    auto it = vars.find(name);
    return it == vars.end() ? std::string() : it->second;
  };
}

}  // namespace lq::desktopapp
