#include "engine/internal/graphicsdriver/opengl/gl/recording_context.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>

namespace engine::gl {

int64_t RecordingContext::Count(Op op) const {
  return std::count_if(calls_.begin(), calls_.end(), [op](const GLCall& c) { return c.op == op; });
}

std::vector<GLCall> RecordingContext::CallsOf(Op op) const {
  std::vector<GLCall> out;
  for (const GLCall& c : calls_) {
    if (c.op == op) out.push_back(c);
  }
  return out;
}

void RecordingContext::Log(Op op, std::vector<int64_t> args, std::vector<uint32_t> words, std::string text) {
  calls_.push_back({op, std::move(args), std::move(words), std::move(text)});
}

template <typename T>
void RecordingContext::LogUniform(Op op, int32_t location, std::span<const T> v) {
  std::vector<uint32_t> words(v.size());
  std::memcpy(words.data(), v.data(), v.size_bytes());
  Log(op, {location}, std::move(words));
}

std::vector<uint8_t> RecordingContext::FakeBinary(uint32_t program) {
  return {0xB1, 0x4A, static_cast<uint8_t>(program), static_cast<uint8_t>(program >> 8), 0xFF};
}

void RecordingContext::ActiveTexture(uint32_t texture) { Log(Op::ActiveTexture, {texture}); }
void RecordingContext::AttachShader(uint32_t program, uint32_t shader) { Log(Op::AttachShader, {program, shader}); }
void RecordingContext::BindAttribLocation(uint32_t program, uint32_t index, const std::string& name) {
  Log(Op::BindAttribLocation, {program, index}, {}, name);
}
void RecordingContext::BindBuffer(uint32_t target, uint32_t buffer) { Log(Op::BindBuffer, {target, buffer}); }
void RecordingContext::BindFramebuffer(uint32_t target, uint32_t framebuffer) {
  Log(Op::BindFramebuffer, {target, framebuffer});
}
void RecordingContext::BindTexture(uint32_t target, uint32_t texture) { Log(Op::BindTexture, {target, texture}); }
void RecordingContext::BindVertexArray(uint32_t array) { Log(Op::BindVertexArray, {array}); }
void RecordingContext::BlendEquationSeparate(uint32_t mode_rgb, uint32_t mode_alpha) {
  Log(Op::BlendEquationSeparate, {mode_rgb, mode_alpha});
}
void RecordingContext::BlendFuncSeparate(uint32_t src_rgb, uint32_t dst_rgb, uint32_t src_alpha, uint32_t dst_alpha) {
  Log(Op::BlendFuncSeparate, {src_rgb, dst_rgb, src_alpha, dst_alpha});
}
void RecordingContext::BufferInit(uint32_t target, int64_t size, uint32_t usage) {
  Log(Op::BufferInit, {target, size, usage});
}
void RecordingContext::BufferSubData(uint32_t target, int64_t offset, std::span<const uint8_t> data) {
  Log(Op::BufferSubData, {target, offset, static_cast<int64_t>(data.size())});
}
uint32_t RecordingContext::CheckFramebufferStatus(uint32_t target) {
  Log(Op::CheckFramebufferStatus, {target});
  return GL_FRAMEBUFFER_COMPLETE;
}
void RecordingContext::CompileShader(uint32_t shader) { Log(Op::CompileShader, {shader}); }
uint32_t RecordingContext::CreateBuffer() {
  Log(Op::CreateBuffer, {next_name_});
  return next_name_++;
}
uint32_t RecordingContext::CreateFramebuffer() {
  Log(Op::CreateFramebuffer, {next_name_});
  return next_name_++;
}
uint32_t RecordingContext::CreateProgram() {
  Log(Op::CreateProgram, {next_name_});
  programs_.insert(next_name_);
  return next_name_++;
}
uint32_t RecordingContext::CreateShader(uint32_t type) {
  Log(Op::CreateShader, {type, next_name_});
  return next_name_++;
}
uint32_t RecordingContext::CreateTexture() {
  Log(Op::CreateTexture, {next_name_});
  return next_name_++;
}
uint32_t RecordingContext::CreateVertexArray() {
  Log(Op::CreateVertexArray, {next_name_});
  return next_name_++;
}
void RecordingContext::DeleteBuffer(uint32_t buffer) { Log(Op::DeleteBuffer, {buffer}); }
void RecordingContext::DeleteFramebuffer(uint32_t framebuffer) { Log(Op::DeleteFramebuffer, {framebuffer}); }
void RecordingContext::DeleteProgram(uint32_t program) {
  Log(Op::DeleteProgram, {program});
  programs_.erase(program);
}
void RecordingContext::DeleteShader(uint32_t shader) { Log(Op::DeleteShader, {shader}); }
void RecordingContext::DeleteTexture(uint32_t texture) { Log(Op::DeleteTexture, {texture}); }
void RecordingContext::DeleteVertexArray(uint32_t array) { Log(Op::DeleteVertexArray, {array}); }
void RecordingContext::DrawElements(uint32_t mode, int32_t count, uint32_t type, int64_t offset) {
  Log(Op::DrawElements, {mode, count, type, offset});
}
void RecordingContext::Enable(uint32_t capability) { Log(Op::Enable, {capability}); }
void RecordingContext::EnableVertexAttribArray(uint32_t index) { Log(Op::EnableVertexAttribArray, {index}); }
void RecordingContext::Flush() { Log(Op::Flush, {}); }
void RecordingContext::FramebufferTexture2D(uint32_t target, uint32_t attachment, uint32_t textarget,
                                            uint32_t texture, int32_t level) {
  Log(Op::FramebufferTexture2D, {target, attachment, textarget, texture, level});
}
uint32_t RecordingContext::GetError() {
  Log(Op::GetError, {});
  return GL_NO_ERROR;
}
int64_t RecordingContext::GetInteger(uint32_t pname) {
  Log(Op::GetInteger, {pname});
  switch (pname) {
    case GL_MAX_TEXTURE_SIZE: return max_texture_size;
    case GL_NUM_PROGRAM_BINARY_FORMATS: return program_binary_formats;
    default: return 0;
  }
}
ProgramBinaryData RecordingContext::GetProgramBinary(uint32_t program) {
  Log(Op::GetProgramBinary, {program});
  if (!program_binary_supported) return {};
  return {FakeBinary(program), kFakeBinaryFormat};
}
std::string RecordingContext::GetProgramInfoLog(uint32_t program) {
  Log(Op::GetProgramInfoLog, {program});
  return link_succeeds ? "" : "link failed";
}
int32_t RecordingContext::GetProgrami(uint32_t program, uint32_t pname) {
  Log(Op::GetProgrami, {program, pname});
  if (pname == GL_LINK_STATUS) return linked_[program] ? 1 : 0;
  return 0;
}
std::string RecordingContext::GetShaderInfoLog(uint32_t shader) {
  Log(Op::GetShaderInfoLog, {shader});
  return link_succeeds ? "" : fmt::format("shader {} log", shader);
}
int32_t RecordingContext::GetUniformLocation(uint32_t program, const std::string& name) {
  Log(Op::GetUniformLocation, {program}, {}, name);
  if (missing_uniforms.contains(name)) return -1;
  auto [it, inserted] = locations_.try_emplace({program, name}, next_location_);
  if (inserted) ++next_location_;
  return it->second;
}
bool RecordingContext::IsProgram(uint32_t program) {
  Log(Op::IsProgram, {program});
  return programs_.contains(program);
}
void RecordingContext::LinkProgram(uint32_t program) {
  Log(Op::LinkProgram, {program});
  linked_[program] = link_succeeds;
}
base::Status RecordingContext::LoadFunctions() {
  Log(Op::LoadFunctions, {});
  return {};
}
void RecordingContext::PixelStorei(uint32_t pname, int32_t param) { Log(Op::PixelStorei, {pname, param}); }
bool RecordingContext::ProgramBinary(uint32_t program, uint32_t format, std::span<const uint8_t> binary) {
  if (!program_binary_supported || binary.empty()) return false;
  Log(Op::ProgramBinary, {program, format, static_cast<int64_t>(binary.size())});
  linked_[program] = accept_program_binaries;
  return true;
}
void RecordingContext::ReadPixels(std::span<uint8_t> dst, int32_t x, int32_t y, int32_t width, int32_t height,
                                  uint32_t format, uint32_t type) {
  Log(Op::ReadPixels, {x, y, width, height, format, type});
  std::fill(dst.begin(), dst.end(), read_fill);
}
void RecordingContext::Scissor(int32_t x, int32_t y, int32_t width, int32_t height) {
  Log(Op::Scissor, {x, y, width, height});
}
void RecordingContext::ShaderSource(uint32_t shader, const std::string& source) {
  Log(Op::ShaderSource, {shader}, {}, source);
}
void RecordingContext::TexImage2D(uint32_t target, int32_t level, int32_t internal_format, int32_t width,
                                  int32_t height, uint32_t format, uint32_t type, std::span<const uint8_t> pixels) {
  Log(Op::TexImage2D, {target, level, internal_format, width, height, format, type,
                       static_cast<int64_t>(pixels.size())});
}
void RecordingContext::TexParameteri(uint32_t target, uint32_t pname, int32_t param) {
  Log(Op::TexParameteri, {target, pname, param});
}
void RecordingContext::TexSubImage2D(uint32_t target, int32_t level, int32_t xoffset, int32_t yoffset, int32_t width,
                                     int32_t height, uint32_t format, uint32_t type, std::span<const uint8_t> pixels) {
  Log(Op::TexSubImage2D, {target, level, xoffset, yoffset, width, height, format, type,
                          static_cast<int64_t>(pixels.size())});
}
void RecordingContext::Uniform1fv(int32_t location, std::span<const float> v) { LogUniform(Op::Uniform1fv, location, v); }
void RecordingContext::Uniform1i(int32_t location, int32_t v) { Log(Op::Uniform1i, {location, v}); }
void RecordingContext::Uniform1iv(int32_t location, std::span<const int32_t> v) { LogUniform(Op::Uniform1iv, location, v); }
void RecordingContext::Uniform2fv(int32_t location, std::span<const float> v) { LogUniform(Op::Uniform2fv, location, v); }
void RecordingContext::Uniform2iv(int32_t location, std::span<const int32_t> v) { LogUniform(Op::Uniform2iv, location, v); }
void RecordingContext::Uniform3fv(int32_t location, std::span<const float> v) { LogUniform(Op::Uniform3fv, location, v); }
void RecordingContext::Uniform3iv(int32_t location, std::span<const int32_t> v) { LogUniform(Op::Uniform3iv, location, v); }
void RecordingContext::Uniform4fv(int32_t location, std::span<const float> v) { LogUniform(Op::Uniform4fv, location, v); }
void RecordingContext::Uniform4iv(int32_t location, std::span<const int32_t> v) { LogUniform(Op::Uniform4iv, location, v); }
void RecordingContext::UniformMatrix2fv(int32_t location, std::span<const float> v) {
  LogUniform(Op::UniformMatrix2fv, location, v);
}
void RecordingContext::UniformMatrix3fv(int32_t location, std::span<const float> v) {
  LogUniform(Op::UniformMatrix3fv, location, v);
}
void RecordingContext::UniformMatrix4fv(int32_t location, std::span<const float> v) {
  LogUniform(Op::UniformMatrix4fv, location, v);
}
void RecordingContext::UseProgram(uint32_t program) { Log(Op::UseProgram, {program}); }
void RecordingContext::VertexAttribPointer(uint32_t index, int32_t size, uint32_t type, bool normalized,
                                           int32_t stride, int64_t offset) {
  Log(Op::VertexAttribPointer, {index, size, type, normalized ? 1 : 0, stride, offset});
}
void RecordingContext::Viewport(int32_t x, int32_t y, int32_t width, int32_t height) {
  Log(Op::Viewport, {x, y, width, height});
}

}  // namespace engine::gl
