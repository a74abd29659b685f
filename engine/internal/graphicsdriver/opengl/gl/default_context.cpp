#include "engine/internal/graphicsdriver/opengl/gl/default_context.h"

#include <epoxy/gl.h>

#include "base/fatal.h"

namespace engine::gl {
namespace {

void CheckNotEmpty(size_t n, const char* what) {
  if (n == 0) base::Fatal(fmt::format("gl: {} requires a non-empty list", what));
}

const void* Offset(int64_t offset) { return reinterpret_cast<const void*>(static_cast<intptr_t>(offset)); }

// An info log of the given length, read by read(length, buffer); empty
// without a call when there is none.
template <typename F>
std::string InfoLog(GLint length, F&& read) {
  if (length <= 0) return {};
  std::string log(static_cast<size_t>(length), '\0');
  read(length, log.data());
  return log;
}

}  // namespace

void DefaultContext::ActiveTexture(uint32_t texture) { glActiveTexture(texture); }
void DefaultContext::AttachShader(uint32_t program, uint32_t shader) { glAttachShader(program, shader); }
void DefaultContext::BindAttribLocation(uint32_t program, uint32_t index, const std::string& name) {
  glBindAttribLocation(program, index, name.c_str());
}
void DefaultContext::BindBuffer(uint32_t target, uint32_t buffer) { glBindBuffer(target, buffer); }
void DefaultContext::BindFramebuffer(uint32_t target, uint32_t framebuffer) {
  glBindFramebuffer(target, framebuffer);
}
void DefaultContext::BindTexture(uint32_t target, uint32_t texture) { glBindTexture(target, texture); }
void DefaultContext::BindVertexArray(uint32_t array) { glBindVertexArray(array); }
void DefaultContext::BlendEquationSeparate(uint32_t mode_rgb, uint32_t mode_alpha) {
  glBlendEquationSeparate(mode_rgb, mode_alpha);
}
void DefaultContext::BlendFuncSeparate(uint32_t src_rgb, uint32_t dst_rgb, uint32_t src_alpha, uint32_t dst_alpha) {
  glBlendFuncSeparate(src_rgb, dst_rgb, src_alpha, dst_alpha);
}
void DefaultContext::BufferInit(uint32_t target, int64_t size, uint32_t usage) {
  glBufferData(target, static_cast<GLsizeiptr>(size), nullptr, usage);
}
void DefaultContext::BufferSubData(uint32_t target, int64_t offset, std::span<const uint8_t> data) {
  CheckNotEmpty(data.size(), "BufferSubData");
  glBufferSubData(target, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(data.size()), data.data());
}
uint32_t DefaultContext::CheckFramebufferStatus(uint32_t target) { return glCheckFramebufferStatus(target); }
void DefaultContext::CompileShader(uint32_t shader) { glCompileShader(shader); }
uint32_t DefaultContext::CreateBuffer() {
  GLuint name = 0;
  glGenBuffers(1, &name);
  return name;
}
uint32_t DefaultContext::CreateFramebuffer() {
  GLuint name = 0;
  glGenFramebuffers(1, &name);
  return name;
}
uint32_t DefaultContext::CreateProgram() { return glCreateProgram(); }
uint32_t DefaultContext::CreateShader(uint32_t type) { return glCreateShader(type); }
uint32_t DefaultContext::CreateTexture() {
  GLuint name = 0;
  glGenTextures(1, &name);
  return name;
}
uint32_t DefaultContext::CreateVertexArray() {
  GLuint name = 0;
  glGenVertexArrays(1, &name);
  return name;
}
void DefaultContext::DeleteBuffer(uint32_t buffer) { glDeleteBuffers(1, &buffer); }
void DefaultContext::DeleteFramebuffer(uint32_t framebuffer) { glDeleteFramebuffers(1, &framebuffer); }
void DefaultContext::DeleteProgram(uint32_t program) { glDeleteProgram(program); }
void DefaultContext::DeleteShader(uint32_t shader) { glDeleteShader(shader); }
void DefaultContext::DeleteTexture(uint32_t texture) { glDeleteTextures(1, &texture); }
void DefaultContext::DeleteVertexArray(uint32_t array) { glDeleteVertexArrays(1, &array); }
void DefaultContext::DrawElements(uint32_t mode, int32_t count, uint32_t type, int64_t offset) {
  glDrawElements(mode, count, type, Offset(offset));
}
void DefaultContext::Enable(uint32_t capability) { glEnable(capability); }
void DefaultContext::EnableVertexAttribArray(uint32_t index) { glEnableVertexAttribArray(index); }
void DefaultContext::Flush() { glFlush(); }
void DefaultContext::FramebufferTexture2D(uint32_t target, uint32_t attachment, uint32_t textarget, uint32_t texture,
                                          int32_t level) {
  glFramebufferTexture2D(target, attachment, textarget, texture, level);
}
uint32_t DefaultContext::GetError() { return glGetError(); }
int64_t DefaultContext::GetInteger(uint32_t pname) {
  GLint value = 0;
  glGetIntegerv(pname, &value);
  return value;
}

ProgramBinaryData DefaultContext::GetProgramBinary(uint32_t program) {
  ProgramBinaryData out;
  if (!has_program_binary_) return out;
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return out;
  out.binary.resize(static_cast<size_t>(length));
  GLsizei written = 0;
  GLenum format = 0;
  glGetProgramBinary(program, length, &written, &format, out.binary.data());
  out.binary.resize(written > 0 ? static_cast<size_t>(written) : 0);
  out.format = format;
  return out;
}

std::string DefaultContext::GetProgramInfoLog(uint32_t program) {
  GLint length = 0;
  glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  return InfoLog(length, [&](GLint n, char* buf) { glGetProgramInfoLog(program, n, nullptr, buf); });
}

int32_t DefaultContext::GetProgrami(uint32_t program, uint32_t pname) {
  GLint value = 0;
  glGetProgramiv(program, pname, &value);
  return value;
}

std::string DefaultContext::GetShaderInfoLog(uint32_t shader) {
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  return InfoLog(length, [&](GLint n, char* buf) { glGetShaderInfoLog(shader, n, nullptr, buf); });
}

int32_t DefaultContext::GetUniformLocation(uint32_t program, const std::string& name) {
  return glGetUniformLocation(program, name.c_str());
}
bool DefaultContext::IsProgram(uint32_t program) { return glIsProgram(program) != GL_FALSE; }
void DefaultContext::LinkProgram(uint32_t program) { glLinkProgram(program); }

base::Status DefaultContext::LoadFunctions() {
  if (!epoxy_is_desktop_gl()) return base::Fail("gl: a desktop OpenGL context is required");
  const int version = epoxy_gl_version();
  if (version < 33) {
    return base::Failf("gl: OpenGL 3.3 is required but the context offers {}.{}", version / 10, version % 10);
  }
  has_program_binary_ = version >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary");
  return {};
}

void DefaultContext::PixelStorei(uint32_t pname, int32_t param) { glPixelStorei(pname, param); }

bool DefaultContext::ProgramBinary(uint32_t program, uint32_t format, std::span<const uint8_t> binary) {
  if (!has_program_binary_ || binary.empty()) return false;
  glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
  return true;
}

void DefaultContext::ReadPixels(std::span<uint8_t> dst, int32_t x, int32_t y, int32_t width, int32_t height,
                                uint32_t format, uint32_t type) {
  CheckNotEmpty(dst.size(), "ReadPixels");
  glReadPixels(x, y, width, height, format, type, dst.data());
}
void DefaultContext::Scissor(int32_t x, int32_t y, int32_t width, int32_t height) { glScissor(x, y, width, height); }
void DefaultContext::ShaderSource(uint32_t shader, const std::string& source) {
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
}
void DefaultContext::TexImage2D(uint32_t target, int32_t level, int32_t internal_format, int32_t width,
                                int32_t height, uint32_t format, uint32_t type, std::span<const uint8_t> pixels) {
  glTexImage2D(target, level, internal_format, width, height, 0, format, type,
               pixels.empty() ? nullptr : pixels.data());
}
void DefaultContext::TexParameteri(uint32_t target, uint32_t pname, int32_t param) {
  glTexParameteri(target, pname, param);
}
void DefaultContext::TexSubImage2D(uint32_t target, int32_t level, int32_t xoffset, int32_t yoffset, int32_t width,
                                   int32_t height, uint32_t format, uint32_t type, std::span<const uint8_t> pixels) {
  CheckNotEmpty(pixels.size(), "TexSubImage2D");
  glTexSubImage2D(target, level, xoffset, yoffset, width, height, format, type, pixels.data());
}

#define LQ_UNIFORM_V(Name, GlName, T, N)                                           \
  void DefaultContext::Name(int32_t location, std::span<const T> v) {              \
    CheckNotEmpty(v.size(), #Name);                                                \
    GlName(location, static_cast<GLsizei>(v.size() / (N)), v.data());              \
  }
LQ_UNIFORM_V(Uniform1fv, glUniform1fv, float, 1)
LQ_UNIFORM_V(Uniform1iv, glUniform1iv, int32_t, 1)
LQ_UNIFORM_V(Uniform2fv, glUniform2fv, float, 2)
LQ_UNIFORM_V(Uniform2iv, glUniform2iv, int32_t, 2)
LQ_UNIFORM_V(Uniform3fv, glUniform3fv, float, 3)
LQ_UNIFORM_V(Uniform3iv, glUniform3iv, int32_t, 3)
LQ_UNIFORM_V(Uniform4fv, glUniform4fv, float, 4)
LQ_UNIFORM_V(Uniform4iv, glUniform4iv, int32_t, 4)
#undef LQ_UNIFORM_V

#define LQ_UNIFORM_MATRIX(Name, GlName, N)                                         \
  void DefaultContext::Name(int32_t location, std::span<const float> v) {          \
    CheckNotEmpty(v.size(), #Name);                                                \
    GlName(location, static_cast<GLsizei>(v.size() / (N)), GL_FALSE, v.data());    \
  }
LQ_UNIFORM_MATRIX(UniformMatrix2fv, glUniformMatrix2fv, 4)
LQ_UNIFORM_MATRIX(UniformMatrix3fv, glUniformMatrix3fv, 9)
LQ_UNIFORM_MATRIX(UniformMatrix4fv, glUniformMatrix4fv, 16)
#undef LQ_UNIFORM_MATRIX

void DefaultContext::Uniform1i(int32_t location, int32_t v) { glUniform1i(location, v); }
void DefaultContext::UseProgram(uint32_t program) { glUseProgram(program); }
void DefaultContext::VertexAttribPointer(uint32_t index, int32_t size, uint32_t type, bool normalized,
                                         int32_t stride, int64_t offset) {
  glVertexAttribPointer(index, size, type, normalized ? GL_TRUE : GL_FALSE, stride, Offset(offset));
}
void DefaultContext::Viewport(int32_t x, int32_t y, int32_t width, int32_t height) {
  glViewport(x, y, width, height);
}

}  // namespace engine::gl
