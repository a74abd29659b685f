// What the battlefield frame's display tests share: the layout at a window
// size, the drawing vocabulary as the application prepares it, pictures
// written for people to look at, and a scene entered as the game enters it.
#pragma once

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "internal/data/init.h"
#include "internal/game/layout.h"
#include "internal/game/shape_rendering.h"
#include "internal/scenes/gameplay/drawtest/application_frame.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::drawtest {

inline void layoutAt(std::int64_t w, std::int64_t h) {
  game::InitLayout();
  game::RecalcLayout(w, h);
}

// Once per process, inside the test frame, at shape quality 2.
inline void prepareFrameTests() {
  static bool prepared = false;
  if (prepared) return;
  data::Init();
  game::PrepareShapeRendering(2);
  prepared = true;
}

// Straight RGBA rows as the image holds them (premultiplied).
inline std::vector<std::uint8_t> pixelsOf(engine::Image& img) {
  const auto [w, h] = img.Size();
  std::vector<std::uint8_t> px(static_cast<std::size_t>(4 * w * h));
  img.ReadPixels(px);
  return px;
}

inline void writePNG(const std::string& path, std::int64_t w, std::int64_t h, const std::vector<std::uint8_t>& px) {
  stbi_write_png(path.c_str(), static_cast<int>(w), static_cast<int>(h), 4, px.data(), static_cast<int>(4 * w));
}

inline void writePNG(const std::string& name, engine::Image& img) {
  const auto [w, h] = img.Size();
  writePNG((engine::uitest::PictureFolder() / name).string(), w, h, pixelsOf(img));
}

// A scene far past its last tick draws everything where it is.
inline std::chrono::steady_clock::time_point farFuture() {
  return std::chrono::steady_clock::time_point{} + std::chrono::hours(24 * 365 * 100);
}

inline void enter(Scene& s, std::int64_t level) {
  s.drawsFrames = true;
  s.OnExit();
  s.SetLevel(level);
  s.mcpForcedSeed = 0x5eed;
  s.OnEnter();
}

}  // namespace lq::gameplay::drawtest
