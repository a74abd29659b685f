#include "engine/internal/graphicsdriver/opengl/graphics.h"

#include <epoxy/gl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "engine/internal/graphicsdriver/opengl/gl/recording_context.h"
#include "engine/internal/graphicsdriver/opengl/image.h"
#include "engine/internal/graphicsdriver/opengl/shader.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::opengl {
namespace {

namespace fs = std::filesystem;
using gl::Op;
using shaderir::BasicType;

constexpr size_t kProjectionWord = shaderir::PreservedWord(shaderir::PreservedUniformProjectionMatrix);
// The first word of a program's own uniforms.
constexpr size_t kOwnWord = shaderir::kPreservedUniformDwordCount;
// The driver's GLSL name of a program's first own uniform.
const std::string kOwnName = fmt::format("U{}", shaderir::kPreservedUniformCount);

struct PlatformLog {
  std::vector<int> intervals;
  int swaps = 0;
};

class FakePlatform final : public graphicsPlatform {
 public:
  explicit FakePlatform(PlatformLog* log) : log_(log) {}
  base::Status makeContextCurrent() override { return {}; }
  base::Status setSwapInterval(int i) override {
    log_->intervals.push_back(i);
    return {};
  }
  base::Status swapBuffers() override {
    ++log_->swaps;
    return {};
  }

 private:
  PlatformLog* log_;
};

// The engine's seven preserved uniforms, then the given ones.
std::shared_ptr<const shaderir::Program> MakeProgram(std::vector<shaderir::Uniform> own = {},
                                                     std::string fragment = "void main() {}") {
  std::vector<shaderir::Uniform> u;
  for (const shaderir::PreservedUniformInfo& p : shaderir::kPreservedUniforms) u.push_back({p.Name, p.Type, true});
  u.insert(u.end(), own.begin(), own.end());
  return std::make_shared<const shaderir::Program>("vertex source", std::move(fragment), std::move(u),
                                                   shaderir::Unit::Pixels);
}

// The preserved words, each word holding its index as a float, then the
// extra words.
std::vector<uint32_t> Words(std::vector<uint32_t> extra = {}) {
  std::vector<uint32_t> w(shaderir::kPreservedUniformDwordCount);
  for (size_t i = 0; i < w.size(); ++i) w[i] = std::bit_cast<uint32_t>(static_cast<float>(i));
  w.insert(w.end(), extra.begin(), extra.end());
  return w;
}

class OpenGLDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cacheDir_ = fs::temp_directory_path() / fmt::format("opengl_driver_test_{}_{}", ::getpid(), counter_++);
    fs::create_directories(cacheDir_);
    setenv("XDG_CACHE_HOME", cacheDir_.c_str(), 1);
    sink_ = base::AddLogSink([this](std::string_view line) { lines_.emplace_back(line.substr(base::kLogHeaderSize)); });
  }
  void TearDown() override {
    base::RemoveLogSink(sink_);
    fs::remove_all(cacheDir_);
  }

  // A fresh driver over a fresh recording context: one "run".
  void StartDriver() {
    auto rec = std::make_unique<gl::RecordingContext>();
    rec_ = rec.get();
    configure_(*rec_);
    g_ = std::make_unique<Graphics>(std::move(rec));
    g_->setPlatform(std::make_unique<FakePlatform>(&platform_));
    g_->setPresentPacer(presentPacer([] { return presentPacer::Clock::time_point{}; },
                                     [](presentPacer::Clock::time_point) {}));
    ASSERT_TRUE(g_->Initialize());
  }

  std::unique_ptr<gd::Image> NewImage(int64_t w, int64_t h) { return *g_->NewImage(w, h); }
  std::unique_ptr<gd::Shader> NewShader(std::shared_ptr<const shaderir::Program> p = MakeProgram()) {
    auto s = g_->NewShader(p);
    EXPECT_TRUE(s) << (s ? "" : s.error().Text());
    return std::move(*s);
  }
  base::Status Draw(const gd::Image& dst, const gd::Shader& shader, std::span<const uint32_t> uniforms,
                    gd::Blend blend = gd::kBlendSourceOver, std::array<gd::ImageID, 4> srcs = {},
                    image::Rectangle region = image::Rect(0, 0, 8, 8)) {
    const gd::DstRegion r{region, 6};
    return g_->DrawTriangles(dst.ID(), srcs, shader.ID(), std::span(&r, 1), 0, blend, uniforms);
  }
  void Upload() {
    std::vector<float> v(48);
    std::vector<uint32_t> i = {0, 1, 2, 1, 2, 3};
    ASSERT_TRUE(g_->SetVertices(v, i));
  }

  static inline int counter_ = 0;
  fs::path cacheDir_;
  std::function<void(gl::RecordingContext&)> configure_ = [](gl::RecordingContext&) {};
  gl::RecordingContext* rec_ = nullptr;
  std::unique_ptr<Graphics> g_;
  PlatformLog platform_;
  std::vector<std::string> lines_;
  int sink_ = 0;
};

TEST_F(OpenGLDriverTest, TexturesAndViewportsUseTheInternalSize) {
  StartDriver();
  auto shader = NewShader();
  auto words = Words();
  const std::pair<std::pair<int64_t, int64_t>, std::pair<int64_t, int64_t>> cases[] = {{{1, 1}, {16, 16}},
                                                                                       {{17, 300}, {32, 512}}};
  for (auto [size, want] : cases) {
    rec_->ClearLog();
    auto img = NewImage(size.first, size.second);
    auto tex = rec_->CallsOf(Op::TexImage2D);
    ASSERT_EQ(tex.size(), 1u);
    EXPECT_EQ(tex[0].args[3], want.first);
    EXPECT_EQ(tex[0].args[4], want.second);
    ASSERT_TRUE(Draw(*img, *shader, words));
    auto vp = rec_->CallsOf(Op::Viewport);
    ASSERT_EQ(vp.size(), 1u);
    EXPECT_EQ(vp[0].args, (std::vector<int64_t>{0, 0, want.first, want.second}));
  }
}

TEST_F(OpenGLDriverTest, RepeatedDrawChangesNoState) {
  StartDriver();
  auto shader = NewShader();
  auto img = NewImage(64, 64);
  Upload();
  auto words = Words();
  ASSERT_TRUE(Draw(*img, *shader, words, gd::kBlendCopy));
  rec_->ClearLog();
  ASSERT_TRUE(Draw(*img, *shader, words, gd::kBlendCopy));
  EXPECT_EQ(rec_->Count(Op::BindFramebuffer), 0);
  EXPECT_EQ(rec_->Count(Op::Viewport), 0);
  EXPECT_EQ(rec_->Count(Op::BlendFuncSeparate), 0);
  EXPECT_EQ(rec_->Count(Op::BlendEquationSeparate), 0);
  EXPECT_EQ(rec_->Count(Op::UseProgram), 0);
  EXPECT_EQ(rec_->Count(Op::Uniform2fv) + rec_->Count(Op::UniformMatrix4fv), 0);
  EXPECT_EQ(rec_->Count(Op::DrawElements), 1);
}

TEST_F(OpenGLDriverTest, DrawCallStatsCountEveryDrawAndProgramReuses) {
  StartDriver();
  auto first = NewShader(), second = NewShader();
  auto img = NewImage(64, 64);
  Upload();
  auto words = Words();
  EXPECT_EQ(g_->DrawCallStats().Draws, 0u);
  ASSERT_TRUE(Draw(*img, *first, words));   // switches to the first program
  ASSERT_TRUE(Draw(*img, *first, words));   // still bound
  ASSERT_TRUE(Draw(*img, *second, words));  // switches
  const gd::DstRegion two[] = {{image::Rect(0, 0, 8, 8), 3}, {image::Rect(8, 8, 16, 16), 3}};
  const std::array<gd::ImageID, 4> noSources{};
  ASSERT_TRUE(g_->DrawTriangles(img->ID(), noSources, first->ID(), two, 0, gd::kBlendSourceOver, words));
  EXPECT_EQ(rec_->Count(Op::DrawElements), 5);
  const auto stats = g_->DrawCallStats();
  EXPECT_EQ(stats.Draws, 5u);
  EXPECT_EQ(stats.PipelineReuses, 2u);  // the repeated draw and the second region
}

TEST_F(OpenGLDriverTest, ScreenViewportIsSetAtEveryDraw) {
  StartDriver();
  auto shader = NewShader();
  auto screen = *g_->NewScreenFramebufferImage(800, 600);
  auto words = Words();
  ASSERT_TRUE(Draw(*screen, *shader, words));
  ASSERT_TRUE(Draw(*screen, *shader, words));
  EXPECT_EQ(rec_->Count(Op::Viewport), 2);
}

TEST_F(OpenGLDriverTest, ScreenDrawMirrorsProjectionInACopyAndFlipsScissors) {
  StartDriver();
  auto shader = NewShader();
  auto screen = *g_->NewScreenFramebufferImage(100, 100);
  auto offscreen = NewImage(100, 100);
  const auto words = Words();
  const auto before = words;

  ASSERT_TRUE(Draw(*screen, *shader, words, gd::kBlendSourceOver, {}, image::Rect(10, 20, 30, 60)));
  EXPECT_EQ(words, before);  // the caller's words are untouched
  auto m = rec_->CallsOf(Op::UniformMatrix4fv);
  ASSERT_EQ(m.size(), 1u);
  for (size_t i = 0; i < 16; ++i) {
    const bool flipped = i == 1 || i == 5 || i == 9 || i == 13;
    EXPECT_EQ(m[0].words[i], words[kProjectionWord + i] ^ (flipped ? 0x80000000u : 0u)) << i;
  }
  auto sc = rec_->CallsOf(Op::Scissor);
  ASSERT_EQ(sc.size(), 1u);
  EXPECT_EQ(sc[0].args, (std::vector<int64_t>{10, 40, 20, 40}));

  rec_->ClearLog();
  ASSERT_TRUE(Draw(*offscreen, *shader, words, gd::kBlendSourceOver, {}, image::Rect(10, 20, 30, 60)));
  m = rec_->CallsOf(Op::UniformMatrix4fv);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].words, std::vector<uint32_t>(words.begin() + kProjectionWord, words.end()));
  EXPECT_EQ(rec_->CallsOf(Op::Scissor)[0].args, (std::vector<int64_t>{10, 20, 20, 40}));
}

TEST_F(OpenGLDriverTest, UniformCacheComparesCopies) {
  StartDriver();
  auto shader = NewShader(MakeProgram({{"Color", {BasicType::Vec4, 0}, true}}));
  auto img = NewImage(16, 16);
  auto words = Words({1, 2, 3, 4});
  ASSERT_TRUE(Draw(*img, *shader, words));
  EXPECT_EQ(rec_->Count(Op::Uniform4fv), 1);

  rec_->ClearLog();
  ASSERT_TRUE(Draw(*img, *shader, words));
  EXPECT_EQ(rec_->Count(Op::Uniform4fv), 0);

  // The queue reuses its word buffers: new values in the same memory must
  // reach the GL.
  words[kOwnWord] = 9;
  ASSERT_TRUE(Draw(*img, *shader, words));
  auto up = rec_->CallsOf(Op::Uniform4fv);
  ASSERT_EQ(up.size(), 1u);
  EXPECT_EQ(up[0].words, (std::vector<uint32_t>{9, 2, 3, 4}));

  // A present forgets what was uploaded.
  ASSERT_TRUE(g_->End(true));
  rec_->ClearLog();
  ASSERT_TRUE(Draw(*img, *shader, words));
  EXPECT_EQ(rec_->Count(Op::Uniform4fv), 1);
}

TEST_F(OpenGLDriverTest, ShortUniformIsAnError) {
  StartDriver();
  auto shader = NewShader(MakeProgram({{"Color", {BasicType::Vec4, 0}, true}}));
  auto img = NewImage(16, 16);
  auto words = Words({1, 2, 3});
  auto st = Draw(*img, *shader, words);
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Text(),
            fmt::format("opengl: length of a uniform variables {} (vec4) doesn't match: expected 4 but 3", kOwnName));
}

TEST_F(OpenGLDriverTest, OptimisedAwayUniformIsSkippedAndAskedOnce) {
  configure_ = [](gl::RecordingContext& r) { r.missing_uniforms = {kOwnName}; };
  StartDriver();
  auto shader = NewShader(MakeProgram({{"Time", {BasicType::Float, 0}, false}}));
  auto img = NewImage(16, 16);
  auto words = Words({5});
  ASSERT_TRUE(Draw(*img, *shader, words));
  words[kOwnWord] = 6;
  ASSERT_TRUE(Draw(*img, *shader, words));
  EXPECT_EQ(rec_->Count(Op::Uniform1fv), 0);
  int asked = 0;
  for (const auto& c : rec_->CallsOf(Op::GetUniformLocation)) asked += c.text == kOwnName;
  EXPECT_EQ(asked, 1);
}

TEST_F(OpenGLDriverTest, TextureInTwoSlotsIsBoundOnce) {
  StartDriver();
  auto shader = NewShader();
  auto dst = NewImage(16, 16);
  auto src = NewImage(16, 16);
  auto words = Words();
  rec_->ClearLog();
  ASSERT_TRUE(Draw(*dst, *shader, words, gd::kBlendSourceOver, {src->ID(), 0, src->ID(), 0}));
  int binds = 0;
  for (const auto& c : rec_->CallsOf(Op::BindTexture)) binds += c.args[1] != 0;
  EXPECT_EQ(binds, 1);
  std::map<std::string, int64_t> samplers;
  std::map<int64_t, std::string> byLocation;
  const program p = static_cast<const Shader&>(*shader).p();
  for (const std::string name : {"T0", "T1", "T2", "T3"}) byLocation[rec_->GetUniformLocation(p, name)] = name;
  for (const auto& c : rec_->CallsOf(Op::Uniform1i)) samplers[byLocation[c.args[0]]] = c.args[1];
  EXPECT_EQ(samplers, (std::map<std::string, int64_t>{{"T0", 0}, {"T2", 0}}));
}

// Locations are learned when a program is made, so a program first drawn in
// the middle of play (with every sampler and its own uniforms) asks GL for
// nothing and its draw allocates nothing.
TEST_F(OpenGLDriverTest, AProgramsFirstDrawAsksForNoLocation) {
  StartDriver();
  auto shader = NewShader(MakeProgram({{"Time", {BasicType::Float, 0}, false}, {"Tint", {BasicType::Vec4, 0}, false}}));
  auto dst = NewImage(16, 16);
  std::vector<std::unique_ptr<gd::Image>> srcs;
  for (int i = 0; i < 4; ++i) srcs.push_back(NewImage(16, 16));
  auto words = Words({1, 2, 3, 4, 5});
  rec_->ClearLog();
  ASSERT_TRUE(
      Draw(*dst, *shader, words, gd::kBlendSourceOver, {srcs[0]->ID(), srcs[1]->ID(), srcs[2]->ID(), srcs[3]->ID()}));
  EXPECT_EQ(rec_->Count(Op::Uniform1i), 4);
  EXPECT_EQ(rec_->Count(Op::Uniform4fv), 1);
  EXPECT_EQ(rec_->Count(Op::GetUniformLocation), 0);
}

TEST_F(OpenGLDriverTest, BuffersGrowInPowersOfTwo) {
  StartDriver();
  auto sizes = [&] {
    std::vector<int64_t> out;
    for (const auto& c : rec_->CallsOf(Op::BufferInit)) {
      if (c.args[0] == GL_ARRAY_BUFFER) out.push_back(c.args[1]);
    }
    return out;
  };
  std::vector<uint32_t> idx = {0, 1, 2};
  ASSERT_TRUE(g_->SetVertices(std::vector<float>(100), idx));
  EXPECT_EQ(sizes(), (std::vector<int64_t>{512}));
  ASSERT_TRUE(g_->SetVertices(std::vector<float>(128), idx));
  EXPECT_EQ(sizes(), (std::vector<int64_t>{512}));
  ASSERT_TRUE(g_->SetVertices(std::vector<float>(129), idx));
  EXPECT_EQ(sizes(), (std::vector<int64_t>{512, 1024}));
  EXPECT_EQ(rec_->Count(Op::CreateVertexArray), 1);
}

TEST_F(OpenGLDriverTest, ShaderZeroIsRefused) {
  StartDriver();
  auto img = NewImage(16, 16);
  const gd::DstRegion r{image::Rect(0, 0, 4, 4), 6};
  std::array<gd::ImageID, 4> srcs{};
  auto st = g_->DrawTriangles(img->ID(), srcs, 0, std::span(&r, 1), 0, gd::kBlendSourceOver, {});
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Text(), "opengl: shader ID is invalid");
  EXPECT_EQ(rec_->Count(Op::DrawElements), 0);
}

TEST_F(OpenGLDriverTest, ReadWithWrongLengthNamesRequiredFirst) {
  StartDriver();
  auto img = NewImage(4, 4);
  std::vector<uint8_t> buf(4 * 2 * 2 - 1);
  const gd::PixelsArgs a{buf, image::Rect(0, 0, 2, 2)};
  auto st = img->ReadPixels(std::span(&a, 1));
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Text(), "opengl: len(buf) must be 16 but was 15 at framebufferPixels");
}

TEST_F(OpenGLDriverTest, UploadsFlushOnlyAfterADraw) {
  StartDriver();
  auto shader = NewShader();
  auto img = NewImage(16, 16);
  auto words = Words();
  rec_->ClearLog();
  ASSERT_TRUE(img->WritePixels({}));
  EXPECT_EQ(rec_->Count(Op::Flush), 0);
  ASSERT_TRUE(Draw(*img, *shader, words));
  std::vector<uint8_t> px(4);
  const gd::PixelsArgs a{px, image::Rect(0, 0, 1, 1)};
  rec_->ClearLog();
  ASSERT_TRUE(img->WritePixels(std::span(&a, 1)));
  ASSERT_TRUE(img->WritePixels(std::span(&a, 1)));
  EXPECT_EQ(rec_->Count(Op::Flush), 1);
  EXPECT_EQ(rec_->Count(Op::TexSubImage2D), 2);

  auto screen = *g_->NewScreenFramebufferImage(16, 16);
  auto st = screen->WritePixels(std::span(&a, 1));
  ASSERT_FALSE(st);
  EXPECT_EQ(st.error().Text(), "opengl: WritePixels cannot be called on the screen");
}

TEST_F(OpenGLDriverTest, EndPresentsOnlyWhenAsked) {
  StartDriver();
  rec_->ClearLog();
  ASSERT_TRUE(g_->End(false));
  EXPECT_EQ(rec_->Count(Op::Flush), 1);
  EXPECT_EQ(platform_.swaps, 0);
  ASSERT_TRUE(g_->End(true));
  g_->SetVsyncEnabled(false);
  ASSERT_TRUE(g_->End(true));
  EXPECT_EQ(platform_.swaps, 2);
  EXPECT_EQ(platform_.intervals, (std::vector<int>{1, 0}));
}

TEST_F(OpenGLDriverTest, DisposingTheBoundTextureForgetsTheBinding) {
  StartDriver();
  auto a = NewImage(16, 16);  // bound by its creation
  const textureNative t = rec_->CallsOf(Op::CreateTexture)[0].args[0];
  a->Dispose();
  auto b = NewImage(16, 16);
  rec_->ClearLog();
  std::vector<uint8_t> px(4);
  const gd::PixelsArgs arg{px, image::Rect(0, 0, 1, 1)};
  ASSERT_TRUE(b->WritePixels(std::span(&arg, 1)));  // b is bound already: no call
  EXPECT_EQ(rec_->Count(Op::BindTexture), 0);
  (void)t;
  b->Dispose();
  auto c = NewImage(16, 16);
  EXPECT_EQ(rec_->Count(Op::BindTexture), 1);
}

TEST_F(OpenGLDriverTest, LinkFailureReportsLogsAndSources) {
  configure_ = [](gl::RecordingContext& r) { r.link_succeeds = false; };
  StartDriver();
  auto s = g_->NewShader(MakeProgram({}, "fragment source"));
  ASSERT_FALSE(s);
  EXPECT_THAT(s.error().Text(), ::testing::MatchesRegex(
                                    "opengl: program error: link failed\nvertex shader error: shader [0-9]+ log\nvertex "
                                    "shader source: vertex source\nfragment shader error: shader [0-9]+ log\nfragment "
                                    "shader source: fragment source"));
}

TEST(BlendConversionTest, FactorsAndOperations) {
  EXPECT_EQ(convertBlendFactor(gd::BlendFactorZero), static_cast<uint32_t>(GL_ZERO));
  EXPECT_EQ(convertBlendFactor(gd::BlendFactorDestinationAlpha), static_cast<uint32_t>(GL_DST_ALPHA));
  EXPECT_EQ(convertBlendFactor(gd::BlendFactorOneMinusDestinationAlpha), static_cast<uint32_t>(GL_ONE_MINUS_DST_ALPHA));
  EXPECT_EQ(convertBlendFactor(gd::BlendFactorSourceAlphaSaturated), static_cast<uint32_t>(GL_SRC_ALPHA_SATURATE));
  EXPECT_EQ(convertBlendOperation(gd::BlendOperationReverseSubtract), static_cast<uint32_t>(GL_FUNC_REVERSE_SUBTRACT));
  EXPECT_EQ(convertBlendOperation(gd::BlendOperationMax), static_cast<uint32_t>(GL_MAX));
}

TEST(BlendConversionDeathTest, UnknownValuesAreFatal) {
  EXPECT_DEATH(convertBlendFactor(static_cast<gd::BlendFactor>(11)), "opengl: invalid blend factor 11");
  EXPECT_DEATH(convertBlendOperation(static_cast<gd::BlendOperation>(5)), "opengl: invalid blend operation 5");
}

// --- Program-binary cache ---

TEST_F(OpenGLDriverTest, ProgramCacheStartsEmptySavesAfterTenQuietFramesAndLoadsNextRun) {
  StartDriver();
  const std::string path = (cacheDir_ / "gl_program_cache.bin").string();
  ASSERT_FALSE(lines_.empty());
  EXPECT_THAT(lines_[0], ::testing::StartsWith("[opengl] program cache: starting empty ("));

  auto a = NewShader(MakeProgram({}, "a"));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(g_->End(i % 2 == 0));
  auto b = NewShader(MakeProgram({}, "b"));  // a store at the fifth restarts the count
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(g_->End(false));
  EXPECT_FALSE(fs::exists(path));
  ASSERT_TRUE(g_->End(false));
  ASSERT_TRUE(fs::exists(path));
  EXPECT_TRUE(fs::exists(path + ".stamp"));
  EXPECT_EQ(lines_.back(), fmt::format("[opengl] program cache: saved 2 entries to {}", path));

  // The next run loads both programs from their binaries.
  lines_.clear();
  StartDriver();
  EXPECT_EQ(lines_.back(), fmt::format("[opengl] program cache: loaded 2 entries from {}", path));
  auto a2 = NewShader(MakeProgram({}, "a"));
  auto b2 = NewShader(MakeProgram({}, "b"));
  EXPECT_EQ(rec_->Count(Op::ProgramBinary), 2);
  EXPECT_EQ(rec_->Count(Op::CompileShader), 0);
  EXPECT_EQ(rec_->Count(Op::LinkProgram), 0);
}

TEST_F(OpenGLDriverTest, RejectedBinaryIsCompiledAndReplaced) {
  StartDriver();
  auto a = NewShader(MakeProgram({}, "a"));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(g_->End(false));
  configure_ = [](gl::RecordingContext& r) { r.accept_program_binaries = false; };
  StartDriver();
  auto a2 = NewShader(MakeProgram({}, "a"));
  EXPECT_EQ(rec_->Count(Op::ProgramBinary), 1);
  EXPECT_EQ(rec_->Count(Op::LinkProgram), 1);
  EXPECT_EQ(rec_->Count(Op::GetProgramBinary), 1);
  EXPECT_EQ(g_->programCache().size(), 1u);
}

TEST_F(OpenGLDriverTest, MissingCacheFolderIsMade) {
  const fs::path nested = cacheDir_ / "not" / "yet";
  setenv("XDG_CACHE_HOME", nested.c_str(), 1);
  StartDriver();
  auto a = NewShader(MakeProgram({}, "a"));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(g_->End(false));
  EXPECT_TRUE(fs::exists(nested / "gl_program_cache.bin"));
}

TEST_F(OpenGLDriverTest, CacheOfAnotherBuildIsRemoved) {
  const std::string path = (cacheDir_ / "gl_program_cache.bin").string();
  std::ofstream(path) << "old";
  std::ofstream(path + ".stamp") << "2001-01-01T00:00:00.000000000Z";
  StartDriver();
  EXPECT_THAT(lines_, ::testing::Contains(fmt::format("[cache] stale (binary recompiled), removing {}", path)));
  EXPECT_THAT(lines_.back(), ::testing::StartsWith("[opengl] program cache: starting empty ("));
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(OpenGLDriverTest, CorruptCacheStartsEmpty) {
  StartDriver();
  auto a = NewShader(MakeProgram({}, "a"));
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(g_->End(false));
  const std::string path = (cacheDir_ / "gl_program_cache.bin").string();
  std::ofstream(path, std::ios::trunc) << "random bytes, not a cache";
  lines_.clear();
  StartDriver();
  ASSERT_FALSE(lines_.empty());
  EXPECT_THAT(lines_.back(), ::testing::StartsWith("[opengl] program cache: corrupt file, starting empty ("));
}

TEST_F(OpenGLDriverTest, NoProgramBinariesNoCache) {
  const std::pair<std::function<void(gl::RecordingContext&)>, const char*> cases[] = {
      {[](gl::RecordingContext& r) { r.program_binary_supported = false; },
       "[opengl] program cache: GL program binary not supported"},
      {[](gl::RecordingContext& r) { r.program_binary_formats = 0; },
       "[opengl] program cache: no program binary formats available"},
  };
  for (const auto& [config, line] : cases) {
    lines_.clear();
    configure_ = config;
    StartDriver();
    EXPECT_EQ(lines_, std::vector<std::string>{line});
    auto a = NewShader(MakeProgram({}, "a"));
    for (int i = 0; i < 12; ++i) ASSERT_TRUE(g_->End(false));
    EXPECT_FALSE(fs::exists(cacheDir_ / "gl_program_cache.bin"));
  }
}

}  // namespace
}  // namespace engine::opengl
