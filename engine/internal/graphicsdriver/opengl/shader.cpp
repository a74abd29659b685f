#include "engine/internal/graphicsdriver/opengl/shader.h"

#include <epoxy/gl.h>

#include "engine/internal/graphicsdriver/opengl/glsl.h"
#include "engine/internal/graphicsdriver/opengl/graphics.h"
#include "engine/internal/graphicsdriver/opengl/program.h"

namespace engine::opengl {
namespace {

base::Result<uint32_t> newShader(gl::Context& g, uint32_t stage, const std::string& source) {
  const uint32_t s = g.CreateShader(stage);
  if (s == 0) return base::Failf("opengl: glCreateShader failed: shader type: {}", stage);
  g.ShaderSource(s, source);
  g.CompileShader(s);
  return s;
}

void deleteProgram(context& ctx, openGLState& state, program p) {
  ctx.locations().forget(p);
  state.forgetProgram(p);
  if (ctx.gl().IsProgram(p)) ctx.gl().DeleteProgram(p);
}

}  // namespace

Shader::Shader(gd::ShaderID id, Graphics* graphics, std::shared_ptr<const shaderir::Program> ir)
    : id_(id), graphics_(graphics), ir_(std::move(ir)) {}

base::Status Shader::compile() {
  context& ctx = graphics_->context_;
  gl::Context& g = ctx.gl();
  auto sources = driverSources(*ir_);
  if (!sources) return std::unexpected(sources.error());
  const SourceHash hash = sourceHashOf(sources->vertex, sources->fragment);

  if (const programCacheEntry* cached = graphics_->programCache_.Lookup(hash)) {
    const program p = g.CreateProgram();
    if (p != 0) {
      const bool loaded = g.ProgramBinary(p, cached->BinaryFormat, cached->Binary);
      if (loaded && g.GetProgrami(p, GL_LINK_STATUS) != 0) {
        p_ = p;
        return {};
      }
      deleteProgram(ctx, graphics_->state_, p);
    }
  }

  auto vs = newShader(g, GL_VERTEX_SHADER, sources->vertex);
  if (!vs) return std::unexpected(vs.error());
  auto fs = newShader(g, GL_FRAGMENT_SHADER, sources->fragment);
  if (!fs) {
    g.DeleteShader(*vs);
    return std::unexpected(fs.error());
  }
  const program p = g.CreateProgram();
  if (p == 0) {
    g.DeleteShader(*fs);
    g.DeleteShader(*vs);
    return base::Fail("opengl: glCreateProgram failed");
  }
  g.AttachShader(p, *vs);
  g.AttachShader(p, *fs);
  for (size_t i = 0; i < kArrayBufferLayout.size(); ++i) {
    g.BindAttribLocation(p, static_cast<uint32_t>(i), kArrayBufferLayout[i].name);
  }
  g.LinkProgram(p);
  base::Status result;
  if (g.GetProgrami(p, GL_LINK_STATUS) == 0) {
    result = base::Failf(
        "opengl: program error: {}\nvertex shader error: {}\nvertex shader source: {}\nfragment shader error: "
        "{}\nfragment shader source: {}",
        g.GetProgramInfoLog(p), g.GetShaderInfoLog(*vs), sources->vertex, g.GetShaderInfoLog(*fs),
        sources->fragment);
    deleteProgram(ctx, graphics_->state_, p);
  } else {
    p_ = p;
    graphics_->programCache_.StoreProgramBinary(g, p, hash);
  }
  g.DeleteShader(*fs);
  g.DeleteShader(*vs);
  return result;
}

void Shader::Dispose() {
  if (p_ != 0) deleteProgram(graphics_->context_, graphics_->state_, p_);
  p_ = 0;
  graphics_->removeShader(id_);
}

}  // namespace engine::opengl
