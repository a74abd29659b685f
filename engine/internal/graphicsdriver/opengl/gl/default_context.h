// The GL table of the real context: every call goes to the GL current on the
// calling thread, resolved by libepoxy.
#pragma once

#include "engine/internal/graphicsdriver/opengl/gl/context.h"

namespace engine::gl {

class DefaultContext final : public Context {
 public:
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
  bool SupportsProgramBinary() override { return has_program_binary_; }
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

 private:
  bool has_program_binary_ = false;
};

}  // namespace engine::gl
