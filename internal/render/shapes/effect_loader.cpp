#include "internal/render/shapes/effect_loader.h"

#include <map>

#include <fmt/format.h>

#include "assets/shaders/shaders.h"
#include "base/fatal.h"
#include "engine/image.h"
#include "internal/render/shapes/shapes.h"

namespace lq::shapes {
namespace {

std::map<std::string, std::string, std::less<>>& overrides() {
  static std::map<std::string, std::string, std::less<>> o;
  return o;
}

base::Result<std::string_view> sourceOf(std::string_view file) {
  if (auto it = overrides().find(file); it != overrides().end()) return std::string_view(it->second);
  const base::EmbeddedFile* f = base::FindEmbedded(assets::Shaders(), file);
  if (f == nullptr) return base::Failf("shapes: no shader source {}", file);
  return std::string_view(reinterpret_cast<const char*>(f->data.data()), f->data.size());
}

// The driver builds the program while a command queue is flushed; reading
// back a pixel just drawn flushes the queue, so the compilation has
// completed afterwards.
base::Status awaitProgram(engine::Shader& shader) {
  static engine::Image* probe = engine::NewImage(1, 1).release();
  for (int attempt = 0; attempt < 3; ++attempt) {
    auto [ready, err] = shader.Precompile();
    if (ready) return err;
    DrawRectPhysical(probe, 0, 0, 1, 1, Color{255, 255, 255, 255});
    (void)probe->At(0, 0);
  }
  return base::Fail("shapes: the driver did not build the shader");
}

}  // namespace

base::Result<std::unique_ptr<engine::Shader>> ParseEffect(std::initializer_list<std::string_view> files) {
  auto common = sourceOf("common.glsl");
  if (!common) return std::unexpected(common.error());
  std::string source(*common);
  std::string name;
  for (std::string_view file : files) {
    auto text = sourceOf(file);
    if (!text) return std::unexpected(text.error());
    source += '\n';
    source += *text;
    name = file;
  }
  return engine::newShader(source, name);
}

// The record is handed over as raw words: a disagreement is a build fault.
void CheckEffectWords(engine::Shader& shader, std::string_view tag, int64_t words) {
  if (shader.UniformDwordCount() != words) base::Fatal(fmt::format("{}: uniform struct size mismatch with shader", tag));
}

base::Status AwaitEffectBuilt(engine::Shader& shader) { return awaitProgram(shader); }

base::Result<std::unique_ptr<engine::Shader>> LoadEffect(std::initializer_list<std::string_view> files,
                                                         std::string_view tag, int64_t words) {
  auto shader = ParseEffect(files);
  if (!shader) return shader;
  CheckEffectWords(**shader, tag, words);
  if (base::Status built = AwaitEffectBuilt(**shader); !built) return std::unexpected(built.error());
  return shader;
}

void SetEffectSourceForTest(std::string_view file, std::string source) {
  if (source.empty()) {
    overrides().erase(std::string(file));
  } else {
    overrides()[std::string(file)] = std::move(source);
  }
}

}  // namespace lq::shapes
