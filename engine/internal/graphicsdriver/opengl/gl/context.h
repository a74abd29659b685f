// The GL entry points that the OpenGL driver uses, as one table. The default
// context calls the GL of the current context (through libepoxy); tests use
// the recording context, which writes every call down and answers queries
// from its own bookkeeping.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"

namespace engine::gl {

struct ProgramBinaryData {
  std::vector<uint8_t> binary;
  uint32_t format = 0;
};

class Context {
 public:
  virtual ~Context() = default;

  virtual void ActiveTexture(uint32_t texture) = 0;
  virtual void AttachShader(uint32_t program, uint32_t shader) = 0;
  virtual void BindAttribLocation(uint32_t program, uint32_t index, const std::string& name) = 0;
  virtual void BindBuffer(uint32_t target, uint32_t buffer) = 0;
  virtual void BindFramebuffer(uint32_t target, uint32_t framebuffer) = 0;
  virtual void BindTexture(uint32_t target, uint32_t texture) = 0;
  virtual void BindVertexArray(uint32_t array) = 0;
  virtual void BlendEquationSeparate(uint32_t mode_rgb, uint32_t mode_alpha) = 0;
  virtual void BlendFuncSeparate(uint32_t src_rgb, uint32_t dst_rgb, uint32_t src_alpha, uint32_t dst_alpha) = 0;
  // Allocates size bytes of storage for the bound buffer, without data.
  virtual void BufferInit(uint32_t target, int64_t size, uint32_t usage) = 0;
  // data must not be empty.
  virtual void BufferSubData(uint32_t target, int64_t offset, std::span<const uint8_t> data) = 0;
  virtual uint32_t CheckFramebufferStatus(uint32_t target) = 0;
  virtual void CompileShader(uint32_t shader) = 0;
  virtual uint32_t CreateBuffer() = 0;
  virtual uint32_t CreateFramebuffer() = 0;
  virtual uint32_t CreateProgram() = 0;
  virtual uint32_t CreateShader(uint32_t type) = 0;
  virtual uint32_t CreateTexture() = 0;
  virtual uint32_t CreateVertexArray() = 0;
  virtual void DeleteBuffer(uint32_t buffer) = 0;
  virtual void DeleteFramebuffer(uint32_t framebuffer) = 0;
  virtual void DeleteProgram(uint32_t program) = 0;
  virtual void DeleteShader(uint32_t shader) = 0;
  virtual void DeleteTexture(uint32_t texture) = 0;
  virtual void DeleteVertexArray(uint32_t array) = 0;
  // offset is a byte offset into the bound index buffer.
  virtual void DrawElements(uint32_t mode, int32_t count, uint32_t type, int64_t offset) = 0;
  virtual void Enable(uint32_t capability) = 0;
  virtual void EnableVertexAttribArray(uint32_t index) = 0;
  virtual void Flush() = 0;
  virtual void FramebufferTexture2D(uint32_t target, uint32_t attachment, uint32_t textarget, uint32_t texture,
                                    int32_t level) = 0;
  virtual uint32_t GetError() = 0;
  virtual int64_t GetInteger(uint32_t pname) = 0;
  // Nothing found (an empty binary) when the GL has no program binaries or
  // returns none for this program.
  virtual ProgramBinaryData GetProgramBinary(uint32_t program) = 0;
  virtual std::string GetProgramInfoLog(uint32_t program) = 0;
  virtual int32_t GetProgrami(uint32_t program, uint32_t pname) = 0;
  virtual std::string GetShaderInfoLog(uint32_t shader) = 0;
  virtual int32_t GetUniformLocation(uint32_t program, const std::string& name) = 0;
  virtual bool IsProgram(uint32_t program) = 0;
  virtual void LinkProgram(uint32_t program) = 0;
  // Checks that the current context offers what the driver needs; called
  // once per process with the context current.
  virtual base::Status LoadFunctions() = 0;
  virtual void PixelStorei(uint32_t pname, int32_t param) = 0;
  // False, without a GL call, when program binaries are unsupported or the
  // binary is empty. The caller reads the link status itself.
  virtual bool ProgramBinary(uint32_t program, uint32_t format, std::span<const uint8_t> binary) = 0;
  // dst must not be empty.
  virtual void ReadPixels(std::span<uint8_t> dst, int32_t x, int32_t y, int32_t width, int32_t height,
                          uint32_t format, uint32_t type) = 0;
  virtual void Scissor(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual void ShaderSource(uint32_t shader, const std::string& source) = 0;
  virtual bool SupportsProgramBinary() = 0;
  // pixels may be empty: storage without data.
  virtual void TexImage2D(uint32_t target, int32_t level, int32_t internal_format, int32_t width, int32_t height,
                          uint32_t format, uint32_t type, std::span<const uint8_t> pixels) = 0;
  virtual void TexParameteri(uint32_t target, uint32_t pname, int32_t param) = 0;
  // pixels must not be empty.
  virtual void TexSubImage2D(uint32_t target, int32_t level, int32_t xoffset, int32_t yoffset, int32_t width,
                             int32_t height, uint32_t format, uint32_t type, std::span<const uint8_t> pixels) = 0;
  // The vector forms take whole values: count = values ÷ components.
  virtual void Uniform1fv(int32_t location, std::span<const float> v) = 0;
  virtual void Uniform1i(int32_t location, int32_t v) = 0;
  virtual void Uniform1iv(int32_t location, std::span<const int32_t> v) = 0;
  virtual void Uniform2fv(int32_t location, std::span<const float> v) = 0;
  virtual void Uniform2iv(int32_t location, std::span<const int32_t> v) = 0;
  virtual void Uniform3fv(int32_t location, std::span<const float> v) = 0;
  virtual void Uniform3iv(int32_t location, std::span<const int32_t> v) = 0;
  virtual void Uniform4fv(int32_t location, std::span<const float> v) = 0;
  virtual void Uniform4iv(int32_t location, std::span<const int32_t> v) = 0;
  virtual void UniformMatrix2fv(int32_t location, std::span<const float> v) = 0;
  virtual void UniformMatrix3fv(int32_t location, std::span<const float> v) = 0;
  virtual void UniformMatrix4fv(int32_t location, std::span<const float> v) = 0;
  virtual void UseProgram(uint32_t program) = 0;
  // offset is a byte offset into the bound vertex buffer.
  virtual void VertexAttribPointer(uint32_t index, int32_t size, uint32_t type, bool normalized, int32_t stride,
                                   int64_t offset) = 0;
  virtual void Viewport(int32_t x, int32_t y, int32_t width, int32_t height) = 0;
};

}  // namespace engine::gl
