// The title's frame, back to front: grid, title, menu panel, shapes, version.
#include <cmath>

#include "engine/input.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/render/gridbg/grid.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/scenes/mainmenu/mainmenu.h"
#include "internal/ui/colors.h"
#include "internal/ui/hover.h"
#include "internal/ui/neon.h"
#include "internal/ui/prompts/prompts.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"
#include "internal/version/version.h"

namespace lq::mainmenu {
namespace {

using Color = engine::RGBA;

constexpr Color kCyan{0, 255, 255, 255};
constexpr Color kGrid{15, 30, 45, 255};

struct showcaseEntry {
  shapetype::ShapeType kind;
  Color colour;
};
constexpr showcaseEntry kShowcase[16] = {
    {0, {0, 255, 255, 255}},    {1, {255, 255, 0, 255}},   {2, {255, 128, 0, 255}},   {3, {255, 100, 255, 255}},
    {5, {100, 200, 255, 255}},  {15, {50, 255, 50, 255}},  {8, {255, 50, 150, 255}},  {4, {0, 200, 180, 255}},
    {12, {120, 200, 255, 255}}, {9, {255, 180, 40, 255}},  {10, {150, 50, 255, 255}}, {11, {0, 255, 180, 255}},
    {13, {200, 240, 255, 255}}, {22, {220, 230, 255, 255}}, {14, {255, 200, 60, 255}}, {16, {100, 220, 180, 255}},
};
constexpr shapetype::ShapeType kFloatingKinds[5] = {0, 1, 2, 3, 5};
constexpr Color kFloating{0, 80, 120, 25};

double W() { return static_cast<double>(game::RefWidth); }
double H() { return static_cast<double>(game::RefHeight); }

std::uint8_t byte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

void glowSprite(engine::Image* screen, shapetype::ShapeType kind, double x, double y, double size, double rotation,
                Color c) {
  shapes::DrawGlowShape(screen, kind, x, y, size, rotation, c, false, c);
}

}  // namespace

void Scene::Draw(engine::Image* screen) {
  const bool perf = perfLoggingOn();
  const clock::time_point start = clock::now();
  drawBackgroundGrid(screen);
  drawTitle(screen);
  drawMenuPanel(screen);
  drawShapeShowcase(screen);
  drawVersion(screen);
  if (perf) perfTimeDraw_ = clock::now() - start;
}

void Scene::drawBackgroundGrid(engine::Image* screen) {
  if (audio_ != nullptr) audio_->SetScreenDimensions(game::RefWidth, game::RefHeight);
  const double offset = ui::ReducedMotion() ? 0 : std::fmod(10 * time_, 60);
  gridbg::DrawSnapped(screen, 60, offset, 0, kGrid);
}

void Scene::drawTitle(engine::Image* screen) {
  const double g = 0.4 + 0.6 * ui::GlowPulse(titlePulse_, 1.0);
  const titleTextSizes sizes = currentTitleTextSizes();
  const double nameSize = ui::FixedDisplayTextSize(sizes.name);
  const double subSize = ui::FixedDisplayTextSize(sizes.subtitle);
  const auto centred = [](std::string_view text, double size) { return W() / 2 - ui::MeasureTronText(text, size) / 2; };

  const double y1 = H() / 10;
  ui::DrawTronTextGlow(screen, "LANTERN", centred("LANTERN", nameSize), y1, nameSize, kCyan,
                       {0, byte(200 * g), byte(255 * g), 255}, 3.5);
  const double y2 = y1 + sizes.name + 20;
  ui::DrawTronTextGlow(screen, "QUILL", centred("QUILL", nameSize), y2, nameSize, {255, 0, 200, 255},
                       {255, byte(100 * g), byte(200 * g), 255}, 3.5);
  const double y3 = y2 + sizes.name + 25;
  ui::DrawTronTextGlow(screen, "TOWER DEFENSE", centred("TOWER DEFENSE", subSize), y3, subSize, {180, 180, 200, 255},
                       {100, 100, byte(150 * g), 255}, 2);
}

void Scene::drawMenuPanel(engine::Image* screen) {
  const auto [top, panelH] = menuPanelTopAndHeight();
  const double panelW = game::IsPhone() ? 380 : 480;
  ui::DrawNeonPanel(screen, W() / 2 - panelW / 2, top, panelW, panelH, kCyan, time_);

  const startButtonLayout start = computeStartButtonLayout();
  const bool hovered = ui::IsHovered(start.x, start.y, start.w, start.h);
  ui::SurfaceState state = ui::SurfaceNormal;
  if ((hovered && engine::IsMouseButtonPressed(engine::MouseButtonLeft)) || (gamepad_ != nullptr && gamepad_->Confirm)) {
    state = ui::SurfacePressed;
  } else if (gamepad_ != nullptr && gamepad_->CursorActive) {
    state = ui::SurfaceFocused;
  } else if (hovered) {
    state = ui::SurfaceHover;
  }
  const ui::SurfaceRect content = ui::DrawControlSurface(screen, start.x, start.y, start.w, start.h, kCyan, state, time_);

  const double labelW = ui::MeasureTronText("START", 14);
  const double glyphX = content.X + (content.W - (labelW + 42)) / 2;
  const prompts::SourceAndFamily device = prompts::SourceFamily(gamepad_);
  prompts::DrawPrompt(screen, prompts::ActionConfirm, device.source, device.family, glyphX,
                      content.Y + (content.H - 28) / 2, 28);
  const auto alpha = static_cast<std::uint8_t>(180 + 75 * ui::GlowPulse(time_, 2.5));
  ui::DrawTronText(screen, "START", glyphX + 28 + 14, ui::VerticalCenterTronY(content.Y, content.H, 14), 14,
                   {255, 255, 255, alpha}, 1.5);

  const double q = quitHintWidth();
  prompts::DrawInline(screen, prompts::ActionCancel, "QUIT", device.source, device.family, W() / 2 - q / 2,
                      start.y + start.h + 24, 22, {255, 255, 255, 255});
}

void Scene::drawShapeShowcase(engine::Image* screen) {
  drawFloatingShapes(screen);
  const double y = 0.85 * H();
  const double spacing = game::IsPhone() ? 90 : 110;
  const double x0 = (W() - 15 * spacing) / 2;
  const double t = ui::ReducedMotion() ? 0 : time_;
  for (int i = 0; i < 16; ++i) {
    glowSprite(screen, kShowcase[i].kind, x0 + i * spacing, y, 30 + 5 * std::sin(2 * t + i), 0.5 * i + 0.5 * t,
               kShowcase[i].colour);
  }
}

void Scene::drawFloatingShapes(engine::Image* screen) {
  const double t = ui::ReducedMotion() ? 0 : time_;
  for (int i = 0; i < 3; ++i) {
    glowSprite(screen, kFloatingKinds[i % 5], (0.05 + 0.05 * i) * W(), 0.3 * H() + 150 * std::sin(0.4 * t + 1.2 * i),
               25 + 8 * i, 0.2 * t + 1.2 * i, kFloating);
    const double p = 1.2 * i + 2;
    glowSprite(screen, kFloatingKinds[(i + 2) % 5], (0.85 + 0.05 * i) * W(), 0.4 * H() + 150 * std::sin(0.4 * t + p),
               25 + 8 * i, 0.2 * t + p, kFloating);
  }
}

void Scene::drawVersion(engine::Image* screen) {
  const std::string_view text = version::String();
  const auto [w, h] = ui::MeasureText(text, 14);
  ui::DrawUITextSized(screen, text, static_cast<int>(W() - static_cast<double>(game::SafeInsetRight) - w - 10),
                      static_cast<int>(H() - 10 - h - static_cast<double>(game::SafeInsetBottom)), 14,
                      {255, 255, 255, 200});
}

}  // namespace lq::mainmenu
