// What is on screen: the battlefield is culled against the game area, grown
// by how far a thing's drawing reaches from its centre, so nothing that could
// show a pixel is skipped and nothing far outside costs a draw.
#pragma once

namespace lq::gameplay {

struct Enemy;
struct Projectile;

// Inside the game area grown by r on every side, edges included; a
// coordinate that is not a number is never visible.
bool gameplayCircleVisible(double x, double y, double r);
// The segment's bounding box meets the game area grown by margin.
bool gameplaySegmentVisible(double x1, double y1, double x2, double y2, double margin);

// How far a shot's drawing may reach from its centre; 0 without a firing
// tower's definition.
double projectileVisualRadius(const Projectile* p);
// How far an enemy's drawing (auras, portals, boss overlays) may reach.
double enemyVisualRadius(const Enemy* e);

}  // namespace lq::gameplay
