#include "internal/platformwait/periodic.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace lq::platformwait {
namespace {

using namespace std::chrono_literals;

TEST(PeriodicTest, TicksWhileRunning) {
  Periodic p(5ms);
  EXPECT_TRUE(p.Wait());
  EXPECT_TRUE(p.Wait());
}

TEST(PeriodicTest, StoppedWaiterAnswersAtOnceAndStopIsIdempotent) {
  Periodic p(1h);
  p.Stop();
  p.Stop();
  EXPECT_FALSE(p.Wait());
}

TEST(PeriodicTest, StopWakesEveryWaiter) {
  Periodic p(1h);
  bool a = true, b = true;
  std::thread ta([&] { a = p.Wait(); });
  std::thread tb([&] { b = p.Wait(); });
  std::this_thread::sleep_for(20ms);
  p.Stop();
  ta.join();
  tb.join();
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
}

}  // namespace
}  // namespace lq::platformwait
