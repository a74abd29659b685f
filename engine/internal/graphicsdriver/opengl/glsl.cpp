#include "engine/internal/graphicsdriver/opengl/glsl.h"

#include <cctype>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace engine::opengl {
namespace {

bool IsIdentStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Calls f(start, length) for every identifier outside comments, in order.
template <typename F>
void ForEachIdentifier(std::string_view src, F&& f) {
  for (size_t i = 0; i < src.size();) {
    if (src.compare(i, 2, "//") == 0) {
      while (i < src.size() && src[i] != '\n') ++i;
    } else if (src.compare(i, 2, "/*") == 0) {
      const size_t end = src.find("*/", i + 2);
      i = end == std::string_view::npos ? src.size() : end + 2;
    } else if (IsIdentStart(src[i])) {
      size_t j = i;
      while (j < src.size() && IsIdentChar(src[j])) ++j;
      f(i, j - i);
      i = j;
    } else if (std::isdigit(static_cast<unsigned char>(src[i]))) {
      while (i < src.size() && IsIdentChar(src[i])) ++i;  // a number with its suffix
    } else {
      ++i;
    }
  }
}

// The sampler names of `uniform sampler2D <name>` declarations, in order.
std::vector<std::string> SamplerNames(std::string_view src) {
  std::vector<std::string_view> idents;
  ForEachIdentifier(src, [&](size_t at, size_t n) { idents.push_back(src.substr(at, n)); });
  std::vector<std::string> out;
  for (size_t i = 0; i + 2 < idents.size(); ++i) {
    if (idents[i] == "uniform" && idents[i + 1] == "sampler2D") out.emplace_back(idents[i + 2]);
  }
  return out;
}

base::Result<std::string> Rename(std::string_view src, const std::unordered_map<std::string, std::string>& renames,
                                 const std::unordered_map<std::string, std::string>& targets) {
  std::string out;
  out.reserve(src.size());
  size_t copied = 0;
  std::string error;
  ForEachIdentifier(src, [&](size_t at, size_t n) {
    const std::string ident(src.substr(at, n));
    if (auto it = renames.find(ident); it != renames.end()) {
      out.append(src.substr(copied, at - copied));
      out += it->second;
      copied = at + n;
    } else if (auto t = targets.find(ident); t != targets.end() && t->second != ident && error.empty()) {
      error = fmt::format("opengl: the identifier {} is reserved for {}", ident, t->second);
    }
  });
  if (!error.empty()) return base::Fail(std::move(error));
  out.append(src.substr(copied));
  return out;
}

}  // namespace

base::Result<glslSources> driverSources(const shaderir::Program& program) {
  std::unordered_map<std::string, std::string> renames;   // from the program's name to the driver's
  std::unordered_map<std::string, std::string> targets;   // the driver's names in use, and for what
  const auto add = [&](const std::string& from, std::string to) {
    targets.emplace(to, from);
    if (from != to) renames.emplace(from, std::move(to));
  };
  const std::vector<shaderir::Uniform>& uniforms = program.Uniforms();
  for (size_t i = 0; i < uniforms.size(); ++i) add(uniforms[i].Name, fmt::format("U{}", i));
  const std::vector<std::string> samplers = SamplerNames(program.FragmentSource());
  for (size_t i = 0; i < samplers.size(); ++i) add(samplers[i], fmt::format("T{}", i));

  auto vertex = Rename(program.VertexSource(), renames, targets);
  if (!vertex) return std::unexpected(vertex.error());
  auto fragment = Rename(program.FragmentSource(), renames, targets);
  if (!fragment) return std::unexpected(fragment.error());
  return glslSources{std::move(*vertex), std::move(*fragment)};
}

}  // namespace engine::opengl
