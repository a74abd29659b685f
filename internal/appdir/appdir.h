// The per-user application folder that holds the profiles, the settings, the
// crash log and the replays.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace lq::appdir {

// Looks up an environment variable; "" when it is not set.
using EnvLookup = std::function<std::string(std::string_view name)>;

// The application folder, resolved on the first call from the home folder and
// the environment and returned unchanged afterwards. Safe from any thread.
// It does not create the folder.
std::string LanternquillDir();

// The folder for a platform name ("linux", "windows", anything else is the
// macOS rule), a home folder ("" when unknown) and an environment lookup.
// "." when the rule needs a home folder and there is none.
std::string resolveDesktopDir(std::string_view platform, std::string_view home,
                              const EnvLookup& getenv);

}  // namespace lq::appdir
