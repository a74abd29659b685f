// Drawing of the spotlight: the veil with its holes, the marks on each
// highlight, the companion's panel and the connector, all following the
// enter animation and the shared pulse.
#include <algorithm>
#include <cmath>
#include <tuple>

#include "internal/render/shapes/shapes.h"
#include "internal/ui/neon.h"
#include "internal/ui/spotlight.h"
#include "internal/ui/text_draw.h"

namespace lq::ui {

namespace {

constexpr Color kVeil{2, 4, 12, 0};
constexpr double kGhostUntil = 0.98;
constexpr double kRingArrival = 0.92;

Color rgbWithAlpha(Color c, uint8_t a) { return {c.R, c.G, c.B, a}; }

// Keeps the first cut and every later one more than half a pixel above the
// last kept, so nearly equal cuts make no sliver cells.
void dedupSorted(std::vector<double>& cuts) {
  std::sort(cuts.begin(), cuts.end());
  size_t kept = 0;
  for (size_t i = 0; i < cuts.size(); ++i) {
    if (kept == 0 || cuts[i] > cuts[kept - 1] + 0.5) cuts[kept++] = cuts[i];
  }
  cuts.resize(kept);
}

double circleRadius(const SpotlightRect& r, double pulse, double inv) {
  return (1 + 0.38 * inv) * (0.38 + 0.04 * pulse) * std::min(r.W, r.H);
}

}  // namespace

double spotlightPulse(double time) { return 0.5 + 0.5 * std::sin(4 * time); }

void Spotlight::cutBackdrop(double w, double h) {
  cols_.assign({0.0, w});
  rows_.assign({0.0, h});
  const auto cut = [](std::vector<double>& cuts, double v, double limit) {
    if (v > 0 && v < limit) cuts.push_back(v);
  };
  for (const SpotlightRect& r : Rects) {
    cut(cols_, r.X - 8, w);
    cut(cols_, r.X + r.W + 8, w);
    cut(rows_, r.Y - 8, h);
    cut(rows_, r.Y + r.H + 8, h);
  }
  dedupSorted(cols_);
  dedupSorted(rows_);
}

SpotlightHighlightLook Spotlight::highlightLook(const SpotlightRect& r, double pulse, double gap) const {
  const double e = easedEnter(), inv = 1 - e;
  SpotlightHighlightLook look;
  double d = 8 * inv + 2;
  if (d > gap - 1) d = std::max(1.0, gap - 1);
  look.OutlineOffset = d;
  const double a = 0.35 + 0.65 * e;
  look.BorderAlpha = spotlightScaledAlpha(a, 150 + 105 * pulse);
  look.ShowGhosts = e < kGhostUntil;
  double ghost = 7 * inv + d;
  if (ghost > gap - 1) ghost = std::max(d, gap - 1);
  look.GhostOffset = ghost;
  look.GhostAlpha = spotlightScaledAlpha(inv, 90);

  const double b = 0.4 + 0.6 * e;
  look.Radius = circleRadius(r, pulse, inv);
  look.GlowRadius = std::max(8.0, (0.18 + 0.08 * pulse) * look.Radius);
  look.GhostRadius = (1.12 + 0.24 * inv) * look.Radius;
  look.GhostCircleAlpha = spotlightScaledAlpha(inv, 85);
  look.RingAlpha = spotlightScaledAlpha(b, 78 + 42 * pulse);
  look.OuterRingAlpha = spotlightScaledAlpha(a, 28 + 18 * pulse);

  // Ticks stay within the shorter half-size plus the neighbour gap.
  const double limit = std::min(r.W, r.H) / 2 + gap;
  const double start = look.Radius + 2 * pulse + 5;
  double length = std::max(8.0, 0.18 * look.Radius);
  if (start >= limit - 2) {
    length = 0;
  } else if (start + length > limit) {
    length = limit - start;
    if (length < 4) length = 0;
  }
  look.TickStart = start;
  look.TickLength = length;
  return look;
}

std::optional<SpotlightConnector> Spotlight::connector(double pulse) const {
  const double e = easedEnter();
  if (!panelReady_ || Rects.empty() || e <= 0) return std::nullopt;
  const SpotlightRect* t = connectorTarget();
  if (!t) return std::nullopt;
  const double tcx = t->X + t->W / 2, tcy = t->Y + t->H / 2;
  SpotlightConnector c;
  std::tie(c.StartX, c.StartY) = ClosestPointOnRect(tcx, tcy, panel_.X, panel_.Y, panel_.W, panel_.H);
  if (t->NoBorderRect && !t->NoPulseCircle) {
    const double radius = circleRadius(*t, pulse, 1 - e);
    double dist = std::hypot(c.StartX - tcx, c.StartY - tcy);
    if (dist < 1) dist = 1;
    c.TargetX = tcx + (c.StartX - tcx) / dist * radius;
    c.TargetY = tcy + (c.StartY - tcy) / dist * radius;
  } else {
    std::tie(c.TargetX, c.TargetY) =
        ClosestPointOnRect(panel_.X + panel_.W / 2, panel_.Y + panel_.H / 2, t->X, t->Y, t->W, t->H);
  }
  c.EndX = c.StartX + (c.TargetX - c.StartX) * e;
  c.EndY = c.StartY + (c.TargetY - c.StartY) * e;
  c.GlowAlpha = spotlightScaledAlpha(e, 40);
  c.CoreAlpha = spotlightScaledAlpha(e, 110);
  c.RingAlpha = e > kRingArrival ? spotlightScaledAlpha((e - kRingArrival) / 0.08, 70) : 0;
  return c;
}

void Spotlight::Draw(engine::Image* target, double w, double h) {
  if (!Active || (Rects.empty() && Text.empty())) return;
  DrawDimBackground(target, w, h);
  drawHighlights(target);
  if (Text.empty()) return;
  drawPanel(target, w, h);
  drawConnector(target);
}

void Spotlight::DrawDimOnly(engine::Image* target, double w, double h) {
  if (!Active || (Rects.empty() && Text.empty())) return;
  DrawDimBackground(target, w, h);
  drawHighlights(target);
  if (Text.empty()) return;
  computePanelLayout(w, h);
  drawConnector(target);
}

void Spotlight::DrawPanelOnly(engine::Image* target, double w, double h) {
  if (!Active || Text.empty()) return;
  if (!panelReady_) computePanelLayout(w, h);
  renderPanel(target);
}

void Spotlight::DrawBordersOnly(engine::Image* target) {
  if (Active && !Rects.empty()) drawHighlights(target);
}

void Spotlight::DrawDimBackground(engine::Image* target, double w, double h) {
  if (!Active || (Rects.empty() && Text.empty()) || NoDim) return;
  const uint8_t alpha = spotlightScaledAlpha(easedEnter(), 160);
  if (alpha == 0) return;
  const Color veil = rgbWithAlpha(kVeil, alpha);
  forEachBackdropCell(w, h, [&](double x, double y, double cw, double ch) { shapes::DrawRect(target, x, y, cw, ch, veil); });
}

void Spotlight::drawHighlights(engine::Image* target) {
  const double pulse = spotlightPulse(Time);
  for (size_t i = 0; i < Rects.size(); ++i) {
    const SpotlightRect& r = Rects[i];
    const SpotlightHighlightLook look = highlightLook(r, pulse, nearestNeighborGap(i));
    const Color c = r.BorderColor;
    if (!r.NoBorderRect) {
      const double d = look.OutlineOffset;
      shapes::DrawRectOutline(target, r.X - d, r.Y - d, r.W + 2 * d, r.H + 2 * d, 2, rgbWithAlpha(c, look.BorderAlpha));
      if (look.ShowGhosts && look.GhostOffset > d) {
        const double o = look.GhostOffset;
        shapes::DrawRectOutline(target, r.X - o, r.Y - o, r.W + 2 * o, r.H + 2 * o, 1, rgbWithAlpha(c, look.GhostAlpha));
      }
    }
    if (r.NoPulseCircle) continue;
    // No signed-distance renderer here: the glow circle is left out and
    // the rings are polygon outlines.
    const double cx = r.X + r.W / 2, cy = r.Y + r.H / 2;
    shapes::DrawCircleOutline(target, cx, cy, look.Radius, 2, rgbWithAlpha(c, look.BorderAlpha));
    if (look.ShowGhosts) {
      shapes::DrawCircleOutline(target, cx, cy, look.GhostRadius, 1.25, rgbWithAlpha(c, look.GhostCircleAlpha));
    }
    const Color ring = rgbWithAlpha(c, look.RingAlpha);
    shapes::DrawCircleOutline(target, cx, cy, 0.72 * look.Radius, 1.25, ring);
    shapes::DrawCircleOutline(target, cx, cy, look.Radius + 0.58 * look.GlowRadius, 1,
                              rgbWithAlpha(c, look.OuterRingAlpha));
    if (look.TickLength > 0) {
      const double s = look.TickStart, l = look.TickLength;
      shapes::DrawLine(target, cx - s - l, cy, cx - s, cy, 1.5, ring);
      shapes::DrawLine(target, cx + s, cy, cx + s + l, cy, 1.5, ring);
      shapes::DrawLine(target, cx, cy - s - l, cx, cy - s, 1.5, ring);
      shapes::DrawLine(target, cx, cy + s, cx, cy + s + l, 1.5, ring);
    }
  }
}

void Spotlight::drawConnector(engine::Image* target) {
  const auto c = connector(spotlightPulse(Time));
  if (!c) return;
  const Color a = accent();
  const Color core = rgbWithAlpha(a, c->CoreAlpha);
  shapes::DrawLine(target, c->StartX, c->StartY, c->EndX, c->EndY, 3, rgbWithAlpha(a, c->GlowAlpha));
  shapes::DrawLine(target, c->StartX, c->StartY, c->EndX, c->EndY, 1.25, core);
  shapes::DrawFilledPolygon(target, c->StartX, c->StartY, 2.5, 64, 0, core);
  shapes::DrawFilledPolygon(target, c->EndX, c->EndY, 2.5, 64, 0, core);
  if (c->RingAlpha > 0) {
    shapes::DrawPolygonOutline(target, c->TargetX, c->TargetY, 6, 64, 0, 1, rgbWithAlpha(a, c->RingAlpha));
  }
}

void Spotlight::drawPanel(engine::Image* target, double w, double h) {
  computePanelLayout(w, h);
  renderPanel(target);
}

void Spotlight::renderPanel(engine::Image* target) {
  const Color a = accent();
  const SpotlightPanel& p = panel_;
  DrawNeonPanel(target, p.X, p.Y, p.W, p.H, a, Time);
  if (DrawPortraitFunc && PortraitW > 0) DrawPortraitFunc(target, p.X + p.TextPad, p.Y + p.TextPad);
  DrawUITextWrapped(target, Text, p.X + p.TextPad + p.PortraitSection, p.Y + (p.H - p.TextH) / 2, p.TextW,
                    p.TextSize, a);
}

}  // namespace lq::ui
