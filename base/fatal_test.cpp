#include "base/fatal.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(FatalDeathTest, LogsTheTextWithItsHeaderAndAborts) {
  EXPECT_DEATH(Fatal("spatial: frozen grid capacity exceeded"),
               "[0-9]{2}:[0-9]{2}:[0-9]{2} spatial: frozen grid capacity exceeded");
}

}  // namespace
}  // namespace base
