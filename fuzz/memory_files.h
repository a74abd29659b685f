// The save service's files held in memory. A fuzz target hands these
// operations to a save manager so that its real load and write paths run
// thousands of times a second without touching the disk or waiting for a
// flush to the storage device. Folders are implied by the files in them: one
// exists while it holds a file, and making one always succeeds.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "internal/save/file_ops.h"

namespace fuzz {

class MemoryFiles {
 public:
  // Operations over this store, which must outlive every copy of them. A
  // missing file reads, renames and removes with the operating system's
  // "no such file or directory".
  lq::save::FileOps Ops();

  void Put(const std::string& path, std::string_view bytes);
  std::optional<std::string> Get(const std::string& path) const;
  void Remove(const std::string& path);
  void Clear();
  // Whether some file's path starts with prefix.
  bool HasPrefix(std::string_view prefix) const;

 private:
  mutable std::mutex mu_;
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace fuzz
