// The OpenGL driver against a real GL (Mesa under Xvfb): draws into textures
// and the window and reads the pixels back.
#include <epoxy/gl.h>
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <bit>
#include <cstdlib>
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "base/testing/alloc_counter.h"
#include "engine/internal/graphicsdriver/opengl/graphics.h"
#include "engine/internal/graphicsdriver/opengl/image.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::opengl {
namespace {

namespace fs = std::filesystem;
namespace gd = graphicsdriver;
using shaderir::BasicType;

// The driver's GLSL name of uniform i.
std::string U(int i) { return fmt::format("U{}", i); }

std::string VertexSource() {
  return fmt::format(R"(#version 330 core
uniform mat4 {0};
in vec2 A0;
in vec2 A1;
in vec4 A2;
in vec4 A3;
out vec2 srcPos;
out vec4 color;
void main() {{
  srcPos = A1;
  color = A2;
  gl_Position = {0} * vec4(A0, 0.0, 1.0);
}}
)",
                     U(shaderir::PreservedUniformProjectionMatrix));
}

// Outputs the vertex colour, or the uniform colour Color (the program's own
// first uniform), or the texel of T0; SrcSizes are the source texture sizes.
std::shared_ptr<const shaderir::Program> Program(const std::string& body, bool withColor) {
  const std::string srcSizes = U(shaderir::PreservedUniformSrcTextureSizes);
  const std::string color = U(shaderir::kPreservedUniformCount);
  std::string fs =
      fmt::format("#version 330 core\n#define SrcSizes {0}\nuniform vec2 {0}[4];\nuniform sampler2D T0;\n", srcSizes);
  if (withColor) fs += fmt::format("#define Color {0}\nuniform vec4 {0};\n", color);
  fs += "in vec2 srcPos;\nin vec4 color;\nout vec4 fragColor;\nvoid main() { " + body + " }\n";
  // The sources already use the driver's names.
  std::vector<shaderir::Uniform> u;
  for (int i = 0; i < shaderir::kPreservedUniformCount; ++i) {
    const bool used = i == shaderir::PreservedUniformSrcTextureSizes || i == shaderir::PreservedUniformProjectionMatrix;
    u.push_back({U(i), shaderir::kPreservedUniforms[static_cast<size_t>(i)].Type, used});
  }
  if (withColor) u.push_back({color, {BasicType::Vec4, 0}, true});
  return std::make_shared<const shaderir::Program>(VertexSource(), fs, std::move(u), shaderir::Unit::Pixels);
}

uint32_t F(float f) { return std::bit_cast<uint32_t>(f); }

// The preserved words for a destination texture of tw x th and a source
// texture of sw x sh, then the extra words.
std::vector<uint32_t> Uniforms(float tw, float th, float sw, float sh, std::vector<uint32_t> extra = {}) {
  using shaderir::PreservedWord;
  std::vector<uint32_t> w(shaderir::kPreservedUniformDwordCount, 0);
  w[PreservedWord(shaderir::PreservedUniformDstTextureSize)] = F(tw);
  w[PreservedWord(shaderir::PreservedUniformDstTextureSize) + 1] = F(th);
  w[PreservedWord(shaderir::PreservedUniformSrcTextureSizes)] = F(sw);
  w[PreservedWord(shaderir::PreservedUniformSrcTextureSizes) + 1] = F(sh);
  const float projection[16] = {2 / tw, 0, 0, 0, 0, 2 / th, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
  const size_t p0 = PreservedWord(shaderir::PreservedUniformProjectionMatrix);
  for (size_t i = 0; i < 16; ++i) w[p0 + i] = F(projection[i]);
  w.insert(w.end(), extra.begin(), extra.end());
  return w;
}

// One quad from (x0, y0) to (x1, y1) with one vertex colour; source
// positions from (0, 0) to (sx, sy).
std::vector<float> Quad(float x0, float y0, float x1, float y1, std::array<float, 4> c, float sx = 0, float sy = 0) {
  std::vector<float> v;
  const float corners[4][4] = {{x0, y0, 0, 0}, {x1, y0, sx, 0}, {x0, y1, 0, sy}, {x1, y1, sx, sy}};
  for (const auto& k : corners) v.insert(v.end(), {k[0], k[1], k[2], k[3], c[0], c[1], c[2], c[3], 0, 0, 0, 0});
  return v;
}

const std::vector<uint32_t> kQuadIndices = {0, 1, 2, 1, 2, 3};

class DriverDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(glfwInit(), GLFW_TRUE); }
  static void TearDownTestSuite() { glfwTerminate(); }

  void SetUp() override {
    cacheDir_ = fs::temp_directory_path() / fmt::format("opengl_display_test_{}_{}", ::getpid(), counter_++);
    fs::create_directories(cacheDir_);
    setenv("XDG_CACHE_HOME", cacheDir_.c_str(), 1);
    sink_ = base::AddLogSink([this](std::string_view line) { lines_.emplace_back(line.substr(base::kLogHeaderSize)); });
    StartRun();
  }
  void TearDown() override {
    EndRun();
    base::RemoveLogSink(sink_);
    fs::remove_all(cacheDir_);
  }

  // A window with its context and a driver over it: one run of the game.
  void StartRun() {
    auto g = NewGraphics();
    ASSERT_TRUE(g) << g.error().Text();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window_ = glfwCreateWindow(kWindowWidth, kWindowHeight, "driver test", nullptr, nullptr);
    ASSERT_NE(window_, nullptr);
    g_ = std::move(*g);
    g_->SetGLFWWindow(window_);
    auto st = g_->Initialize();
    ASSERT_TRUE(st) << st.error().Text();
  }
  void EndRun() {
    images_.clear();
    shaders_.clear();
    g_.reset();
    if (window_ != nullptr) glfwDestroyWindow(window_);
    window_ = nullptr;
  }

  gd::Image& NewImage(int64_t w, int64_t h) {
    images_.push_back(std::move(*g_->NewImage(w, h)));
    return *images_.back();
  }
  gd::Shader& NewShader(std::shared_ptr<const shaderir::Program> p) {
    auto s = g_->NewShader(p);
    if (!s) {
      ADD_FAILURE() << s.error().Text();
      std::abort();
    }
    shaders_.push_back(std::move(*s));
    return *shaders_.back();
  }
  void Draw(gd::Image& dst, gd::Shader& shader, std::span<const float> vertices, std::span<const uint32_t> uniforms,
            image::Rectangle region, gd::ImageID src = 0, gd::Blend blend = gd::kBlendSourceOver) {
    ASSERT_TRUE(g_->SetVertices(vertices, kQuadIndices));
    const gd::DstRegion r{region, 6};
    const std::array<gd::ImageID, 4> srcs = {src, 0, 0, 0};
    auto st = g_->DrawTriangles(dst.ID(), srcs, shader.ID(), std::span(&r, 1), 0, blend, uniforms);
    ASSERT_TRUE(st) << st.error().Text();
  }
  std::vector<uint8_t> Read(gd::Image& img, image::Rectangle r) {
    std::vector<uint8_t> px(static_cast<size_t>(4 * r.Dx() * r.Dy()));
    const gd::PixelsArgs a{px, r};
    auto st = img.ReadPixels(std::span(&a, 1));
    EXPECT_TRUE(st) << st.error().Text();
    return px;
  }
  void WritePNG(const std::string& name, int w, int h, const std::vector<uint8_t>& px) {
    const char* dir = std::getenv("LQ_TEST_PNG_DIR");
    const fs::path out = fs::path(dir != nullptr ? dir : fs::temp_directory_path().c_str()) / name;
    stbi_write_png(out.c_str(), w, h, 4, px.data(), w * 4);
  }

  static constexpr int kWindowWidth = 64, kWindowHeight = 48;
  static inline int counter_ = 0;
  fs::path cacheDir_;
  GLFWwindow* window_ = nullptr;
  std::unique_ptr<Graphics> g_;
  std::vector<std::unique_ptr<gd::Image>> images_;
  std::vector<std::unique_ptr<gd::Shader>> shaders_;
  std::vector<std::string> lines_;
  int sink_ = 0;
};

using Pixel = std::array<uint8_t, 4>;
Pixel At(const std::vector<uint8_t>& px, int width, int x, int y) {
  const size_t i = static_cast<size_t>(4 * (y * width + x));
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

TEST_F(DriverDisplayTest, UniformColourReadsBackExactly) {
  gd::Image& img = NewImage(16, 16);
  gd::Shader& s = NewShader(Program("fragColor = Color;", true));
  const float c[4] = {17 / 255.f, 34 / 255.f, 201 / 255.f, 1};
  const auto u = Uniforms(16, 16, 0, 0, {F(c[0]), F(c[1]), F(c[2]), F(c[3])});
  const auto v = Quad(0, 0, 16, 16, {1, 1, 1, 1});
  Draw(img, s, v, u, image::Rect(0, 0, 16, 16), 0, gd::kBlendCopy);
  const auto px = Read(img, image::Rect(0, 0, 16, 16));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(At(px, 16, x, y), (Pixel{17, 34, 201, 255})) << x << "," << y;
  }
}

TEST_F(DriverDisplayTest, PremultipliedVertexColourBlendsOverTransparent) {
  gd::Image& img = NewImage(16, 16);
  gd::Shader& s = NewShader(Program("fragColor = color;", false));
  const auto u = Uniforms(16, 16, 0, 0);
  Draw(img, s, Quad(0, 0, 16, 16, {0, 0, 0, 0}), u, image::Rect(0, 0, 16, 16), 0, gd::kBlendCopy);
  Draw(img, s, Quad(0, 0, 16, 16, {0.6f, 0, 0, 0.6f}), u, image::Rect(0, 0, 16, 16));
  EXPECT_EQ(At(Read(img, image::Rect(0, 0, 16, 16)), 16, 8, 8), (Pixel{153, 0, 0, 153}));
}

TEST_F(DriverDisplayTest, TexturedQuadAndScissorLandWhereTheEngineSaysTopDown) {
  gd::Image& src = NewImage(4, 4);  // a 16x16 texture
  std::vector<uint8_t> red(4 * 4 * 4);
  for (size_t i = 0; i < red.size(); i += 4) red[i] = red[i + 3] = 255;
  red[0] = 0;  // top-left pixel green, to see orientation
  red[1] = 255;
  const gd::PixelsArgs w{red, image::Rect(0, 0, 4, 4)};
  ASSERT_TRUE(src.WritePixels(std::span(&w, 1)));

  gd::Image& dst = NewImage(32, 32);
  gd::Shader& s = NewShader(Program("fragColor = texture(T0, srcPos / SrcSizes[0]);", false));
  const auto u = Uniforms(32, 32, 16, 16);
  Draw(dst, s, Quad(0, 0, 32, 32, {0, 0, 0, 0}), u, image::Rect(0, 0, 32, 32), 0, gd::kBlendClear);
  // The quad covers (8,8)-(16,16) but the clip region stops at row 12.
  Draw(dst, s, Quad(8, 8, 16, 16, {1, 1, 1, 1}, 4, 4), u, image::Rect(0, 0, 32, 12), src.ID());
  const auto px = Read(dst, image::Rect(0, 0, 32, 32));
  WritePNG("opengl_textured_quad.png", 32, 32, px);
  EXPECT_EQ(At(px, 32, 8, 8), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(At(px, 32, 10, 8), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(px, 32, 15, 11), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(px, 32, 15, 12), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(At(px, 32, 7, 8), (Pixel{0, 0, 0, 0}));
  EXPECT_EQ(At(px, 32, 16, 8), (Pixel{0, 0, 0, 0}));
}

TEST_F(DriverDisplayTest, ScreenReadsTopDownLikeTextures) {
  auto screen = std::move(*g_->NewScreenFramebufferImage(kWindowWidth, kWindowHeight));
  gd::Shader& s = NewShader(Program("fragColor = color;", false));
  const auto u = Uniforms(kWindowWidth, kWindowHeight, 0, 0);
  const image::Rectangle all = image::Rect(0, 0, kWindowWidth, kWindowHeight);
  Draw(*screen, s, Quad(0, 0, kWindowWidth, kWindowHeight, {0, 0, 1, 1}), u, all, 0, gd::kBlendCopy);
  // Red over the top 10 rows, clipped to the left half.
  Draw(*screen, s, Quad(0, 0, kWindowWidth, 10, {1, 0, 0, 1}), u, image::Rect(0, 0, kWindowWidth / 2, kWindowHeight));
  const auto px = Read(*screen, all);
  WritePNG("opengl_screen.png", kWindowWidth, kWindowHeight, px);
  EXPECT_EQ(At(px, kWindowWidth, 0, 0), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(px, kWindowWidth, 31, 9), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(At(px, kWindowWidth, 32, 0), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At(px, kWindowWidth, 0, 10), (Pixel{0, 0, 255, 255}));
  EXPECT_EQ(At(px, kWindowWidth, 0, kWindowHeight - 1), (Pixel{0, 0, 255, 255}));
  ASSERT_TRUE(g_->End(true));
}

TEST_F(DriverDisplayTest, SteadyDrawsAllocateNothing) {
  gd::Image& dst = NewImage(32, 32);
  gd::Image& src = NewImage(16, 16);
  gd::Shader& s = NewShader(Program("fragColor = texture(T0, srcPos / SrcSizes[0]) + Color;", true));
  auto u = Uniforms(32, 32, 16, 16, {F(0), F(0), F(0), F(1)});
  const auto v = Quad(0, 0, 32, 32, {1, 1, 1, 1}, 16, 16);
  const gd::DstRegion r{image::Rect(0, 0, 32, 32), 6};
  const std::array<gd::ImageID, 4> srcs = {src.ID(), 0, src.ID(), 0};
  auto frame = [&] {
    ASSERT_TRUE(g_->SetVertices(v, kQuadIndices));
    ASSERT_TRUE(g_->DrawTriangles(dst.ID(), srcs, s.ID(), std::span(&r, 1), 0, gd::kBlendSourceOver, u));
    u[shaderir::kPreservedUniformDwordCount] ^= 1;  // new uniform values each frame
    ASSERT_TRUE(g_->End(true));
  };
  frame();
  frame();
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_EQ(probe.Count(), 0u);
}

TEST_F(DriverDisplayTest, ProgramCacheFollowsWhatTheGLOffers) {
  const std::string path = (cacheDir_ / "gl_program_cache.bin").string();
  const bool offered = epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary");
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  if (!offered) {
    EXPECT_THAT(lines_, ::testing::Contains("[opengl] program cache: GL program binary not supported"));
    return;
  }
  if (formats == 0) {
    EXPECT_THAT(lines_, ::testing::Contains("[opengl] program cache: no program binary formats available"));
    NewShader(Program("fragColor = Color;", true));
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(g_->End(false));
    EXPECT_FALSE(fs::exists(path));
    return;
  }
  ASSERT_FALSE(lines_.empty());
  EXPECT_THAT(lines_.back(), ::testing::StartsWith("[opengl] program cache: starting empty ("));
  NewShader(Program("fragColor = Color;", true));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(g_->End(false));
  ASSERT_TRUE(fs::exists(path));
  EXPECT_EQ(lines_.back(), fmt::format("[opengl] program cache: saved 1 entries to {}", path));

  // The next run loads the binary and draws with it.
  EndRun();
  StartRun();
  EXPECT_EQ(lines_.back(), fmt::format("[opengl] program cache: loaded 1 entries from {}", path));
  gd::Image& img = NewImage(16, 16);
  gd::Shader& s = NewShader(Program("fragColor = Color;", true));
  const auto u = Uniforms(16, 16, 0, 0, {F(0), F(1), F(0), F(1)});
  Draw(img, s, Quad(0, 0, 16, 16, {1, 1, 1, 1}), u, image::Rect(0, 0, 16, 16), 0, gd::kBlendCopy);
  EXPECT_EQ(At(Read(img, image::Rect(0, 0, 16, 16)), 16, 3, 3), (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine::opengl
