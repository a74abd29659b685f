#include "internal/appdir/appdir.h"

#include <cstdlib>
#include <filesystem>
#include <initializer_list>

#include "base/strings.h"

namespace lq::appdir {
namespace {

// Joins the parts with "/" and cleans the result the way path joining does:
// no doubled or trailing separators, no "." elements.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) {
    if (part.empty()) continue;
    if (!joined.empty()) joined += '/';
    joined += part;
  }
  std::string clean = std::filesystem::path(joined).lexically_normal().string();
  while (clean.size() > 1 && clean.back() == '/') clean.pop_back();
  return clean.empty() ? "." : clean;
}

std::string FromHome(std::string_view home, std::initializer_list<std::string_view> rest) {
  if (home.empty()) return ".";
  std::string result(home);
  for (std::string_view part : rest) result = Join({result, part});
  return result;
}

}  // namespace

std::string resolveDesktopDir(std::string_view platform, std::string_view home,
                              const EnvLookup& getenv) {
  std::string dir;
  if (platform == "linux") {
    std::string xdg = getenv("XDG_DATA_HOME");
    std::string_view trimmed = base::TrimSpace(xdg);
    dir = trimmed.empty() ? FromHome(home, {".local", "share", "Lanternquill"})
                          : Join({trimmed, "Lanternquill"});
  } else if (platform == "windows") {
    std::string appdata = getenv("APPDATA");
    std::string_view trimmed = base::TrimSpace(appdata);
    dir = trimmed.empty() ? FromHome(home, {"AppData", "Roaming", "Lanternquill"})
                          : Join({trimmed, "Lanternquill"});
  } else {
    dir = FromHome(home, {".Lanternquill"});
  }
  return dir.empty() ? "." : dir;
}

std::string LanternquillDir() {
  static const std::string dir = [] {
    auto getenv = [](std::string_view name) {
      const char* value = std::getenv(std::string(name).c_str());
      return std::string(value ? value : "");
    };
    return resolveDesktopDir("linux", getenv("HOME"), getenv);
  }();
  return dir;
}

}  // namespace lq::appdir
