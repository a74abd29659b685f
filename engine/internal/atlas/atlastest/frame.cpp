#include "engine/internal/atlas/atlastest/frame.h"

namespace engine::atlastest {

recording::DriverWithExtras& SharedDriver() {
  static auto* d = new recording::DriverWithExtras;
  return *d;
}

}  // namespace engine::atlastest
