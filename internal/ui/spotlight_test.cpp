#include "internal/ui/spotlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "internal/ui/text_wrap.h"

namespace lq::ui {
namespace {

constexpr Color kCyan{0, 255, 255, 255};

SpotlightRect rect(double x, double y, double w, double h) { return {x, y, w, h, kCyan}; }

// A spotlight on rects whose enter animation has run for `elapsed` seconds.
Spotlight shown(std::vector<SpotlightRect> rects, std::string_view text, double elapsed = 1) {
  Spotlight s;
  s.Time = 10;
  s.SetHighlight(rects, text);
  s.Time = 10 + elapsed;
  return s;
}

TEST(SpotlightTest, OnlyAChangeRestartsTheEnterAnimation) {
  const std::vector<SpotlightRect> base{rect(100, 100, 50, 50)};
  struct Case {
    const char* what;
    std::vector<SpotlightRect> next;
    std::string text;
    bool restarts;
  };
  auto moved = [&](double dx) { return std::vector<SpotlightRect>{rect(100 + dx, 100, 50, 50)}; };
  auto recoloured = base;
  recoloured[0].BorderColor.A = 7;
  auto flagged = base;
  flagged[0].NoBorderRect = true;
  for (const Case& c : std::vector<Case>{{"same", base, "hi", false},
                                         {"moved 0.4", moved(0.4), "hi", false},
                                         {"moved 0.5", moved(0.5), "hi", true},
                                         {"NaN", moved(std::nan("")), "hi", true},
                                         {"alpha only", recoloured, "hi", true},
                                         {"flag", flagged, "hi", true},
                                         {"text", base, "ho", true},
                                         {"one more", {rect(1, 1, 1, 1), rect(2, 2, 2, 2)}, "hi", true}}) {
    Spotlight s = shown(base, "hi", 0.09);
    const double before = s.enterProgress();
    s.SetHighlight(c.next, c.text);
    EXPECT_EQ(s.enterProgress() == 0, c.restarts) << c.what;
    if (!c.restarts) EXPECT_DOUBLE_EQ(s.enterProgress(), before) << c.what;
  }
  Spotlight s = shown(base, "hi");
  s.Clear();
  s.SetHighlight(base, "hi");
  EXPECT_EQ(s.enterProgress(), 0) << "after Clear the same list counts as a change";
}

TEST(SpotlightTest, SetHighlightResetsPerCallSettingsAndKeepsTheRest) {
  Spotlight s = shown({rect(0, 0, 10, 10)}, "x");
  s.NoDim = true;
  s.AvoidRects.push_back(rect(0, 0, 1, 1));
  s.PanelColor = {1, 2, 3, 4};
  s.Emotion = 3;
  s.SetHighlight({}, "y");
  EXPECT_FALSE(s.NoDim);
  EXPECT_TRUE(s.AvoidRects.empty());
  EXPECT_FALSE(s.panelReady());
  EXPECT_EQ(s.PanelColor, (Color{1, 2, 3, 4}));
  EXPECT_EQ(s.Emotion, 3);
}

TEST(SpotlightTest, EnterEasesOutOverEighteenHundredths) {
  for (auto [elapsed, eased] : std::vector<std::pair<double, double>>{{0, 0}, {0.09, 0.875}, {0.18, 1}, {5, 1}}) {
    EXPECT_NEAR(shown({}, "t", elapsed).easedEnter(), eased, 1e-12) << elapsed;
  }
  EXPECT_EQ(spotlightScaledAlpha(0.5, 160), 80);
  EXPECT_EQ(spotlightScaledAlpha(2, 160), 160);
  EXPECT_EQ(spotlightScaledAlpha(-1, 160), 0);
  EXPECT_EQ(spotlightScaledAlpha(0.999, 100), 99);
}

TEST(SpotlightTest, DesktopPanelTakesTheFirstFreeCandidate) {
  const double sw = 1920, sh = 1080, pw = 532, ph = 100, cx = sw / 2 - pw / 2;
  struct Case {
    const char* what;
    std::vector<SpotlightRect> rects;
    bool noDim;
    double x, y;
  };
  for (const Case& c : std::vector<Case>{
           {"nothing", {}, false, cx, 30},
           {"top centre taken", {rect(900, 100, 50, 50)}, false, cx, 0.35 * sh},
           // The grown rectangle ends exactly at the panel's bottom edge.
           {"exactly 20 below", {rect(900, 150, 50, 50)}, false, cx, 30},
           {"19 below", {rect(900, 149, 50, 50)}, false, cx, 0.35 * sh},
           {"everything", {rect(-100, -100, 2200, 1400)}, false, cx, 30},
           {"undimmed", {}, true, cx, 90},
           {"undimmed, top taken", {rect(900, 100, 50, 50)}, true, cx, sh - ph - 20},
           {"undimmed, everything", {rect(-100, -100, 2200, 1400)}, true, cx, 90},
       }) {
    Spotlight s = shown(c.rects, "t");
    s.NoDim = c.noDim;
    const auto [x, y] = s.bestPosition(pw, ph, sw, sh);
    EXPECT_DOUBLE_EQ(x, c.x) << c.what;
    EXPECT_DOUBLE_EQ(y, c.y) << c.what;
  }
  Spotlight s = shown({}, "t");
  s.AvoidRects.push_back(rect(700, 0, 440, 46));
  EXPECT_DOUBLE_EQ(s.bestPosition(pw, ph, sw, sh).second, 0.35 * sh) << "avoid rectangles block too";
}

TEST(SpotlightTest, NativeSearchScoresCandidatesInsideTheArea) {
  Spotlight s = shown({rect(100, 100, 200, 100)}, "t");
  s.SetNativeLayout(rect(0, 0, 1000, 600), 1);
  // Top centre is free: mid-x, top.
  auto [x, y] = s.nativePanelPosition(300, 100);
  EXPECT_DOUBLE_EQ(x, 350);
  EXPECT_DOUBLE_EQ(y, 8);
  // A highlight filling the area: every candidate scores the panel's area,
  // so the first (clamped) one stays.
  s.SetHighlight(std::vector<SpotlightRect>{rect(0, 0, 1000, 600)}, "t");
  std::tie(x, y) = s.nativePanelPosition(300, 100);
  EXPECT_DOUBLE_EQ(x, 350);
  EXPECT_DOUBLE_EQ(y, 8);
  // Top centre blocked by a wide bar: bottom centre is the first free one.
  s.SetHighlight(std::vector<SpotlightRect>{rect(0, 0, 1000, 200)}, "t");
  std::tie(x, y) = s.nativePanelPosition(300, 100);
  EXPECT_DOUBLE_EQ(x, 350);
  EXPECT_DOUBLE_EQ(y, 600 - 8 - 100);
  // With NoDim the first candidate sits 54 units lower.
  s.SetHighlight(std::vector<SpotlightRect>{}, "t");
  s.NoDim = true;
  EXPECT_DOUBLE_EQ(s.nativePanelPosition(300, 100).second, 8 + 54);
}

TEST(SpotlightTest, NativeLayoutIsConfinedAndSwitchesBackToDesktop) {
  Spotlight s = shown({}, "A short line");
  s.SetNativeLayout(rect(100, 50, 600, 400), 1);
  s.computePanelLayout(1280, 720);
  const SpotlightPanel& p = s.panel();
  EXPECT_DOUBLE_EQ(p.TextPad, 12);
  EXPECT_DOUBLE_EQ(p.TextSize, 15);
  EXPECT_DOUBLE_EQ(p.TextW, 400);  // min(400u, 600 − 16 − 24)
  EXPECT_GE(p.X, 108);
  EXPECT_LE(p.X + p.W, 692);
  EXPECT_TRUE(s.panelReady());
  s.SetNativeLayout(rect(100, 50, 600, 400), 1);
  EXPECT_TRUE(s.panelReady()) << "the same layout keeps the panel";
  s.SetNativeLayout(rect(100, 50, 600, 400), 0);
  EXPECT_FALSE(s.panelReady());
  s.computePanelLayout(1920, 1080);
  EXPECT_DOUBLE_EQ(s.panel().TextW, 500);
  EXPECT_DOUBLE_EQ(s.panel().W, 532);
  EXPECT_DOUBLE_EQ(s.panel().TextSize, 20);
}

TEST(SpotlightTest, DesktopPanelIsFullWidthWithPortraitAndSlidesUp) {
  Spotlight s = shown({}, "Hello", 0);
  s.DrawPortraitFunc = [](engine::Image*, double, double) {};
  s.PortraitW = 150;
  s.PortraitH = 225;
  s.computePanelLayout(1920, 1080);
  const SpotlightPanel& p = s.panel();
  EXPECT_DOUBLE_EQ(p.PortraitSection, 166);
  EXPECT_DOUBLE_EQ(p.W, 166 + 500 + 32);
  EXPECT_DOUBLE_EQ(p.H, 225 + 32);
  EXPECT_DOUBLE_EQ(p.TextH, MeasureUITextWrapped("Hello", 500, 20));
  EXPECT_DOUBLE_EQ(p.X, 960 - p.W / 2);
  EXPECT_DOUBLE_EQ(p.Y, 40) << "starts 10 px low";
  s.Time += 0.18;
  s.computePanelLayout(1920, 1080);
  EXPECT_DOUBLE_EQ(s.panel().Y, 30);
}

TEST(SpotlightTest, NeighbourGapsAndConnectorTargets) {
  Spotlight s = shown({rect(0, 0, 100, 100), rect(130, 0, 100, 100), rect(0, 500, 301, 300)}, "t");
  EXPECT_DOUBLE_EQ(s.nearestNeighborGap(0), 15);
  EXPECT_DOUBLE_EQ(s.nearestNeighborGap(1), 15);
  EXPECT_EQ(shown({rect(0, 0, 1, 1)}, "t").nearestNeighborGap(0), std::numeric_limits<double>::infinity());
  EXPECT_EQ(shown({rect(0, 0, 10, 10), rect(10, 0, 10, 10)}, "t").nearestNeighborGap(0), 0);

  struct Case {
    std::vector<SpotlightRect> rects;
    int want;  // index, or -1 for none
  };
  for (const Case& c : std::vector<Case>{{{rect(0, 0, 300, 300)}, 0},
                                         {{rect(0, 0, 301, 300)}, -1},
                                         {{rect(0, 0, 400, 10)}, -1},
                                         {{rect(0, 0, 10, 10), rect(900, 0, 10, 10)}, 1},
                                         {{}, -1}}) {
    Spotlight t = shown(c.rects, "t");
    t.computePanelLayout(1920, 1080);
    const SpotlightRect* got = t.connectorTarget();
    EXPECT_EQ(got ? static_cast<int>(got - t.Rects.data()) : -1, c.want);
  }
}

TEST(SpotlightTest, ClosestPointOnRect) {
  struct Case {
    double px, py, x, y;
  };
  for (const Case& c : std::vector<Case>{{-5, 5, 0, 5},
                                         {15, 20, 10, 10},
                                         {5, 5, 0, 5},  // centre of a square: the left edge wins ties
                                         {9, 5, 10, 5},
                                         {5, 1, 5, 0},
                                         {5, 9.5, 5, 10},
                                         {0, 3, 0, 3}}) {
    const auto [x, y] = ClosestPointOnRect(c.px, c.py, 0, 0, 10, 10);
    EXPECT_DOUBLE_EQ(x, c.x) << c.px << "," << c.py;
    EXPECT_DOUBLE_EQ(y, c.y) << c.px << "," << c.py;
  }
}

struct cell {
  double x, y, w, h;
};

std::vector<cell> backdrop(Spotlight& s, double w, double h) {
  std::vector<cell> cells;
  s.forEachBackdropCell(w, h, [&](double x, double y, double cw, double ch) { cells.push_back({x, y, cw, ch}); });
  return cells;
}

TEST(SpotlightTest, BackdropLeavesAHoleEightPixelsAroundEachHighlight) {
  Spotlight s = shown({rect(100, 100, 50, 50)}, "");
  const auto cells = backdrop(s, 400, 300);
  EXPECT_EQ(cells.size(), 8u);
  double area = 0;
  for (const cell& c : cells) area += c.w * c.h;
  EXPECT_DOUBLE_EQ(area, 400 * 300 - 66 * 66);

  Spotlight edge = shown({rect(4, 100, 50, 50)}, "");  // X − 8 ≤ 0: no cut at 0, still a hole
  const auto edgeCells = backdrop(edge, 400, 300);
  area = 0;
  for (const cell& c : edgeCells) area += c.w * c.h;
  EXPECT_DOUBLE_EQ(area, 400 * 300 - 62 * 66);

  Spotlight off = shown({rect(500, 500, 10, 10)}, "");  // off screen: no cut, no hole
  ASSERT_EQ(backdrop(off, 400, 300).size(), 1u);

  Spotlight textOnly = shown({}, "t");
  const auto one = backdrop(textOnly, 400, 300);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_DOUBLE_EQ(one[0].w, 400);
  EXPECT_DOUBLE_EQ(one[0].h, 300);
}

TEST(SpotlightTest, HighlightMarksFollowTheEnterAnimation) {
  const SpotlightRect r = rect(100, 100, 100, 100);
  const double inf = std::numeric_limits<double>::infinity();
  const SpotlightHighlightLook first = shown({r}, "", 0).highlightLook(r, 0, inf);
  EXPECT_DOUBLE_EQ(first.OutlineOffset, 10);
  EXPECT_DOUBLE_EQ(first.Radius, 1.38 * 0.38 * 100);
  EXPECT_TRUE(first.ShowGhosts);
  EXPECT_DOUBLE_EQ(first.GhostOffset, 17);
  EXPECT_EQ(first.BorderAlpha, static_cast<uint8_t>(0.35 * 150));
  const SpotlightHighlightLook settled = shown({r}, "", 1).highlightLook(r, 1, inf);
  EXPECT_DOUBLE_EQ(settled.OutlineOffset, 2);
  EXPECT_FALSE(settled.ShowGhosts);
  EXPECT_EQ(settled.BorderAlpha, 255);
  EXPECT_DOUBLE_EQ(settled.Radius, 0.42 * 100);
  EXPECT_GT(settled.TickLength, 0) << "a lone highlight's ticks are never shortened";

  // Two highlights 6 px apart: gap 3, offsets held at 2, no ghost outline,
  // ticks cut to the limit or left out.
  const SpotlightRect a = rect(0, 0, 40, 40), b = rect(46, 0, 40, 40);
  Spotlight pair = shown({a, b}, "", 0);
  const double gap = pair.nearestNeighborGap(0);
  ASSERT_DOUBLE_EQ(gap, 3);
  const SpotlightHighlightLook close = pair.highlightLook(a, 0.5, gap);
  EXPECT_DOUBLE_EQ(close.OutlineOffset, 2);
  EXPECT_DOUBLE_EQ(close.GhostOffset, 2);
  if (close.TickLength > 0) {
    EXPECT_LE(close.TickStart + close.TickLength, 20 + 3);
    EXPECT_GE(close.TickLength, 4);
  }
}

TEST(SpotlightTest, ConnectorGrowsFromThePanelToItsTarget) {
  Spotlight s = shown({rect(900, 600, 100, 100)}, "t", 0);
  s.computePanelLayout(1920, 1080);
  EXPECT_FALSE(s.connector(0)) << "not drawn at e = 0";
  s.Time += 0.09;
  s.computePanelLayout(1920, 1080);
  auto c = s.connector(0);
  ASSERT_TRUE(c);
  const SpotlightPanel& p = s.panel();
  EXPECT_DOUBLE_EQ(c->StartY, p.Y + p.H) << "leaves the panel's bottom edge";
  EXPECT_DOUBLE_EQ(c->TargetY, 600);
  EXPECT_DOUBLE_EQ(c->EndY, c->StartY + (600 - c->StartY) * 0.875);
  EXPECT_EQ(c->RingAlpha, 0);
  s.Time += 1;
  s.computePanelLayout(1920, 1080);
  c = s.connector(0);
  EXPECT_DOUBLE_EQ(c->EndY, 600);
  EXPECT_GE(c->RingAlpha, 69) << "full strength; (1 - 0.92) / 0.08 is a hair under 1";
  EXPECT_EQ(c->CoreAlpha, 110);

  // A circle-only target receives the line on its circle.
  SpotlightRect circle = rect(900, 600, 100, 100);
  circle.NoBorderRect = true;
  Spotlight o = shown({circle}, "t");
  o.computePanelLayout(1920, 1080);
  c = o.connector(0);
  ASSERT_TRUE(c);
  EXPECT_NEAR(std::hypot(c->TargetX - 950, c->TargetY - 650), 0.38 * 100, 1e-9);
}

}  // namespace
}  // namespace lq::ui
