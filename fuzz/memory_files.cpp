#include "fuzz/memory_files.h"

#include <cerrno>

namespace fuzz {

using lq::save::PathError;

lq::save::FileOps MemoryFiles::Ops() {
  lq::save::FileOps ops;
  ops.readFile = [this](const std::string& path) -> base::Result<std::string> {
    std::optional<std::string> bytes = Get(path);
    if (!bytes) return std::unexpected(PathError("open", path, ENOENT));
    return std::move(*bytes);
  };
  auto write = [this](const std::string& path, std::string_view data, mode_t) -> base::Status {
    Put(path, data);
    return {};
  };
  ops.writeFile = write;
  ops.writeAndSync = write;
  ops.renameFile = [this](const std::string& from, const std::string& to) -> base::Status {
    std::lock_guard lock(mu_);
    auto it = files_.find(from);
    if (it == files_.end()) return std::unexpected(PathError("rename", from, ENOENT));
    std::string bytes = std::move(it->second);
    files_.erase(it);
    files_.insert_or_assign(to, std::move(bytes));
    return {};
  };
  ops.removeFile = [this](const std::string& path) -> base::Status {
    std::lock_guard lock(mu_);
    if (files_.erase(path) == 0) return std::unexpected(PathError("remove", path, ENOENT));
    return {};
  };
  ops.syncFolder = [](const std::string&) -> base::Status { return {}; };
  ops.pathExists = [this](const std::string& path) -> base::Result<bool> {
    return Get(path).has_value() || HasPrefix(path + "/");
  };
  ops.makeFolders = [](const std::string&, mode_t) -> base::Status { return {}; };
  return ops;
}

void MemoryFiles::Put(const std::string& path, std::string_view bytes) {
  std::lock_guard lock(mu_);
  files_.insert_or_assign(path, std::string(bytes));
}

std::optional<std::string> MemoryFiles::Get(const std::string& path) const {
  std::lock_guard lock(mu_);
  auto it = files_.find(path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

void MemoryFiles::Remove(const std::string& path) {
  std::lock_guard lock(mu_);
  files_.erase(path);
}

void MemoryFiles::Clear() {
  std::lock_guard lock(mu_);
  files_.clear();
}

bool MemoryFiles::HasPrefix(std::string_view prefix) const {
  std::lock_guard lock(mu_);
  auto it = files_.lower_bound(prefix);
  return it != files_.end() && std::string_view(it->first).starts_with(prefix);
}

}  // namespace fuzz
