// Where the upgrade panels stand. Drawing and the click handling read the
// same functions, so a press always lands on what the player sees.
#pragma once

namespace lq::gameplay {

// The single-tower panel: rows span X + 10 to X + W − 10 and are RowH high,
// the first (upgrade) at ButtonsY, each next 6 below the previous.
struct upgradePanelLayout {
  double X = 0, Y = 0, W = 0, H = 0;
  double RowH = 0;
  double ButtonsY = 0;
};

// Tops of the single panel's control rows, in drawing order: upgrade, mode
// (with two or more modes), targeting (when the tower may choose), ultimate,
// and the sell row below the XP track and the information chips.
struct upgradePanelRows {
  double upgrade = 0, mode = 0, targeting = 0, ultimate = 0, sell = 0;
  bool hasMode = false, hasTargeting = false;
};

// The multi-selection panel at the bottom centre.
struct multiUpgradeLayout {
  double X = 0, Y = 0, W = 0, H = 0;
  double CloseX = 0, CloseY = 0, CloseSize = 0;
  double UpgradeY = 0, UltimateY = 0, SellY = 0;
  double RowX = 0, RowW = 0, RowH = 0;
};

// Line height of the panels' size-18 text at the interface scale.
double upgradePanelLineHeight();

}  // namespace lq::gameplay
