// Files built into the executable (see cmake/Embed.cmake).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace base {

struct EmbeddedFile {
  std::string_view name;  // path relative to the embedded folder, '/'-separated
  std::span<const unsigned char> data;
};

// The file stored under exactly this name, or nullptr.
const EmbeddedFile* FindEmbedded(std::span<const EmbeddedFile> files, std::string_view name);

}  // namespace base
