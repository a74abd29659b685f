// A small program that shows the engine at work: it opens a window, draws
// images, coloured triangles and a custom shader every frame, saves a
// screenshot of its last frame in the working directory and ends after a
// given number of frames (30 unless "--frames N" says otherwise).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/run.h"
#include "engine/screenshot.h"
#include "engine/shader.h"
#include "engine/window.h"

namespace {

constexpr int64_t kWidth = 320;
constexpr int64_t kHeight = 240;

// A shader of the engine's language: rings that move with Time.
constexpr const char* kRingsShader = R"(//esl:unit pixels
uniform float Time;
uniform vec2 Center;
vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {
  float d = distance(dstPos.xy, Center);
  float v = 0.5 + 0.5 * sin(d * 0.25 - Time * 4.0);
  return vec4(0.1, 0.4 * v, 0.8 * v, 1.0);
}
)";

class Demo final : public engine::Game {
 public:
  explicit Demo(int frames) : frames_(frames) {}

  base::Status Init() {
    base::Result<std::unique_ptr<engine::Shader>> shader = engine::NewShader(kRingsShader);
    if (!shader) return std::unexpected(shader.error());
    rings_ = std::move(*shader);
    sprite_ = MakeSprite();
    white_ = engine::NewImage(1, 1);
    white_->Fill({65535, 65535, 65535, 65535});
    return {};
  }

  base::Status Update() override {
    if (drawn_ >= frames_) return std::unexpected(engine::Termination());
    ++updates_;
    return {};
  }

  void Draw(engine::Image* screen) override {
    DrawShaderBackground(screen);
    DrawSprites(screen);
    DrawTriangles(screen);
    if (++drawn_ == frames_) {
      if (base::Status s = engine::takeScreenshot(screen, false); !s) {
        fmt::print(stderr, "demo: screenshot failed: {}\n", s.error().Text());
      }
    }
  }

  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {kWidth, kHeight}; }

  int drawn() const { return drawn_; }

 private:
  // A 16x16 sprite: a yellow disc with an orange rim on transparent pixels.
  static std::unique_ptr<engine::Image> MakeSprite() {
    constexpr int n = 16;
    std::vector<uint8_t> px(4 * n * n, 0);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        double d = std::hypot(x + 0.5 - n / 2.0, y + 0.5 - n / 2.0);
        uint8_t* p = &px[4 * (y * n + x)];
        if (d < 5.5) {
          p[0] = 255, p[1] = 220, p[2] = 40, p[3] = 255;
        } else if (d < 7.5) {
          p[0] = 240, p[1] = 110, p[2] = 20, p[3] = 255;
        }
      }
    }
    auto img = engine::NewImage(n, n);
    img->WritePixels(px);
    return img;
  }

  void DrawShaderBackground(engine::Image* screen) {
    engine::DrawRectShaderOptions o;
    o.Uniforms = {{"Time", static_cast<float>(updates_) / 60.0f},
                  {"Center", std::vector<float>{kWidth / 2.0f, kHeight / 2.0f}}};
    screen->DrawRectShader(kWidth, kHeight, rings_.get(), &o);
  }

  void DrawSprites(engine::Image* screen) {
    for (int i = 0; i < 8; ++i) {
      double angle = 2 * std::numbers::pi * i / 8 + updates_ / 30.0;
      engine::DrawImageOptions o;
      o.GeoM.Translate(-8, -8);
      o.GeoM.Rotate(angle);
      o.GeoM.Scale(2, 2);
      o.GeoM.Translate(kWidth / 2.0 + 80 * std::cos(angle), kHeight / 2.0 + 80 * std::sin(angle));
      screen->DrawImage(sprite_.get(), &o);
    }
  }

  void DrawTriangles(engine::Image* screen) {
    const float cx = kWidth / 2.0f, cy = kHeight / 2.0f;
    const std::vector<engine::Vertex> vs = {
        {cx, cy - 40, 0.5f, 0.5f, 1, 0, 0, 1},
        {cx - 35, cy + 20, 0.5f, 0.5f, 0, 1, 0, 1},
        {cx + 35, cy + 20, 0.5f, 0.5f, 0, 0, 1, 1},
        {cx, cy + 45, 0.5f, 0.5f, 1, 1, 1, 0.6f},
    };
    const std::vector<uint32_t> indices = {0, 1, 2, 1, 2, 3};
    screen->DrawTriangles(vs, indices, white_.get(), nullptr);
  }

  int frames_;
  int drawn_ = 0;
  int64_t updates_ = 0;
  std::unique_ptr<engine::Shader> rings_;
  std::unique_ptr<engine::Image> sprite_;
  std::unique_ptr<engine::Image> white_;
};

int framesFromArgs(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--frames") return std::max(1, std::atoi(argv[i + 1]));
  }
  return 30;
}

}  // namespace

int main(int argc, char** argv) {
  Demo demo(framesFromArgs(argc, argv));
  engine::SetWindowSize(640, 480);
  engine::SetWindowTitle("Lanternquill engine demo");
  if (base::Status s = demo.Init(); !s) {
    fmt::print(stderr, "demo: {}\n", s.error().Text());
    return 1;
  }
  if (base::Status s = engine::RunGame(demo); !s) {
    fmt::print(stderr, "demo: {}\n", s.error().Text());
    return 1;
  }
  fmt::print("demo: {} frames drawn\n", demo.drawn());
  return 0;
}
