#include "base/testing/file_bytes.h"

#include <fstream>
#include <sstream>

namespace base::testing {

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace base::testing
