// How enemies move along their routes and which way they face while they do.
// Ground enemies walk route point by point and never pass more than one point
// in a tick; straight and weaving flyers head for the route's last point.
// Facing turns toward the direction of travel at a bounded rate so corners
// are rounded off instead of snapping.
#pragma once

#include <span>

#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {

using RoutePoints = std::span<const geom::Vec2>;

// An angle wrapped by the IEEE remainder of 2π into [−π, π].
double wrapAngle(double a);

// Turns current toward target along the shorter arc by at most maxStep.
double advanceAngleToward(double current, double target, double maxStep);

// What a flyer's pattern asks of the movement step.
enum class FlightMove {
  Handled,  // straight or weave: moved here
  Routine,  // the pattern has a flight routine of its own
};

// Moves e by its speed × dt along route, or answers Routine for the flight
// patterns that fly themselves when patternRoutines says they can; without
// them every flyer flies straight (or weaves). Arrival sets PathIndex to the
// route's last index.
FlightMove advanceAlongRoute(Enemy& e, RoutePoints route, double dt, bool patternRoutines);

// Blink upkeep of an enemy whose kind blinks: alternately jumps forward and
// back along the route, drawn as a cut.
void advanceBlink(Enemy& e, RoutePoints route, double dt);

// Walks r units toward the core, stopping at the second-to-last point.
void walkRouteForward(Enemy& e, RoutePoints route, double r);
// Walks r units back toward the spawn, never behind the route's second point.
void walkRouteBackward(Enemy& e, RoutePoints route, double r);
// Knock-back of a live ground enemy.
void pushEnemyBack(Enemy& e, RoutePoints route, double distance);

// Ground facing. routes are the encounter's routes, for an enemy that has
// not moved yet.
std::pair<double, bool> desiredGroundEnemyFacing(const Enemy& e,
                                                 std::span<const std::vector<geom::Vec2>> routes);
void advanceGroundEnemyFacing(Enemy& e, std::span<const std::vector<geom::Vec2>> routes, double dt);
double interpolatedGroundEnemyFacing(const Enemy& e, double frameInterpAlpha);

// Motion cues the renderer draws on walking enemies.
double enemyTickMotion(const Enemy& e);
bool enemyHasTickMotion(const Enemy& e);
double enemyMotionCueStrengthForDistance(double distance);
bool enemyNeedsForwardCue(const Enemy& e);

}  // namespace lq::gameplay
