#include "internal/scenes/gameplay/enemy_motion.h"

#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace lq::gameplay {
namespace {

constexpr double kPi = std::numbers::pi;

struct Walker {
  data::EnemyDef def;
  Enemy e;
  explicit Walker(double speed, bool flying = false) {
    def.ID = "basic";
    def.Speed = speed;
    def.IsFlying = flying;
    e.Def = &def;
    e.SpeedMult = 1;
    e.Health = 10;
  }
};

TEST(RouteMovement, AStepPassesAtMostOnePoint) {
  const std::vector<geom::Vec2> route = {{0, 0}, {10, 0}, {20, 0}, {100, 0}};
  Walker w(1800);  // 30 units in a tick: enough for two points
  advanceAlongRoute(w.e, route, 1.0 / 60, false);
  EXPECT_EQ(w.e.PathIndex, 1);
  EXPECT_EQ(w.e.Pos, (geom::Vec2{10, 0}));

  Walker exact(600);  // exactly 10 units: reaches the point, "at least"
  advanceAlongRoute(exact.e, route, 1.0 / 60, false);
  EXPECT_EQ(exact.e.PathIndex, 1);
}

TEST(RouteMovement, StraightFlyerLandsOnTheRouteEnd) {
  const std::vector<geom::Vec2> route = {{0, 0}, {50, 50}, {30, 0}};
  Walker f(120, true);
  f.e.FlightFacingAngle = 0.25;
  f.e.Pos = {29, 0};
  advanceAlongRoute(f.e, route, 1.0 / 60, false);
  EXPECT_EQ(f.e.Pos, (geom::Vec2{30, 0}));
  EXPECT_EQ(f.e.PathIndex, 2);
  EXPECT_EQ(f.e.FlightFacingAngle, 0.25);  // keeps the previous heading

  Walker harrier(120, true);
  harrier.def.FlightPattern = data::FlightPattern::Strafe;
  harrier.def.StrafeAmplitude = 0;  // no amplitude: flies straight
  EXPECT_EQ(advanceAlongRoute(harrier.e, route, 1.0 / 60, true), FlightMove::Handled);
  harrier.def.StrafeAmplitude = 0.5;
  EXPECT_EQ(advanceAlongRoute(harrier.e, route, 1.0 / 60, true), FlightMove::Routine);
}

TEST(RouteMovement, KnockBackStopsAtTheSecondPoint) {
  const std::vector<geom::Vec2> route = {{0, 0}, {10, 0}, {20, 0}, {30, 0}};
  Walker w(0);
  w.e.Pos = {25, 0};
  w.e.PathIndex = 2;
  pushEnemyBack(w.e, route, 100);
  EXPECT_EQ(w.e.Pos, (geom::Vec2{10, 0}));
  EXPECT_EQ(w.e.PathIndex, 0);

  w.e.Pos = {5, 0};
  pushEnemyBack(w.e, route, 3);  // on the first segment: nothing
  EXPECT_EQ(w.e.Pos, (geom::Vec2{5, 0}));

  Walker f(0, true);
  f.e.Pos = {25, 0};
  f.e.PathIndex = 2;
  pushEnemyBack(f.e, route, 5);
  EXPECT_EQ(f.e.Pos, (geom::Vec2{25, 0}));
}

TEST(RouteMovement, ForwardBlinkNeverCrossesTheLastSegmentAndCuts) {
  const std::vector<geom::Vec2> route = {{0, 0}, {10, 0}, {20, 0}};
  Walker w(0);
  w.def.BlinkInterval = 1;
  w.def.BlinkDistance = 50;
  w.def.BlinkDuration = 0.2;
  w.e.BlinkForward = true;
  w.e.Pos = {15, 0};
  w.e.PathIndex = 1;
  advanceBlink(w.e, route, 0.5);
  EXPECT_EQ(w.e.Pos, (geom::Vec2{15, 0}));
  EXPECT_TRUE(w.e.Blinking);
  EXPECT_FALSE(w.e.BlinkForward);
  EXPECT_EQ(w.e.PrevPos, w.e.Pos);
}

TEST(GroundFacing, TurnsTheShortWayAtItsRate) {
  const double from = 170 * kPi / 180;
  const double to = -170 * kPi / 180;
  const double turned = advanceAngleToward(from, to, 30 * kPi / 180);
  EXPECT_NEAR(wrapAngle(turned - to), 0, 1e-12);  // through 180°: 20° were enough
  EXPECT_NEAR(advanceAngleToward(from, to, 10 * kPi / 180), kPi, 1e-12);

  Walker w(60);
  const std::vector<std::vector<geom::Vec2>> routes = {{{0, 0}, {0, 100}}};
  advanceGroundEnemyFacing(w.e, routes, 1.0 / 60);  // first facing: at once
  EXPECT_TRUE(w.e.HasMotionFacing);
  EXPECT_NEAR(w.e.MotionFacingAngle, kPi / 2, 1e-12);

  // A 90° corner at 6 rad/s takes about 16 ticks.
  w.def.Size = 30;
  w.e.PrevPos = {0, 0};
  w.e.HasPrevPos = true;
  w.e.Pos = {1, 0};
  int ticks = 0;
  while (std::abs(w.e.MotionFacingAngle) > 1e-12 && ticks < 100) {
    advanceGroundEnemyFacing(w.e, routes, 1.0 / 60);
    ++ticks;
  }
  EXPECT_EQ(ticks, 16);
}

TEST(GroundFacing, InterpolatesAlongTheShorterArc) {
  Walker w(60);
  w.e.HasMotionFacing = true;
  w.e.PrevMotionFacingAngle = -179 * kPi / 180;
  w.e.MotionFacingAngle = 179 * kPi / 180;
  EXPECT_NEAR(std::abs(interpolatedGroundEnemyFacing(w.e, 0.5)), kPi, 1e-9);
}

TEST(MotionCues, StrengthAndKinds) {
  EXPECT_EQ(enemyMotionCueStrengthForDistance(0.02), 0);
  EXPECT_NEAR(enemyMotionCueStrengthForDistance(1.22), 0.5, 1e-12);
  EXPECT_EQ(enemyMotionCueStrengthForDistance(3.0), 1);
  Walker fast(160);
  fast.def.ID = "fast";
  EXPECT_FALSE(enemyNeedsForwardCue(fast.e));
  Walker basic(60);
  EXPECT_TRUE(enemyNeedsForwardCue(basic.e));
}

}  // namespace
}  // namespace lq::gameplay
