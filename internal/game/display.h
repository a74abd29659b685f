// Display choices shared by start-up and the hub's options: which connected
// monitor matches the saved one, and the render size and scale that fit a
// requested resolution onto a display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lq::game {

struct MonitorPreference {
  std::string Name;
  int64_t Width = 0, Height = 0;
};

// The index of the connected monitor that best matches the preference, or
// -1: same name and size, else a unique size, a unique name, the first of
// that size, the first of that name.
int64_t MatchMonitorPreference(const MonitorPreference& pref, const std::vector<MonitorPreference>& monitors);

struct FittedTarget {
  int64_t W = 0, H = 0;
  double Scale = 1.0;
};
// The largest render size of the display's aspect ratio within the request.
FittedTarget FitRenderTargetToDisplay(int64_t dw, int64_t dh, int64_t rw, int64_t rh);
// The scale when it lies in (0, 1], else 1.0.
double ClampRenderResolutionScale(double scale);
// Stores the clamped scale as the render scale and asks for a re-layout.
void SetRenderResolutionScale(double scale);
// The size times the clamped scale, truncated, each side at least 1.
std::pair<int64_t, int64_t> ResolutionTargetForScale(int64_t w, int64_t h, double scale);

}  // namespace lq::game
