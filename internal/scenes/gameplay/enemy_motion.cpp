#include "internal/scenes/gameplay/enemy_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

namespace dm = base::detmath;

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::int64_t lastIndex(RoutePoints route) { return static_cast<std::int64_t>(route.size()) - 1; }

// Moves from p toward target by exactly r (r below the distance).
geom::Vec2 moveToward(geom::Vec2 p, geom::Vec2 target, double r) {
  const geom::Vec2 dir = target.Sub(p).Normalize();
  return p.Add(dir.Scale(r));
}

bool isGroundWalker(const Enemy& e) { return e.Def != nullptr && !e.Def->IsFlying && !e.IsPortal; }

}  // namespace

double wrapAngle(double a) { return std::remainder(a, kTwoPi); }

double advanceAngleToward(double current, double target, double maxStep) {
  if (maxStep <= 0) return wrapAngle(current);
  const double delta = wrapAngle(target - current);
  if (std::abs(delta) <= maxStep) return wrapAngle(current + delta);
  return wrapAngle(current + std::copysign(maxStep, delta));
}

FlightMove advanceAlongRoute(Enemy& e, RoutePoints route, double dt, bool patternRoutines) {
  const std::int64_t last = lastIndex(route);
  if (e.PathIndex >= last) return FlightMove::Handled;
  const double step = e.GetSpeed() * dt;
  const data::EnemyDef& def = *e.Def;

  if (def.IsFlying) {
    const auto pattern = static_cast<std::int64_t>(def.FlightPattern);
    const bool ownRoutine = patternRoutines && pattern >= 2 && pattern <= 7 && (pattern != 2 || def.StrafeAmplitude > 0);
    if (ownRoutine) return FlightMove::Routine;
    const geom::Vec2 goal = route[last];
    const double distSq = e.Pos.DistanceSq(goal);
    if (step * step >= distSq) {
      e.Pos = goal;
      e.PathIndex = last;
      return FlightMove::Handled;
    }
    const double d = std::sqrt(distSq);
    geom::Vec2 dir = goal.Sub(e.Pos).Normalize();
    if (pattern != 0 && def.StrafeAmplitude > 0) e.FlightPatternTime += dt;
    if (pattern == 1 && def.StrafeAmplitude > 0) {
      // The weave narrows as the flyer nears its goal.
      const double weave = dm::Sin(e.FlightPatternTime * def.StrafeFrequency + e.FlightPhase) *
                           def.StrafeAmplitude * d / (d + 160);
      const double heading = dm::Atan2(dir.Y, dir.X) + weave;
      dir = {dm::Cos(heading), dm::Sin(heading)};
    }
    e.FlightFacingAngle = dm::Atan2(dir.Y, dir.X);
    e.Pos = e.Pos.Add(dir.Scale(step));
    return FlightMove::Handled;
  }

  // The rest of a step that reaches a point is dropped: an enemy passes at
  // most one route point per tick.
  const geom::Vec2 target = route[e.PathIndex + 1];
  if (step * step >= e.Pos.DistanceSq(target)) {
    e.Pos = target;
    ++e.PathIndex;
  } else {
    e.Pos = moveToward(e.Pos, target, step);
  }
  return FlightMove::Handled;
}

void walkRouteForward(Enemy& e, RoutePoints route, double r) {
  while (r > 0 && e.PathIndex < lastIndex(route) - 1) {
    const geom::Vec2 target = route[e.PathIndex + 1];
    const double dist = e.Pos.Distance(target);
    if (dist == 0) {
      ++e.PathIndex;
    } else if (dist <= r) {
      e.Pos = target;
      ++e.PathIndex;
      r -= dist;
    } else {
      e.Pos = moveToward(e.Pos, target, r);
      r = 0;
    }
  }
}

void walkRouteBackward(Enemy& e, RoutePoints route, double r) {
  while (r > 0 && e.PathIndex >= 1) {
    const geom::Vec2 target = route[e.PathIndex];
    const double dist = e.Pos.Distance(target);
    if (dist == 0) {
      --e.PathIndex;
    } else if (dist <= r) {
      e.Pos = target;
      --e.PathIndex;
      r -= dist;
    } else {
      e.Pos = moveToward(e.Pos, target, r);
      r = 0;
    }
  }
}

void pushEnemyBack(Enemy& e, RoutePoints route, double distance) {
  if (e.Dead || e.Def == nullptr || e.Def->IsFlying || distance <= 0) return;
  walkRouteBackward(e, route, distance);
}

void advanceBlink(Enemy& e, RoutePoints route, double dt) {
  if (e.Blinking) {
    e.BlinkRemain -= dt;
    if (e.BlinkRemain <= 0) {
      e.Blinking = false;
      e.BlinkTimer = e.Def->BlinkInterval;
    }
    return;
  }
  e.BlinkTimer -= dt;
  if (e.BlinkTimer > 0) return;
  e.Blinking = true;
  e.BlinkRemain = e.Def->BlinkDuration;
  const double r = scaleDist(e.Def->BlinkDistance);
  if (e.BlinkForward) {
    walkRouteForward(e, route, r);
  } else {
    walkRouteBackward(e, route, r);
  }
  e.BlinkForward = !e.BlinkForward;
  e.PrevPos = e.Pos;  // a jump is drawn as a cut, not a slide
}

std::pair<double, bool> desiredGroundEnemyFacing(const Enemy& e,
                                                 std::span<const std::vector<geom::Vec2>> routes) {
  if (!isGroundWalker(e)) return {0, false};
  if (e.HasPrevPos && e.PrevPos.DistanceSq(e.Pos) > 0.0001) {
    const geom::Vec2 d = e.Pos.Sub(e.PrevPos);
    return {dm::Atan2(d.Y, d.X), true};
  }
  if (e.HasMotionFacing) return {0, false};  // a standing enemy keeps its facing
  if (e.PathID < 0 || e.PathID >= static_cast<std::int64_t>(routes.size())) return {0, false};
  const auto& route = routes[e.PathID];
  const std::int64_t idx = std::max<std::int64_t>(0, e.PathIndex);
  if (idx >= lastIndex(route)) return {0, false};
  const geom::Vec2 next = route[idx + 1];
  if (e.Pos.DistanceSq(next) <= 0.0001) return {0, false};
  const geom::Vec2 d = next.Sub(e.Pos);
  return {dm::Atan2(d.Y, d.X), true};
}

namespace {
// Big, slow and boss enemies turn slowly, small and fast ones quickly.
double turnRate(const data::EnemyDef* def) {
  if (def == nullptr) return 9.0;
  if (def->IsBoss || def->Size >= 22 || def->Speed <= 45) return 6.0;
  if (def->Speed >= 120 || def->Size <= 10) return 12.0;
  return 9.0;
}
}  // namespace

void advanceGroundEnemyFacing(Enemy& e, std::span<const std::vector<geom::Vec2>> routes, double dt) {
  const auto [desired, ok] = desiredGroundEnemyFacing(e, routes);
  if (!ok) return;
  if (!e.HasMotionFacing) {
    e.MotionFacingAngle = e.PrevMotionFacingAngle = desired;
    e.HasMotionFacing = true;
    return;
  }
  e.MotionFacingAngle = advanceAngleToward(e.MotionFacingAngle, desired, turnRate(e.Def) * dt);
}

double interpolatedGroundEnemyFacing(const Enemy& e, double frameInterpAlpha) {
  if (!e.HasMotionFacing) return 0;
  return wrapAngle(e.PrevMotionFacingAngle +
                   wrapAngle(e.MotionFacingAngle - e.PrevMotionFacingAngle) * frameInterpAlpha);
}

double enemyTickMotion(const Enemy& e) {
  if (!e.HasPrevPos || !isGroundWalker(e)) return 0;
  return dm::Hypot(e.Pos.X - e.PrevPos.X, e.Pos.Y - e.PrevPos.Y);
}

bool enemyHasTickMotion(const Enemy& e) {
  return e.HasPrevPos && isGroundWalker(e) && e.PrevPos.DistanceSq(e.Pos) > 0.0004;
}

double enemyMotionCueStrengthForDistance(double distance) {
  if (distance <= 0.02) return 0;
  return std::clamp((distance - 0.02) / 2.4, 0.0, 1.0);
}

bool enemyNeedsForwardCue(const Enemy& e) {
  if (!isGroundWalker(e) || e.Def->IsBoss) return false;
  const auto& id = e.Def->ID;
  return id != "fast" && id != "leech" && id != "shade";
}

}  // namespace lq::gameplay
