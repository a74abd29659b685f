// A GL table without a GL: every call is written down in order, names are
// handed out from a counter, and queries answer from the settings below.
// Lets the driver's state caching, uniform uploads and program cache be
// tested without a display.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/internal/graphicsdriver/opengl/gl/context.h"

namespace engine::gl {

enum class Op {
  ActiveTexture, AttachShader, BindAttribLocation, BindBuffer, BindFramebuffer, BindTexture, BindVertexArray,
  BlendEquationSeparate, BlendFuncSeparate, BufferInit, BufferSubData, CheckFramebufferStatus, CompileShader,
  CreateBuffer, CreateFramebuffer, CreateProgram, CreateShader, CreateTexture, CreateVertexArray, DeleteBuffer,
  DeleteFramebuffer, DeleteProgram, DeleteShader, DeleteTexture, DeleteVertexArray, DrawElements, Enable,
  EnableVertexAttribArray, Flush, FramebufferTexture2D, GetError, GetInteger, GetProgramBinary, GetProgramInfoLog,
  GetProgrami, GetShaderInfoLog, GetUniformLocation, IsProgram, LinkProgram, LoadFunctions, PixelStorei,
  ProgramBinary, ReadPixels, Scissor, ShaderSource, TexImage2D, TexParameteri, TexSubImage2D, Uniform1fv,
  Uniform1i, Uniform1iv, Uniform2fv, Uniform2iv, Uniform3fv, Uniform3iv, Uniform4fv, Uniform4iv,
  UniformMatrix2fv, UniformMatrix3fv, UniformMatrix4fv, UseProgram, VertexAttribPointer, Viewport,
};

struct GLCall {
  Op op;
  std::vector<int64_t> args;   // the integer arguments, in order
  std::vector<uint32_t> words;  // uniform values as bits, buffer and pixel sizes
  std::string text;             // names and sources
};

class RecordingContext final : public Context {
 public:
  // Settings.
  int64_t max_texture_size = 4096;
  int64_t program_binary_formats = 1;
  bool program_binary_supported = true;
  bool accept_program_binaries = true;  // a loaded binary links
  bool link_succeeds = true;
  std::set<std::string> missing_uniforms;  // names the "linker" optimised away
  uint8_t read_fill = 0;

  const std::vector<GLCall>& Calls() const { return calls_; }
  int64_t Count(Op op) const;
  std::vector<GLCall> CallsOf(Op op) const;
  void ClearLog() { calls_.clear(); }
  bool IsLiveProgram(uint32_t program) const { return programs_.contains(program); }

  void ActiveTexture(uint32_t texture) override;
  void AttachShader(uint32_t program, uint32_t shader) override;
  void BindAttribLocation(uint32_t program, uint32_t index, const std::string& name) override;
  void BindBuffer(uint32_t target, uint32_t buffer) override;
  void BindFramebuffer(uint32_t target, uint32_t framebuffer) override;
  void BindTexture(uint32_t target, uint32_t texture) override;
  void BindVertexArray(uint32_t array) override;
  void BlendEquationSeparate(uint32_t mode_rgb, uint32_t mode_alpha) override;
  void BlendFuncSeparate(uint32_t src_rgb, uint32_t dst_rgb, uint32_t src_alpha, uint32_t dst_alpha) override;
  void BufferInit(uint32_t target, int64_t size, uint32_t usage) override;
  void BufferSubData(uint32_t target, int64_t offset, std::span<const uint8_t> data) override;
  uint32_t CheckFramebufferStatus(uint32_t target) override;
  void CompileShader(uint32_t shader) override;
  uint32_t CreateBuffer() override;
  uint32_t CreateFramebuffer() override;
  uint32_t CreateProgram() override;
  uint32_t CreateShader(uint32_t type) override;
  uint32_t CreateTexture() override;
  uint32_t CreateVertexArray() override;
  void DeleteBuffer(uint32_t buffer) override;
  void DeleteFramebuffer(uint32_t framebuffer) override;
  void DeleteProgram(uint32_t program) override;
  void DeleteShader(uint32_t shader) override;
  void DeleteTexture(uint32_t texture) override;
  void DeleteVertexArray(uint32_t array) override;
  void DrawElements(uint32_t mode, int32_t count, uint32_t type, int64_t offset) override;
  void Enable(uint32_t capability) override;
  void EnableVertexAttribArray(uint32_t index) override;
  void Flush() override;
  void FramebufferTexture2D(uint32_t target, uint32_t attachment, uint32_t textarget, uint32_t texture,
                            int32_t level) override;
  uint32_t GetError() override;
  int64_t GetInteger(uint32_t pname) override;
  ProgramBinaryData GetProgramBinary(uint32_t program) override;
  std::string GetProgramInfoLog(uint32_t program) override;
  int32_t GetProgrami(uint32_t program, uint32_t pname) override;
  std::string GetShaderInfoLog(uint32_t shader) override;
  int32_t GetUniformLocation(uint32_t program, const std::string& name) override;
  bool IsProgram(uint32_t program) override;
  void LinkProgram(uint32_t program) override;
  base::Status LoadFunctions() override;
  void PixelStorei(uint32_t pname, int32_t param) override;
  bool ProgramBinary(uint32_t program, uint32_t format, std::span<const uint8_t> binary) override;
  void ReadPixels(std::span<uint8_t> dst, int32_t x, int32_t y, int32_t width, int32_t height, uint32_t format,
                  uint32_t type) override;
  void Scissor(int32_t x, int32_t y, int32_t width, int32_t height) override;
  void ShaderSource(uint32_t shader, const std::string& source) override;
  bool SupportsProgramBinary() override { return program_binary_supported; }
  void TexImage2D(uint32_t target, int32_t level, int32_t internal_format, int32_t width, int32_t height,
                  uint32_t format, uint32_t type, std::span<const uint8_t> pixels) override;
  void TexParameteri(uint32_t target, uint32_t pname, int32_t param) override;
  void TexSubImage2D(uint32_t target, int32_t level, int32_t xoffset, int32_t yoffset, int32_t width, int32_t height,
                     uint32_t format, uint32_t type, std::span<const uint8_t> pixels) override;
  void Uniform1fv(int32_t location, std::span<const float> v) override;
  void Uniform1i(int32_t location, int32_t v) override;
  void Uniform1iv(int32_t location, std::span<const int32_t> v) override;
  void Uniform2fv(int32_t location, std::span<const float> v) override;
  void Uniform2iv(int32_t location, std::span<const int32_t> v) override;
  void Uniform3fv(int32_t location, std::span<const float> v) override;
  void Uniform3iv(int32_t location, std::span<const int32_t> v) override;
  void Uniform4fv(int32_t location, std::span<const float> v) override;
  void Uniform4iv(int32_t location, std::span<const int32_t> v) override;
  void UniformMatrix2fv(int32_t location, std::span<const float> v) override;
  void UniformMatrix3fv(int32_t location, std::span<const float> v) override;
  void UniformMatrix4fv(int32_t location, std::span<const float> v) override;
  void UseProgram(uint32_t program) override;
  void VertexAttribPointer(uint32_t index, int32_t size, uint32_t type, bool normalized, int32_t stride,
                           int64_t offset) override;
  void Viewport(int32_t x, int32_t y, int32_t width, int32_t height) override;

  // The binary this context hands out for a program: stable per program.
  static std::vector<uint8_t> FakeBinary(uint32_t program);
  static constexpr uint32_t kFakeBinaryFormat = 0x8E21;

 private:
  void Log(Op op, std::vector<int64_t> args, std::vector<uint32_t> words = {}, std::string text = {});
  template <typename T>
  void LogUniform(Op op, int32_t location, std::span<const T> v);

  std::vector<GLCall> calls_;
  uint32_t next_name_ = 1;
  std::set<uint32_t> programs_;
  std::map<uint32_t, bool> linked_;
  std::map<std::pair<uint32_t, std::string>, int32_t> locations_;
  int32_t next_location_ = 0;
};

}  // namespace engine::gl
