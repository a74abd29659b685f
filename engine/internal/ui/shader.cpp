#include "engine/internal/ui/shader.h"

#include <bit>
#include <cstring>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::ui {
namespace {

uint32_t Word(bool v) { return v ? 1 : 0; }
uint32_t Word(int32_t v) { return static_cast<uint32_t>(v); }
uint32_t Word(int64_t v) { return static_cast<uint32_t>(static_cast<uint64_t>(v)); }
uint32_t Word(uint32_t v) { return v; }
uint32_t Word(uint64_t v) { return static_cast<uint32_t>(v); }
uint32_t Word(float v) { return std::bit_cast<uint32_t>(v); }
uint32_t Word(double v) { return std::bit_cast<uint32_t>(static_cast<float>(v)); }

template <typename T>
struct IsVector : std::false_type {};
template <typename T>
struct IsVector<std::vector<T>> : std::true_type {};

// Writes one value into the uniform's words.
struct Packer {
  const std::string& name;
  const shaderir::Type& type;
  std::span<uint32_t> words;

  [[noreturn]] void unexpectedValue() const {
    base::Fatal(fmt::format("ui: unexpected uniform value for {} ({})", name, type.String()));
  }

  void operator()(std::monostate) const { base::Fatal(fmt::format("ui: the uniform value for {} is nil", name)); }
  void operator()(const std::string&) const {
    base::Fatal(fmt::format("ui: unexpected uniform value type: {} ({})", name, "string"));
  }
  template <typename T>
  void operator()(const T& v) const {
    if constexpr (IsVector<T>::value) {
      if (v.size() != words.size()) unexpectedValue();
      for (size_t i = 0; i < v.size(); ++i) words[i] = Word(static_cast<typename T::value_type>(v[i]));
    } else {
      if (words.size() != 1) unexpectedValue();
      words[0] = Word(v);
    }
  }
};

}  // namespace

Shader::Shader(std::shared_ptr<atlas::Shader> shader, std::vector<std::string> uniformNames,
               std::vector<shaderir::Type> uniformTypes)
    : shader_(std::move(shader)), uniformNames_(std::move(uniformNames)), uniformTypes_(std::move(uniformTypes)) {}

std::unique_ptr<Shader> Shader::Wrap(atlas::Shader* shader) {
  // No owner: the built-in shaders live as long as the process.
  return std::make_unique<Shader>(std::shared_ptr<atlas::Shader>(std::shared_ptr<void>(), shader),
                                  std::vector<std::string>{}, std::vector<shaderir::Type>{});
}

std::unique_ptr<Shader> Shader::FromProgram(std::shared_ptr<atlas::Shader> shader, const shaderir::Program& program) {
  std::vector<std::string> names;
  std::vector<shaderir::Type> types;
  const auto& uniforms = program.Uniforms();
  for (size_t i = shaderir::kPreservedUniformCount; i < uniforms.size(); ++i) {
    names.push_back(uniforms[i].Name);
    types.push_back(uniforms[i].Type);
  }
  return std::make_unique<Shader>(std::move(shader), std::move(names), std::move(types));
}

int64_t Shader::UniformDwordCount() {
  if (uniformDwordCount_ == 0) {
    int64_t n = 0;
    for (const shaderir::Type& t : uniformTypes_) n += t.DwordCount();
    uniformDwordCount_ = n;
  }
  return uniformDwordCount_;
}

void Shader::AppendUniforms(std::vector<uint32_t>& dst, const UniformMap* uniforms) {
  const size_t start = dst.size();
  dst.resize(start + static_cast<size_t>(UniformDwordCount()), 0);
  size_t offset = start;
  for (size_t i = 0; i < uniformNames_.size(); ++i) {
    const size_t n = static_cast<size_t>(uniformTypes_[i].DwordCount());
    if (uniforms != nullptr) {
      if (auto it = uniforms->find(uniformNames_[i]); it != uniforms->end()) {
        std::visit(Packer{uniformNames_[i], uniformTypes_[i], std::span(dst).subspan(offset, n)}, it->second);
      }
    }
    offset += n;
  }
}

void Shader::AppendUniformsRaw(std::vector<uint32_t>& dst, const uint32_t* words, int64_t n) {
  if (n < 0) base::Fatal(fmt::format("ui: invalid uniform word count: {}", n));
  if (words == nullptr && n > 0) base::Fatal(fmt::format("ui: nil uniform words with count {}", n));
  const size_t start = dst.size();
  dst.resize(start + static_cast<size_t>(n));
  if (n > 0) std::memcpy(dst.data() + start, words, static_cast<size_t>(n) * sizeof(uint32_t));
}

}  // namespace engine::ui
