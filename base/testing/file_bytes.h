// A whole file's bytes for tests that check what the game wrote; empty when
// the file cannot be read.
#pragma once

#include <filesystem>
#include <string>

namespace base::testing {

std::string ReadFileBytes(const std::filesystem::path& path);

}  // namespace base::testing
