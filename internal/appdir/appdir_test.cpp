#include "internal/appdir/appdir.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace lq::appdir {
namespace {

struct Case {
  const char* name;
  const char* platform;
  const char* home;
  std::map<std::string, std::string> env;
  const char* want;
};

TEST(ResolveDesktopDir, FollowsEachPlatformsRule) {
  const Case cases[] = {
      {"xdg set", "linux", "/home/ada", {{"XDG_DATA_HOME", "/data"}}, "/data/Lanternquill"},
      {"xdg trimmed", "linux", "/home/ada", {{"XDG_DATA_HOME", "  /data/ \n"}}, "/data/Lanternquill"},
      {"xdg unicode blanks", "linux", "/home/ada", {{"XDG_DATA_HOME", "\u00A0/data\u3000"}}, "/data/Lanternquill"},
      {"xdg blank", "linux", "/home/ada", {{"XDG_DATA_HOME", "   "}}, "/home/ada/.local/share/Lanternquill"},
      {"xdg unset", "linux", "/home/ada", {}, "/home/ada/.local/share/Lanternquill"},
      {"no home", "linux", "", {}, "."},
      {"home with slash", "linux", "/home/ada/", {}, "/home/ada/.local/share/Lanternquill"},
      {"appdata", "windows", "C", {{"APPDATA", "/roam"}}, "/roam/Lanternquill"},
      {"windows home", "windows", "/u", {}, "/u/AppData/Roaming/Lanternquill"},
      {"macos", "darwin", "/Users/ada", {{"XDG_DATA_HOME", "/data"}}, "/Users/ada/.Lanternquill"},
      {"macos no home", "darwin", "", {}, "."},
  };
  for (const Case& c : cases) {
    auto getenv = [&](std::string_view name) {
      auto it = c.env.find(std::string(name));
      return it == c.env.end() ? std::string() : it->second;
    };
    EXPECT_EQ(resolveDesktopDir(c.platform, c.home, getenv), c.want) << c.name;
  }
}

TEST(LanternquillDir, IsResolvedOnceAndKept) {
  std::string first = LanternquillDir();
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(LanternquillDir(), first);
}

}  // namespace
}  // namespace lq::appdir
